// The help document, in the language chosen under Options.
#pragma once

#include <string>

#include "ui/program.h"

namespace tarnovel {

// "Tarnovel_Help_en.pdf" for help_language 1, "Tarnovel_Help_de.pdf" for any other.
std::string help_document_name(int help_language);

// The box when the help document cannot be shown; the document's path follows it after a
// carriage return.
inline constexpr const char* help_not_opened_text = "No viewer could open the help document:";

// Opens the help document of start_dir in the desktop's PDF viewer and returns at once;
// when the document is missing or no viewer opens it, a box names the file.
void show_help_document(Program& program);

}  // namespace tarnovel
