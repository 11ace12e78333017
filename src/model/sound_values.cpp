#include "model/sound_values.h"

#include <cmath>

namespace tarnovel {
namespace {

// What the value must be, or nullptr when the column takes any value. The comparisons are
// written so that NaN and the infinities fail them as well.
const char* requirement(const TableInfo& table, int column, double value) {
    const bool finite = std::isfinite(value);
    if (table.grid == beam_table.grid && column == 2)  // length
        return finite && value > 0.0 ? nullptr : "must be a number greater than 0";
    if (table.grid == material_table.grid && column == 2)  // E
        return finite && value > 0.0 ? nullptr : "must be a number greater than 0";
    if (table.grid == material_table.grid && column == 3)  // Poisson: G = E / (2 (1 + nu))
        return finite && value > -1.0 ? nullptr : "must be a number greater than -1";
    if (table.grid == section_table.grid && column >= 3 && column <= 9)  // bo .. r
        return finite && value >= 0.0 ? nullptr : "must be a number of 0 or more";
    return nullptr;
}

}  // namespace

std::string meaningless_value_text(const TableInfo& table, int column, int row, double value) {
    const char* rule = requirement(table, column, value);
    if (rule == nullptr) return {};
    return "Meaningless value: " + cell_place(table, column, row) + " " + rule;
}

}  // namespace tarnovel
