// Rows typed into the input tables and the texts of the boxes shown: what the fixtures of
// the model tests and of the program's windows both put in and read back.
#pragma once

#include <string>
#include <vector>

#include "kit/user_port.h"
#include "model/input_tables.h"

namespace tarnovel::testing {

// Puts a row of numbers into a table; a NaN leaves its cell empty.
inline void put_table_row(InputTables& tables, const TableInfo& table, int row,
                          const std::vector<double>& values) {
    kit::Grid* grid = tables.grid(table);
    for (size_t c = 0; c < values.size(); ++c) {
        const int column = static_cast<int>(c) + 1;
        if (values[c] != values[c]) continue;
        if (grid->spec().columns[c].type == kit::CellType::integer)
            grid->put_integer(column, row, static_cast<int>(values[c]));
        else
            grid->put_double(column, row, values[c]);
    }
}

inline std::vector<std::string> texts_of(const std::vector<kit::MessageBox>& boxes) {
    std::vector<std::string> texts;
    for (const auto& b : boxes) texts.push_back(b.text);
    return texts;
}

}  // namespace tarnovel::testing
