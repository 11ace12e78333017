// One buckling analysis called directly with given end forces: the columns each mode writes
// and their shapes and scaling, what a failure leaves behind, and how supports, springs and
// loads at points enter K and G.
#include "analysis/buckling_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/eigen_solution.h"
#include "support/buckling_mode_support.h"
#include "support/solve_fixture.h"

namespace tarnovel::testing {
namespace {

using std::numbers::pi;

constexpr double span = 6000.0;    // [mm]
constexpr double sentinel = 0.25;  // what the caller put into eigenmodes

struct Outcome {
    AnalysisOutcome status = AnalysisOutcome::eigen_solution_failed;  // until written
    double mu = -99.0;
};

// A fork-supported IPE 300 span of two beams (ten elements, node 6 at midspan) and a
// mono-symmetric section 2 for members of two sections.
class BucklingTest : public SolveTest {
  protected:
    void SetUp() override {
        ipe300_and_steel();
        put_row(section_table, 2, {2, nan, 200, 16, 400, 10, 100, 12, 0});
        beams(2, span);
        support(1, 1, fork_fixed_u);
        support(2, 3, fork);
        model.eps_t_limit = 0.5;
    }
    void make_mesh(int n_elements = 10) {
        mesh();
        ASSERT_EQ(model.n_elements, n_elements);
        ASSERT_TRUE(user.boxes.empty()) << first_box();
    }
    // Every element under the normal force N [N] and the bending moment M [N mm].
    std::vector<double> uniform_forces(double N, double M) const {
        std::vector<double> f(6 * model.n_elements, 0.0);
        for (size_t k = 0; k < f.size(); k += 6) {
            f[k] = f[k + 3] = N;
            f[k + 2] = f[k + 5] = M;
        }
        return f;
    }
    Outcome run(BucklingMode mode, const std::vector<double>& forces, Eigen::MatrixXd& modes) {
        Outcome r;
        buckling_analysis(user, model, mode, 6 * model.n_elements, forces, r.mu, modes, r.status);
        return r;
    }
    Outcome run(BucklingMode mode, const std::vector<double>& forces) {
        Eigen::MatrixXd modes = Eigen::MatrixXd::Constant(model.n_nodes, 10, sentinel);
        return run(mode, forces, modes);
    }
    // Support rows in the order of their points, as the model check leaves them sorted; the
    // rows after them are emptied.
    void supports_in_point_order(const std::vector<Flags>& flags,
                                 std::vector<int> points = {1, 2, 3}) {
        tables.grid(support_table)->clear();
        for (size_t i = 0; i < flags.size(); ++i)
            support(static_cast<int>(i) + 1, points[i], flags[i]);
    }
    // x [mm] of node k along the member of equal elements.
    double node_x(int k) const { return (k - 1) * span / model.n_elements; }
};

// A displacement column and the column of its slope: the slope column holds the derivative
// times slope_sign (+1 for phi_z = v', -1 for phi_y = -w' and phi_x' taken as -phi_x').
struct ColumnPair {
    int displacement, slope;
    double slope_sign;
};

struct ModeColumns {
    BucklingMode mode;
    const char* name;
    std::vector<ColumnPair> pairs;
};

const ModeColumns mode_columns[] = {
    {BucklingMode::LT, "LT", {{1, 3, +1.0}, {2, 4, -1.0}}},
    {BucklingMode::T, "T", {{5, 6, -1.0}}},
    {BucklingMode::BKy, "BKy", {{7, 8, -1.0}}},
    {BucklingMode::BKz, "BKz", {{9, 10, +1.0}}},
};

TEST_F(BucklingTest, EachModeWritesOnlyItsColumnsAsScaledHalfSines) {
    make_mesh();
    for (const ModeColumns& mc : mode_columns) {
        SCOPED_TRACE(mc.name);
        // LT of a doubly symmetric section under compression alone would leave the twist
        // uncoupled (noise); a constant moment couples v and phi_x.
        const std::vector<double> forces =
            mc.mode == BucklingMode::LT ? uniform_forces(0, 50e6) : uniform_forces(-100e3, 0);
        Eigen::MatrixXd modes = Eigen::MatrixXd::Constant(model.n_nodes, 10, sentinel);
        const Outcome r = run(mc.mode, forces, modes);
        ASSERT_EQ(r.status, AnalysisOutcome::success);
        EXPECT_TRUE(std::isfinite(r.mu) && r.mu > 0) << r.mu;

        std::vector<bool> own(10, false);
        for (const ColumnPair& p : mc.pairs) own[p.displacement - 1] = own[p.slope - 1] = true;
        for (int c = 1; c <= 10; ++c) {
            if (own[c - 1]) {
                EXPECT_EQ(modes.col(c - 1).cwiseAbs().maxCoeff(), 1.0) << "column " << c;
            } else {
                EXPECT_TRUE((modes.col(c - 1).array() == sentinel).all()) << "column " << c;
            }
        }
        // A fork-supported span buckles in a half sine; its slope is a cosine. At the nodes of
        // equal elements they are an exact eigenvector of the discrete system, so what
        // remains is the eigen solution's error: its inverse iteration stops once the value
        // has settled, and the vector then lies within about 1e-12 of the mode (the next
        // mode's factor is about twice as high or more). Measured: 1.9e-12 (LT's slope).
        const double tol = 2e-11;
        const int mid = model.n_elements / 2 + 1;
        for (const ColumnPair& p : mc.pairs) {
            const double s = modes(mid - 1, p.displacement - 1) > 0 ? 1.0 : -1.0;
            for (int k = 1; k <= model.n_nodes; ++k) {
                const double a = pi * node_x(k) / span;
                EXPECT_NEAR(modes(k - 1, p.displacement - 1), s * std::sin(a), tol)
                    << "column " << p.displacement << " node " << k;
                EXPECT_NEAR(modes(k - 1, p.slope - 1), p.slope_sign * s * std::cos(a), tol)
                    << "column " << p.slope << " node " << k;
            }
        }
    }
}

TEST_F(BucklingTest, FailureLeavesFactorZeroAndModesUntouched) {
    make_mesh();
    std::vector<double> not_finite = uniform_forces(-100e3, 0);
    not_finite[6 * 4] = nan;  // N1 of element 5
    struct Case {
        const char* name;
        BucklingMode mode;
        std::vector<double> forces;
        AnalysisOutcome status;
    };
    const Case cases[] = {
        {"force not a number", BucklingMode::BKz, not_finite, AnalysisOutcome::not_finite},
        {"force not a number, LT", BucklingMode::LT, not_finite, AnalysisOutcome::not_finite},
        {"too few end forces", BucklingMode::BKy, std::vector<double>(6, -100e3),
         AnalysisOutcome::bad_arguments},
        {"mode 0", static_cast<BucklingMode>(0), uniform_forces(-100e3, 0),
         AnalysisOutcome::bad_arguments},
        {"mode 5", static_cast<BucklingMode>(5), uniform_forces(-100e3, 0),
         AnalysisOutcome::bad_arguments},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Eigen::MatrixXd modes = Eigen::MatrixXd::Constant(model.n_nodes, 10, sentinel);
        const Outcome r = run(c.mode, c.forces, modes);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.mu, 0.0);
        EXPECT_TRUE((modes.array() == sentinel).all());
    }
}

TEST_F(BucklingTest, EigenmodesTooSmallIsAFailureNotAWriteOutside) {
    make_mesh();
    Eigen::MatrixXd modes = Eigen::MatrixXd::Constant(model.n_nodes - 1, 10, sentinel);
    Outcome r = run(BucklingMode::BKz, uniform_forces(-100e3, 0), modes);
    EXPECT_EQ(r.status, AnalysisOutcome::bad_arguments);
    EXPECT_TRUE((modes.array() == sentinel).all());
    Eigen::MatrixXd narrow = Eigen::MatrixXd::Constant(model.n_nodes, 9, sentinel);
    r = run(BucklingMode::BKz, uniform_forces(-100e3, 0), narrow);
    EXPECT_EQ(r.status, AnalysisOutcome::bad_arguments);
    EXPECT_TRUE((narrow.array() == sentinel).all());
}

TEST_F(BucklingTest, MemberFreeToMoveInAModeIsAMechanismOfThatModeOnly) {
    struct Case {
        const char* name;
        Flags end_1, end_3;
        bool mechanism[4];  // LT, T, BKy, BKz
    };
    const Case cases[] = {
        {"forks", fork_fixed_u, fork, {false, false, false, false}},
        {"no twist support",
         {1, 1, 1, 0, 0, 0, 0},
         {0, 1, 1, 0, 0, 0, 0},
         {true, true, false, false}},
        {"no lateral support",
         {1, 0, 1, 1, 0, 0, 0},
         {0, 0, 1, 1, 0, 0, 0},
         {true, false, false, true}},
        {"lateral support at one end",
         {1, 1, 1, 1, 0, 0, 0},
         {0, 0, 1, 1, 0, 0, 0},
         {true, false, false, true}},
        {"vertical support at one end",
         {1, 1, 1, 1, 0, 0, 0},
         {0, 1, 0, 1, 0, 0, 0},
         {false, false, true, false}},
        {"twist held by warping only",
         {1, 1, 1, 0, 0, 0, 1},
         {0, 1, 1, 0, 0, 0, 1},
         {true, true, false, false}},
        {"flags of 2 fix nothing",
         {1, 1, 1, 2, 0, 0, 0},
         {0, 2, 1, 2, 0, 0, 0},
         {true, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support(1, 1, c.end_1);
        support(2, 3, c.end_3);
        make_mesh();
        const std::vector<double> forces = uniform_forces(-100e3, 20e6);
        for (const BucklingMode mode : every_mode) {
            const Outcome r = run(mode, forces);
            EXPECT_EQ(r.status, c.mechanism[mode_index(mode)] ? AnalysisOutcome::member_not_held
                                                              : AnalysisOutcome::success)
                << "mode " << mode;
            if (c.mechanism[mode_index(mode)]) {
                EXPECT_EQ(r.mu, 0.0);
            }
        }
    }
}

TEST_F(BucklingTest, InPlaneLoadsAndLoadsAtTheShearCentreChangeNothing) {
    make_mesh();
    const std::vector<double> forces = uniform_forces(-50e3, 50e6);
    double base[4];
    for (const BucklingMode mode : every_mode) base[mode_index(mode)] = run(mode, forces).mu;
    // Fx and My at points and qx along the beams take no part; a load Fz at the shear centre
    // (zm = 0 for IPE 300) has no lever.
    add_point_load(1, 2, 30, 40, section_value(sec_zm), 25);
    add_point_load(2, 3, -10, 0, -150, 5);
    add_beam_load(1, 1, 7, 0, 0);
    make_mesh();
    for (const BucklingMode mode : every_mode) {
        const Outcome r = run(mode, forces);
        ASSERT_EQ(r.status, AnalysisOutcome::success);
        EXPECT_NEAR(r.mu, base[mode_index(mode)], 1e-12 * base[mode_index(mode)])
            << "mode " << mode;
    }
}

TEST_F(BucklingTest, LoadAboveTheShearCentreLowersTheLateralTorsionalFactor) {
    make_mesh();
    const std::vector<double> forces = uniform_forces(0, 50e6);
    const double at_centre = run(BucklingMode::LT, forces).mu;
    // Heights are positive downwards: -150 mm is the top flange of an IPE 300.
    add_point_load(1, 2, 0, 20, -150, 0);
    make_mesh();
    const double on_top = run(BucklingMode::LT, forces).mu;
    add_point_load(1, 2, 0, 20, 150, 0);
    make_mesh();
    const double below = run(BucklingMode::LT, forces).mu;
    EXPECT_LT(on_top, at_centre * 0.98);
    EXPECT_GT(below, at_centre * 1.02);
    // Two rows at one point add their Fz (z_Fz - zm).
    add_point_load(1, 2, 0, 12, -150, 0);
    add_point_load(2, 2, 0, 8, -150, 0);
    make_mesh();
    EXPECT_NEAR(run(BucklingMode::LT, forces).mu, on_top, 1e-10 * on_top);
}

TEST_F(BucklingTest, StiffMidspanSpringHalvesTheBucklingLength) {
    make_mesh();
    const std::vector<double> forces = uniform_forces(-100e3, 0);
    const double free_y = run(BucklingMode::BKy, forces).mu,
                 free_z = run(BucklingMode::BKz, forces).mu;
    // Cw and Cv of 1e7 kN/m at the shear centre: nearly a support, so the column buckles in
    // two half waves, at four times the Euler load (pi^2 E I / (L/2)^2).
    add_point_spring(1, 2, 1e7, 1e7, section_value(sec_zm), 0, 0, 0);
    make_mesh();
    EXPECT_NEAR(run(BucklingMode::BKy, forces).mu / free_y, 4.0, 4.0 * 2e-3);
    EXPECT_NEAR(run(BucklingMode::BKz, forces).mu / free_z, 4.0, 4.0 * 2e-3);
}

TEST_F(BucklingTest, StiffEndSpringsActAsFixities) {
    make_mesh();
    const std::vector<double> forces = uniform_forces(-100e3, 0);
    const double Iy = section_value(sec_Iy), Iw = section_value(sec_Iw);
    const double It = section_value(sec_It), im = section_value(sec_im);
    const double E = 210000.0, G = E / 2.6;
    // A rotational spring Cphi_y of 1e9 kNm/rad at point 1: pinned at one end, clamped at the
    // other, N = (4.4934 / L)^2 E Iy, 4.4934 being the root of tan(x) = x.
    // Warping springs Cwarp of 1e9 kNm^3/rad at both ends: warping held, so the torsional
    // buckling length halves: N_T = (G It + 4 pi^2 E Iw / L^2) / im^2.
    add_point_spring(1, 1, 0, 0, 0, 0, 1e9, 1e9);
    add_point_spring(2, 3, 0, 0, 0, 0, 0, 1e9);
    make_mesh();
    const double root = 4.493409457909064;
    const double N_y = root * root * E * Iy / (span * span);
    const double N_T = (G * It + 4 * pi * pi * E * Iw / (span * span)) / (im * im);
    EXPECT_NEAR(run(BucklingMode::BKy, forces).mu, N_y / 100e3, 1e-3 * N_y / 100e3);
    EXPECT_NEAR(run(BucklingMode::T, forces).mu, N_T / 100e3, 1e-3 * N_T / 100e3);
    // The same with the fixities themselves: phi_y at point 1, phi_x' at both ends.
    tables.grid(node_spring_table)->clear();
    supports_in_point_order({{1, 1, 1, 1, 1, 0, 1}, {0, 1, 1, 1, 0, 0, 1}}, {1, 3});
    make_mesh();
    EXPECT_NEAR(run(BucklingMode::BKy, forces).mu, N_y / 100e3, 1e-3 * N_y / 100e3);
    EXPECT_NEAR(run(BucklingMode::T, forces).mu, N_T / 100e3, 1e-3 * N_T / 100e3);
}

TEST_F(BucklingTest, LateralSpringHoldsBestAtTheCompressedFlange) {
    make_mesh();
    // A sagging moment (positive: it stretches the bottom, towards positive w) compresses the
    // top flange, which moves furthest sideways when the span buckles.
    const std::vector<double> forces = uniform_forces(0, 50e6);
    const double free_span = run(BucklingMode::LT, forces).mu;
    double mu[3];
    const double heights[3] = {-150, section_value(sec_zm), 150};  // top, centre, bottom
    for (int i = 0; i < 3; ++i) {
        add_point_spring(1, 2, 0, 50, heights[i], 0, 0, 0);
        make_mesh();
        mu[i] = run(BucklingMode::LT, forces).mu;
    }
    EXPECT_GT(mu[0], mu[1] * 1.05);
    EXPECT_GT(mu[1], mu[2] * 1.02);
    EXPECT_GT(mu[2], free_span);
}

TEST_F(BucklingTest, TwoSpringRowsAtOnePointActAsTheirSum) {
    const std::vector<double> values[] = {{1, 200, 300, -100, 40, 50, 6},
                                          {2, 400, 100, -100, 60, 70, 9}};
    for (int row = 1; row <= 2; ++row) {
        std::vector<double> v = values[row - 1];
        add_point_spring(row, 2, v[1], v[2], v[3], v[4], v[5], v[6]);
    }
    make_mesh();
    const std::vector<double> forces = uniform_forces(-200e3, 30e6);
    double two_rows[4];
    for (const BucklingMode mode : every_mode) two_rows[mode_index(mode)] = run(mode, forces).mu;
    tables.grid(node_spring_table)->clear();
    add_point_spring(1, 2, 600, 400, -100, 100, 120, 15);
    make_mesh();
    ASSERT_EQ(model.n_node_springs, 1);
    for (const BucklingMode mode : every_mode) {
        const Outcome r = run(mode, forces);
        EXPECT_NEAR(r.mu, two_rows[mode_index(mode)], 1e-9 * r.mu) << "mode " << mode;
    }
}

TEST_F(BucklingTest, SupportFlagsOutsideTheModeOrOtherThanOneFixNothing) {
    make_mesh();
    const std::vector<double> forces = uniform_forces(-100e3, 20e6);
    double base[4];
    for (const BucklingMode mode : every_mode) base[mode_index(mode)] = run(mode, forces).mu;
    struct Case {
        BucklingMode mode;
        Flags midspan;  // u, v, w, phi_x, phi_y, phi_z, phi_x'
    };
    const Case cases[] = {
        {BucklingMode::LT, {1, 0, 1, 0, 1, 0, 0}},  {BucklingMode::T, {1, 1, 1, 0, 1, 1, 0}},
        {BucklingMode::BKy, {1, 1, 0, 1, 0, 1, 1}}, {BucklingMode::BKz, {1, 0, 1, 1, 1, 0, 1}},
        {BucklingMode::LT, {2, 2, 2, 2, 2, 2, 2}},  {BucklingMode::T, {-1, -1, -1, -1, -1, -1, -1}},
        {BucklingMode::BKy, {2, 2, 2, 2, 2, 2, 2}}, {BucklingMode::BKz, {3, 3, 3, 3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.midspan));
        supports_in_point_order({fork_fixed_u, c.midspan, fork});
        make_mesh();
        ASSERT_EQ(model.n_supports, 3);
        const Outcome r = run(c.mode, forces);
        ASSERT_EQ(r.status, AnalysisOutcome::success);
        EXPECT_NEAR(r.mu, base[mode_index(c.mode)], 1e-12 * base[mode_index(c.mode)])
            << "mode " << c.mode;
    }
}

TEST_F(BucklingTest, SeveralSupportRowsAtOnePointFixTheUnionOfTheirFlags) {
    make_mesh();
    const std::vector<double> forces = uniform_forces(0, 50e6);
    const double unbraced = run(BucklingMode::LT, forces).mu;
    supports_in_point_order({fork_fixed_u, {0, 1, 0, 1, 0, 0, 0}, fork});
    make_mesh();
    const double one_row = run(BucklingMode::LT, forces).mu;
    supports_in_point_order({fork_fixed_u, {0, 1, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0}, fork},
                            {1, 2, 2, 3});
    make_mesh();
    ASSERT_EQ(model.n_supports, 4);
    const Outcome r = run(BucklingMode::LT, forces);
    ASSERT_EQ(r.status, AnalysisOutcome::success);
    EXPECT_NEAR(r.mu, one_row, 1e-12 * one_row);
    // Braced at midspan the span buckles in two half waves: a clearly higher factor.
    EXPECT_GT(one_row, 2.0 * unbraced);
}

// A spring or load at a point takes zm of the element that ends there (element 1 at the
// first point): at that height it has no lever on the twist and leaves the torsional factor
// as it was; at the height of the other section's shear centre it has one.
TEST_F(BucklingTest, SpringsAndLoadsAtAPointTakeZmOfTheElementEndingThere) {
    put_row(beam_table, 2, {2, span / 2, 2, 1});  // beam 2 of the mono-symmetric section
    make_mesh(11);
    const double zm1 = model.section_data(1, sec_zm), zm2 = model.section_data(2, sec_zm);
    ASSERT_GT(std::fabs(zm2 - zm1), 20.0);
    const std::vector<double> forces = uniform_forces(-100e3, 0);
    // The twist is held away from the point under test, so that the point's twist is free.
    const Flags held_at_midspan[] = {
        {1, 1, 1, 0, 0, 0, 0}, {0, 1, 1, 1, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0}};
    const Flags held_at_ends[] = {fork_fixed_u, {0, 0, 0, 0, 0, 0, 0}, fork};
    struct Case {
        int point;
        double zm_named, zm_other;
    };
    const Case cases[] = {{1, zm1, zm2}, {2, zm1, zm2}, {3, zm2, zm1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        const Flags* flags = c.point == 2 ? held_at_ends : held_at_midspan;
        supports_in_point_order({flags[0], flags[1], flags[2]});
        tables.grid(node_load_table)->clear();
        tables.grid(node_spring_table)->clear();
        make_mesh(11);
        const double base = run(BucklingMode::T, forces).mu;
        ASSERT_GT(base, 0.0);

        add_point_spring(1, c.point, 0, 1e4, c.zm_named, 0, 0, 0);
        add_point_load(1, c.point, 0, 500, c.zm_named, 0);
        make_mesh(11);
        EXPECT_NEAR(run(BucklingMode::T, forces).mu, base, 1e-10 * base);

        add_point_spring(1, c.point, 0, 1e4, c.zm_other, 0, 0, 0);
        add_point_load(1, c.point, 0, 0, 0, 0);
        make_mesh(11);
        EXPECT_GT(run(BucklingMode::T, forces).mu, base * 1.01);

        add_point_spring(1, c.point, 0, 0, 0, 0, 0, 0);
        add_point_load(1, c.point, 0, 500, c.zm_other, 0);
        make_mesh(11);
        EXPECT_GT(std::fabs(run(BucklingMode::T, forces).mu - base), base * 0.01);
    }
}

}  // namespace
}  // namespace tarnovel::testing
