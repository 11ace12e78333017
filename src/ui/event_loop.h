// The main event loop: waits for the kit's next event and runs the command, button, repaint
// or tab change it reports, until Exit or a close request.
#pragma once

#include "kit/events.h"
#include "ui/program.h"

namespace tarnovel {

// The "maximum eps_T" setting that Refresh takes from its field: the value when it is
// greater than 0.01, else 0.01 (also for a value that is not a number).
double refreshed_eps_t_limit(double field_value);

// Runs one event; false when it ends the program (every window has been closed then).
bool dispatch_event(Program& program, const kit::Event& event);

// Runs the loop until Exit or a close request; returns the exit status 0.
int run_event_loop(Program& program);

}  // namespace tarnovel
