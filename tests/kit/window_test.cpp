// Windows and panes, the status bar, events of the headless script, file dialogs and the
// fields that users edit.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "kit/headless.h"
#include "resources/resource_ids.h"

namespace kit {
namespace {

using namespace tarnovel;  // the numbers of the program's resources

// Each test gets a fresh presenter and kit. `presenter` is declared first, so it is built before
// the kit that is given it and destroyed after it.
class WindowTest : public ::testing::Test {
  protected:
    HeadlessPresenter presenter;
    Kit kit{presenter};
};

TEST_F(WindowTest, MainWindowSplitsIntoThreePanesWithTheirDialogs) {
    // A hidden window is a root window; close_all_windows then leaves no windows at all.
    const int root = kit.open_window(window_hidden, 0, 0, 0, {}, "");
    EXPECT_EQ(kit.window(root)->kind, WindowKind::root);
    kit.close_all_windows();
    EXPECT_TRUE(kit.windows().empty());

    // The toolbar id goes in the first of the four toolbar slots, and the menu id comes before it.
    const int main = kit.open_window(39, 1024, 650, main_menu_id, {main_toolbar_id, 0, 0, 0},
                                     "Program Tarnovel 1.20");
    EXPECT_EQ(kit.current_window(), main);
    EXPECT_EQ(kit.window(main)->kind, WindowKind::main);
    // Splits the current window into two stacked panes: the first shows the system view, the
    // second shows no dialog (0), so it can be split again.
    const auto top = kit.split_window(split_stacked, pane_no_title_bar, pane_no_title_bar,
                                      system_view_dialog_id, 0);
    // Splitting does not move the current window, so the lower pane must be selected before it can
    // be split.
    EXPECT_EQ(kit.current_window(), main);
    kit.select_window(top[1]);
    const auto lower = kit.split_window(split_side_by_side, pane_no_title_bar, pane_no_title_bar,
                                        tab_dialog_id, picture_pane_dialog_id);

    EXPECT_EQ(kit.window(top[0])->dialog, system_view_dialog_id);
    EXPECT_EQ(kit.window(top[1])->dialog, 0);
    EXPECT_EQ(kit.window(lower[0])->dialog, tab_dialog_id);
    EXPECT_EQ(kit.window(lower[1])->dialog, picture_pane_dialog_id);
    // Split panes form a tree. The main window lists only its own two panes, and the lower pair
    // has the pane that was split as its parent.
    EXPECT_EQ(kit.window(lower[0])->parent, top[1]);
    EXPECT_EQ(kit.window(main)->panes, top);
    // The style of a split is stored on the window that was split.
    EXPECT_EQ(kit.window(top[1])->split_style, split_side_by_side);
    // The tab dialog comes with its eight pages, the first one shown.
    for (int page :
         {beams_page_id, materials_page_id, sections_page_id, supports_page_id,
          node_springs_page_id, beam_springs_page_id, node_loads_page_id, beam_loads_page_id})
        EXPECT_TRUE(kit.is_loaded(page));
    EXPECT_EQ(kit.dialog(tab_dialog_id)->shown_page(), beams_page_id);
    EXPECT_TRUE(kit.dialog(system_view_dialog_id)->visible);

    // Closing every window hides the pane dialogs but keeps what they hold.
    kit.close_all_windows();
    EXPECT_TRUE(kit.windows().empty());
    // Current window 0 means that none is current.
    EXPECT_EQ(kit.current_window(), 0);
    EXPECT_TRUE(kit.is_loaded(beams_page_id));
    EXPECT_FALSE(kit.dialog(system_view_dialog_id)->visible);
}

TEST_F(WindowTest, StatusBarPartsTakeTextWithoutTrailingBlanks) {
    const int main = kit.open_window(39, 800, 600, 0, {}, "t");
    // Part numbers in the calls below count from 1, so 1 names the part 3000 wide.
    kit.set_status_parts({3000, -1});
    kit.set_status_text(1, "beam1.inp     ");
    // Parts 3 and 0 lie outside 1..2; the texts are ignored and nothing changes.
    kit.set_status_text(3, "no such part");
    kit.set_status_text(0, "no such part");
    EXPECT_EQ(kit.window(main)->status_widths, (std::vector<int>{3000, -1}));
    // Trailing blanks are dropped, and the second part keeps its empty text.
    EXPECT_EQ(kit.window(main)->status_texts, (std::vector<std::string>{"beam1.inp", ""}));
}

TEST_F(WindowTest, ScriptedEventsThenCloseRequestsThenFailure) {
    const int main = kit.open_window(39, 800, 600, 0, {}, "t");
    // The script runs in order: an event, an action whose empty Event is passed over, then a
    // second event.
    presenter.push_event({event_command, main, command_new, 0});
    presenter.push_action([](Kit&) { return Event{}; });  // reports nothing
    presenter.push_event({event_push_button, system_view_dialog_id, button_refresh, 0});
    EXPECT_EQ(kit.wait_event().value1, command_new);
    EXPECT_EQ(kit.wait_event().value1, button_refresh);
    // With the script used up, the kit asks the main window to close three times, then throws.
    for (int i = 0; i < 3; ++i) {
        const Event close = kit.wait_event();
        EXPECT_EQ(close.kind, event_close_request);
        EXPECT_EQ(close.window, main);
    }
    EXPECT_THROW(kit.wait_event(), ScriptExhausted);
    // Five matches the events handed out: the two scripted events and the three close requests.
    EXPECT_EQ(presenter.events.size(), 5u);
}

TEST_F(WindowTest, TabChangesReportOnlyWhenSwitchedOn) {
    kit.load_dialog(tab_dialog_id);
    // Tab change events start switched off; the page still changes, but nothing is reported.
    EXPECT_EQ(kit.user_show_page(tab_dialog_id, sections_page_id).kind,
              event_none);  // not switched on yet
    EXPECT_EQ(kit.dialog(tab_dialog_id)->shown_page(), sections_page_id);
    kit.enable_event(event_tab_change);
    const Event e = kit.user_show_page(tab_dialog_id, supports_page_id);
    EXPECT_EQ(e.kind, event_tab_change);
    // value1 is the page shown before the change, value2 the page shown after it.
    EXPECT_EQ(e.value1, sections_page_id);
    EXPECT_EQ(e.value2, supports_page_id);
    EXPECT_EQ(kit.user_show_page(tab_dialog_id, supports_page_id).kind,
              event_none);                                               // already shown
    // An unknown page neither reports nor switches; the page stays on supports, as checked next.
    EXPECT_EQ(kit.user_show_page(tab_dialog_id, 999).kind, event_none);  // no such page
    EXPECT_EQ(kit.dialog(tab_dialog_id)->shown_page(), supports_page_id);
}

TEST_F(WindowTest, RangedFieldRefusesValuesFromProgramAndUser) {
    kit.load_dialog(system_view_dialog_id);
    kit.select_dialog(system_view_dialog_id);
    EXPECT_EQ(kit.get_text(eps_t_field), "0.100");
    EXPECT_DOUBLE_EQ(kit.get_double(eps_t_field), 0.1);  // the resource text is its value
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0.5, "0.500"},  {0.0, "0.500"}, {-1.0, "0.500"},        {1.2, "0.500"},
                 {0.01, "0.010"}, {1.1, "1.100"}, {std::nan(""), "1.100"}};
    for (const Case& c : cases) {
        kit.put_double(eps_t_field, c.value);
        EXPECT_EQ(kit.get_text(eps_t_field), c.text) << c.value;
    }
    // "2" lies above the maximum and "abc" is no number; both return false and keep "1.100".
    EXPECT_FALSE(kit.user_edit_field(system_view_dialog_id, eps_t_field, "2"));
    EXPECT_FALSE(kit.user_edit_field(system_view_dialog_id, eps_t_field, "abc"));
    EXPECT_EQ(kit.get_text(eps_t_field), "1.100");
    // Blanks around a number are accepted and the number is read.
    EXPECT_TRUE(kit.user_edit_field(system_view_dialog_id, eps_t_field, " 0.3 "));
    EXPECT_DOUBLE_EQ(kit.get_double(eps_t_field), 0.3);
    EXPECT_TRUE(
        kit.user_edit_field(system_view_dialog_id, eps_t_field, "  "));  // blank: empty, reads as 0
    EXPECT_EQ(kit.get_double(eps_t_field), 0.0);
    // The third argument sets what an empty field reads as double, here -7 instead of 0.
    kit.set_empty_values(0, 0.0f, -7.0);
    EXPECT_EQ(kit.get_double(eps_t_field), -7.0);
}

