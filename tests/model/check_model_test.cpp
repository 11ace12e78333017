// The model check: sorting, counting and renumbering in each mode, the count checks with
// their boxes in order, and the Model Status dialog.
#include "model/check_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/headless_fixture.h"

namespace tarnovel::testing {
namespace {

const std::vector<int> all_modes = {check_mode_sort,   check_mode_compress, check_mode_status,
                                    check_mode_verify, check_mode_solve,    check_mode_transfer};

// Builds on HeadlessTest, which supplies the user, tables and model that the tests share, along
// with put_row, box_texts and next_action.
class CheckModelTest : public HeadlessTest {
  protected:
    // n beams of 1000 mm, one material, one section, one support at point 1.
    void put_minimal_model(int n_beams) {
        // Each beam row holds its number, a length of 1000, and 1 and 1 in columns 3 and 4. With n
        // beams the model has n + 1 points, so a single support row stays within every count
        // check.
        for (int b = 1; b <= n_beams; ++b) put_row(beam_table, b, {double(b), 1000, 1, 1});
        put_row(material_table, 1, {1, 210000, 0.3, 235});
        // A NAN value leaves column 2 without data. The fill tests write that column as text.
        put_row(section_table, 1, {1, NAN, 180, 13.5, 373, 8.6, 180, 13.5, 21});
        put_row(support_table, 1, {1, 1, 1, 1, 1, 1, 1, 1});
    }

    // Only column 1 is written. That is enough because the row count looks only at column 1.
    void put_rows(const TableInfo& table, int n) {
        for (int r = 1; r <= n; ++r) put_row(table, r, {double(r)});
    }

    // Column 1 holds the item number that sorting and renumbering rearrange.
    int column1(const TableInfo& table, int row) { return tables.get_integer(table, 1, row); }

    // Empties the eight tables and forgets the recorded boxes and dialogs.
    void new_model_tables() {
        for (const TableInfo& t : all_tables) {
            tables.clear(t);
        }
        next_action();
    }

    // Returns the flag that check_model writes. ModesWithoutChecksNeverFailNorShowABox shows that
    // the flag is cleared on entry, so its starting value of false makes no difference.
    bool check(int mode) {
        bool error_flag = false;
        check_model(user, tables, model, mode, error_flag);
        return error_flag;
    }
};

// Pads the name with spaces to 15 characters to match the fixed-width names in the box texts. For
// example, "SUPPORTS" gets 7 spaces and then " defined", which gives 8 spaces before "defined".
std::string error_text(const char* prefix, const char* name, const char* suffix) {
    std::string padded(name);
    padded.resize(15, ' ');
    return std::string(prefix) + padded + suffix;
}

// Clearing column 1 of row 2 leaves that row without a number. Transfer sorts it below beam 3,
// counts 2 beams, and renumbers the beams 1 and 2.
TEST_F(CheckModelTest, DeleteOnTheFirstCellOfARowRemovesTheRowAtTheNextTransfer) {
    put_minimal_model(3);
    put_row(beam_table, 2, {2, 2000, 1, 1});
    // The user selects the first cell of beam 2 and presses Delete.
    tables.grid(beam_table)->clear_cell(1, 2);
    // Transfer runs no checks, so the flag stays false even though the tables changed.
    EXPECT_FALSE(check(check_mode_transfer));
    EXPECT_EQ(model.n_beams, 2);
    EXPECT_EQ(column1(beam_table, 1), 1);
    EXPECT_EQ(column1(beam_table, 2), 2);
    EXPECT_EQ(tables.get_double(beam_table, 2, 2), 1000.0);  // beam 3 moved up
    EXPECT_FALSE(tables.holds_data(beam_table, 1, 3));
    // The rest of the emptied row stays where sorting put it, and no longer counts.
    EXPECT_EQ(tables.get_double(beam_table, 2, 3), 2000.0);
}

// With no beams the point count is still 1, which is n_beams + 1. Only the beam, material, section
// and support tables need rows, so the empty spring and load tables raise no box.
TEST_F(CheckModelTest, AnEmptyModelFailsVerifyWithFourBoxesInOrder) {
    EXPECT_TRUE(check(check_mode_verify));
    EXPECT_EQ(model.n_points, 1);
    const std::vector<std::string> expected = {
        "No BEAMS           defined",
        "No MATERIALS       defined",
        "No SECTIONS        defined",
        "No SUPPORTS        defined",
    };
    EXPECT_EQ(box_texts(), expected);
    // Every error box is the same stop box with a single OK button, which is the default.
    for (const kit::MessageBox& box : user.boxes) {
        EXPECT_EQ(box.caption, "ERROR");
        EXPECT_EQ(box.icon, kit::Icon::stop);
        EXPECT_EQ(box.buttons, kit::Buttons::ok);
        EXPECT_EQ(box.default_button, 1);
    }
}

// Solve reports the same four failures, and the last one is about supports.
TEST_F(CheckModelTest, AnEmptyModelFailsSolveWithTheSameBoxes) {
    EXPECT_TRUE(check(check_mode_solve));
    EXPECT_EQ(box_texts().size(), 4u);
    EXPECT_EQ(box_texts().back(), error_text("No ", "SUPPORTS", " defined"));
}

// The flag starts true to prove that these three modes reset it. They also show nothing.
TEST_F(CheckModelTest, ModesWithoutChecksNeverFailNorShowABox) {
    for (int mode : {check_mode_sort, check_mode_compress, check_mode_transfer}) {
        SCOPED_TRACE(mode);
        bool error_flag = true;  // cleared on entry
        check_model(user, tables, model, mode, error_flag);
        EXPECT_FALSE(error_flag);
        EXPECT_TRUE(user.boxes.empty());
    }
}

// Only verify adds the "No Errors detected" information box. After next_action clears the recorded
// boxes, a passing solve shows none.
TEST_F(CheckModelTest, AValidModelPassesWithTheSuccessBoxOnlyInVerify) {
    put_minimal_model(3);
    EXPECT_FALSE(check(check_mode_verify));
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].text, "No Errors detected");
    EXPECT_EQ(user.boxes[0].caption, "Information");
    EXPECT_EQ(user.boxes[0].icon, kit::Icon::information);
    EXPECT_EQ(user.boxes[0].buttons, kit::Buttons::ok);
    next_action();
    EXPECT_FALSE(check(check_mode_solve));
    EXPECT_TRUE(user.boxes.empty());
}

