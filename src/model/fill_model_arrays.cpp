/*
 * Copies the input tables into the Model's fixed arrays. fill_model_arrays first runs check_model
 * in transfer mode, which refreshes every count and renumbers rows. Only then does it copy rows
 * 1..count of each table, so counts and copied rows agree. Each array is zeroed before its rows
 * are copied, leaving unused rows at zero. Read and analysis modes then compute section values one
 * section at a time. new_model resets counts and arrays and clears the eight tables.
 */
#include "model/fill_model_arrays.h"

#include "model/check_model.h"
#include "model/eps_t_limit.h"
#include "model/input_tables.h"
#include "model/section_properties.h"

namespace tarnovel {
namespace {

// Copies rows 1..count of a spring or load table: the point or beam number of column 1 is
// read as an integer and stored as a double, the other columns as doubles.
template <int R, int C>
void copy_numbered_rows(InputTables tables, const TableInfo& table, int count,
                        Matrix1<double, R, C>& data) {
    data.zero();
    for (int i = 1; i <= count; ++i) {
        data(i, 1) = tables.get_integer(table, 1, i);
        // Array column c takes table column c, so the table and the array need the same column
        // order up to C.
        for (int c = 2; c <= C; ++c) data(i, c) = tables.get_double(table, c, i);
    }
}

void copy_beams(InputTables tables, Model& m) {
    // Zeroing first leaves beam_refs column 3 at 0, since only columns 1 and 2 are copied.
    m.beam_lengths.zero();
    m.beam_refs.zero();
    for (int i = 1; i <= m.n_beams; ++i) {
        // Table column 1 holds the renumbered row number and is not copied.
        m.beam_lengths(i) = tables.get_double(beam_table, 2, i);
        m.beam_refs(i, 1) = tables.get_integer(beam_table, 3, i);
        m.beam_refs(i, 2) = tables.get_integer(beam_table, 4, i);
    }
}

void copy_supports(InputTables tables, Model& m) {
    m.support_data.zero();
    for (int i = 1; i <= m.n_supports; ++i)
        for (int c = 1; c <= 8; ++c) m.support_data(i, c) = tables.get_integer(support_table, c, i);
}

void copy_materials(InputTables tables, Model& m) {
    // Table column 1 is the row's own number, so array column c takes table column c + 1.
    m.material_data.zero();
    for (int i = 1; i <= m.n_materials; ++i)
        for (int c = 1; c <= 3; ++c)
            m.material_data(i, c) = tables.get_double(material_table, c + 1, i);
}

void copy_sections(InputTables tables, Model& m) {
    // Table columns 1 and 2 are skipped: section_data column 1 takes table column 3.
    m.section_data.zero();
    for (int i = 1; i <= m.n_sections; ++i)
        for (int c = 1; c <= 7; ++c)
            m.section_data(i, c) = tables.get_double(section_table, c + 2, i);
}

}  // namespace

void fill_model_arrays(kit::UserPort& user, InputTables tables, Model& m, int mode) {
    bool error_flag = false;
    // Transfer mode runs no checks, so error_flag stays false here and then collects only section
    // failures.
    check_model(user, tables, m, check_mode_transfer, error_flag);
    copy_beams(tables, m);
    copy_supports(tables, m);
    copy_materials(tables, m);
    copy_numbered_rows(tables, node_spring_table, m.n_node_springs, m.node_spring_data);
    copy_numbered_rows(tables, beam_spring_table, m.n_beam_springs, m.beam_spring_data);
    copy_numbered_rows(tables, node_load_table, m.n_node_loads, m.node_load_data);
    copy_numbered_rows(tables, beam_load_table, m.n_beam_loads, m.beam_load_data);
    copy_sections(tables, m);
    // Draw mode ends here, without calling section_properties.
    if (mode != fill_mode_read && mode != fill_mode_analysis) return;
    // The first failing section ends the loop; it and the later ones keep zero values.
    for (int i = 1; i <= m.n_sections; ++i) {
        section_properties(user, m, i, error_flag);
        if (error_flag) break;
    }
}

// Resets fields directly rather than through check_model, so the tables are cleared without being
// sorted or counted.
void new_model(InputTables tables, Model& m) {
    m.eps_t_limit = eps_t_limit_after_new;
    m.n_beams = m.n_points = m.n_sections = m.n_materials = m.n_supports = 0;
    m.n_node_springs = m.n_beam_springs = m.n_node_loads = m.n_beam_loads = 0;
    m.n_elements = m.n_nodes = 0;
    m.beam_lengths.zero();
    m.beam_refs.zero();
    m.material_data.zero();
    m.section_data.zero();
    m.support_data.zero();
    m.node_spring_data.zero();
    m.beam_spring_data.zero();
    m.node_load_data.zero();
    m.beam_load_data.zero();
    for (const TableInfo* t :
         {&beam_table, &section_table, &material_table, &support_table, &node_spring_table,
          &beam_spring_table, &node_load_table, &beam_load_table}) {
        tables.clear(*t);
    }
}

}  // namespace tarnovel
