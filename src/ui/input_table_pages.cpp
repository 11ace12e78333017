/*
 * Loads the tab dialog and its pages, and gathers each page's grid into the InputTables the model
 * code reads and writes.
 */
#include "ui/input_table_pages.h"

#include <cstddef>

namespace tarnovel {

bool load_input_tables(kit::Kit& kit) {
    bool ok = kit.load_dialog(tab_dialog_id);
    // Each page is loaded even after an earlier failure; ok ends false if any load failed.
    for (const TableInfo& t : all_tables) ok = kit.load_dialog(t.page) && ok;
    kit.select_dialog(beam_table.page);
    return ok;
}

InputTables kit_input_tables(kit::Kit& kit) {
    std::array<kit::Grid*, std::size(all_tables)> grids{};
    for (std::size_t i = 0; i < std::size(all_tables); ++i) {
        kit::Dialog* page = kit.dialog(all_tables[i].page);
        grids[i] = page == nullptr ? nullptr : page->grid(all_tables[i].grid);
    }
    return InputTables(grids);
}

}  // namespace tarnovel