// Every table is filled to its own capacity. Beam-keyed tables hold 20 rows and point-keyed tables
// hold 21, which is one more than the 20 beams, so a full model passes.
TEST_F(CheckModelTest, TablesAtFullCapacityPass) {
    for (const TableInfo& t : all_tables) put_rows(t, t.rows);
    EXPECT_FALSE(check(check_mode_verify));
    EXPECT_EQ(box_texts(), std::vector<std::string>{"No Errors detected"});
    EXPECT_EQ(model.n_beams, 20);
    EXPECT_EQ(model.n_points, 21);
    EXPECT_EQ(model.n_supports, 21);
    EXPECT_EQ(model.n_node_springs, 21);
    EXPECT_EQ(model.n_node_loads, 21);
    EXPECT_EQ(model.n_beam_loads, 20);
}

// Each row count is one above what a 3-beam model allows. Materials, sections, beam springs and
// beam loads may not exceed the 3 beams. Supports, nodal springs and nodal loads may not exceed
// the 4 points.
TEST_F(CheckModelTest, EachCountMismatchHasItsOwnBox) {
    struct Case {
        const TableInfo* table;
        int rows;  // in a model of 3 beams (4 points)
        const char* name;
    };
    const std::vector<Case> cases = {
        {&material_table, 4, "MATERIALS"},       {&section_table, 4, "SECTIONS"},
        {&support_table, 5, "SUPPORTS"},         {&node_spring_table, 5, "NODAL SPRINGS"},
        {&beam_spring_table, 4, "BEAM SPRINGS"}, {&node_load_table, 5, "NODAL LOADS"},
        {&beam_load_table, 4, "BEAM LOADS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each half starts from empty tables and no recorded boxes, so earlier rows and boxes
        // cannot leak into it.
        new_model_tables();
        put_minimal_model(3);
        put_rows(*c.table, c.rows);
        EXPECT_TRUE(check(check_mode_verify));
        EXPECT_EQ(box_texts(),
                  std::vector<std::string>{error_text("Number of ", c.name, " do not match")});
        // One fewer row passes.
        new_model_tables();
        put_minimal_model(3);
        put_rows(*c.table, c.rows - 1);
        // The passing half uses solve, so no success box is expected.
        EXPECT_FALSE(check(check_mode_solve));
        EXPECT_TRUE(user.boxes.empty());
    }
}

// With 1 beam there are 2 points. The 2 materials exceed 1 beam, the sections are missing, the 3
// supports exceed 2 points, and the 3 beam loads exceed 1 beam. One run reports all four failures
// in table order instead of stopping at the first.
TEST_F(CheckModelTest, MismatchesAndMissingItemsAreReportedInCheckOrder) {
    // 1 beam; 2 materials, no sections, 3 supports, 3 beam loads.
    put_rows(beam_table, 1);
    put_rows(material_table, 2);
    put_rows(support_table, 3);
    put_rows(beam_load_table, 3);
    EXPECT_TRUE(check(check_mode_verify));
    const std::vector<std::string> expected = {
        error_text("Number of ", "MATERIALS", " do not match"),
        error_text("No ", "SECTIONS", " defined"),
        error_text("Number of ", "SUPPORTS", " do not match"),
        error_text("Number of ", "BEAM LOADS", " do not match"),
    };
    EXPECT_EQ(box_texts(), expected);
}

// After the checks, entity_name keeps the padded name of the eighth table, which is checked last.
TEST_F(CheckModelTest, TheEntityNameHoldsTheLastGroupChecked) {
    put_minimal_model(2);
    check(check_mode_solve);
    EXPECT_EQ(model.entity_name, "BEAM LOADS     ");
}

// The counts preset to 99, 98 and 97 survive, and beam 7 keeps its number. The row without a
// number sinks below rows 2 and 7 and carries its length of 5000 with it.
TEST_F(CheckModelTest, SortOnlySortsAndLeavesCountsAndNumbers) {
    put_row(beam_table, 1, {7, 7000, 1, 1});
    put_row(beam_table, 2, {NAN, 5000, 1, 1});
    put_row(beam_table, 3, {2, 2000, 1, 1});
    put_row(support_table, 1, {5});
    put_row(support_table, 2, {3});
    model.n_beams = 99;
    model.n_points = 98;
    model.n_supports = 97;
    EXPECT_FALSE(check(check_mode_sort));
    EXPECT_EQ(model.n_beams, 99);
    EXPECT_EQ(model.n_points, 98);
    EXPECT_EQ(model.n_supports, 97);
    EXPECT_EQ(column1(beam_table, 1), 2);
    EXPECT_EQ(column1(beam_table, 2), 7);
    EXPECT_FALSE(tables.holds_data(beam_table, 1, 3));
    EXPECT_EQ(tables.get_double(beam_table, 2, 3), 5000.0);
    EXPECT_EQ(column1(support_table, 1), 3);
    EXPECT_EQ(column1(support_table, 2), 5);
}

// Every mode except sort sets all nine counts. Only the beam, material and section tables are
// renumbered 1 to n. Column 3 of a beam row is its section reference, and it is not remapped.
TEST_F(CheckModelTest, CountingModesRenumberOnlyTheirOwnTables) {
    for (int mode : all_modes) {
        if (mode == check_mode_sort) continue;
        SCOPED_TRACE(mode);
        new_model_tables();
        put_row(beam_table, 1, {7, 7000, 7, 3});
        put_row(beam_table, 2, {2, 2000, 2, 3});
        put_row(material_table, 1, {5, 1});
        put_row(material_table, 2, {3, 2});
        put_row(section_table, 1, {7, NAN, 1});
        put_row(section_table, 2, {2, NAN, 2});
        put_row(support_table, 1, {3});
        put_row(support_table, 2, {1});
        put_row(node_spring_table, 1, {9});
        put_row(beam_spring_table, 1, {8});
        put_row(node_load_table, 1, {6});
        put_row(beam_load_table, 1, {5});
        check(mode);
        EXPECT_EQ(model.n_beams, 2);
        EXPECT_EQ(model.n_points, 3);
        EXPECT_EQ(model.n_materials, 2);
        EXPECT_EQ(model.n_sections, 2);
        EXPECT_EQ(model.n_supports, 2);
        EXPECT_EQ(model.n_node_springs, 1);
        EXPECT_EQ(model.n_beam_springs, 1);
        EXPECT_EQ(model.n_node_loads, 1);
        EXPECT_EQ(model.n_beam_loads, 1);
        for (const TableInfo* t : {&beam_table, &material_table, &section_table}) {
            EXPECT_EQ(column1(*t, 1), 1);
            EXPECT_EQ(column1(*t, 2), 2);
        }
        // Sections 2 and 7 became 1 and 2; the beams keep referring to 7 and 2.
        EXPECT_EQ(tables.get_double(section_table, 3, 1), 2.0);
        // The beam that was numbered 2, with length 2000, now sits in row 1.
        EXPECT_EQ(tables.get_double(beam_table, 2, 1), 2000.0);
        EXPECT_EQ(tables.get_integer(beam_table, 3, 1), 2);
        EXPECT_EQ(tables.get_integer(beam_table, 3, 2), 7);
        // The other tables are sorted but keep their numbers.
        EXPECT_EQ(column1(support_table, 1), 1);
        EXPECT_EQ(column1(support_table, 2), 3);
        EXPECT_EQ(column1(node_spring_table, 1), 9);
        EXPECT_EQ(column1(beam_spring_table, 1), 8);
        EXPECT_EQ(column1(node_load_table, 1), 6);
        EXPECT_EQ(column1(beam_load_table, 1), 5);
    }
}

// The two beams numbered 1 may end up in either order, so the test accepts both. Renumbering then
// gives 1, 2 and 3, with the old beam 2 last.
TEST_F(CheckModelTest, EqualBeamNumbersBecomeConsecutive) {
    put_row(beam_table, 1, {1, 1111, 1, 1});
    put_row(beam_table, 2, {2, 2222, 1, 1});
    put_row(beam_table, 3, {1, 3333, 1, 1});
    check(check_mode_compress);
    EXPECT_EQ(model.n_beams, 3);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(column1(beam_table, r), r);
    const double first = tables.get_double(beam_table, 2, 1);
    const double second = tables.get_double(beam_table, 2, 2);
    EXPECT_TRUE((first == 1111 && second == 3333) || (first == 3333 && second == 1111));
    EXPECT_EQ(tables.get_double(beam_table, 2, 3), 2222.0);
}

// Without the sort, the gap at row 4 would stop the count at 3. Sorting pulls row 5 up, which
// gives 4 beams, and the beam numbered 17 is renumbered 4.
TEST_F(CheckModelTest, StatusCountsAndRenumbersWithoutBoxes) {
    put_rows(beam_table, 3);
    put_row(beam_table, 5, {17});  // below a gap: sorted up and counted
    put_rows(material_table, 2);
    put_rows(node_load_table, 3);
    EXPECT_FALSE(check(check_mode_status));
    EXPECT_EQ(model.n_beams, 4);
    EXPECT_EQ(model.n_materials, 2);
    EXPECT_EQ(model.n_node_loads, 3);
    EXPECT_TRUE(user.boxes.empty());  // no checks follow
    EXPECT_EQ(column1(beam_table, 4), 4);
}

// The routines insert the name exactly as given, so callers pass it already padded. Each error
// routine sets the flag, while msg_no_errors takes no flag.
TEST_F(CheckModelTest, MessageRoutinesSetTheFlagAndInsertThePaddedName) {
    bool error_flag = false;
    msg_none_defined(user, error_flag, "BEAMS          ");
    EXPECT_TRUE(error_flag);
    error_flag = false;
    msg_limit_exceeded(user, error_flag, "NODAL SPRINGS  ");
    EXPECT_TRUE(error_flag);
    error_flag = false;
    msg_count_mismatch(user, error_flag, "BEAM LOADS     ");
    EXPECT_TRUE(error_flag);
    msg_no_errors(user);
    const std::vector<std::string> expected = {
        "No BEAMS           defined",
        "Limits of NODAL SPRINGS   exceeded",
        "Number of BEAM LOADS      do not match",
        "No Errors detected",
    };
    EXPECT_EQ(box_texts(), expected);
}

}  // namespace
}  // namespace tarnovel::testing
