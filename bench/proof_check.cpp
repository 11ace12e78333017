// proof_check FILE.inp... [--eps E1,E2,...] [--scale S] [--extended | --extended-all]
// Checks the banded eigen solution of every buckling mode of model files, apart from the
// solver: for each file, limit and mode it solves the free block as the analysis does, with
// the Lanczos solver and without it (the search alone), and checks the value it returns
// against the inertia of K + s G around it. One line per file, limit and mode:
//   FILE ELEMENTS MODE OUTCOME LAMBDA RESIDUAL ALONE ALONE_RESIDUAL BELOW ABOVE WORK
// (the default limit 0.001 meshes every beam with 50 elements), with WORK the
// factorizations of the solution, those in double-double after the slash, BELOW and ABOVE 1 where K
// + s G has a Cholesky factorization at the value times 1 -+ 1e-6 (1 0 brackets a smallest positive
// value there; 0 1 its mirror for a largest negative one, as far as the factorization's rounding
// lets it tell), and a flag "?" at the end where a residual did not converge or the two solutions
// differ by more than 1e-7.
// --extended adds to each flagged line (--extended-all: to every line with a value) the value
// of a bisection on the inertia in quadruple precision and how far each solution lies off it.
// --scale multiplies G, as every load times S does.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/band_factors.h"
#include "analysis/banded_eigen_solution.h"
#include "analysis/buckling_system.h"
#include "analysis/first_order_analysis.h"
#include "analysis/member_rows.h"
#include "analysis/member_values.h"
#include "analysis/mesh.h"
#include "kit/headless.h"
#include "model/check_model.h"
#include "model/fill_model_arrays.h"
#include "model/floating_point.h"
#include "model/input_tables.h"
#include "model/io/model_file_io.h"
#include "ui/input_table_pages.h"

