#include "ui/main_program.h"

#include "model/floating_point.h"
#include "ui/event_loop.h"
#include "ui/program.h"
#include "ui/results_dialog.h"
#include "ui/start_up.h"

namespace tarnovel {

int main_program(kit::Kit& kit) {
    // Before any computation: exceptions masked, values below the normal range as zero.
    set_floating_point_environment();
    Program program(kit);
    ResultsDialog results(program);
    program.results_view = &results;
    if (!start_program(program)) return 0;
    return run_event_loop(program);
}

}  // namespace tarnovel
