// The check that every support, spring and load row names a point or a beam of the member.
#include "analysis/member_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/solve_fixture.h"

namespace tarnovel::testing {
namespace {

// A member of two beams: points 1 to 3, beams 1 and 2.
class MemberRowsTest : public SolveTest {
  protected:
    // Two beams of 6000 give the member points 1 to 3 and beams 1 and 2; the supports fill rows 1
    // and 2, so support row 3 is left free for the tests.
    void SetUp() override {
        ipe300_and_steel();
        beams(2, 6000);
        support(1, 1, fork_fixed_u);
        support(2, 3, fork);
    }
    // Fills the arrays as a solve does, then runs the check on fresh records.
    bool check() {
        fill_model_arrays(user, tables, model, fill_mode_analysis);
        // Starts a new user action: a message already shown in an earlier action is not held back
        // by the once-per-action rule.
        next_action();
        bool error_flag = false;
        check_member_rows(user, model, error_flag);
        return error_flag;
    }
};

TEST_F(MemberRowsTest, RowsOnTheMemberPassWithoutABox) {
    // A support row whose flags are all zero still names point 2, which lies on the member, so it
    // passes as well.
    support(3, 2, {0, 0, 0, 0, 0, 0, 0});
    // Every row names points 1 or 3, or beams 1 or 2, which are the ends of the ranges the member
    // has.
    add_point_spring(1, 3, 1, 1, 0, 1, 1, 1);
    add_beam_spring(1, 2, 1, 1, 0, 1, 1, 0);
    add_point_load(1, 1, 1, 1, 0, 1);
    add_point_load(2, 3, 1, 1, 0, 1);
    add_beam_load(1, 1, 1, 1, 0);
    add_beam_load(2, 2, 1, 1, 0);
    EXPECT_FALSE(check());
    EXPECT_TRUE(user.boxes.empty()) << first_box();
}

// Each case puts exactly one off-member row into an otherwise valid model, so exactly one box is
// expected per case.
TEST_F(MemberRowsTest, EachRowOffTheMemberHasItsBox) {
    struct Case {
        const TableInfo* table;
        std::vector<double> row;  // a complete row of the table
        std::string text;
    };
    // The numbers sit just past the ranges (point 4, beam 3), below them (0, -2) or far outside
    // (123456). The last one is too wide for the five-character field and prints as stars.
    const Case cases[] = {
        {&node_load_table, {9, 0, 10, 0, 0}, "Point No.    9 of NODAL LOADS     not defined"},
        {&beam_load_table, {5, 0, 10, 0}, "Beam No.    5 of BEAM LOADS      not defined"},
        {&node_load_table, {4, 0, 10, 0, 0}, "Point No.    4 of NODAL LOADS     not defined"},
        {&node_load_table, {0, 0, 10, 0, 0}, "Point No.    0 of NODAL LOADS     not defined"},
        {&beam_load_table, {3, 0, 10, 0}, "Beam No.    3 of BEAM LOADS      not defined"},
        {&beam_load_table, {-2, 0, 10, 0}, "Beam No.   -2 of BEAM LOADS      not defined"},
        {&node_spring_table,
         {7, 1, 0, 0, 0, 0, 0},
         "Point No.    7 of NODAL SPRINGS   not defined"},
        {&beam_spring_table, {0, 1, 0, 0, 0, 0, 0}, "Beam No.    0 of BEAM SPRINGS    not defined"},
        {&support_table, {4, 1, 1, 1, 1, 1, 1, 1}, "Point No.    4 of SUPPORTS        not defined"},
        {&node_load_table, {123456, 0, 10, 0, 0}, "Point No.***** of NODAL LOADS     not defined"},
    };
    // The load and spring tables are cleared at the top of each pass, so a row from the previous
    // case cannot add a second box.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        for (const TableInfo& t :
             {node_load_table, beam_load_table, node_spring_table, beam_spring_table}) {
            tables.grid(t)->clear();
        }
        // Support rows 1 and 2 hold the member's own supports from SetUp, so the support case
        // overwrites row 3; the cleared tables take their row at 1.
        const int row = c.table == &support_table ? 3 : 1;
        put_row(*c.table, row, c.row);
        EXPECT_TRUE(check());
        ASSERT_EQ(user.boxes.size(), 1u);
        const kit::MessageBox& box = user.boxes[0];
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.caption, "ERROR");
        EXPECT_EQ(box.icon, kit::Icon::stop);
        EXPECT_EQ(box.buttons, kit::Buttons::ok);
        EXPECT_EQ(box.default_button, 1);
        // The support table is not cleared by the loop, so row 3 is pointed back at point 2 to
        // keep later cases to one box.
        if (c.table == &support_table) put_row(support_table, 3, {2});
    }
}

