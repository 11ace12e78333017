// The solve sequence from the input tables to the results dialog: critical load factors
// against closed-form buckling loads, the section forces and extremes handed to the dialog,
// the failure messages with what does not run after each, and the cursor.
#include "analysis/solve_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/buckling_analysis.h"
#include "analysis/section_forces.h"
#include "model/check_model.h"
#include "support/solve_fixture.h"

namespace tarnovel::testing {
namespace {

using kit::Cursor;
using std::numbers::pi;

constexpr double E = 210000.0;               // [N/mm^2]
constexpr double G_modulus = E / (2 * 1.3);  // nu = 0.3 [N/mm^2]
const std::string singular = "Linear Stiffness Maxrix Singular";
// The micro sign in UTF-8, spelled out so that the bytes are checked.
const std::string error_mu = "Error - Critical Loadfactor \xC2\xB5";

double relative_error(double value, double expected) {
    return std::fabs(value - expected) / std::fabs(expected);
}

// A fork-supported span of IPE 300, 6 m, under a constant moment of 50 kNm from end moments.
class ForkSpanUnderConstantMoment : public SolveTest {
  protected:
    static constexpr double span = 6000.0;    // [mm]
    static constexpr double moment = 50.0e6;  // [N mm]

    void build(int n_beams) {
        ipe300_and_steel();
        beams(n_beams, span);
        support(1, 1, fork_fixed_u);
        support(2, n_beams + 1, fork);
        add_point_load(1, 1, 0, 0, 0, 50);
        add_point_load(2, n_beams + 1, 0, 0, 0, -50);
    }
    // Closed-form elastic critical moment of a fork-supported span under constant moment:
    // Mcr = (pi/L) sqrt(E Iz G It) sqrt(1 + pi^2 E Iw / (L^2 G It)), as a factor on 50 kNm.
    double closed_form_factor() const {
        const double Iz = section_value(sec_Iz), It = section_value(sec_It);
        const double Iw = section_value(sec_Iw);
        const double L = span;
        const double Mcr = pi / L * std::sqrt(E * Iz * G_modulus * It) *
                           std::sqrt(1 + pi * pi * E * Iw / (L * L * G_modulus * It));
        return Mcr / moment;
    }
};

TEST_F(ForkSpanUnderConstantMoment, SolveOf50ElementsMeetsTheClosedFormCriticalMoment) {
    build(1);
    model.eps_t_limit = 0.05;
    ASSERT_TRUE(solve()) << first_box();
    EXPECT_EQ(model.n_elements, 50);
    EXPECT_EQ(model.eps_t_limit, 0.05);
    EXPECT_NEAR(results().My_min, -50.0, 1e-6);
    EXPECT_NEAR(results().My_max, -50.0, 1e-6);
    // The cubic elements' discretization error, falling like n^-4: 1.4e-8 at 50 elements.
    EXPECT_LT(relative_error(results().mu_LT, closed_form_factor()), 1e-7);
}

TEST_F(ForkSpanUnderConstantMoment, LateralTorsionalModeOf200ElementsMeetsTheClosedForm) {
    build(4);
    model.eps_t_limit = 0.01;
    mesh();
    ASSERT_EQ(model.n_elements, 200);
    const std::vector<double> forces = first_order_end_forces();
    ASSERT_EQ(forces.size(), 1200u);
    Eigen::MatrixXd modes = Eigen::MatrixXd::Zero(model.n_nodes, 10);
    double mu = 0;
    AnalysisOutcome status = AnalysisOutcome::eigen_solution_failed;
    buckling_analysis(user, model, BucklingMode::LT, 1200, forces, mu, modes, status);
    ASSERT_EQ(status, AnalysisOutcome::success);
    // The discretization error, 5.2e-11 at 200 elements.
    EXPECT_LT(relative_error(mu, closed_form_factor()), 5e-10);
}

TEST_F(ForkSpanUnderConstantMoment, SolveOf1000ElementsMeetsTheClosedFormToItsLastDigits) {
    // 20 beams of 50 elements: the cubic elements' discretization error is below 1e-12, so
    // what remains is the rounding of the eigen solution.
    build(20);
    model.eps_t_limit = 0.001;
    ASSERT_TRUE(solve()) << first_box();
    ASSERT_EQ(model.n_elements, 1000);
    EXPECT_LT(relative_error(results().mu_LT, closed_form_factor()), 1e-9);
    // No normal force: the other modes have no geometric stiffness.
    EXPECT_TRUE(std::isinf(results().mu_T));
    EXPECT_TRUE(std::isinf(results().mu_BKy));
    EXPECT_TRUE(std::isinf(results().mu_BKz));
    // Every column of the lateral torsional mode is a half sine, scaled to 1.
    const Eigen::MatrixXd& modes = shown().eigenmodes;
    const double s = modes(500, 0) > 0 ? 1.0 : -1.0;
    for (int k = 0; k <= 1000; k += 50) {
        EXPECT_NEAR(modes(k, 0), s * std::sin(pi * k / 1000), 1e-6) << k;
        EXPECT_NEAR(std::fabs(modes(k, 1)), std::sin(pi * k / 1000), 1e-6) << k;
    }
}

TEST_F(ForkSpanUnderConstantMoment,
       MonoSymmetricSpanMeetsTheClassicalCriticalMomentInBothDirections) {
    // A welded section of a top flange 200 x 16, a web 400 x 10 and a bottom flange 100 x 12
    // on forks, 1000 elements. Under a constant moment M the classical condition of lateral
    // torsional buckling of a mono-symmetric beam (Anderson and Trahair, Stability of
    // monosymmetric beams and cantilevers, J. Struct. Div. ASCE 98, 1972) is
    //   M^2 + beta M Nz - Nz (G It + pi^2 E Iw / L^2) = 0,  Nz = pi^2 E Iz / L^2,
    // so Mcr = Nz (+-|beta| / 2 + sqrt(beta^2 / 4 + (G It + pi^2 E Iw / L^2) / Nz)): the
    // higher root when the larger flange is in compression, the lower one when the smaller
    // flange is. A moment of -50 kNm stretches the top: the small bottom flange is pressed.
    struct Direction {
        const char* name;
        double sign;  // of the moment at point 1, the other end opposite
        bool large_flange_in_compression;
    };
    const Direction directions[] = {{"hogging", 1.0, false}, {"sagging", -1.0, true}};
    double factors[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const Direction& d = directions[i];
        SCOPED_TRACE(d.name);
        for (const TableInfo& t : all_tables) tables.grid(t)->clear();
        view.shown.reset();
        build(20);
        put_row(section_table, 1, {1, nan, 200, 16, 400, 10, 100, 12, 0});
        add_point_load(1, 1, 0, 0, 0, 50 * d.sign);
        add_point_load(2, 21, 0, 0, 0, -50 * d.sign);
        model.eps_t_limit = 0.001;
        ASSERT_TRUE(solve()) << first_box();
        ASSERT_EQ(model.n_elements, 1000);
        ASSERT_NEAR(results().My_max, -50.0 * d.sign, 1e-6);
        const double Iz = section_value(sec_Iz), It = section_value(sec_It);
        const double Iw = section_value(sec_Iw), beta = section_value(sec_beta_w);
        ASSERT_GT(std::fabs(beta), 50.0);  // clearly mono-symmetric
        const double Nz = pi * pi * E * Iz / (span * span);
        const double torsion = G_modulus * It + pi * pi * E * Iw / (span * span);
        const double half = (d.large_flange_in_compression ? 0.5 : -0.5) * std::fabs(beta);
        const double Mcr = Nz * (half + std::sqrt(half * half + torsion / Nz));
        // The discretization error of 1000 cubic elements is below 1e-12; what remains is
        // the eigen solution's rounding, 1.8e-10 when the larger flange is pressed.
        EXPECT_LT(relative_error(results().mu_LT, Mcr / moment), 2e-9)
            << results().mu_LT << " against " << Mcr / moment;
        factors[i] = results().mu_LT;
    }
    EXPECT_GT(factors[1], 1.5 * factors[0]);
}

// An axially loaded column of one beam of 6000 mm under a compression of 100 kN at its
// last point (Fx = -100 kN points towards point 1, where u is held: N = -100 kN).
struct ColumnCase {
    const char* name;
    bool mono_symmetric;  // else IPE 300
    bool cantilever;      // clamped at point 1, free at point 2; else forks at both ends
};

class AxialColumn : public SolveTest {
  protected:
    static constexpr double length = 6000.0;  // [mm]
    static constexpr double load = 100.0e3;   // [N]

