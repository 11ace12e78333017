#include "analysis/banded_eigen_solution.h"

#include <Spectra/SymEigsSolver.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <new>
#include <optional>
#include <vector>

#include "analysis/band_factors.h"
#include "analysis/semidefinite_band.h"

namespace tarnovel {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// Lanczos vectors kept between restarts, and the tolerance. Its value only starts the
// search, which proves it or brackets the smallest value near it, so a loose one does: on a
// member of 20 equal spans, whose lowest modes, one per span, lie within about 1% of each
// other, it stops after 11 to 16 operator calls within that cluster, not always at its
// lowest value (a Lanczos solver of this project's own, stopping when the value settles,
// needed about 25).
constexpr int lanczos_vectors = 10;
constexpr double lanczos_tolerance = 1e-2;
// A Cholesky pivot below this share of its diagonal entry leaves K numerically singular.
constexpr double smallest_pivot_share = 64 * std::numeric_limits<double>::epsilon();
// The first shift of inverse iteration lies this share below the Lanczos value, whose
// rounding it leaves room for; where the smallest value lies below it after all, the next
// lies the second share below, and each further one eight times as far.
constexpr double near_margin = 1e-6;
constexpr double shift_margin = 1e-3;
// The factorization of the proof shows that no lambda lies nearer 0 than this share below
// the value found; the first shift, just below a value that the Lanczos solver found well,
// usually is that proof already, and inverse iteration from it converges at once.
constexpr double proof_margin = 2e-6;
// Bisection narrows a bracket to this ratio of its ends before inverse iteration starts. The
// narrowest bracket is as narrow as rounding lets one be: in extended arithmetic it is the
// answer, proven from both sides.
constexpr double bracket_ratio = 1.05;
constexpr double narrowest_bracket = 1e-12;
// Where the bracket that inverse iteration starts from is wider than this ratio, Lanczos on
// the pencil shifted to its lower end gives the value to prove: its vectors and restarts,
// and its tolerance, which leaves the accuracy to the refinement from the proof's shift.
constexpr double clustered_bracket = 1.0 + 1e-4;
constexpr int shifted_lanczos_vectors = 4;
constexpr int max_shifted_restarts = 20;
constexpr double shifted_lanczos_tolerance = 1e-3;
// Steps of inverse iteration from one shift, and at most those of its refinement in extended
// precision.
constexpr int inverse_steps = 4;
constexpr int refinement_steps = 8;
constexpr double refined_tolerance = 1e-11;
// Inverse iteration in double precision stops at this relative residual.
constexpr double inverse_tolerance = 1e-10;
// Steps of the search: each narrows or widens a bracket by a fixed ratio, so that a few
// hundred cover every double.
constexpr int max_search_steps = 600;

// Whether the band Cholesky factorization of A failed or left A numerically singular: a pivot
// close to singular counts as a failed one.
bool not_clearly_positive_definite(const BandCholesky& factor, const SymmetricBand& A) {
    if (!factor.factored()) return true;
    for (int j = 0; j < A.order; ++j) {
        const double pivot = factor.pivot(j);
        if (!(pivot * pivot > smallest_pivot_share * band_entry(A, j, j))) return true;
    }
    return false;
}

// What every step needs: the pencil, the factorization of K and the tally of the work.
struct Pencil {
    const SymmetricBand& K;
    const SymmetricBand& G;
    const BandCholesky& factor;
    BandedEigenWork& work;
    bool lanczos = true;  // false: the search alone, without a Lanczos solver
    // The arithmetic of the factorizations of K + sigma G.
    BandPrecision precision = BandPrecision::double_precision;
    // The largest |sigma| for which K + sigma G stays finite with room to spare: beyond it a
    // factorization fails by overflow, which proves nothing.
    double largest_shift = std::numeric_limits<double>::max() / 16;
    int order() const { return K.order; }
};

// The largest shift of the pencil (see Pencil).
double largest_shift(const SymmetricBand& G) {
    double largest = 1.0;
    for (double v : G.lower) largest = std::max(largest, std::abs(v));
    return std::numeric_limits<double>::max() / 16 / largest;
}

// y = L^-1 (-G) L^-T x with L L^T = K + sigma G: symmetric, with the eigenvalues
// 1 / (lambda - sigma) of K x = lambda (-G) x (sigma = 0: the mu of (-G) x = mu K x).
class CholeskyOperator {
  public:
    using Scalar = double;
    CholeskyOperator(const Pencil& p, const BandCholesky& factor)
        : p_(p), factor_(factor), work_(p.order()) {}
    Eigen::Index rows() const { return p_.order(); }
    Eigen::Index cols() const { return p_.order(); }
    void perform_op(const double* x_in, double* y_out) const {
        ++p_.work.operator_calls;
        std::copy(x_in, x_in + p_.order(), work_.begin());
        factor_.solve_lower_transposed(work_.data());
        band_product(p_.G, -1.0, work_.data(), y_out);
        factor_.solve_lower(y_out);
    }

