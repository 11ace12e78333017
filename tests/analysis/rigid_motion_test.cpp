// Whether supports, springs at points and springs along beams hold the member against every
// rigid motion of an analysis: first order (u, w with phi_y), LT (v with phi_z, and the
// twist), T (the twist), BKy (w with phi_y) and BKz (v with phi_z). Each case is also put to
// the stiffness that the analysis assembles, which the rule does not use: positive definite
// over the free degrees of freedom exactly when the member is held.
#include "analysis/rigid_motion.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <utility>
#include <vector>

#include "analysis/buckling_analysis.h"
#include "analysis/buckling_system.h"
#include "analysis/mesh.h"
#include "support/solve_fixture.h"

namespace tarnovel::testing {
namespace {

// Analysis 0 is the first-order analysis, 1-4 the buckling modes LT, T, BKy, BKz.
bool mechanism_in(const Model& model, int analysis) {
    return analysis == 0 ? is_first_order_mechanism(model)
                         : is_mechanism(model, static_cast<BucklingMode>(analysis));
}

// The smallest eigenvalue of the stiffness over the free degrees of freedom, scaled to a unit
// diagonal (D^-1/2 K D^-1/2) so that displacements and rotations weigh alike: a held member
// gives a clearly positive value, a rigid motion r left free gives K r = 0 and so a value of
// the rounding's size, and a spring that makes the stiffness indefinite a negative one.
double scaled_smallest_eigenvalue(const Eigen::MatrixXd& K) {
    if (!K.allFinite()) return nan;
    const Eigen::VectorXd d = K.diagonal();
    if (d.size() == 0) return 1.0;  // nothing free: nothing can move
    if ((d.array() <= 0).any()) return d.minCoeff();
    const Eigen::VectorXd s = d.cwiseSqrt().cwiseInverse();
    const Eigen::MatrixXd scaled = s.asDiagonal() * K * s.asDiagonal();
    return Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(scaled, Eigen::EigenvaluesOnly)
        .eigenvalues()
        .minCoeff();
}

// The free part of the elastic stiffness that the buckling analysis assembles (elements,
// springs along beams and at points) for analysis 0-4. The first-order analysis moves u, w
// and phi_y, held where a support's first-order flags say so; it shares its w and phi_y
// block with the BKy assembly but is assembled apart, so the two check each other. Its u
// block, which no buckling mode keeps, is the chain of the elements' axial stiffnesses
// E A / L, uncoupled from w and phi_y in a straight member.
Eigen::MatrixXd free_stiffness(kit::UserPort& user, Model& model, int analysis) {
    const std::vector<double> no_forces(6 * static_cast<size_t>(model.n_elements), 0.0);
    const BucklingMode mode = analysis == 0 ? BucklingMode::BKy : BucklingMode(analysis);
    const BucklingSystem system = assemble_buckling_system(user, model, mode, no_forces);
    const Eigen::MatrixXd K = dense_matrix(system.K);
    if (analysis != 0) {
        const std::vector<int> free = free_dofs(system);
        Eigen::MatrixXd Kf(free.size(), free.size());
        for (size_t i = 0; i < free.size(); ++i)
            for (size_t j = 0; j < free.size(); ++j) Kf(i, j) = K(free[i], free[j]);
        return Kf;
    }
    // Rows of the first-order stiffness: u of every node first, then w and phi_y as the
    // BKy system numbers them; -1 marks a degree of freedom that a support holds.
    const int n = model.n_nodes;
    std::vector<char> held(static_cast<size_t>(dofs_per_node) * n, 0);
    for (int s = 1; s <= model.n_supports; ++s) {
        const SupportDofs sup = support_dofs(user, model, s);
        if (sup.node < 1 || sup.node > n) continue;
        const int dof[3] = {dof_u, dof_w, dof_phi_y};
        for (int i = 0; i < 3; ++i)
            if (sup.flags[i] == 1) held[system_dof(sup.node, dof[i])] = 1;
    }
    std::vector<int> u_index(n, -1), bending;
    int size = 0;
    for (int k = 1; k <= n; ++k)
        if (!held[system_dof(k, dof_u)]) u_index[k - 1] = size++;
    for (int k = 1; k <= n; ++k)
        for (int d : {dof_w, dof_phi_y})
            if (!held[system_dof(k, d)]) bending.push_back(row_of(system, system_dof(k, d)));
    Eigen::MatrixXd Kf = Eigen::MatrixXd::Zero(size + bending.size(), size + bending.size());
    for (int e = 1; e <= model.n_elements; ++e) {
        const ElementProperties p = element_properties(model, e);
        const double k = p.E * p.A / element_length(user, model, e);
        const int a = u_index[e - 1], b = u_index[e];
        if (a >= 0) Kf(a, a) += k;
        if (b >= 0) Kf(b, b) += k;
        if (a >= 0 && b >= 0) Kf(a, b) = Kf(b, a) = -k;
    }
    for (size_t i = 0; i < bending.size(); ++i)
        for (size_t j = 0; j < bending.size(); ++j)
            Kf(size + i, size + j) = K(bending[i], bending[j]);
    return Kf;
}

// Below this, the scaled stiffness is singular to rounding: the rigid motions of the cases
// give at most 6e-16 in magnitude, the weakest holds (a lever of 0.01 mm) 3.4e-13. A spring
// of 1e-9 kN/m holds by the rule, but adds less than the rounding of the stiffness.
constexpr double singular_to_rounding = 1e-14;

// Whether the assembled stiffness holds the member in analysis 0-4: the check of the
// mechanism rule that does not use it. Adds the smallest scaled eigenvalue to a failure.
::testing::AssertionResult held_by_stiffness(kit::UserPort& user, Model& model, int analysis) {
    const double lambda = scaled_smallest_eigenvalue(free_stiffness(user, model, analysis));
    if (lambda > singular_to_rounding)
        return ::testing::AssertionSuccess() << "smallest scaled eigenvalue " << lambda;
    return ::testing::AssertionFailure() << "smallest scaled eigenvalue " << lambda;
}

struct SupportRow {
    int point;
    Flags flags;  // u, v, w, phi_x, phi_y, phi_z, phi_x'
};
// point, Cw, Cv [kN/m], z_Cv [mm], Cphi_x, Cphi_y, Cwarp; z_Cv = centre puts it at zm.
struct SpringRow {
    std::vector<double> values;
};
// beam, cw, cv, z_cv, cphi_x, S, z_S
struct BeamSpringRow {
    std::vector<double> values;
};

constexpr double centre = 1e9;  // stands for the shear centre's height in a spring row

struct Case {
    const char* name;
    std::vector<SupportRow> supports;
    std::vector<SpringRow> springs;
    std::vector<BeamSpringRow> bedding;
    bool mechanism[5];  // first order, LT, T, BKy, BKz
};

const Flags none{0, 0, 0, 0, 0, 0, 0};
const Flags u_only{1, 0, 0, 0, 0, 0, 0};
const Flags pin_in_plane{1, 0, 1, 0, 0, 0, 0};  // u and w
const Flags w_only{0, 0, 1, 0, 0, 0, 0};
const Flags v_only{0, 1, 0, 0, 0, 0, 0};

// Two beams of 3000 mm, points 1, 2 and 3 at x = 0, 3000 and 6000 mm.
const Case cases[] = {
    {"forks", {{1, fork_fixed_u}, {3, fork}}, {}, {}, {false, false, false, false, false}},
    {"clamped at one end", {{1, clamped}}, {}, {}, {false, false, false, false, false}},
    {"clamped, flags of 2", {{1, {2, 2, 2, 2, 2, 2, 2}}}, {}, {}, {true, true, true, true, true}},
    {"no supports", {}, {}, {}, {true, true, true, true, true}},
    {"no twist support",
     {{1, {1, 1, 1, 0, 0, 0, 0}}, {3, {0, 1, 1, 0, 0, 0, 0}}},
     {},
     {},
     {false, true, true, false, false}},
    {"twist held by warping only",
     {{1, {1, 1, 1, 0, 0, 0, 1}}, {3, {0, 1, 1, 0, 0, 0, 1}}},
     {},
     {},
     {false, true, true, false, false}},
    {"no u support",
     {{1, {0, 1, 1, 1, 0, 0, 0}}, {3, fork}},
     {},
     {},
     {true, false, false, false, false}},
    {"w at one point",
     {{1, fork_fixed_u}, {3, {0, 1, 0, 1, 0, 0, 0}}},
     {},
     {},
     {true, false, false, true, false}},
    {"w and phi_y at one point",
     {{1, {1, 1, 1, 1, 1, 0, 0}}, {3, {0, 1, 0, 1, 0, 0, 0}}},
     {},
     {},
     {false, false, false, false, false}},
    {"v at one point",
     {{1, fork_fixed_u}, {3, {0, 0, 1, 1, 0, 0, 0}}},
     {},
     {},
     {false, true, false, false, true}},
    {"v and phi_z at one point",
     {{1, {1, 1, 1, 1, 0, 1, 0}}, {3, {0, 0, 1, 1, 0, 0, 0}}},
     {},
     {},
     {false, false, false, false, false}},
    {"rows at one point add up",
     {{2, {1, 1, 0, 0, 0, 0, 0}}, {2, {0, 0, 1, 1, 1, 1, 0}}},
     {},
     {},
     {false, false, false, false, false}},
    {"w held by springs",
     {{1, {1, 1, 0, 1, 0, 0, 0}}, {3, {0, 1, 0, 1, 0, 0, 0}}},
     {{{1, 500, 0, 0, 0, 0, 0}}, {{3, 500, 0, 0, 0, 0, 0}}},
     {},
     {false, false, false, false, false}},
    {"w spring and phi_y spring at one point",
     {{1, {1, 1, 0, 1, 0, 0, 0}}, {3, v_only}},
     {{{1, 500, 0, 0, 0, 80, 0}}},
     {},
     {false, false, false, false, false}},
    {"one w spring",
     {{1, {1, 1, 0, 1, 0, 0, 0}}, {3, {0, 1, 0, 1, 0, 0, 0}}},
     {{{2, 500, 0, 0, 0, 0, 0}}},
     {},
     {true, false, false, true, false}},
    {"springs of zero or less hold nothing",
     {{1, {1, 1, 0, 1, 0, 0, 0}}, {3, {0, 1, 0, 1, 0, 0, 0}}},
     {{{1, 0, 0, 0, 0, 0, 0}}, {{3, -500, 0, 0, 0, 0, 0}}},
     {},
     {true, false, false, true, false}},
    {"w held by bedding",
     {{1, {1, 1, 0, 1, 0, 0, 0}}, {3, {0, 1, 0, 1, 0, 0, 0}}},
     {},
     {{{2, 100, 0, 0, 0, 0, 0}}},
     {false, false, false, false, false}},
    {"twist held by torsional springs",
     {{1, {1, 1, 1, 0, 0, 0, 0}}, {3, {0, 1, 1, 0, 0, 0, 0}}},
     {{{2, 0, 0, 0, 50, 0, 0}}},
     {},
     {false, false, false, false, false}},
    {"twist held by a lateral spring off the shear centre",
     {{1, {1, 1, 1, 0, 0, 0, 0}}, {3, {0, 1, 1, 0, 0, 0, 0}}},
     {{{2, 0, 300, -150, 0, 0, 0}}},
     {},
     {false, false, false, false, false}},
    {"lateral spring at the shear centre holds no twist",
     {{1, {1, 1, 1, 0, 0, 0, 0}}, {3, {0, 1, 1, 0, 0, 0, 0}}},
     {{{2, 0, 300, centre, 0, 0, 0}}},
     {},
     {false, true, true, false, false}},
    {"eccentric lateral spring and one lateral support",
     {{1, pin_in_plane}, {3, {0, 1, 1, 0, 0, 0, 0}}},
     {{{1, 0, 300, -150, 0, 0, 0}}},
     {},
     {false, true, false, false, false}},
    {"two lateral springs at two heights",
     {{1, pin_in_plane}, {3, w_only}},
     {{{1, 0, 300, -150, 0, 0, 0}}, {{1, 0, 300, 150, 0, 0, 0}}, {{3, 0, 300, centre, 0, 0, 0}}},
     {},
     {false, false, false, false, false}},
    {"lateral bedding at the shear centre and torsional bedding",
     {{1, pin_in_plane}, {3, w_only}},
     {},
     {{{1, 0, 20, centre, 5, 0, 0}}},
     {false, false, false, false, false}},
    {"lateral bedding off the shear centre",
     {{1, pin_in_plane}, {3, w_only}},
     {},
     {{{1, 0, 20, -150, 0, 0, 0}}},
     {false, true, false, false, false}},
    {"eccentric lateral bedding and one lateral support",
     {{1, {1, 1, 1, 0, 0, 0, 0}}, {3, w_only}},
     {},
     {{{2, 0, 20, -150, 0, 0, 0}}},
     {false, false, false, false, false}},
    {"shear stiffness and one lateral support",
     {{1, fork_fixed_u}, {3, {0, 0, 1, 0, 0, 0, 0}}},
     {},
     {{{1, 0, 0, 0, 0, 4000, 0}}},
     {false, false, false, false, false}},
    {"springs off the member hold nothing",
     {{1, pin_in_plane}, {3, w_only}},
     {{{9, 0, 300, -150, 50, 0, 0}}, {{0, 0, 300, 150, 50, 0, 0}}},
     {{{5, 0, 20, -150, 5, 0, 0}}},
     {false, true, true, false, true}},
};

class RigidMotionTest : public SolveTest {
  protected:
    void SetUp() override {
        ipe300_and_steel();
        beams(2, 6000);
        model.eps_t_limit = 0.5;
    }
    void build(const Case& c) {
        int row = 1;
        for (const SupportRow& s : c.supports) support(row++, s.point, s.flags);
        row = 1;
        for (const SpringRow& s : c.springs) put_row(node_spring_table, row++, s.values);
        row = 1;
        for (const BeamSpringRow& s : c.bedding) put_row(beam_spring_table, row++, s.values);
        mesh();
    }
    void clear_tables() {
        for (const TableInfo& t : all_tables) {
            tables.grid(t)->clear();
        }
    }
    // The rule and the assembled stiffness both say what the case says of analysis 0-4.
    void expect_mechanism(int analysis, bool mechanism) {
        EXPECT_EQ(mechanism_in(model, analysis), mechanism) << "analysis " << analysis;
        if (mechanism)
            EXPECT_FALSE(held_by_stiffness(user, model, analysis)) << "analysis " << analysis;
        else
            EXPECT_TRUE(held_by_stiffness(user, model, analysis)) << "analysis " << analysis;
    }
    // Puts the shear centre's height where a row asks for it.
    void place_centre_heights() {
        const double zm = model.section_data(1, sec_zm);
        for (int i = 1; i <= model.n_node_springs; ++i)
            if (model.node_spring_data(i, 4) == centre) model.node_spring_data(i, 4) = zm;
        for (int i = 1; i <= model.n_beam_springs; ++i)
            if (model.beam_spring_data(i, 4) == centre) model.beam_spring_data(i, 4) = zm;
    }
};

TEST_F(RigidMotionTest, HoldsOfEachKindCountForTheModesTheyRestrain) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const TableInfo& t : all_tables) {
            tables.grid(t)->clear();
        }
        SetUp();
        build(c);
        ASSERT_GT(model.n_elements, 0);
        place_centre_heights();
        for (int mode = 0; mode <= 4; ++mode) expect_mechanism(mode, c.mechanism[mode]);
    }
}

