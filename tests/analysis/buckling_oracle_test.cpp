// The banded eigen solution of the buckling analyses against the dense one as the oracle:
// a corpus of varied members made by a generator under a fixed seed, solved both ways, and
// the members where the dense solution has to run (no compression, a negative spring, a
// banded solver that fails) with the dense rule's result.
#include <gtest/gtest.h>

#include <Eigen/Eigenvalues>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/band_factors.h"
#include "analysis/buckling_analysis.h"
#include "analysis/buckling_system.h"
#include "analysis/eigen_solution.h"
#include "support/buckling_mode_support.h"
#include "support/solve_fixture.h"

namespace tarnovel::testing {
namespace {

// Relative on factors, and on columns scaled to a largest value of 1. What remains is the
// dense oracle's own error, which grows with the condition of K (about the fourth power of
// the mesh): at most 8.9e-11 on factors and 1.1e-10 on shapes up to 120 elements, 1.2e-8
// and 2.7e-8 at 200 elements; the tolerances leave about ten times that.
constexpr double factor_tolerance = 1e-9;
constexpr double shape_tolerance = 1e-9;
constexpr double fine_factor_tolerance = 1e-7;
constexpr double fine_shape_tolerance = 3e-7;
constexpr double separation = 1e-3;  // relative gap to the next eigenvalue
// Where the exact rule gives +infinity (a singular G), the dense driver may return a quotient
// of rounding, 1e14 and above, in place of the infinite eigenvalue.
constexpr double infinite_by_rounding = 1e14;

// The columns of eigenmodes (0-based) that each mode writes.
struct Columns {
    int first, count;
};
constexpr Columns mode_columns[] = {{0, 0}, {0, 4}, {4, 2}, {6, 2}, {8, 2}};

// The largest difference of the mode's columns up to one sign for the whole mode: the
// columns are parts of one vector.
double shape_difference(BucklingMode mode, const Eigen::MatrixXd& a, const Eigen::MatrixXd& b) {
    const Columns c = mode_columns[static_cast<int>(mode)];
    const auto x = a.middleCols(c.first, c.count), y = b.middleCols(c.first, c.count);
    const double sign = x.cwiseProduct(y).sum() < 0 ? -1.0 : 1.0;
    return (x - sign * y).cwiseAbs().maxCoeff();
}

// The end forces a mode sees: the torsional mode only the normal forces, as a solve passes
// them.
std::vector<double> mode_forces(BucklingMode mode, std::vector<double> forces) {
    if (mode == BucklingMode::T)
        for (size_t f = 0; f < forces.size(); ++f)
            if (f % 3 != 0) forces[f] = 0.0;
    return forces;
}

struct ModeResult {
    AnalysisOutcome status = AnalysisOutcome::eigen_solution_failed;  // until written
    double factor = 0.0;
    Eigen::MatrixXd modes;
    EigenPath path = EigenPath::none;
    std::optional<BandedOutcome> outcome;
    BandedEigenWork work;
};

class BucklingOracle : public SolveTest {
  protected:
    // One buckling mode with the solver's settings; eigenmodes starts as a sentinel.
    ModeResult run(BucklingMode mode, const std::vector<double>& end_forces,
                   BucklingSolver solver) {
        ModeResult r;
        r.modes = Eigen::MatrixXd::Constant(model.n_nodes, 10, 0.25);
        const std::vector<double> forces = mode_forces(mode, end_forces);
        buckling_analysis(user, model, mode, static_cast<int>(forces.size()), forces, r.factor,
                          r.modes, r.status, solver);
        r.path = solver.path;
        r.outcome = solver.banded_outcome;
        r.work = solver.work;
        return r;
    }
    ModeResult banded_first(BucklingMode mode, const std::vector<double>& forces) {
        return run(mode, forces, BucklingSolver{});
    }
    ModeResult dense_only(BucklingMode mode, const std::vector<double>& forces) {
        BucklingSolver solver;
        solver.banded_allowed = false;
        return run(mode, forces, solver);
    }
    // The mu of (-G) x = mu K x over the free degrees of freedom, ascending.
    Eigen::VectorXd free_block_mu(BucklingMode mode, const std::vector<double>& end_forces) {
        const BucklingSystem system =
            assemble_buckling_system(user, model, mode, mode_forces(mode, end_forces));
        const std::vector<int> free = free_dofs(system);
        const Eigen::MatrixXd K = dense_matrix(principal_band(system.K, free));
        const Eigen::MatrixXd G = dense_matrix(principal_band(system.G, free));
        Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> solver(-G, K,
                                                                         Eigen::EigenvaluesOnly);
        return solver.eigenvalues();
    }
    // The two smallest positive lambdas of the free block, from a dense symmetric solution
    // (+infinity where there are fewer).
    std::pair<double, double> two_smallest(BucklingMode mode,
                                           const std::vector<double>& end_forces) {
        const Eigen::VectorXd mu = free_block_mu(mode, end_forces);  // ascending
        const double inf = std::numeric_limits<double>::infinity();
        const Eigen::Index n = mu.size();
        return {n > 0 && mu(n - 1) > 0 ? 1 / mu(n - 1) : inf,
                n > 1 && mu(n - 2) > 0 ? 1 / mu(n - 2) : inf};
    }
    // The two largest negative lambdas of the free block, from a dense symmetric solution
    // (-infinity where there are fewer).
    std::pair<double, double> two_largest_negative(BucklingMode mode,
                                                   const std::vector<double>& forces) {
        const Eigen::VectorXd mu = free_block_mu(mode, forces);  // ascending
        const double inf = std::numeric_limits<double>::infinity();
        const Eigen::Index n = mu.size();
        return {n > 0 && mu(0) < 0 ? 1 / mu(0) : -inf, n > 1 && mu(1) < 0 ? 1 / mu(1) : -inf};
    }
    // Expects what the dense rule gives: the same status, factor and columns, bit for bit.
    static void expect_identical(const ModeResult& a, const ModeResult& b) {
        EXPECT_EQ(a.status, b.status);
        EXPECT_TRUE(a.factor == b.factor || (std::isnan(a.factor) && std::isnan(b.factor)))
            << a.factor << " " << b.factor;
        EXPECT_TRUE(a.modes.cwiseEqual(b.modes).all());
    }
    void clear_tables() {
        for (const TableInfo& t : all_tables) {
            tables.grid(t)->clear();
        }
    }
};

// Random numbers for the corpus, from one fixed seed.
struct Generator {
    std::mt19937 random;
    double uniform(double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(random);
    }
    bool chance(double p) { return uniform(0, 1) < p; }
    int pick(int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); }
};

class BucklingCorpus : public BucklingOracle {
  protected:
    struct Tally {
        int modes = 0, solved = 0, own_negative = 0, minus_one = 0, infinite = 0, shapes = 0;
    };

