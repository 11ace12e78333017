// The Plot Section dialog: pick a section by its number, and "OK" shows its name, height and
// section values in cm and draws it to scale; "Cancel" closes it.
#pragma once

#include <string>
#include <vector>

#include "ui/program.h"

namespace tarnovel {

// Refills the model arrays with the section values (with the section check's boxes), shows
// the dialog and returns when it is closed. Until then it takes every event, and all but
// its own two buttons do nothing.
void plot_section_dialog(Program& program);

// The options of the section list: the first column of the used rows of the Sections table,
// each right-justified in two characters and followed by a blank.
std::vector<std::string> section_list(kit::Kit& kit, const Model& model);

// Shows section `section` in the dialog's fields (the current dialog) in cm units.
void show_section_values(kit::Kit& kit, const Model& model, int section, const std::string& name);

}  // namespace tarnovel
