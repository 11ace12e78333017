// closed_form_accuracy [--dense] NDIV...
// The critical load factors of two members of 20 IPE 300 beams of 300 mm (6 m, forks at both
// ends, ndiv elements per beam) against their closed forms: a column under 100 kN (flexural
// buckling about y and z, torsional buckling, and the lateral torsional mode, which for a
// doubly symmetric section is the lower of flexure about z and torsion) and a span under a
// constant moment of 50 kNm (lateral torsional buckling). With 20 ndiv elements the cubic
// elements' discretization error falls like ndiv^-4, below 1e-12 at 1000 elements, so what
// remains is the rounding of the eigen solution. Each line gives the banded solution with 0,
// 1 and 2 refinement steps (its outcome and relative residual, without falling back), the
// analysis as a solve runs it, and with --dense the dense path (minutes at 400 elements,
// hours at 1000).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/buckling_analysis.h"
#include "analysis/buckling_system.h"
#include "analysis/first_order_analysis.h"
#include "bench_member.h"

namespace tarnovel {
namespace {

using std::numbers::pi;

constexpr double E = 210000.0, G_modulus = E / 2.6;  // [N/mm^2]
constexpr double length = 6000.0;                    // [mm]
constexpr double compression = 100e3;                // [N]
constexpr double moment = 50e6;                      // [N mm]

struct Member : BenchMember {
    Member(int ndiv, bool constant_moment) {
        beams(length / bench_beams);
        support(1, 1, {1, 1, 1, 1, 0, 0, 0});
        support(2, bench_beams + 1, {0, 1, 1, 1, 0, 0, 0});
        if (constant_moment) {
            point_load(1, 1, 0, 0, 0, moment * 1e-6);
            point_load(2, bench_beams + 1, 0, 0, 0, -moment * 1e-6);
        } else {
            point_load(1, bench_beams + 1, -compression * 1e-3, 0, 0, 0);
        }
        finish(ndiv);
        meshed = mesh(ndiv);
    }
    double value(int column) const { return model.section_data(1, column); }
    bool meshed = false;
};

struct Case {
    const char* name;
    bool constant_moment;
    BucklingMode mode;
};

double closed_form(const Member& m, const Case& c) {
    const double Iy = m.value(sec_Iy), Iz = m.value(sec_Iz), Iw = m.value(sec_Iw);
    const double It = m.value(sec_It), im = m.value(sec_im);
    const double L2 = length * length;
    const double N_y = pi * pi * E * Iy / L2, N_z = pi * pi * E * Iz / L2;
    const double N_T = (G_modulus * It + pi * pi * E * Iw / L2) / (im * im);
    if (c.constant_moment)
        return pi / length * std::sqrt(E * Iz * G_modulus * It) *
               std::sqrt(1 + pi * pi * E * Iw / (L2 * G_modulus * It)) / moment;
    switch (c.mode) {
        case BucklingMode::BKy:
            return N_y / compression;
        case BucklingMode::BKz:
            return N_z / compression;
        case BucklingMode::T:
            return N_T / compression;
        default:
            return std::min(N_z, N_T) / compression;
    }
}

struct Run {
    double mu = 0.0;
    double seconds = 0.0;
    bool ok = false;
};

Run run(Member& m, const Case& c, const std::vector<double>& forces, BucklingSolver solver) {
    Eigen::MatrixXd modes = Eigen::MatrixXd::Zero(m.model.n_nodes, 10);
    Run r;
    AnalysisOutcome status = AnalysisOutcome::eigen_solution_failed;
    const auto start = std::chrono::steady_clock::now();
    buckling_analysis(m.kit, m.model, c.mode, static_cast<int>(forces.size()), forces, r.mu, modes,
                      status, solver);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.ok = status == AnalysisOutcome::success &&
           solver.path == (solver.banded_allowed ? EigenPath::banded : EigenPath::dense);
    return r;
}

const char* outcome_name(BandedOutcome outcome) {
    switch (outcome) {
        case BandedOutcome::solved:
            return "solved";
        case BandedOutcome::not_finite:
            return "not finite";
        case BandedOutcome::not_positive_definite:
            return "not positive definite";
        case BandedOutcome::largest_negative:
            return "largest negative";
        case BandedOutcome::below_negative_limit:
            return "below the negative limit";
        case BandedOutcome::singular_geometric:
            return "singular geometric stiffness";
        case BandedOutcome::not_proven:
            return "not proven";
    }
    return "?";
}

std::vector<double> mode_forces(const Case& c, std::vector<double> forces) {
    if (buckling_mode_row(c.mode).normal_forces_only)
        for (size_t f = 0; f < forces.size(); ++f)
            if (f % 3 != 0) forces[f] = 0.0;
    return forces;
}

std::vector<double> principal_values(const std::vector<double>& v, const std::vector<int>& keep) {
    std::vector<double> kept;
    for (int i : keep) kept.push_back(v[static_cast<size_t>(i)]);
    return kept;
}

// The banded solution alone, on the free degrees of freedom of the assembled system.
void banded_steps(Member& m, const Case& c, const std::vector<double>& forces, double exact) {
    const BucklingSystem system = assemble_buckling_system(m.kit, m.model, c.mode, forces);
    const std::vector<int> free = free_dofs(system);
    const SymmetricBand K = principal_band(system.K, free), G = principal_band(system.G, free);
    // With the Lanczos solver, and from the search alone.
    for (int restarts : {300, 0}) {
        BandedEigenOptions options;
        options.max_restarts = restarts;
        const auto start = std::chrono::steady_clock::now();
        const BandedEigenSolution s =
            solve_banded_buckling(K, G, options, principal_values(system.geometric_scale, free));
        const double ms =
            1e3 * std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf(
            "    banded, %s: %.15g  error %+.2e  residual %.1e  %s  %.1f ms, %d operator calls, %d "
            "factorizations, %d solves\n",
            restarts > 0 ? "Lanczos" : "search alone", s.lambda, s.lambda / exact - 1, s.residual,
            outcome_name(s.outcome), ms, s.work.operator_calls, s.work.factorizations,
            s.work.solves);
    }
}

void check(int ndiv, bool dense) {
    const Case cases[] = {{"column BKy", false, BucklingMode::BKy},
                          {"column BKz", false, BucklingMode::BKz},
                          {"column T", false, BucklingMode::T},
                          {"column LT", false, BucklingMode::LT},
                          {"moment LT", true, BucklingMode::LT}};
    for (const Case& c : cases) {
        Member m(ndiv, c.constant_moment);
        std::vector<double> w, forces;
        if (!m.meshed || first_order_analysis(m.kit, m.model, 6 * m.model.n_elements, w, forces) !=
                             AnalysisOutcome::success) {
            std::printf("%s: no mesh or first-order failure\n", c.name);
            continue;
        }
        forces = mode_forces(c, forces);
        const double exact = closed_form(m, c);
        std::printf("%4d elements  %-11s closed form %.15g\n", m.model.n_elements, c.name, exact);
        banded_steps(m, c, forces, exact);
        for (bool banded : {true, false}) {
            if (!banded && !dense) continue;
            BucklingSolver solver;
            solver.banded_allowed = banded;
            const Run r = run(m, c, forces, solver);
            std::printf("    %s:  %.15g  error %+.2e  %s %.3f s\n",
                        banded ? "analysis, banded first" : "analysis, dense only", r.mu,
                        r.mu / exact - 1, r.ok ? "" : "(FAILED, or the other path)", r.seconds);
        }
    }
}

}  // namespace
}  // namespace tarnovel

int main(int argc, char** argv) {
    bool dense = false;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--dense")
            dense = true;
        else if (const int n = std::atoi(argv[i]); n >= 2 && n <= 50)
            sizes.push_back(n);
    }
    if (sizes.empty()) {
        std::fprintf(stderr, "usage: closed_form_accuracy [--dense] NDIV... (2 to 50 per beam)\n");
        return 2;
    }
    for (int ndiv : sizes) tarnovel::check(ndiv, dense);
    return 0;
}