    // One mode both ways, checked against the dense rule; the banded path's result.
    ModeResult compare_mode(BucklingMode mode, const std::vector<double>& forces, Tally& tally) {
        const ModeResult fast = banded_first(mode, forces);
        const ModeResult dense = dense_only(mode, forces);
        compare_with_dense(mode, forces, fast, dense, tally);
        return fast;
    }
    void compare_with_dense(BucklingMode mode, const std::vector<double>& forces,
                            const ModeResult& fast, const ModeResult& dense, Tally& tally) {
        ASSERT_EQ(fast.status, dense.status);
        if (dense.status != AnalysisOutcome::success) return;
        ++tally.modes;
        EXPECT_EQ(fast.path, EigenPath::banded);
        if (std::isinf(fast.factor)) {
            ++tally.infinite;
            EXPECT_GT(fast.factor, 0.0);
            EXPECT_TRUE(dense.factor >= infinite_by_rounding) << dense.factor;
            return;
        }
        EXPECT_NEAR(fast.factor / dense.factor, 1.0, factor_tolerance) << fast.factor;
        if (fast.outcome == BandedOutcome::solved) {
            ++tally.solved;
            const auto [first, second] = two_smallest(mode, forces);
            EXPECT_NEAR(first / fast.factor, 1.0, factor_tolerance);
            if (!(second / first - 1 >= separation)) return;
        } else {
            ASSERT_TRUE(fast.outcome == BandedOutcome::largest_negative ||
                        fast.outcome == BandedOutcome::below_negative_limit);
            const auto [first, second] = two_largest_negative(mode, forces);
            // Where -1 and the free value nearly meet, either may win by rounding.
            if (!(std::abs(first + 1) >= separation)) return;
            if (fast.factor == -1.0) {
                ++tally.minus_one;
                EXPECT_EQ(fast.outcome, BandedOutcome::below_negative_limit);
                EXPECT_LT(first, -1.0);
                expect_identical(fast, dense);
                return;
            }
            ++tally.own_negative;
            EXPECT_NEAR(first / fast.factor, 1.0, factor_tolerance);
            if (!(second / first - 1 >= separation)) return;
        }
        ++tally.shapes;
        EXPECT_LT(shape_difference(mode, fast.modes, dense.modes), shape_tolerance);
    }

