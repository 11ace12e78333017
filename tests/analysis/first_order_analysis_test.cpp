// First-order analysis of meshed members: closed-form deflections, rotations and section
// forces of statically determinate and spring-held members, and the refusal of members
// that are not held, of rows off the member and of results that are not finite.
#include "analysis/first_order_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/mesh.h"
#include "model/fill_model_arrays.h"
#include "support/headless_fixture.h"

namespace tarnovel {
namespace {

constexpr double E = 210000.0;
// Leaves its cell empty in put_row.
constexpr double blank = std::numeric_limits<double>::quiet_NaN();

// Fixities in table order: u, v, w, phi_x, phi_y, phi_z, phi_x'.
struct Fix {
    int u = 0, w = 0, phi_y = 0;
};

class FirstOrderTest : public testing::HeadlessTest {
  protected:
    // Beams of the given lengths [mm] on material 1 (steel) and the given section.
    void beams(const std::vector<double>& lengths, int section = 1) {
        for (size_t i = 0; i < lengths.size(); ++i) {
            const double row = static_cast<double>(i + 1);
            put_row(beam_table, static_cast<int>(i + 1), {row, lengths[i], double(section), 1});
        }
        put_row(material_table, 1, {1, E, 0.3, 235});
    }
    // A doubly symmetric I-section without fillets (no warning boxes).
    void plate_section() { put_row(section_table, 1, {1, blank, 200, 15, 400, 10, 200, 15, 0}); }
    // A section without plates: its check fails, so the values set by exact_section stay.
    void empty_section() { put_row(section_table, 1, {1}); }
    void support(int row, int point, Fix f) {
        put_row(support_table, row,
                {double(point), double(f.u), 1, double(f.w), 1, double(f.phi_y), 1, 1});
    }
    void node_spring(int row, int point, double Cw, double Cphi_y) {
        put_row(node_spring_table, row, {double(point), Cw, 0, 0, 0, Cphi_y, 0});
    }
    void beam_spring(int row, int beam, double cw) {
        put_row(beam_spring_table, row, {double(beam), cw, 0, 0, 0, 0, 0});
    }
    void node_load(int row, int point, double Fx, double Fz, double My) {
        put_row(node_load_table, row, {double(point), Fx, Fz, 0, My});
    }
    void beam_load(int row, int beam, double qx, double qz) {
        put_row(beam_load_table, row, {double(beam), qx, qz, 0});
    }

    // Fills the arrays and makes the mesh as a solve does.
    void mesh() {
        fill_model_arrays(user, tables, model, fill_mode_analysis);
        model.n_elements = count_elements(user, model);
        model.n_nodes = model.n_elements + 1;
    }
    // Section 1 with A [mm^2] and Iy [mm^4] that the section check leaves alone.
    void exact_section(double A, double Iy) {
        model.section_data(1, sec_A) = A;
        model.section_data(1, sec_Iy) = Iy;
    }
    FirstOrderSolution solve() { return solve_first_order(user, model, 6 * model.n_elements); }

