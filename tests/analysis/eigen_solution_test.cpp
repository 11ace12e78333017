#include "analysis/eigen_solution.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <Eigen/Eigenvalues>
#include <cmath>
#include <limits>
#include <vector>

#include "analysis/element_matrices.h"
#include "model/floating_point.h"

namespace tarnovel {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

class EigenSolution : public ::testing::Test {
  protected:
    EigenSolution() { set_floating_point_environment(); }
};

Eigen::VectorXd vec(std::initializer_list<double> values) {
    Eigen::VectorXd v(static_cast<Eigen::Index>(values.size()));
    Eigen::Index i = 0;
    for (double x : values) v(i++) = x;
    return v;
}

// ---------------------------------------------------------------------------------------
// The selection rule, on the driver's outputs.

struct SelectionCase {
    const char* name;
    Eigen::VectorXd alphar, alphai, beta;
    double lambda;
    int index;
};

TEST_F(EigenSolution, SelectionRule) {
    const double a = 1.5, b = 0.75, bt = 2.0;  // complex pair (a +- b i) / bt
    const std::vector<SelectionCase> cases{
        {"smallest positive, later index wins the tie", vec({3, -1, 2.5, 2.5}), vec({0, 0, 0, 0}),
         vec({1, 1, 1, 1}), 2.5, 3},
        {"quotients, not numerators", vec({6, -2, 5}), vec({0, 0, 0}), vec({2, 2, 0.5}), 3.0, 0},
        {"negative beta", vec({-6, 4}), vec({0, 0}), vec({-2, 1}), 3.0, 0},
        {"suppressed and infinite values: the last -1 before the first infinite",
         vec({-1, -1, 1, -1, 2}), vec({0, 0, 0, 0, 0}), vec({1, 1, 0, 1, 0}), inf, 1},
        {"infinite value first", vec({1, -1, -1}), vec({0, 0, 0}), vec({0, 1, 1}), inf, -1},
        {"only finite negatives", vec({-3, -1, -0.5}), vec({0, 0, 0}), vec({1, 1, 1}), -0.5, 2},
        {"largest, later index wins the tie", vec({-0.5, -3, -0.5}), vec({0, 0, 0}), vec({1, 1, 1}),
         -0.5, 2},
        {"complex pair: the member with negative imaginary part passes", vec({a * bt, a * bt, 9}),
         vec({b * bt, -b * bt, 0}), vec({bt, bt, 1}), a, 1},
        {"beta at the tolerance is infinite", vec({1e-25, -2}), vec({0, 0}),
         vec({9.999999682655225e-21, 1}), inf, -1},
        {"beta just above the tolerance counts", vec({1e-25, -2}), vec({0, 0}), vec({2e-20, 1}),
         1e-25 / 2e-20, 0},
        {"alphai at the tolerance is rejected", vec({2, 3}), vec({9.999999682655225e-21, 0}),
         vec({1, 1}), 3, 1},
        {"a positive value above 1e30 is never the smallest", vec({5e30, -2}), vec({0, 0}),
         vec({1, 1}), 5e30, 0},
        {"zero is not positive", vec({0, -4}), vec({0, 0}), vec({1, 1}), 0, 0},
        {"NaN outputs are rejected", vec({nan, 4}), vec({0, nan}), vec({1, 1}), inf, -1},
        {"no eigenvalues", Eigen::VectorXd(), Eigen::VectorXd(), Eigen::VectorXd(), -1e30, -1},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const EigenSelection s = select_critical_eigenvalue(c.alphar, c.alphai, c.beta);
        EXPECT_EQ(s.lambda, c.lambda);
        EXPECT_EQ(s.index, c.index);
    }
}

// ---------------------------------------------------------------------------------------
// identity_matrix and normalize_column.

TEST_F(EigenSolution, IdentityMatrix) {
    Eigen::MatrixXd a = Eigen::MatrixXd::Constant(5, 5, 7.0);
    identity_matrix(a, 3, 2);
    ASSERT_EQ(a.rows(), 3);
    ASSERT_EQ(a.cols(), 2);
    EXPECT_EQ(a.col(0), vec({1, 0, 0}));
    EXPECT_EQ(a.col(1), vec({0, 1, 0}));

    identity_matrix(a, 14, 14);
    EXPECT_EQ(a, Eigen::MatrixXd::Identity(14, 14));

    Eigen::MatrixXd b = Eigen::MatrixXd::Constant(2, 2, 7.0);
    identity_matrix(b, 0, 3);
    identity_matrix(b, 3, -1);
    EXPECT_EQ(b, Eigen::MatrixXd::Constant(2, 2, 7.0));
}

TEST_F(EigenSolution, NormalizeColumnKeepsTheSigns) {
    Eigen::MatrixXd a(3, 3);
    a << 5, -4, 8,  //
        6, 2, 8,    //
        7, 1, 8;
    normalize_column(a, 3, 2);
    EXPECT_EQ(a.col(1), vec({-1, 0.5, 0.25}));
    EXPECT_EQ(a.col(0), vec({5, 6, 7}));  // other columns untouched
    EXPECT_EQ(a.col(2), vec({8, 8, 8}));
}

TEST_F(EigenSolution, NormalizeColumnCases) {
    struct Case {
        const char* name;
        Eigen::VectorXd column;
        int rows;
        Eigen::VectorXd expected;
    };
    const std::vector<Case> cases{
        {"positive values", vec({0.5, 0.25, 2}), 3, vec({0.25, 0.125, 1})},
        {"zeros stay", vec({0, 0, 0}), 3, vec({0, 0, 0})},
        {"below the threshold stays", vec({1e-31, -1e-31, 0}), 3, vec({1e-31, -1e-31, 0})},
        {"just above the threshold", vec({2e-30, -1e-30}), 2, vec({1, -0.5})},
        {"NaN is passed over", vec({nan, -2, 1}), 3, vec({nan, -1, 0.5})},
        {"only the leading rows", vec({-4, 2, 100}), 2, vec({-1, 0.5, 100})},
        {"no rows", vec({-4, 2}), 0, vec({-4, 2})},
        {"negative rows", vec({-4, 2}), -3, vec({-4, 2})},
        {"more rows than the matrix holds", vec({-4, 2}), 3, vec({-4, 2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Eigen::MatrixXd a = c.column;
        normalize_column(a, c.rows, 1);
        for (Eigen::Index i = 0; i < a.rows(); ++i) {
            if (std::isnan(c.expected(i)))
                EXPECT_TRUE(std::isnan(a(i, 0)));
            else
                EXPECT_EQ(a(i, 0), c.expected(i)) << i;
        }
    }
}

TEST_F(EigenSolution, NormalizeColumnOutsideTheMatrixDoesNothing) {
    Eigen::MatrixXd a = Eigen::MatrixXd::Constant(2, 2, -4.0);
    normalize_column(a, 2, 0);
    normalize_column(a, 2, 3);
    EXPECT_EQ(a, Eigen::MatrixXd::Constant(2, 2, -4.0));
}

// ---------------------------------------------------------------------------------------
// The solution on small pencils.

struct Solution {
    double lambda;
    Eigen::VectorXd phi;
    AnalysisOutcome status;
};

Solution solve(Eigen::MatrixXd K, Eigen::MatrixXd G, double lambda_in = 0.0) {
    Solution s{lambda_in, Eigen::VectorXd::Zero(K.rows()), AnalysisOutcome::eigen_solution_failed};
    solve_generalized_eigen(K, G, s.lambda, s.phi, static_cast<int>(K.rows()), s.status);
    return s;
}

// phi scaled to a largest absolute value of 1 with a positive largest entry.
Eigen::VectorXd direction(const Eigen::VectorXd& phi) {
    Eigen::Index i = 0;
    phi.cwiseAbs().maxCoeff(&i);
    return phi / phi(i);
}

TEST_F(EigenSolution, DiagonalPencil) {
    // K x = lambda (-G) x: the values 4/2 = 2, 9/3 = 3, 5/(-1) = -5, and a suppressed -1.
    const Eigen::MatrixXd K = vec({9, 4, 5, 1}).asDiagonal();
    const Eigen::MatrixXd G = vec({-3, -2, 1, 1}).asDiagonal();
    const Solution s = solve(K, G);
    EXPECT_EQ(s.status, AnalysisOutcome::success);
    EXPECT_NEAR(s.lambda, 2.0, 1e-15);
    EXPECT_LT((direction(s.phi) - vec({0, 1, 0, 0})).cwiseAbs().maxCoeff(), 1e-15);
}

TEST_F(EigenSolution, SymmetricPencilSatisfiesItsEquation) {
    // A two-span pattern with coupling: every eigenpair satisfies (K + lambda G) x = 0.
    Eigen::MatrixXd K(3, 3), G(3, 3);
    K << 4, -1, 0,  //
        -1, 4, -1,  //
        0, -1, 3;
    G << -2, 0.5, 0,    //
        0.5, -1, 0.25,  //
        0, 0.25, -1.5;
    const Solution s = solve(K, G);
    ASSERT_EQ(s.status, AnalysisOutcome::success);
    Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> reference(-G, K);
    // -G x = mu K x with mu = 1 / lambda: the smallest positive lambda is the largest mu.
    EXPECT_NEAR(s.lambda, 1.0 / reference.eigenvalues().maxCoeff(), 1e-14);
    const Eigen::VectorXd residual = (K + s.lambda * G) * s.phi;
    EXPECT_LT(residual.norm(), 1e-13 * K.norm() * s.phi.norm());
    EXPECT_GT(s.phi.norm(), 0.1);
}

TEST_F(EigenSolution, SuppressedDegreesOfFreedomAreNeverPicked) {
    // A load-free pencil: free degrees of freedom without geometric stiffness are infinite.
    Eigen::MatrixXd K = vec({1, 1, 8}).asDiagonal();
    Eigen::MatrixXd G = vec({1, 1, 0}).asDiagonal();
    Solution s = solve(K, G);
    EXPECT_EQ(s.status, AnalysisOutcome::success);
    EXPECT_EQ(s.lambda, inf);
    EXPECT_EQ(direction(s.phi), vec({0, 1, 0}));

    G(2, 2) = -4;  // now a positive value exists and wins over the -1s
    s = solve(K, G);
    EXPECT_NEAR(s.lambda, 2.0, 1e-15);
    EXPECT_EQ(direction(s.phi), vec({0, 0, 1}));
}

TEST_F(EigenSolution, NoEigenvectorLeavesPhi) {
    // The infinite value comes first in the driver's order: lambda is +infinity and no
    // vector is picked, so phi stays as passed.
    const Eigen::MatrixXd K = vec({8, 1}).asDiagonal();
    const Eigen::MatrixXd G = vec({0, 1}).asDiagonal();
    Eigen::MatrixXd a = K, b = -G;
    GeneralizedEigenOutput out;
    ASSERT_EQ(run_generalized_eigen_driver(a, b, false, out), AnalysisOutcome::success);
    ASSERT_EQ(out.beta(0), 0.0);

    Eigen::MatrixXd k = K, g = G;
    double lambda = 0;
    Eigen::VectorXd phi = vec({0.5, 0.5});
    AnalysisOutcome status = AnalysisOutcome::eigen_solution_failed;
    solve_generalized_eigen(k, g, lambda, phi, 2, status);
    EXPECT_EQ(status, AnalysisOutcome::success);
    EXPECT_EQ(lambda, inf);
    EXPECT_EQ(phi, vec({0.5, 0.5}));
}

TEST_F(EigenSolution, ComplexPairTakesTheSecondMember) {
    // Eigenvalues 1 +- 2i and 5 of K x = lambda x.
    Eigen::MatrixXd K(3, 3);
    K << 1, -2, 0,  //
        2, 1, 0,    //
        0, 0, 5;
    const Eigen::MatrixXd G = -Eigen::MatrixXd::Identity(3, 3);
    const Solution s = solve(K, G);
    EXPECT_EQ(s.status, AnalysisOutcome::success);
    EXPECT_NEAR(s.lambda, 1.0, 1e-14);
    EXPECT_NEAR(s.phi(2), 0.0, 1e-14);  // a column of the pair, not the one of 5
    EXPECT_GT(s.phi.norm(), 0.1);
}

TEST_F(EigenSolution, EmptyProblem) {
    const Solution s = solve(Eigen::MatrixXd(0, 0), Eigen::MatrixXd(0, 0));
    EXPECT_EQ(s.status, AnalysisOutcome::success);
    EXPECT_EQ(s.lambda, -1e30);
}

TEST_F(EigenSolution, ValuesThatAreNotFiniteFail) {
    const Eigen::MatrixXd K = vec({9, 4}).asDiagonal();
    const Eigen::MatrixXd G = vec({-3, -2}).asDiagonal();
    for (double bad : {nan, inf, -inf}) {
        for (bool in_k : {true, false}) {
            Eigen::MatrixXd k = K, g = G;
            (in_k ? k : g)(1, 0) = bad;
            const Eigen::MatrixXd k_before = k, g_before = g;
            double lambda = 0.0;
            Eigen::VectorXd phi = Eigen::VectorXd::Zero(2);
            AnalysisOutcome status = AnalysisOutcome::success;
            solve_generalized_eigen(k, g, lambda, phi, 2, status);
            EXPECT_EQ(status, AnalysisOutcome::not_finite);
            EXPECT_EQ(lambda, 0.0);
            EXPECT_EQ(phi, Eigen::VectorXd::Zero(2));
            // The driver never ran: nothing was scaled or overwritten.
            EXPECT_EQ(k.cwiseEqual(k_before).count() + k.array().isNaN().count(), 4);
            EXPECT_EQ(g.cwiseEqual(g_before).count() + g.array().isNaN().count(), 4);
        }
    }
}

TEST_F(EigenSolution, MismatchedSizesFailWithoutWriting) {
    struct Case {
        const char* name;
        int n, k_rows, g_rows, phi_size;
    };
    const std::vector<Case> cases{
        {"negative order", -1, 2, 2, 2},
        {"order larger than K", 3, 2, 3, 3},
        {"G of another order", 2, 2, 3, 2},
        {"phi too short", 2, 2, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Eigen::MatrixXd k = Eigen::MatrixXd::Identity(c.k_rows, c.k_rows);
        Eigen::MatrixXd g = -Eigen::MatrixXd::Identity(c.g_rows, c.g_rows);
        double lambda = 0.25;
        Eigen::VectorXd phi = Eigen::VectorXd::Zero(c.phi_size);
        AnalysisOutcome status = AnalysisOutcome::success;
        solve_generalized_eigen(k, g, lambda, phi, c.n, status);
        EXPECT_EQ(status, AnalysisOutcome::bad_arguments);
        EXPECT_EQ(lambda, 0.25);
        EXPECT_EQ(phi, Eigen::VectorXd::Zero(c.phi_size));
    }
    Eigen::MatrixXd a(2, 3), b(2, 3);
    GeneralizedEigenOutput out;
    EXPECT_EQ(run_generalized_eigen_driver(a, b, false, out), AnalysisOutcome::bad_arguments);
}

// ---------------------------------------------------------------------------------------
// Pencils of a pinned column, assembled from the element matrices.

struct Pencil {
    Eigen::MatrixXd K, G;
    double euler;  // pi^2 E Iz / L^2 for a compression of 1 N
};

void suppress(Pencil& p, Eigen::Index j) {
    p.K.row(j).setZero();
    p.K.col(j).setZero();
    p.G.row(j).setZero();
    p.G.col(j).setZero();
    p.K(j, j) = 1.0;
    p.G(j, j) = 1.0;
}

// A 6 m column of n_elements elements under 1 N compression, seven degrees of freedom per
// node, lateral flexure only (u, w, phi_y, phi_x, phi_x' suppressed), v held at both ends.
// The pencil mixes mm and radians as the buckling analysis hands it over.
Pencil pinned_column(int n_elements) {
    const double E = 210000, Iz = 6.04e6, length = 6000, L = length / n_elements;
    const Matrix14d ke = element_elastic_matrix(E, 80769.2, 5380, 8.356e7, Iz, 1.2e11, 2e5, 35.5, 0,
                                                0, 0, 0, 0, 0, L);
    const Matrix14d ge = element_geometric_matrix(-1, 0, -1, 0, 0, 0, 95, 35.5, 140, L);
    const int n = 7 * (n_elements + 1);
    Pencil p{Eigen::MatrixXd::Zero(n, n), Eigen::MatrixXd::Zero(n, n),
             M_PI * M_PI * E * Iz / (length * length)};
    for (int e = 0; e < n_elements; ++e) {
        p.K.block(7 * e, 7 * e, 14, 14) += ke;
        p.G.block(7 * e, 7 * e, 14, 14) += ge;
    }
    for (int k = 0; k <= n_elements; ++k)
        for (int d : {0, 3, 4, 5, 6}) suppress(p, 7 * k + d);
    suppress(p, 1);
    suppress(p, 7 * n_elements + 1);
    return p;
}

// The critical value of the same pencil from its free degrees of freedom in extended
// precision: the largest mu of -G x = mu K x is 1 / lambda.
double extended_precision_reference(const Pencil& p) {
    std::vector<Eigen::Index> free;
    for (Eigen::Index j = 0; j < p.K.rows(); ++j)
        if (!(p.K(j, j) == 1.0 && p.G(j, j) == 1.0)) free.push_back(j);
    const auto m = static_cast<Eigen::Index>(free.size());
    Eigen::Matrix<long double, Eigen::Dynamic, Eigen::Dynamic> k(m, m), g(m, m);
    for (Eigen::Index i = 0; i < m; ++i) {
        for (Eigen::Index j = 0; j < m; ++j) {
            k(i, j) = p.K(free[i], free[j]);
            g(i, j) = -p.G(free[i], free[j]);
        }
    }
    Eigen::GeneralizedSelfAdjointEigenSolver<decltype(k)> solver(g, k);
    return static_cast<double>(1.0L / solver.eigenvalues().maxCoeff());
}

TEST_F(EigenSolution, PinnedColumnBucklesAtTheEulerLoad) {
    const Pencil p = pinned_column(10);
    const Solution s = solve(p.K, p.G);
    ASSERT_EQ(s.status, AnalysisOutcome::success);
    // Cubic elements converge from above: 10 elements are within 2e-5 of the exact load.
    EXPECT_GT(s.lambda, p.euler);
    EXPECT_LT(s.lambda / p.euler - 1, 2e-5);
    // The mode is a half sine in v with its slope in phi_z; the suppressed ones are zero.
    const Eigen::VectorXd x = direction(s.phi);
    for (int k = 0; k <= 10; ++k) {
        EXPECT_NEAR(x(7 * k + 1), std::sin(M_PI * k / 10.0), 1e-4) << k;
        for (int d : {0, 3, 4, 5, 6}) EXPECT_EQ(x(7 * k + d), 0.0);
    }
}

TEST_F(EigenSolution, AccuracyHoldsAsTheMeshIsRefined) {
    // Handed over unscaled, this pencil loses digits as it is refined (about 3e-11 at 10,
    // 8e-9 at 40 and 2e-8 at 60 and 80 elements); equilibrated it stays well within these
    // bounds of the exact value of the same matrices.
    struct Case {
        int n_elements;
        double bound;
    };
    for (const Case& c : {Case{10, 2e-12}, Case{40, 1e-9}, Case{60, 2e-9}, Case{80, 5e-9}}) {
        SCOPED_TRACE(c.n_elements);
        const Pencil p = pinned_column(c.n_elements);
        const double reference = extended_precision_reference(p);
        const Solution s = solve(p.K, p.G);
        ASSERT_EQ(s.status, AnalysisOutcome::success);
        EXPECT_LT(std::abs(s.lambda / reference - 1), c.bound);
        // The reference itself converges on the Euler load like h^4.
        EXPECT_LT(reference / p.euler - 1, 1.5e-5 * std::pow(10.0 / c.n_elements, 4));
    }
}

TEST_F(EigenSolution, BadlyScaledDiagonalGivesTheSameEigenvalue) {
    // A well-scaled symmetric pencil and the same pencil in other units: K = S K0 S and
    // G = S G0 S have the same eigenvalues and the vectors S^-1 x0.
    Eigen::MatrixXd K0(4, 4), G0(4, 4);
    K0 << 2.0, -0.9, 0.3, 0.1,  //
        -0.9, 2.5, -0.8, 0.2,   //
        0.3, -0.8, 3.0, -1.1,   //
        0.1, 0.2, -1.1, 1.8;
    G0 << -1.0, 0.2, 0.0, 0.1,  //
        0.2, -0.8, 0.3, 0.0,    //
        0.0, 0.3, -1.2, 0.25,   //
        0.1, 0.0, 0.25, -0.6;
    const Eigen::VectorXd scale = vec({1.0, 3.1e6, 1.0, 2.7e-3});  // diagonal 1 ... 1e13
    const Eigen::MatrixXd K = scale.asDiagonal() * K0 * scale.asDiagonal();
    const Eigen::MatrixXd G = scale.asDiagonal() * G0 * scale.asDiagonal();
    ASSERT_GT(K.diagonal().maxCoeff() / K.diagonal().minCoeff(), 1e12);

    const Solution well = solve(K0, G0);
    const Solution bad = solve(K, G);
    ASSERT_EQ(well.status, AnalysisOutcome::success);
    ASSERT_EQ(bad.status, AnalysisOutcome::success);
    EXPECT_GT(well.lambda, 0.0);
    EXPECT_NEAR(bad.lambda / well.lambda, 1.0, 8 * std::numeric_limits<double>::epsilon());
    const Eigen::VectorXd back = scale.cwiseProduct(bad.phi);
    EXPECT_LT((direction(back) - direction(well.phi)).cwiseAbs().maxCoeff(), 1e-13);
}

// ---------------------------------------------------------------------------------------
// Leaving out the left eigenvectors changes nothing that is used.

std::vector<std::pair<const char*, Pencil>> driver_pencils() {
    std::vector<std::pair<const char*, Pencil>> pencils;
    pencils.push_back(
        {"diagonal",
         {vec({9, 4, 5, 1}).asDiagonal(), Eigen::MatrixXd(vec({-3, -2, 1, 1}).asDiagonal()), 0}});
    std::srand(7);
    pencils.push_back(
        {"random nonsymmetric", {Eigen::MatrixXd::Random(9, 9), Eigen::MatrixXd::Random(9, 9), 0}});
    Pencil singular{Eigen::MatrixXd::Random(6, 6), Eigen::MatrixXd::Random(6, 6), 0};
    singular.G.col(2).setZero();
    singular.G.row(4).setZero();
    pencils.push_back({"singular geometric stiffness", singular});
    pencils.push_back({"pinned column, 5 elements", pinned_column(5)});
    pencils.push_back({"pinned column, 30 elements", pinned_column(30)});
    return pencils;
}

TEST_F(EigenSolution, LeftVectorsDoNotChangeTheResults) {
    for (const auto& [name, p] : driver_pencils()) {
        SCOPED_TRACE(name);
        Eigen::MatrixXd a1 = p.K, b1 = -p.G, a2 = p.K, b2 = -p.G;
        GeneralizedEigenOutput with, without;
        ASSERT_EQ(run_generalized_eigen_driver(a1, b1, true, with), AnalysisOutcome::success);
        ASSERT_EQ(run_generalized_eigen_driver(a2, b2, false, without), AnalysisOutcome::success);
        EXPECT_EQ(with.vl.rows(), p.K.rows());
        EXPECT_GT(with.vl.cwiseAbs().maxCoeff(), 0.0);
        // Bit for bit: the same values in the same order and the same right vectors.
        EXPECT_EQ(with.alphar, without.alphar);
        EXPECT_EQ(with.alphai, without.alphai);
        EXPECT_EQ(with.beta, without.beta);
        EXPECT_EQ(with.vr, without.vr);
    }
}

TEST_F(EigenSolution, DriverSolvesTheRandomPencil) {
    // Each finite real eigenvalue of the driver satisfies det(A - lambda B) = 0 through its
    // right vector: (beta A - alphar B) x = 0.
    const auto pencils = driver_pencils();
    const Pencil& p = pencils[1].second;
    Eigen::MatrixXd a = p.K, b = -p.G;
    GeneralizedEigenOutput out;
    ASSERT_EQ(run_generalized_eigen_driver(a, b, false, out), AnalysisOutcome::success);
    int n_real = 0;
    for (Eigen::Index j = 0; j < out.beta.size(); ++j) {
        if (out.alphai(j) != 0.0) continue;
        ++n_real;
        const Eigen::VectorXd r = (out.beta(j) * p.K + out.alphar(j) * p.G) * out.vr.col(j);
        EXPECT_LT(r.norm(), 1e-12) << j;
    }
    EXPECT_GT(n_real, 0);
}

}  // namespace
}  // namespace tarnovel
