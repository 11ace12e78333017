// The two plots of the results dialog drawn from given results: which curves, their points,
// the mode scale and the value range, as the kit's display list holds them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "analysis/section_forces.h"
#include "kit/headless.h"
#include "resources/resource_ids.h"
#include "support/solve_fixture.h"
#include "ui/internal_force_plot.h"
#include "ui/mode_shape_plot.h"

namespace tarnovel::testing {
namespace {

constexpr int dialog_117 = results_dialog_id, upper = mode_shape_field,
              lower = internal_force_field;
constexpr int lt_v = box_v, lt_phi_x = box_phi_x;

TEST(ModeScale, TheDeflectionsRangeOverTheModesRangeAtLeastOne) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float fw, wmin, wmax;
        bool any;
        float scale;
    };
    const Case cases[] = {
        {1, -2, 8, true, 5},    // 10 mm over the modes' 2
        {1, 0, 1.5f, true, 1},  // 0.75 is raised to 1
        {0, -2, 8, true, 1},    // the deflection is not shown
        {1, 0, 10, false, 10},  // no mode: the range over 1
        {1, 3, 3, true, 1},     // no range at all
        {1, std::nanf(""), 2, true, 1},
        {0, -inf, inf, true, 1},  // 0 times an infinite range is not a number
    };
    for (const Case& c : cases)
        EXPECT_EQ(mode_scale(c.fw, c.wmin, c.wmax, c.any), c.scale)
            << c.fw << " " << c.wmin << " " << c.wmax << " " << c.any;
}

// A member of one 6000 mm beam in two elements (the mesh of eps_T limit 0), the results
// dialog loaded and current.
class PlotTest : public SolveTest {
  protected:
    void SetUp() override {
        ipe300_and_steel();
        beams(1, 6000);
        mesh();
        ASSERT_EQ(model.n_elements, 2);
        ASSERT_TRUE(kit.load_dialog(dialog_117));
        kit.select_dialog(dialog_117);
    }
    void check(int box, bool on) { kit.put_checked(box, on); }

    // The plots draw into the results dialog of a kit of their own; the mesh lookups they
    // make show their boxes there.
    kit::HeadlessPresenter presenter;
    kit::Kit kit{presenter};

    std::vector<kit::DrawItem> items(int field, kit::DrawOp op) {
        std::vector<kit::DrawItem> out;
        for (const kit::DrawItem& item : kit.surface(dialog_117, field)->items)
            if (item.op == op) out.push_back(item);
        return out;
    }
    std::vector<kit::DrawItem> curves(int field) { return items(field, kit::DrawOp::graph_curve); }
    // The plot's view: the rectangle and the values on its edges.
    kit::View plot(int field) {
        const std::vector<kit::DrawItem>& all = kit.surface(dialog_117, field)->items;
        EXPECT_FALSE(all.empty());
        return all.empty() ? kit::View{} : all.front().plot;
    }
    static std::vector<float> ys(const kit::DrawItem& item) {
        std::vector<float> v;
        for (const kit::UserPoint& p : item.points) v.push_back(p.y);
        return v;
    }
    static std::vector<float> xs(const kit::DrawItem& item) {
        std::vector<float> v;
        for (const kit::UserPoint& p : item.points) v.push_back(p.x);
        return v;
    }

    void draw_modes(std::vector<double> w, Eigen::MatrixXd modes) {
        plot_mode_shapes(kit, model, w, modes);
    }
    // LT v of the three nodes: 0, 1, -0.5; every other column 0.
    static Eigen::MatrixXd lt_v_mode() {
        Eigen::MatrixXd m = Eigen::MatrixXd::Zero(3, 10);
        m(1, 0) = 1.0;
        m(2, 0) = -0.5;
        return m;
    }
};

