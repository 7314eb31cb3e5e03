#pragma once
// A maximised window that is minimised comes back maximised.

class QWidget;

namespace platform {

// From now on `window`, maximised when it is minimised, is asked to be maximised again when it
// next comes back (is activated) in the normal state, whichever native window it has by then.
// Qt's own title bars on Wayland minimise by asking for the minimised state alone, so Qt's
// Wayland plugin has the compositor unmaximise the window too, and GNOME's brings it back at its
// normal size. Where the window system keeps it maximised (X11), nothing more is asked.
void KeepMaximised(QWidget* window);

}  // namespace platform