// Springs at one point add up before they hold: rows that cancel hold nothing, in every mode
// that the spring restrains. Lateral springs add up per height, so rows that cancel at one
// height leave a row at another height its own lever, and nothing more.
const Case cancelling_springs[] = {
    {"w springs that cancel at one point",
     {{1, {1, 1, 0, 1, 0, 0, 0}}, {3, {0, 1, 0, 1, 0, 0, 0}}},
     {{{1, 500, 0, 0, 0, 0, 0}}, {{1, -500, 0, 0, 0, 0, 0}}, {{3, 500, 0, 0, 0, 0, 0}}},
     {},
     {true, false, false, true, false}},
    {"w springs of a positive sum at one point",
     {{1, {1, 1, 0, 1, 0, 0, 0}}, {3, {0, 1, 0, 1, 0, 0, 0}}},
     {{{1, -300, 0, 0, 0, 0, 0}}, {{1, 800, 0, 0, 0, 0, 0}}, {{3, 500, 0, 0, 0, 0, 0}}},
     {},
     {false, false, false, false, false}},
    {"phi_y springs that cancel at one point",
     {{1, {1, 1, 1, 1, 0, 0, 0}}, {3, {0, 1, 0, 1, 0, 0, 0}}},
     {{{1, 0, 0, 0, 0, 80, 0}}, {{1, 0, 0, 0, 0, -80, 0}}},
     {},
     {true, false, false, true, false}},
    {"lateral springs that cancel at one height",
     {{1, {1, 1, 1, 1, 0, 0, 0}}, {3, {0, 0, 1, 1, 0, 0, 0}}},
     {{{3, 0, 300, centre, 0, 0, 0}}, {{3, 0, -300, centre, 0, 0, 0}}},
     {},
     {false, true, false, false, true}},
    {"lateral springs of a positive sum at one height",
     {{1, {1, 1, 1, 1, 0, 0, 0}}, {3, {0, 0, 1, 1, 0, 0, 0}}},
     {{{3, 0, 300, centre, 0, 0, 0}}, {{3, 0, -100, centre, 0, 0, 0}}},
     {},
     {false, false, false, false, false}},
    {"lateral springs that cancel over two heights",
     {{1, {1, 1, 1, 1, 0, 0, 0}}, {3, {0, 0, 1, 1, 0, 0, 0}}},
     {{{3, 0, 300, -150, 0, 0, 0}}, {{3, 0, -300, 150, 0, 0, 0}}},
     {},
     {false, true, false, false, true}},
    {"cancelling off-centre rows leave the row at the shear centre",
     {{1, {1, 1, 1, 0, 0, 0, 0}}, {3, w_only}},
     {{{3, 0, 300, -150, 0, 0, 0}}, {{3, 0, -300, -150, 0, 0, 0}}, {{3, 0, 100, centre, 0, 0, 0}}},
     {},
     {false, true, true, false, false}},
    {"torsional springs that cancel at one point",
     {{1, {1, 1, 1, 0, 0, 0, 0}}, {3, {0, 1, 1, 0, 0, 0, 0}}},
     {{{2, 0, 0, 0, 50, 0, 0}}, {{2, 0, 0, 0, -50, 0, 0}}},
     {},
     {false, true, true, false, false}},
};