TEST_F(WindowTest, DropDownListsStartAtTheirFirstEntry) {
    kit.load_dialog(options_dialog_id);
    kit.select_dialog(options_dialog_id);
    // Choices count from 1, so 1 is the first entry, English.
    EXPECT_EQ(kit.get_choice(help_language_field), 1);
    kit.put_choice(help_language_field, 2);
    EXPECT_EQ(kit.get_choice(help_language_field), 2);
    // 0, 3 and -1 lie outside 1..2 and are ignored.
    for (int bad : {0, 3, -1}) kit.put_choice(help_language_field, bad);
    EXPECT_EQ(kit.get_choice(help_language_field), 2);
    kit.unload_dialog(options_dialog_id);
    // Unloading and loading again resets the list to its first entry.
    kit.load_dialog(options_dialog_id);
    kit.select_dialog(options_dialog_id);
    EXPECT_EQ(kit.get_choice(help_language_field), 1);
}

TEST(FileFilters, DescriptionsAndPatternsInPairs) {
    // Split at '|' into description and pattern pairs. Blanks inside a description are kept, and
    // the trailing '|' adds no third pair.
    const auto filters = parse_file_filters("Tarnovel Files (*.inp)|*.inp| *.* |*.*|");
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].description, "Tarnovel Files (*.inp)");
    EXPECT_EQ(filters[0].pattern, "*.inp");
    EXPECT_EQ(filters[1].description, " *.* ");
    EXPECT_EQ(filters[1].pattern, "*.*");
    EXPECT_TRUE(parse_file_filters("").empty());
}

