// The banded system of a buckling mode: which degrees of freedom the mode and the supports
// suppress, where springs and load heights at a point enter K and G, and the reference size
// of G against which the banded solution tells rounding from a force.
#include "analysis/buckling_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "analysis/buckling_analysis.h"
#include "support/buckling_mode_support.h"
#include "support/solve_fixture.h"

namespace tarnovel::testing {
namespace {

class BucklingSystemTest : public SolveTest {
  protected:
    void SetUp() override {
        ipe300_and_steel();
        beams(2, 6000);
        support(1, 1, fork_fixed_u);
        support(2, 3, fork);
        model.eps_t_limit = 0.5;
    }
    BucklingSystem assemble(BucklingMode mode) {
        mesh();
        std::vector<double> forces(6 * model.n_elements, -1000.0);
        return assemble_buckling_system(user, model, mode, forces);
    }
};

TEST_F(BucklingSystemTest, ModesAndSupportsSuppressTheirDegreesOfFreedom) {
    support(3, 2, {0, 1, 2, 0, 0, 0, 1});  // midspan: v and phi_x' fixed, w flag 2 fixes nothing
    for (const BucklingMode mode : every_mode) {
        SCOPED_TRACE(mode);
        const BucklingSystem s = assemble(mode);
        const std::array<int, 7>& mask = buckling_mode_row(mode).suppressed;
        const int per_node = 7 - static_cast<int>(std::count(mask.begin(), mask.end(), 1));
        const int n = per_node * model.n_nodes;
        EXPECT_EQ(s.n_dofs, 7 * model.n_nodes);
        ASSERT_EQ(s.K.order, n);
        ASSERT_EQ(s.G.order, n);
        EXPECT_EQ(s.K.bandwidth, 2 * per_node - 1);
        ASSERT_EQ(s.suppressed.size(), size_t(n));
        ASSERT_EQ(s.dofs.size(), size_t(n));
        ASSERT_EQ(s.geometric_scale.size(), size_t(n));
        const int mid = model.n_elements / 2 + 1;
        // Point 1: u, v, w, phi_x; the last point: v, w, phi_x; midspan: v and phi_x'.
        auto support_fixes = [&](int k, int d) {
            if (k == 1) return d == dof_u || d == dof_v || d == dof_w || d == dof_phi_x;
            if (k == model.n_nodes) return d == dof_v || d == dof_w || d == dof_phi_x;
            if (k == mid) return d == dof_v || d == dof_warp;
            return false;
        };
        // Every degree of freedom that the mode keeps has a row, in order; the supports fix
        // some of those rows.
        std::vector<int> expected_free;
        int row = 0;
        for (int k = 1; k <= model.n_nodes; ++k) {
            for (int d = 1; d <= 7; ++d) {
                const int dof = system_dof(k, d);
                if (mask[d - 1] == 1) {
                    EXPECT_EQ(row_of(s, dof), -1) << k << " " << d;
                    continue;
                }
                ASSERT_EQ(row_of(s, dof), row) << k << " " << d;
                EXPECT_EQ(s.dofs[size_t(row)], dof);
                EXPECT_EQ(s.suppressed[size_t(row)], support_fixes(k, d) ? 1 : 0) << k << " " << d;
                if (!support_fixes(k, d)) expected_free.push_back(row);
                ++row;
            }
        }
        EXPECT_EQ(row, n);
        EXPECT_EQ(free_dofs(s), expected_free);
    }
}

TEST_F(BucklingSystemTest, SpringsAndLoadHeightsAtAPointEnterTheirEntries) {
    const double zm = section_value(sec_zm);
    // Cv = 300 N/mm at 100 mm below the top edge, Cphi_x = 2 kNm/rad, Cwarp = 3 kNm^3/rad,
    // Cw = 50 N/mm, Cphi_y = 4 kNm/rad; Fz = 7 kN at 80 mm. LT has the rows of v, phi_x and
    // phi_x', BKy those of w and phi_y.
    const BucklingSystem plain = assemble(BucklingMode::LT);
    const BucklingSystem plain_vertical = assemble(BucklingMode::BKy);
    add_point_spring(1, 2, 50, 300, 100, 2, 4, 3);
    add_point_load(1, 2, 0, 7, 80, 0);
    const BucklingSystem held = assemble(BucklingMode::LT);
    const BucklingSystem held_vertical = assemble(BucklingMode::BKy);
    const int k = model.n_elements / 2 + 1;
    const auto row = [&](const BucklingSystem& s, int d) { return row_of(s, system_dof(k, d)); };
    const int v = row(held, dof_v), phi_x = row(held, dof_phi_x);
    ASSERT_GE(v, 0);
    ASSERT_GE(phi_x, 0);
    auto K_change = [&](int i, int j) {
        return band_value(held.K, i, j) - band_value(plain.K, i, j);
    };
    EXPECT_DOUBLE_EQ(K_change(v, v), 300);
    EXPECT_DOUBLE_EQ(K_change(phi_x, v), 300 * (zm - 100));
    EXPECT_DOUBLE_EQ(K_change(v, phi_x), 300 * (zm - 100));
    EXPECT_DOUBLE_EQ(K_change(phi_x, phi_x), 300 * (100 - zm) * (100 - zm) + 2e6);
    EXPECT_DOUBLE_EQ(K_change(row(held, dof_warp), row(held, dof_warp)), 3e12);
    EXPECT_DOUBLE_EQ(band_value(held.G, phi_x, phi_x) - band_value(plain.G, phi_x, phi_x),
                     7000 * (80 - zm));
    const int w = row(held_vertical, dof_w), phi_y = row(held_vertical, dof_phi_y);
    EXPECT_DOUBLE_EQ(band_value(held_vertical.K, w, w) - band_value(plain_vertical.K, w, w), 50);
    EXPECT_DOUBLE_EQ(
        band_value(held_vertical.K, phi_y, phi_y) - band_value(plain_vertical.K, phi_y, phi_y),
        4e6);
    // Nothing else changed.
    int changed = 0;
    for (size_t i = 0; i < held.K.lower.size(); ++i) changed += held.K.lower[i] != plain.K.lower[i];
    for (size_t i = 0; i < held.G.lower.size(); ++i) changed += held.G.lower[i] != plain.G.lower[i];
    EXPECT_EQ(changed, 5);
    changed = 0;
    for (size_t i = 0; i < held_vertical.K.lower.size(); ++i)
        changed += held_vertical.K.lower[i] != plain_vertical.K.lower[i];
    for (size_t i = 0; i < held_vertical.G.lower.size(); ++i)
        changed += held_vertical.G.lower[i] != plain_vertical.G.lower[i];
    EXPECT_EQ(changed, 2);
}

TEST_F(BucklingSystemTest, GeometricScaleIsTheDiagonalOfGUnderTheLargestForces) {
    // The reference of every row is the diagonal entry of G that the member's largest forces
    // would make, the largest normal force and the largest moment over the section depth
    // acting as one normal force along the whole member: with one normal force N in every
    // element it is |G| itself on the lateral and vertical rows, and |G| times
    // (im^2 + depth^2) / im^2 on the torsion rows (G's torsion holds im^2 N, the reference
    // the arm of the depth beside it). Varying forces, moments and loads at heights are
    // measured against that.
    mesh();
    const ElementProperties p = element_properties(model, 1);
    ASSERT_GT(p.depth, 0.0);
    const double N = -1000.0, torsion_arm = (p.im * p.im + p.depth * p.depth) / (p.im * p.im);
    const int n_elements = model.n_elements;
    // Per element N1, V1, M1, N2, V2, M2.
    const auto forces = [&](auto normal, auto moment) {
        std::vector<double> f(6 * n_elements, 0.0);
        for (int e = 0; e < n_elements; ++e) {
            f[6 * e] = normal(e);
            f[6 * e + 3] = normal(e + 1);
            f[6 * e + 2] = moment(e);
            f[6 * e + 5] = moment(e + 1);
        }
        return f;
    };
    const auto none = [](int) { return 0.0; };
    const auto constant = [](double value) { return [value](int) { return value; }; };
    const std::vector<double> uniform = forces(constant(N), none);
    // The tables filled into the model arrays afresh, as a solve does.
    const auto assembled = [&](BucklingMode mode, const std::vector<double>& f) {
        mesh();
        return assemble_buckling_system(user, model, mode, f);
    };
    struct Rows {
        BucklingMode mode;
        std::array<int, 2> dofs;
        double ratio;  // reference over |G| under the uniform N
    };
    const Rows modes[] = {{BucklingMode::BKz, {dof_v, dof_phi_z}, 1.0},
                          {BucklingMode::BKy, {dof_w, dof_phi_y}, 1.0},
                          {BucklingMode::T, {dof_phi_x, dof_warp}, torsion_arm}};
    for (const Rows& r : modes) {
        SCOPED_TRACE(r.mode);
        const BucklingSystem s = assembled(r.mode, uniform);
        ASSERT_EQ(s.geometric_scale.size(), s.dofs.size());
        int compared = 0;
        for (int k = 1; k <= model.n_nodes; ++k) {
            for (const int d : r.dofs) {
                const int row = row_of(s, system_dof(k, d));
                ASSERT_GE(row, 0);
                const double g = std::abs(band_entry(s.G, row, row));
                EXPECT_NEAR(s.geometric_scale[size_t(row)], r.ratio * g, 1e-12 * r.ratio * g)
                    << k << " " << d;
                ++compared;
            }
        }
        EXPECT_EQ(compared, 2 * model.n_nodes);
        // The largest force sets the reference of every row, whatever its sign and wherever
        // it acts: tension, a force that grows from 0 to N along the member, a moment of N
        // times the depth in place of N; the normal force and that moment together twice it.
        const auto same_as_uniform = [&](const std::vector<double>& f, double times) {
            const BucklingSystem t = assembled(r.mode, f);
            ASSERT_EQ(t.geometric_scale.size(), s.geometric_scale.size());
            for (size_t i = 0; i < s.geometric_scale.size(); ++i)
                EXPECT_NEAR(t.geometric_scale[i], times * s.geometric_scale[i],
                            1e-12 * times * s.geometric_scale[i])
                    << i;
        };
        {
            SCOPED_TRACE("tension");
            same_as_uniform(forces(constant(-N), none), 1.0);
        }
        {
            SCOPED_TRACE("growing along the member");
            same_as_uniform(forces([&](int node) { return N * node / n_elements; }, none), 1.0);
        }
        {
            SCOPED_TRACE("a moment of N times the depth");
            same_as_uniform(forces(none, constant(N * p.depth)), 1.0);
        }
        {
            SCOPED_TRACE("both");
            same_as_uniform(forces(constant(N), constant(-N * p.depth)), 2.0);
        }
    }
    // A load at a height adds to the torsion rows what its height term adds to G where it
    // acts, with the arm of the depth beside its height, at every node (the largest load as
    // if it acted along the whole member).
    const BucklingSystem plain = assembled(BucklingMode::T, uniform);
    const auto change = [](const BucklingSystem& a, const BucklingSystem& b, int row) {
        return std::abs(band_entry(a.G, row, row) - band_entry(b.G, row, row));
    };
    const auto twist = [&](int k) { return row_of(plain, system_dof(k, dof_phi_x)); };
    const auto warp = [&](int k) { return row_of(plain, system_dof(k, dof_warp)); };
    {
        SCOPED_TRACE("40 kN at 60 mm below the top edge, at point 2");
        add_point_load(1, 2, 0, 40, 60, 0);
        const BucklingSystem point = assembled(BucklingMode::T, uniform);
        const double arm = std::abs(60 - p.zm);
        const int at = model.n_elements / 2 + 1;  // point 2
        const double added = change(point, plain, twist(at)) * (arm + p.depth) / arm;
        ASSERT_GT(added, 0.0);
        for (int k = 1; k <= model.n_nodes; ++k) {
            EXPECT_NEAR(
                point.geometric_scale[size_t(twist(k))] - plain.geometric_scale[size_t(twist(k))],
                added, 1e-9 * added)
                << k;
            EXPECT_EQ(point.geometric_scale[size_t(warp(k))],
                      plain.geometric_scale[size_t(warp(k))])
                << k;
        }
        tables.grid(node_load_table)->clear();
    }
    {
        SCOPED_TRACE("12 kN/m at 250 mm along beam 1");
        add_beam_load(1, 1, 0, 12, 250);
        const BucklingSystem beam = assembled(BucklingMode::T, uniform);
        const double arm = std::abs(250 - p.zm);
        // Node 2 lies inside beam 1: G there holds the load's height term of two elements.
        const double added_twist = change(beam, plain, twist(2)) * (arm + p.depth) / arm;
        const double added_warp = change(beam, plain, warp(2)) * (arm + p.depth) / arm;
        ASSERT_GT(added_twist, 0.0);
        ASSERT_GT(added_warp, 0.0);
        for (int k = 2; k < model.n_nodes; ++k) {
            EXPECT_NEAR(
                beam.geometric_scale[size_t(twist(k))] - plain.geometric_scale[size_t(twist(k))],
                added_twist, 1e-9 * added_twist)
                << k;
            EXPECT_NEAR(
                beam.geometric_scale[size_t(warp(k))] - plain.geometric_scale[size_t(warp(k))],
                added_warp, 1e-9 * added_warp)
                << k;
        }
    }
}

}  // namespace
}  // namespace tarnovel::testing
