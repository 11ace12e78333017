// Members for the solve tests: the input tables filled row by row, the mesh made as a solve
// makes it, and a results view that records what the results dialog would get.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "analysis/first_order_analysis.h"
#include "analysis/mesh.h"
#include "analysis/solve_model.h"
#include "model/fill_model_arrays.h"
#include "support/headless_fixture.h"

namespace tarnovel::testing {

struct RecordedResults {
    std::vector<double> node_deflections;
    Eigen::MatrixXd eigenmodes;
    SectionForceCurves curves;
    SolveResults results;
};

class RecordingView : public ResultsView {
  public:
    void show_results_dialog(const std::vector<double>& node_deflections,
                             const Eigen::MatrixXd& eigenmodes, const SectionForceCurves& curves,
                             const SolveResults& results) override {
        shown = RecordedResults{node_deflections, eigenmodes, curves, results};
        ++times_shown;
    }
    std::optional<RecordedResults> shown;
    int times_shown = 0;
};

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Support fixities in table order u, v, w, phi_x, phi_y, phi_z, phi_x'.
using Flags = std::vector<double>;
inline const Flags fork_fixed_u{1, 1, 1, 1, 0, 0, 0};  // fork, held along the member too
inline const Flags fork{0, 1, 1, 1, 0, 0, 0};          // fork: v, w and the twist held
inline const Flags clamped{1, 1, 1, 1, 1, 1, 1};       // every degree of freedom held

// On the tables and the recording user without windows (HeadlessTest), or on the kit's
// tables and the kit as the user (KitTest).
template <class Base>
class SolveTestOn : public Base {
  protected:
    using Base::model;
    using Base::put_row;
    using Base::tables;
    using Base::user;

    // An IPE 300 of S235 steel (E = 210000 MPa, nu = 0.3) as section and material 1.
    void ipe300_and_steel() {
        put_row(section_table, 1, {1, nan, 150, 10.7, 278.6, 7.1, 150, 10.7, 15});
        steel();
    }
    // Material 1: E = 210000 MPa, nu = 0.3, fy = 235 MPa.
    void steel() { put_row(material_table, 1, {1, 210000, 0.3, 235}); }
    // n equal beams of the given total length, all of section 1 and material 1.
    void beams(int n, double length) {
        for (int b = 1; b <= n; ++b) put_row(beam_table, b, {double(b), length / n, 1, 1});
    }
    // Support at a point: flags u, v, w, phi_x, phi_y, phi_z, phi_x'.
    void support(int row, int point, std::vector<double> flags) {
        flags.insert(flags.begin(), point);
        put_row(support_table, row, flags);
    }
    // Fx, Fz [kN] with Fz at height z_Fz [mm] below the top edge, My [kNm] at a point.
    void add_point_load(int row, double point, double Fx, double Fz, double z_Fz, double My) {
        put_row(node_load_table, row, {point, Fx, Fz, z_Fz, My});
    }
    // qx, qz [kN/m] with qz at height z_qz [mm] along a beam.
    void add_beam_load(int row, double beam, double qx, double qz, double z_qz) {
        put_row(beam_load_table, row, {beam, qx, qz, z_qz});
    }
    // Cw, Cv [kN/m] with Cv at z_Cv [mm], Cphi_x, Cphi_y [kNm/rad], Cwarp [kNm^3/rad].
    void add_point_spring(int row, double point, double Cw, double Cv, double z_Cv, double Cphi_x,
                          double Cphi_y, double Cwarp) {
        put_row(node_spring_table, row, {point, Cw, Cv, z_Cv, Cphi_x, Cphi_y, Cwarp});
    }
    // cw, cv [kN/m^2] with cv at z_cv [mm], cphi_x [kN/rad], S [kN] at z_S [mm].
    void add_beam_spring(int row, double beam, double cw, double cv, double z_cv, double cphi_x,
                         double S, double z_S) {
        put_row(beam_spring_table, row, {beam, cw, cv, z_cv, cphi_x, S, z_S});
    }

    bool solve() {
        solve_model(user, tables, model, view);
        return view.shown.has_value();
    }
    const SolveResults& results() const { return view.shown->results; }
    const RecordedResults& shown() const { return *view.shown; }
    // The first box's text, for failure messages of assertions.
    std::string first_box() const {
        const std::vector<kit::MessageBox>& boxes = this->boxes();
        return boxes.empty() ? "" : boxes[0].text;
    }

    // Fills the model arrays and makes the mesh as a solve does, without the checks.
    void mesh() {
        fill_model_arrays(user, tables, model, fill_mode_analysis);
        model.n_elements = count_elements(user, model);
        model.n_nodes = model.n_elements + 1;
    }
    // The first-order end forces of the current mesh; empty when the analysis failed.
    std::vector<double> first_order_end_forces() {
        std::vector<double> w, forces;
        if (first_order_analysis(user, model, 6 * model.n_elements, w, forces) !=
            AnalysisOutcome::success)
            return {};
        return forces;
    }
    // The section value of section 1 in the units of section_data [mm^k].
    double section_value(int column) const { return model.section_data(1, column); }

    RecordingView view;
};

using SolveTest = SolveTestOn<HeadlessTest>;

}  // namespace tarnovel::testing