TEST_F(WindowTest, FileDialogNameExtensionAndDirectory) {
    namespace fs = std::filesystem;
    const fs::path start = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / "tarnovel_window_test";
    // The "models" folder must exist, since cases below expect the current directory to change
    // into it.
    fs::create_directories(dir / "models");
    const std::string filters = "Save As (*.inp)|*.inp| *.* |*.*|";

    std::string name = "old";
    // No answer is queued, so the dialog is cancelled: false is returned, the name stays untouched
    // and the last answer is 0.
    EXPECT_FALSE(kit.select_file(filters, 43, name, "Select File To Save"));  // cancelled
    EXPECT_EQ(name, "old");
    EXPECT_EQ(kit.last_file_dialog_answer(), 0);
    // The request keeps what the dialog was shown: the initial name, the flags and the title.
    ASSERT_EQ(presenter.file_requests.size(), 1u);
    EXPECT_EQ(presenter.file_requests[0].initial_name, "old");
    EXPECT_EQ(presenter.file_requests[0].flags, 43);
    EXPECT_EQ(presenter.file_requests[0].title, "Select File To Save");

    struct Case {
        int flags;
        std::string answer, name;
        fs::path directory;
    } cases[] = {
        {43, (dir / "models/beam").string(), (dir / "models/beam.inp").string(), dir / "models"},
        {43, (dir / "b.txt").string(), (dir / "b.txt").string(), dir},
        {1, (dir / "models/c").string(), (dir / "models/c").string(), start},
        // Trailing blanks are no part of a name; a name with a dot gets no extension, as the
        // Qt dialog gives none (".model" stayed ".model" there, and became ".model.inp" here).
        {43, (dir / "keep.inp  ").string(), (dir / "keep.inp").string(), dir},
        {43, (dir / "keep ").string(), (dir / "keep.inp").string(), dir},
        {43, (dir / " keep.inp").string(), (dir / " keep.inp").string(), dir},
        {43, (dir / ".model").string(), (dir / ".model").string(), dir},
        {43, (dir / "beam.").string(), (dir / "beam.").string(), dir},
        {43, (dir / "models/v1.2").string(), (dir / "models/v1.2").string(), dir / "models"},
    };
    // Each case starts from `start`, so the directory it checks is the one that case set.
    for (const Case& c : cases) {
        fs::current_path(start);
        presenter.answer_next_file_dialog(c.answer);
        EXPECT_TRUE(kit.select_file(filters, c.flags, name, "t"));
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(kit.last_file_dialog_answer(), 1);
        // With flags 43, the current directory moves to the chosen file's folder; with flags 1, it
        // stays where it was.
        EXPECT_EQ(fs::current_path(), c.directory);
    }
    // Leaves `dir` before removing it, so the process no longer sits inside the tree being
    // deleted.
    fs::current_path(start);
    fs::remove_all(dir);
}