TEST_F(RigidMotionTest, SpringsAtOnePointHoldByTheirSum) {
    for (const Case& c : cancelling_springs) {
        SCOPED_TRACE(c.name);
        clear_tables();
        SetUp();
        build(c);
        ASSERT_GT(model.n_elements, 0);
        place_centre_heights();
        for (int mode = 0; mode <= 4; ++mode) expect_mechanism(mode, c.mechanism[mode]);
    }
}

TEST_F(RigidMotionTest, NanSpringSpoilsItsPointsSum) {
    // Only a model file can put a NaN into the arrays; every spring kind at point 3 gets one
    // row of a holding value and one NaN row; point 1 is held in u, v and w only.
    support(1, 1, {1, 1, 1, 0, 0, 0, 0});
    mesh();
    const double ok[] = {500, 300, 0, 50, 80};  // Cw, Cv, z_Cv, Cphi_x, Cphi_y
    model.n_node_springs = 2;
    model.node_spring_data(1, 1) = 3;
    model.node_spring_data(2, 1) = 3;
    for (int c = 2; c <= 6; ++c) {
        model.node_spring_data(1, c) = ok[c - 2];
        model.node_spring_data(2, c) = c == 4 ? 0.0 : nan;
    }
    for (int mode = 0; mode <= 4; ++mode) EXPECT_TRUE(mechanism_in(model, mode)) << mode;
    // Without the NaN row, the same springs hold point 3 in every mode.
    model.n_node_springs = 1;
    for (int mode = 0; mode <= 4; ++mode) EXPECT_FALSE(mechanism_in(model, mode)) << mode;
}

