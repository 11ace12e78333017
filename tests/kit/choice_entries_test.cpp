// Drop-down lists: the options of the resource, the program's own options put in their
// place, and which option is selected.
#include <gtest/gtest.h>

#include "kit/headless.h"
#include "resources/resource_ids.h"

namespace kit {
namespace {

// The tests name the program's resource numbers locally: the options dialog with its help language
// list, and the plot section dialog with its section list.
constexpr int options_dialog = tarnovel::options_dialog_id,
              language_list = tarnovel::help_language_field;
constexpr int plot_section_dialog = tarnovel::plot_section_dialog_id,
              section_list = tarnovel::section_list_field;

// Each test gets a fresh presenter and kit, so no dialog is loaded or selected until the test does
// it.
class ChoiceTest : public ::testing::Test {
  protected:
    // The dialog and field are dereferenced unchecked, so the test must load the dialog first, and
    // the id must be one of its fields.
    const Field& field(int dialog, int id) { return *kit.dialog(dialog)->field(id); }

    // The presenter is declared before the kit so that it is constructed first, because the kit's
    // initializer takes it.
    HeadlessPresenter presenter;
    Kit kit{presenter};
};

TEST_F(ChoiceTest, AListStartsWithTheOptionsOfItsResource) {
    ASSERT_TRUE(kit.load_dialog(options_dialog));
    kit.select_dialog(options_dialog);
    // Choices count from 1: choice 1 is the first entry, "English".
    EXPECT_EQ(kit.get_choice(language_list), 1);
    EXPECT_EQ(field(options_dialog, language_list).entries,
              (std::vector<std::string>{"English", "German"}));
    // Selecting 2 also sets the field's text to that entry.
    kit.put_choice(language_list, 2);
    EXPECT_EQ(kit.get_choice(language_list), 2);
    EXPECT_EQ(field(options_dialog, language_list).text, "German");
}

TEST_F(ChoiceTest, AResourceListMayStartWithNoneSelected) {
    ASSERT_TRUE(kit.load_dialog(plot_section_dialog));
    kit.select_dialog(plot_section_dialog);
    // A choice of 0 means none is selected; the resource list still holds its one entry "0".
    EXPECT_EQ(kit.get_choice(section_list), 0);
    EXPECT_EQ(field(plot_section_dialog, section_list).entries, std::vector<std::string>{"0"});
}

TEST_F(ChoiceTest, TheProgramsOwnOptionsReplaceThoseOfTheResource) {
    kit.load_dialog(plot_section_dialog);
    kit.select_dialog(plot_section_dialog);
    const std::vector<std::string> sections = {" 1 ", " 2 ", " 3 "};
    // The entries replace those of the resource as given, spaces included, and selection 2 picks "
    // 2 ".
    kit.put_choice_entries(section_list, sections, 2);
    EXPECT_EQ(field(plot_section_dialog, section_list).entries, sections);
    EXPECT_EQ(kit.get_choice(section_list), 2);
    EXPECT_EQ(field(plot_section_dialog, section_list).text, " 2 ");
    // The user's choice is checked against the new options.
    kit.put_choice(section_list, 3);
    EXPECT_EQ(kit.get_choice(section_list), 3);
    // Only three options exist, so 4 is refused and choice 3 stays.
    kit.put_choice(section_list, 4);
    EXPECT_EQ(kit.get_choice(section_list), 3);
}

TEST_F(ChoiceTest, ASelectionOutsideTheOptionsSelectsNone) {
    kit.load_dialog(plot_section_dialog);
    kit.select_dialog(plot_section_dialog);
    // A selection of 0, a negative one, or 3 beyond the two entries all leave none selected and
    // the text empty.
    for (int selected : {0, -1, 3}) {
        kit.put_choice_entries(section_list, {"a", "b"}, selected);
        EXPECT_EQ(kit.get_choice(section_list), 0) << selected;
        EXPECT_EQ(field(plot_section_dialog, section_list).text, "") << selected;
    }
    kit.put_choice_entries(section_list, {}, 1);  // an empty list
    EXPECT_EQ(kit.get_choice(section_list), 0);
    EXPECT_TRUE(field(plot_section_dialog, section_list).entries.empty());
    kit.put_choice(section_list, 1);
    EXPECT_EQ(kit.get_choice(section_list), 0);
}

TEST_F(ChoiceTest, OnlyListsOfTheCurrentDialogTakeOptions) {
    kit.load_dialog(plot_section_dialog);
    kit.load_dialog(options_dialog);
    kit.select_dialog(options_dialog);
    // Both calls leave every field unchanged, as the next two checks show.
    kit.put_choice_entries(section_list, {"x"}, 1);  // not a field of this dialog
    kit.put_choice_entries(1003, {"x"}, 1);          // a label, not a list
    EXPECT_EQ(field(options_dialog, 1003).text, "Help File Language");
    EXPECT_EQ(field(plot_section_dialog, section_list).entries, std::vector<std::string>{"0"});
    // Loading the dialog again brings back its resource's options.
    kit.select_dialog(plot_section_dialog);
    kit.put_choice_entries(section_list, {"x", "y"}, 1);
    // Loading the dialog again restores the entry "0" and drops "x" and "y".
    kit.load_dialog(plot_section_dialog);
    EXPECT_EQ(field(plot_section_dialog, section_list).entries, std::vector<std::string>{"0"});
}

}  // namespace
}  // namespace kit
