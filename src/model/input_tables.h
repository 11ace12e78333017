// The eight input tables: grids on the pages of the tab dialog, and the operations the
// model uses on them. The model sees the grids as data (InputTables); the kit that shows
// them in its dialogs owns them while the program runs.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/grid.h"
#include "model/model.h"
#include "resources/resource_ids.h"

namespace tarnovel {

struct TableInfo {
    int page;  // page dialog
    int grid;  // grid within the page
    int columns;
    int rows;  // row capacity
    int Model::*count;
    bool renumbered;  // column 1 numbers the table's own rows
    const char* entity;
};

// In the order in which the model check treats them.
inline constexpr TableInfo beam_table{beams_page_id,   beams_grid_id, 4,      20,
                                      &Model::n_beams, true,          "BEAMS"};
inline constexpr TableInfo material_table{
    materials_page_id, materials_grid_id, 4, 20, &Model::n_materials, true, "MATERIALS"};
inline constexpr TableInfo section_table{
    sections_page_id, sections_grid_id, 9, 20, &Model::n_sections, true, "SECTIONS"};
inline constexpr TableInfo support_table{
    supports_page_id, supports_grid_id, 8, 21, &Model::n_supports, false, "SUPPORTS"};
inline constexpr TableInfo node_spring_table{
    node_springs_page_id, node_springs_grid_id, 7, 21, &Model::n_node_springs, false,
    "NODAL SPRINGS"};
inline constexpr TableInfo beam_spring_table{
    beam_springs_page_id, beam_springs_grid_id, 7, 20, &Model::n_beam_springs, false,
    "BEAM SPRINGS"};
inline constexpr TableInfo node_load_table{
    node_loads_page_id, node_loads_grid_id, 5, 21, &Model::n_node_loads, false, "NODAL LOADS"};
inline constexpr TableInfo beam_load_table{
    beam_loads_page_id, beam_loads_grid_id, 4, 20, &Model::n_beam_loads, false, "BEAM LOADS"};

inline constexpr TableInfo all_tables[] = {beam_table,      material_table,    section_table,
                                           support_table,   node_spring_table, beam_spring_table,
                                           node_load_table, beam_load_table};

// The eight grids, in the order of all_tables: a view that is passed by value, as a span is,
// while the grids stay where they are (in the kit's page dialogs, or in StandaloneTables).
// A missing grid reads as empty and takes no values, as a table of a page that is not loaded.
class InputTables {
  public:
    InputTables() = default;
    explicit InputTables(const std::array<kit::Grid*, 8>& grids) : grids_(grids) {}

    kit::Grid* grid(const TableInfo& table) const;

    // Cells are addressed (column, row) from 1.
    void put_integer(const TableInfo& table, int column, int row, int value) const;
    void put_double(const TableInfo& table, int column, int row, double value) const;
    void put_text(const TableInfo& table, int column, int row, const std::string& text) const;
    int get_integer(const TableInfo& table, int column, int row) const;
    double get_double(const TableInfo& table, int column, int row) const;
    std::string get_text(const TableInfo& table, int column, int row, int length) const;
    bool holds_data(const TableInfo& table, int column, int row) const;
    void clear(const TableInfo& table) const;
    void sort(const TableInfo& table, int column) const;
    int row_capacity(const TableInfo& table) const;

  private:
    std::array<kit::Grid*, 8> grids_{};
};

// Grids of their own, made from the table pages' resource definitions, for a model without
// windows (the tests and the command-line tools).
class StandaloneTables {
  public:
    StandaloneTables();
    StandaloneTables(const StandaloneTables&) = delete;
    StandaloneTables& operator=(const StandaloneTables&) = delete;
    InputTables tables() { return tables_; }

  private:
    std::vector<kit::Grid> grids_;
    InputTables tables_;
};

// Rows in use of a table: the leading rows whose column 1 holds data.
int table_row_count(InputTables tables, const TableInfo& table);

// Where a cell stands, in the words of the screen: the tab caption, the row and the column
// heading ("Beams, row 2, column Length [mm]").
std::string cell_place(const TableInfo& table, int column, int row);

}  // namespace tarnovel
