// Menu 30001, the main window's menu bar: the drop-down menus "File", "Tools" and "Help" and
// the bar's own item "Solve", each item with the command it sends and the hint that the
// status bar shows while the item is highlighted.
#include "resources/dialogs/registry.h"

namespace kit {
namespace {

MenuItemSpec item(const char* menu, const char* caption, int command, const char* hint) {
    return MenuItemSpec{menu, caption, command, hint};
}

MenuItemSpec separator(const char* menu) {
    return MenuItemSpec{menu, "", 0, ""};
}

}  // namespace

MenuSpec make_main_menu() {
    MenuSpec m;
    m.id = tarnovel::main_menu_id;
    m.menus = {"File", "Tools", "Solve", "Help"};
    m.items = {
        item("File", "New", tarnovel::command_new, "New Model"),
        item("File", "Open", tarnovel::command_open, "Read from Disk"),
        item("File", "Save", tarnovel::command_save, "Save on Disk"),
        item("File", "Save As", tarnovel::command_save_as, "Save Newfile on Disk"),
        separator("File"),
        item("File", "&Exit", tarnovel::command_exit, "Exit Program"),
        item("Tools", "Sort Numbers", tarnovel::command_sort_numbers, "Sort Numbers"),
        item("Tools", "Compress Numbers", tarnovel::command_compress_numbers, "Compress Numbers"),
        separator("Tools"),
        item("Tools", "Model Status", tarnovel::command_model_status, "Model Status"),
        item("Tools", "Model Check", tarnovel::command_model_check, "Model Check"),
        separator("Tools"),
        item("Tools", "Options", tarnovel::command_options, "Help Language"),
        item("", "Solve", tarnovel::command_solve, "Solve"),
        item("Help", "Help", tarnovel::command_help, "Help"),
        item("Help", "About Tarnovel", tarnovel::command_about, "About the Progam"),
    };
    return m;
}

}  // namespace kit