// The vertical plane of the first-order analysis and of BKy over four beams of 1500 mm,
// points 1..5 at x = 0, 1500, ..., 6000 mm. A point spring row is point, value.
struct PlaneCase {
    const char* name;
    std::vector<int> held_u, held_w, held_phi_y;  // supported points
    std::vector<std::pair<int, double>> Cw;       // [kN/m]
    std::vector<std::pair<int, double>> Cphi_y;   // [kNm/rad]
    bool bedding;                                 // cw along beam 2
    bool mechanism;                               // first order
    bool bky_mechanism;                           // BKy: u plays no part
    bool below_rounding = false;  // a hold too weak for the assembled stiffness to show
};

const PlaneCase plane_cases[] = {
    {"nothing", {}, {}, {}, {}, {}, false, true, true},
    {"simple span", {1}, {1, 5}, {}, {}, {}, false, false, false},
    {"simple span without u", {}, {1, 5}, {}, {}, {}, false, true, false},
    {"w at one point", {1}, {1}, {}, {}, {}, false, true, true},
    {"cantilever", {1}, {1}, {1}, {}, {}, false, false, false},
    {"w and phi_y at other points", {3}, {1}, {5}, {}, {}, false, false, false},
    {"phi_y only", {1}, {}, {1, 5}, {}, {}, false, true, true},
    {"u only", {1, 2, 3}, {}, {}, {}, {}, false, true, true},
    {"two w springs, one very soft",
     {1},
     {},
     {},
     {{2, 5.0}, {4, 1e-9}},
     {},
     false,
     false,
     false,
     true},
    {"w spring and w support", {1}, {1}, {}, {{5, 5.0}}, {}, false, false, false},
    {"w spring at the supported point", {1}, {3}, {}, {{3, 5.0}}, {}, false, true, true},
    {"w and phi_y springs at one point", {1}, {}, {}, {{2, 5.0}}, {{2, 1.0}}, false, false, false},
    {"w support and phi_y spring", {1}, {1}, {}, {}, {{4, 1.0}}, false, false, false},
    {"zero phi_y spring", {1}, {1}, {}, {}, {{1, 0.0}}, false, true, true},
    {"negative w springs", {1}, {}, {}, {{1, -5.0}, {5, -5.0}}, {}, false, true, true},
    {"NaN w spring", {1}, {1}, {}, {{5, nan}}, {}, false, true, true},
    {"bedding", {1}, {}, {}, {}, {}, true, false, false},
    {"bedding without u", {}, {1, 5}, {1}, {}, {}, true, true, false},
};

