// Resource definitions of dialogs: their fields, grids and grid columns.
// The definitions themselves are plain data in resources/dialogs.
#pragma once

#include <string>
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
};

enum class FieldKind { label, integer, real, text, check_box, push_button, tab_control, graphics };

struct FieldSpec {
    int id = 0;
    FieldKind kind = FieldKind::label;
    std::string text;  // label or button text, or initial text of a text field
    int x = 0, y = 0, width = 0, height = 0;  // dialog units
    bool enabled = true;
    bool bold = false;
    bool is_default = false;  // the default push button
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
};

// The dialog resource with this number, or nullptr when there is none.
const DialogSpec* find_dialog_spec(int id);

}  // namespace kit
