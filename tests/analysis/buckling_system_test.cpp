// The banded system of a buckling mode: which degrees of freedom the mode and the supports
// suppress, and where springs and load heights at a point enter K and G.
#include "analysis/buckling_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

}  // namespace
}  // namespace tarnovel::testing
