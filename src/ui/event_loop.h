// The main event loop: waits for the kit's next event and runs the command, button, repaint
// or tab change it reports, until Exit or a close request.
#pragma once

#include "kit/events.h"
#include "ui/program.h"

namespace tarnovel {

// Runs one event; false when it ends the program (every window has been closed then).
bool dispatch_event(Program& program, const kit::Event& event);

// Runs the loop until Exit or a close request; returns the exit status 0.
int run_event_loop(Program& program);

}  // namespace tarnovel
