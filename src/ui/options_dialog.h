// The Options dialog: the language of the help document for the rest of the run.
#pragma once

#include "ui/program.h"

namespace tarnovel {

// Shows the Options dialog, its list starting at "English", and waits for "OK" (the
// chosen entry becomes help_language) or "Cancel" (help_language unchanged); every other
// event is dropped.
void show_options_dialog(Program& program);

}  // namespace tarnovel
