/*
 * Attaches to each loaded table grid a check that returns the meaningless-value text when there is
 * one, and the model file's field text otherwise.
 */
#include "ui/cell_checks.h"

#include <string>

#include "model/input_tables.h"
#include "model/io/file_field_limits.h"
#include "model/sound_values.h"

namespace tarnovel {

void set_cell_checks(kit::Kit& kit) {
    for (const TableInfo& table : all_tables) {
        kit::Dialog* page = kit.dialog(table.page);
        kit::Grid* grid = page != nullptr ? page->grid(table.grid) : nullptr;
        // A table whose page is not loaded, or whose page has no grid, is skipped.
        if (grid == nullptr) continue;
        grid->set_check([&table](int column, int row, double value) {
            std::string why = meaningless_value_text(table, column, row, value);
            // The field check runs only on values that already pass the meaning check.
            return why.empty() ? file_field_text(table, column, row, value) : why;
        });
    }
}

}  // namespace tarnovel
