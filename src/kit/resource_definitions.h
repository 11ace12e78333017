// Resource definitions of dialogs: their fields, grids and grid columns.
// The definitions themselves are plain data in resources/dialogs.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kit {

enum class CellType { integer, real, text };

// How a double column shows its values.
enum class Notation { kit_default, fixed, general };

struct DisplayFormat {
    Notation notation = Notation::kit_default;
    int width = 0;   // characters
    int digits = 0;  // decimals (fixed) or significant digits (general)
};

struct ColumnSpec {
    std::string heading;
    CellType type = CellType::integer;
    int width = 40;  // dialog units
    DisplayFormat format{};
    bool at_least_zero = false;  // user edits accept only 0 .. largest double
    int text_length = 0;         // text columns: the longest text kept
};

struct GridSpec {
    int id = 0;
    int rows = 0;
    int template_id = 0;  // the column template the columns were taken from
    std::vector<ColumnSpec> columns;
    int x = 4, y = 4, width = 0, height = 176;  // dialog units; width 0: the page's width
};

enum class FieldKind {
    label,
    integer,
    real,
    text,
    check_box,
    push_button,
    tab_control,
    graphics,  // a picture field: a drawing surface
    group_box,
    choice,        // a drop-down list
    radio_button,  // one of a group of which one is set (see group_start)
};

struct RGB {
    int r = 0, g = 0, b = 0;
};

struct FieldSpec {
    int id = 0;
    FieldKind kind = FieldKind::label;
    std::string text;  // label or button text, or initial text of a text field
    int x = 0, y = 0, width = 0, height = 0;  // dialog units
    bool enabled = true;                      // false: read-only
    bool bold = false;
    bool is_default = false;  // the default push button
    bool centred = false;     // text centred in the field
    bool capitals = false;    // text shown in capitals
    int font_points = 0;      // 0: the dialog's font size
    bool has_text_colour = false;
    RGB text_colour{};
    bool has_background = false;
    RGB background{};
    // Number fields: how the value is shown, and the range it must lie in (when ranged).
    DisplayFormat format{};
    bool ranged = false;
    double minimum = 0.0, maximum = 0.0;
    std::vector<std::string> entries{};  // drop-down list entries, the first one selected
    bool none_selected = false;          // ... unless the list starts with none selected
    bool checked = false;        // check boxes and radio buttons: set when the dialog is loaded
    bool group_start = false;    // radio buttons: the first of a group
    bool push_like = false;      // radio buttons: shown as push buttons that stay down when set
    bool right_aligned = false;  // text right-aligned in the field
    bool framed = false;         // picture fields: a thin black frame around the field
};

struct DialogSpec {
    int id = 0;
    std::string caption;
    int width = 0, height = 0;  // dialog units
    std::string font = "MS Sans Serif";
    int font_points = 8;
    std::vector<FieldSpec> fields;
    std::vector<GridSpec> grids;
    std::vector<int> pages;  // tab dialog: the page dialogs in tab order
    bool close_box = true;   // the caption bar has a close box
};

// A menu bar: drop-down menus of items, or items of the bar itself (menu caption empty).
struct MenuItemSpec {
    std::string menu;     // the drop-down menu's caption; "" for an item of the bar
    std::string caption;  // "" for a separator; "&" marks the access key
    int command = 0;
    std::string hint;  // shown in the status bar while the item is highlighted
};

struct MenuSpec {
    int id = 0;
    std::vector<std::string> menus;  // the bar's order: drop-down captions and bar items
    std::vector<MenuItemSpec> items;
};

// A toolbar button, or a separator (command 0). Images are 16 x 16 pixels, one character a
// pixel, each character a key of the toolbar's palette ('.' transparent).
struct ToolButtonSpec {
    int command = 0;
    int image = 0;  // index into the toolbar's images
};

struct ToolbarSpec {
    int id = 0;
    std::vector<ToolButtonSpec> buttons;
    std::vector<std::vector<std::string>> images;  // 16 rows of 16 characters each
    std::vector<std::pair<char, RGB>> palette;
};

// The dialog resource with this number, or nullptr when there is none.
const DialogSpec* find_dialog_spec(int id);
const MenuSpec* find_menu_spec(int id);
const ToolbarSpec* find_toolbar_spec(int id);
// The string table: a text by its number, "" when there is none.
std::string find_string(int id);

}  // namespace kit
