// Time of a whole solve and of each of its analyses for meshes of 40, 100, 200, 400 and 1000
// elements, with the peak resident memory of each benchmark. Every buckling mode runs on
// both eigen paths: the banded one (the default) at every size, the dense one up to 200
// elements (it grows with the cube of the mesh: hours at 1000). Beside the compressed member
// run members that nothing compresses in some modes: the same member pulled, its beam loads
// hung below the shear centre without a normal force, and pulled through half its length.
//
// The peak is the high-water mark of the resident set, reset before each benchmark
// (/proc/self/clear_refs) after the heap has handed its free memory back, so a benchmark
// does not inherit the peak of a larger one before it; it includes the program's own
// tables, about 8 MB.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/buckling_analysis.h"
#include "analysis/first_order_analysis.h"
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

void report(benchmark::State& state, const Model& model) {
    state.counters["elements"] = model.n_elements;
    state.counters["dofs"] = 7.0 * model.n_nodes;
    state.counters["peak_rss_MB"] = peak_rss_mb();
}

void solve_benchmark(benchmark::State& state, int ndiv, Loading loading) {
    SolveMember member(ndiv, loading);
    NoDialog view;
    reset_peak_rss();
    for (auto _ : state) solve_model(member.kit, kit_input_tables(member.kit), member.model, view);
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
    for (auto _ : state)
        buckling_analysis(member.kit, member.model, mode, n_end_forces, forces, mu, modes, status,
                          solver);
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
    tarnovel::register_all();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
