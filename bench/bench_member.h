// Members of 20 IPE 300 beams made through the input tables as a user would make them, for
// the benchmarks and the accuracy check: the mesh rule gives every beam ndiv elements.
#pragma once

#include <cmath>
#include <vector>

#include "analysis/mesh.h"
#include "kit/headless.h"
#include "model/fill_model_arrays.h"
#include "model/floating_point.h"
#include "model/input_tables.h"
#include "ui/input_table_pages.h"

namespace tarnovel {

constexpr int bench_beams = 20;

class BenchMember {
  public:
    BenchMember() {
        set_floating_point_environment();
        load_input_tables(kit);
        put_row(section_table, 1, {1, -1, 150, 10.7, 278.6, 7.1, 150, 10.7, 15});
        put_row(material_table, 1, {1, 210000, 0.3, 235});
    }
    // 20 beams of the given length [mm], all of section 1 and material 1.
    void beams(double length) {
        beam_length = length;
        for (int b = 1; b <= bench_beams; ++b) put_row(beam_table, b, {double(b), length, 1, 1});
    }
    // Support row at a point: u, v, w, phi_x, phi_y, phi_z, phi_x' (1 fixed).
    void support(int row, int point, std::vector<double> flags) {
        flags.insert(flags.begin(), point);
        put_row(support_table, row, flags);
    }
    // Fx, Fz [kN], z_Fz [mm], My [kNm] at a point.
    void point_load(int row, int point, double Fx, double Fz, double z_Fz, double My) {
        put_row(node_load_table, row, {double(point), Fx, Fz, z_Fz, My});
    }
    // qx, qz [kN/m] at z_qz [mm] along a beam.
    void beam_load(int row, int beam, double qx, double qz, double z_qz) {
        put_row(beam_load_table, row, {double(beam), qx, qz, z_qz});
    }
    // Fills the arrays and sets eps_t_limit so that the mesh rule,
    // ndiv = [L / (lc eps_t_limit) + 0.5] with lc = sqrt((2 nu + 2) Iw / It), gives ndiv.
    void finish(int ndiv) {
        fill_model_arrays(kit, kit_input_tables(kit), model, fill_mode_analysis);
        const double lc =
            std::sqrt(2.6 * model.section_data(1, sec_Iw) / model.section_data(1, sec_It));
        model.eps_t_limit = beam_length / (lc * ndiv);
    }
    // Makes the mesh as a solve does; false when it does not have ndiv elements per beam.
    bool mesh(int ndiv) {
        model.n_elements = count_elements(kit, model);
        model.n_nodes = model.n_elements + 1;
        return model.n_elements == bench_beams * ndiv;
    }

    kit::HeadlessPresenter presenter;
    kit::Kit kit{presenter};
    Model model;
    double beam_length = 0.0;

  private:
    // A cell of -1 stays empty (the section's name).
    void put_row(const TableInfo& table, int row, const std::vector<double>& values) {
        kit.select_dialog(table.page);
        kit::Grid* grid = kit.grid(table.grid);
        for (size_t c = 0; c < values.size(); ++c) {
            const int column = static_cast<int>(c) + 1;
            if (grid->spec().columns[c].type == kit::CellType::integer)
                grid->put_integer(column, row, static_cast<int>(values[c]));
            else if (grid->spec().columns[c].type == kit::CellType::real)
                grid->put_double(column, row, values[c]);
        }
    }
};

}  // namespace tarnovel
