// The help document, in the language chosen under Options.
#pragma once

#include <string>

#include "ui/program.h"

namespace tarnovel {

// "Tarnovel_Help_en.pdf" for help_language 1, "Tarnovel_Help_de.pdf" for any other.
std::string help_document_name(int help_language);

// Opens the help document of start_dir in the desktop's PDF viewer and returns at once.
void show_help_document(Program& program);

}  // namespace tarnovel
