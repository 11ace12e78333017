// The eight input tables: grids on the pages of the tab dialog, and the operations the
// model uses on them.
#pragma once

#include <string>

#include "kit/kit.h"
#include "model/model.h"
#include "resources/resource_ids.h"

namespace tarnovel {

struct TableInfo {
    int page;     // page dialog
    int grid;     // grid within the page
    int columns;
    int rows;     // row capacity
    int Model::*count;
    bool renumbered;  // column 1 numbers the table's own rows
    const char* entity;
};

// In the order in which the model check treats them.
inline constexpr TableInfo beam_table{beams_page_id, beams_grid_id, 4, 20, &Model::n_beams, true,
                                      "BEAMS"};
inline constexpr TableInfo material_table{materials_page_id, materials_grid_id, 4, 20,
                                          &Model::n_materials, true, "MATERIALS"};
inline constexpr TableInfo section_table{sections_page_id, sections_grid_id, 9, 20,
                                         &Model::n_sections, true, "SECTIONS"};
inline constexpr TableInfo support_table{supports_page_id, supports_grid_id, 8, 21,
                                         &Model::n_supports, false, "SUPPORTS"};
inline constexpr TableInfo node_spring_table{node_springs_page_id, node_springs_grid_id, 7, 21,
                                             &Model::n_node_springs, false, "NODAL SPRINGS"};
inline constexpr TableInfo beam_spring_table{beam_springs_page_id, beam_springs_grid_id, 7, 20,
                                             &Model::n_beam_springs, false, "BEAM SPRINGS"};
inline constexpr TableInfo node_load_table{node_loads_page_id, node_loads_grid_id, 5, 21,
                                           &Model::n_node_loads, false, "NODAL LOADS"};
inline constexpr TableInfo beam_load_table{beam_loads_page_id, beam_loads_grid_id, 4, 20,
                                           &Model::n_beam_loads, false, "BEAM LOADS"};

inline constexpr TableInfo all_tables[] = {beam_table,        material_table,    section_table,
                                           support_table,     node_spring_table, beam_spring_table,
                                           node_load_table,   beam_load_table};

// Loads the tab dialog and its eight pages (empty tables); page 105 is current afterwards.
bool load_input_tables(kit::Kit& kit);

// Where a cell stands, in the words of the screen: the tab caption, the row and the column
// heading ("Beams, row 2, column Length [mm]").
std::string cell_place(const TableInfo& table, int column, int row);

// Rows in use of a table of the current dialog: the leading rows whose column 1 holds data.
int table_row_count(const kit::Kit& kit, int grid);

}  // namespace tarnovel
