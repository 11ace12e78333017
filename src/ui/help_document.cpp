#include "ui/help_document.h"

namespace tarnovel {

std::string help_document_name(int help_language) {
    return help_language == 1 ? "Tarnovel_Help_en.pdf" : "Tarnovel_Help_de.pdf";
}

void show_help_document(Program& program) {
    // Always under start_dir: the file dialogs may have moved the current directory.
    const std::string path = start_dir_path(program, help_document_name(program.help_language));
    // Without a word the user would not know why Help did nothing.
    if (!program.kit.open_document(path))
        program.kit.message_box(kit::Buttons::ok, kit::Icon::exclamation, 1,
                                help_not_opened_text + ('\r' + path), "Error");
}

}  // namespace tarnovel