class PlaneRigidMotionTest : public RigidMotionTest {
  protected:
    // Supports and bedding through the tables, a point load Fz at point 3, then the point
    // springs straight into the arrays, where a NaN stays what it is.
    void build_plane(const PlaneCase& c) {
        clear_tables();
        ipe300_and_steel();
        beams(4, 6000);
        model.eps_t_limit = 0.5;
        int row = 1;
        for (int p = 1; p <= 5; ++p) {
            const auto has = [p](const std::vector<int>& points) {
                for (int q : points)
                    if (q == p) return 1.0;
                return 0.0;
            };
            const Flags flags{has(c.held_u), 0, has(c.held_w), 0, has(c.held_phi_y), 0, 0};
            if (flags != none) support(row++, p, flags);
        }
        if (c.bedding) put_row(beam_spring_table, 1, {2, 100, 0, 0, 0, 0, 0});
        add_point_load(1, 3, 0, 10, 0, 0);
        mesh();
        int i = 0;
        for (const auto& [p, k] : c.Cw) set_spring(++i, p, 2, k);
        for (const auto& [p, k] : c.Cphi_y) set_spring(++i, p, 6, k);
        model.n_node_springs = i;
    }
    void set_spring(int i, int point, int column, double value) {
        for (int col = 1; col <= 7; ++col) model.node_spring_data(i, col) = 0.0;
        model.node_spring_data(i, 1) = point;
        model.node_spring_data(i, column) = value;
    }
};

