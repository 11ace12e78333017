// The mesh: ndiv of each beam from eps_t_limit and the section's torsion values, the
// numbering of elements and nodes, and the lookups that hand model values to the analyses
// in N and mm.
#include "analysis/mesh.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/fill_model_arrays.h"
#include "model/section_properties.h"
#include "support/headless_fixture.h"

namespace tarnovel::testing {
namespace {

using Dimensions = std::array<double, 7>;  // bo, to, hw, tw, bu, tu, r [mm]

// Iw / It far above 10000: lc from the torsion values (about 1272 mm).
const Dimensions ipe300 = {150, 10.7, 278.6, 7.1, 150, 10.7, 15};
// Iw / It about 5563: lc = 0.2 L.
const Dimensions t_section = {300, 20, 500, 10, 0, 0, 0};
// Fails the section check (no flange thickness).
const Dimensions no_flanges = {300, 0, 300, 10, 300, 0, 0};

constexpr double E = 210000.0;
constexpr double nu = 0.3;

class MeshTest : public HeadlessTest {
  protected:
    MeshTest() {
        model.eps_t_limit = 0.5;
        set_material(1, E, nu);
    }

    void set_section(int s, const Dimensions& d) {
        for (int c = 0; c < 7; ++c) model.section_data(s, c + 1) = d[c];
    }
    void set_material(int m, double e_modulus, double poisson) {
        model.material_data(m, 1) = e_modulus;
        model.material_data(m, 2) = poisson;
        model.material_data(m, 3) = 235;
    }
    int add_beam(double length, int section, int material = 1) {
        const int b = ++model.n_beams;
        model.n_points = model.n_beams + 1;
        model.beam_lengths(b) = length;
        model.beam_refs(b, 1) = section;
        model.beam_refs(b, 2) = material;
        return b;
    }
    // Three IPE 300 beams of 2, 3 and 4 elements at a limit of 0.5.
    void three_beams() {
        set_section(1, ipe300);
        add_beam(1400, 1);
        add_beam(2000, 1);
        add_beam(2600, 1);
    }
    // The same mesh without running any section check: the (stored) lookups need only it.
    void stored_three_beams() {
        for (int b : {1, 2, 3}) add_beam(1000.0 * b, 1);
        model.beam_refs(1, 3) = 2;
        model.beam_refs(2, 3) = 3;
        model.beam_refs(3, 3) = 4;
    }
};

TEST_F(MeshTest, NdivFromTheLimitWhenTheSectionTwistsEasily) {
    struct Case {
        double length;
        double limit;
        int ndiv;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases = {
        {6000, 0.5, 10}, {1000, 0.5, 10},  {123.4, 0.5, 10}, {6000, 0.3, 17},    {6000, 0.11, 45},
        {6000, 0.1, 50}, {6000, 0.01, 50}, {6000, 1.1, 5},   {6000, 0.0, 2},     {6000, -1.0, 2},
        {6000, nan, 2},  {6000, inf, 2},   {6000, 1e-5, 50}, {6000, 1e-300, 50}, {1000, 2.0, 3},
        {1000, 4.0, 2},  {0, 0.5, 2},      {-500, 0.5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "L " << c.length << " limit " << c.limit);
        model = Model{};
        set_section(1, t_section);
        set_material(1, E, nu);
        add_beam(c.length, 1);
        model.eps_t_limit = c.limit;
        EXPECT_EQ(beam_divisions(user, model, 1), c.ndiv);
        EXPECT_EQ(model.beam_refs(1, 3), c.ndiv);
        EXPECT_LE(model.section_data(1, sec_Iw) / model.section_data(1, sec_It), 10000.0);
    }
    EXPECT_TRUE(user.boxes.empty());
}

TEST_F(MeshTest, NdivFromTheTorsionValuesIsTheNearestIntegerNotTheNextAbove) {
    set_section(1, ipe300);
    add_beam(6000, 1);
    EXPECT_EQ(beam_divisions(user, model, 1), 9);
    const double Iw = model.section_data(1, sec_Iw);
    const double It = model.section_data(1, sec_It);
    ASSERT_GT(Iw / It, 10000.0);
    const double lc = std::sqrt(2 * (1 + nu) * Iw / It);
    EXPECT_EQ(int(6000 / (lc * 0.5) + 0.5), 9);
    // The elements come out a little longer than the limit allows.
    const double eps = max_element_eps(user, model);
    EXPECT_EQ(model.n_elements, 9);
    EXPECT_NEAR(eps, (6000.0 / 9) / lc, 1e-12);
    EXPECT_GT(eps, 0.5);
    EXPECT_TRUE(user.boxes.empty());
}

TEST_F(MeshTest, TheWorkedExampleWithGivenTorsionValues) {
    // Iw = 1.259e11 mm^6, It = 2.01e5 mm^4: a section whose check fails keeps the values it
    // has, so they are put in directly; each action that computes ndiv shows its box.
    set_section(1, no_flanges);
    model.section_data(1, sec_Iw) = 1.259e11;
    model.section_data(1, sec_It) = 2.01e5;
    add_beam(6000, 1);
    EXPECT_EQ(beam_divisions(user, model, 1), 9);
    EXPECT_EQ(user.boxes.size(), 1u);
    next_action();
    const double eps = max_element_eps(user, model);
    EXPECT_EQ(model.n_elements, 9);
    // Le sqrt(G It / (E Iw)) with G = E / 2.6 and Le = 6000 / 9 mm: 0.52240489...; the
    // program forms the same quotient in another order, which costs a few roundings.
    const double exact = (6000.0 / 9) * std::sqrt(2.01e5 / (2 * (1 + nu) * 1.259e11));
    EXPECT_NEAR(exact, 0.52240489, 5e-9);
    EXPECT_NEAR(eps, exact, 1e-14);
    // The count and every element run the check again; the same box shows once.
    EXPECT_EQ(user.boxes.size(), 1u);
    for (const auto& box : user.boxes) EXPECT_EQ(box.text, "Incorrect data section No.     1");
}

TEST_F(MeshTest, ThreeBeamsOfTwoThreeAndFourElements) {
    three_beams();
    model.n_elements = -7;
    EXPECT_EQ(count_elements(user, model), 9);
    EXPECT_EQ(model.n_elements, -7);  // count_elements does not store it
    EXPECT_EQ(model.beam_refs(1, 3), 2);
    EXPECT_EQ(model.beam_refs(2, 3), 3);
    EXPECT_EQ(model.beam_refs(3, 3), 4);
    const std::vector<int> beam_of = {1, 1, 2, 2, 2, 3, 3, 3, 3};
    for (int e = 1; e <= 9; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(element_beam(model, e), beam_of[e - 1]);
        EXPECT_EQ(starts_new_beam(model, e), e == 1 || e == 3 || e == 6);
        const int b = beam_of[e - 1];
        EXPECT_EQ(element_length(user, model, e), model.beam_lengths(b) / model.beam_refs(b, 3));
    }
    EXPECT_EQ(point_to_node(user, model, 1), 1);
    EXPECT_EQ(point_to_node(user, model, 2), 3);
    EXPECT_EQ(point_to_node(user, model, 3), 6);
    EXPECT_EQ(point_to_node(user, model, 4), 10);
    EXPECT_EQ(point_to_node(user, model, 5), -1);
    EXPECT_EQ(point_to_node(user, model, 0), -1);
    EXPECT_EQ(point_to_node(user, model, -1), -1);
    EXPECT_EQ(total_length(model), 6000.0);
    EXPECT_TRUE(user.boxes.empty());
}

TEST_F(MeshTest, PointLookupsComputeNdivAfresh) {
    three_beams();
    for (int b = 1; b <= 3; ++b) model.beam_refs(b, 3) = 0;  // as after a fill
    EXPECT_EQ(point_to_node(user, model, 3), 6);
    EXPECT_EQ(model.beam_refs(3, 3), 4);
    model.eps_t_limit = 0.0;  // 2 elements per beam
    EXPECT_EQ(point_to_node(user, model, 4), 7);
}

TEST_F(MeshTest, StoredLookupsReadTheNdivColumnAsItStands) {
    three_beams();  // ndiv not computed yet: the stored column is 0
    EXPECT_EQ(element_beam(model, 1), -1);
    EXPECT_FALSE(starts_new_beam(model, 1));
    EXPECT_EQ(element_length(user, model, 1), 0.0);
    count_elements(user, model);
    EXPECT_EQ(element_beam(model, 9), 3);
    // A new limit reaches the stored lookups only once ndiv is computed again.
    model.eps_t_limit = 0.0;
    EXPECT_EQ(element_beam(model, 9), 3);
    EXPECT_EQ(count_elements(user, model), 6);
    EXPECT_EQ(element_beam(model, 9), -1);
    EXPECT_EQ(element_beam(model, 6), 3);
}

TEST_F(MeshTest, WithoutBeams) {
    model.n_elements = 5;
    EXPECT_EQ(count_elements(user, model), 0);
    EXPECT_EQ(total_length(model), 0.0);
    EXPECT_EQ(element_beam(model, 1), -1);
    EXPECT_EQ(max_element_eps(user, model), -1.0);
    EXPECT_EQ(model.n_elements, 0);
    EXPECT_FALSE(starts_new_beam(model, 1));
    // After New there is not even a last point.
    EXPECT_EQ(model.n_points, 0);
    EXPECT_EQ(point_to_node(user, model, 0), -1);
    EXPECT_EQ(point_to_node(user, model, 1), -1);
    EXPECT_TRUE(user.boxes.empty());
}

TEST_F(MeshTest, ElementNumbersOutsideTheMeshReadAsNothing) {
    stored_three_beams();
    model.n_beam_loads = 1;
    model.beam_load_data(1, 1) = 3;
    model.beam_load_data(1, 3) = 10;
    model.n_beam_springs = 1;
    model.beam_spring_data(1, 1) = 3;
    model.beam_spring_data(1, 2) = 100;
    set_section(1, ipe300);
    for (int e :
         {0, -1, 10, 11, 1001, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(e);
        EXPECT_EQ(element_beam(model, e), -1);
        EXPECT_FALSE(starts_new_beam(model, e));
        EXPECT_EQ(element_length(user, model, e), 0.0);
        const ElementProperties p = element_properties(model, e);
        EXPECT_EQ(p.A, 0.0);
        EXPECT_EQ(p.E, 0.0);
        EXPECT_EQ(element_beam_load(model, e).qz, 0.0);
        EXPECT_EQ(element_beam_spring(model, e).cw, 0.0);
    }
    EXPECT_EQ(element_beam_load(model, 9).qz, 10.0);  // the last element has its load
}

TEST_F(MeshTest, ElementPropertiesAreTheStoredValuesWithoutASectionCheck) {
    stored_three_beams();
    model.beam_refs(2, 1) = 4;
    model.beam_refs(2, 2) = 3;
    set_material(3, 200000, 0.25);
    set_section(4, no_flanges);  // would fail a check: none runs
    auto stored = [](int column) { return 100.0 + column; };
    for (int c = sec_A; c <= sec_zs; ++c) model.section_data(4, c) = stored(c);
    const ElementProperties p = element_properties(model, 4);
    EXPECT_EQ(p.A, stored(sec_A));
    EXPECT_EQ(p.Iy, stored(sec_Iy));
    EXPECT_EQ(p.Iz, stored(sec_Iz));
    EXPECT_EQ(p.Iw, stored(sec_Iw));
    EXPECT_EQ(p.It, stored(sec_It));
    EXPECT_EQ(p.im, stored(sec_im));
    EXPECT_EQ(p.zm, stored(sec_zm));
    EXPECT_EQ(p.beta_w, stored(sec_beta_w));
    EXPECT_EQ(p.zs, stored(sec_zs));
    EXPECT_EQ(p.E, 200000.0);
    EXPECT_EQ(p.G, 200000.0 / ((1 + 0.25) * 2));
    EXPECT_EQ(p.G, 80000.0);
    EXPECT_TRUE(user.boxes.empty());
    // Element 1 lies on beam 1: section 1 (all zero here) and material 1.
    const ElementProperties q = element_properties(model, 1);
    EXPECT_EQ(q.A, 0.0);
    EXPECT_EQ(q.E, E);
    EXPECT_EQ(q.G, E / ((1 + nu) * 2));
}

TEST_F(MeshTest, SectionAndMaterialNumbersOutsideTheArraysReadAsZeros) {
    for (int s = 1; s <= 20; ++s) set_section(s, ipe300);
    for (int m = 1; m <= 20; ++m) set_material(m, E, nu);
    struct Case {
        int section, material;
        const char* box;  // the section check's box, or nullptr
    };
    const std::vector<Case> cases = {
        {0, 1, "Incorrect data section No.     0"},
        {21, 1, "Incorrect data section No.    21"},
        {-2, 1, "Incorrect data section No.    -2"},
        {1, 0, nullptr},
        {1, 21, nullptr},
        {1, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.section << " / " << c.material);
        next_action();
        model.n_beams = 0;
        add_beam(6000, c.section, c.material);
        const int ndiv = beam_divisions(user, model, 1);
        EXPECT_GE(ndiv, 2);
        EXPECT_LE(ndiv, 50);
        if (c.box) {
            ASSERT_EQ(user.boxes.size(), 1u);
            EXPECT_EQ(user.boxes[0].text, c.box);
            EXPECT_EQ(ndiv, 10);  // all values zero: lc = 0.2 L
        } else {
            EXPECT_TRUE(user.boxes.empty());
        }
        const ElementProperties p = element_properties(model, 1);
        if (c.section < 1 || c.section > 20) {
            EXPECT_EQ(p.A, 0.0);
            EXPECT_EQ(p.Iw, 0.0);
            EXPECT_EQ(p.E, E);
        }
        if (c.material < 1 || c.material > 20) {
            EXPECT_EQ(p.E, 0.0);
            EXPECT_EQ(p.G, 0.0);
            EXPECT_GT(p.A, 0.0);
        }
        // Section or material values that read as zeros give 0 / 0 in the torsion
        // parameter of every element, so the largest eps is not a number; a value read
        // from outside the arrays would make it one.
        EXPECT_TRUE(std::isnan(max_element_eps(user, model)));
        EXPECT_EQ(model.n_elements, ndiv);
    }
}

TEST_F(MeshTest, AFailingSectionShowsItsBoxOnceInEachActionThatComputesNdiv) {
    // Every computation of ndiv runs the section check again; within one user action the
    // same box is shown only the first time.
    set_section(1, no_flanges);
    add_beam(3000, 1);
    add_beam(4000, 1);
    EXPECT_EQ(count_elements(user, model), 20);  // lc = 0.2 L at a limit of 0.5
    EXPECT_EQ(box_texts(), std::vector<std::string>{"Incorrect data section No.     1"});
    point_to_node(user, model, 2);
    EXPECT_EQ(user.boxes.size(), 1u);
    next_action();
    point_to_node(user, model, 2);
    EXPECT_EQ(user.boxes.size(), 1u);
    next_action();
    element_length(user, model, 15);
    EXPECT_EQ(user.boxes.size(), 1u);
    next_action();
    EXPECT_TRUE(std::isnan(max_element_eps(user, model)));  // 0/0 in every element
    EXPECT_EQ(user.boxes.size(), 1u);
}

TEST_F(MeshTest, LargestEpsFollowsTheComparisonWithNotANumber) {
    // A NaN takes over the running result, and the next element's value replaces it.
    set_section(1, ipe300);
    set_section(2, no_flanges);
    add_beam(2000, 2);
    add_beam(6000, 1);
    const double eps = max_element_eps(user, model);
    const double lc =
        std::sqrt(2 * (1 + nu) * model.section_data(1, sec_Iw) / model.section_data(1, sec_It));
    EXPECT_NEAR(eps, (6000.0 / 9) / lc, 1e-12);
    model = Model{};
    model.eps_t_limit = 0.5;
    set_material(1, E, nu);
    set_section(1, ipe300);
    set_section(2, no_flanges);
    add_beam(6000, 1);
    add_beam(2000, 2);
    EXPECT_TRUE(std::isnan(max_element_eps(user, model)));
}

TEST_F(MeshTest, ASectionWithoutWarpingGivesAnInfiniteEps) {
    set_section(1, {0, 0, 500, 10, 300, 1e-20, 0});  // passes, but no flange counts
    add_beam(3000, 1);
    const double eps = max_element_eps(user, model);
    EXPECT_EQ(model.section_data(1, sec_Iw), 0.0);
    EXPECT_TRUE(std::isinf(eps));
    EXPECT_EQ(model.n_elements, 10);
}

TEST_F(MeshTest, NdivRerunsTheSectionCheckAndRestoresValuesAfterAFailingSection) {
    put_row(beam_table, 1, {1, 3000, 1, 1});
    put_row(beam_table, 2, {2, 3000, 2, 1});
    put_row(beam_table, 3, {3, 3000, 3, 1});
    put_row(material_table, 1, {1, E, nu, 235});
    put_row(section_table, 1, {1, NAN, 150, 10.7, 278.6, 7.1, 150, 10.7, 15});
    put_row(section_table, 2, {2, NAN, 300, 0, 300, 10, 300, 0, 0});
    put_row(section_table, 3, {3, NAN, 300, 20, 500, 10, 150, 12, 0});
    fill_model_arrays(user, tables, model, fill_mode_analysis);
    EXPECT_EQ(model.section_data(3, sec_A), 0.0);
    EXPECT_EQ(user.boxes.size(), 1u);
    next_action();
    model.eps_t_limit = 0.5;
    count_elements(user, model);
    EXPECT_NEAR(model.section_data(3, sec_A), 12800.0, 1e-9);
    EXPECT_EQ(model.section_data(2, sec_A), 0.0);
    EXPECT_EQ(user.boxes.size(), 1u);  // section 2 once more
}

TEST_F(MeshTest, BeamNumbersOutsideTheBeamsComputeNothing) {
    three_beams();
    for (int b : {0, -1, 4, 21, 1000}) {
        EXPECT_EQ(beam_divisions(user, model, b), 0) << b;
    }
    for (int b = 1; b <= 20; ++b) EXPECT_EQ(model.beam_refs(b, 3), 0);
    EXPECT_TRUE(user.boxes.empty());
}

TEST_F(MeshTest, BeamLoadsTakeTheLastMatchingRow) {
    stored_three_beams();
    model.n_beam_loads = 3;
    const std::vector<std::array<double, 4>> rows = {
        {2, 1, 2, 3}, {1, 4, 5, 6}, {2, 7, 8, 9}, {3, 10, 11, 12}};  // row 4 is not in use
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) model.beam_load_data(r, c) = rows[r - 1][c - 1];
    for (int e = 1; e <= 9; ++e) {
        SCOPED_TRACE(e);
        const BeamLoad q = element_beam_load(model, e);
        const int b = element_beam(model, e);
        const double expect_qx = b == 1 ? 4 : (b == 2 ? 7 : 0);
        const double expect_qz = b == 1 ? 5 : (b == 2 ? 8 : 0);
        const double expect_z = b == 1 ? 6 : (b == 2 ? 9 : 0);
        EXPECT_EQ(q.qx, expect_qx);  // kN/m is N/mm: unchanged
        EXPECT_EQ(q.qz, expect_qz);
        EXPECT_EQ(q.z_qz, expect_z);
    }
}

TEST_F(MeshTest, BeamNumbersInRowsAreTruncatedTowardZero) {
    stored_three_beams();
    model.n_beam_loads = 3;
    model.beam_load_data(1, 1) = 3.7;  // beam 3
    model.beam_load_data(1, 3) = 1.0;
    model.beam_load_data(2, 1) = 0.9;  // beam 0: none
    model.beam_load_data(2, 3) = 2.0;
    model.beam_load_data(3, 1) = 1e300;  // no beam, no overflow
    model.beam_load_data(3, 3) = 3.0;
    EXPECT_EQ(element_beam_load(model, 9).qz, 1.0);
    EXPECT_EQ(element_beam_load(model, 1).qz, 0.0);
    EXPECT_EQ(element_beam_load(model, 3).qz, 0.0);
}

TEST_F(MeshTest, BeamSpringsAreConvertedToNAndMm) {
    stored_three_beams();
    model.n_beam_springs = 2;
    const std::array<double, 7> first = {3, 1, 1, 1, 1, 1, 1};
    const std::array<double, 7> last = {3, 100, 250, -75, 3, 4, 120};
    for (int c = 1; c <= 7; ++c) {
        model.beam_spring_data(1, c) = first[c - 1];
        model.beam_spring_data(2, c) = last[c - 1];
    }
    const BeamSpring s = element_beam_spring(model, 7);
    EXPECT_EQ(s.cw, 100 * 0.001);
    EXPECT_DOUBLE_EQ(s.cw, 0.1);
    EXPECT_EQ(s.cv, 250 * 0.001);
    EXPECT_EQ(s.z_cv, -75.0);
    EXPECT_EQ(s.cphi_x, 3000.0);
    EXPECT_EQ(s.S, 4000.0);
    EXPECT_EQ(s.z_S, 120.0);
    const BeamSpring none = element_beam_spring(model, 2);
    EXPECT_EQ(none.cw + none.cv + none.z_cv + none.cphi_x + none.S + none.z_S, 0.0);
}

TEST_F(MeshTest, NodeLoadsAreConvertedAndFindTheirNode) {
    three_beams();
    model.n_node_loads = 2;
    const std::array<double, 5> at_point_2 = {2, 2.5, -12, 150, 1.5};
    const std::array<double, 5> off_member = {5, 1, 2, 3, 4};
    for (int c = 1; c <= 5; ++c) {
        model.node_load_data(1, c) = at_point_2[c - 1];
        model.node_load_data(2, c) = off_member[c - 1];
    }
    const NodeLoad a = node_load(user, model, 1);
    EXPECT_EQ(a.node, 3);
    EXPECT_EQ(a.Fx, 2500.0);
    EXPECT_EQ(a.Fz, -12000.0);
    EXPECT_EQ(a.z_Fz, 150.0);
    EXPECT_EQ(a.My, 1.5e6);
    const NodeLoad b = node_load(user, model, 2);
    EXPECT_EQ(b.node, -1);  // point 5 of a member with 4 points
    EXPECT_EQ(b.Fx, 1000.0);
    EXPECT_EQ(b.My, 4e6);
    for (int i : {0, 22, -1}) EXPECT_EQ(node_load(user, model, i).node, -1) << i;
}

TEST_F(MeshTest, NodeSpringsAreConvertedAndFindTheirNode) {
    three_beams();
    model.n_node_springs = 1;
    const std::array<double, 7> row = {4, 10, 20, -50, 30, 40, 2};
    for (int c = 1; c <= 7; ++c) model.node_spring_data(1, c) = row[c - 1];
    const NodeSpring s = node_spring(user, model, 1);
    EXPECT_EQ(s.node, 10);
    EXPECT_EQ(s.Cw, 10.0);
    EXPECT_EQ(s.Cv, 20.0);
    EXPECT_EQ(s.z_Cv, -50.0);
    EXPECT_EQ(s.Cphi_x, 3e7);
    EXPECT_EQ(s.Cphi_y, 4e7);
    EXPECT_EQ(s.Cwarp, 2e12);
    for (int i : {0, 22}) EXPECT_EQ(node_spring(user, model, i).node, -1) << i;
}

TEST_F(MeshTest, SupportDofsInEveryMode) {
    three_beams();
    model.n_supports = 2;
    // u, v, w, phi_x, phi_y, phi_z, phi_x' as stored.
    const std::array<int, 8> example = {3, 1, 1, 0, 1, 0, 1, 0};
    const std::array<int, 8> distinct = {2, 2, 3, 4, 5, 6, 7, 8};
    for (int c = 1; c <= 8; ++c) {
        model.support_data(1, c) = example[c - 1];
        model.support_data(2, c) = distinct[c - 1];
    }
    struct Case {
        int row, mode, count;
        std::array<int, 7> flags;
    };
    const std::vector<Case> cases = {
        {1, 3, 7, {1, 1, 1, 0, 0, 1, 1}}, {1, 0, 3, {1, 0, 0, 0, 0, 0, 0}},
        {2, 0, 3, {2, 4, 6, 0, 0, 0, 0}}, {2, 1, 7, {1, 3, 7, 1, 1, 5, 8}},
        {2, 2, 7, {1, 1, 1, 1, 1, 5, 8}}, {2, 3, 7, {1, 1, 1, 4, 6, 1, 1}},
        {2, 4, 7, {1, 3, 7, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.row << " mode " << c.mode);
        const SupportDofs d =
            c.mode == 0 ? support_dofs(user, model, c.row)
                        : support_dofs(user, model, c.row, static_cast<BucklingMode>(c.mode));
        EXPECT_EQ(d.node, c.row == 1 ? 6 : 3);
        EXPECT_EQ(d.count, c.count);
        for (int k = 0; k < c.count; ++k) EXPECT_EQ(d.flags[k], c.flags[k]) << "position " << k;
    }
    model.support_data(1, 1) = 0;
    EXPECT_EQ(support_dofs(user, model, 1, BucklingMode::LT).node, -1);
    for (int s : {0, 22}) EXPECT_EQ(support_dofs(user, model, s, BucklingMode::LT).node, -1) << s;
}

}  // namespace
}  // namespace tarnovel::testing