// Save As "keep.inp " (a trailing blank): the dialog asked nothing, since no such file
// existed, and keep.inp was replaced. A save dialog that asks before replacing a file asks
// about the file it names; the kit asks about a name it changed, in the dialog's words. No
// shows the dialog again, offering that name.
TEST_F(WindowTest, AFileDialogNameChangedIsAskedAboutBeforeItIsReplaced) {
    namespace fs = std::filesystem;
    const fs::path start = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / "tarnovel_replace_question_test";
    fs::create_directories(dir);
    // Two existing files, so that saving under their names calls for a question.
    std::ofstream(dir / "keep.inp") << "precious";
    std::ofstream(dir / "beam.inp") << "precious";
    const std::string filters = "Save As (*.inp)|*.inp| *.* |*.*|";
    struct Case {
        int flags;
        std::string answer;
        std::vector<Answer> replies;      // to the questions, in order
        std::optional<std::string> name;  // nothing: cancelled
        int questions;
    } cases[] = {
        {43, (dir / "keep.inp ").string(), {Answer::yes}, (dir / "keep.inp").string(), 1},
        {43, (dir / "keep.inp ").string(), {Answer::no}, std::nullopt, 1},
        {43, (dir / "beam").string(), {Answer::yes}, (dir / "beam.inp").string(), 1},
        // The dialog named the file itself and has asked; a new file needs no question.
        {43, (dir / "keep.inp").string(), {}, (dir / "keep.inp").string(), 0},
        {43, (dir / "new.inp ").string(), {}, (dir / "new.inp").string(), 0},
        // No question asked for: an Open, a save dialog without it.
        {168, (dir / "keep.inp ").string(), {}, (dir / "keep.inp").string(), 0},
        {1 + 32, (dir / "keep.inp ").string(), {}, (dir / "keep.inp").string(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer + " flags " + std::to_string(c.flags));
        // Clears the boxes and file requests, so each case counts only its own questions and
        // dialogs.
        presenter.clear_records();
        presenter.answer_next_file_dialog(c.answer);
        // The replies are queued in order, one for each question the kit asks.
        for (Answer reply : c.replies) presenter.answer_next_box(reply);
        std::string name = "before";
        EXPECT_EQ(kit.select_file(filters, c.flags, name, "Select File To Save"),
                  c.name.has_value());
        EXPECT_EQ(name, c.name.value_or("before"));
        EXPECT_EQ(kit.last_file_dialog_answer(), c.name ? 1 : 0);
        // ASSERT, so a wrong number of questions stops before the loop reads the boxes.
        ASSERT_EQ(static_cast<int>(presenter.boxes.size()), c.questions);
        for (const MessageBox& box : presenter.boxes) {
            // Only the beam case names beam.inp; every other asked case names keep.inp.
            const std::string file =
                c.answer.find("beam") != std::string::npos ? "beam.inp" : "keep.inp";
            EXPECT_EQ(box.text, file + " already exists.\nDo you want to replace it?");
            EXPECT_EQ(box.caption, "Select File To Save");
            EXPECT_EQ(box.buttons, Buttons::yes_no);
            EXPECT_EQ(box.default_button, 2);
        }
        // After No the dialog shows again, offering the name asked about; unanswered, it is
        // cancelled.
        const std::size_t dialogs = c.replies == std::vector<Answer>{Answer::no} ? 2 : 1;
        ASSERT_EQ(presenter.file_requests.size(), dialogs);
        if (dialogs == 2) {
            // The second dialog offers the trimmed name keep.inp, not the answer with its blank.
            EXPECT_EQ(presenter.file_requests[1].initial_name, (dir / "keep.inp").string());
        }
    }
    // As above, leaves the directory before removing it.
    fs::current_path(start);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace kit
