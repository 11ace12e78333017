#include "model/input_tables.h"

namespace tarnovel {

bool load_input_tables(kit::Kit& kit) {
    bool ok = kit.load_dialog(tab_dialog_id);
    for (const TableInfo& t : all_tables) ok = kit.load_dialog(t.page) && ok;
    kit.select_dialog(beam_table.page);
    return ok;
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
