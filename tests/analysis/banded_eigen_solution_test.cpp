// The banded solution of K x = lambda (-G) x: its critical value and vector against dense
// references and the Euler load, the outcomes with which it hands a problem back, and what
// its refinement adds on a fine mesh.
#include "analysis/banded_eigen_solution.h"

#include <gtest/gtest.h>

#include <Eigen/Eigenvalues>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "analysis/band_factors.h"
#include "analysis/element_matrices.h"
#include "model/floating_point.h"

namespace tarnovel {
namespace {

using std::numbers::pi;

class BandedEigen : public ::testing::Test {
  protected:
    BandedEigen() { set_floating_point_environment(); }
};

SymmetricBand band_of(const Eigen::MatrixXd& m, int bandwidth) {
    SymmetricBand a = make_symmetric_band(static_cast<int>(m.rows()), bandwidth);
    for (int j = 0; j < a.order; ++j)
        for (int i = j; i < a.order && i - j <= bandwidth; ++i) band_entry(a, i, j) = m(i, j);
    return a;
}

SymmetricBand diagonal_band(std::initializer_list<double> values) {
    SymmetricBand a = make_symmetric_band(static_cast<int>(values.size()), 0);
    int j = 0;
    for (double v : values) {
        band_entry(a, j, j) = v;
        ++j;
    }
    return a;
}

// The vector scaled to a largest absolute value of 1, that value positive.
Eigen::VectorXd direction(const Eigen::VectorXd& x) {
    Eigen::Index i = 0;
    x.cwiseAbs().maxCoeff(&i);
    return x / x(i);
}

// The buckling mode of cubic elements is the half sine at the nodes exactly: what remains is
// the rounding of the solution, at most 5.3e-12 (1000 elements), with room to spare.
constexpr double sine_tolerance = 5e-11;

// A pinned column of 6 m under 1 N compression, lateral flexure only (v and phi_z free, v
// held at both ends): the free degrees of freedom of the pencil a buckling analysis forms.
struct Column {
    SymmetricBand K, G;
    double euler;  // pi^2 E Iz / L^2
};

// normal_force [N] in the first loaded elements (all when loaded is below 0), none in the rest.
Column pinned_column(int n_elements, double normal_force = -1.0, int loaded = -1) {
    const double E = 210000, Iz = 6.04e6, length = 6000, L = length / n_elements;
    const Matrix14d ke = element_elastic_matrix(E, 80769.2, 5380, 8.356e7, Iz, 1.2e11, 2e5, 35.5, 0,
                                                0, 0, 0, 0, 0, L);
    const Matrix14d ge =
        element_geometric_matrix(normal_force, 0, normal_force, 0, 0, 0, 95, 35.5, 140, L);
    if (loaded < 0) loaded = n_elements;
    // Free: phi_z at both ends, v and phi_z at the inner nodes, in node order.
    const int n = 2 * n_elements;
    Column c{make_symmetric_band(n, 3), make_symmetric_band(n, 3),
             pi * pi * E * Iz / (length * length)};
    // The free index of v (which 0) or phi_z (which 1) at node k, -1 for v at an end.
    auto index = [n_elements](int k, int which) {
        if (k == 0) return which == 0 ? -1 : 0;
        if (k == n_elements) return which == 0 ? -1 : 2 * n_elements - 1;
        return 2 * k - 1 + which;
    };
    constexpr int local[4] = {1, 2, 8, 9};  // v, phi_z at the start and the end
    for (int e = 0; e < n_elements; ++e) {
        const int free[4] = {index(e, 0), index(e, 1), index(e + 1, 0), index(e + 1, 1)};
        for (int a = 0; a < 4; ++a) {
            for (int b = 0; b <= a; ++b) {
                if (free[a] < 0 || free[b] < 0) continue;
                band_entry(c.K, free[a], free[b]) += ke(local[a], local[b]);
                if (e < loaded) band_entry(c.G, free[a], free[b]) += ge(local[a], local[b]);
            }
        }
    }
    return c;
}

TEST_F(BandedEigen, PinnedColumnMeetsTheEulerLoadAndItsHalfSine) {
    struct Case {
        int n_elements;
        double bound;  // the discretization error of cubic elements, like h^4
    };
    for (const Case& c : {Case{10, 2e-5}, Case{40, 6e-8}, Case{400, 1e-10}, Case{1000, 5e-10}}) {
        SCOPED_TRACE(c.n_elements);
        const Column column = pinned_column(c.n_elements);
        const BandedEigenSolution s = solve_banded_buckling(column.K, column.G);
        ASSERT_EQ(s.outcome, BandedOutcome::solved);
        EXPECT_LT(std::abs(s.lambda / column.euler - 1), c.bound);
        EXPECT_LE(s.residual, banded_residual_tolerance);
        // v of the inner nodes is a half sine.
        const Eigen::VectorXd x = s.x / s.x(c.n_elements - 1);  // v at midspan
        for (int k = 1; k < c.n_elements; ++k)
            EXPECT_NEAR(x(2 * k - 1), std::sin(pi * k / c.n_elements), sine_tolerance) << k;
    }
}

TEST_F(BandedEigen, FineMeshValueIsTheSmallestByTheInertiaOfTheShiftedStiffness) {
    // On a fine mesh the Lanczos vector carries the rounding of products with L^-1 and L^-T;
    // refinement in extended precision settles the value to the Euler load within 5e-10
    // (the dense solution of the same mesh is off by about 1e-5). Checked apart from the
    // solver: K + s G has a Cholesky factorization below the value and none above it, as
    // near as the factorization's rounding lets it tell (about 1e-16 times the condition
    // of K: 4e-6 for the elements of 6 mm of 1000 elements, 1e-9 for 200).
    struct Case {
        int n_elements;
        double seen;  // how near the factorization tells
        // The work of the mode: the factorizations of K and of the proof, which is also the
        // shift of inverse iteration; at 1000 elements double sees the pencil too far off
        // for the proof's margin, and one factorization in double-double proves the value.
        int factorizations, extended_factorizations;
    };
    for (const Case& c : {Case{200, 1e-8, 2, 0}, Case{1000, 1e-4, 3, 1}}) {
        SCOPED_TRACE(c.n_elements);
        const Column column = pinned_column(c.n_elements);
        const BandedEigenSolution s = solve_banded_buckling(column.K, column.G);
        ASSERT_EQ(s.outcome, BandedOutcome::solved);
        EXPECT_LE(s.residual, banded_residual_tolerance);
        EXPECT_LT(std::abs(s.lambda / column.euler - 1), 5e-10);
        const auto factors_at = [&](double sigma) {
            SymmetricBand a = column.K;
            for (size_t i = 0; i < a.lower.size(); ++i) a.lower[i] += sigma * column.G.lower[i];
            return BandCholesky(a).factored();
        };
        EXPECT_TRUE(factors_at(s.lambda * (1 - c.seen)));
        EXPECT_FALSE(factors_at(s.lambda * (1 + c.seen)));
        EXPECT_EQ(s.work.factorizations, c.factorizations);
        EXPECT_EQ(s.work.extended_factorizations, c.extended_factorizations);
        // The Lanczos solver's 11 to 16 products, and inverse iteration with its refinement
        // from the one shift: a handful of solves.
        EXPECT_GE(s.work.operator_calls, 11);
        EXPECT_LE(s.work.operator_calls, 16);
        EXPECT_GE(s.work.solves, 1);
        EXPECT_LE(s.work.solves, 12);
    }
}

TEST_F(BandedEigen, RandomBandedPencilsMatchTheDenseSymmetricSolution) {
    std::mt19937 random(20261212);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    for (int trial = 0; trial < 6; ++trial) {
        SCOPED_TRACE(trial);
        const int n = 30 + 10 * trial, bandwidth = 1 + trial % 4;
        Eigen::MatrixXd K = Eigen::MatrixXd::Zero(n, n), G = Eigen::MatrixXd::Zero(n, n);
        for (int j = 0; j < n; ++j) {
            for (int i = j; i < n && i - j <= bandwidth; ++i) {
                K(i, j) = K(j, i) = uniform(random);
                G(i, j) = G(j, i) = uniform(random);
            }
            // Scaled rows mix units as mm and radians do.
        }
        K += (2.0 * bandwidth + 2.0) * Eigen::MatrixXd::Identity(n, n);
        const Eigen::VectorXd scale = Eigen::VectorXd::NullaryExpr(
            n, [&](Eigen::Index i) { return std::pow(10.0, 3.0 * ((i % 3) - 1)); });
        K = scale.asDiagonal() * K * scale.asDiagonal();
        G = scale.asDiagonal() * G * scale.asDiagonal();

        const BandedEigenSolution s =
            solve_banded_buckling(band_of(K, bandwidth), band_of(G, bandwidth));
        ASSERT_EQ(s.outcome, BandedOutcome::solved);
        Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> reference(-G, K);
        const Eigen::Index top = n - 1;  // ascending
        const double mu = reference.eigenvalues()(top);
        ASSERT_GT(mu, 0.0);
        EXPECT_NEAR(s.lambda * mu, 1.0, 1e-12);
        EXPECT_LT(
            (direction(s.x) - direction(reference.eigenvectors().col(top))).cwiseAbs().maxCoeff(),
            1e-9);
        const Eigen::VectorXd r = K * s.x + s.lambda * G * s.x;
        EXPECT_LT(r.norm(), 1e-10 * (K * s.x).norm());
    }
}

TEST_F(BandedEigen, LargestMagnitudeOnTheTensionSideStillFindsTheLargestMu) {
    // -G has the values 2, -3, 1, -0.5, 0.25 and 0.1 against K = I: the value of largest
    // magnitude is negative, the largest is 2, so lambda = 0.5 with the first unit vector.
    const SymmetricBand K = diagonal_band({1, 1, 1, 1, 1, 1});
    const SymmetricBand G = diagonal_band({-2, 3, -1, 0.5, -0.25, -0.1});
    const BandedEigenSolution s = solve_banded_buckling(K, G);
    ASSERT_EQ(s.outcome, BandedOutcome::solved);
    EXPECT_NEAR(s.lambda, 0.5, 1e-15);
    Eigen::VectorXd e0 = Eigen::VectorXd::Zero(6);
    e0(0) = 1;
    EXPECT_LT((direction(s.x) - e0).cwiseAbs().maxCoeff(), 1e-12);
}

TEST_F(BandedEigen, OutcomesOfEveryKindOfProblem) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const SymmetricBand unit = diagonal_band({1, 1, 1, 1});
    const SymmetricBand compression = diagonal_band({-1, -2, -0.5, -0.25});
    Eigen::MatrixXd singular = Eigen::MatrixXd::Identity(4, 4);
    singular.block(1, 1, 2, 2).setOnes();  // rows 1 and 2 alike
    // Rows 0 and 1 alike but for d in K(1, 1): the square of row 1's Cholesky pivot is d. Four
    // ulps of the diagonal entry are its rounding, and K is singular; 1e-12, seventy times the
    // 64 ulps below which a pivot counts as rounding, leaves K regular, with the smallest
    // lambda the root of 2 lambda^2 - 3 lambda + d = 0 (-G = diag(1, 2) on the two rows).
    const auto nearly_singular = [](double d) {
        Eigen::MatrixXd k = Eigen::MatrixXd::Identity(4, 4);
        k.block(0, 0, 2, 2).setOnes();
        k(1, 1) = 1 + d;
        return band_of(k, 1);
    };
    const double rounding_d = 4 * std::numeric_limits<double>::epsilon();
    const double clear_d = (1 + 1e-12) - 1;  // as K(1, 1) holds it
    struct Case {
        const char* name;
        SymmetricBand K, G;
        int max_restarts;
        BandedOutcome outcome;
        double lambda;  // 0 where none is found
        int vector;     // the unit vector of the answer, -1 for none
        double negative_limit = 0.0;
    };
    const std::vector<Case> cases{
        {"K not a number", diagonal_band({1, nan, 1, 1}), compression, 300,
         BandedOutcome::not_finite, 0, -1},
        {"G infinite", unit, diagonal_band({-1, -2, inf, 0}), 300, BandedOutcome::not_finite, 0,
         -1},
        {"negative spring", diagonal_band({1, 1, -0.5, 1}), compression, 300,
         BandedOutcome::not_positive_definite, 0, -1},
        {"singular K", band_of(singular, 1), compression, 300, BandedOutcome::not_positive_definite,
         0, -1},
        {"K singular but for rounding", nearly_singular(rounding_d), compression, 300,
         BandedOutcome::not_positive_definite, 0, -1},
        {"K nearly singular, clear of rounding", nearly_singular(clear_d), compression, 300,
         BandedOutcome::solved, 2 * clear_d / (3 + std::sqrt(9 - 8 * clear_d)), -2},
        // Too small for a Lanczos solver: the search alone.
        {"one degree of freedom", diagonal_band({4}), diagonal_band({-2}), 300,
         BandedOutcome::solved, 2, 0},
        {"two degrees of freedom", diagonal_band({1, 1}), diagonal_band({-1, -2}), 300,
         BandedOutcome::solved, 0.5, 1},
        {"two in tension", diagonal_band({1, 1}), diagonal_band({1, 4}), 300,
         BandedOutcome::largest_negative, -0.25, 1},
        {"no geometric stiffness", unit, diagonal_band({0, 0, -0.0, 0}), 300,
         BandedOutcome::singular_geometric, inf, -1},
        // mu = -1, -2, -0.5, -0.25: the largest lambda is 1 / -2.
        {"tension only", unit, diagonal_band({1, 2, 0.5, 0.25}), 300,
         BandedOutcome::largest_negative, -0.5, 1},
        {"tension only, the limit above the largest", unit, diagonal_band({1, 2, 0.5, 0.25}), 300,
         BandedOutcome::below_negative_limit, -0.25, -1, -0.25},
        {"tension only, the limit below the largest", unit, diagonal_band({1, 2, 0.5, 0.25}), 300,
         BandedOutcome::largest_negative, -0.5, 1, -0.75},
        {"tension with a free motion that carries none", unit, diagonal_band({1, 2, 0, 0.5}), 300,
         BandedOutcome::singular_geometric, inf, -1},
        {"compression lost in the rounding of tension", unit, diagonal_band({1, 2, -1e-12, 0.5}),
         300, BandedOutcome::singular_geometric, inf, -1},
        // Down to the rounding floor a faint compression beside tension has its factor.
        {"faint compression, a ten-millionth of the tension", unit,
         diagonal_band({1, 2, -2e-7, 0.5}), 300, BandedOutcome::solved, 5e6, 2},
        {"faint compression near the rounding floor", unit, diagonal_band({1, 2, -1e-8, 0.5}), 300,
         BandedOutcome::solved, 1e8, 2},
        {"small compression that stands clear", unit, diagonal_band({1, 2, -1e-5, 0.5}), 300,
         BandedOutcome::solved, 1e5, 2},
        // Without a Lanczos value the search alone settles every kind.
        {"no Lanczos solver", unit, compression, 0, BandedOutcome::solved, 0.5, 1},
        {"no Lanczos solver under tension", unit, diagonal_band({1, 2, 0.5, 0.25}), 0,
         BandedOutcome::largest_negative, -0.5, 1},
        {"no Lanczos solver, faint compression", unit, diagonal_band({1, 2, -1e-8, 0.5}), 0,
         BandedOutcome::solved, 1e8, 2},
        {"no Lanczos solver, a free motion without force", unit, diagonal_band({1, 2, 0, 0.5}), 0,
         BandedOutcome::singular_geometric, inf, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BandedEigenOptions options;
        options.max_restarts = c.max_restarts;
        options.negative_limit = c.negative_limit;
        const BandedEigenSolution s = solve_banded_buckling(c.K, c.G, options);
        EXPECT_EQ(s.outcome, c.outcome);
        if (std::isinf(c.lambda))
            EXPECT_EQ(s.lambda, c.lambda);
        else
            EXPECT_NEAR(s.lambda, c.lambda, 1e-12 * std::abs(c.lambda));
        if (c.vector == -2) continue;  // a vector of two rows, not a unit one
        if (c.vector < 0) {
            EXPECT_EQ(s.x.size(), 0);
            continue;
        }
        ASSERT_EQ(s.x.size(), c.K.order);
        Eigen::VectorXd e = Eigen::VectorXd::Zero(c.K.order);
        e(c.vector) = 1;
        EXPECT_LT((direction(s.x) - e).cwiseAbs().maxCoeff(), 1e-12);
    }
}

TEST_F(BandedEigen, RoundingOfAnEntryIsJudgedAgainstBothOfItsRows) {
    // A G entry v that couples a row of a reference size 1 with one of 1e-6 (millimetres
    // beside radians): G scales like the product of its rows' units, so v is rounding only
    // up to 1e-9 (1 x 1e-6)^1/2 = 1e-12. Against the larger reference a coupling a hundred
    // times that would pass for rounding, against the smaller one a hundredth of it would
    // not. K = I: the coupling v alone gives mu = +-v, the smallest positive lambda 1 / v.
    constexpr double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> reference{1.0, 1e-6, 1.0};
    struct Case {
        double v;
        BandedOutcome outcome;
        double lambda;
    };
    for (const Case& c : {Case{1e-10, BandedOutcome::solved, 1e10},
                          Case{1e-14, BandedOutcome::singular_geometric, inf}}) {
        SCOPED_TRACE(c.v);
        SymmetricBand G = make_symmetric_band(3, 1);
        band_entry(G, 1, 0) = c.v;
        const BandedEigenSolution s =
            solve_banded_buckling(diagonal_band({1, 1, 1}), G, {}, reference);
        EXPECT_EQ(s.outcome, c.outcome);
        if (std::isinf(c.lambda))
            EXPECT_EQ(s.lambda, inf);
        else
            EXPECT_NEAR(s.lambda, c.lambda, 1e-12 * c.lambda);
    }
}

TEST_F(BandedEigen, AValueThatIsNotTheCriticalOneIsNeverReported) {
    // Small pencils with known spectra, each handed a first value in place of the Lanczos
    // solver's: an eigenvalue of the pencil with its vector that is not the critical one,
    // or no eigenvalue at all. Lanczos alone would stop there (a start vector without a part
    // along the critical vector does that); the factorizations find the critical value and
    // prove it.
    const SymmetricBand unit = diagonal_band({1, 1, 1, 1, 1});
    // mu = 2, 1, 0.5, -3, 0.25: the smallest positive lambda is 0.5.
    const SymmetricBand mixed = diagonal_band({-2, -1, -0.5, 3, -0.25});
    // mu = 1, 1 - 1e-6, -1, -2, 0.1: lambda 1 and, a millionth above, 1 / (1 - 1e-6).
    const SymmetricBand close = diagonal_band({-1, -(1 - 1e-6), 1, 2, -0.1});
    // mu = 1e-8, -1, -2, -0.5, -0.25: a faint compression beside tension, lambda 1e8.
    const SymmetricBand faint = diagonal_band({-1e-8, 1, 2, 0.5, 0.25});
    // mu = -1, -2, -0.5, -0.25, -4: tension only, the largest lambda is -0.25.
    const SymmetricBand tension = diagonal_band({1, 2, 0.5, 0.25, 4});
    const auto unit_vector = [](int i) {
        Eigen::VectorXd e = Eigen::VectorXd::Zero(5);
        e(i) = 1;
        return e;
    };
    struct Case {
        const char* name;
        SymmetricBand G;
        double assumed_mu;
        Eigen::VectorXd assumed_vector;
        BandedOutcome outcome;
        double lambda;
        int vector;
    };
    const std::vector<Case> cases{
        {"the second largest mu", mixed, 1, unit_vector(1), BandedOutcome::solved, 0.5, 0},
        {"the smallest positive mu", mixed, 0.25, unit_vector(4), BandedOutcome::solved, 0.5, 0},
        {"the most negative mu beside positive ones", mixed, -3, unit_vector(3),
         BandedOutcome::solved, 0.5, 0},
        {"no eigenvalue, between two", mixed, 1.5, unit_vector(0) + unit_vector(1),
         BandedOutcome::solved, 0.5, 0},
        {"no eigenvalue, no vector", mixed, 7, Eigen::VectorXd(), BandedOutcome::solved, 0.5, 0},
        {"the lower of two a millionth apart", close, 1 - 1e-6, unit_vector(1),
         BandedOutcome::solved, 1, 0},
        {"tension beside a faint compression", faint, -2, unit_vector(2), BandedOutcome::solved,
         1e8, 0},
        {"a positive value where none is", tension, 0.7, unit_vector(0) + unit_vector(2),
         BandedOutcome::largest_negative, -0.25, 4},
        {"a negative value that is not the largest", tension, -1, unit_vector(0),
         BandedOutcome::largest_negative, -0.25, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BandedEigenOptions options;
        options.assumed_mu = c.assumed_mu;
        options.assumed_vector = c.assumed_vector;
        const BandedEigenSolution s = solve_banded_buckling(unit, c.G, options);
        EXPECT_EQ(s.outcome, c.outcome);
        EXPECT_NEAR(s.lambda, c.lambda, 1e-12 * std::abs(c.lambda));
        ASSERT_EQ(s.x.size(), 5);
        EXPECT_LT((direction(s.x) - unit_vector(c.vector)).cwiseAbs().maxCoeff(), 1e-9);
        EXPECT_LE(s.residual, banded_residual_tolerance);
    }
}

TEST_F(BandedEigen, AClusterOfValuesIsSettledFromAnyOfItsMembers) {
    // Twenty lambda within 1% of each other, as a member of twenty equal spans has them (one
    // per span), above 180 spread ones: a loose first value at any member of the cluster,
    // with that member's own vector (from which inverse iteration alone never leaves it),
    // gives the lowest, proven, with a handful of factorizations.
    constexpr int n = 200, cluster = 20;
    Eigen::VectorXd mu(n);
    for (int i = 0; i < n; ++i)
        mu(i) = i < cluster ? 1.0 - 0.01 * i / (cluster - 1) : 0.9 * (n - i) / (n - cluster);
    SymmetricBand G = make_symmetric_band(n, 0);
    for (int i = 0; i < n; ++i) band_entry(G, i, i) = -mu(i);
    const SymmetricBand K = band_of(Eigen::MatrixXd::Identity(n, n), 0);
    for (const int member : {1, 7, cluster - 1}) {
        SCOPED_TRACE(member);
        BandedEigenOptions options;
        options.assumed_mu = mu(member);
        options.assumed_vector = Eigen::VectorXd::Unit(n, member);
        const BandedEigenSolution s = solve_banded_buckling(K, G, options);
        EXPECT_EQ(s.outcome, BandedOutcome::solved);
        EXPECT_NEAR(s.lambda, 1.0, 1e-12);
        ASSERT_EQ(s.x.size(), n);
        EXPECT_LT((direction(s.x) - Eigen::VectorXd::Unit(n, 0)).cwiseAbs().maxCoeff(), 1e-9);
        EXPECT_LE(s.work.factorizations, 7);
    }
}

TEST_F(BandedEigen, ScalingGScalesEveryValueOverTwentySixOrders) {
    // G times s: every lambda divided by s, +infinity stays, and the judgments of rounding
    // (against a reference that scales with G) do not move.
    constexpr double inf = std::numeric_limits<double>::infinity();
    const Column compressed = pinned_column(200);
    const Column pulled = pinned_column(200, 1.0);
    const Column half = pinned_column(200, 1.0, 100);
    struct Case {
        const char* name;
        const Column& column;
        BandedOutcome outcome;
    };
    const Case cases[] = {{"compressed", compressed, BandedOutcome::solved},
                          {"pulled", pulled, BandedOutcome::largest_negative},
                          {"pulled in half", half, BandedOutcome::singular_geometric}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BandedEigenSolution base = solve_banded_buckling(c.column.K, c.column.G);
        ASSERT_EQ(base.outcome, c.outcome);
        for (double s = 1e-14; s <= 1.1e12; s *= 100) {
            SCOPED_TRACE(s);
            SymmetricBand G = c.column.G;
            for (double& v : G.lower) v *= s;
            const BandedEigenSolution scaled = solve_banded_buckling(c.column.K, G);
            EXPECT_EQ(scaled.outcome, c.outcome);
            if (std::isinf(base.lambda))
                EXPECT_EQ(scaled.lambda, inf);
            else
                EXPECT_NEAR(scaled.lambda * s / base.lambda, 1.0, 1e-8);
        }
    }
}

TEST_F(BandedEigen, TensionAlongAFineColumnGivesItsLargestNegativeValue) {
    // The pinned column pulled instead of pushed: every mu is negative and crowds towards 0
    // as the mesh refines; the largest lambda is minus the Euler load, with the half sine.
    for (int n_elements : {40, 1000}) {
        SCOPED_TRACE(n_elements);
        const Column column = pinned_column(n_elements, 1.0);
        const BandedEigenSolution s = solve_banded_buckling(column.K, column.G);
        ASSERT_EQ(s.outcome, BandedOutcome::largest_negative);
        EXPECT_LT(std::abs(s.lambda / -column.euler - 1), 1e-6);
        EXPECT_LE(s.residual, banded_residual_tolerance);
        const Eigen::VectorXd x = s.x / s.x(n_elements - 1);
        for (int k = 1; k < n_elements; ++k)
            EXPECT_NEAR(x(2 * k - 1), std::sin(pi * k / n_elements), sine_tolerance) << k;
    }
}

TEST_F(BandedEigen, TensionInHalfTheColumnLeavesAnInfiniteValue) {
    // No force in the second half: its motions carry no geometric stiffness.
    for (int n_elements : {40, 1000}) {
        SCOPED_TRACE(n_elements);
        const Column column = pinned_column(n_elements, 1.0, n_elements / 2);
        const BandedEigenSolution s = solve_banded_buckling(column.K, column.G);
        EXPECT_EQ(s.outcome, BandedOutcome::singular_geometric);
        EXPECT_EQ(s.lambda, std::numeric_limits<double>::infinity());
        // Only the last element without a force: singular still.
        const Column nearly = pinned_column(n_elements, 1.0, n_elements - 1);
        EXPECT_EQ(solve_banded_buckling(nearly.K, nearly.G).outcome,
                  BandedOutcome::singular_geometric);
        const Column one = pinned_column(n_elements, 1.0, n_elements);
        EXPECT_EQ(solve_banded_buckling(one.K, one.G).outcome, BandedOutcome::largest_negative);
    }
}

}  // namespace
}  // namespace tarnovel