  private:
    const Pencil& p_;
    const BandCholesky& factor_;
    mutable std::vector<double> work_;
};

struct Ritz {
    bool converged = false;
    double mu = 0.0;
    Eigen::VectorXd x;  // the vector of the pencil, L^-T y
};

// A start vector with a part along every eigenvector, the same on every run.
Eigen::VectorXd spread_vector(int n) {
    Eigen::VectorXd x(n);
    unsigned state = 20261213u;
    for (int i = 0; i < n; ++i) {
        state = state * 1664525u + 1013904223u;
        x(i) = static_cast<double>(state >> 8) / 16777216.0 - 0.5;
    }
    return x;
}

// The eigenvalue of the operator above that the rule picks (by default the one of largest
// magnitude) and its vector of the pencil, L^-T y; not converged where the solver gives up
// or the pencil is too small for it (it needs a vector beyond the one it reports).
Ritz lanczos_extreme(const Pencil& p, const BandCholesky& factor, int max_restarts, int vectors,
                     double tolerance, Spectra::SortRule rule = Spectra::SortRule::LargestMagn) {
    Ritz r;
    const int n = p.order();
    if (n < 3 || max_restarts <= 0) return r;
    CholeskyOperator op(p, factor);
    Spectra::SymEigsSolver<CholeskyOperator> solver(op, 1, std::min(n, vectors));
    solver.init();
    solver.compute(rule, max_restarts, tolerance);
    if (solver.info() != Spectra::CompInfo::Successful) return r;
    r.mu = solver.eigenvalues()(0);
    r.x = solver.eigenvectors().col(0);
    factor.solve_lower_transposed(r.x.data());
    r.converged = std::isfinite(r.mu) && r.mu != 0.0 && r.x.allFinite();
    return r;
}

// K + sigma G over the wider of the two bands.
SymmetricBand shifted_matrix(const SymmetricBand& K, const SymmetricBand& G, double sigma) {
    if (K.bandwidth == G.bandwidth) {
        SymmetricBand a = K;
        for (size_t i = 0; i < a.lower.size(); ++i) a.lower[i] += sigma * G.lower[i];
        return a;
    }
    SymmetricBand a = make_symmetric_band(K.order, std::max(K.bandwidth, G.bandwidth));
    for (int j = 0; j < a.order; ++j) {
        for (int i = j; i < a.order && i - j <= a.bandwidth; ++i)
            band_entry(a, i, j) = band_value(K, i, j) + sigma * band_value(G, i, j);
    }
    return a;
}

// The factorization of K + sigma G when it is positive definite: then no lambda lies in
// (0, sigma] (sigma > 0) or in [sigma, 0) (sigma < 0). Nothing when it is not.
std::optional<BandCholesky> definite_at(const Pencil& p, double sigma) {
    ++p.work.factorizations;
    if (p.precision == BandPrecision::extended) ++p.work.extended_factorizations;
    BandCholesky f = p.precision == BandPrecision::extended
                         ? BandCholesky(p.K, p.G, sigma, p.precision)
                         : BandCholesky(shifted_matrix(p.K, p.G, sigma));
    if (!f.factored()) return std::nullopt;
    return f;
}

Eigen::VectorXd times_minus_G(const Pencil& p, const Eigen::VectorXd& x) {
    Eigen::VectorXd y(x.size());
    band_product(p.G, -1.0, x.data(), y.data());
    return y;
}

struct Pair {
    bool valid = false;
    double lambda = 0.0;
    Eigen::VectorXd x;
    double residual = infinity;
};

// Inverse iteration with the factorization of K + sigma G: y = (K + sigma G)^-1 (-G) x. The
// part of x along the eigenvector of lambda_i grows by 1 / (lambda_i - sigma), so the
// lambda nearest sigma takes over. Each step gives the Rayleigh quotient of y as
// sigma + y^T (-G) x / y^T (-G) y and its residual K y - lambda (-G) y as
// -G x + (lambda - sigma) G y, both without a product with K, whose rounding would drown the
// residual of a fine mesh; the residual is measured in the norm of K^-1, against
// |L^T y| = (y^T K y)^1/2.
Pair inverse_iteration(const Pencil& p, const BandCholesky& shifted, double sigma,
                       Eigen::VectorXd x, int steps) {
    Pair pair;
    if (x.size() != p.order() || !(x.norm() > 0)) return pair;
    x.normalize();
    Eigen::VectorXd gx = times_minus_G(p, x);
    for (int step = 0; step < steps; ++step) {
        Eigen::VectorXd y = gx;
        ++p.work.solves;
        if (shifted.solve(y) != AnalysisOutcome::success) return pair;
        const Eigen::VectorXd gy = times_minus_G(p, y);
        const double a = y.dot(gx), b = y.dot(gy);
        const double lambda = sigma + a / b;
        const double energy = a + sigma * b;  // y^T K y
        if (!std::isfinite(lambda) || !(energy > 0)) return pair;
        Eigen::VectorXd r = gx - (lambda - sigma) * gy;
        p.factor.solve_lower(r.data());
        const double scale = 1.0 / y.norm();
        pair.valid = true;
        pair.lambda = lambda;
        pair.residual = r.norm() / std::sqrt(energy);
        x = y * scale;
        gx = gy * scale;
        pair.x = x;
        if (pair.residual <= inverse_tolerance) break;
    }
    return pair;
}

// The Rayleigh quotient lambda = x^T K x / x^T (-G) x and the residual r = K x - lambda (-G) x,
// from products in extended precision, and the size of r relative to K x in the norm of
// K^-1: |L^-1 r| / |L^T x|, where |L^T x|^2 = x^T K x. The products of a fine mesh cancel
// to a small part of their terms, which double rounding would drown: the band Cholesky
// factorization of its K sees the smallest lambda only to about 1e-16 times the mesh's
// condition (4e-6 for elements of 6 mm on a 6 m column), and the Rayleigh quotient of
// products in extended precision regains those digits.
Pair extended_residual(const Pencil& p, const Eigen::VectorXd& x) {
    const std::vector<long double> kx = extended_product(p.K, x);
    const std::vector<long double> gx = extended_product(p.G, x);
    long double xkx = 0, xgx = 0;
    for (Eigen::Index i = 0; i < x.size(); ++i) {
        xkx += kx[i] * x(i);
        xgx -= gx[i] * x(i);
    }
    Pair pair;
    const long double lambda = xkx / xgx;
    Eigen::VectorXd r(x.size());
    for (Eigen::Index i = 0; i < x.size(); ++i) r(i) = static_cast<double>(kx[i] + lambda * gx[i]);
    pair.lambda = static_cast<double>(lambda);
    pair.x = x;
    pair.valid = std::isfinite(pair.lambda) && xkx > 0 && x.allFinite();
    Eigen::VectorXd z = r;
    p.factor.solve_lower(z.data());
    pair.residual = static_cast<double>(z.norm() / std::sqrt(xkx));
    pair.x.swap(r);  // the residual, for the caller's step
    return pair;
}

// Inverse iteration in the form x := x - (K + sigma G)^-1 r, with the residual r in extended
// precision (see above), from x and its residual res: as many digits as the products allow.
// The residual need not shrink at every step (a shift far below the value turns the vector
// slowly); where it has not halved for two steps it has met the rounding of x itself (a
// vector in double carries about 1e-16 of the pencil's condition in its residual). The pair
// of the smallest residual.
Pair refined(const Pencil& p, const BandCholesky& shifted, Eigen::VectorXd x, Pair res) {
    Pair best = res;
    best.x = x;
    int stalled = 0;
    for (int step = 0; step < refinement_steps && res.valid && stalled < 2; ++step) {
        if (res.residual <= refined_tolerance) break;
        ++p.work.solves;
        if (shifted.solve(res.x) != AnalysisOutcome::success) break;
        x -= res.x;
        x /= x.norm();
        res = extended_residual(p, x);
        if (!res.valid) break;
        // Progress halves the residual at least; a smaller one is kept all the same.
        stalled = best.valid && !(res.residual <= best.residual / 2) ? stalled + 1 : 0;
        if (!best.valid || res.residual < best.residual) {
            best = res;
            best.x = x;
        }
    }
    return best;
}

// How a search in one arithmetic of the factorizations ended.
enum class Settled {
    proven,      // a pair proven as the lambda of the sign nearest 0
    none,        // no lambda of the sign
    unresolved,  // the factorizations' rounding hides the answer: lo and hi as they stand
};

struct Search {
    Settled how = Settled::unresolved;
    Pair pair;        // proven: the answer; unresolved: the last vector of the search
    double lo = 0.0;  // unresolved: the bracket as the factorizations saw it
    double hi = infinity;
};

// The widest window of a proof in double: where the factorizations see the pencil further
// off than this allows, extended arithmetic proves the value, or settles it afresh.
constexpr double widest_double_window = 1e-4;

// The pair proven in extended arithmetic, which sees the pencil as it is: a factorization
// just below its value (within the proof's margin) is positive definite, and its residual
// has converged (refined from there where it has not yet), or else a factorization just
// above the value is not positive definite. Nothing where the value is not proven so.
std::optional<Pair> proven_in_extended(const Pencil& p, double sign, const Pair& pair) {
    Pencil q = p;
    q.precision = BandPrecision::extended;
    const double v = sign * pair.lambda;
    const std::optional<BandCholesky> below = definite_at(q, sign * v * (1 - proof_margin));
    if (!below) return std::nullopt;
    if (pair.residual <= banded_residual_tolerance) return pair;
    Pair settled = refined(q, *below, pair.x, extended_residual(q, pair.x));
    if (!(settled.valid && std::abs(sign * settled.lambda - v) <= proof_margin * v)) settled = pair;
    if (settled.residual <= banded_residual_tolerance) return settled;
    if (definite_at(q, sign * v * (1 + proof_margin))) return std::nullopt;
    return settled;
}

// A vector for the value of a narrow bracket: inverse iteration from its lower end.
Pair bracket_answer(const Pencil& p, double sign, double lo, const BandCholesky& lo_factor,
                    double hi, const Pair& best) {
    const Eigen::VectorXd start = best.x.size() == p.order() ? best.x : spread_vector(p.order());
    Pair it = inverse_iteration(p, lo_factor, sign * lo, start, inverse_steps);
    Pair pair = it.valid ? extended_residual(p, it.x) : Pair{};
    pair.x = it.valid ? it.x : start;
    pair.valid = true;
    pair.lambda = sign * std::sqrt(lo * hi);
    return pair;
}

// The lambda of the given sign nearest 0, with the factorizations in the pencil's arithmetic.
// lo and hi are magnitudes: no lambda of the sign lies up to lo (0: none known; its
// factorization with it where known), one lies up to hi (infinite: none known). start is a
// vector to try first. Brackets by factorizations, takes a vector from the lower end of a
// narrow bracket (inverse iteration, or Lanczos on the shifted pencil) and proves its value
// from both sides: its residual in extended precision has converged, so the value is an
// eigenvalue, and a factorization just below it is positive definite, so no other lies
// nearer 0. The factorizations see the pencil through their rounding, which the difference
// between the value of inverse iteration in their arithmetic (m, as they see it) and the
// Rayleigh quotient in extended precision (e) shows: the proof stands that far below the
// value (its window), and refinement must stay within that window of it. A value that the
// search cannot prove so is never returned: the bracket narrows on, and where it has become
// as narrow as rounding lets it, the search is unresolved, or in extended arithmetic the
// bracket is the answer, proven from both sides.
Search search(const Pencil& p, double sign, double lo, std::optional<BandCholesky> lo_factor,
              double hi, Eigen::VectorXd start) {
    const bool extended = p.precision == BandPrecision::extended;
    Pair best;
    double narrow = bracket_ratio;
    for (int step = 0; step < max_search_steps; ++step) {
        if (lo > 0 && !lo_factor) {
            lo_factor = definite_at(p, sign * lo);
            if (!lo_factor) {  // only by rounding: start the bracket afresh below
                hi = lo;
                lo = 0;
                continue;
            }
        }
        double t = 0;
        if (lo == 0)
            t = hi / 16;
        else if (std::isinf(hi) && start.size() == 0)
            t = lo * 16;
        else if (!std::isinf(hi) && hi / lo > narrow)
            t = std::sqrt(lo * hi);
        if (t > 0) {
            if (!std::isfinite(t) || t > p.largest_shift) break;
            if (!(t >= std::numeric_limits<double>::min())) break;
            std::optional<BandCholesky> f = definite_at(p, sign * t);
            if (f) {
                lo = t;
                lo_factor = std::move(f);
            } else {
                hi = t;
            }
            continue;
        }
        Pair it;
        if (p.lanczos && !std::isinf(hi) && hi / lo > clustered_bracket) {
            // Values close together above lo (modes of equal spans) make inverse iteration
            // from lo slow; Lanczos on its shifted pencil, where they lie far apart, gives the
            // lowest of them, to be proven and refined as one of inverse iteration.
            const Ritz near_lo = lanczos_extreme(
                p, *lo_factor, max_shifted_restarts, shifted_lanczos_vectors,
                shifted_lanczos_tolerance,
                sign > 0 ? Spectra::SortRule::LargestAlge : Spectra::SortRule::SmallestAlge);
            const double m = lo + sign / near_lo.mu;
            if (near_lo.converged && m > lo && m <= hi) {
                it.valid = true;
                it.lambda = sign * m;
                it.x = near_lo.x;
            }
        }
        if (!it.valid)
            it = inverse_iteration(p, *lo_factor, sign * lo,
                                   start.size() ? start : spread_vector(p.order()), inverse_steps);
        start = Eigen::VectorXd();
        const double m = it.valid ? sign * it.lambda : 0.0;
        if (m > lo && m <= hi) {
            const Pair exact = extended_residual(p, it.x);
            const double e = exact.valid && sign * exact.lambda > 0 ? sign * exact.lambda : m;
            const double window = std::max(proof_margin, 16 * std::abs(e - m) / e);
            const double below = std::min(e, m) * (1 - window);
            std::optional<BandCholesky> proof;
            if (below > lo) proof = definite_at(p, sign * below);
            if (below > lo && !proof) {
                // A lambda lies up to below: the bracket narrows to it.
                hi = below;
                start = it.x;
                best = it;
            } else {
                // Nothing up to below. Refined with the nearer shift, its vector converges in
                // a step or two.
                Pair settled = refined(p, below > lo ? *proof : *lo_factor, it.x, exact);
                const double v = settled.valid ? sign * settled.lambda : 0.0;
                const bool converged = settled.residual <= banded_residual_tolerance;
                bool proven = settled.valid && std::abs(v - e) <= window * e;
                // A residual at the rounding of its vector: proven from both sides where a
                // factorization just above the value is not positive definite.
                std::optional<BandCholesky> above;
                if (proven && !converged) {
                    above = definite_at(p, sign * v * (1 + window));
                    proven = !above;
                }
                if (proven) {
                    if (extended || window <= widest_double_window)
                        return {Settled::proven, settled};
                    // Seen this coarsely, a value of the same pair might lie anywhere in the
                    // window: extended arithmetic proves it nearer, or searches afresh.
                    if (const std::optional<Pair> pair = proven_in_extended(p, sign, settled))
                        return {Settled::proven, *pair};
                    return {Settled::unresolved, settled, std::max(lo, below),
                            std::min(hi, v * (1 + window))};
                }
                // Not proven from this shift: its proof stands, and the bracket narrows from
                // below to a nearer one.
                if (below > lo) {
                    lo = below;
                    lo_factor = std::move(proof);
                }
                if (above && v * (1 + window) > lo && v * (1 + window) < hi) {
                    lo = v * (1 + window);
                    lo_factor = std::move(above);
                }
                best = settled.valid ? settled : it;
                start = best.x;
            }
        }
        if (!std::isinf(hi) && hi / lo - 1 < narrowest_bracket) break;
        if (!std::isinf(hi)) narrow = 1 + std::max((hi / lo - 1) / 4, narrowest_bracket / 2);
    }
    if (std::isinf(hi)) return {Settled::none};
    // A bracket as narrow as rounding allows. In extended arithmetic it is the answer, proven
    // from both sides; in double it proves nothing that extended arithmetic cannot prove
    // better.
    if (extended && lo > 0 && hi / lo - 1 < narrowest_bracket && lo_factor)
        return {Settled::proven, bracket_answer(p, sign, lo, *lo_factor, hi, best)};
    return {Settled::unresolved, best, lo, hi};
}

// The lambda of the given sign nearest 0 as search gives it: in double, and where double's
// rounding leaves it unresolved, again in extended arithmetic from the bracket that double
// saw, checked afresh. Decided with a proven pair, or with none where no lambda of the sign
// exists; undecided where even extended arithmetic cannot tell (a lambda below the smallest
// double).
struct Settle {
    bool decided = false;
    std::optional<Pair> pair;
};

Settle settle(const Pencil& p, double sign, double lo, std::optional<BandCholesky> lo_factor,
              double hi, Eigen::VectorXd start) {
    const Search first = search(p, sign, lo, std::move(lo_factor), hi, std::move(start));
    if (first.how == Settled::proven) return {true, first.pair};
    if (first.how == Settled::none) return {true, std::nullopt};
    Pencil q = p;
    q.precision = BandPrecision::extended;
    double lo_e = first.lo, hi_e = first.hi;
    std::optional<BandCholesky> lo_e_factor;
    if (!std::isinf(hi_e)) {
        // Where extended arithmetic finds no lambda up to hi, the bracket starts there.
        if (std::optional<BandCholesky> f = definite_at(q, sign * hi_e)) {
            lo_e = hi_e;
            lo_e_factor = std::move(f);
            hi_e = infinity;
        }
    }
    const Eigen::VectorXd x = first.pair.x.size() == p.order() ? first.pair.x : Eigen::VectorXd();
    const Search second = search(q, sign, lo_e, std::move(lo_e_factor), hi_e, x);
    if (second.how == Settled::proven) return {true, second.pair};
    if (second.how == Settled::none) return {true, std::nullopt};
    return {false, std::nullopt};
}

// The smallest lambda of the sign, from a value that a solver found near it (its vector as
// the start of inverse iteration): the shift just below that value proves it, or shifts
// further below, each margin eight times the last, find a bracket near it, which a loose
// Lanczos value of clustered modes (one per span of equal spans) needs. Nothing where no
// lambda of the sign exists after all (or none within the largest shift).
Settle settle_from(const Pencil& p, double sign, double magnitude, const Eigen::VectorXd& x) {
    if (!(magnitude <= p.largest_shift)) return {true, std::nullopt};  // beyond every shift
    double hi = infinity;
    for (double margin = near_margin; margin < 1; margin = std::max(shift_margin, 8 * margin)) {
        const double shift = magnitude * (1 - margin);
        if (std::optional<BandCholesky> f = definite_at(p, sign * shift))
            return settle(p, sign, shift, std::move(f), hi, x);
        hi = shift;
    }
    return settle(p, sign, 0.0, std::nullopt, hi, x);
}

// The blocks into which K and G fall apart: rows joined by a non-zero entry of either lie in
// one block. The number of each row's block.
std::vector<int> independent_blocks(const SymmetricBand& K, const SymmetricBand& G) {
    std::vector<int> parent(K.order);
    for (int j = 0; j < K.order; ++j) parent[j] = j;
    const auto root = [&](int i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    // Entry (i, j), j < i, of a band, 0 beyond it.
    const auto coupled = [](const SymmetricBand& a, int i, int j) {
        return i - j <= a.bandwidth && band_entry(a, i, j) != 0.0;
    };
    for (int j = 0; j < K.order; ++j) {
        for (int i = j + 1; i < K.order && i - j <= std::max(K.bandwidth, G.bandwidth); ++i) {
            if (coupled(K, i, j) || coupled(G, i, j)) parent[root(i)] = root(j);
        }
    }
    for (int j = 0; j < K.order; ++j) parent[j] = root(j);
    return parent;
}

// An eigenvector can always be taken within one block of a pencil that falls apart (lateral
// bending and torsion under a normal force without bending moments): the rounding of the
// banded solution smears it thinly over the others, which scaling each mode column to 1
// would blow up to full size. Keeps the block with the largest share of x^T K x.
void confine_to_one_block(const SymmetricBand& K, const SymmetricBand& G, Eigen::VectorXd& x) {
    const std::vector<int> block = independent_blocks(K, G);
    Eigen::VectorXd kx(x.size());
    band_product(K, 1.0, x.data(), kx.data());
    std::vector<double> energy(K.order, 0.0);
    for (int i = 0; i < K.order; ++i) energy[block[i]] += kx(i) * x(i);
    const int kept =
        static_cast<int>(std::max_element(energy.begin(), energy.end()) - energy.begin());
    for (int i = 0; i < K.order; ++i)
        if (block[i] != kept) x(i) = 0.0;
}

BandedEigenSolution answer(const Pencil& p, const Pair& pair, BandedOutcome outcome) {
    BandedEigenSolution s;
    s.outcome = outcome;
    s.lambda = pair.lambda;
    s.x = pair.x;
    s.residual = pair.residual;
    confine_to_one_block(p.K, p.G, s.x);
    return s;
}

// A value that not even extended arithmetic could prove: none is shown.
BandedEigenSolution unproven() {
    BandedEigenSolution s;
    s.outcome = BandedOutcome::not_proven;
    return s;
}

BandedEigenSolution infinite(BandedOutcome outcome) {
    BandedEigenSolution s;
    s.outcome = outcome;
    s.lambda = infinity;
    return s;
}

// For every row the reference size of G: the caller's, or G's largest absolute entry.
std::vector<double> reference_of(const SymmetricBand& G, const std::vector<double>& reference) {
    if (static_cast<int>(reference.size()) == G.order) return reference;
    double largest = 0.0;
    for (double v : G.lower) largest = std::max(largest, std::abs(v));
    return std::vector<double>(G.order, largest);
}

// Whether every entry of G is rounding against the reference of its row and column.
bool only_rounding(const SymmetricBand& G, const std::vector<double>& reference) {
    for (int j = 0; j < G.order; ++j) {
        for (int i = j; i < G.order && i - j <= G.bandwidth; ++i) {
            const double v = std::abs(band_entry(G, i, j));
            if (v > 0 && !(v <= geometric_rounding_share * std::sqrt(reference[i] * reference[j])))
                return false;
        }
    }
    return true;
}

// The magnitude of a lambda near the smallest of the pencil, from a Rayleigh quotient, for
// a search that has no Lanczos value.
double first_guess(const Pencil& p, const std::vector<double>& reference) {
    const Eigen::VectorXd x = spread_vector(p.order());
    Eigen::VectorXd kx(x.size());
    band_product(p.K, 1.0, x.data(), kx.data());
    const double mu = std::abs(x.dot(times_minus_G(p, x)) / x.dot(kx));
    if (mu > 0 && std::isfinite(1 / mu)) return 1 / mu;
    double largest = 0;
    for (int j = 0; j < p.order(); ++j)
        largest = std::max(largest, reference[j] / band_entry(p.K, j, j));
    return largest > 0 && std::isfinite(1 / largest) ? 1 / largest : 1.0;
}

BandedEigenSolution solve_positive_definite(const Pencil& p, const BandedEigenOptions& options,
                                            const std::vector<double>& reference) {
    if (only_rounding(p.G, reference)) return infinite(BandedOutcome::singular_geometric);
    // The mu of largest magnitude is the largest mu where it is positive.
    Ritz top;
    if (options.assumed_mu != 0.0) {
        top.converged = true;
        top.mu = options.assumed_mu;
        top.x = options.assumed_vector;
    } else {
        top =
            lanczos_extreme(p, p.factor, options.max_restarts, lanczos_vectors, lanczos_tolerance);
    }
    if (top.converged && top.mu > 0) {
        const Settle found = settle_from(p, 1.0, 1 / top.mu, top.x);
        if (!found.decided) return unproven();
        if (found.pair) return answer(p, *found.pair, BandedOutcome::solved);
    }
    // The largest negative lambda, 1 / mu_min (near the Lanczos value, or found by the
    // search), and how far up no positive one lies.
    std::optional<Pair> negative;
    double negative_near = 0.0;
    double no_positive_up_to = 0.0;
    if (top.converged && top.mu < 0) {
        negative_near = -1 / top.mu;
    } else {
        // No Lanczos value: widen a bracket on both sides from a Rayleigh quotient until one
        // side holds a lambda.
        double g = first_guess(p, reference);
        while (!negative && g < p.largest_shift) {
            if (!definite_at(p, g)) {
                const Settle found =
                    settle(p, 1.0, no_positive_up_to, std::nullopt, g, Eigen::VectorXd());
                if (!found.decided) return unproven();
                if (found.pair) return answer(p, *found.pair, BandedOutcome::solved);
            }
            no_positive_up_to = g;
            if (!definite_at(p, -g)) {
                const Settle found = settle(p, -1.0, 0.0, std::nullopt, g, Eigen::VectorXd());
                if (!found.decided) return unproven();
                negative = found.pair;
            } else {
                g *= 1e4;
            }
        }
        // No lambda at all within reach: G is zero but for rounding.
        if (!negative) return infinite(BandedOutcome::singular_geometric);
        negative_near = -negative->lambda;
    }
    // A positive mu above the rounding of the largest |mu|: its lambda lies up to this.
    const double reach = std::min(negative_near / geometric_rounding_share, p.largest_shift);
    if (reach > no_positive_up_to && !definite_at(p, reach)) {
        // Where bending alone loads the mode (the lateral torsional mode under end moments)
        // its mu come in pairs of opposite sign: the search starts at the mirror of the
        // largest negative lambda, and brackets from there where nothing lies near it.
        const Settle found =
            negative_near > no_positive_up_to
                ? settle_from(p, 1.0, negative_near, Eigen::VectorXd())
                : settle(p, 1.0, no_positive_up_to, std::nullopt, reach, Eigen::VectorXd());
        if (!found.decided) return unproven();
        if (found.pair) return answer(p, *found.pair, BandedOutcome::solved);
    }
    // No positive lambda: G is positive semi-definite but for rounding, and singular where a
    // free motion carries no geometric stiffness (an infinite lambda). A pivot clearly
    // below 0 betrays a positive mu below the rounding of the largest: as good as 0.
    if (semidefinite_definiteness(p.G, reference) != Definiteness::positive_definite)
        return infinite(BandedOutcome::singular_geometric);
    // Where the caller's limit wins, the largest lambda only has to lie below it.
    if (options.negative_limit < 0 && definite_at(p, options.negative_limit)) {
        BandedEigenSolution s;
        s.outcome = BandedOutcome::below_negative_limit;
        s.lambda = options.negative_limit;
        return s;
    }
    if (!negative) {
        const Settle found = settle_from(p, -1.0, negative_near, top.x);
        if (!found.decided) return unproven();
        negative = found.pair;
    }
    if (!negative) return infinite(BandedOutcome::singular_geometric);
    return answer(p, *negative, BandedOutcome::largest_negative);
}

}  // namespace

BandedEigenSolution solve_banded_buckling(const SymmetricBand& K, const SymmetricBand& G,
                                          const BandedEigenOptions& options,
                                          const std::vector<double>& reference) {
    BandedEigenSolution s;
    if (!all_finite(K) || !all_finite(G) || G.order != K.order || K.order < 1) {
        s.outcome = BandedOutcome::not_finite;
        return s;
    }
    BandedEigenWork work;
    try {
        ++work.factorizations;
        const BandCholesky factor(K);
        if (not_clearly_positive_definite(factor, K)) {
            s.outcome = BandedOutcome::not_positive_definite;
            s.work = work;
            return s;
        }
        Pencil p{K, G, factor, work, options.max_restarts > 0};
        p.largest_shift = largest_shift(G);
        s = solve_positive_definite(p, options, reference_of(G, reference));
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        // A Lanczos solver that gave up without a value: the search alone decides.
        BandedEigenOptions without = options;
        without.max_restarts = 0;
        without.assumed_mu = 0.0;
        if (options.max_restarts > 0) return solve_banded_buckling(K, G, without, reference);
        throw;
    }
    s.work = work;
    return s;
}

}  // namespace tarnovel