TEST_F(PlaneRigidMotionTest, FirstOrderAndBkyShareOneRule) {
    for (const PlaneCase& c : plane_cases) {
        SCOPED_TRACE(c.name);
        build_plane(c);
        ASSERT_EQ(model.n_points, 5);
        if (c.below_rounding) {
            EXPECT_EQ(is_first_order_mechanism(model), c.mechanism);
            EXPECT_EQ(is_mechanism(model, BucklingMode::BKy), c.bky_mechanism);
        } else {
            expect_mechanism(0, c.mechanism);
            expect_mechanism(static_cast<int>(BucklingMode::BKy), c.bky_mechanism);
        }
        // The analysis refuses exactly the mechanisms, and a held member solves.
        const FirstOrderSolution s = solve_first_order(user, model, 6 * model.n_elements);
        EXPECT_EQ(s.status,
                  c.mechanism ? AnalysisOutcome::member_not_held : AnalysisOutcome::success);
    }
}

TEST_F(RigidMotionTest, ZeroLengthBeamMakesNoSecondPointOfBedding) {
    // Beam 2 of no length: its bedding lies at one x only and cannot hold a rotation.
    put_row(beam_table, 1, {1, 6000, 1, 1});
    put_row(beam_table, 2, {2, 0, 1, 1});
    support(1, 1, {1, 1, 0, 1, 0, 0, 0});
    support(2, 3, {0, 1, 0, 1, 0, 0, 0});
    put_row(beam_spring_table, 1, {2, 100, 0, 0, 0, 0, 0});
    mesh();
    EXPECT_TRUE(is_first_order_mechanism(model));
    EXPECT_TRUE(is_mechanism(model, BucklingMode::BKy));
    put_row(beam_spring_table, 1, {1, 100, 0, 0, 0, 0, 0});
    mesh();
    EXPECT_FALSE(is_first_order_mechanism(model));
    EXPECT_FALSE(is_mechanism(model, BucklingMode::BKy));
}

