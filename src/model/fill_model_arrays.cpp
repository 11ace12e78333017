#include "model/fill_model_arrays.h"

#include "model/check_model.h"
#include "model/input_tables.h"
#include "model/section_properties.h"

namespace tarnovel {
namespace {

// Copies rows 1..count of a spring or load table: the point or beam number of column 1 is
// read as an integer and stored as a double, the other columns as doubles.
template <int R, int C>
void copy_numbered_rows(kit::Kit& kit, const TableInfo& table, int count,
                        Matrix1<double, R, C>& data) {
    data.zero();
    kit.select_dialog(table.page);
    for (int i = 1; i <= count; ++i) {
        data(i, 1) = kit.grid_get_integer(table.grid, 1, i);
        for (int c = 2; c <= C; ++c) data(i, c) = kit.grid_get_double(table.grid, c, i);
    }
}

void copy_beams(kit::Kit& kit, Model& m) {
    m.beam_lengths.zero();
    m.beam_refs.zero();
    kit.select_dialog(beam_table.page);
    for (int i = 1; i <= m.n_beams; ++i) {
        m.beam_lengths(i) = kit.grid_get_double(beam_table.grid, 2, i);
        m.beam_refs(i, 1) = kit.grid_get_integer(beam_table.grid, 3, i);
        m.beam_refs(i, 2) = kit.grid_get_integer(beam_table.grid, 4, i);
    }
}

void copy_supports(kit::Kit& kit, Model& m) {
    m.support_data.zero();
    kit.select_dialog(support_table.page);
    for (int i = 1; i <= m.n_supports; ++i)
        for (int c = 1; c <= 8; ++c) m.support_data(i, c) = kit.grid_get_integer(support_table.grid, c, i);
}

void copy_materials(kit::Kit& kit, Model& m) {
    m.material_data.zero();
    kit.select_dialog(material_table.page);
    for (int i = 1; i <= m.n_materials; ++i)
        for (int c = 1; c <= 3; ++c)
            m.material_data(i, c) = kit.grid_get_double(material_table.grid, c + 1, i);
}

void copy_sections(kit::Kit& kit, Model& m) {
    m.section_data.zero();
    kit.select_dialog(section_table.page);
    for (int i = 1; i <= m.n_sections; ++i)
        for (int c = 1; c <= 7; ++c)
            m.section_data(i, c) = kit.grid_get_double(section_table.grid, c + 2, i);
}

}  // namespace

void fill_model_arrays(kit::Kit& kit, Model& m, int mode) {
    bool error_flag = false;
    check_model(kit, m, check_mode_transfer, error_flag);
    copy_beams(kit, m);
    copy_supports(kit, m);
    copy_materials(kit, m);
    copy_numbered_rows(kit, node_spring_table, m.n_node_springs, m.node_spring_data);
    copy_numbered_rows(kit, beam_spring_table, m.n_beam_springs, m.beam_spring_data);
    copy_numbered_rows(kit, node_load_table, m.n_node_loads, m.node_load_data);
    copy_numbered_rows(kit, beam_load_table, m.n_beam_loads, m.beam_load_data);
    copy_sections(kit, m);
    if (mode != fill_mode_read && mode != fill_mode_analysis) return;
    // The first failing section ends the loop; it and the later ones keep zero values.
    for (int i = 1; i <= m.n_sections; ++i) {
        section_properties(kit, m, i, error_flag);
        if (error_flag) break;
    }
    kit.select_dialog(section_table.page);
}

void new_model(kit::Kit& kit, Model& m) {
    m.eps_t_limit = 0.5;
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
    for (const TableInfo* t : {&beam_table, &section_table, &material_table, &support_table,
                               &node_spring_table, &beam_spring_table, &node_load_table,
                               &beam_load_table}) {
        kit.select_dialog(t->page);
        kit.grid_clear(t->grid);
    }
}

}  // namespace tarnovel
