// What must hold between the steps of a random user: every count within its table, and,
// after a drawing of the system view, the model arrays a copy of the input tables. The
// checks read the kit's dialogs directly and change nothing the program relies on (not
// even the current dialog).
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "model/input_tables.h"
#include "model/model.h"

namespace tarnovel::testing {

using Problems = std::vector<std::string>;

// The grid of a table as the kit keeps it, nullptr when its page is not loaded.
inline const kit::Grid* table_grid(kit::Kit& kit, const TableInfo& table) {
    kit::Dialog* page = kit.dialog(table.page);
    return page == nullptr ? nullptr : page->grid(table.grid);
}

// Rows whose first cell holds data, wherever they stand.
inline int numbered_rows(const kit::Grid& grid) {
    int n = 0;
    for (int row = 1; row <= grid.rows(); ++row) n += grid.holds_data(1, row) ? 1 : 0;
    return n;
}

// Rows in use: the leading rows whose first cell holds data.
inline int table_row_count_of(const kit::Grid& grid) {
    int n = 0;
    while (n < grid.rows() && grid.holds_data(1, n + 1)) ++n;
    return n;
}

inline bool same_number(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

inline Problems count_problems(const Model& m) {
    Problems problems;
    auto expect_within = [&](const char* name, int value, int low, int high) {
        if (value < low || value > high)
            problems.push_back(std::string(name) + " = " + std::to_string(value) +
                               " lies outside " + std::to_string(low) + ".." +
                               std::to_string(high));
    };
    for (const TableInfo& t : all_tables) expect_within(t.entity, m.*(t.count), 0, t.rows);
    expect_within("n_points", m.n_points, 0, max_points);
    expect_within("n_elements", m.n_elements, 0, max_beams * 50);
    expect_within("n_nodes", m.n_nodes, 0, max_beams * 50 + 1);
    return problems;
}

namespace detail {

template <class Array>
void compare_rows(Problems& problems, const kit::Grid& grid, const TableInfo& table, int count,
                  const Array& data, int first_data_column, int grid_column_of_first, int columns,
                  bool integers) {
    for (int row = 1; row <= Array::rows(); ++row) {
        for (int c = 0; c < columns; ++c) {
            const int grid_column = grid_column_of_first + c;
            double expected = 0.0;
            if (row <= count)
                expected = integers || grid_column == 1 ? grid.get_integer(grid_column, row)
                                                        : grid.get_double(grid_column, row);
            const double held = data(row, first_data_column + c);
            if (!same_number(held, expected)) {
                std::ostringstream text;
                text << table.entity << " row " << row << " column " << grid_column
                     << ": the array holds " << held << ", the table " << expected;
                problems.push_back(text.str());
            }
        }
    }
}

}  // namespace detail

// After a drawing: every table sorted with its numbered rows first and counted, the
// Beams, Materials and Sections numbered 1..n, and every array row a copy of its table
// row (the rows beyond the count zero). ndiv and the section values are the mesh's own.
inline Problems table_array_problems(kit::Kit& kit, const Model& m) {
    Problems problems;
    for (const TableInfo& t : all_tables) {
        const kit::Grid* grid = table_grid(kit, t);
        if (grid == nullptr) {
            problems.push_back(std::string(t.entity) + ": the table is not loaded");
            continue;
        }
        const int count = m.*(t.count);
        for (int row = 1; row <= grid->rows(); ++row) {
            if (grid->holds_data(1, row) != (row <= count))
                problems.push_back(std::string(t.entity) + " row " + std::to_string(row) +
                                   (row <= count ? " is counted but has no number"
                                                 : " has a number beyond the count"));
            if (t.renumbered && row <= count && grid->get_integer(1, row) != row)
                problems.push_back(std::string(t.entity) + " row " + std::to_string(row) +
                                   " is numbered " + std::to_string(grid->get_integer(1, row)));
        }
        if (count != numbered_rows(*grid)) problems.push_back(std::string(t.entity) + ": count");
    }
    if (!problems.empty()) return problems;
    using detail::compare_rows;
    const kit::Grid& beams = *table_grid(kit, beam_table);
    for (int row = 1; row <= max_beams; ++row) {
        const double expected = row <= m.n_beams ? beams.get_double(2, row) : 0.0;
        if (!same_number(m.beam_lengths(row), expected))
            problems.push_back("BEAMS row " + std::to_string(row) + ": the length differs");
    }
    compare_rows(problems, beams, beam_table, m.n_beams, m.beam_refs, 1, 3, 2, true);
    compare_rows(problems, *table_grid(kit, material_table), material_table, m.n_materials,
                 m.material_data, 1, 2, 3, false);
    compare_rows(problems, *table_grid(kit, section_table), section_table, m.n_sections,
                 m.section_data, 1, 3, 7, false);
    compare_rows(problems, *table_grid(kit, support_table), support_table, m.n_supports,
                 m.support_data, 1, 1, 8, true);
    compare_rows(problems, *table_grid(kit, node_spring_table), node_spring_table, m.n_node_springs,
                 m.node_spring_data, 1, 1, 7, false);
    compare_rows(problems, *table_grid(kit, beam_spring_table), beam_spring_table, m.n_beam_springs,
                 m.beam_spring_data, 1, 1, 7, false);
    compare_rows(problems, *table_grid(kit, node_load_table), node_load_table, m.n_node_loads,
                 m.node_load_data, 1, 1, 5, false);
    compare_rows(problems, *table_grid(kit, beam_load_table), beam_load_table, m.n_beam_loads,
                 m.beam_load_data, 1, 1, 4, false);
    return problems;
}

}  // namespace tarnovel::testing