TEST_F(PlotTest, TheGraphHasItsRectangleAxesDottedGraticulesAndScales) {
    check(box_deflection, true);
    draw_modes({0, 4, 0}, lt_v_mode());
    const std::vector<kit::DrawItem>& all = kit.surface(dialog_117, upper)->items;
    ASSERT_GE(all.size(), 6u);
    EXPECT_EQ(all[0].op, kit::DrawOp::graph_axes);
    EXPECT_EQ(all[0].line_width, 1);
    EXPECT_EQ(all[0].colour, kit::colour_by_name("black"));
    for (int i : {1, 2}) {
        EXPECT_EQ(all[i].op, kit::DrawOp::graph_grid);
        EXPECT_EQ(all[i].axis, i - 1);
        EXPECT_EQ(all[i].line_type, kit::line_dotted);
    }
    for (int i : {3, 4}) {
        EXPECT_EQ(all[i].op, kit::DrawOp::graph_scale);
        EXPECT_EQ(all[i].axis, i - 3);
        EXPECT_EQ(all[i].text, "TN");
        EXPECT_FLOAT_EQ(all[i].char_width, 0.015f);
        EXPECT_FLOAT_EQ(all[i].char_height, 0.04f);
    }
    const kit::View v = plot(upper);
    EXPECT_FLOAT_EQ(v.area_x1, 0.1f);
    EXPECT_FLOAT_EQ(v.area_x2, 0.95f);
    EXPECT_FLOAT_EQ(v.area_y1, 0.1f);
    EXPECT_FLOAT_EQ(v.area_y2, 0.9f);
    EXPECT_EQ(v.x1, 0);
    EXPECT_EQ(v.x2, 6000);
    // The deflection's range with 0, the largest value at the bottom edge.
    EXPECT_EQ(v.y1, 4);
    EXPECT_EQ(v.y2, 0);
    EXPECT_EQ(kit.draw_state().line_width, 1);
}

TEST_F(PlotTest, OnlyTheDeflectionIsDrawnWhenNoModeBoxIsSet) {
    check(box_deflection, true);
    draw_modes({0, 2.5, -1}, lt_v_mode());
    const std::vector<kit::DrawItem> c = curves(upper);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].data_set, 1);
    EXPECT_EQ(c[0].colour, kit::colour_number(kit::colour_black));
    EXPECT_EQ(c[0].line_type, kit::line_solid);
    EXPECT_EQ(c[0].line_width, 2);
    EXPECT_EQ(xs(c[0]), (std::vector<float>{0, 3000, 6000}));
    EXPECT_EQ(ys(c[0]), (std::vector<float>{0, 2.5f, -1}));
    EXPECT_EQ(plot(upper).y1, 2.5f);
    EXPECT_EQ(plot(upper).y2, -1);
}

struct ScaleCase {
    const char* name;
    std::vector<double> w;
    bool deflection;
    std::vector<float> mode_points;  // LT v scaled
    float bottom, top;               // the value range: high at the bottom edge
};

class ModeScaleTest : public PlotTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ModeScaleTest, TheModeIsScaledToTheDeflectionAndTheRangeHoldsBoth) {
    const ScaleCase& c = GetParam();
    check(box_deflection, c.deflection);
    check(lt_v, true);
    draw_modes(c.w, lt_v_mode());
    const std::vector<kit::DrawItem> drawn = curves(upper);
    ASSERT_EQ(drawn.size(), c.deflection ? 2u : 1u);
    const kit::DrawItem& mode = drawn.back();
    EXPECT_EQ(mode.data_set, 2);
    EXPECT_EQ(mode.colour, kit::colour_number(kit::colour_blue));
    EXPECT_EQ(ys(mode), c.mode_points);
    EXPECT_EQ(plot(upper).y1, c.bottom);
    EXPECT_EQ(plot(upper).y2, c.top);
}

