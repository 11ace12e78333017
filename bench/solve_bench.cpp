// Time of a whole solve and of each of its analyses for meshes of 40, 100, 200, 400 and 1000
// elements, with the peak resident memory of each benchmark. Every buckling mode runs on
// both eigen paths: the banded one (the default) at every size, the dense one up to 200
// elements (it grows with the cube of the mesh: hours at 1000). Beside the compressed member
// run members that nothing compresses in some modes: the same member pulled, its beam loads
// hung below the shear centre without a normal force, and pulled through half its length.
//
// The band limit, measured first in the same run: one band Cholesky factorization and three
// band solves of order 7007 with half-bandwidth 13 (the stiffness of the 1000-element
// member) for each of the four modes, which no banded eigen solution can undercut, with the
// program's band routines and with LAPACK's. Every benchmark of 1000 elements reports its
// time as a ratio to both (a mode to a quarter of them), every banded mode its operator
// calls, factorizations and solves, and every benchmark the process's CPU time over its
// wall time.
//
// The peak is the high-water mark of the resident set, reset before each benchmark
// (/proc/self/clear_refs) after the heap has handed its free memory back, so a benchmark
// does not inherit the peak of a larger one before it; it includes the program's own
// tables, about 8 MB.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/band_factors.h"
#include "analysis/buckling_analysis.h"
#include "analysis/buckling_system.h"
#include "analysis/element_matrices.h"
#include "analysis/first_order_analysis.h"
#include "analysis/lapack.h"
#include "analysis/mesh.h"
#include "analysis/solve_model.h"
#include "bench_member.h"
#include "ui/input_table_pages.h"

namespace tarnovel {
namespace {

// Resets the peak resident set size to the current one (Linux 4.0 and later).
void reset_peak_rss() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// VmHWM of /proc/self/status in MB.
double peak_rss_mb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0.0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(256, '\n');
    }
    return 0.0;
}

double process_cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double wall_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// CPU and wall time of a benchmark's loop.
struct Clock {
    double cpu = process_cpu_seconds(), wall = wall_seconds();
    // bound: the band limit with the program's routines; lapack_bound: with LAPACK's.
    void report(benchmark::State& state, double bound, double lapack_bound) const {
        const double w = wall_seconds() - wall;
        state.counters["cpu_to_wall"] = (process_cpu_seconds() - cpu) / w;
        const double per_iteration = w / static_cast<double>(state.iterations());
        if (bound > 0) state.counters["ratio_to_bound"] = per_iteration / bound;
        if (lapack_bound > 0)
            state.counters["ratio_to_lapack_bound"] = per_iteration / lapack_bound;
    }
};

// Seconds of one band Cholesky factorization and three band solves of order 7007 with
// half-bandwidth 13, for each of the four modes: the median of 41 runs on the stiffness of
// the 1000-element member of one mode, its suppressed rows made unit rows.
double band_limit_seconds = 0.0;
double lapack_limit_seconds = 0.0;

SymmetricBand limit_matrix();

// With the program's band routines, or with LAPACK's (dpbtrf, dpbtrs), which the program
// used before and which the limit was first measured with.
double measure_band_limit(bool lapack) {
    const SymmetricBand K = limit_matrix();
    std::vector<double> times;
    Eigen::VectorXd x = Eigen::VectorXd::Ones(K.order);
    const int n = K.order, kd = K.bandwidth, ld = kd + 1, one = 1;
    for (int run = 0; run < 41; ++run) {
        const double start = wall_seconds();
        for (int mode = 0; mode < n_buckling_modes; ++mode) {
            if (lapack) {
                std::vector<double> factor = K.lower;
                int info = 0;
                dpbtrf_("L", &n, &kd, factor.data(), &ld, &info);
                for (int solve = 0; solve < 3; ++solve)
                    dpbtrs_("L", &n, &kd, &one, factor.data(), &ld, x.data(), &n, &info);
            } else {
                const BandCholesky factor(K);
                for (int solve = 0; solve < 3; ++solve) factor.solve(x);
            }
        }
        times.push_back(wall_seconds() - start);
        x /= x.norm();
    }
    std::nth_element(times.begin(), times.begin() + 20, times.end());
    return times[20];
}

class NoDialog : public ResultsView {
  public:
    void show_results_dialog(const std::vector<double>&, const Eigen::MatrixXd&,
                             const SectionForceCurves&, const SolveResults&) override {
        ++times_shown;
    }
    int times_shown = 0;
};

