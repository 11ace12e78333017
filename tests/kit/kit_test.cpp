// The kit: dialogs loaded from their resources, fields and grids addressed within the
// current dialog, and modal interaction recorded and answered by the headless presenter.
#include "kit/kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "kit/headless.h"
#include "resources/resource_ids.h"

namespace kit {
namespace {

// The program's dialogs and controls that these tests work on.
constexpr int beams_page = tarnovel::beams_page_id;
constexpr int beams_grid = tarnovel::beams_grid_id;
constexpr int materials_page = tarnovel::materials_page_id;
constexpr int materials_grid = tarnovel::materials_grid_id;
constexpr int status_dialog = tarnovel::model_status_dialog_id;
constexpr int plot_section_dialog = tarnovel::plot_section_dialog_id;
constexpr int system_view_dialog = tarnovel::system_view_dialog_id;
constexpr int eps_t_field = tarnovel::eps_t_field;         // "maximum eps_T", 0.01 to 1.1
constexpr int beams_count = tarnovel::status_beams_field;  // integer fields of Model Status
constexpr int sections_count = tarnovel::status_sections_field;
constexpr int materials_count = tarnovel::status_materials_field;
constexpr int supports_count = tarnovel::status_supports_field;
constexpr int beam_loads_count = tarnovel::status_beam_loads_field;
constexpr int zs_field = tarnovel::plot_zs_field;  // a real field of Plot Section

// Each test gets a fresh presenter and a kit built from it; the presenter is declared first so
// that it already exists when the kit's initializer uses it, since members are built in
// declaration order.
class KitTest : public ::testing::Test {
  protected:
    HeadlessPresenter presenter;
    Kit kit{presenter};
};

// An id for which load_dialog returns false leaves no trace: it is not loaded and dialog() gives
// null for it, while a loaded dialog exposes its resource spec, here with caption "Beams".
TEST_F(KitTest, LoadsKnownDialogsAndRefusesUnknownOnes) {
    EXPECT_FALSE(kit.is_loaded(beams_page));
    EXPECT_TRUE(kit.load_dialog(beams_page));
    EXPECT_TRUE(kit.is_loaded(beams_page));
    EXPECT_FALSE(kit.load_dialog(4711));
    EXPECT_FALSE(kit.is_loaded(4711));
    EXPECT_EQ(kit.dialog(4711), nullptr);
    ASSERT_NE(kit.dialog(beams_page), nullptr);
    EXPECT_EQ(kit.dialog(beams_page)->spec().caption, "Beams");
}

TEST_F(KitTest, SelectingAnUnloadedDialogLeavesNoneCurrent) {
    ASSERT_TRUE(kit.load_dialog(beams_page));
    kit.select_dialog(beams_page);
    EXPECT_EQ(kit.current_dialog_id(), beams_page);
    // Selecting a dialog that was never loaded does not keep the previous one current; the current
    // id drops to 0, which stands for no current dialog.
    kit.select_dialog(materials_page);
    EXPECT_EQ(kit.current_dialog_id(), 0);
    // With no current dialog every grid and field operation is a harmless no-op.
    kit.grid_put_integer(beams_grid, 1, 1, 5);
    kit.put_integer(beams_count, 3);
    EXPECT_EQ(kit.grid_get_integer(beams_grid, 1, 1), 0);
    EXPECT_EQ(kit.grid_row_capacity(beams_grid), 0);
    EXPECT_EQ(kit.get_integer(beams_count), 0);
    // Even with nothing to read, grid text comes back padded to the requested width: width 3 gives
    // three spaces.
    EXPECT_EQ(kit.grid_get_text(beams_grid, 1, 1, 3), "   ");
    EXPECT_EQ(kit.grid(beams_grid), nullptr);
}

TEST_F(KitTest, GridsAreAddressedWithinTheCurrentDialog) {
    ASSERT_TRUE(kit.load_dialog(beams_page));
    ASSERT_TRUE(kit.load_dialog(materials_page));
    kit.select_dialog(materials_page);
    // beams_grid belongs to the beams page, so with the materials page current this put finds no
    // grid and is dropped.
    kit.grid_put_integer(beams_grid, 1, 1, 9);  // not a grid of the current dialog
    kit.grid_put_integer(materials_grid, 1, 1, 4);
    kit.select_dialog(beams_page);
    EXPECT_FALSE(kit.grid_holds_data(beams_grid, 1, 1));
    // Capacity is looked up in the current dialog only: the materials grid reads 0 here, and the
    // beams grid reads the 20 rows its resource gives.
    EXPECT_EQ(kit.grid_row_capacity(materials_grid), 0);
    EXPECT_EQ(kit.grid_row_capacity(beams_grid), 20);

    kit.grid_put_integer(beams_grid, 1, 1, 2);
    kit.grid_put_double(beams_grid, 2, 1, 6000.0);
    kit.grid_put_integer(beams_grid, 1, 2, 1);
    kit.grid_put_double(beams_grid, 2, 2, 3000.0);
    // Sorting by column 1 moves whole rows: rows (2, 6000) and (1, 3000) become (1, 3000) and (2,
    // 6000), so the doubles follow their integers.
    kit.grid_sort(beams_grid, 1);
    EXPECT_EQ(kit.grid_get_integer(beams_grid, 1, 1), 1);
    EXPECT_EQ(kit.grid_get_double(beams_grid, 2, 1), 3000.0);
    // The double 6000.0 in row 2 after the sort reads as "6000.0", left-aligned and padded with
    // two spaces to the width of 8.
    EXPECT_EQ(kit.grid_get_text(beams_grid, 2, 2, 8), "6000.0  ");
    kit.grid_clear(beams_grid);
    EXPECT_FALSE(kit.grid_holds_data(beams_grid, 1, 1));

    kit.select_dialog(materials_page);
    // Each dialog keeps its own grid contents while another dialog is current; the value put
    // before switching away is still there.
    EXPECT_EQ(kit.grid_get_integer(materials_grid, 1, 1), 4);
}

TEST_F(KitTest, ReloadingADialogStartsItFromItsResource) {
    ASSERT_TRUE(kit.load_dialog(beams_page));
    kit.select_dialog(beams_page);
    kit.grid_put_integer(beams_grid, 1, 1, 3);
    // Loading a dialog that is already loaded discards what was put into it and starts again from
    // the resource, so the earlier put is gone.
    ASSERT_TRUE(kit.load_dialog(beams_page));
    kit.select_dialog(beams_page);
    EXPECT_FALSE(kit.grid_holds_data(beams_grid, 1, 1));
}

TEST_F(KitTest, UnloadingTheCurrentDialogLeavesNoneCurrent) {
    ASSERT_TRUE(kit.load_dialog(status_dialog));
    kit.select_dialog(status_dialog);
    // Unloading the current dialog also clears the current id, so later field and grid calls have
    // no dialog to reach.
    kit.unload_dialog(status_dialog);
    EXPECT_FALSE(kit.is_loaded(status_dialog));
    EXPECT_EQ(kit.current_dialog_id(), 0);
}

TEST_F(KitTest, FieldsHoldWhatIsPutAndEmptyNumbersReadAsZero) {
    ASSERT_TRUE(kit.load_dialog(status_dialog));
    kit.select_dialog(status_dialog);
    EXPECT_EQ(kit.get_integer(beams_count), 0);
    // An empty number field reads as 0 through both the integer and the double getters.
    EXPECT_EQ(kit.get_double(beams_count), 0.0);
    kit.put_integer(beams_count, 12);
    EXPECT_EQ(kit.get_integer(beams_count), 12);
    // The integer and double reads share the field's content: 12 put as an integer reads back as
    // 12.0.
    EXPECT_EQ(kit.get_double(beams_count), 12.0);
    kit.put_double(sections_count, 0.25);
    EXPECT_EQ(kit.get_double(sections_count), 0.25);
    // Field 1027 is a label whose resource text is "Number of Beams:"; put_text replaces that
    // text.
    EXPECT_EQ(kit.get_text(1027), "Number of Beams:");
    kit.put_text(1027, "changed");
    EXPECT_EQ(kit.get_text(1027), "changed");
    // A checked state can be put on and read from an integer field as well.
    kit.put_checked(beams_count, true);
    EXPECT_TRUE(kit.get_checked(beams_count));
    // Fields that the dialog does not have read as empty.
    kit.put_integer(9999, 5);
    EXPECT_EQ(kit.get_integer(9999), 0);
    EXPECT_EQ(kit.get_text(9999), "");
    EXPECT_FALSE(kit.get_checked(9999));
}

// A number field without a range shows NaN as such; one with a range refuses it as it
// refuses any value outside the range, and keeps its text.
TEST_F(KitTest, NaNIsShownByAFieldWithoutRangeAndRefusedByARangedOne) {
    ASSERT_TRUE(kit.load_dialog(plot_section_dialog));
    kit.select_dialog(plot_section_dialog);
    // The plot section's real field starts from its resource as "0.00". Having no range, it shows
    // NaN and minus infinity by name and reads NaN back as NaN.
    EXPECT_EQ(kit.get_text(zs_field), "0.00");
    kit.put_double(zs_field, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(kit.get_text(zs_field), "NaN");
    EXPECT_TRUE(std::isnan(kit.get_double(zs_field)));
    kit.put_double(zs_field, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(kit.get_text(zs_field), "-Infinity");
    ASSERT_TRUE(kit.load_dialog(system_view_dialog));
    kit.select_dialog(system_view_dialog);
    // The eps_T field accepts only 0.01 to 1.1, so 0.3 is taken. A NaN put afterwards is refused
    // like any out-of-range value, and both the text and the value stay as they were.
    kit.put_double(eps_t_field, 0.3);
    const std::string before = kit.get_text(eps_t_field);
    kit.put_double(eps_t_field, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(kit.get_text(eps_t_field), before);
    EXPECT_EQ(kit.get_double(eps_t_field), 0.3);
}

TEST_F(KitTest, MessageBoxesAreRecordedInOrderWithEverything) {
    // With no scripted answers queued, each box returns ok whatever its buttons, and the presenter
    // records all five arguments of each box in call order.
    EXPECT_EQ(kit.message_box(Buttons::ok, Icon::stop, 1, "first", "ERROR"), Answer::ok);
    EXPECT_EQ(kit.message_box(Buttons::yes_no, Icon::question, 2, "second", "Question"),
              Answer::ok);
    ASSERT_EQ(presenter.boxes.size(), 2u);
    const MessageBox& a = presenter.boxes[0];
    EXPECT_EQ(a.buttons, Buttons::ok);
    EXPECT_EQ(a.icon, Icon::stop);
    EXPECT_EQ(a.default_button, 1);
    EXPECT_EQ(a.text, "first");
    EXPECT_EQ(a.caption, "ERROR");
    const MessageBox& b = presenter.boxes[1];
    EXPECT_EQ(b.buttons, Buttons::yes_no);
    EXPECT_EQ(b.icon, Icon::question);
    EXPECT_EQ(b.default_button, 2);
    EXPECT_EQ(b.text, "second");
    EXPECT_EQ(b.caption, "Question");
}

TEST_F(KitTest, ScriptedAnswersAreGivenInOrderThenOk) {
    // Scripted answers are queued and used first in, first out; once the queue is empty, boxes are
    // answered ok again.
    presenter.answer_next_box(Answer::no);
    presenter.answer_next_box(Answer::cancel);
    EXPECT_EQ(kit.message_box(Buttons::yes_no_cancel, Icon::question, 1, "a", "c"), Answer::no);
    EXPECT_EQ(kit.message_box(Buttons::yes_no_cancel, Icon::question, 1, "b", "c"), Answer::cancel);
    EXPECT_EQ(kit.message_box(Buttons::ok, Icon::none, 1, "c", "c"), Answer::ok);
    EXPECT_EQ(presenter.boxes.size(), 3u);
}

TEST_F(KitTest, ModalDialogsAreRecordedAsShown) {
    ASSERT_TRUE(kit.load_dialog(status_dialog));
    kit.select_dialog(status_dialog);
    kit.put_integer(beams_count, 3);
    kit.put_integer(beam_loads_count, 7);
    // An unscripted modal dialog returns 1. The record snapshots the dialog's integer fields as
    // they were when it was shown, including untouched ones such as supports, which read 0.
    EXPECT_EQ(kit.show_modal(status_dialog), 1);  // unscripted: closed with button 1
    ASSERT_EQ(presenter.dialogs.size(), 1u);
    const ShownDialog& shown = presenter.dialogs[0];
    EXPECT_EQ(shown.id, status_dialog);
    EXPECT_EQ(shown.integers.at(beams_count), 3);
    EXPECT_EQ(shown.integers.at(beam_loads_count), 7);
    EXPECT_EQ(shown.integers.at(supports_count), 0);
    EXPECT_EQ(shown.integers.size(), 8u);  // the eight count fields, not labels or buttons
}

TEST_F(KitTest, ScriptedDialogsEditTheirFieldsAndCloseWithTheScriptsButton) {
    ASSERT_TRUE(kit.load_dialog(beams_page));
    ASSERT_TRUE(kit.load_dialog(status_dialog));
    kit.select_dialog(beams_page);
    int current_in_script = -1;
    // A scripted dialog callback receives the kit and the shown dialog's id. While it runs, the
    // shown dialog is current, so its puts go to that dialog, and its return value becomes
    // show_modal's result.
    presenter.answer_next_dialog([&](Kit& k, int id) {
        current_in_script = k.current_dialog_id();
        EXPECT_EQ(id, status_dialog);
        k.put_integer(materials_count, 42);
        return 2;
    });
    EXPECT_EQ(kit.show_modal(status_dialog), 2);
    EXPECT_EQ(current_in_script, status_dialog);
    // After the modal dialog the kit makes the dialog that was current before current again.
    EXPECT_EQ(kit.current_dialog_id(), beams_page);  // restored after the dialog
    // The record holds the dialog as it was shown, the kit what the user left in it.
    EXPECT_EQ(presenter.dialogs.at(0).integers.at(materials_count), 0);
    kit.select_dialog(status_dialog);
    EXPECT_EQ(kit.get_integer(materials_count), 42);
    // The next one is unscripted again.
    EXPECT_EQ(kit.show_modal(status_dialog), 1);
    EXPECT_EQ(presenter.dialogs.size(), 2u);
}

TEST_F(KitTest, ShowingADialogThatIsNotLoadedDoesNothing) {
    // Showing a dialog that is not loaded returns 0 and records nothing.
    EXPECT_EQ(kit.show_modal(status_dialog), 0);
    EXPECT_TRUE(presenter.dialogs.empty());
}

TEST_F(KitTest, CursorChangesAndClearRecords) {
    kit.set_cursor(Cursor::hourglass);
    kit.set_cursor(Cursor::arrow);
    ASSERT_EQ(presenter.cursors.size(), 2u);
    EXPECT_EQ(presenter.cursors[0], Cursor::hourglass);
    EXPECT_EQ(presenter.cursors[1], Cursor::arrow);
    kit.message_box(Buttons::ok, Icon::none, 1, "x", "y");
    // clear_records empties the cursor, box and dialog lists together.
    presenter.clear_records();
    EXPECT_TRUE(presenter.cursors.empty());
    EXPECT_TRUE(presenter.boxes.empty());
    EXPECT_TRUE(presenter.dialogs.empty());
}

// One user action: what happens between two event waits.
struct RepeatCase {
    // Printed by SCOPED_TRACE, so that a failing case can be identified.
    const char* name;
    std::function<void(Kit&)> second;  // what comes after an OK box "Text"/"WARNING"
    size_t shown;                      // boxes the presenter shows in all
};

// Within one user action, an OK information box with the same icon, text and caption is shown only
// once, and its default button does not count. Boxes with other buttons are always shown. A new
// action, begun by an event wait or by begin_action, lets the box appear again.
TEST_F(KitTest, AnInformingBoxIsShownOncePerUserAction) {
    const auto info = [](Kit& k) {
        return k.message_box(Buttons::ok, Icon::information, 1, "Text", "WARNING");
    };
    const std::vector<RepeatCase> cases = {
        {"the same box again", [&](Kit& k) { EXPECT_EQ(info(k), Answer::ok); }, 1},
        {"the same box many times",
         [&](Kit& k) {
             for (int i = 0; i < 1000; ++i) info(k);
         },
         1},
        {"another default button is the same message",
         [](Kit& k) { k.message_box(Buttons::ok, Icon::information, 2, "Text", "WARNING"); }, 1},
        {"another text",
         [](Kit& k) { k.message_box(Buttons::ok, Icon::information, 1, "Text 2", "WARNING"); }, 2},
        {"another caption",
         [](Kit& k) { k.message_box(Buttons::ok, Icon::information, 1, "Text", "ERROR"); }, 2},
        {"another icon",
         [](Kit& k) { k.message_box(Buttons::ok, Icon::stop, 1, "Text", "WARNING"); }, 2},
        {"a question with the same text and caption",
         [](Kit& k) {
             // Yes/no boxes are never suppressed, so the first box plus these two make 3.
             k.message_box(Buttons::yes_no, Icon::information, 1, "Text", "WARNING");
             k.message_box(Buttons::yes_no, Icon::information, 1, "Text", "WARNING");
         },
         3},
        {"after an event wait",
         [&](Kit& k) {
             // A command event is queued so that wait_event returns at once; the wait ends the
             // action, so the box is shown a second time.
             presenter.push_event({event_command, 0, tarnovel::command_model_status, 0});
             k.wait_event();
             info(k);
         },
         2},
        {"after a new action begun without a wait",
         [&](Kit& k) {
             k.begin_action();
             info(k);
         },
         2},
        {"between others",
         [&](Kit& k) {
             // A different box in between does not lift the suppression: "Other" and "Text" each
             // appear once, giving 2.
             k.message_box(Buttons::ok, Icon::stop, 1, "Other", "ERROR");
             info(k);
             k.message_box(Buttons::ok, Icon::stop, 1, "Other", "ERROR");
         },
         2},
    };
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from empty records and a new action, then shows the box once before its
        // second part runs.
        presenter.clear_records();
        kit.begin_action();
        info(kit);
        c.second(kit);
        ASSERT_EQ(presenter.boxes.size(), c.shown);
        EXPECT_EQ(presenter.boxes[0].text, "Text");  // the first appearance stays first
    }
}

// Cells are addressed as (column, row); each is first filled with 10 * row + column, so cell (3,
// 2) holds 23.
TEST_F(KitTest, DeleteEmptiesTheSelectedCellsOnly) {
    ASSERT_TRUE(kit.load_dialog(beams_page));
    kit.select_dialog(beams_page);
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 4; ++column)
            kit.grid_put_integer(beams_grid, column, row, 10 * row + column);
    // Only (1,2), (3,2) and (4,3) lie inside the grid. Column 0, column 5 and row 21, beyond the
    // 20-row capacity, are ignored without effect on other cells.
    kit.user_empty_cells(beams_page, beams_grid, {{1, 2}, {3, 2}, {4, 3}, {0, 1}, {5, 1}, {1, 21}});
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 4; ++column) {
            const bool emptied =
                (row == 2 && (column == 1 || column == 3)) || (row == 3 && column == 4);
            EXPECT_EQ(kit.grid_holds_data(beams_grid, column, row), !emptied)
                << column << "," << row;
        }
    // A grid that is not there, or a dialog not loaded: nothing happens.
    kit.user_empty_cells(beams_page, 4711, {{1, 1}});
    kit.user_empty_cells(materials_page, materials_grid, {{1, 1}});
    EXPECT_TRUE(kit.grid_holds_data(beams_grid, 1, 1));
}

TEST_F(KitTest, AQuestionIsShownEveryTimeAndGetsItsOwnAnswer) {
    presenter.answer_next_box(Answer::yes);
    presenter.answer_next_box(Answer::no);
    // Each question is shown and takes the next scripted answer; the third, with the queue empty,
    // returns ok.
    EXPECT_EQ(kit.message_box(Buttons::yes_no, Icon::question, 1, "Go on?", "Question"),
              Answer::yes);
    EXPECT_EQ(kit.message_box(Buttons::yes_no, Icon::question, 1, "Go on?", "Question"),
              Answer::no);
    EXPECT_EQ(kit.message_box(Buttons::ok_cancel, Icon::question, 1, "Go on?", "Question"),
              Answer::ok);
    EXPECT_EQ(presenter.boxes.size(), 3u);
}

TEST_F(KitTest, ABoxNotShownAgainTakesNoScriptedAnswer) {
    // The user answers only what is shown: the scripted answer goes to the next shown box.
    presenter.answer_next_box(Answer::ok);
    presenter.answer_next_box(Answer::no);
    kit.message_box(Buttons::ok, Icon::information, 1, "Text", "WARNING");
    // The repeated informing box is not shown, so it consumes no scripted answer and returns ok by
    // itself; "no" stays queued for the question.
    EXPECT_EQ(kit.message_box(Buttons::ok, Icon::information, 1, "Text", "WARNING"), Answer::ok);
    EXPECT_EQ(kit.message_box(Buttons::yes_no, Icon::question, 1, "Sure?", "Question"), Answer::no);
    EXPECT_EQ(presenter.boxes.size(), 2u);
}

}  // namespace
}  // namespace kit