INSTANTIATE_TEST_SUITE_P(
    Deflections, ModeScaleTest,
    ::testing::Values(
        // wmax - wmin = 10 mm: mode_scale 5, the mode reaches 5 where it reaches 1.
        ScaleCase{"ten_mm", {0, 8, -2}, true, {0, 5, -2.5f}, 8, -5},
        ScaleCase{"ten_mm_downwards", {0, 10, 0}, true, {0, 5, -2.5f}, 10, -5},
        // 1.5 mm: mode_scale 1, not 0.75.
        ScaleCase{"one_and_a_half_mm", {0, 1.5, 0}, true, {0, 1, -0.5f}, 1.5f, -1},
        // The deflection not shown: mode_scale 1 and the range -1 to 1.
        ScaleCase{"without_deflection", {0, 40, 0}, false, {0, 1, -0.5f}, 1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlotTest, TheBoxesOfTheChosenModeKeepTheirStatesTheOthersAreClearedAndNotAvailable) {
    struct Case {
        int mode;
        std::vector<std::string> captions;  // of boxes[]
    };
    const Case cases[] = {
        {1, {"v(x)", "N.A.", "phi_x(x)", "N.A.", "phi_z(x)", "phi_x'(x)"}},
        {2, {"N.A.", "N.A.", "phi_x(x)", "N.A.", "N.A.", "phi_x'(x)"}},
        {3, {"N.A.", "w(x)", "N.A.", "phi_y(x)", "N.A.", "N.A."}},
        {4, {"v(x)", "N.A.", "N.A.", "N.A.", "phi_z(x)", "N.A."}},
    };
    const int boxes[] = {box_v, box_w, box_phi_x, box_phi_y, box_phi_z, box_phi_x_prime};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        kit.put_radio_button(mode_button_LT, c.mode);
        for (int box : boxes) check(box, true);
        draw_modes({0, 1, 0}, Eigen::MatrixXd::Ones(3, 10));
        for (int b = 0; b < 6; ++b) {
            EXPECT_EQ(kit.get_text(boxes[b]), c.captions[b]) << boxes[b];
            EXPECT_EQ(kit.get_checked(boxes[b]), c.captions[b] != "N.A.") << boxes[b];
        }
    }
}

// The data set, line type and colour of each mode component, as the user chooses them.
TEST_F(PlotTest, EachModeComponentIsItsOwnDataSetInItsStyle) {
    struct Case {
        int mode, box, set, line_type, colour;
    };
    const Case cases[] = {
        {1, box_v, 2, kit::line_solid, kit::colour_blue},
        {1, box_phi_x, 3, kit::line_solid, kit::colour_red},
        {1, box_phi_z, 4, kit::line_dash_dot, kit::colour_yellow},
        {1, box_phi_x_prime, 5, kit::line_dashed, kit::colour_magenta},
        {2, box_phi_x, 6, kit::line_dash_dot, kit::colour_red},
        {2, box_phi_x_prime, 7, kit::line_solid, kit::colour_magenta},
        {3, box_w, 8, kit::line_dash_dot, kit::colour_green},
        {3, box_phi_y, 9, kit::line_dash_dot, kit::colour_cyan},
        {4, box_v, 10, kit::line_dash_dot, kit::colour_blue},
        {4, box_phi_z, 11, kit::line_dash_dot, kit::colour_yellow},
    };
    Eigen::MatrixXd modes(3, 10);
    for (int col = 0; col < 10; ++col) modes.col(col) << 0, 0.1 * (col + 1), -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        for (int box : {box_v, box_w, box_phi_x, box_phi_y, box_phi_z, box_phi_x_prime})
            check(box, false);
        kit.put_radio_button(mode_button_LT, c.mode);
        check(c.box, true);
        draw_modes({0, 0, 0}, modes);
        const std::vector<kit::DrawItem> drawn = curves(upper);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].data_set, c.set);
        EXPECT_EQ(drawn[0].line_type, c.line_type);
        EXPECT_EQ(drawn[0].colour, kit::colour_number(c.colour));
        // Column set - 1, in single precision.
        EXPECT_EQ(drawn[0].points[1].y, static_cast<float>(0.1 * (c.set - 1)));
    }
}

// The curves of two elements of 3000 mm under 10 kN/m, as the solve computes them from the
// end forces V = q L / 2 = 30000 N and M = q L^2 / 8 = 45e6 N mm; in kN and kNm the
// single-precision factors make them V_kN, M_kN and, at the quarter points, M_quarter.
SectionForceCurves two_element_curves() {
    return section_force_curves({0, 30000, 0, 0, 0, 45e6, 0, 0, 45e6, 0, -30000, 0}, {3000, 3000});
}
const double V_kN = 30000 * factor_kN, M_kN = 45e6 * factor_kNm;
const double M_quarter = M_kN * 0.5 + (3000 * factor_mid_moment) * V_kN;

TEST_F(PlotTest, ForceCurvesRunThroughEachElementsStartMiddleAndEndWithSteps) {
    const ForcePoints p = internal_force_points(kit, model, two_element_curves());
    EXPECT_EQ(p.x, (std::vector<float>{0, 0, 1500, 3000, 3000, 4500, 6000, 6000}));
    const float v = static_cast<float>(V_kN), h = static_cast<float>(V_kN / 2);
    EXPECT_EQ(p.Vz, (std::vector<float>{0, v, h, 0, 0, -h, -v, 0}));
    const float m = static_cast<float>(M_quarter), e = static_cast<float>(M_kN);
    EXPECT_EQ(p.My, (std::vector<float>{0, 0, m, e, e, m, 0, 0}));
    EXPECT_EQ(p.Nx, std::vector<float>(8, 0.0f));
}

TEST_F(PlotTest, ACurveWithAStepBetweenElementsDrawsTheStep) {
    SectionForceCurves c = two_element_curves();
    c.Vz_end = {5, -30};  // element 1 ends at 5, element 2 starts at 0
    check(box_Vz, true);
    plot_internal_forces(kit, model, c);
    const std::vector<kit::DrawItem> drawn = curves(lower);
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].points.size(), 8u);
    EXPECT_EQ(drawn[0].points[3], (kit::UserPoint{3000, 5}));
    EXPECT_EQ(drawn[0].points[4], (kit::UserPoint{3000, 0}));
}

