// The main event loop: waits for the kit's next event and runs the command, button, repaint
// or tab change it reports, until Exit or a close request.
#pragma once

#include "kit/events.h"
#include "ui/program.h"

namespace tarnovel {

// Menu and toolbar commands.
enum CommandId {
    command_model_status = 40001,
    command_model_check = 40002,
    command_new = 40003,
    command_open = 40004,
    command_save = 40005,
    command_exit = 40006,
    command_help = 40007,
    command_about = 40008,
    command_sort_numbers = 40009,
    command_compress_numbers = 40010,
    command_options = 40011,
    command_save_as = 40012,
    command_solve = 40101,
};

// Push buttons of the dialogs in the panes.
enum PaneButtonId {
    button_plot_section = 1016,
    button_read_database = 1017,
    button_refresh = 1019,
};

constexpr int eps_t_field = 1119;

// The "maximum eps_T" setting that Refresh takes from its field: the value when it is
// greater than 0.01, else 0.01 (also for a value that is not a number).
double refreshed_eps_t_limit(double field_value);

// Runs one event; false when it ends the program (every window has been closed then).
bool dispatch_event(Program& program, const kit::Event& event);

// Runs the loop until Exit or a close request; returns the exit status 0.
int run_event_loop(Program& program);

}  // namespace tarnovel
