// Members for the solve tests: the input tables filled row by row, and a results view that
// records what the results dialog would get.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "analysis/solve_model.h"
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

class SolveTest : public HeadlessTest {
protected:
    // An IPE 300 of S235 steel (E = 210000 MPa, nu = 0.3) as section and material 1.
    void ipe300_and_steel() {
        put_row(section_table, 1, {1, nan, 150, 10.7, 278.6, 7.1, 150, 10.7, 15});
        put_row(material_table, 1, {1, 210000, 0.3, 235});
    }
    // n equal beams of the given total length, all of section 1 and material 1.
    void beams(int n, double length) {
        for (int b = 1; b <= n; ++b) put_row(beam_table, b, {double(b), length / n, 1, 1});
    }
    // Support at a point: flags u, v, w, phi_x, phi_y, phi_z, phi_x'.
    void support(int row, int point, std::vector<double> flags) {
        flags.insert(flags.begin(), point);
        put_row(support_table, row, flags);
    }
    bool solve() {
        solve_model(kit, model, view);
        return view.shown.has_value();
    }
    const SolveResults& results() const { return view.shown->results; }

    RecordingView view;
};

}  // namespace tarnovel::testing
