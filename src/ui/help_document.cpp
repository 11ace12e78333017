#include "ui/help_document.h"

namespace tarnovel {

std::string help_document_name(int help_language) {
    return help_language == 1 ? "Tarnovel_Help_en.pdf" : "Tarnovel_Help_de.pdf";
}

void show_help_document(Program& program) {
    // Always under start_dir: the file dialogs may have moved the current directory.
    program.kit.open_document(start_dir_path(program, help_document_name(program.help_language)));
}

}  // namespace tarnovel