// How the member is loaded.
enum class Loading {
    compressed,   // 100 kN compression and 10 kN/m on the top flange: every mode finite
    tension,      // 100 kN tension and 10 kN/m on the top flange
    loads_below,  // 10 kN/m on the bottom flange, no normal force
    half_tension  // 100 kN tension through the first ten beams, 10 kN/m on the top flange
};

const char* loading_name(Loading loading) {
    switch (loading) {
        case Loading::compressed:
            return "";
        case Loading::tension:
            return "tension";
        case Loading::loads_below:
            return "loads_below";
        case Loading::half_tension:
            return "half_tension";
    }
    return "";
}

// A continuous member of 20 IPE 300 beams of 1500 mm on forks at every point, u held at the
// first.
struct SolveMember : BenchMember {
    explicit SolveMember(int ndiv, Loading loading = Loading::compressed) {
        beams(1500.0);
        const double z = loading == Loading::loads_below ? 300.0 : 0.0;
        for (int b = 1; b <= bench_beams; ++b) beam_load(b, b, 0, 10, z);
        for (int p = 1; p <= bench_beams + 1; ++p)
            support(p, p, {p == 1 ? 1.0 : 0.0, 1, 1, 1, 0, 0, 0});
        if (loading == Loading::compressed) point_load(1, bench_beams + 1, -100, 0, 0, 0);
        if (loading == Loading::tension) point_load(1, bench_beams + 1, 100, 0, 0, 0);
        if (loading == Loading::half_tension) point_load(1, bench_beams / 2 + 1, 100, 0, 0, 0);
        finish(ndiv);
    }
};

// The stiffness of the whole 1000-element member over all seven degrees of freedom of every
// node, with unit rows where its supports hold it (u at the first point; v, w and the twist at
// every point): a positive definite band of order 7007 and half-bandwidth 13.
SymmetricBand limit_matrix() {
    SolveMember member(50);
    if (!member.mesh(50)) return make_symmetric_band(0, 0);
    Model& m = member.model;
    SymmetricBand K = make_symmetric_band(dofs_per_node * m.n_nodes, 2 * dofs_per_node - 1);
    for (int e = 1; e <= m.n_elements; ++e) {
        const ElementProperties p = element_properties(m, e);
        const Matrix14d k = element_elastic_matrix(p.E, p.G, p.A, p.Iy, p.Iz, p.Iw, p.It, p.zm, 0,
                                                   0, 0, 0, 0, 0, element_length(member.kit, m, e));
        const int first = dofs_per_node * (e - 1);
        for (int j = 0; j < 14; ++j)
            for (int i = j; i < 14; ++i) band_entry(K, first + i, first + j) += k(i, j);
    }
    const auto unit_row = [&K](int j) {
        for (int i = std::max(0, j - K.bandwidth); i < j; ++i) band_entry(K, j, i) = 0;
        for (int i = j; i < std::min(K.order, j + K.bandwidth + 1); ++i) band_entry(K, i, j) = 0;
        band_entry(K, j, j) = 1.0;
    };
    unit_row(system_dof(1, dof_u));
    for (int b = 0; b <= bench_beams; ++b) {
        const int node = 1 + b * 50;
        for (int d : {dof_v, dof_w, dof_phi_x}) unit_row(system_dof(node, d));
    }
    return K;
}

void report(benchmark::State& state, const Model& model) {
    state.counters["elements"] = model.n_elements;
    state.counters["dofs"] = 7.0 * model.n_nodes;
    state.counters["peak_rss_MB"] = peak_rss_mb();
}

void solve_benchmark(benchmark::State& state, int ndiv, Loading loading) {
    SolveMember member(ndiv, loading);
    NoDialog view;
    reset_peak_rss();
    const Clock clock;
    for (auto _ : state) solve_model(member.kit, kit_input_tables(member.kit), member.model, view);
    if (ndiv == 50)
        clock.report(state, band_limit_seconds, lapack_limit_seconds);
    else
        clock.report(state, 0.0, 0.0);
    if (view.times_shown != static_cast<int>(state.iterations()) ||
        member.model.n_elements != bench_beams * ndiv)
        state.SkipWithError("the solve failed or made another mesh");
    report(state, member.model);
}

void first_order_benchmark(benchmark::State& state, int ndiv) {
    SolveMember member(ndiv);
    if (!member.mesh(ndiv)) state.SkipWithError("unexpected mesh");
    std::vector<double> w, forces;
    AnalysisOutcome status = AnalysisOutcome::success;
    reset_peak_rss();
    for (auto _ : state)
        status =
            first_order_analysis(member.kit, member.model, 6 * member.model.n_elements, w, forces);
    if (status != AnalysisOutcome::success) state.SkipWithError("first-order analysis failed");
    report(state, member.model);
}

