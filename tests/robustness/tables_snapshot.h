// The program's eight tables as a model file, so that a solve that failed in a random run
// can be looked at on its own (tarnovel_solve_file), and as a copy that is solved again apart
// from the program. The tables are copied into a kit of their own and written or solved
// there: the program's kit is not touched, not even sorted.
#pragma once

#include <Eigen/Dense>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "analysis/mesh.h"
#include "analysis/solve_model.h"
#include "kit/headless.h"
#include "model/input_tables.h"
#include "model/io/fortran_output.h"
#include "model/io/line_sink.h"
#include "model/io/model_file_writer.h"
#include "robustness/model_checks.h"
#include "ui/input_table_pages.h"
#include "version.h"

namespace tarnovel::testing {

// Copies the eight grids of one kit into another whose tables are loaded.
inline void copy_tables(kit::Kit& from_kit, kit::Kit& kit) {
    for (const TableInfo& t : all_tables) {
        const kit::Grid* from = table_grid(from_kit, t);
        kit::Grid* to = kit.dialog(t.page) == nullptr ? nullptr : kit.dialog(t.page)->grid(t.grid);
        if (from != nullptr && to != nullptr) *to = *from;
    }
}

inline std::string tables_as_model_file(kit::Kit& program_kit, double eps_t_limit) {
    kit::HeadlessPresenter presenter;
    kit::Kit kit(presenter);
    load_input_tables(kit);
    copy_tables(program_kit, kit);
    Model model;
    model.eps_t_limit = eps_t_limit;
    StringLineSink sink;
    write_model_file(kit, kit_input_tables(kit), model, sink, version_text, LocalDate{2014, 6, 21});
    return sink.text;
}

// Everything a solve hands to the results dialog.
struct SolveNumbers {
    std::vector<double> node_deflections;
    Eigen::MatrixXd eigenmodes;
    SectionForceCurves curves;
    SolveResults results;
};

class SolveNumbersView : public ResultsView {
  public:
    void show_results_dialog(const std::vector<double>& node_deflections,
                             const Eigen::MatrixXd& eigenmodes, const SectionForceCurves& curves,
                             const SolveResults& results) override {
        shown = SolveNumbers{node_deflections, eigenmodes, curves, results};
    }
    std::optional<SolveNumbers> shown;
};

// The program's tables at a moment, with its limit of eps_T, in a kit of their own: solving
// them there, with every box answered OK, repeats the program's solve apart from it.
class TablesCopy {
  public:
    TablesCopy(kit::Kit& program_kit, double eps_t_limit)
        : kit_(presenter_), eps_t_limit_(eps_t_limit) {
        load_input_tables(kit_);
        copy_tables(program_kit, kit_);
    }
    // A solve of the copy; nothing when it ended with a message.
    std::optional<SolveNumbers> solve() {
        kit::Kit kit(presenter_);
        load_input_tables(kit);
        copy_tables(kit_, kit);
        Model model;
        model.eps_t_limit = eps_t_limit_;
        SolveNumbersView view;
        solve_model(kit, kit_input_tables(kit), model, view);
        return view.shown;
    }

  private:
    kit::HeadlessPresenter presenter_;
    kit::Kit kit_;
    double eps_t_limit_;
};

inline std::string all_digits(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// The values where two solves differ in any bit (NaN of either sign counts as the same).
inline void compare_bits(const char* what, const double* a, const double* b, size_t n,
                         Problems& problems) {
    for (size_t i = 0; i < n; ++i) {
        if (std::isnan(a[i]) && std::isnan(b[i])) continue;
        if (std::memcmp(&a[i], &b[i], sizeof(double)) != 0) {
            problems.push_back(std::string(what) + "[" + std::to_string(i) + "] " +
                               all_digits(a[i]) + " against " + all_digits(b[i]));
            return;
        }
    }
}

inline Problems solve_differences(const SolveNumbers& a, const SolveNumbers& b) {
    Problems problems;
    const auto values = [&](const char* what, const std::vector<double>& x,
                            const std::vector<double>& y) {
        if (x.size() != y.size())
            problems.push_back(std::string(what) + ": " + std::to_string(x.size()) +
                               " values against " + std::to_string(y.size()));
        else
            compare_bits(what, x.data(), y.data(), x.size(), problems);
    };
    values("node deflections", a.node_deflections, b.node_deflections);
    if (a.eigenmodes.rows() != b.eigenmodes.rows() || a.eigenmodes.cols() != b.eigenmodes.cols())
        problems.push_back("eigenmodes of another size");
    else
        compare_bits("eigenmodes", a.eigenmodes.data(), b.eigenmodes.data(),
                     static_cast<size_t>(a.eigenmodes.size()), problems);
    const SectionForceCurves &p = a.curves, &q = b.curves;
    values("Nx start", p.Nx_start, q.Nx_start);
    values("Nx middle", p.Nx_mid, q.Nx_mid);
    values("Nx end", p.Nx_end, q.Nx_end);
    values("Vz start", p.Vz_start, q.Vz_start);
    values("Vz middle", p.Vz_mid, q.Vz_mid);
    values("Vz end", p.Vz_end, q.Vz_end);
    values("My start", p.My_start, q.My_start);
    values("My middle", p.My_mid, q.My_mid);
    values("My end", p.My_end, q.My_end);
    const SolveResults &r = a.results, &s = b.results;
    const double x[] = {r.mu_LT,  r.mu_T,   r.mu_BKy, r.mu_BKz, r.w_min,  r.w_max,
                        r.Nx_min, r.Nx_max, r.Vz_min, r.Vz_max, r.My_min, r.My_max};
    const double y[] = {s.mu_LT,  s.mu_T,   s.mu_BKy, s.mu_BKz, s.w_min,  s.w_max,
                        s.Nx_min, s.Nx_max, s.Vz_min, s.Vz_max, s.My_min, s.My_max};
    compare_bits("results (mu_LT, mu_T, mu_BKy, mu_BKz, w, Nx, Vz, My min and max)", x, y, 12,
                 problems);
    return problems;
}

}  // namespace tarnovel::testing
