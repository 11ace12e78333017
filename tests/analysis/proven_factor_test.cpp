// Every factor a solve shows is an eigenvalue of its member's own pencil, the one nearest 0
// on its side. Members of 1000 elements whose factorizations in double see the pencil
// 1e-5 to 10% off, so that the search once ended on a bracket that double saw there, or on
// a vector whose residual never converged, and showed a value that was no eigenvalue:
// checked apart from the solver by the inertia of K + s G in quadruple precision, which
// sees the pencil as it is (a factorization just nearer 0 than the factor, none just
// further).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analysis/buckling_analysis.h"
#include "analysis/buckling_system.h"
#include "support/buckling_mode_support.h"
#include "support/solve_fixture.h"

namespace tarnovel::testing {
namespace {

#if defined(__SIZEOF_FLOAT128__)
using Quad = __float128;
#else
using Quad = long double;  // quadruple precision where there is no __float128 (aarch64)
#endif

// Whether K + sigma G is positive definite, sigma = lambda (1 + share) formed in quadruple
// precision: a band LDL^T factorization in quadruple precision with every pivot positive.
bool quad_definite(const SymmetricBand& K, const SymmetricBand& G, double lambda, double share) {
    const int n = K.order, kd = K.bandwidth, ld = kd + 1;
    const Quad sigma = static_cast<Quad>(lambda) * (1 + static_cast<Quad>(share));
    std::vector<Quad> a(K.lower.size());
    for (int j = 0; j < n; ++j)
        for (int i = j; i < n && i - j <= kd; ++i)
            a[static_cast<size_t>(i - j + ld * j)] =
                static_cast<Quad>(band_value(K, i, j)) + sigma * band_value(G, i, j);
    for (int j = 0; j < n; ++j) {
        Quad* column = a.data() + static_cast<size_t>(ld) * j;
        const Quad d = column[0];
        if (!(d > 0)) return false;
        const int m = std::min(kd, n - 1 - j);
        for (int i = 1; i <= m; ++i) {
            const Quad l = column[i] / d;
            Quad* target = a.data() + static_cast<size_t>(ld) * (j + i) - i;
            for (int k = i; k <= m; ++k) target[k] -= column[k] * l;
        }
    }
    return true;
}

// A member as the rows of its tables, each without its leading row number; every material
// is steel (E = 210000 MPa, nu = 0.3) of the given yield stress.
struct MemberRows {
    const char* name;
    std::vector<std::vector<double>> sections;      // bo, to, hw, tw, bu, tu, r [mm]
    std::vector<double> yield_stresses;             // [MPa]
    std::vector<std::vector<double>> beams;         // length [mm], section, material
    std::vector<std::vector<double>> supports;      // point, u, v, w, phi_x, phi_y, phi_z, phi_x'
    std::vector<std::vector<double>> beam_springs;  // beam, cw, cv, z_cv, cphi_x, S, z_S
    std::vector<std::vector<double>> node_loads;    // point, Fx, Fz [kN], z_Fz [mm], My [kNm]
    std::vector<std::vector<double>> beam_loads;    // beam, qx, qz [kN/m], z_qz [mm]
};

// A cantilever of 20 equal beams pulled at its free end: its lateral flexure (BKy, the
// largest negative factor) is seen 1e-5 off by double.
const MemberRows pulled_cantilever{"cantilever of 20 x 5 m pulled at its end",
                                   {{100, 8.5, 183, 5.6, 100, 8.5, 12}},
                                   {235},
                                   std::vector<std::vector<double>>(20, {5000, 1, 1}),
                                   {{1, 1, 1, 1, 1, 1, 1, 1}},
                                   {},
                                   {{21, 1.3127, 0, 0, 0}},
                                   {}};

// 20 beams on forks, pulled from point 16 to the end and compressed before it, an end moment,
// beddings and beam loads at the flanges: BKy seen 4e-6 off.
const MemberRows partly_pulled{
    "20 beams pulled along part of them",
    {{300, 14, 444, 10.5, 300, 14, 27}},
    {235, 355},
    {{2100, 1, 2}, {7420, 1, 1}, {5940, 1, 1}, {3280, 1, 2}, {5290, 1, 2},
     {3260, 1, 1}, {3970, 1, 2}, {3620, 1, 1}, {4330, 1, 1}, {2920, 1, 1},
     {1620, 1, 2}, {4280, 1, 1}, {5540, 1, 1}, {4850, 1, 1}, {3290, 1, 2},
     {7500, 1, 1}, {7570, 1, 1}, {5230, 1, 2}, {3350, 1, 1}, {1180, 1, 1}},
    {{1, 1, 1, 1, 1, 0, 0, 0}, {21, 0, 1, 1, 1, 0, 0, 0}},
    {{3, 0, 58.26, 236, 8.26, 0, 0},
     {4, 0, 86.68, -236, 3.22, 0, 0},
     {5, 0, 52.63, 236, 8.87, 0, 0},
     {9, 0, 63.34, -236, 7.07, 0, 0},
     {11, 0, 35.23, 236, 17.89, 0, 0},
     {12, 0, 34.77, 0, 19.81, 0, 0},
     {13, 0, 50.46, -236, 10.01, 0, 0},
     {15, 0, 0.06, 236, 5.66, 0, 0},
     {18, 0, 52.28, 236, 14.64, 0, 0}},
    {{1, 0, 0, 0, -269.57}, {16, 928.33, 0, 0, 0}, {21, -650.64, 0, 0, 0}},
    {{2, 0, 9.54, 0},
     {3, 0, 17.51, -236},
     {4, 0, 156.08, -236},
     {6, 0, 146.2, 236},
     {7, 0, 90.78, -236},
     {8, -1.76, 40.51, 236},
     {10, 0, 70.74, 236},
     {11, -0.78, 513.58, 0},
     {12, 0, 121.28, -236},
     {13, 0, 55.93, -236},
     {15, 0, 203.95, 0},
     {16, 0, 32, -236}}};

// 20 beams of two sections on forks, pushed at the end, loads along most beams at the
// centroid and the top flange: BKz seen 4e-6 off.
const MemberRows pushed_on_forks{
    "20 beams on forks pushed at the end",
    {{203.6, 11, 181.2, 7.2, 203.6, 11, 10.2}, {212.1, 26.9, 181.2, 16.3, 212.1, 26.9, 10.2}},
    {235, 355},
    {{5680, 2, 1}, {4620, 2, 2}, {3600, 1, 1}, {7290, 2, 2}, {7770, 2, 2},
     {3960, 1, 1}, {1530, 1, 1}, {3740, 2, 1}, {5610, 1, 2}, {7210, 2, 2},
     {4170, 1, 2}, {4960, 1, 1}, {2840, 1, 2}, {5510, 2, 2}, {2620, 1, 1},
     {6850, 1, 2}, {4690, 2, 1}, {6640, 1, 2}, {1620, 1, 2}, {4910, 2, 2}},
    {{1, 1, 1, 1, 1, 0, 0, 0}, {21, 0, 1, 1, 1, 1, 1, 1}},
    {},
    {{13, 0, 40.37, -101.6, 0}, {21, -315.66, 0, 0, 5.88}},
    {{2, 0, 12.25, 0},
     {5, 0, 3.2, 0},
     {7, 0, 148.69, 0},
     {9, 0, 7.74, 0},
     {12, 0, 7.86, -101.6},
     {13, 0, 42.91, -101.6},
     {15, 0, 64.43, 0},
     {16, 0, 6.25, 0},
     {18, 0, 6.44, 0},
     {19, 0, 153.29, -101.6},
     {20, 0, 4.44, -117.5}}};

// A cantilever of 20 beams of three sections, pushed at its end and loaded along some beams
// at the flanges: LT, BKy and BKz seen 0.25% to 3% off.
const MemberRows pushed_cantilever{
    "cantilever of 20 beams of three sections pushed at its end",
    {{300, 20.5, 279, 11.5, 300, 20.5, 27},
     {177.7, 10.9, 380.8, 7.7, 177.7, 10.9, 10.2},
     {177.9, 12.8, 380.8, 7.9, 177.9, 12.8, 10.2}},
    {235, 355},
    {{5870, 2, 2}, {6280, 1, 1}, {6910, 2, 1}, {6000, 3, 2}, {4900, 2, 1},
     {6840, 2, 2}, {5660, 3, 2}, {5040, 3, 2}, {6950, 2, 1}, {6430, 1, 2},
     {5530, 2, 1}, {5910, 1, 1}, {3780, 3, 1}, {5800, 3, 1}, {5160, 1, 2},
     {3090, 3, 2}, {1070, 1, 1}, {2390, 1, 2}, {4940, 3, 2}, {5540, 2, 2}},
    {{1, 1, 1, 1, 1, 1, 1, 1}},
    {},
    {{21, -223, 0, 0, 0}},
    {{1, 0, 3.53, -201.3},
     {2, 0, 6.37, 160},
     {4, 0, 28.28, 203.2},
     {7, 0, 4.76, 203.2},
     {10, 0, 13.68, 0},
     {11, 0, 13.75, -201.3},
     {13, 0, 59.33, -203.2},
     {15, 0, 16.47, 0},
     {20, 0, 5.15, 201.3}}};

// A cantilever of 105 m of sections from IPE AA 120 to IPE 750 x 196, pulled at its end:
// BKy seen 10% off by double, 6e-4 off even in x87's extended precision.
const MemberRows mixed_cantilever{
    "cantilever of 105 m of mixed sections pulled at its end",
    {{91, 6.2, 164, 4.3, 91, 6.2, 9},
     {64, 4.8, 107.4, 3.8, 64, 4.8, 7},
     {268, 25.4, 719.2, 15.6, 268, 25.4, 17}},
    {235, 355},
    {{4230, 2, 2}, {7720, 1, 1}, {5470, 2, 2}, {4940, 3, 1}, {6040, 1, 2},
     {6630, 3, 2}, {6000, 1, 2}, {3380, 2, 1}, {5630, 2, 2}, {3640, 2, 1},
     {2240, 2, 2}, {5800, 2, 1}, {7530, 1, 1}, {7150, 3, 1}, {7030, 1, 2},
     {6210, 3, 2}, {5660, 1, 1}, {3490, 2, 1}, {7480, 3, 1}, {1010, 3, 2}},
    {{1, 1, 1, 1, 1, 1, 1, 1}},
    {},
    {{1, 0, 0, 0, -3.97}, {21, 136.81, 0, 0, -4.53}},
    {{1, 0, 1.93, 58.5},
     {2, 0, 0.14, 88.2},
     {3, 0, 0.91, -58.5},
     {4, 0, 1.75, 0},
     {5, 0, 0.78, 88.2},
     {6, 0, 0.99, 0},
     {7, 0, 0.55, 0},
     {10, 0, 2.89, -58.5},
     {11, 0, 6.09, 58.5},
     {12, 0, 0.89, 58.5},
     {13, 0, 0.6, -88.2},
     {14, 0, 0.78, 385},
     {15, 0, 0.56, -88.2},
     {16, 1.25, 0.63, 0},
     {20, 0, 38.69, 385}}};

// The factor of one mode as a solve gives it, with how the banded solution ended.
struct ModeFactor {
    BucklingMode mode;
    AnalysisOutcome status = AnalysisOutcome::eigen_solution_failed;
    double factor = 0.0;
    std::optional<BandedOutcome> outcome;
    BandedEigenWork work;
};

class ProvenFactor : public SolveTest {
  protected:
    // The member's tables, every load times load_scale; meshed with 50 elements a beam.
    void fill(const MemberRows& m, double load_scale = 1.0) {
        for (size_t i = 0; i < m.sections.size(); ++i) {
            std::vector<double> row{double(i + 1), nan};
            row.insert(row.end(), m.sections[i].begin(), m.sections[i].end());
            put_row(section_table, int(i + 1), row);
        }
        for (size_t i = 0; i < m.yield_stresses.size(); ++i)
            put_row(material_table, int(i + 1), {double(i + 1), 210000, 0.3, m.yield_stresses[i]});
        for (size_t i = 0; i < m.beams.size(); ++i) {
            std::vector<double> row{double(i + 1)};
            row.insert(row.end(), m.beams[i].begin(), m.beams[i].end());
            put_row(beam_table, int(i + 1), row);
        }
        put_rows(support_table, m.supports);
        put_rows(beam_spring_table, m.beam_springs);
        std::vector<std::vector<double>> node_loads = m.node_loads, beam_loads = m.beam_loads;
        for (std::vector<double>& r : node_loads)
            for (const int force : {1, 2, 4}) r[size_t(force)] *= load_scale;  // Fx, Fz, My
        for (std::vector<double>& r : beam_loads)
            for (const int force : {1, 2}) r[size_t(force)] *= load_scale;  // qx, qz
        put_rows(node_load_table, node_loads);
        put_rows(beam_load_table, beam_loads);
        model.eps_t_limit = 1e-4;
        mesh();
    }
    // Every mode of the member after its first-order analysis, as a solve runs them.
    std::vector<ModeFactor> every_mode_solved() {
        forces_ = first_order_end_forces();
        EXPECT_FALSE(forces_.empty());
        std::vector<ModeFactor> factors;
        for (const BucklingMode mode : every_mode) {
            ModeFactor f{mode};
            Eigen::MatrixXd modes = Eigen::MatrixXd::Zero(model.n_nodes, 10);
            BucklingSolver solver;
            const std::vector<double> forces = mode_forces(mode);
            buckling_analysis(user, model, mode, int(forces.size()), forces, f.factor, modes,
                              f.status, solver);
            f.outcome = solver.banded_outcome;
            f.work = solver.work;
            factors.push_back(f);
        }
        return factors;
    }
    // The factor checked by the inertia of the mode's own pencil over its free degrees of
    // freedom, in quadruple precision: definite just nearer 0, not just further (or, for the
    // -1 of the suppressed degrees of freedom, definite at -1: no free lambda in [-1, 0)).
    void expect_proven(const ModeFactor& f) {
        SCOPED_TRACE(::testing::Message() << f.mode << ": " << f.factor);
        ASSERT_EQ(f.status, AnalysisOutcome::success);
        ASSERT_TRUE(f.outcome.has_value());
        if (std::isinf(f.factor)) return;
        const BucklingSystem system =
            assemble_buckling_system(user, model, f.mode, mode_forces(f.mode));
        const std::vector<int> free = free_dofs(system);
        const SymmetricBand K = principal_band(system.K, free);
        const SymmetricBand G = principal_band(system.G, free);
        if (*f.outcome == BandedOutcome::below_negative_limit) {
            EXPECT_EQ(f.factor, -1.0);
            EXPECT_TRUE(quad_definite(K, G, -1.0, 0.0));
            return;
        }
        EXPECT_TRUE(quad_definite(K, G, f.factor, -proof_share));
        EXPECT_FALSE(quad_definite(K, G, f.factor, proof_share));
    }

