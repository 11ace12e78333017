// The compiled-in dialog resources. Each file of this folder adds its dialogs to the map;
// registry.cpp calls every adder once, when a dialog is first looked up.
#pragma once

#include <map>

#include "kit/resource_definitions.h"

namespace kit {

using DialogMap = std::map<int, DialogSpec>;

void add_input_table_dialogs(DialogMap& dialogs);
void add_model_status_dialog(DialogMap& dialogs);

}  // namespace kit
