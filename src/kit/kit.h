// The GUI-kit layer: dialogs loaded from resources with their fields and grids, modal
// message boxes and dialogs, and the cursor. The kit keeps every value (cells, fields,
// check states) itself; a Presenter only shows it and takes the user's answers, so the
// model and the analysis run the same with the headless presenter of the tests.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/resource_definitions.h"

namespace kit {

enum class Buttons { ok, ok_cancel, yes_no, yes_no_cancel, retry_cancel };
enum class Icon { none, information, question, exclamation, stop };
enum class Answer { ok, cancel, yes, no, retry };
enum class Cursor { arrow, hourglass };

struct MessageBox {
    Buttons buttons = Buttons::ok;
    Icon icon = Icon::none;
    int default_button = 1;  // 1-based among the buttons
    std::string text;
    std::string caption;
};

// One grid cell. An empty cell holds nothing and reads as 0.
struct Cell {
    bool filled = false;
    int integer = 0;
    double real = 0.0;
    std::string text;
};

class Grid {
public:
    explicit Grid(const GridSpec& spec);

    const GridSpec& spec() const { return *spec_; }
    int rows() const { return spec_->rows; }
    int columns() const { return static_cast<int>(spec_->columns.size()); }
    bool valid(int column, int row) const;

    void put_integer(int column, int row, int value);
    void put_double(int column, int row, double value);
    void put_text(int column, int row, const std::string& text);
    int get_integer(int column, int row) const;
    double get_double(int column, int row) const;
    // The cell's text, blank-padded or cut to exactly `length` bytes.
    std::string get_text(int column, int row, int length) const;
    // The text the cell shows: numbers in the column's display format, "" when empty.
    std::string shown_text(int column, int row) const;
    bool holds_data(int column, int row) const;
    void clear_cell(int column, int row);
    void clear();
    // Rows ascending on `column` by the column's cell type; empty cells last.
    void sort(int column);
    // A user's edit: parses `text` for the column's type and checks its range.
    // Blank text empties the cell. Returns false (cell unchanged) when refused.
    bool edit(int column, int row, const std::string& text);

    const Cell& cell(int column, int row) const;

private:
    Cell& at(int column, int row);
    CellType type(int column) const { return spec_->columns[column - 1].type; }

    const GridSpec* spec_;
    std::vector<Cell> cells_;  // row-major, rows * columns
};

struct Field {
    const FieldSpec* spec = nullptr;
    int integer = 0;
    double real = 0.0;
    bool checked = false;
    bool filled = false;  // a numeric field holds a value
    bool enabled = true;
    std::string text;
};

class Dialog {
public:
    explicit Dialog(const DialogSpec& spec);
    const DialogSpec& spec() const { return *spec_; }
    Field* field(int id);
    const Field* field(int id) const;
    Grid* grid(int id);
    const Grid* grid(int id) const;

private:
    const DialogSpec* spec_;
    std::map<int, Field> fields_;
    std::map<int, Grid> grids_;
};

class Kit;

// What a backend does where a person takes part. The headless one records and answers
// from a script; the Qt one shows real windows.
class Presenter {
public:
    virtual ~Presenter() = default;
    virtual Answer message_box(const MessageBox& box) = 0;
    // Shows a loaded dialog modally until the user closes it; returns the id of the
    // push button that closed it (0 when closed otherwise).
    virtual int show_modal(Kit& kit, int dialog_id) = 0;
    virtual void set_cursor(Cursor cursor) = 0;
};

class Kit {
public:
    explicit Kit(Presenter& presenter) : presenter_(&presenter) {}

    // Dialogs. Loading an unknown resource fails and changes nothing.
    bool load_dialog(int id);
    void unload_dialog(int id);
    bool is_loaded(int id) const;
    void select_dialog(int id);
    int current_dialog_id() const { return current_; }
    Dialog* dialog(int id);

    // Fields of the current dialog.
    void put_integer(int field, int value);
    void put_double(int field, double value);
    void put_text(int field, const std::string& text);
    void put_checked(int field, bool checked);
    void set_enabled(int field, bool enabled);
    int get_integer(int field) const;
    double get_double(int field) const;
    std::string get_text(int field) const;
    bool get_checked(int field) const;

    // Grids of the current dialog; cells are addressed (column, row) from 1.
    void grid_put_integer(int grid, int column, int row, int value);
    void grid_put_double(int grid, int column, int row, double value);
    void grid_put_text(int grid, int column, int row, const std::string& text);
    int grid_get_integer(int grid, int column, int row) const;
    double grid_get_double(int grid, int column, int row) const;
    std::string grid_get_text(int grid, int column, int row, int length) const;
    bool grid_holds_data(int grid, int column, int row) const;
    void grid_clear(int grid);
    void grid_sort(int grid, int column);
    int grid_row_capacity(int grid) const;
    Grid* grid(int id);

    // Modal interaction through the presenter.
    Answer message_box(Buttons buttons, Icon icon, int default_button, const std::string& text,
                       const std::string& caption);
    int show_modal(int dialog_id);
    void set_cursor(Cursor cursor) { presenter_->set_cursor(cursor); }

    Presenter& presenter() { return *presenter_; }

private:
    Dialog* current();
    const Dialog* current() const;
    Field* current_field(int id);
    const Field* current_field(int id) const;
    const Grid* current_grid(int id) const;

    Presenter* presenter_;
    std::map<int, std::unique_ptr<Dialog>> dialogs_;
    int current_ = 0;
};

}  // namespace kit
