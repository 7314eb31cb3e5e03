#pragma once
// The light colour scheme the program's windows draw in, whatever the desktop's scheme.
#include <QPalette>

class QWidget;

namespace platform {

// Dark text on light window, button and box colours, blue links: the light palette of Qt's own
// style. The windows' pictures and the text colours they name are made for a light ground.
QPalette LightScheme();

// A window's client area and the controls in it draw from the light scheme, on the scheme's window
// colour where nothing else is painted, under a dark desktop scheme and when the desktop's scheme
// changes while they are shown. It goes before any colour of the window's own, so that a control
// that copies a colour from its palette copies the light one. Menus, drop-down lists, message
// boxes and dialogs are windows of their own and keep the desktop's scheme.
void UseLightScheme(QWidget* client);

// A control with a style sheet, or inside one that has one, takes no palette from the widget it
// lies in but the desktop's: each such control in the window is given the light scheme under the
// colours it was given itself. Runs once the window's controls and their colours are made.
void UseLightSchemeUnderStyleSheets(QWidget* window);

}  // namespace platform