    // n_beams equal beams; the mesh rule with eps_t_limit gives their elements.
    void build(const ColumnCase& c, int n_beams = 1, double eps_t_limit = 0.25) {
        if (c.mono_symmetric) {
            put_row(section_table, 1, {1, nan, 200, 16, 400, 10, 100, 12, 0});
            steel();
        } else {
            ipe300_and_steel();
        }
        beams(n_beams, length);
        const int last = n_beams + 1;
        if (c.cantilever) {
            support(1, 1, clamped);
        } else {
            support(1, 1, fork_fixed_u);
            support(2, last, fork);
        }
        add_point_load(1, last, -load * 1e-3, 0, 0, 0);
        model.eps_t_limit = eps_t_limit;
    }
    void clear_tables() {
        for (const TableInfo& t : all_tables) {
            tables.grid(t)->clear();
        }
    }
    // The classical buckling loads of the column as factors on its load: Euler about y
    // (BKy) and z (BKz), torsional buckling about the shear centre (T), and the
    // flexural-torsional smaller root of im^2 (N_z - N)(N_T - N) - zm^2 N^2 = 0 (LT), which
    // is min(N_z, N_T) when zm = 0. The cantilever has the buckling length 2 L, its warping
    // held at the root.
    SolveResults classical_factors(const ColumnCase& c) const {
        const double Iy = section_value(sec_Iy), Iz = section_value(sec_Iz);
        const double Iw = section_value(sec_Iw), It = section_value(sec_It);
        const double im = section_value(sec_im), zm = section_value(sec_zm);
        const double Lcr2 = (c.cantilever ? 4.0 : 1.0) * length * length;
        const double N_y = pi * pi * E * Iy / Lcr2;
        const double N_z = pi * pi * E * Iz / Lcr2;
        const double N_T = (G_modulus * It + pi * pi * E * Iw / Lcr2) / (im * im);
        const double a = im * im - zm * zm, b = -im * im * (N_z + N_T), q = im * im * N_z * N_T;
        const double N_FT = (-b - std::sqrt(b * b - 4 * a * q)) / (2 * a);
        SolveResults r;
        r.mu_BKy = N_y / load;
        r.mu_BKz = N_z / load;
        r.mu_T = N_T / load;
        r.mu_LT = N_FT / load;
        return r;
    }
};

TEST_F(AxialColumn, CriticalFactorsMeetTheClassicalBucklingLoads) {
    const ColumnCase cases[] = {
        {"IPE 300 on forks", false, false},
        {"IPE 300 cantilever", false, true},
        {"mono-symmetric on forks", true, false},
        {"mono-symmetric cantilever", true, true},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.name);
        clear_tables();
        build(c);
        view.shown.reset();
        ASSERT_TRUE(solve()) << first_box();
        ASSERT_GE(model.n_elements, 10);
        EXPECT_NEAR(results().Nx_min, -load * factor_kN, 1e-9);
        EXPECT_NEAR(results().Nx_max, -load * factor_kN, 1e-9);

        // What remains is the discretization error of 19 to 25 cubic elements, at most
        // 1.04e-6 (the flexural modes of the IPE 300 on forks).
        const SolveResults expected = classical_factors(c);
        const double tol = 1e-5;
        EXPECT_LT(relative_error(results().mu_BKy, expected.mu_BKy), tol) << results().mu_BKy;
        EXPECT_LT(relative_error(results().mu_BKz, expected.mu_BKz), tol) << results().mu_BKz;
        EXPECT_LT(relative_error(results().mu_T, expected.mu_T), tol) << results().mu_T;
        EXPECT_LT(relative_error(results().mu_LT, expected.mu_LT), tol) << results().mu_LT;
        const double zm = section_value(sec_zm);
        if (!c.mono_symmetric) {
            EXPECT_NEAR(zm, 0.0, 1e-9);
        } else {
            EXPECT_GT(std::fabs(zm), 10.0);
            EXPECT_LT(results().mu_LT, 0.98 * std::min(results().mu_BKz, results().mu_T));
        }
    }
}

TEST_F(AxialColumn, CriticalFactorsHoldOnTheLargestMesh) {
    // 20 beams of 50 elements: the discretization error of the cubic elements falls below
    // 1e-12, so the factors meet the classical loads to the rounding of the eigen solution.
    const ColumnCase cases[] = {
        {"IPE 300 on forks", false, false},
        {"mono-symmetric on forks", true, false},
        {"mono-symmetric cantilever", true, true},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.name);
        clear_tables();
        build(c, 20, 0.001);
        view.shown.reset();
        ASSERT_TRUE(solve()) << first_box();
        ASSERT_EQ(model.n_elements, 1000);
        const SolveResults expected = classical_factors(c);
        EXPECT_LT(relative_error(results().mu_BKy, expected.mu_BKy), 1e-8) << results().mu_BKy;
        EXPECT_LT(relative_error(results().mu_BKz, expected.mu_BKz), 1e-8) << results().mu_BKz;
        EXPECT_LT(relative_error(results().mu_T, expected.mu_T), 1e-8) << results().mu_T;
        EXPECT_LT(relative_error(results().mu_LT, expected.mu_LT), 1e-8) << results().mu_LT;
    }
}