TEST_F(RigidMotionTest, RoundingOfTheShearCentreIsNoLever) {
    // Lateral springs at the centroid of a doubly symmetric section, whose zm comes out as
    // 1e-14 mm rather than 0 for many plate sizes: they hold no twist. A lever of 0.01 mm does.
    support(1, 1, {1, 1, 1, 0, 0, 0, 0});
    support(2, 3, {0, 1, 1, 0, 0, 0, 0});
    struct Case {
        const char* name;
        double zm, z;
        bool node_spring;  // else bedding along both beams
        bool mechanism;
    };
    const Case cases[] = {
        {"spring, zm 1e-14", 1.05e-14, 0.0, true, true},
        {"spring, zm -1e-14", -1.04e-14, 0.0, true, true},
        {"bedding, zm 1e-14", 1.05e-14, 0.0, false, true},
        {"spring, lever 0.01 mm", 0.0, -0.01, true, false},
        {"bedding, lever 0.01 mm", 0.0, 0.01, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const TableInfo* t : {&node_spring_table, &beam_spring_table}) {
            tables.grid(*t)->clear();
        }
        if (c.node_spring) {
            put_row(node_spring_table, 1, {2, 0, 300, c.z, 0, 0, 0});
        } else {
            put_row(beam_spring_table, 1, {1, 0, 20, c.z, 0, 0, 0});
            put_row(beam_spring_table, 2, {2, 0, 20, c.z, 0, 0, 0});
        }
        mesh();
        model.section_data(1, sec_zm) = c.zm;
        expect_mechanism(static_cast<int>(BucklingMode::LT), c.mechanism);
        expect_mechanism(static_cast<int>(BucklingMode::T), c.mechanism);
        expect_mechanism(static_cast<int>(BucklingMode::BKz), false);
    }
}