    double Iy() const { return element_properties(model, 1).Iy; }
    double A() const { return element_properties(model, 1).A; }
    // x [mm] of node n.
    double node_x(int n) {
        double x = 0;
        for (int e = 1; e < n; ++e) x += element_length(user, model, e);
        return x;
    }
    int point_node(int p) { return point_to_node(user, model, p); }
};

double u_of(const FirstOrderSolution& s, int n) {
    return s.displacements[3 * n - 3];
}
double w_of(const FirstOrderSolution& s, int n) {
    return s.displacements[3 * n - 2];
}
double phi_of(const FirstOrderSolution& s, int n) {
    return s.displacements[3 * n - 1];
}
// Section force i (0 N, 1 V, 2 M at the start; 3, 4, 5 at the end) of element k.
double force(const FirstOrderSolution& s, int k, int i) {
    return s.end_forces[6 * k - 6 + i];
}

// Both ends of every element, as (N, V, M) at the start and at the end.
void expect_forces(const FirstOrderSolution& s, int k, const std::vector<double>& expected,
                   double tolerance) {
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(force(s, k, i), expected[i], tolerance) << "element " << k << " force " << i;
}

TEST_F(FirstOrderTest, SimpleSpanUnderUniformLoadMatchesClosedForm) {
    beams({6000});
    empty_section();
    support(1, 1, {1, 1, 0});
    support(2, 2, {0, 1, 0});
    beam_load(1, 1, 0, 10);
    mesh();
    exact_section(5000, 1e8);
    ASSERT_EQ(model.n_elements, 2);

    const FirstOrderSolution s = solve();
    ASSERT_EQ(s.status, AnalysisOutcome::success);
    ASSERT_EQ(s.node_deflections.size(), 3u);
    EXPECT_NEAR(s.node_deflections[1], 8.0357142857, 1e-9);
    EXPECT_EQ(s.node_deflections[0], 0.0);
    EXPECT_EQ(s.node_deflections[2], 0.0);
    EXPECT_NEAR(phi_of(s, 1), -0.0042857143, 1e-10);
    EXPECT_NEAR(phi_of(s, 3), 0.0042857143, 1e-10);
    EXPECT_NEAR(phi_of(s, 2), 0.0, 1e-12);
    expect_forces(s, 1, {0, 30000, 0, 0, 0, 45e6}, 1e-4);
    expect_forces(s, 2, {0, 0, 45e6, 0, -30000, 0}, 1e-4);
}

TEST_F(FirstOrderTest, CantileverWithEndLoadsMatchesClosedForm) {
    beams({4000});
    empty_section();
    support(1, 1, {1, 1, 1});
    node_load(1, 2, 1.0, 5.0, 0);  // kN
    mesh();
    exact_section(5000, 1e8);
    ASSERT_EQ(model.n_elements, 2);

    const FirstOrderSolution s = solve();
    ASSERT_EQ(s.status, AnalysisOutcome::success);
    EXPECT_NEAR(s.node_deflections[2], 5.0793650794, 1e-9);
    EXPECT_NEAR(phi_of(s, 3), -0.0019047619, 1e-10);
    EXPECT_NEAR(u_of(s, 3), 1000.0 * 4000 / (E * 5000), 1e-13);
    EXPECT_EQ(w_of(s, 1), 0.0);
    EXPECT_EQ(phi_of(s, 1), 0.0);
    EXPECT_EQ(u_of(s, 1), 0.0);
    expect_forces(s, 1, {1000, 5000, -20e6, 1000, 5000, -10e6}, 1e-4);
    expect_forces(s, 2, {1000, 5000, -10e6, 1000, 5000, 0}, 1e-4);
}

TEST_F(FirstOrderTest, MemberOnBeddingSettlesEvenlyWithoutForces) {
    beams({6000});
    empty_section();
    support(1, 1, {1, 0, 0});
    beam_spring(1, 1, 10);  // kN/m^2 = 0.01 N/mm^2
    beam_load(1, 1, 0, 10);
    mesh();
    exact_section(5000, 1e8);

    const FirstOrderSolution s = solve();
    ASSERT_EQ(s.status, AnalysisOutcome::success);
    for (int n = 1; n <= model.n_nodes; ++n) {
        EXPECT_NEAR(w_of(s, n), 1000.0, 1e-6) << n;
        EXPECT_NEAR(phi_of(s, n), 0.0, 1e-12) << n;
    }
    for (int k = 1; k <= model.n_elements; ++k) expect_forces(s, k, {0, 0, 0, 0, 0, 0}, 1e-3);
}

// A finer mesh of a real section: tip deflection P L^3 / (3 E I), rotation P L^2 / (2 E I)
// and a moment that falls linearly to zero at the tip.
TEST_F(FirstOrderTest, CantileverTipDeflectionOnAFineMesh) {
    const double L = 5000, P = 12000;
    beams({L});
    plate_section();
    support(1, 1, {1, 1, 1});
    node_load(1, 2, 0, P / 1000, 0);
    model.eps_t_limit = 0.1;
    mesh();
    ASSERT_GT(model.n_elements, 2);
    ASSERT_GT(Iy(), 0.0);
    EXPECT_TRUE(user.boxes.empty());

    const FirstOrderSolution s = solve();
    ASSERT_EQ(s.status, AnalysisOutcome::success);
    const double EI = E * Iy();
    EXPECT_NEAR(s.node_deflections.back() / (P * L * L * L / (3 * EI)), 1.0, 1e-10);
    EXPECT_NEAR(phi_of(s, model.n_nodes) / (-P * L * L / (2 * EI)), 1.0, 1e-10);
    for (int k = 1; k <= model.n_elements; ++k) {
        const double x_start = node_x(k), x_end = node_x(k + 1);
        expect_forces(s, k, {0, P, -P * (L - x_start), 0, P, -P * (L - x_end)}, 1e-3);
    }
}

// Two beams of half the span meet at mid-span, where 5 q L^4 / (384 E I) and q L^2 / 8 hold.
TEST_F(FirstOrderTest, SimpleSpanOfTwoBeamsMatchesMidSpanValues) {
    const double L = 8000, q = 7.5;
    beams({L / 2, L / 2});
    plate_section();
    support(1, 1, {1, 1, 0});
    support(2, 3, {0, 1, 0});
    beam_load(1, 1, 0, q);
    beam_load(2, 2, 0, q);
    model.eps_t_limit = 0.5;
    mesh();

    const FirstOrderSolution s = solve();
    ASSERT_EQ(s.status, AnalysisOutcome::success);
    const int mid = point_node(2);
    const double EI = E * Iy();
    EXPECT_NEAR(w_of(s, mid) / (5 * q * L * L * L * L / (384 * EI)), 1.0, 1e-10);
    EXPECT_NEAR(phi_of(s, mid), 0.0, 1e-12);
    EXPECT_NEAR(force(s, mid - 1, 5), q * L * L / 8, 1e-2);
    EXPECT_NEAR(force(s, mid, 2), q * L * L / 8, 1e-2);
    EXPECT_NEAR(force(s, 1, 1), q * L / 2, 1e-6);
    EXPECT_NEAR(force(s, model.n_elements, 4), -q * L / 2, 1e-6);
    // Between the nodes the moment is the parabola q x (L - x) / 2, and V = dM/dx.
    for (int k = 1; k <= model.n_elements; ++k) {
        const double x = node_x(k);
        EXPECT_NEAR(force(s, k, 2), q * x * (L - x) / 2, 1e-2) << k;
        EXPECT_NEAR(force(s, k, 1), q * (L / 2 - x), 1e-6) << k;
    }
}

// The largest mesh, 20 beams of 50 elements, spanning between the two end points.
TEST_F(FirstOrderTest, LargestMeshSolvesOneSpanOverTwentyBeams) {
    const double L = 10000, q = 3;
    beams(std::vector<double>(20, L / 20));
    plate_section();
    support(1, 1, {1, 1, 0});
    support(2, 21, {0, 1, 0});
    for (int b = 1; b <= 20; ++b) beam_load(b, b, 0, q);
    model.eps_t_limit = 0.001;
    mesh();
    ASSERT_EQ(model.n_elements, 1000);

    const FirstOrderSolution s = solve();
    ASSERT_EQ(s.status, AnalysisOutcome::success);
    // Elements of 10 mm in a span of 10 m make the system ill-conditioned (about
    // (L / Le)^4); rounding then reaches a few parts in a million.
    const double EI = E * Iy();
    EXPECT_NEAR(w_of(s, point_node(11)) / (5 * q * std::pow(L, 4) / (384 * EI)), 1.0, 1e-4);
    EXPECT_NEAR(force(s, point_node(11), 2) / (q * L * L / 8), 1.0, 1e-4);
    EXPECT_EQ(s.node_deflections.back(), 0.0);
}

// Axial loads: qx along the member and Fx at its end, held in u at point 1 only.
TEST_F(FirstOrderTest, AxialLoadsGiveTensionDecreasingAlongTheMember) {
    const double L = 3000, qx = 2.0, Fx = 4000;
    beams({L});
    plate_section();
    support(1, 1, {1, 1, 1});
    node_load(1, 2, Fx / 1000, 0, 0);
    beam_load(1, 1, qx, 0);
    mesh();

    const FirstOrderSolution s = solve();
    ASSERT_EQ(s.status, AnalysisOutcome::success);
    for (int k = 1; k <= model.n_elements; ++k) {
        EXPECT_NEAR(force(s, k, 0), Fx + qx * (L - node_x(k)), 1e-6);
        EXPECT_NEAR(force(s, k, 3), Fx + qx * (L - node_x(k + 1)), 1e-6);
        EXPECT_NEAR(force(s, k, 1), 0.0, 1e-6);
        EXPECT_NEAR(force(s, k, 2), 0.0, 1e-3);
    }
    const double EA = E * A();
    EXPECT_NEAR(u_of(s, model.n_nodes) / ((Fx * L + qx * L * L / 2) / EA), 1.0, 1e-10);
}

// A moment My at the free end of a cantilever: tip rotation My L / (E I); the member curls
// away from positive w, stretching the fibres on that side, so M = +My all along.
TEST_F(FirstOrderTest, EndMomentGivesConstantMoment) {
    const double L = 4000, My = 3.0e6;
    beams({L});
    plate_section();
    support(1, 1, {1, 1, 1});
    node_load(1, 2, 0, 0, My / 1e6);
    mesh();

    const FirstOrderSolution s = solve();
    ASSERT_EQ(s.status, AnalysisOutcome::success);
    const double EI = E * Iy();
    EXPECT_NEAR(phi_of(s, model.n_nodes) / (My * L / EI), 1.0, 1e-10);
    // A positive phi_y means a falling w: w = -My x^2 / (2 E I).
    EXPECT_NEAR(s.node_deflections.back() / (-My * L * L / (2 * EI)), 1.0, 1e-10);
    for (int k = 1; k <= model.n_elements; ++k) expect_forces(s, k, {0, 0, My, 0, 0, My}, 1e-3);
}

TEST_F(FirstOrderTest, SpringOrLoadOnAFixedDofChangesNothing) {
    beams({6000});
    plate_section();
    support(1, 1, {1, 1, 0});
    support(2, 2, {0, 1, 0});
    beam_load(1, 1, 0, 10);
    mesh();
    const FirstOrderSolution plain = solve();
    ASSERT_EQ(plain.status, AnalysisOutcome::success);

    node_spring(1, 1, 500, 0);
    node_load(1, 2, 3, 40, 0);  // Fz on the fixed w of point 2; Fx acts on the free u
    node_load(2, 1, 7, 0, 0);   // Fx on the fixed u of point 1
    mesh();
    const FirstOrderSolution loaded = solve();
    ASSERT_EQ(loaded.status, AnalysisOutcome::success);
    EXPECT_EQ(u_of(loaded, 1), 0.0);
    EXPECT_EQ(w_of(loaded, 1), 0.0);
    EXPECT_EQ(w_of(loaded, model.n_nodes), 0.0);
    for (int n = 1; n <= model.n_nodes; ++n) {
        EXPECT_NEAR(w_of(loaded, n), w_of(plain, n), 1e-9);
        EXPECT_NEAR(phi_of(loaded, n), phi_of(plain, n), 1e-12);
    }
    EXPECT_NEAR(force(loaded, 1, 0), 3000.0, 1e-6);  // only the free Fx of point 2 counts
}

TEST_F(FirstOrderTest, TwoLoadsAndTwoSpringsAtOnePointAddUp) {
    const double L = 3000;
    beams({L});
    plate_section();
    support(1, 1, {1, 1, 1});
    node_load(1, 2, 0, 2.0, 0);
    node_load(2, 2, 0, 3.0, 0);
    node_spring(1, 2, 40, 0);
    node_spring(2, 2, 60, 0);
    mesh();
    const FirstOrderSolution s = solve();
    ASSERT_EQ(s.status, AnalysisOutcome::success);
    // The tip spring (100 N/mm) and the cantilever (3 E I / L^3) act in parallel.
    const double k = 3 * E * Iy() / (L * L * L) + 100.0;
    EXPECT_NEAR(s.node_deflections.back() / (5000.0 / k), 1.0, 1e-10);
}

TEST_F(FirstOrderTest, SupportFlagOtherThanOneLeavesTheDofFree) {
    beams({6000});
    plate_section();
    support(1, 1, {1, 1, 0});
    support(2, 2, {0, 2, 0});  // w "2" does not fix: a beam held in w at one point only
    beam_load(1, 1, 0, 10);
    mesh();
    EXPECT_EQ(solve().status, AnalysisOutcome::member_not_held);
}

// Supports with v, phi_x, phi_z and phi_x' all fixed add nothing to the vertical plane.
TEST_F(FirstOrderTest, OutOfPlaneFlagsDoNotHoldTheMember) {
    beams({6000});
    plate_section();
    support(1, 1, {1, 1, 0});
    beam_load(1, 1, 0, 10);
    mesh();
    EXPECT_EQ(solve().status, AnalysisOutcome::member_not_held);
}

// Members that are mechanisms fail, and the same members held by springs or bedding solve
// with the closed-form values of the held member.
TEST_F(FirstOrderTest, SimpleSpanWithoutAxialSupportFails) {
    beams({6000});
    plate_section();
    support(1, 1, {0, 1, 0});
    support(2, 2, {0, 1, 0});
    beam_load(1, 1, 0, 10);
    mesh();
    std::vector<double> w{1.5, 2.5}, f{3.5};
    EXPECT_EQ(first_order_analysis(user, model, 6 * model.n_elements, w, f),
              AnalysisOutcome::member_not_held);
    EXPECT_EQ(w, (std::vector<double>{1.5, 2.5}));
    EXPECT_EQ(f, (std::vector<double>{3.5}));
}

TEST_F(FirstOrderTest, EndSpringInsteadOfSupportSolves) {
    const double L = 6000, q = 10, k = 2000;
    beams({L / 2, L / 2});
    plate_section();
    support(1, 1, {1, 1, 0});
    node_spring(1, 3, k, 0);
    beam_load(1, 1, 0, q);
    beam_load(2, 2, 0, q);
    mesh();
    const FirstOrderSolution s = solve();
    ASSERT_EQ(s.status, AnalysisOutcome::success);
    const double settle = q * L / 2 / k;
    const double EI = E * Iy();
    EXPECT_NEAR(s.node_deflections.back(), settle, 1e-9);
    EXPECT_NEAR(w_of(s, point_node(2)), 5 * q * std::pow(L, 4) / (384 * EI) + settle / 2, 1e-9);
    EXPECT_NEAR(force(s, point_node(2), 2), q * L * L / 8, 1e-2);
}

TEST_F(FirstOrderTest, TwoWSpringsAndAnAxialSupportSolve) {
    const double L = 6000, q = 10, k = 2000;
    beams({L});
    plate_section();
    support(1, 1, {1, 0, 0});
    node_spring(1, 1, k, 0);
    node_spring(2, 2, k, 0);
    beam_load(1, 1, 0, q);
    mesh();
    const FirstOrderSolution s = solve();
    ASSERT_EQ(s.status, AnalysisOutcome::success);
    EXPECT_NEAR(s.node_deflections.front(), q * L / 2 / k, 1e-9);
    EXPECT_NEAR(s.node_deflections.back(), q * L / 2 / k, 1e-9);
}

TEST_F(FirstOrderTest, RotationalSpringHoldsACantilever) {
    const double L = 3000, P = 5000, c = 2e3;  // Cphi_y in kNm/rad
    beams({L});
    plate_section();
    support(1, 1, {1, 1, 0});
    node_spring(1, 1, 0, c);
    node_load(1, 2, 0, P / 1000, 0);
    mesh();
    const FirstOrderSolution s = solve();
    ASSERT_EQ(s.status, AnalysisOutcome::success);
    const double EI = E * Iy(), C = c * 1e6;
    EXPECT_NEAR(s.node_deflections.back() / (P * L * L * L / (3 * EI) + P * L * L / C), 1.0, 1e-10);
    EXPECT_NEAR(force(s, 1, 2), -P * L, 1e-3);
}

TEST_F(FirstOrderTest, TwoSpringsThatCancelAtOnePointDoNotHold) {
    beams({6000});
    plate_section();
    support(1, 1, {1, 1, 0});
    node_spring(1, 2, 500, 0);
    node_spring(2, 2, -500, 0);
    mesh();
    EXPECT_EQ(solve().status, AnalysisOutcome::member_not_held);
}

// Springs at one point hold by their sum, whichever of them comes last.
TEST_F(FirstOrderTest, SpringsAtOnePointHoldByTheirSum) {
    struct Case {
        double first, second;
        AnalysisOutcome status;
    };
    for (const Case c : {Case{800, -300, AnalysisOutcome::success},
                         Case{300, -800, AnalysisOutcome::member_not_held}}) {
        beams({6000});
        plate_section();
        support(1, 1, {1, 1, 0});
        node_spring(1, 2, c.first, 0);
        node_spring(2, 2, c.second, 0);
        mesh();
        EXPECT_EQ(solve().status, c.status) << c.first << " " << c.second;
    }
}

TEST_F(FirstOrderTest, BeddingOnOneBeamHoldsTheWholeMember) {
    beams({3000, 3000});
    plate_section();
    support(1, 1, {1, 0, 0});
    beam_spring(1, 2, 50);
    beam_load(1, 1, 0, 4);
    mesh();
    const FirstOrderSolution s = solve();
    ASSERT_EQ(s.status, AnalysisOutcome::success);
    // Vertical equilibrium: the bedding carries the whole load; with w = sum Hi wi and
    // phi_y = -dw/dx, the integral of w over an element is L (w1 + w2) / 2 +
    // L^2 (phi2 - phi1) / 12.
    double reaction = 0;
    for (int e = 1; e <= model.n_elements; ++e) {
        const double Le = element_length(user, model, e);
        if (element_beam(model, e) == 2)
            reaction += 0.05 * (Le * (w_of(s, e) + w_of(s, e + 1)) / 2 +
                                Le * Le / 12 * (phi_of(s, e + 1) - phi_of(s, e)));
    }
    EXPECT_NEAR(reaction / (4.0 * 3000), 1.0, 1e-9);
    // Both ends of the member are free.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(force(s, 1, i), 0.0, 1e-3) << i;
    EXPECT_NEAR(force(s, model.n_elements, 4), 0.0, 1e-6);
    EXPECT_NEAR(force(s, model.n_elements, 5), 0.0, 1e-3);
}

TEST_F(FirstOrderTest, RowsOffTheMemberAreSkipped) {
    beams({6000});
    plate_section();
    support(1, 1, {1, 1, 0});
    support(2, 2, {0, 1, 0});
    beam_load(1, 1, 0, 10);
    mesh();
    const FirstOrderSolution plain = solve();
    ASSERT_EQ(plain.status, AnalysisOutcome::success);

    support(3, 7, {1, 1, 1});
    node_spring(1, 0, 1e5, 1e5);
    node_load(1, -2, 50, 50, 50);
    node_load(2, 3, 50, 50, 50);
    mesh();
    const FirstOrderSolution s = solve();
    ASSERT_EQ(s.status, AnalysisOutcome::success);
    EXPECT_EQ(s.displacements, plain.displacements);
    EXPECT_EQ(s.end_forces, plain.end_forces);
}

TEST_F(FirstOrderTest, SupportOffTheMemberDoesNotHoldIt) {
    beams({6000});
    plate_section();
    support(1, 1, {1, 1, 0});
    support(2, 3, {0, 1, 0});  // point 3 of a one-beam member
    mesh();
    EXPECT_EQ(solve().status, AnalysisOutcome::member_not_held);
}

// Members the factorization or the results reject; the caller's arrays stay as passed.
struct DegenerateCase {
    std::string name;
    double length;
    int material;         // 2 is not defined: E = 0
    bool failed_section;  // no plates: every section value 0
};

class DegenerateMemberTest : public FirstOrderTest,
                             public ::testing::WithParamInterface<DegenerateCase> {};

TEST_P(DegenerateMemberTest, FailsAndLeavesTheResults) {
    const DegenerateCase& c = GetParam();
    put_row(beam_table, 1, {1, 4000, 1, 1});
    put_row(beam_table, 2, {2, c.length, 1, double(c.material)});
    put_row(material_table, 1, {1, E, 0.3, 235});
    if (c.failed_section)
        empty_section();
    else
        plate_section();
    support(1, 1, {1, 1, 1});
    node_load(1, 3, 1, 1, 1);
    mesh();
    std::vector<double> w{9.0}, f{8.0, 7.0};
    const AnalysisOutcome status = first_order_analysis(user, model, 6 * model.n_elements, w, f);
    EXPECT_NE(status, AnalysisOutcome::success);
    EXPECT_EQ(w, std::vector<double>{9.0});
    EXPECT_EQ(f, (std::vector<double>{8.0, 7.0}));
}

INSTANTIATE_TEST_SUITE_P(Cases, DegenerateMemberTest,
                         ::testing::Values(DegenerateCase{"zero_length", 0, 1, false},
                                           DegenerateCase{"undefined_material", 4000, 2, false},
                                           DegenerateCase{"failed_section", 4000, 1, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(FirstOrderTest, UndefinedMaterialReportsTheZeroPivot) {
    put_row(beam_table, 1, {1, 4000, 1, 2});
    put_row(material_table, 1, {1, E, 0.3, 235});
    plate_section();
    support(1, 1, {1, 1, 1});
    mesh();
    const FirstOrderSolution s = solve();
    EXPECT_EQ(s.status, AnalysisOutcome::singular_stiffness);
    EXPECT_GT(s.zero_pivot, 0);
    EXPECT_LE(s.zero_pivot, 3 * model.n_nodes);
    EXPECT_TRUE(s.displacements.empty());
}

// The band factorization pivots as the full one does, so the zero pivot it reports is the
// first degree of freedom without stiffness: u of the first node that only elements of no
// stiffness (material 2 is not defined: E = 0) reach.
TEST_F(FirstOrderTest, ZeroPivotIsTheFirstDegreeOfFreedomWithoutStiffness) {
    struct Case {
        const char* name;
        int material_1, material_2;
    };
    for (const Case& c : {Case{"both beams without stiffness", 2, 2},
                          Case{"second beam without stiffness", 1, 2}}) {
        SCOPED_TRACE(c.name);
        put_row(beam_table, 1, {1, 4000, 1, double(c.material_1)});
        put_row(beam_table, 2, {2, 3000, 1, double(c.material_2)});
        put_row(material_table, 1, {1, E, 0.3, 235});
        plate_section();
        support(1, 1, {1, 1, 1});
        node_load(1, 3, 1, 1, 1);
        mesh();
        // Node 2 when nothing has stiffness; else the node after point 2 (node ndiv_1 + 1).
        const int node = c.material_1 == 2 ? 2 : model.beam_refs(1, 3) + 2;
        std::vector<double> w{9.0}, f{8.0};
        EXPECT_EQ(first_order_analysis(user, model, 6 * model.n_elements, w, f),
                  AnalysisOutcome::singular_stiffness);
        EXPECT_EQ(solve().zero_pivot, 3 * node - 2);
        EXPECT_EQ(w, std::vector<double>{9.0});
        EXPECT_EQ(f, std::vector<double>{8.0});
    }
}

TEST_F(FirstOrderTest, CountsThatDoNotMatchTheMeshAreRefused) {
    beams({4000});
    plate_section();
    support(1, 1, {1, 1, 1});
    mesh();
    std::vector<double> w, f;
    EXPECT_EQ(first_order_analysis(user, model, 6 * model.n_elements + 6, w, f),
              AnalysisOutcome::bad_arguments);
    model.n_nodes = model.n_elements;
    EXPECT_EQ(first_order_analysis(user, model, 6 * model.n_elements, w, f),
              AnalysisOutcome::bad_arguments);
    model.n_elements = 0;
    model.n_nodes = 1;
    EXPECT_EQ(first_order_analysis(user, model, 0, w, f), AnalysisOutcome::bad_arguments);
    EXPECT_TRUE(w.empty());
    EXPECT_TRUE(f.empty());
}

TEST_F(FirstOrderTest, SuccessFillsBothArraysFromTheSolution) {
    beams({4000});
    plate_section();
    support(1, 1, {1, 1, 1});
    node_load(1, 2, 1, 5, 0);
    mesh();
    const FirstOrderSolution s = solve();
    ASSERT_EQ(s.status, AnalysisOutcome::success);
    std::vector<double> w{42.0}, f;
    ASSERT_EQ(first_order_analysis(user, model, 6 * model.n_elements, w, f),
              AnalysisOutcome::success);
    EXPECT_EQ(w, s.node_deflections);
    EXPECT_EQ(f, s.end_forces);
    ASSERT_EQ(f.size(), static_cast<size_t>(6 * model.n_elements));
    for (int n = 1; n <= model.n_nodes; ++n) EXPECT_EQ(w[n - 1], w_of(s, n));
}

}  // namespace
}  // namespace tarnovel
