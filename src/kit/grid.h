// An input grid as data: typed cells in a fixed number of rows, as a grid resource defines
// them. The kit shows it in a dialog; the model reads and writes it without any window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/resource_definitions.h"

namespace kit {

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
    // The cell's text, blank-padded or cut to exactly `length` bytes; a cut leaves out a
    // character it would split, and the padding fills its place.
    std::string get_text(int column, int row, int length) const;
    // The text the cell shows: numbers in the column's display format, "" when empty.
    std::string shown_text(int column, int row) const;
    bool holds_data(int column, int row) const;
    void clear_cell(int column, int row);
    void clear();
    // Rows ascending on `column` by the column's cell type; empty cells last.
    void sort(int column);
    // A user's edit: parses `text` for the column's type and checks its range, then asks
    // the grid's check (set_check) about the number. Blank text empties the cell. Returns
    // false (cell unchanged) when refused.
    bool edit(int column, int row, const std::string& text);

    // The program's own check of a number typed into a cell: the words that tell the user
    // why the value is refused, "" to accept it. Values the program puts are not checked.
    using CellCheck = std::function<std::string(int column, int row, double value)>;
    void set_check(CellCheck check) { check_ = std::move(check); }
    // Why the last edit was refused by the check; "" after an accepted edit or a refusal
    // of the column's own (not a number, out of range).
    const std::string& refusal() const { return refusal_; }

    const Cell& cell(int column, int row) const;

  private:
    Cell& at(int column, int row);
    CellType type(int column) const { return spec_->columns[column - 1].type; }
    bool checked(int column, int row, double value);

    const GridSpec* spec_;
    std::vector<Cell> cells_;  // row-major, rows * columns
    CellCheck check_;
    std::string refusal_;
};

}  // namespace kit
