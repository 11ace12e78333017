/*
 * Routes the model's cell reads and writes to the eight grids. InputTables holds one grid pointer
 * per table, in all_tables order, and finds a table's grid by its page id. Every accessor treats a
 * missing grid as an empty table: writes do nothing, and reads give 0, 0.0, blanks or false.
 * StandaloneTables builds its own grids from the resource definitions and hands out an InputTables
 * view over them.
 */
#include "model/input_tables.h"

#include <cstddef>

namespace tarnovel {

// Matches on page alone: the first all_tables entry with the same page selects the slot, which may
// be null.
kit::Grid* InputTables::grid(const TableInfo& table) const {
    for (std::size_t i = 0; i < grids_.size(); ++i)
        if (all_tables[i].page == table.page) return grids_[i];
    return nullptr;
}

std::string cell_place(const TableInfo& table, int column, int row) {
    std::string caption, heading;
    // A page without a definition leaves the caption empty, and an out-of-range column leaves the
    // heading empty.
    if (const kit::DialogSpec* page = kit::find_dialog_spec(table.page)) {
        caption = page->caption;
        for (const kit::GridSpec& grid : page->grids)
            if (grid.id == table.grid && column >= 1 &&
                column <= static_cast<int>(grid.columns.size()))
                heading = grid.columns[column - 1].heading;
    }
    return caption + ", row " + std::to_string(row) + ", column " + heading;
}

void InputTables::put_integer(const TableInfo& table, int column, int row, int value) const {
    if (kit::Grid* g = grid(table)) g->put_integer(column, row, value);
}

void InputTables::put_double(const TableInfo& table, int column, int row, double value) const {
    if (kit::Grid* g = grid(table)) g->put_double(column, row, value);
}

void InputTables::put_text(const TableInfo& table, int column, int row,
                           const std::string& text) const {
    if (kit::Grid* g = grid(table)) g->put_text(column, row, text);
}

int InputTables::get_integer(const TableInfo& table, int column, int row) const {
    const kit::Grid* g = grid(table);
    return g ? g->get_integer(column, row) : 0;
}

double InputTables::get_double(const TableInfo& table, int column, int row) const {
    const kit::Grid* g = grid(table);
    return g ? g->get_double(column, row) : 0.0;
}

std::string InputTables::get_text(const TableInfo& table, int column, int row, int length) const {
    const kit::Grid* g = grid(table);
    // A negative length gives an empty string; converted to size_t it would otherwise throw.
    return g ? g->get_text(column, row, length) : std::string(length > 0 ? length : 0, ' ');
}

bool InputTables::holds_data(const TableInfo& table, int column, int row) const {
    const kit::Grid* g = grid(table);
    return g && g->holds_data(column, row);
}

void InputTables::clear(const TableInfo& table) const {
    if (kit::Grid* g = grid(table)) g->clear();
}

void InputTables::sort(const TableInfo& table, int column) const {
    if (kit::Grid* g = grid(table)) g->sort(column);
}

int InputTables::row_capacity(const TableInfo& table) const {
    const kit::Grid* g = grid(table);
    return g ? g->rows() : 0;
}

// Copying is deleted because tables_ points into grids_.
StandaloneTables::StandaloneTables() {
    // A page without a definition leaves its slot null, so that table reads as empty.
    std::array<kit::Grid*, 8> pointers{};
    // While each table matches at most one grid, emplace_back never reallocates, so the pointers
    // taken below stay valid.
    grids_.reserve(std::size(all_tables));
    for (std::size_t i = 0; i < std::size(all_tables); ++i) {
        const kit::DialogSpec* page = kit::find_dialog_spec(all_tables[i].page);
        if (page == nullptr) continue;
        // The grids keep a pointer to their definition, which the resources hold for the run.
        for (const kit::GridSpec& spec : page->grids)
            if (spec.id == all_tables[i].grid) {
                grids_.emplace_back(spec);
                pointers[i] = &grids_.back();
            }
    }
    tables_ = InputTables(pointers);
}

// Stops at the first row whose column 1 is empty: data in rows 1, 2 and 4 counts 2.
int table_row_count(InputTables tables, const TableInfo& table) {
    const int nr = tables.row_capacity(table);
    // A missing grid has capacity 0 and counts 0.
    if (nr < 1) return 0;
    for (int row = 1;; ++row) {
        if (!tables.holds_data(table, 1, row)) return row - 1;
        // A full table returns its capacity without probing past the last row.
        if (row == nr) return nr;
    }
}

}  // namespace tarnovel
