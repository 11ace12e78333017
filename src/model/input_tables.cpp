#include "model/input_tables.h"

namespace tarnovel {

bool load_input_tables(kit::Kit& kit) {
    bool ok = kit.load_dialog(tab_dialog_id);
    for (const TableInfo& t : all_tables) ok = kit.load_dialog(t.page) && ok;
    kit.select_dialog(beam_table.page);
    return ok;
}

std::string cell_place(const TableInfo& table, int column, int row) {
    std::string caption, heading;
    if (const kit::DialogSpec* page = kit::find_dialog_spec(table.page)) {
        caption = page->caption;
        for (const kit::GridSpec& grid : page->grids)
            if (grid.id == table.grid && column >= 1 &&
                column <= static_cast<int>(grid.columns.size()))
                heading = grid.columns[column - 1].heading;
    }
    return caption + ", row " + std::to_string(row) + ", column " + heading;
}

int table_row_count(const kit::Kit& kit, int grid) {
    const int nr = kit.grid_row_capacity(grid);
    if (nr < 1) return 0;
    for (int row = 1;; ++row) {
        if (!kit.grid_holds_data(grid, 1, row)) return row - 1;
        if (row == nr) return nr;
    }
}

}  // namespace tarnovel