    // A member of 1 to 4 beams of a rolled and a mono-symmetric welded section, on forks at
    // its ends (one end sometimes clamped) and supports at some inner points, with springs
    // at points and along beams, transverse loads at heights, end moments, and a normal
    // force that compresses, stretches or is absent. Returns a short description.
    std::string generate(Generator& g) {
        clear_tables();
        ipe300_and_steel();
        put_row(section_table, 2,
                {2, nan, std::round(g.uniform(150, 260)), std::round(g.uniform(10, 20)),
                 std::round(g.uniform(250, 450)), std::round(g.uniform(6, 12)),
                 std::round(g.uniform(80, 150)), std::round(g.uniform(8, 16)), 0});
        const int n_beams = g.pick(1, 4);
        std::string text = std::to_string(n_beams) + " beams";
        for (int b = 1; b <= n_beams; ++b) {
            const double length = 10 * std::round(g.uniform(150, 600));
            put_row(beam_table, b, {double(b), length, double(g.pick(1, 2)), 1});
        }
        const int last = n_beams + 1;
        support(1, 1, g.chance(0.2) ? clamped : fork_fixed_u);
        support(2, last, fork);
        int rows = 2;
        const Flags inner[] = {
            fork, {0, 1, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0}};
        for (int p = 2; p < last; ++p)
            if (g.chance(0.4)) support(++rows, p, inner[g.pick(0, 3)]);
        int springs = 0;
        for (int p = 2; p < last; ++p)
            if (g.chance(0.5))
                add_point_spring(++springs, p, g.chance(0.3) ? g.uniform(100, 1000) : 0,
                                 g.uniform(50, 2000), g.uniform(-200, 200), g.uniform(0, 50), 0,
                                 g.chance(0.3) ? g.uniform(0, 5) : 0);
        int beddings = 0;
        for (int b = 1; b <= n_beams; ++b)
            if (g.chance(0.3))
                add_beam_spring(++beddings, b, 0, g.uniform(0, 100), g.uniform(-200, 200),
                                g.uniform(0, 20), 0, 0);
        int beam_loads = 0;
        for (int b = 1; b <= n_beams; ++b)
            if (g.chance(0.6))
                add_beam_load(++beam_loads, b, 0, g.uniform(5, 30), g.uniform(-200, 200));
        int loads = 0;
        const double axial =
            g.chance(0.7) ? -g.uniform(50, 300) : (g.chance(0.5) ? g.uniform(50, 200) : 0.0);
        const double end_moment = g.chance(0.5) ? g.uniform(-80, 80) : 0.0;
        add_point_load(++loads, last, axial, 0, 0, end_moment);
        // Bending couples the lateral and the torsional parts of LT.
        add_point_load(++loads, g.pick(1, last), 0, g.uniform(10, 60), g.uniform(-200, 200),
                       beam_loads == 0 ? g.uniform(20, 60) : 0);
        model.eps_t_limit = g.uniform(0.08, 0.8);
        text += ", normal force " + std::to_string(axial) + " kN";
        return text;
    }
};

TEST_F(BucklingCorpus, BandedFactorsAndShapesMatchTheDenseOracle) {
    Generator g{std::mt19937(20261212)};
    Tally tally;
    int members = 0;
    for (int trial = 0; trial < 40 && members < 14; ++trial) {
        const std::string text = generate(g);
        mesh();
        const std::vector<double> forces = first_order_end_forces();
        if (forces.empty() || model.n_elements > 100 || !user.boxes.empty()) {
            next_action();
            continue;
        }
        ++members;
        SCOPED_TRACE(text + ", " + std::to_string(model.n_elements) + " elements");
        for (const BucklingMode mode : every_mode) {
            SCOPED_TRACE(::testing::Message() << mode);
            const ModeResult fast = compare_mode(mode, forces, tally);
            // The other modes' columns are as the caller left them.
            const Columns own = mode_columns[static_cast<int>(mode)];
            for (int c = 0; c < 10; ++c) {
                if (c < own.first || c >= own.first + own.count) {
                    EXPECT_TRUE((fast.modes.col(c).array() == 0.25).all()) << "column " << c + 1;
                }
            }
        }
    }
    std::printf(
        "%d members, %d modes: %d solved, %d own negative, %d minus one, %d infinite; "
        "%d shapes compared\n",
        members, tally.modes, tally.solved, tally.own_negative, tally.minus_one, tally.infinite,
        tally.shapes);
    // The corpus must exercise what it claims to.
    EXPECT_GE(members, 12);
    EXPECT_GE(tally.solved, tally.modes / 2);
    EXPECT_GE(tally.shapes, tally.modes / 2);
}

// Members that nothing compresses in some of their modes: tension through the whole member
// or a part of it, beam loads above or below the shear centre without a normal force, on
// some beams only, point loads at a height, springs. Every mode is solved on the band and
// gives the dense rule's factor; where that is infinite, the dense driver's rounding may
// leave a huge quotient in its place.
class CorpusWithoutCompression : public BucklingCorpus {
  protected:
    std::string generate_without_compression(Generator& g) {
        clear_tables();
        ipe300_and_steel();
        put_row(section_table, 2, {2, nan, 200, 16, 400, 10, 100, 12, 0});
        const int n_beams = g.pick(1, 4);
        for (int b = 1; b <= n_beams; ++b)
            put_row(beam_table, b,
                    {double(b), 10 * std::round(g.uniform(150, 600)), double(g.pick(1, 2)), 1});
        const int last = n_beams + 1;
        support(1, 1, g.chance(0.2) ? clamped : fork_fixed_u);
        support(2, last, fork);
        int rows = 2;
        for (int p = 2; p < last; ++p)
            if (g.chance(0.4))
                support(++rows, p, g.chance(0.5) ? fork : Flags{0, 1, 0, 0, 0, 0, 0});
        int springs = 0;
        for (int p = 2; p < last; ++p)
            if (g.chance(0.4))
                add_point_spring(++springs, p, g.uniform(0, 500), g.uniform(0, 500),
                                 g.uniform(-200, 400), g.uniform(0, 50), 0, 0);
        std::string text = std::to_string(n_beams) + " beams";
        int loads = 0, beam_loads = 0;
        const int kind = g.pick(0, 4);
        const double pull = std::pow(10.0, g.uniform(1.5, 4.3));  // 30 to 20000 kN
        const double zm = section_value(sec_zm);
        switch (kind) {
            case 0:
                add_point_load(++loads, last, pull, 0, 0, 0);
                text += ", tension " + std::to_string(pull);
                break;
            case 1: {
                const int p = g.pick(2, std::max(2, last - 1));
                add_point_load(++loads, p, pull, 0, 0, 0);
                text += ", tension up to point " + std::to_string(p);
                break;
            }
            case 2:
            case 3: {
                // Below the shear centre (stabilizing) or above it; on every beam or some.
                const bool below = kind == 2 || g.chance(0.5);
                for (int b = 1; b <= n_beams; ++b)
                    if (kind == 2 || g.chance(0.5))
                        add_beam_load(++beam_loads, b, 0, g.uniform(5, 80),
                                      below ? zm + g.uniform(50, 200) : zm - g.uniform(50, 200));
                text += below ? ", beam loads below" : ", beam loads above";
                break;
            }
            case 4:
                for (int p = 2; p < last || p == 2; ++p)
                    add_point_load(++loads, std::min(p, last), 0, g.uniform(10, 100),
                                   zm + g.uniform(-150, 250), 0);
                text += ", point loads at heights";
                break;
        }
        if (kind >= 2 && g.chance(0.3)) {
            add_point_load(++loads, last, pull, 0, 0, 0);
            text += " and tension " + std::to_string(pull);
        }
        model.eps_t_limit = g.uniform(0.1, 0.8);
        return text;
    }