namespace {

using namespace tarnovel;

bool extended_reference = false;
bool reference_everywhere = false;

bool read_failed(const std::vector<kit::MessageBox>& boxes) {
    for (const kit::MessageBox& b : boxes)
        if (b.text.rfind("Error when opening or reading file:", 0) == 0 ||
            b.text.rfind("Error Obsolete Data file:", 0) == 0)
            return true;
    return false;
}

bool read_and_check(kit::Kit& kit, kit::HeadlessPresenter& presenter, Model& model,
                    const std::string& file) {
    ModelFileContext context;
    context.open_file_name = file;
    model_file_io(kit, kit_input_tables(kit), model, file_mode_read, context);
    if (read_failed(presenter.boxes)) return false;
    fill_model_arrays(kit, kit_input_tables(kit), model, fill_mode_analysis);
    bool error_flag = false;
    check_model(kit, kit_input_tables(kit), model, check_mode_solve, error_flag);
    if (!error_flag) check_member_rows(kit, model, error_flag);
    if (!error_flag) check_member_values(kit, model, error_flag);
    return !error_flag;
}

const char* outcome_name(BandedOutcome outcome) {
    switch (outcome) {
        case BandedOutcome::solved:
            return "solved";
        case BandedOutcome::largest_negative:
            return "largest_negative";
        case BandedOutcome::below_negative_limit:
            return "below_negative_limit";
        case BandedOutcome::singular_geometric:
            return "singular_geometric";
        case BandedOutcome::not_finite:
            return "not_finite";
        case BandedOutcome::not_positive_definite:
            return "not_positive_definite";
        case BandedOutcome::not_proven:
            return "not_proven";
    }
    return "?";
}

bool factors_at(const SymmetricBand& K, const SymmetricBand& G, double sigma) {
    SymmetricBand a = K;
    for (size_t i = 0; i < a.lower.size(); ++i) a.lower[i] += sigma * G.lower[i];
    return BandCholesky(std::move(a)).factored();
}

// Whether K + sigma G is positive definite, by a band LDL^T factorization in quadruple
// precision (no square roots): every pivot positive.
#if defined(__SIZEOF_FLOAT128__)
using Quad = __float128;
#else
using Quad = long double;  // quadruple precision where there is no __float128 (aarch64)
#endif
bool extended_definite(const SymmetricBand& K, const SymmetricBand& G, Quad sigma) {
    const int n = K.order, kd = K.bandwidth, ld = kd + 1;
    std::vector<Quad> a(K.lower.size());
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = static_cast<Quad>(K.lower[i]) + sigma * static_cast<Quad>(G.lower[i]);
    for (int j = 0; j < n; ++j) {
        Quad* column = a.data() + static_cast<size_t>(ld) * j;
        const Quad d = column[0];
        if (!(d > 0)) return false;
        const int m = std::min(kd, n - 1 - j);
        // A(j + k, j + i) -= A(j + k, j) A(j + i, j) / d; then column j := column j / d.
        for (int i = 1; i <= m; ++i) {
            const Quad lij = column[i] / d;
            Quad* target = a.data() + static_cast<size_t>(ld) * (j + i) - i;
            for (int k = i; k <= m; ++k) target[k] -= column[k] * lij;
        }
    }
    return true;
}

// The lambda of the sign nearest 0, by bisection on the inertia in extended precision
// from a bracket around the two values; 0 where none is found.
double extended_value(const SymmetricBand& K, const SymmetricBand& G, double a, double b) {
    const Quad sign = a > 0 ? 1 : -1;
    Quad lo = std::min(std::abs(a), std::abs(b)) * 0.99;
    Quad hi = std::max(std::abs(a), std::abs(b)) * 1.01;
    for (int i = 0; i < 200 && !extended_definite(K, G, sign * lo); ++i) lo /= 2;
    for (int i = 0; i < 200 && extended_definite(K, G, sign * hi); ++i) hi *= 2;
    for (int i = 0; i < 60; ++i) {
        const Quad t = (lo + hi) / 2;
        (extended_definite(K, G, sign * t) ? lo : hi) = t;
    }
    return static_cast<double>(sign * (lo + hi) / 2);
}

void check_mode(kit::Kit& kit, Model& model, const BucklingModeRow& row,
                const std::vector<double>& end_forces, double scale, const std::string& file) {
    std::vector<double> forces = end_forces;
    if (row.normal_forces_only)
        for (size_t f = 0; f < forces.size(); ++f)
            if (f % 3 != 0) forces[f] = 0.0;
    const BucklingSystem system = assemble_buckling_system(kit, model, row.mode, forces);
    const std::vector<int> free = free_dofs(system);
    if (free.empty()) return;
    std::vector<double> reference;
    for (int i : free) reference.push_back(scale * system.geometric_scale[size_t(i)]);
    const SymmetricBand K = principal_band(system.K, free);
    SymmetricBand G = principal_band(system.G, free);
    for (double& v : G.lower) v *= scale;
    BandedEigenOptions options;
    options.negative_limit = -1.0;
    const BandedEigenSolution s = solve_banded_buckling(K, G, options, reference);
    options.max_restarts = 0;
    const BandedEigenSolution alone = solve_banded_buckling(K, G, options, reference);
    const bool value =
        s.outcome == BandedOutcome::solved || s.outcome == BandedOutcome::largest_negative;
    const int below = value ? factors_at(K, G, s.lambda * (1 - 1e-6)) : -1;
    const int above = value ? factors_at(K, G, s.lambda * (1 + 1e-6)) : -1;
    const bool doubtful = value && (!(s.residual <= banded_residual_tolerance) ||
                                    !(alone.residual <= banded_residual_tolerance) ||
                                    !(std::abs(alone.lambda / s.lambda - 1) <= 1e-7));
    std::printf("%s %d %s %s %.10e %.3e %.10e %.3e %d %d %d/%d%s", file.c_str(), model.n_elements,
                row.name, outcome_name(s.outcome), s.lambda, s.residual, alone.lambda,
                alone.residual, below, above, s.work.factorizations, s.work.extended_factorizations,
                doubtful ? " ?" : "");
    if (value && (reference_everywhere || (doubtful && extended_reference))) {
        const double e = extended_value(K, G, s.lambda, alone.lambda);
        std::printf(" extended %.10e off %.1e alone off %.1e", e, s.lambda / e - 1,
                    alone.lambda / e - 1);
    }
    std::printf("\n");
    std::fflush(stdout);
}

void check_file(const std::string& file, const std::vector<double>& limits, double scale) {
    kit::HeadlessPresenter presenter;
    kit::Kit kit(presenter);
    Model model;
    load_input_tables(kit);
    if (!read_and_check(kit, presenter, model, file)) {
        std::printf("%s skipped\n", file.c_str());
        return;
    }
    int last = -1;
    for (double limit : limits) {
        model.eps_t_limit = limit;
        model.n_elements = count_elements(kit, model);
        model.n_nodes = model.n_elements + 1;
        if (model.n_elements == last) continue;
        last = model.n_elements;
        std::vector<double> w, forces;
        if (first_order_analysis(kit, model, 6 * model.n_elements, w, forces) !=
            AnalysisOutcome::success)
            continue;
        for (const BucklingModeRow& row : buckling_modes)
            check_mode(kit, model, row, forces, scale, file);
    }
}

int usage() {
    std::fprintf(stderr,
                 "usage: proof_check FILE.inp... [--eps E1,E2,...] [--scale S] [--extended | "
                 "--extended-all]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    std::vector<double> limits = {0.001};
    double scale = 1.0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--extended" || arg == "--extended-all") {
            extended_reference = true;
            reference_everywhere = arg == "--extended-all";
            continue;
        }
        if (arg == "--scale") {
            if (++i == argc) return usage();
            scale = std::strtod(argv[i], nullptr);
            continue;
        }
        if (arg != "--eps") {
            files.push_back(arg);
            continue;
        }
        if (++i == argc) return usage();
        limits.clear();
        std::stringstream list(argv[i]);
        std::string item;
        while (std::getline(list, item, ',')) limits.push_back(std::strtod(item.c_str(), nullptr));
        if (limits.empty()) return usage();
    }
    if (files.empty() || !(scale > 0)) return usage();
    set_floating_point_environment();
    for (const std::string& file : files) check_file(file, limits, scale);
    return 0;
}
