// The compiled-in resources: dialogs, the main window's menu and toolbar, and the string
// table. Each file of this folder adds its dialogs to the map or makes its resource;
// registry.cpp builds every one once, when it is first looked up.
#pragma once

#include <map>
#include <string>

#include "kit/resource_definitions.h"
#include "resources/resource_ids.h"

namespace kit {

using DialogMap = std::map<int, DialogSpec>;
using StringTable = std::map<int, std::string>;

void add_input_table_dialogs(DialogMap& dialogs);
void add_model_status_dialog(DialogMap& dialogs);
void add_system_view_dialog(DialogMap& dialogs);
void add_about_dialog(DialogMap& dialogs);
void add_terms_of_use_dialog(DialogMap& dialogs);
void add_options_dialog(DialogMap& dialogs);
void add_picture_pane_dialog(DialogMap& dialogs);
void add_splash_dialog(DialogMap& dialogs);
void add_results_dialog(DialogMap& dialogs);
void add_plot_section_dialog(DialogMap& dialogs);

MenuSpec make_main_menu();
ToolbarSpec make_main_toolbar();
StringTable make_string_table();

}  // namespace kit
