#include "ui/options_dialog.h"

namespace tarnovel {
namespace {

constexpr int ok_button = 1;
constexpr int cancel_button = 2;

}  // namespace

void show_options_dialog(Program& program) {
    kit::Kit& kit = program.kit;
    kit.load_dialog(options_dialog_id);
    kit.select_dialog(options_dialog_id);
    kit.show_dialog(options_dialog_id, kit::show_semi_modeless);
    for (;;) {
        const kit::Event event = kit.wait_event();
        if (event.kind != kit::event_push_button) continue;
        if (event.value1 == ok_button) {
            kit.select_dialog(options_dialog_id);
            program.help_language = kit.get_choice(help_language_field);
            break;
        }
        if (event.value1 == cancel_button) break;
    }
    kit.unload_dialog(options_dialog_id);
}

}  // namespace tarnovel
