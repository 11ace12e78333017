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
            EXPECT_NEAR(x(2 * k - 1), std::sin(pi * k / c.n_elements), 1e-4) << k;
    }
}

TEST_F(BandedEigen, RefinementMakesTheFineMeshResidualSmall) {
    // The Lanczos vector of a fine mesh carries the rounding of products with L^-1 and
    // L^-T; unrefined it misses the residual tolerance, inverse iteration brings it far
    // below, and the critical value holds the Euler load to 5e-10 (the dense solution of
    // the same mesh is off by about 1e-5).
    const Column column = pinned_column(1000);
    BandedEigenOptions plain;
    plain.refinement_steps = 0;
    const BandedEigenSolution unrefined = solve_banded_buckling(column.K, column.G, plain);
    EXPECT_EQ(unrefined.outcome, BandedOutcome::inaccurate);
    BandedEigenOptions one;
    one.refinement_steps = 1;
    const BandedEigenSolution once = solve_banded_buckling(column.K, column.G, one);
    const BandedEigenSolution twice = solve_banded_buckling(column.K, column.G);
    ASSERT_EQ(once.outcome, BandedOutcome::solved);
    ASSERT_EQ(twice.outcome, BandedOutcome::solved);
    EXPECT_LT(once.residual, 1e-1 * banded_residual_tolerance);
    EXPECT_LT(twice.residual, 1e-2 * banded_residual_tolerance);
    EXPECT_LT(std::abs(once.lambda / column.euler - 1), 5e-10);
    EXPECT_LT(std::abs(twice.lambda / column.euler - 1), 5e-10);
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
    struct Case {
        const char* name;
        SymmetricBand K, G;
        int max_restarts;
        BandedOutcome outcome;
        double lambda;  // 0 where none is found
        int vector;     // the unit vector of the answer, -1 for none
    };
    const std::vector<Case> cases{
        {"K not a number", diagonal_band({1, nan, 1, 1}), compression, 300,
         BandedOutcome::not_finite, 0, -1},
        {"G infinite", unit, diagonal_band({-1, -2, inf, 0}), 300, BandedOutcome::not_finite, 0,
         -1},
        {"two degrees of freedom", diagonal_band({1, 1}), diagonal_band({-1, -2}), 300,
         BandedOutcome::too_small, 0, -1},
        {"no geometric stiffness", unit, diagonal_band({0, 0, -0.0, 0}), 300,
         BandedOutcome::no_geometric_stiffness, 0, -1},
        {"negative spring", diagonal_band({1, 1, -0.5, 1}), compression, 300,
         BandedOutcome::not_positive_definite, 0, -1},
        {"singular K", band_of(singular, 1), compression, 300, BandedOutcome::not_positive_definite,
         0, -1},
        // mu = -1, -2, -0.5, -0.25: the largest lambda is 1 / -2.
        {"tension only", unit, diagonal_band({1, 2, 0.5, 0.25}), 300,
         BandedOutcome::largest_negative, -0.5, 1},
        {"tension with a free motion that carries none", unit, diagonal_band({1, 2, 0, 0.5}), 300,
         BandedOutcome::singular_geometric, inf, -1},
        {"compression lost in the rounding of tension", unit, diagonal_band({1, 2, -1e-12, 0.5}),
         300, BandedOutcome::singular_geometric, inf, -1},
        {"faint compression, too small to tell", unit, diagonal_band({1, 2, -1e-7, 0.5}), 300,
         BandedOutcome::faint_positive_value, 0, -1},
        {"small compression that stands clear", unit, diagonal_band({1, 2, -1e-5, 0.5}), 300,
         BandedOutcome::solved, 1e5, 2},
        {"no restarts allowed", unit, compression, 0, BandedOutcome::not_converged, 0, -1},
        {"no restarts allowed under tension", unit, diagonal_band({1, 2, 0.5, 0.25}), 0,
         BandedOutcome::not_converged, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BandedEigenOptions options;
        options.max_restarts = c.max_restarts;
        const BandedEigenSolution s = solve_banded_buckling(c.K, c.G, options);
        EXPECT_EQ(s.outcome, c.outcome);
        if (std::isinf(c.lambda))
            EXPECT_EQ(s.lambda, c.lambda);
        else
            EXPECT_NEAR(s.lambda, c.lambda, 1e-12 * std::abs(c.lambda));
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
            EXPECT_NEAR(x(2 * k - 1), std::sin(pi * k / n_elements), 1e-4) << k;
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