struct ForceCase {
    const char* name;
    bool Nx, Vz, My;
    std::vector<int> sets;
    float bottom, top;
};

class ForceRangeTest : public PlotTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceRangeTest, TheSelectedQuantitiesAreDrawnOverTheirRangeWithZero) {
    const ForceCase& c = GetParam();
    check(box_Nx, c.Nx);
    check(box_Vz, c.Vz);
    check(box_My, c.My);
    plot_internal_forces(kit, model, two_element_curves());
    std::vector<int> sets;
    for (const kit::DrawItem& item : curves(lower)) {
        sets.push_back(item.data_set);
        EXPECT_EQ(item.points.size(), 8u);
        EXPECT_EQ(item.line_type, kit::line_solid);
        EXPECT_EQ(item.line_width, 2);
    }
    EXPECT_EQ(sets, c.sets);
    EXPECT_EQ(plot(lower).y1, c.bottom);
    EXPECT_EQ(plot(lower).y2, c.top);
    EXPECT_EQ(plot(lower).x2, 6000);
    // Axes, graticules and scales are there whatever is chosen.
    EXPECT_EQ(items(lower, kit::DrawOp::graph_axes).size(), 1u);
    EXPECT_EQ(items(lower, kit::DrawOp::graph_grid).size(), 2u);
    EXPECT_EQ(items(lower, kit::DrawOp::graph_scale).size(), 2u);
    EXPECT_TRUE(presenter.boxes.empty());
}

const float V = static_cast<float>(V_kN), M = static_cast<float>(M_kN);

INSTANTIATE_TEST_SUITE_P(
    Choices, ForceRangeTest,
    ::testing::Values(ForceCase{"Nx_and_My", true, false, true, {1, 3}, M, 0},
                      ForceCase{"only_Vz", false, true, false, {2}, V, -V},
                      ForceCase{"all", true, true, true, {1, 2, 3}, M, -V},
                      // Nothing, or only zeros: the range 0 to 1 and a curve of zeros.
                      ForceCase{"none", false, false, false, {}, 0, 1},
                      ForceCase{"only_zeros", true, false, false, {1}, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlotTest, TheForceCurvesTakeTheirColours) {
    for (int box : {box_Nx, box_Vz, box_My}) check(box, true);
    plot_internal_forces(kit, model, two_element_curves());
    const std::vector<kit::DrawItem> drawn = curves(lower);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].colour, (kit::Colour{0, 255, 0}));
    EXPECT_EQ(drawn[1].colour, (kit::Colour{0, 0, 255}));
    EXPECT_EQ(drawn[2].colour, (kit::Colour{255, 0, 0}));
}

TEST_F(PlotTest, EachDrawingStartsFromAClearedField) {
    check(box_My, true);
    plot_internal_forces(kit, model, two_element_curves());
    const size_t once = kit.surface(dialog_117, lower)->items.size();
    kit.set_area(0.5f, 0.5f, 1, 1);  // whatever a drawing before left
    plot_internal_forces(kit, model, two_element_curves());
    EXPECT_EQ(kit.surface(dialog_117, lower)->items.size(), once);
}

// Results shorter than the mesh claims, or a mesh of no elements, draw what there is.
TEST_F(PlotTest, ResultsThatDoNotMatchTheMeshDrawNoMoreThanTheyHold) {
    check(box_deflection, true);
    for (int box : {box_Nx, box_Vz, box_My}) check(box, true);
    draw_modes({0, 1}, Eigen::MatrixXd::Zero(3, 4));
    ASSERT_EQ(curves(upper).size(), 1u);
    EXPECT_EQ(curves(upper)[0].points.size(), 2u);
    SectionForceCurves short_curves = two_element_curves();
    short_curves.My_end = {1};
    plot_internal_forces(kit, model, short_curves);
    for (const kit::DrawItem& item : curves(lower)) EXPECT_EQ(item.points.size(), 5u);
    model.n_elements = 0;
    model.n_nodes = 0;
    draw_modes({}, Eigen::MatrixXd());
    plot_internal_forces(kit, model, SectionForceCurves{});
    EXPECT_TRUE(curves(upper).empty());
    EXPECT_EQ(plot(upper).x2, 1);  // a member of no length: 0 to 1
    EXPECT_EQ(plot(lower).y2, 1);
}

}  // namespace
}  // namespace tarnovel::testing