// A fork-supported column of two IPE 300 beams under 100 kN compression, used by the
// tests of a complete solve and of its failures.
class PinnedColumn : public SolveTest {
  protected:
    void SetUp() override {
        ipe300_and_steel();
        beams(2, 6000);
        support(1, 1, fork_fixed_u);
        support(2, 3, fork);
        add_point_load(1, 3, -100, 0, 0, 0);
        add_beam_load(1, 1, 0, 10, 0);
        model.eps_t_limit = 0.5;
    }
    // The record of a solve that ended with its one message box, and nothing else.
    void expect_ended_with(const std::string& text, const std::string& caption) {
        EXPECT_FALSE(view.shown.has_value());
        EXPECT_EQ(view.times_shown, 0);
        ASSERT_EQ(user.boxes.size(), 1u) << ::testing::PrintToString(box_texts());
        const kit::MessageBox& box = user.boxes[0];
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.caption, caption);
        EXPECT_EQ(box.icon, kit::Icon::stop);
        EXPECT_EQ(box.buttons, kit::Buttons::ok);
        EXPECT_EQ(box.default_button, 1);
        EXPECT_EQ(user.cursors, (std::vector<Cursor>{Cursor::hourglass, Cursor::arrow}));
    }
};

TEST_F(PinnedColumn, CompleteSolveHandsEverythingToTheDialogOnce) {
    ASSERT_TRUE(solve()) << first_box();
    EXPECT_TRUE(user.boxes.empty()) << first_box();
    EXPECT_EQ(user.cursors, (std::vector<Cursor>{Cursor::hourglass, Cursor::arrow}));
    EXPECT_EQ(view.times_shown, 1);
    EXPECT_EQ(model.eps_t_limit, 0.5);
    const int N = model.n_elements;
    EXPECT_EQ(N, 10);
    EXPECT_EQ(model.n_nodes, N + 1);
    const RecordedResults& r = shown();
    EXPECT_EQ(r.node_deflections.size(), size_t(N + 1));
    ASSERT_EQ(r.eigenmodes.rows(), N + 1);
    ASSERT_EQ(r.eigenmodes.cols(), 10);
    for (const std::vector<double>* v : {&r.curves.Nx_start, &r.curves.Nx_mid, &r.curves.Nx_end,
                                         &r.curves.Vz_start, &r.curves.Vz_mid, &r.curves.Vz_end,
                                         &r.curves.My_start, &r.curves.My_mid, &r.curves.My_end})
        EXPECT_EQ(v->size(), size_t(N));
    // Every mode found its factor and every column is scaled to a largest magnitude of 1.
    for (double mu : {r.results.mu_LT, r.results.mu_T, r.results.mu_BKy, r.results.mu_BKz})
        EXPECT_TRUE(std::isfinite(mu) && mu > 0) << mu;
    for (int c = 0; c < 10; ++c) EXPECT_EQ(r.eigenmodes.col(c).cwiseAbs().maxCoeff(), 1.0) << c;
}