    // How near the quadruple inertia holds each factor: within the banded solution's
    // residual tolerance, far nearer than double sees these pencils.
    static constexpr double proof_share = 1e-8;

    void clear_tables() {
        for (const TableInfo& t : all_tables) tables.grid(t)->clear();
    }

  private:
    void put_rows(const TableInfo& table, const std::vector<std::vector<double>>& rows) {
        for (size_t i = 0; i < rows.size(); ++i) put_row(table, int(i + 1), rows[i]);
    }
    // The end forces a mode sees: the torsional mode only the normal forces.
    std::vector<double> mode_forces(BucklingMode mode) const {
        std::vector<double> f = forces_;
        if (buckling_mode_row(mode).normal_forces_only)
            for (size_t i = 0; i < f.size(); ++i)
                if (i % 3 != 0) f[i] = 0.0;
        return f;
    }
    std::vector<double> forces_;
};

TEST_F(ProvenFactor, MembersWhoseFactorsDoubleSawOffGiveTheirOwnPencilsValues) {
    struct Case {
        const MemberRows& member;
        BucklingMode mode;  // the mode that double saw furthest off
        BandedOutcome outcome;
    };
    const Case cases[] = {
        {pulled_cantilever, BucklingMode::BKy, BandedOutcome::largest_negative},
        {partly_pulled, BucklingMode::BKy, BandedOutcome::solved},
        {pushed_on_forks, BucklingMode::BKz, BandedOutcome::solved},
        {pushed_cantilever, BucklingMode::BKz, BandedOutcome::solved},
        {mixed_cantilever, BucklingMode::BKy, BandedOutcome::largest_negative},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member.name);
        clear_tables();
        fill(c.member);
        ASSERT_EQ(model.n_elements, 1000);
        const std::vector<ModeFactor> factors = every_mode_solved();
        for (const ModeFactor& f : factors) {
            expect_proven(f);
            if (f.mode == c.mode) {
                EXPECT_EQ(f.outcome, c.outcome);
            }
        }
        next_action();
    }
}

TEST_F(ProvenFactor, DoubleDoubleSettlesWhatDoubleCannotSee) {
    // The mixed cantilever's BKy: double sees its factor 10% off and cannot prove it; the
    // factorizations in double-double arithmetic do.
    fill(mixed_cantilever);
    const std::vector<ModeFactor> factors = every_mode_solved();
    const ModeFactor& bky = factors[2];
    ASSERT_EQ(bky.mode, BucklingMode::BKy);
    expect_proven(bky);
    EXPECT_GT(bky.work.extended_factorizations, 0);
    EXPECT_LT(bky.work.extended_factorizations, bky.work.factorizations);
}

TEST_F(ProvenFactor, PulledCantileverUnderATrillionTimesItsLoadsScalesItsFactor) {
    fill(pulled_cantilever);
    const std::vector<ModeFactor> base = every_mode_solved();
    next_action();
    clear_tables();
    fill(pulled_cantilever, 1e12);
    const std::vector<ModeFactor> scaled = every_mode_solved();
    // Each factor divided by 1e12, but where the -1 of the suppressed degrees of freedom
    // won: its free lambda, below -1, now lies above it.
    for (size_t m = 0; m < base.size(); ++m) {
        SCOPED_TRACE(::testing::Message() << base[m].mode);
        expect_proven(scaled[m]);
        if (base[m].factor == -1.0) {
            EXPECT_GT(scaled[m].factor, -1.0);
            continue;
        }
        EXPECT_EQ(scaled[m].outcome, base[m].outcome);
        if (std::isinf(base[m].factor)) {
            EXPECT_EQ(scaled[m].factor, base[m].factor);
        } else {
            EXPECT_NEAR(scaled[m].factor * 1e12 / base[m].factor, 1.0, 1e-8);
        }
    }
    EXPECT_EQ(scaled[2].outcome, BandedOutcome::largest_negative);
}

}  // namespace
}  // namespace tarnovel::testing
