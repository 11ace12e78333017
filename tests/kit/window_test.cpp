// Windows and panes, the status bar, events of the headless script, file dialogs and the
// fields that users edit.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "kit/headless.h"

namespace kit {
namespace {

class WindowTest : public ::testing::Test {
  protected:
    HeadlessPresenter presenter;
    Kit kit{presenter};
};

TEST_F(WindowTest, MainWindowSplitsIntoThreePanesWithTheirDialogs) {
    const int root = kit.open_window(window_hidden, 0, 0, 0, {}, "");
    EXPECT_EQ(kit.window(root)->kind, WindowKind::root);
    kit.close_all_windows();
    EXPECT_TRUE(kit.windows().empty());

    const int main =
        kit.open_window(39, 1024, 650, 30001, {30101, 0, 0, 0}, "Program Tarnovel 1.20");
    EXPECT_EQ(kit.current_window(), main);
    EXPECT_EQ(kit.window(main)->kind, WindowKind::main);
    const auto top = kit.split_window(split_stacked, pane_no_title_bar, pane_no_title_bar, 103, 0);
    EXPECT_EQ(kit.current_window(), main);
    kit.select_window(top[1]);
    const auto lower =
        kit.split_window(split_side_by_side, pane_no_title_bar, pane_no_title_bar, 107, 111);

    EXPECT_EQ(kit.window(top[0])->dialog, 103);
    EXPECT_EQ(kit.window(top[1])->dialog, 0);
    EXPECT_EQ(kit.window(lower[0])->dialog, 107);
    EXPECT_EQ(kit.window(lower[1])->dialog, 111);
    EXPECT_EQ(kit.window(lower[0])->parent, top[1]);
    EXPECT_EQ(kit.window(main)->panes, top);
    EXPECT_EQ(kit.window(top[1])->split_style, split_side_by_side);
    // The tab dialog comes with its eight pages, the first one shown.
    for (int page : {105, 127, 122, 106, 113, 121, 123, 125}) EXPECT_TRUE(kit.is_loaded(page));
    EXPECT_EQ(kit.dialog(107)->shown_page(), 105);
    EXPECT_TRUE(kit.dialog(103)->visible);

    // Closing every window hides the pane dialogs but keeps what they hold.
    kit.close_all_windows();
    EXPECT_TRUE(kit.windows().empty());
    EXPECT_EQ(kit.current_window(), 0);
    EXPECT_TRUE(kit.is_loaded(105));
    EXPECT_FALSE(kit.dialog(103)->visible);
}

TEST_F(WindowTest, StatusBarPartsTakeTextWithoutTrailingBlanks) {
    const int main = kit.open_window(39, 800, 600, 0, {}, "t");
    kit.set_status_parts({3000, -1});
    kit.set_status_text(1, "beam1.inp     ");
    kit.set_status_text(3, "no such part");
    kit.set_status_text(0, "no such part");
    EXPECT_EQ(kit.window(main)->status_widths, (std::vector<int>{3000, -1}));
    EXPECT_EQ(kit.window(main)->status_texts, (std::vector<std::string>{"beam1.inp", ""}));
}

TEST_F(WindowTest, ScriptedEventsThenCloseRequestsThenFailure) {
    const int main = kit.open_window(39, 800, 600, 0, {}, "t");
    presenter.push_event({event_command, main, 40003, 0});
    presenter.push_action([](Kit&) { return Event{}; });  // reports nothing
    presenter.push_event({event_push_button, 103, 1019, 0});
    EXPECT_EQ(kit.wait_event().value1, 40003);
    EXPECT_EQ(kit.wait_event().value1, 1019);
    for (int i = 0; i < 3; ++i) {
        const Event close = kit.wait_event();
        EXPECT_EQ(close.kind, event_close_request);
        EXPECT_EQ(close.window, main);
    }
    EXPECT_THROW(kit.wait_event(), ScriptExhausted);
    EXPECT_EQ(presenter.events.size(), 5u);
}

TEST_F(WindowTest, TabChangesReportOnlyWhenSwitchedOn) {
    kit.load_dialog(107);
    EXPECT_EQ(kit.user_show_page(107, 122).kind, event_none);  // not switched on yet
    EXPECT_EQ(kit.dialog(107)->shown_page(), 122);
    kit.enable_event(event_tab_change);
    const Event e = kit.user_show_page(107, 106);
    EXPECT_EQ(e.kind, event_tab_change);
    EXPECT_EQ(e.value1, 122);
    EXPECT_EQ(e.value2, 106);
    EXPECT_EQ(kit.user_show_page(107, 106).kind, event_none);  // already shown
    EXPECT_EQ(kit.user_show_page(107, 999).kind, event_none);  // no such page
    EXPECT_EQ(kit.dialog(107)->shown_page(), 106);
}

TEST_F(WindowTest, RangedFieldRefusesValuesFromProgramAndUser) {
    kit.load_dialog(103);
    kit.select_dialog(103);
    EXPECT_EQ(kit.get_text(1119), "0.100");
    EXPECT_DOUBLE_EQ(kit.get_double(1119), 0.1);  // the resource text is its value
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0.5, "0.500"},  {0.0, "0.500"}, {-1.0, "0.500"},        {1.2, "0.500"},
                 {0.01, "0.010"}, {1.1, "1.100"}, {std::nan(""), "1.100"}};
    for (const Case& c : cases) {
        kit.put_double(1119, c.value);
        EXPECT_EQ(kit.get_text(1119), c.text) << c.value;
    }
    EXPECT_FALSE(kit.user_edit_field(103, 1119, "2"));
    EXPECT_FALSE(kit.user_edit_field(103, 1119, "abc"));
    EXPECT_EQ(kit.get_text(1119), "1.100");
    EXPECT_TRUE(kit.user_edit_field(103, 1119, " 0.3 "));
    EXPECT_DOUBLE_EQ(kit.get_double(1119), 0.3);
    EXPECT_TRUE(kit.user_edit_field(103, 1119, "  "));  // blank: empty, reads as 0
    EXPECT_EQ(kit.get_double(1119), 0.0);
    kit.set_empty_values(0, 0.0f, -7.0);
    EXPECT_EQ(kit.get_double(1119), -7.0);
}

TEST_F(WindowTest, DropDownListsStartAtTheirFirstEntry) {
    kit.load_dialog(115);
    kit.select_dialog(115);
    EXPECT_EQ(kit.get_choice(1125), 1);
    kit.put_choice(1125, 2);
    EXPECT_EQ(kit.get_choice(1125), 2);
    for (int bad : {0, 3, -1}) kit.put_choice(1125, bad);
    EXPECT_EQ(kit.get_choice(1125), 2);
    kit.unload_dialog(115);
    kit.load_dialog(115);
    kit.select_dialog(115);
    EXPECT_EQ(kit.get_choice(1125), 1);
}

TEST(FileFilters, DescriptionsAndPatternsInPairs) {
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
    fs::create_directories(dir / "models");
    const std::string filters = "Save As (*.inp)|*.inp| *.* |*.*|";

    std::string name = "old";
    EXPECT_FALSE(kit.select_file(filters, 43, name, "Select File To Save"));  // cancelled
    EXPECT_EQ(name, "old");
    EXPECT_EQ(kit.last_file_dialog_answer(), 0);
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
    };
    for (const Case& c : cases) {
        fs::current_path(start);
        presenter.answer_next_file_dialog(c.answer);
        EXPECT_TRUE(kit.select_file(filters, c.flags, name, "t"));
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(kit.last_file_dialog_answer(), 1);
        EXPECT_EQ(fs::current_path(), c.directory);
    }
    fs::current_path(start);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace kit
