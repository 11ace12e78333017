#include "ui/about_box.h"

namespace tarnovel {

std::string about_version_text(const std::string& version_text) {
    // version_text holds the version in its first four characters and the date after it.
    const std::string padded = version_text + std::string(12, ' ');
    return padded.substr(0, 4) + " - " + padded.substr(4, 8);
}

void show_about_box(Program& program) {
    kit::Kit& kit = program.kit;
    kit.load_dialog(about_dialog_id);
    kit.select_dialog(about_dialog_id);
    kit.put_text(about_version_field, about_version_text(program.version_text));
    kit.show_modal(about_dialog_id);
    kit.unload_dialog(about_dialog_id);
}

}  // namespace tarnovel
