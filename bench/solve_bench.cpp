// Time of a whole solve and of each of its analyses for meshes of 40, 100, 200 and 400
// elements, with the peak resident memory of the process after each benchmark.
//
// The benchmarks run in ascending mesh size, and at each size the first-order analysis and
// the four buckling modes come before the whole solve. The peak memory only grows, so the
// figure after the first buckling mode of a size is the peak of one mode of that size.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/buckling_analysis.h"
#include "analysis/first_order_analysis.h"
#include "analysis/mesh.h"
#include "analysis/solve_model.h"
#include "kit/headless.h"
#include "model/fill_model_arrays.h"
#include "model/floating_point.h"
#include "model/input_tables.h"

namespace tarnovel {
namespace {

constexpr int n_beams = 20;
constexpr double beam_length = 1500.0;  // [mm]

double peak_rss_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;  // ru_maxrss is in kB on Linux
}

class NoDialog : public ResultsView {
  public:
    void show_results_dialog(const std::vector<double>&, const Eigen::MatrixXd&,
                             const SectionForceCurves&, const SolveResults&) override {
        ++times_shown;
    }
    int times_shown = 0;
};

// A continuous member of 20 IPE 300 beams of 1500 mm on forks at every point, under a
// compression of 100 kN and a uniform load of 10 kN/m, so that every mode has a finite
// factor; eps_t_limit is set so that each beam has ndiv elements.
class BenchMember {
  public:
    explicit BenchMember(int ndiv) {
        set_floating_point_environment();
        load_input_tables(kit);
        put_row(section_table, 1, {1, -1, 150, 10.7, 278.6, 7.1, 150, 10.7, 15});
        put_row(material_table, 1, {1, 210000, 0.3, 235});
        for (int b = 1; b <= n_beams; ++b) {
            put_row(beam_table, b, {double(b), beam_length, 1, 1});
            put_row(beam_load_table, b, {double(b), 0, 10, 0});
        }
        for (int p = 1; p <= n_beams + 1; ++p)
            put_row(support_table, p, {double(p), p == 1 ? 1.0 : 0.0, 1, 1, 1, 0, 0, 0});
        put_row(node_load_table, 1, {double(n_beams + 1), -100, 0, 0, 0});
        fill_model_arrays(kit, model, fill_mode_analysis);
        // The mesh rule: ndiv = [L / (lc eps_t_limit) + 0.5], lc = sqrt((2 nu + 2) Iw / It).
        const double lc =
            std::sqrt(2.6 * model.section_data(1, sec_Iw) / model.section_data(1, sec_It));
        model.eps_t_limit = beam_length / (lc * ndiv);
    }
    // Makes the mesh as a solve does; false when it does not have ndiv elements per beam.
    bool mesh(int ndiv) {
        model.n_elements = count_elements(kit, model);
        model.n_nodes = model.n_elements + 1;
        return model.n_elements == n_beams * ndiv;
    }

    kit::HeadlessPresenter presenter;
    kit::Kit kit{presenter};
    Model model;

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

void report(benchmark::State& state, const Model& model) {
    state.counters["elements"] = model.n_elements;
    state.counters["dofs"] = 7.0 * model.n_nodes;
    state.counters["peak_rss_MB"] = peak_rss_mb();
}

void solve_benchmark(benchmark::State& state, int ndiv) {
    BenchMember member(ndiv);
    NoDialog view;
    for (auto _ : state) solve_model(member.kit, member.model, view);
    if (view.times_shown != static_cast<int>(state.iterations()) ||
        member.model.n_elements != n_beams * ndiv)
        state.SkipWithError("the solve failed or made another mesh");
    report(state, member.model);
}

void first_order_benchmark(benchmark::State& state, int ndiv) {
    BenchMember member(ndiv);
    if (!member.mesh(ndiv)) state.SkipWithError("unexpected mesh");
    std::vector<double> w, forces;
    int status = 0;
    for (auto _ : state)
        status =
            first_order_analysis(member.kit, member.model, 6 * member.model.n_elements, w, forces);
    if (status != 0) state.SkipWithError("first-order analysis failed");
    report(state, member.model);
}

void buckling_benchmark(benchmark::State& state, int ndiv, int mode) {
    BenchMember member(ndiv);
    if (!member.mesh(ndiv)) state.SkipWithError("unexpected mesh");
    const int n_end_forces = 6 * member.model.n_elements;
    std::vector<double> w, forces;
    if (first_order_analysis(member.kit, member.model, n_end_forces, w, forces) != 0)
        state.SkipWithError("first-order analysis failed");
    if (mode == mode_T)  // the torsional mode sees the normal forces only
        for (size_t f = 0; f < forces.size(); ++f)
            if (f % 3 != 0) forces[f] = 0.0;
    Eigen::MatrixXd modes = Eigen::MatrixXd::Zero(member.model.n_nodes, 10);
    double mu = 0.0;
    int status = 0;
    for (auto _ : state)
        buckling_analysis(member.kit, member.model, mode, n_end_forces, forces, mu, modes, status);
    if (status != 0 || !(mu > 0)) state.SkipWithError("buckling analysis failed");
    state.counters["mu"] = mu;
    report(state, member.model);
}

void register_all() {
    const char* mode_names[] = {"", "LT", "T", "BKy", "BKz"};
    for (int ndiv : {2, 5, 10, 20}) {
        const std::string size = "/elements:" + std::to_string(n_beams * ndiv);
        auto finish = [ndiv](benchmark::internal::Benchmark* b) {
            b->Unit(benchmark::kMillisecond);
            if (ndiv >= 5) b->Iterations(1);
        };
        finish(benchmark::RegisterBenchmark(
            ("first_order" + size).c_str(),
            [ndiv](benchmark::State& s) { first_order_benchmark(s, ndiv); }));
        for (int mode = mode_LT; mode <= mode_BKz; ++mode)
            finish(benchmark::RegisterBenchmark(
                (std::string("buckling_") + mode_names[mode] + size).c_str(),
                [ndiv, mode](benchmark::State& s) { buckling_benchmark(s, ndiv, mode); }));
        finish(benchmark::RegisterBenchmark(
            ("solve" + size).c_str(), [ndiv](benchmark::State& s) { solve_benchmark(s, ndiv); }));
    }
}

}  // namespace
}  // namespace tarnovel

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("peak_rss_MB before the benchmarks: %.1f\n", tarnovel::peak_rss_mb());
    tarnovel::register_all();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
