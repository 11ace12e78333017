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
    m.id = 30001;
    m.menus = {"File", "Tools", "Solve", "Help"};
    m.items = {
        item("File", "New", 40003, "New Model"),
        item("File", "Open", 40004, "Read from Disk"),
        item("File", "Save", 40005, "Save on Disk"),
        item("File", "Save As", 40012, "Save Newfile on Disk"),
        separator("File"),
        item("File", "&Exit", 40006, "Exit Program"),
        item("Tools", "Sort Numbers", 40009, "Sort Numbers"),
        item("Tools", "Compress Numbers", 40010, "Compress Numbers"),
        separator("Tools"),
        item("Tools", "Model Status", 40001, "Model Status"),
        item("Tools", "Model Check", 40002, "Model Check"),
        separator("Tools"),
        item("Tools", "Options", 40011, "Help Language"),
        item("", "Solve", 40101, "Solve"),
        item("Help", "Help", 40007, "Help"),
        item("Help", "About Tarnovel", 40008, "About the Progam"),
    };
    return m;
}

}  // namespace kit