TEST_F(PinnedColumn, DialogGetsTheCurvesAndExtremesOfTheFirstOrderForces) {
    ASSERT_TRUE(solve()) << first_box();
    const RecordedResults r = shown();
    mesh();
    const std::vector<double> forces = first_order_end_forces();
    std::vector<double> lengths;
    for (int k = 1; k <= model.n_elements; ++k) lengths.push_back(element_length(user, model, k));
    const SectionForceCurves expected = section_force_curves(forces, lengths);
    EXPECT_EQ(r.curves.Nx_start, expected.Nx_start);
    EXPECT_EQ(r.curves.Vz_end, expected.Vz_end);
    EXPECT_EQ(r.curves.My_mid, expected.My_mid);
    SolveResults extremes;
    result_extremes(r.node_deflections, r.curves, extremes);
    EXPECT_EQ(r.results.w_min, extremes.w_min);
    EXPECT_EQ(r.results.w_max, extremes.w_max);
    EXPECT_EQ(r.results.Nx_min, extremes.Nx_min);
    EXPECT_EQ(r.results.Nx_max, extremes.Nx_max);
    EXPECT_EQ(r.results.Vz_min, extremes.Vz_min);
    EXPECT_EQ(r.results.Vz_max, extremes.Vz_max);
    EXPECT_EQ(r.results.My_min, extremes.My_min);
    EXPECT_EQ(r.results.My_max, extremes.My_max);
}