void buckling_benchmark(benchmark::State& state, int ndiv, Loading loading, BucklingMode mode,
                        bool banded) {
    SolveMember member(ndiv, loading);
    if (!member.mesh(ndiv)) state.SkipWithError("unexpected mesh");
    const int n_end_forces = 6 * member.model.n_elements;
    std::vector<double> w, forces;
    if (first_order_analysis(member.kit, member.model, n_end_forces, w, forces) !=
        AnalysisOutcome::success)
        state.SkipWithError("first-order analysis failed");
    if (buckling_mode_row(mode).normal_forces_only)  // T sees the normal forces only
        for (size_t f = 0; f < forces.size(); ++f)
            if (f % 3 != 0) forces[f] = 0.0;
    Eigen::MatrixXd modes = Eigen::MatrixXd::Zero(member.model.n_nodes, 10);
    double mu = 0.0;
    AnalysisOutcome status = AnalysisOutcome::success;
    BucklingSolver solver;
    solver.banded_allowed = banded;
    reset_peak_rss();
    const Clock clock;
    for (auto _ : state)
        buckling_analysis(member.kit, member.model, mode, n_end_forces, forces, mu, modes, status,
                          solver);
    if (ndiv == 50)
        clock.report(state, band_limit_seconds / n_buckling_modes,
                     lapack_limit_seconds / n_buckling_modes);
    else
        clock.report(state, 0.0, 0.0);
    if (banded) {
        state.counters["operator_calls"] = solver.work.operator_calls;
        state.counters["factorizations"] = solver.work.factorizations;
        state.counters["solves"] = solver.work.solves;
    }
    if (status != AnalysisOutcome::success || (loading == Loading::compressed && !(mu > 0)))
        state.SkipWithError("buckling analysis failed");
    if (solver.path != (banded ? EigenPath::banded : EigenPath::dense))
        state.SkipWithError("the analysis took the other eigen path");
    state.counters["mu"] = mu;
    report(state, member.model);
}

void register_all() {
    const Loading loadings[] = {Loading::compressed, Loading::tension, Loading::loads_below,
                                Loading::half_tension};
    for (int ndiv : {2, 5, 10, 20, 50}) {
        const std::string size = "/elements:" + std::to_string(bench_beams * ndiv);
        auto finish = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); };
        finish(benchmark::RegisterBenchmark(
            ("first_order" + size).c_str(),
            [ndiv](benchmark::State& s) { first_order_benchmark(s, ndiv); }));
        for (Loading loading : loadings) {
            const std::string load = loading_name(loading);
            const std::string prefix = load.empty() ? "" : load + "_";
            for (bool banded : {true, false}) {
                if (!banded && ndiv > 10) continue;
                const std::string path = banded ? "banded_" : "dense_";
                for (const BucklingModeRow& row : buckling_modes) {
                    const BucklingMode mode = row.mode;
                    auto* b = benchmark::RegisterBenchmark(
                        (path + prefix + row.name + size).c_str(),
                        [ndiv, loading, mode, banded](benchmark::State& s) {
                            buckling_benchmark(s, ndiv, loading, mode, banded);
                        });
                    finish(b);
                    if (!banded) b->Iterations(ndiv >= 5 ? 1 : 3);
                }
            }
            finish(benchmark::RegisterBenchmark(
                ((load.empty() ? "solve" : "solve_" + load) + size).c_str(),
                [ndiv, loading](benchmark::State& s) { solve_benchmark(s, ndiv, loading); }));
        }
    }
}

}  // namespace
}  // namespace tarnovel

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("peak_rss_MB before the benchmarks: %.1f\n", tarnovel::peak_rss_mb());
    tarnovel::band_limit_seconds = tarnovel::measure_band_limit(false);
    tarnovel::lapack_limit_seconds = tarnovel::measure_band_limit(true);
    std::printf(
        "band limit (4 x one band Cholesky and three band solves, order 7007, half-bandwidth "
        "13): %.3f ms with the program's band routines (ratio_to_bound), %.3f ms with LAPACK's "
        "(ratio_to_lapack_bound)\n",
        1e3 * tarnovel::band_limit_seconds, 1e3 * tarnovel::lapack_limit_seconds);
    tarnovel::register_all();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
