// Values that make the member meaningless end the solve before any analysis, with a box that
// names the cell; a merely unusual member still solves.
#include "analysis/member_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/solve_fixture.h"

namespace tarnovel::testing {
namespace {

using kit::Cursor;

// Two beams of IPE 300 steel, fork-supported, under a lateral-torsional load.
class MeaninglessValues : public SolveTest {
  protected:
    void SetUp() override {
        ipe300_and_steel();
        put_row(section_table, 2, {2, nan, 150, 10.7, 278.6, 7.1, 150, 10.7, 15});
        put_row(material_table, 2, {2, 210000, 0.3, 235});
        beams(2, 6000);
        support(1, 1, fork_fixed_u);
        support(2, 3, fork);
        add_beam_load(1, 1, 0, 10, 0);
        model.eps_t_limit = 0.5;
    }
    void expect_no_results() {
        EXPECT_FALSE(view.shown.has_value());
        EXPECT_EQ(view.times_shown, 0);
        EXPECT_EQ(user.cursors, (std::vector<Cursor>{Cursor::hourglass, Cursor::arrow}));
    }
};

// A beam length of -6000 gave mu_LT = 2.278, a web thickness of -7 gave 1.56 and E = -210000
// the factor of +210000: each now ends the solve with its box and no factor is shown.
TEST_F(MeaninglessValues, EndTheSolveWithABoxNamingTheCell) {
    struct Case {
        const TableInfo* table;
        int row;
        std::vector<double> values;
        std::string text;
    };
    const Case cases[] = {
        {&beam_table,
         2,
         {2, -6000, 1, 1},
         "Meaningless value: Beams, row 2, column Length [mm] must be a number greater than 0"},
        {&beam_table,
         1,
         {1, 0, 1, 1},
         "Meaningless value: Beams, row 1, column Length [mm] must be a number greater than 0"},
        {&material_table,
         1,
         {1, -210000, 0.3, 235},
         "Meaningless value: Materials, row 1, column E-Modul [MPa] must be a number greater than "
         "0"},
        {&material_table,
         2,
         {2, 0, 0.3, 235},
         "Meaningless value: Materials, row 2, column E-Modul [MPa] must be a number greater than "
         "0"},
        {&material_table,
         1,
         {1, 210000, -1, 235},
         "Meaningless value: Materials, row 1, column Poisson must be a number greater than -1"},
        {&material_table,
         2,
         {2, 210000, -3, 235},
         "Meaningless value: Materials, row 2, column Poisson must be a number greater than -1"},
        {&section_table,
         2,
         {2, nan, 150, 10.7, 278.6, 7.1, 150, 10.7, -1},
         "Meaningless value: Sections, row 2, column r [mm] must be a number of 0 or more"},
        {&section_table,
         1,
         {1, nan, 150, 10.7, 278.6, 7.1, 150, -10.7, 15},
         "Meaningless value: Sections, row 1, column tu [mm] must be a number of 0 or more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetUp();
        put_row(*c.table, c.row, c.values);
        model.n_elements = 77;
        next_action();
        solve();
        expect_no_results();
        ASSERT_EQ(user.boxes.size(), 1u) << ::testing::PrintToString(box_texts());
        EXPECT_EQ(user.boxes[0].text, c.text);
        EXPECT_EQ(user.boxes[0].caption, "ERROR");
        EXPECT_EQ(user.boxes[0].icon, kit::Icon::stop);
        EXPECT_EQ(model.n_elements, 77);  // no mesh was made
    }
}

// A beam whose Section No. or Material No. is empty or names no row ended the solve with
// "Linear Stiffness Maxrix Singular", which names no cause; it is now refused with a box that
// names the cell, before any analysis.
TEST_F(MeaninglessValues, AReferenceThatNamesNoRowEndsTheSolveWithABoxNamingTheCell) {
    struct Case {
        std::vector<double> beam;  // row 2 of the Beams table; NaN leaves a cell empty
        std::vector<std::string> texts;
    };
    const std::string section_2 =
        "Meaningless value: Beams, row 2, column Section No. must name a row of Sections, a "
        "number from 1 to 2";
    const std::string material_2 =
        "Meaningless value: Beams, row 2, column Material No. must name a row of Materials, a "
        "number from 1 to 2";
    const Case cases[] = {
        {{2, 3000, nan, 1}, {section_2}},
        {{2, 3000, 1, nan}, {material_2}},
        {{2, 3000, 0, 1}, {section_2}},
        {{2, 3000, 3, 2}, {section_2}},
        {{2, 3000, 1, -1}, {material_2}},
        {{2, 3000, 1, 3}, {material_2}},
        {{2, 3000, nan, nan}, {section_2, material_2}},
        {{2, -3000, 5, 1},
         {"Meaningless value: Beams, row 2, column Length [mm] must be a number "
          "greater than 0",
          section_2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.beam));
        SetUp();
        for (int column = 1; column <= 4; ++column) tables.grid(beam_table)->clear_cell(column, 2);
        put_row(beam_table, 2, c.beam);
        model.n_elements = 77;
        next_action();
        solve();
        expect_no_results();
        EXPECT_EQ(box_texts(), c.texts);
        for (const kit::MessageBox& box : user.boxes) {
            EXPECT_EQ(box.caption, "ERROR");
            EXPECT_EQ(box.icon, kit::Icon::stop);
        }
        EXPECT_EQ(model.n_elements, 77);  // no mesh was made
    }
    // Named rows solve, also when a beam uses the second section and material.
    SetUp();
    put_row(beam_table, 2, {2, 3000, 2, 2});
    next_action();
    EXPECT_TRUE(solve()) << first_box();
}

// Section No. is judged by the number of sections, Material No. by the number of materials:
// with as many of each, a check against the wrong table could not be seen. Both ways round,
// a reference that names a row of its own table solves, and one that names a row only of
// the other table is refused with its own table's range.
TEST_F(MeaninglessValues, EachReferenceIsJudgedByTheRowsOfItsOwnTable) {
    const std::string section_1 =
        "Meaningless value: Beams, row 2, column Section No. must name a row of Sections, a "
        "number from 1 to 1";
    const std::string material_1 =
        "Meaningless value: Beams, row 2, column Material No. must name a row of Materials, a "
        "number from 1 to 1";
    struct Case {
        const TableInfo* shortened;  // holds one row only, the other table two
        std::vector<double> beam;    // row 2 of the Beams table
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {&section_table, {2, 3000, 1, 2}, {}},
        {&section_table, {2, 3000, 2, 1}, {section_1}},
        {&section_table, {2, 3000, 2, 2}, {section_1}},
        {&material_table, {2, 3000, 2, 1}, {}},
        {&material_table, {2, 3000, 1, 2}, {material_1}},
        {&material_table, {2, 3000, 2, 2}, {material_1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortened->entity + ::testing::PrintToString(c.beam));
        SetUp();
        for (int column = 1; column <= c.shortened->columns; ++column)
            tables.grid(*c.shortened)->clear_cell(column, 2);
        put_row(beam_table, 2, c.beam);
        next_action();
        view.shown.reset();
        const bool solved = solve();
        EXPECT_EQ(box_texts(), c.texts);
        EXPECT_EQ(solved, c.texts.empty());
    }
}

// A negative web thickness also gets the section's warning while the values are computed;
// the solve still ends before any analysis.
TEST_F(MeaninglessValues, ANegativeWebThicknessShowsNoFactor) {
    put_row(section_table, 1, {1, nan, 150, 10.7, 278.6, -7, 150, 10.7, 15});
    solve();
    expect_no_results();
    ASSERT_FALSE(user.boxes.empty());
    EXPECT_EQ(user.boxes.back().text,
              "Meaningless value: Sections, row 1, column tw [mm] must be a number of 0 or more");
}

// Every value is reported, each in its own box, in the order of the tables.
TEST_F(MeaninglessValues, EveryMeaninglessValueHasItsBox) {
    put_row(beam_table, 1, {1, -6000, 1, 1});
    put_row(material_table, 2, {2, -210000, -1, 235});
    put_row(section_table, 2, {2, nan, -150, 10.7, 278.6, 7.1, 150, 10.7, 15});
    solve();
    expect_no_results();
    const std::vector<std::string> texts = box_texts();
    ASSERT_EQ(texts.size(), 4u) << ::testing::PrintToString(texts);
    EXPECT_NE(texts[0].find("Beams, row 1, column Length [mm]"), std::string::npos);
    EXPECT_NE(texts[1].find("Materials, row 2, column E-Modul [MPa]"), std::string::npos);
    EXPECT_NE(texts[2].find("Materials, row 2, column Poisson"), std::string::npos);
    EXPECT_NE(texts[3].find("Sections, row 2, column bo [mm]"), std::string::npos);
}

// Values from a file that no cell takes: not a number, infinite.
TEST_F(MeaninglessValues, ValuesThatAreNoNumberAreMeaninglessToo) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double length : {nan, inf, -inf}) {
        SetUp();
        put_row(beam_table, 1, {1, 1000, 1, 1});
        tables.grid(beam_table)->put_double(2, 1, length);
        next_action();
        solve();
        expect_no_results();
        ASSERT_EQ(user.boxes.size(), 1u) << length;
        EXPECT_NE(user.boxes[0].text.find("Beams, row 1, column Length"), std::string::npos);
    }
}

// Unusual is not meaningless: a negative Poisson ratio above -1, a section without fillets,
// a negative fy (which no computation reads), negative heights of loads: the member solves.
TEST_F(MeaninglessValues, AnUnusualMemberStillSolves) {
    put_row(material_table, 1, {1, 210000, -0.5, -235});
    put_row(section_table, 1, {1, nan, 150, 10.7, 278.6, 7.1, 150, 10.7, 0});
    add_beam_load(1, 1, 0, 10, -150);
    ASSERT_TRUE(solve()) << first_box();
    EXPECT_TRUE(user.boxes.empty()) << first_box();
    EXPECT_GT(results().mu_LT, 0.0);
}

TEST_F(MeaninglessValues, TheCheckAloneLooksOnlyAtTheRowsInUse) {
    fill_model_arrays(user, tables, model, fill_mode_draw);
    model.beam_lengths(3) = -1.0;  // beyond n_beams
    model.material_data(3, 1) = -1.0;
    model.section_data(3, sec_tw) = -1.0;
    bool error_flag = true;
    check_member_values(user, model, error_flag);
    EXPECT_FALSE(error_flag);
    EXPECT_TRUE(user.boxes.empty());
    model.beam_lengths(2) = 0.0;
    check_member_values(user, model, error_flag);
    EXPECT_TRUE(error_flag);
    EXPECT_EQ(user.boxes.size(), 1u);
}

}  // namespace
}  // namespace tarnovel::testing