TEST_F(PinnedColumn, SimplySupportedSpanInTwoElementsGivesTheTextbookSectionForces) {
    // One beam of 6000 mm, no compression: eps_t_limit 0 gives two elements of 3000 mm.
    tables.grid(beam_table)->clear();
    beams(1, 6000);
    support(2, 2, fork);
    add_point_load(1, 2, 0, 0, 0, 0);
    model.eps_t_limit = 0.0;
    ASSERT_TRUE(solve()) << first_box();
    ASSERT_EQ(model.n_elements, 2);
    const SectionForceCurves& c = shown().curves;
    // q = 10 N/mm, L = 6000 mm: V = q L / 2 at the supports, M = q L^2 / 8 at midspan and
    // 3 q L^2 / 32 at the quarter points (the middle of each element), in kN and kNm through
    // the single-precision factors. The cubic elements are exact for this load; what is left
    // is the rounding of the solution, far below tol.
    const double V = 30000 * factor_kN;
    const double M = 45e6 * factor_kNm;
    const double M_quarter = M * 0.5 + (3000 * factor_mid_moment) * V;
    const double tol = 1e-9;
    EXPECT_NEAR(c.Vz_start[0], V, tol);
    EXPECT_NEAR(c.Vz_mid[0], V / 2, tol);
    EXPECT_NEAR(c.Vz_end[0], 0.0, tol);
    EXPECT_NEAR(c.My_start[0], 0.0, tol);
    EXPECT_NEAR(c.My_mid[0], M_quarter, tol);
    EXPECT_NEAR(c.My_end[0], M, tol);
    EXPECT_NEAR(c.My_mid[1], M_quarter, tol);
    EXPECT_NEAR(c.Vz_end[1], -V, tol);
    EXPECT_NEAR(results().Vz_min, -V, tol);
    EXPECT_NEAR(results().Vz_max, V, tol);
    EXPECT_NEAR(results().My_min, 0.0, tol);
    EXPECT_NEAR(results().My_max, M, tol);
    EXPECT_NEAR(results().Nx_min, 0.0, tol);
    EXPECT_NEAR(results().Nx_max, 0.0, tol);
    // Midspan deflection 5 q L^4 / (384 E Iy) with q = 10 N/mm.
    const double w = 5 * 10 * std::pow(6000.0, 4) / (384 * E * section_value(sec_Iy));
    EXPECT_NEAR(results().w_max, w, 1e-9 * w);
    EXPECT_EQ(results().w_min, 0.0);
}

