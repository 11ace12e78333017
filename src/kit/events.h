// Events that the kit's blocking wait reports, by the kit's kind numbers.
#pragma once

namespace kit {

enum EventKind {
    event_none = 0,
    event_command = 2,        // a menu item or toolbar button: value1 is its command id
    event_push_button = 3,    // a push button of a dialog: value1 is its id
    event_expose = 7,         // a window must be repainted
    event_resize = 8,         // a window was resized
    event_close_request = 9,  // the user asked to close the main window
    event_tab_change = 11,    // value1 the page left, value2 the page shown (when switched on)
};

struct Event {
    int kind = event_none;
    int window = 0;  // the window or dialog the event concerns
    int value1 = 0;
    int value2 = 0;
};

}  // namespace kit
