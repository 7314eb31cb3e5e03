/*
 * Builds one fixed light palette and applies it to windows. LightScheme fills every group and
 * role, UseLightScheme gives that palette to a client area that paints its own background, and
 * UseLightSchemeUnderStyleSheets lays it under the colours of each style-sheeted control in a
 * window. Each call to LightScheme builds the palette afresh.
 */
#include "platform/lightscheme.h"

#include <QWidget>

namespace platform {

QPalette LightScheme() {
    const QColor window(239, 239, 239);
    // darker(n) divides the grey's value by n/100: mid is 239*100/130 = 183, dark is 159 and
    // shadow is 159*100/135 = 117.
    const QColor mid = window.darker(130);
    const QColor dark = window.darker(150);
    const QColor shadow = dark.darker(135);
    const QColor disabledText(190, 190, 190);
    QColor placeholder(Qt::black);
    placeholder.setAlpha(128);

    // In this constructor Button takes the window grey and Base takes white. Light is white too,
    // because 239*1.5 exceeds 255 and the value clamps.
    QPalette scheme(Qt::black, window, window.lighter(150), dark, mid, Qt::black, Qt::white);
    scheme.setColor(QPalette::Midlight, mid.lighter(110));
    scheme.setColor(QPalette::Shadow, shadow);
    scheme.setColor(QPalette::Highlight, QColor(48, 140, 198));
    scheme.setColor(QPalette::HighlightedText, Qt::white);
    scheme.setColor(QPalette::Link, Qt::blue);
    scheme.setColor(QPalette::LinkVisited, Qt::magenta);
    scheme.setColor(QPalette::PlaceholderText, placeholder);
    scheme.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    scheme.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    scheme.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    scheme.setColor(QPalette::Disabled, QPalette::Base, window);
    scheme.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    scheme.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    scheme.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    // Every role is set, so that nothing of the desktop's scheme shows through.
    for (int group = QPalette::Active; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            // NoRole is skipped. Every other brush, including the ones the constructor filled, is
            // written back onto itself so that the palette counts it as set.
            if (r != QPalette::NoRole) scheme.setBrush(g, r, scheme.brush(g, r));
        }
    }
    return scheme;
}

void UseLightScheme(QWidget* client) {
    client->setPalette(LightScheme());
    client->setAutoFillBackground(true);
}

void UseLightSchemeUnderStyleSheets(QWidget* window) {
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        // Widgets without the style-sheet attribute keep their palette as it is.
        if (!widget->testAttribute(Qt::WA_StyleSheet)) continue;
        const QPalette own = widget->palette();
        QPalette scheme = LightScheme();
        for (int group = QPalette::Active; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto g = static_cast<QPalette::ColorGroup>(group);
                const auto r = static_cast<QPalette::ColorRole>(role);
                // Roles that the widget's own palette reports as set win over the light scheme,
                // and the light scheme fills every other role.
                if (r != QPalette::NoRole && own.isBrushSet(g, r)) scheme.setBrush(g, r, own.brush(g, r));
            }
        }
        widget->setPalette(scheme);
    }
}

}  // namespace platform
