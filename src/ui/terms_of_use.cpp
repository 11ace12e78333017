#include "ui/terms_of_use.h"

namespace tarnovel {

bool ask_terms_of_use(Program& program) {
    kit::Kit& kit = program.kit;
    bool accepted = false;
    kit.load_dialog(terms_dialog_id);
    kit.select_dialog(terms_dialog_id);
    kit.show_dialog(terms_dialog_id, kit::show_semi_modeless);
    // Nothing else of the program runs until the user has answered: menu commands, pane
    // buttons, repaints and close requests that arrive meanwhile are dropped.
    for (;;) {
        const kit::Event event = kit.wait_event();
        if (event.kind != kit::event_push_button) continue;
        if (event.value1 == terms_accept_button) {
            accepted = true;
            break;
        }
        if (event.value1 == terms_exit_button) break;
    }
    kit.unload_dialog(terms_dialog_id);
    return accepted;
}

}  // namespace tarnovel