    // Members of up to max_elements elements from the seed, every mode compared.
    Tally run_corpus(unsigned seed, int members_wanted, int max_elements) {
        Generator g{std::mt19937(seed)};
        Tally tally;
        int members = 0;
        for (int trial = 0; trial < 4 * members_wanted && members < members_wanted; ++trial) {
            const std::string text = generate_without_compression(g);
            mesh();
            const std::vector<double> forces = first_order_end_forces();
            if (forces.empty() || model.n_elements > max_elements || !user.boxes.empty()) {
                user.clear_records();
                continue;
            }
            ++members;
            SCOPED_TRACE(text + ", " + std::to_string(model.n_elements) + " elements");
            for (const BucklingMode mode : every_mode) {
                SCOPED_TRACE(::testing::Message() << mode);
                compare_mode(mode, forces, tally);
            }
        }
        EXPECT_EQ(members, members_wanted);
        std::printf(
            "%d members, %d modes: %d solved, %d own negative, %d minus one, %d infinite; "
            "%d shapes compared\n",
            members, tally.modes, tally.solved, tally.own_negative, tally.minus_one, tally.infinite,
            tally.shapes);
        return tally;
    }
};

// Two corpora of small members, run as separate tests so that they run side by side.
TEST_F(CorpusWithoutCompression, SmallMembersFirstSeed) {
    const Tally t = run_corpus(20261213, 16, 60);
    EXPECT_GE(t.own_negative + t.minus_one, 4);
    EXPECT_GE(t.infinite, 4);
}

TEST_F(CorpusWithoutCompression, SmallMembersSecondSeed) {
    const Tally t = run_corpus(4711, 16, 60);
    EXPECT_GE(t.own_negative + t.minus_one, 4);
    EXPECT_GE(t.infinite, 4);
}

TEST_F(CorpusWithoutCompression, LargerMembers) {
    const Tally t = run_corpus(1234, 6, 120);
    EXPECT_GE(t.own_negative + t.minus_one + t.infinite, 8);
}

// Members of four beams of 1500 mm with 50 elements each, where the dense solution takes
// seconds per mode: one test per member and mode, so that they run side by side.
class TwoHundredElementsWithoutCompression : public BucklingOracle {
  protected:
    // Tension from point 1 up to point pulled_to (5: the whole member), and beam loads on
    // the bottom flange of the first two beams.
    std::vector<double> member(int pulled_to, double pull) {
        ipe300_and_steel();
        for (int b = 1; b <= 4; ++b) put_row(beam_table, b, {double(b), 1500, 1, 1});
        support(1, 1, fork_fixed_u);
        support(2, 5, fork);
        support(3, 3, {0, 1, 0, 0, 0, 0, 0});
        add_point_spring(1, 2, 0, 300, 0, 0, 0, 0);
        add_point_load(1, pulled_to, pull, 0, 0, 0);
        add_beam_load(1, 1, 0, 20, 300);
        add_beam_load(2, 2, 0, 20, 300);
        model.eps_t_limit = 0.01;
        mesh();
        EXPECT_EQ(model.n_elements, 200);
        return first_order_end_forces();
    }
    void expect_dense_rule(BucklingMode mode, const std::vector<double>& forces,
                           BandedOutcome outcome) {
        ASSERT_FALSE(forces.empty());
        const ModeResult fast = banded_first(mode, forces);
        ASSERT_EQ(fast.status, AnalysisOutcome::success);
        EXPECT_EQ(fast.path, EigenPath::banded);
        EXPECT_EQ(fast.outcome, outcome);
        const ModeResult dense = dense_only(mode, forces);
        ASSERT_EQ(dense.status, AnalysisOutcome::success);
        if (std::isinf(fast.factor)) {
            EXPECT_TRUE(dense.factor >= infinite_by_rounding) << dense.factor;
            return;
        }
        EXPECT_NEAR(fast.factor / dense.factor, 1.0, fine_factor_tolerance);
        if (fast.factor == -1.0) {
            expect_identical(fast, dense);
            return;
        }
        const auto [first, second] = two_largest_negative(mode, forces);
        ASSERT_GE(second / first - 1, separation);
        EXPECT_LT(shape_difference(mode, fast.modes, dense.modes), fine_shape_tolerance);
    }
};

TEST_F(TwoHundredElementsWithoutCompression, StrongTensionLateral) {
    expect_dense_rule(BucklingMode::BKz, member(5, 20000), BandedOutcome::largest_negative);
}

TEST_F(TwoHundredElementsWithoutCompression, TensionTorsion) {
    expect_dense_rule(BucklingMode::T, member(5, 500), BandedOutcome::below_negative_limit);
}

TEST_F(TwoHundredElementsWithoutCompression, TensionInPartVertical) {
    expect_dense_rule(BucklingMode::BKy, member(3, 500), BandedOutcome::singular_geometric);
}

TEST_F(TwoHundredElementsWithoutCompression, LoadsBelowOnSomeBeamsTorsion) {
    expect_dense_rule(BucklingMode::T, member(3, 0), BandedOutcome::singular_geometric);
}

// A member of four beams of 1500 mm with 50 elements each, where the dense solution takes
// seconds per mode: the lateral torsional mode, with the most free degrees of freedom.
TEST_F(BucklingOracle, TwoHundredElementsAgreeWithTheDenseOracle) {
    ipe300_and_steel();
    put_row(section_table, 2, {2, nan, 200, 16, 400, 10, 100, 12, 0});
    for (int b = 1; b <= 4; ++b) put_row(beam_table, b, {double(b), 1500, double(1 + b % 2), 1});
    support(1, 1, fork_fixed_u);
    support(2, 3, {0, 1, 0, 0, 0, 0, 0});
    support(3, 5, fork);
    add_point_spring(1, 2, 0, 500, -150, 10, 0, 0);
    add_beam_load(1, 2, 0, 20, -100);
    add_point_load(1, 5, -150, 0, 0, 30);
    model.eps_t_limit = 0.01;
    mesh();
    ASSERT_EQ(model.n_elements, 200);
    const std::vector<double> forces = first_order_end_forces();
    ASSERT_FALSE(forces.empty());
    const ModeResult fast = banded_first(BucklingMode::LT, forces);
    const ModeResult dense = dense_only(BucklingMode::LT, forces);
    ASSERT_EQ(fast.status, AnalysisOutcome::success);
    ASSERT_EQ(dense.status, AnalysisOutcome::success);
    EXPECT_EQ(fast.path, EigenPath::banded);
    EXPECT_NEAR(fast.factor / dense.factor, 1.0, fine_factor_tolerance);
    const auto [first, second] = two_smallest(BucklingMode::LT, forces);
    ASSERT_GE(second / first - 1, separation);
    EXPECT_LT(shape_difference(BucklingMode::LT, fast.modes, dense.modes), fine_shape_tolerance);
}

// Small members whose modes have no compression, a negative spring, or a banded solver
// that fails: what each path gives, against the dense rule.
class DensePathMembers : public BucklingOracle {
  protected:
    void SetUp() override {
        ipe300_and_steel();
        beams(2, 6000);
        support(1, 1, fork_fixed_u);
        support(2, 3, fork);
        model.eps_t_limit = 0.5;
    }
    std::vector<double> forces() {
        mesh();
        std::vector<double> f = first_order_end_forces();
        EXPECT_FALSE(f.empty());
        return f;
    }
};

TEST_F(DensePathMembers, MemberInTensionGivesMinusOneAsTheDenseRuleDoes) {
    // Every lambda of the free block lies below -1, so the -1 of the suppressed degrees of
    // freedom wins, with the dense rule's vector: minus the unit vector of the highest
    // suppressed one, at the end point. The banded path gives it bit for bit.
    add_point_load(1, 3, 150, 0, 0, 0);  // tension, no bending
    const std::vector<double> f = forces();
    const int end = model.n_nodes - 1;
    for (const BucklingMode mode : every_mode) {
        SCOPED_TRACE(::testing::Message() << mode);
        const ModeResult fast = banded_first(mode, f);
        EXPECT_EQ(fast.path, EigenPath::banded);
        EXPECT_EQ(fast.outcome, BandedOutcome::below_negative_limit);
        EXPECT_EQ(fast.status, AnalysisOutcome::success);
        EXPECT_EQ(fast.factor, -1.0);
        expect_identical(fast, dense_only(mode, f));
        // The fork at the end holds phi_x, the highest degree of freedom that LT and T
        // suppress there; BKy and BKz suppress phi_x' there, which they do not show.
        const int column = mode == BucklingMode::LT ? 1 : mode == BucklingMode::T ? 4 : -1;
        const Columns own = mode_columns[static_cast<int>(mode)];
        for (int c = own.first; c < own.first + own.count; ++c)
            for (int k = 0; k < model.n_nodes; ++k)
                EXPECT_EQ(fast.modes(k, c), c == column && k == end ? -1.0 : 0.0);
    }
}

TEST_F(DensePathMembers, StrongTensionGivesTheLargestNegativeValueAndItsVector) {
    // 3000 kN pull far beyond the lateral Euler load of the 3 m span (about 1400 kN): the
    // largest lambda of BKz, about -1400 / 3000, beats -1. Spans of 3 and 4 m keep the
    // largest value apart from the next.
    put_row(beam_table, 2, {2, 4000, 1, 1});
    add_point_load(1, 3, 3000, 0, 0, 0);
    const std::vector<double> f = forces();
    for (const BucklingMode mode : {BucklingMode::LT, BucklingMode::BKz}) {
        SCOPED_TRACE(::testing::Message() << mode);
        const ModeResult fast = banded_first(mode, f);
        EXPECT_EQ(fast.path, EigenPath::banded);
        ASSERT_EQ(fast.outcome, BandedOutcome::largest_negative);
        const ModeResult dense = dense_only(mode, f);
        EXPECT_LT(fast.factor, 0.0);
        EXPECT_GT(fast.factor, -1.0);
        EXPECT_NEAR(fast.factor / dense.factor, 1.0, factor_tolerance);
        const auto [first, second] = two_largest_negative(mode, f);
        EXPECT_NEAR(first / dense.factor, 1.0, factor_tolerance);
        ASSERT_GE(second / first - 1, separation);
        EXPECT_LT(shape_difference(mode, fast.modes, dense.modes), shape_tolerance);
    }
}

TEST_F(DensePathMembers, TensionInOneSpanIsInfinite) {
    // The pull ends at the middle support: the second span has no normal force, its motions
    // no geometric stiffness. The dense driver gives +infinity, or a huge quotient of rounding.
    add_point_load(1, 2, 150, 0, 0, 0);
    const std::vector<double> f = forces();
    for (const BucklingMode mode : every_mode) {
        SCOPED_TRACE(::testing::Message() << mode);
        const ModeResult fast = banded_first(mode, f);
        EXPECT_EQ(fast.path, EigenPath::banded);
        EXPECT_EQ(fast.outcome, BandedOutcome::singular_geometric);
        EXPECT_EQ(fast.factor, std::numeric_limits<double>::infinity());
        const Columns own = mode_columns[static_cast<int>(mode)];
        EXPECT_TRUE(fast.modes.middleCols(own.first, own.count).isZero(0.0));
        const double dense = dense_only(mode, f).factor;
        EXPECT_TRUE(dense >= infinite_by_rounding) << dense;
    }
}

TEST_F(DensePathMembers, NegativeSpringThatKeepsKPositiveDefiniteIsSolvedOnTheBand) {
    // -100 kN/m at midspan, well within what the spans' bending stiffness holds.
    add_point_load(1, 3, -100, 0, 0, 0);
    add_point_spring(1, 2, -100, -100, section_value(sec_zm), 0, 0, 0);
    const std::vector<double> f = forces();
    for (const BucklingMode mode : {BucklingMode::LT, BucklingMode::BKy, BucklingMode::BKz}) {
        SCOPED_TRACE(::testing::Message() << mode);
        const ModeResult fast = banded_first(mode, f);
        EXPECT_EQ(fast.path, EigenPath::banded);
        EXPECT_EQ(fast.outcome, BandedOutcome::solved);
        EXPECT_NEAR(fast.factor / dense_only(mode, f).factor, 1.0, factor_tolerance);
    }
}

TEST_F(DensePathMembers, NegativeSpringThatMakesKIndefiniteEndsTheMode) {
    // A spring of -1e5 kN/m at midspan, far beyond what the span's bending stiffness holds:
    // K is not positive definite in w (BKy) and, with Cv, in v (BKz and LT). The member is
    // unstable without load; the dense rule would still pick a "factor".
    add_point_load(1, 3, -100, 0, 0, 0);
    add_point_spring(1, 2, -1e5, -1e5, section_value(sec_zm), 0, 0, 0);
    const std::vector<double> f = forces();
    for (const BucklingMode mode : {BucklingMode::LT, BucklingMode::BKy, BucklingMode::BKz}) {
        SCOPED_TRACE(::testing::Message() << mode);
        const ModeResult fast = banded_first(mode, f);
        EXPECT_EQ(fast.path, EigenPath::banded);
        EXPECT_EQ(fast.outcome, BandedOutcome::not_positive_definite);
        EXPECT_EQ(fast.status, AnalysisOutcome::not_positive_definite);
        EXPECT_EQ(fast.factor, 0.0);
        EXPECT_TRUE((fast.modes.array() == 0.25).all());
    }
    // The torsional mode does not see the lateral spring at the shear centre.
    EXPECT_EQ(banded_first(BucklingMode::T, f).outcome, BandedOutcome::solved);
}

TEST_F(DensePathMembers, WithoutLanczosTheSearchAloneGivesTheDenseRule) {
    // The search by factorizations and inverse iteration settles every mode by itself,
    // on a coarse and a fine mesh (four beams of 3 m, 12 and 200 elements).
    for (int b = 1; b <= 4; ++b) put_row(beam_table, b, {double(b), 3000, 1, 1});
    support(2, 5, fork);
    add_point_load(1, 5, -100, 0, 0, 20);
    for (double eps : {0.5, 0.01}) {
        model.eps_t_limit = eps;
        const std::vector<double> f = forces();
        SCOPED_TRACE(model.n_elements);
        for (const BucklingMode mode : every_mode) {
            SCOPED_TRACE(::testing::Message() << mode);
            BucklingSolver searching;
            searching.banded.max_restarts = 0;
            const ModeResult r = run(mode, f, searching);
            EXPECT_EQ(r.path, EigenPath::banded);
            EXPECT_EQ(r.outcome, BandedOutcome::solved);
            ASSERT_EQ(r.status, AnalysisOutcome::success);
            EXPECT_EQ(r.work.operator_calls, 0);
            const ModeResult lanczos = banded_first(mode, f);
            EXPECT_NEAR(r.factor / lanczos.factor, 1.0, factor_tolerance);
            EXPECT_LT(shape_difference(mode, r.modes, lanczos.modes), shape_tolerance);
            if (model.n_elements <= 100) {
                EXPECT_NEAR(r.factor / dense_only(mode, f).factor, 1.0, factor_tolerance);
            }
        }
    }
}

// The members with which every mode used to end in its error message above 100 elements:
// now each gives its factors at any mesh, as the rule of the dense oracle gives them.
class FactorsAtAnyMesh : public BucklingCorpus {
  protected:
    // Every mode of the current tables solved on the band after a first-order analysis;
    // where the mesh allows (up to 100 elements) also on the dense path and compared.
    std::vector<ModeResult> every_mode_checked(Tally& tally) {
        mesh();
        const std::vector<double> forces = first_order_end_forces();
        EXPECT_FALSE(forces.empty());
        std::vector<ModeResult> results;
        for (const BucklingMode mode : every_mode) {
            SCOPED_TRACE(::testing::Message() << mode << ", " << model.n_elements << " elements");
            const ModeResult fast = banded_first(mode, forces);
            EXPECT_EQ(fast.status, AnalysisOutcome::success);
            EXPECT_EQ(fast.path, EigenPath::banded);
            if (model.n_elements <= 100)
                compare_with_dense(mode, forces, fast, dense_only(mode, forces), tally);
            results.push_back(fast);
        }
        return results;
    }
    // The database's sections: name and the seven plate dimensions.
    static std::vector<std::pair<std::string, std::vector<double>>> database_sections() {
        std::ifstream file(std::string(TARNOVEL_RESOURCES) + "/Profile_mm.dat");
        std::string line;
        std::getline(file, line);  // title
        std::getline(file, line);  // count
        std::vector<std::pair<std::string, std::vector<double>>> sections;
        while (std::getline(file, line)) {
            std::istringstream fields(line.substr(std::min<size_t>(line.size(), 15)));
            std::vector<double> plates(7);
            for (double& v : plates) fields >> v;
            if (fields) sections.push_back({line.substr(0, 15), plates});
        }
        return sections;
    }
};

TEST_F(FactorsAtAnyMesh, CentroidLoadsOnEveryDatabaseSectionGiveAnInfiniteTorsionalFactor) {
    // Three spans of 6 m on forks, 10 kN/m at the centroid (an empty cell's height): no
    // normal force and no load at a height, so T is +infinity, whatever rounding leaves of
    // zm in a section with equal flanges. Solved as a user solves it, with the mesh of
    // eps_T 0.1 (114 elements for IPE 400), and against the dense oracle on a coarser mesh
    // for every 25th section.
    const auto sections = database_sections();
    ASSERT_EQ(sections.size(), 298u);
    Tally tally;
    for (size_t i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE(sections[i].first);
        clear_tables();
        std::vector<double> row{1, nan};
        row.insert(row.end(), sections[i].second.begin(), sections[i].second.end());
        put_row(section_table, 1, row);
        steel();
        beams(3, 18000);
        support(1, 1, {1, 1, 1, 1, 1, 0, 0});
        support(2, 4, {0, 1, 1, 1, 0, 0, 0});
        for (int b = 1; b <= 3; ++b) add_beam_load(b, b, 0, 10, 0);
        model.eps_t_limit = 0.1;
        ASSERT_TRUE(solve()) << first_box();
        EXPECT_EQ(results().mu_T, std::numeric_limits<double>::infinity());
        EXPECT_GT(results().mu_LT, 0.0);
        EXPECT_TRUE(std::isfinite(results().mu_LT));
        next_action();
        if (i % 25 == 0) {
            model.eps_t_limit = 0.6;
            const std::vector<ModeResult> r = every_mode_checked(tally);
            EXPECT_EQ(r[1].factor, std::numeric_limits<double>::infinity());
            next_action();
        }
    }
    EXPECT_GE(tally.modes, 40);
}

TEST_F(FactorsAtAnyMesh, TensionWithAShortCompressedPart) {
    // 100 kN pull through two spans of 8 m, and 0.1 kN of compression left in the first
    // span of 1.5 m: LT is 112671.8 on the fine meshes, and what the dense oracle gives on a
    // coarse one.
    ipe300_and_steel();
    put_row(beam_table, 1, {1, 1500, 1, 1});
    put_row(beam_table, 2, {2, 8000, 1, 1});
    put_row(beam_table, 3, {3, 8000, 1, 1});
    support(1, 1, fork_fixed_u);
    support(2, 4, fork);
    add_point_load(1, 2, -100.1, 0, 0, 0);
    add_point_load(2, 4, 100, 0, 0, 0);
    Tally tally;
    // 68 elements (against the dense oracle), 124 and 150.
    for (double eps : {0.2, 0.05, 0.01}) {
        model.eps_t_limit = eps;
        const std::vector<ModeResult> r = every_mode_checked(tally);
        SCOPED_TRACE(model.n_elements);
        // The coarse mesh's own error is 3e-3.
        if (model.n_elements > 100) {
            EXPECT_NEAR(r[0].factor / 112671.8, 1.0, 5e-5);
        }
        EXPECT_EQ(r[0].outcome, BandedOutcome::solved);
    }
    EXPECT_EQ(model.n_elements, 150);
    EXPECT_GE(tally.solved, 3);
}

TEST_F(FactorsAtAnyMesh, FaintCompressionBesideStrongTension) {
    // 20 spans of 4 m pulled by 1000 kN, the first pushed by 0.2 or 0.3 kN more: a
    // compression of a five-thousandth of the tension, found at 40 and at 1000 elements.
    ipe300_and_steel();
    beams(20, 80000);
    support(1, 1, fork_fixed_u);
    support(2, 21, fork);
    Tally tally;
    for (double extra : {0.2, 0.3}) {
        SCOPED_TRACE(extra);
        add_point_load(1, 2, -1000 - extra, 0, 0, 0);
        add_point_load(2, 21, 1000, 0, 0, 0);
        double coarse = 0.0;
        for (double eps : {2.0, 0.002}) {
            model.eps_t_limit = eps;
            const std::vector<ModeResult> r = every_mode_checked(tally);
            SCOPED_TRACE(model.n_elements);
            ASSERT_EQ(r[0].outcome, BandedOutcome::solved);
            EXPECT_GT(r[0].factor, 0.0);
            EXPECT_TRUE(std::isfinite(r[0].factor));
            if (coarse == 0.0)
                coarse = r[0].factor;
            else
                EXPECT_NEAR(r[0].factor / coarse, 1.0, 0.05);
        }
        EXPECT_EQ(model.n_elements, 1000);
    }
    EXPECT_GE(tally.solved, 4);
}

TEST_F(FactorsAtAnyMesh, OnePointLoadAtEveryHeight) {
    // A single point load and nothing else: G of T holds one entry, its height effect, so T
    // is +infinity where the load hangs at or below the shear centre and finite above it. Values
    // over five orders, the three heights, a coarse and a fine mesh.
    ipe300_and_steel();
    beams(3, 12000);
    support(1, 1, fork_fixed_u);
    support(2, 4, fork);
    Tally tally;
    int infinite = 0, finite = 0;
    // Heights from the centroid, positive downwards: the top flange, the centroid (the shear
    // centre of the IPE but for rounding) and the bottom flange.
    for (double height : {-150.0, 0.0, 150.0}) {
        for (double Fz : {0.37, 4.1, 45.0, 520.0, 6100.0}) {
            add_point_load(1, 2, 0, Fz, height, 0);
            for (double eps : {0.4, 0.02}) {
                model.eps_t_limit = eps;
                SCOPED_TRACE(::testing::Message() << Fz << " kN at " << height << " mm");
                const std::vector<ModeResult> r = every_mode_checked(tally);
                std::isinf(r[1].factor) ? ++infinite : ++finite;
                EXPECT_EQ(std::isinf(r[1].factor), height >= 0);
            }
        }
    }
    EXPECT_GE(infinite, 10);
    EXPECT_GE(finite, 10);
}

TEST_F(FactorsAtAnyMesh, ScalingEveryLoadScalesEveryFactorOverTwentySixOrders) {
    // Every load times s from 1e-14 to 1e12: a positive finite factor is divided by s, +inf
    // stays +inf, and a negative one follows the rule, max(-1, lambda / s) for the largest
    // negative lambda of the free degrees of freedom at s = 1.
    struct Member {
        const char* name;
        std::function<void(double)> loads;
    };
    const Member members[] = {
        {"compressed, loads on the top flange, end moment",
         [this](double s) {
             add_point_load(1, 7, -100 * s, 0, 0, 30 * s);
             for (int b = 1; b <= 6; ++b) add_beam_load(b, b, 0, 10 * s, -150);
         }},
        {"tension with a short compressed part",
         [this](double s) {
             add_point_load(1, 2, -100.1 * s, 0, 0, 0);
             add_point_load(2, 7, 100 * s, 0, 0, 0);
         }},
        {"loads at the centroid",
         [this](double s) {
             for (int b = 1; b <= 6; ++b) add_beam_load(b, b, 0, 10 * s, 0);
         }},
        {"end moments only",
         [this](double s) {
             add_point_load(1, 1, 0, 0, 0, 20 * s);
             add_point_load(2, 7, 0, 0, 0, -35 * s);
         }},
        {"tension and loads below",
         [this](double s) {
             add_point_load(1, 7, 300 * s, 0, 0, 0);
             for (int b = 1; b <= 6; ++b) add_beam_load(b, b, 0, 10 * s, 150);
         }},
    };
    for (const Member& member : members) {
        SCOPED_TRACE(member.name);
        const auto setup = [&](double s) {
            clear_tables();
            ipe300_and_steel();
            put_row(beam_table, 1, {1, 1500, 1, 1});
            for (int b = 2; b <= 6; ++b) put_row(beam_table, b, {double(b), 4000, 1, 1});
            support(1, 1, fork_fixed_u);
            support(2, 7, fork);
            add_point_spring(1, 3, 0, 200, 0, 0, 0, 0);
            add_point_spring(2, 5, 0, 200, 0, 0, 0, 0);
            member.loads(s);
            model.eps_t_limit = 0.04;
            mesh();
            EXPECT_EQ(model.n_elements, 279);
            return first_order_end_forces();
        };
        const std::vector<double> base_forces = setup(1.0);
        ASSERT_FALSE(base_forces.empty());
        std::vector<ModeResult> base;
        std::vector<double> free_negative;
        for (const BucklingMode mode : every_mode) {
            base.push_back(banded_first(mode, base_forces));
            ASSERT_EQ(base.back().status, AnalysisOutcome::success);
            const BucklingSystem system =
                assemble_buckling_system(user, model, mode, mode_forces(mode, base_forces));
            const std::vector<int> free = free_dofs(system);
            std::vector<double> reference;
            for (int i : free) reference.push_back(system.geometric_scale[static_cast<size_t>(i)]);
            const BandedEigenSolution s = solve_banded_buckling(
                principal_band(system.K, free), principal_band(system.G, free), {}, reference);
            free_negative.push_back(s.outcome == BandedOutcome::largest_negative ? s.lambda : 0.0);
        }
        for (double s = 1e-14; s < 2e12; s *= 10) {
            SCOPED_TRACE(s);
            const std::vector<double> forces = setup(s);
            ASSERT_FALSE(forces.empty());
            for (size_t m = 0; m < every_mode.size(); ++m) {
                SCOPED_TRACE(::testing::Message() << every_mode[m]);
                const ModeResult r = banded_first(every_mode[m], forces);
                ASSERT_EQ(r.status, AnalysisOutcome::success);
                const double b = base[m].factor;
                if (std::isinf(b)) {
                    EXPECT_EQ(r.factor, b);
                } else if (b > 0) {
                    EXPECT_NEAR(r.factor * s / b, 1.0, 1e-8);
                } else {
                    ASSERT_LT(free_negative[m], 0.0);
                    const double expected = free_negative[m] / s;
                    if (std::abs(expected + 1) < 1e-6) continue;  // either wins by rounding
                    if (expected < -1)
                        EXPECT_EQ(r.factor, -1.0);
                    else
                        EXPECT_NEAR(r.factor / expected, 1.0, 1e-8);
                }
            }
        }
    }
}

TEST_F(FactorsAtAnyMesh, RandomHeldMembersAboveAHundredElementsAllGiveTheirFactors) {
    // The generated members of the corpus on meshes of 130 to 200 elements, where the dense
    // oracle would take seconds a mode: every mode gives its factor, and every factor is
    // checked apart from the solver by the inertia of K + s G. A smallest positive factor
    // and a largest negative one alike: a Cholesky factorization just nearer 0 than the
    // factor and none just further; where the -1 of the suppressed degrees of freedom wins,
    // a factorization at -1 (no free lambda in [-1, 0)). The members' tension is too weak
    // for a free lambda above -1, so every member runs again with its section forces
    // reversed and a thousand times as large (the heights of its loads as they are): its
    // compressed parts pulled hard enough for their own negative factors.
    Generator g{std::mt19937(777)};
    int members = 0, solved = 0, negative = 0, minus_one = 0;
    for (int trial = 0; trial < 60 && members < 16; ++trial) {
        const std::string text = generate(g);
        model.eps_t_limit = g.uniform(0.01, 0.05);
        mesh();
        const std::vector<double> forces = first_order_end_forces();
        if (forces.empty() || model.n_elements <= 100 || !user.boxes.empty()) {
            next_action();
            continue;
        }
        ++members;
        SCOPED_TRACE(text + ", " + std::to_string(model.n_elements) + " elements");
        std::vector<double> pulled_forces = forces;
        for (double& f : pulled_forces) f *= -1000;
        const std::vector<double>& pulled = pulled_forces;
        for (const std::vector<double>* set : {&forces, &pulled}) {
            SCOPED_TRACE(set == &forces ? "as loaded" : "forces reversed, a thousand times");
            for (const BucklingMode mode : every_mode) {
                SCOPED_TRACE(::testing::Message() << mode);
                const ModeResult r = banded_first(mode, *set);
                ASSERT_EQ(r.status, AnalysisOutcome::success);
                ASSERT_TRUE(r.outcome.has_value());
                const BucklingSystem system =
                    assemble_buckling_system(user, model, mode, mode_forces(mode, *set));
                const std::vector<int> free = free_dofs(system);
                const SymmetricBand K = principal_band(system.K, free);
                const SymmetricBand G = principal_band(system.G, free);
                const auto factors_at = [&](double sigma) {
                    SymmetricBand a = K;
                    for (size_t i = 0; i < a.lower.size(); ++i) a.lower[i] += sigma * G.lower[i];
                    return BandCholesky(a).factored();
                };
                switch (*r.outcome) {
                    case BandedOutcome::solved:
                    case BandedOutcome::largest_negative:
                        EXPECT_EQ(r.factor > 0, *r.outcome == BandedOutcome::solved) << r.factor;
                        EXPECT_GT(r.factor, -1.0);
                        EXPECT_TRUE(factors_at(r.factor * (1 - 1e-5))) << r.factor;
                        EXPECT_FALSE(factors_at(r.factor * (1 + 1e-5))) << r.factor;
                        ++(r.factor > 0 ? solved : negative);
                        break;
                    case BandedOutcome::below_negative_limit:
                        EXPECT_EQ(r.factor, -1.0);
                        EXPECT_TRUE(factors_at(-1.0));
                        ++minus_one;
                        break;
                    default:
                        break;
                }
            }
        }
    }
    EXPECT_EQ(members, 16);
    EXPECT_GE(solved, 32);
    EXPECT_GE(negative, 10);
    EXPECT_GE(minus_one, 1);
}

}  // namespace
}  // namespace tarnovel::testing
