// Tells of every change of the X server's key map or modifier map, one line each, as the X
// server tells a client that knows nothing of XKB ("keys <first keycode> <count>", "modifiers").
// Prints "watching" once it is told of every change made from then on.
//   key_map_watch
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <cstdio>

int main() {
    // An XKB client is told of changes in XKB's own events, and only of those it asks for; a
    // plain client is told of every change.
    XkbIgnoreExtension(True);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "key_map_watch: no display\n");
        return 2;
    }
    XSync(display, False);
    std::printf("watching\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MappingNotify) continue;
        if (event.xmapping.request == MappingKeyboard) {
            std::printf("keys %d %d\n", event.xmapping.first_keycode, event.xmapping.count);
        } else if (event.xmapping.request == MappingModifier) {
            std::printf("modifiers\n");
        }
        std::fflush(stdout);
    }
}