TEST_F(RigidMotionTest,
       LateralSpringAtAJointOfTwoSectionsLeversAboutTheShearCentreTheAssemblyUses) {
    // Beams 1 and 2 of two mono-symmetric sections with their shear centres at different
    // heights; forks without twist at points 1 and 3, so that only a lateral spring at point
    // 2, where the two sections meet, can hold the twist. A spring at the height of one
    // shear centre has a lever about the other: the rule has to take the shear centre from
    // the element that the assembly takes it from.
    clear_tables();
    put_row(section_table, 1, {1, nan, 200, 16, 400, 10, 100, 12, 0});
    put_row(section_table, 2, {2, nan, 100, 12, 400, 10, 200, 16, 0});
    steel();
    put_row(beam_table, 1, {1, 3000, 1, 1});
    put_row(beam_table, 2, {2, 3000, 2, 1});
    support(1, 1, {1, 1, 1, 0, 0, 0, 0});
    support(2, 3, {0, 1, 1, 0, 0, 0, 0});
    put_row(node_spring_table, 1, {2, 0, 300, 0, 0, 0, 0});
    mesh();
    const double zm[] = {model.section_data(1, sec_zm), model.section_data(2, sec_zm)};
    ASSERT_GT(std::fabs(zm[0] - zm[1]), 50.0);
    int mechanisms = 0;
    for (double z : zm) {
        SCOPED_TRACE(::testing::Message() << "spring at z = " << z);
        model.node_spring_data(1, 4) = z;
        for (BucklingMode mode : {BucklingMode::LT, BucklingMode::T}) {
            const int analysis = static_cast<int>(mode);
            const bool mechanism = is_mechanism(model, mode);
            mechanisms += mechanism;
            if (mechanism)
                EXPECT_FALSE(held_by_stiffness(user, model, analysis)) << "analysis " << analysis;
            else
                EXPECT_TRUE(held_by_stiffness(user, model, analysis)) << "analysis " << analysis;
        }
    }
    // One height leaves the twist free in both modes, the other holds it.
    EXPECT_EQ(mechanisms, 2);
}

TEST_F(RigidMotionTest, ModesOutsideTheAnalysesAreNoMechanism) {
    mesh();
    EXPECT_FALSE(is_mechanism(model, static_cast<BucklingMode>(-1)));
    EXPECT_FALSE(is_mechanism(model, static_cast<BucklingMode>(5)));
}

}  // namespace
}  // namespace tarnovel::testing