TEST_F(PinnedColumn, TorsionalModeSeesOnlyTheNormalForces) {
    // A mono-symmetric section, where a bending moment would enter the torsional stiffness
    // through beta_w; the beam load acts at the shear centre, so it has no lever either.
    put_row(section_table, 1, {1, nan, 200, 16, 400, 10, 100, 12, 0});
    add_beam_load(1, 1, 0, 0, 0);
    ASSERT_TRUE(solve()) << first_box();
    const SolveResults compression_only = results();
    const double zm = section_value(sec_zm);
    add_beam_load(1, 1, 0, 20, zm);
    add_beam_load(2, 2, 0, 20, zm);
    view.shown.reset();
    ASSERT_TRUE(solve()) << first_box();
    EXPECT_GT(results().My_max, 80.0);
    EXPECT_NEAR(results().mu_T, compression_only.mu_T, 1e-9 * compression_only.mu_T);
    EXPECT_NEAR(results().mu_BKy, compression_only.mu_BKy, 1e-9 * compression_only.mu_BKy);
    EXPECT_NEAR(results().mu_BKz, compression_only.mu_BKz, 1e-9 * compression_only.mu_BKz);
    EXPECT_GT(std::fabs(results().mu_LT - compression_only.mu_LT), 0.05 * compression_only.mu_LT);
}

