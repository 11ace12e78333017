// The Options dialog: the language of the help document for the rest of the run.
#pragma once

#include "ui/program.h"

namespace tarnovel {

constexpr int options_dialog_id = 115;
constexpr int help_language_field = 1125;  // drop-down list: 1 "English", 2 "German"

// Shows the Options dialog, its list starting at "English", and waits for "OK" (the
// chosen entry becomes help_language) or "Cancel" (help_language unchanged); every other
// event is dropped.
void show_options_dialog(Program& program);

}  // namespace tarnovel
