// The About dialog: the program's name, its version and date, and its makers.
#pragma once

#include <string>

#include "ui/program.h"

namespace tarnovel {

// The version, " - " and the date, from a version text as in version.h.
std::string about_version_text(const std::string& version_text);

// Shows the About dialog modally with the version text; returns when it has been closed.
void show_about_box(Program& program);

}  // namespace tarnovel