// Point load 2 passes; points 5, 6 and 8 and beam 4 fail. The expected order puts nodal springs
// before nodal loads and beam loads, whatever order the rows were added in.
TEST_F(MemberRowsTest, EveryFailingRowOfEveryTableIsReportedInTableOrder) {
    add_point_load(1, 2, 0, 10, 0, 0);
    add_point_load(2, 5, 0, 10, 0, 0);
    add_point_load(3, 6, 0, 10, 0, 0);
    add_beam_load(1, 4, 0, 10, 0);
    add_point_spring(1, 8, 1, 0, 0, 0, 0, 0);
    EXPECT_TRUE(check());
    const std::vector<std::string> expected = {
        "Point No.    8 of NODAL SPRINGS   not defined",
        "Point No.    5 of NODAL LOADS     not defined",
        "Point No.    6 of NODAL LOADS     not defined",
        "Beam No.    4 of BEAM LOADS      not defined",
    };
    EXPECT_EQ(box_texts(), expected);
}

TEST_F(MemberRowsTest, RowsBeyondTheCountsAreNotLookedAt) {
    fill_model_arrays(user, tables, model, fill_mode_analysis);
    // Stale values past the counts, as the arrays never hold after a fill: not read.
    model.node_load_data(2, 1) = 99;
    model.beam_load_data(1, 1) = 99;
    model.n_node_loads = 0;
    model.n_beam_loads = 0;
    bool error_flag = true;
    check_member_rows(user, model, error_flag);
    EXPECT_FALSE(error_flag);
    EXPECT_TRUE(user.boxes.empty()) << first_box();
    // Counts beyond the arrays' capacity are read up to the capacity only.
    model.n_node_loads = 1000;
    model.n_supports = 1000;
    check_member_rows(user, model, error_flag);
    EXPECT_TRUE(error_flag);
    // All 21 load rows (point 99 or 0) and support rows 3..21 (point 0) fail; within one
    // action each of the three different messages is shown once.
    EXPECT_EQ(user.boxes.size(), 3u);
    for (const kit::MessageBox& box : user.boxes) EXPECT_EQ(box.caption, "ERROR");
}

// Row numbers are truncated toward zero: 2.7 and 3.99 give points 2 and 3, and 0.5 gives point 0.
// Values with no int value (3.5e9, ±1e300, NaN) fail and print as stars.
TEST_F(MemberRowsTest, NumbersAreTakenAsTheLookupsTakeThem) {
    fill_model_arrays(user, tables, model, fill_mode_analysis);
    model.n_node_loads = 1;
    struct Case {
        double number;
        const char* text;  // "" when the row names a point
    };
    const Case cases[] = {
        {2.7, ""},
        {3.99, ""},
        {0.5, "Point No.    0 of NODAL LOADS     not defined"},
        {3.5e9, "Point No.***** of NODAL LOADS     not defined"},
        {1e300, "Point No.***** of NODAL LOADS     not defined"},
        {-1e300, "Point No.***** of NODAL LOADS     not defined"},
        {nan, "Point No.***** of NODAL LOADS     not defined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        model.node_load_data(1, 1) = c.number;
        // Several cases share the same starred text, so each runs in its own action; otherwise the
        // repeated message would be held back.
        next_action();
        bool error_flag = false;
        check_member_rows(user, model, error_flag);
        // An empty text stands for a row that names a point, so no flag is set and no box is
        // shown.
        EXPECT_EQ(error_flag, std::string(c.text) != "");
        EXPECT_EQ(box_texts(), std::string(c.text).empty() ? std::vector<std::string>{}
                                                           : std::vector<std::string>{c.text});
    }
}

}  // namespace
}  // namespace tarnovel::testing