TEST_F(PinnedColumn, MemberThatIsNotHeldEndsTheSolveWithItsMessage) {
    struct Case {
        const char* name;
        Flags end_1, end_3;  // u, v, w, phi_x, phi_y, phi_z, phi_x'
        double length_2;     // [mm] of beam 2
        std::string text;
    };
    const Case cases[] = {
        {"no twist support", {1, 1, 1, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0}, 3000, error_mu + "LT"},
        {"twist held by warping only",
         {1, 1, 1, 0, 0, 0, 1},
         {0, 1, 1, 0, 0, 0, 1},
         3000,
         error_mu + "LT"},
        {"no lateral support", {1, 0, 1, 1, 0, 0, 0}, {0, 0, 1, 1, 0, 0, 0}, 3000, error_mu + "LT"},
        {"lateral support at one point",
         {1, 1, 1, 1, 0, 0, 0},
         {0, 0, 1, 1, 0, 0, 0},
         3000,
         error_mu + "LT"},
        {"vertical support at one point", fork_fixed_u, {0, 1, 0, 1, 0, 0, 0}, 3000, singular},
        {"no axial support", {0, 1, 1, 1, 0, 0, 0}, fork, 3000, singular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support(1, 1, c.end_1);
        support(2, 3, c.end_3);
        put_row(beam_table, 2, {2, c.length_2, 1, 1});
        next_action();
        solve();
        expect_ended_with(c.text, "Error");
        // The mesh of the solve stays, also after a failure.
        EXPECT_EQ(model.n_elements, count_elements(user, model));
        EXPECT_EQ(model.n_nodes, model.n_elements + 1);
    }
}

// A beam of no length used to reach the first-order analysis and end there with the
// singular stiffness; it is now refused as meaningless before any analysis or mesh.
TEST_F(PinnedColumn, BeamOfNoLengthEndsAsMeaninglessBeforeTheSingularStiffness) {
    put_row(beam_table, 2, {2, 0, 1, 1});
    model.n_elements = 77;
    solve();
    expect_ended_with(
        "Meaningless value: Beams, row 2, column Length [mm] must be a number greater than 0",
        "ERROR");
    EXPECT_EQ(model.n_elements, 77);
}

TEST_F(PinnedColumn, LateralSpringAtTheCentroidHoldsNoTwist) {
    // zm of a doubly symmetric section may come out as 1e-14 mm rather than 0, depending on
    // the plate sizes and the rounding: a lateral spring at the centroid (here 1e-9 mm off
    // it) has no lever, so without a twist support LT is a mechanism, not a factor of noise.
    support(1, 1, {1, 1, 1, 0, 0, 0, 0});
    support(2, 3, {0, 1, 1, 0, 0, 0, 0});
    add_point_spring(1, 2, 0, 300, 1e-9, 0, 0, 0);
    solve();
    EXPECT_LT(std::fabs(section_value(sec_zm)), 1e-12);
    expect_ended_with(error_mu + "LT", "Error");
}

TEST_F(PinnedColumn, SpringsAndBeddingHoldTheMemberAsSupportsDo) {
    ASSERT_TRUE(solve()) << first_box();
    const SolveResults on_supports = results();
    const double zm = section_value(sec_zm);
    struct Case {
        const char* name;
        Flags end_1, end_3;
        std::vector<double> spring;   // Cw, Cv, z_Cv, Cphi_x, Cphi_y, Cwarp at both ends
        std::vector<double> bedding;  // cw, cv, z_cv, cphi_x, S, z_S along both beams
        bool near_supports;           // stiff enough to give the factors on supports
    };
    const Case cases[] = {
        {"twist held by torsional springs",
         {1, 1, 1, 0, 0, 0, 0},
         {0, 1, 1, 0, 0, 0, 0},
         {0, 0, 0, 1e6, 0, 0},
         {},
         true},
        {"lateral springs",
         {1, 0, 1, 1, 0, 0, 0},
         {0, 0, 1, 1, 0, 0, 0},
         {0, 1e6, zm, 0, 0, 0},
         {},
         true},
        {"vertical springs",
         {1, 1, 0, 1, 0, 0, 0},
         {0, 1, 0, 1, 0, 0, 0},
         {1e6, 0, 0, 0, 0, 0},
         {},
         true},
        {"twist held by lateral springs off the shear centre",
         {1, 1, 1, 0, 0, 0, 0},
         {0, 1, 1, 0, 0, 0, 0},
         {0, 1e6, zm - 150, 0, 0, 0},
         {},
         true},
        {"bedding only",
         {1, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0},
         {},
         {50, 50, zm, 20, 0, 0},
         false},
        {"eccentric lateral bedding and one lateral support",
         {1, 1, 1, 0, 0, 0, 0},
         {0, 0, 1, 0, 0, 0, 0},
         {},
         {0, 50, zm - 150, 0, 0, 0},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const TableInfo* t : {&node_spring_table, &beam_spring_table}) {
            tables.grid(*t)->clear();
        }
        support(1, 1, c.end_1);
        support(2, 3, c.end_3);
        if (!c.spring.empty()) {
            const std::vector<double>& s = c.spring;
            add_point_spring(1, 1, s[0], s[1], s[2], s[3], s[4], s[5]);
            add_point_spring(2, 3, s[0], s[1], s[2], s[3], s[4], s[5]);
        }
        if (!c.bedding.empty()) {
            const std::vector<double>& b = c.bedding;
            add_beam_spring(1, 1, b[0], b[1], b[2], b[3], b[4], b[5]);
            add_beam_spring(2, 2, b[0], b[1], b[2], b[3], b[4], b[5]);
        }
        next_action();
        view.shown.reset();
        ASSERT_TRUE(solve()) << first_box();
        EXPECT_TRUE(user.boxes.empty()) << first_box();
        const SolveResults& r = results();
        const double mu[] = {r.mu_LT, r.mu_T, r.mu_BKy, r.mu_BKz};
        const double ref[] = {on_supports.mu_LT, on_supports.mu_T, on_supports.mu_BKy,
                              on_supports.mu_BKz};
        for (int m = 0; m < 4; ++m) {
            EXPECT_TRUE(std::isfinite(mu[m]) && mu[m] > 0) << "mode " << m + 1 << ": " << mu[m];
            if (c.near_supports) {
                // Springs of 1e6 kN/m are stiff, not rigid: the worst, lateral springs 150 mm
                // off the shear centre holding the twist, give an LT factor 1.2e-4 below the
                // supports' one.
                EXPECT_LT(relative_error(mu[m], ref[m]), 1e-3) << "mode " << m + 1;
            }
        }
    }
}

TEST_F(PinnedColumn, FailedModelCheckShowsOnlyItsBoxes) {
    tables.grid(support_table)->clear();
    model.n_elements = 77;
    model.n_nodes = 78;
    solve();
    EXPECT_FALSE(view.shown.has_value());
    EXPECT_EQ(user.cursors, (std::vector<Cursor>{Cursor::hourglass, Cursor::arrow}));
    EXPECT_EQ(model.n_elements, 77);
    EXPECT_EQ(model.n_nodes, 78);
    const std::vector<kit::MessageBox> shown_boxes = user.boxes;
    ASSERT_FALSE(shown_boxes.empty());
    // Exactly the boxes of the model check itself.
    next_action();
    bool error_flag = false;
    check_model(user, tables, model, check_mode_solve, error_flag);
    EXPECT_TRUE(error_flag);
    ASSERT_EQ(shown_boxes.size(), user.boxes.size());
    for (size_t i = 0; i < shown_boxes.size(); ++i) {
        EXPECT_EQ(shown_boxes[i].text, user.boxes[i].text);
        EXPECT_EQ(shown_boxes[i].caption, user.boxes[i].caption);
    }
}

TEST_F(PinnedColumn, RowThatNamesNoPartOfTheMemberEndsTheSolve) {
    struct Case {
        const TableInfo* table;
        std::vector<double> row;
        std::string text;
    };
    const Case cases[] = {
        {&node_load_table, {9, 0, 10, 0, 0}, "Point No.    9 of NODAL LOADS     not defined"},
        {&beam_load_table, {5, 0, 10, 0}, "Beam No.    5 of BEAM LOADS      not defined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        put_row(*c.table, 2, c.row);
        model.n_elements = 77;
        model.n_nodes = 78;
        next_action();
        solve();
        expect_ended_with(c.text, "ERROR");
        EXPECT_EQ(model.n_elements, 77);
        EXPECT_EQ(model.n_nodes, 78);
        put_row(*c.table, 2, {c.table == &node_load_table ? 2.0 : 2.0, 0, 0, 0});
    }
}

TEST_F(PinnedColumn, SectionFailingItsCheckGoesOnWithZeroValuesToTheSingularStiffness) {
    put_row(section_table, 1, {1, nan, 150, 0, 278.6, 7.1, 150, 0, 15});
    solve();
    EXPECT_FALSE(view.shown.has_value());
    ASSERT_GE(user.boxes.size(), 2u);
    EXPECT_EQ(user.boxes.front().text, "Incorrect data section No.     1");
    EXPECT_EQ(user.boxes.back().text, singular);
    EXPECT_EQ(user.boxes.back().caption, "Error");
    EXPECT_EQ(user.cursors, (std::vector<Cursor>{Cursor::hourglass, Cursor::arrow}));
}

// Twenty beams of an IPE 300 whose fillet radius of 25 mm is more than twice the flange
// thickness: the section check warns at every computation of ndiv, thousands of times in one
// solve, and the user sees the warning once.
class WarnedTwentyBeams : public SolveTest {
  protected:
    void SetUp() override {
        put_row(section_table, 1, {1, nan, 150, 10.7, 278.6, 7.1, 150, 10.7, 25});
        steel();
        beams(20, 20000);
        support(1, 1, fork_fixed_u);
        support(2, 21, fork);
        add_point_load(1, 21, -100, 0, 0, 0);
        for (int b = 1; b <= 20; ++b) add_beam_load(b, b, 0, 10, 0);
        model.eps_t_limit = 0.09;  // 10 elements a beam
    }
    const std::string warning = "Ratio tflange/tw out of Limits - Section No.   1  ";
};

TEST_F(WarnedTwentyBeams, SolveShowsTheWarningOnceAndEverySolveGivesTheSameFactors) {
    ASSERT_TRUE(solve()) << first_box();
    EXPECT_EQ(model.n_elements, 200);
    ASSERT_EQ(user.boxes.size(), 1u) << ::testing::PrintToString(box_texts());
    EXPECT_EQ(user.boxes[0].text, warning);
    EXPECT_EQ(user.boxes[0].caption, "WARNING");
    EXPECT_EQ(user.boxes[0].icon, kit::Icon::information);
    EXPECT_EQ(view.times_shown, 1);
    const SolveResults first = results();
    for (double mu : {first.mu_LT, first.mu_T, first.mu_BKy, first.mu_BKz})
        EXPECT_TRUE(std::isfinite(mu) && mu > 0) << mu;

    // The next Solve is another action: the warning comes once more, the numbers are the same.
    next_action();
    ASSERT_TRUE(solve()) << first_box();
    EXPECT_EQ(box_texts(), std::vector<std::string>{warning});
    EXPECT_EQ(results().mu_LT, first.mu_LT);
    EXPECT_EQ(results().mu_T, first.mu_T);
    EXPECT_EQ(results().mu_BKy, first.mu_BKy);
    EXPECT_EQ(results().mu_BKz, first.mu_BKz);
    EXPECT_EQ(results().w_max, first.w_max);
    EXPECT_EQ(results().My_max, first.My_max);
}

}  // namespace
}  // namespace tarnovel::testing
