// The banded system of a buckling mode: which degrees of freedom the mode and the supports
// suppress, and where springs and load heights at a point enter K and G.
#include "analysis/buckling_system.h"

#include <gtest/gtest.h>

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
        const int n = 7 * model.n_nodes;
        ASSERT_EQ(s.K.order, n);
        ASSERT_EQ(s.G.order, n);
        EXPECT_EQ(s.K.bandwidth, 13);
        ASSERT_EQ(s.suppressed.size(), size_t(n));
        const std::array<int, 7>& mask = buckling_mode_row(mode).suppressed;
        const int mid = model.n_elements / 2 + 1;
        // Point 1: u, v, w, phi_x; the last point: v, w, phi_x; midspan: v and phi_x'.
        auto support_fixes = [&](int k, int d) {
            if (k == 1) return d == dof_u || d == dof_v || d == dof_w || d == dof_phi_x;
            if (k == model.n_nodes) return d == dof_v || d == dof_w || d == dof_phi_x;
            if (k == mid) return d == dof_v || d == dof_warp;
            return false;
        };
        std::vector<int> expected_free;
        for (int k = 1; k <= model.n_nodes; ++k) {
            for (int d = 1; d <= 7; ++d) {
                const bool fixed = mask[d - 1] == 1 || support_fixes(k, d);
                EXPECT_EQ(s.suppressed[system_dof(k, d)], fixed ? 1 : 0) << k << " " << d;
                if (!fixed) expected_free.push_back(system_dof(k, d));
            }
        }
        EXPECT_EQ(free_dofs(s), expected_free);
    }
}

TEST_F(BucklingSystemTest, SpringsAndLoadHeightsAtAPointEnterTheirEntries) {
    const BucklingSystem plain = assemble(BucklingMode::LT);
    const double zm = section_value(sec_zm);
    // Cv = 300 N/mm at 100 mm below the top edge, Cphi_x = 2 kNm/rad, Cwarp = 3 kNm^3/rad,
    // Cw = 50 N/mm, Cphi_y = 4 kNm/rad; Fz = 7 kN at 80 mm.
    add_point_spring(1, 2, 50, 300, 100, 2, 4, 3);
    add_point_load(1, 2, 0, 7, 80, 0);
    const BucklingSystem held = assemble(BucklingMode::LT);
    const int k = model.n_elements / 2 + 1;
    const int v = system_dof(k, dof_v), phi_x = system_dof(k, dof_phi_x);
    auto K_change = [&](int i, int j) {
        return band_value(held.K, i, j) - band_value(plain.K, i, j);
    };
    EXPECT_DOUBLE_EQ(K_change(v, v), 300);
    EXPECT_DOUBLE_EQ(K_change(phi_x, v), 300 * (zm - 100));
    EXPECT_DOUBLE_EQ(K_change(v, phi_x), 300 * (zm - 100));
    EXPECT_DOUBLE_EQ(K_change(phi_x, phi_x), 300 * (100 - zm) * (100 - zm) + 2e6);
    EXPECT_DOUBLE_EQ(K_change(system_dof(k, dof_w), system_dof(k, dof_w)), 50);
    EXPECT_DOUBLE_EQ(K_change(system_dof(k, dof_phi_y), system_dof(k, dof_phi_y)), 4e6);
    EXPECT_DOUBLE_EQ(K_change(system_dof(k, dof_warp), system_dof(k, dof_warp)), 3e12);
    EXPECT_DOUBLE_EQ(band_value(held.G, phi_x, phi_x) - band_value(plain.G, phi_x, phi_x),
                     7000 * (80 - zm));
    // Nothing else changed.
    int changed = 0;
    for (size_t i = 0; i < held.K.lower.size(); ++i) changed += held.K.lower[i] != plain.K.lower[i];
    for (size_t i = 0; i < held.G.lower.size(); ++i) changed += held.G.lower[i] != plain.G.lower[i];
    EXPECT_EQ(changed, 7);
}

}  // namespace
}  // namespace tarnovel::testing
