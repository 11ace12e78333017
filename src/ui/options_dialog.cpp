/*
 * Runs the Options dialog in its own wait loop and stores the help language when OK is pressed.
 */
#include "ui/options_dialog.h"

namespace tarnovel {

void show_options_dialog(Program& program) {
    kit::Kit& kit = program.kit;
    kit.load_dialog(options_dialog_id);
    kit.select_dialog(options_dialog_id);
    kit.show_dialog(options_dialog_id, kit::show_semi_modeless);
    for (;;) {
        const kit::Event event = kit.wait_event();
        if (event.kind != kit::event_push_button) continue;
        if (event.value1 == options_ok_button) {
            // The choice is read from the current dialog, so this one is selected again first.
            kit.select_dialog(options_dialog_id);
            program.help_language = kit.get_choice(help_language_field);
            break;
        }
        if (event.value1 == options_cancel_button) break;
    }
    kit.unload_dialog(options_dialog_id);
}

}  // namespace tarnovel
