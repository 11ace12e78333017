/*
 * Builds each resource once, on its first lookup, through function-local statics, then answers
 * lookups by id. A dialog comes from the map filled by the add_ functions; the menu and toolbar
 * are single resources returned only when the id matches theirs; strings come from the table. An
 * unknown id gives null, or an empty string for the string table.
 */
#include "resources/dialogs/registry.h"

namespace kit {
namespace {

// All add_ calls write into one map keyed by id, so if two used the same id, the later call's
// dialog would remain.
DialogMap make_dialogs() {
    DialogMap dialogs;
    add_input_table_dialogs(dialogs);
    add_model_status_dialog(dialogs);
    add_system_view_dialog(dialogs);
    add_about_dialog(dialogs);
    add_terms_of_use_dialog(dialogs);
    add_options_dialog(dialogs);
    add_picture_pane_dialog(dialogs);
    add_splash_dialog(dialogs);
    add_results_dialog(dialogs);
    add_plot_section_dialog(dialogs);
    return dialogs;
}

}  // namespace

const DialogSpec* find_dialog_spec(int id) {
    static const DialogMap dialogs = make_dialogs();
    auto it = dialogs.find(id);
    return it == dialogs.end() ? nullptr : &it->second;
}

const MenuSpec* find_menu_spec(int id) {
    static const MenuSpec menu = make_main_menu();
    return id == menu.id ? &menu : nullptr;
}

const ToolbarSpec* find_toolbar_spec(int id) {
    static const ToolbarSpec toolbar = make_main_toolbar();
    return id == toolbar.id ? &toolbar : nullptr;
}

std::string find_string(int id) {
    static const StringTable strings = make_string_table();
    auto it = strings.find(id);
    return it == strings.end() ? std::string{} : it->second;
}

}  // namespace kit
