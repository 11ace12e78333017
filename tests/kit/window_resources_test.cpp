// The compiled-in resources of the main window and of the dialogs it opens: the system view,
// the picture pane, the splash, the terms of use, About and Options, with every control's
// place, kind, text and look; the menu bar, the toolbar and the string table of tooltips.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kit/resource_definitions.h"
#include "resources/resource_ids.h"

namespace kit {
namespace {

using namespace tarnovel;  // the numbers of the program's resources

// Walks d.fields in order and returns the first field whose id matches, or nullptr when none does;
// the pointer leads into the spec's own vector, and every caller checks it before use.
const FieldSpec* find_field(const DialogSpec& d, int id) {
    for (const FieldSpec& f : d.fields)
        if (f.id == id) return &f;
    return nullptr;
}

// ---------------------------------------------------------------- controls of the dialogs

constexpr FieldKind label = FieldKind::label;
// Each short name stands for the FieldKind of the same meaning, so each row of the table below
// names its control's kind in one word.
constexpr FieldKind text = FieldKind::text;
constexpr FieldKind real = FieldKind::real;
constexpr FieldKind check = FieldKind::check_box;
constexpr FieldKind button = FieldKind::push_button;
constexpr FieldKind picture = FieldKind::graphics;
constexpr FieldKind group = FieldKind::group_box;
constexpr FieldKind choice = FieldKind::choice;

// One expected control: its id, its kind, its text (or nullopt when the text is checked elsewhere)
// and its place and size, all compared field by field against the compiled-in spec.
struct Control {
    int id;
    FieldKind kind;
    std::optional<std::string> text;  // nothing: the text is checked on its own below
    int x, y, width, height;
};

// The expected header and controls of one dialog; the test requires the spec to hold as many
// fields as `controls` lists, and each listed id to be among them.
struct DialogTable {
    int id;
    std::string caption;
    int width, height;
    bool close_box;
    std::vector<Control> controls;
};

// Raw numbers such as 1003, 1060 and 1004 appear in several dialogs; that is no clash, since
// find_field only searches inside one dialog. An empty caption is compared exactly, so the panes
// and the splash must have an empty caption.
const std::vector<DialogTable>& window_dialogs() {
    // A function-local static is built once, on the first call, and then shared by every test that
    // reads the table.
    static const std::vector<DialogTable> all = {
        {system_view_dialog_id,
         "",
         672,
         177,
         false,
         {{system_drawing_field, picture, "", 16, 8, 452, 160},
          {1050, group, "Display Symbols", 478, 6, 85, 135},
          {box_point_symbols, check, "Points", 483, 20, 75, 14},
          {box_support_symbols, check, "Supports", 483, 40, 75, 14},
          {box_point_springs, check, "Springs at Points", 483, 60, 75, 14},
          {box_beam_springs, check, "Springs at Beams", 483, 80, 75, 14},
          {box_point_loads, check, "Loads on Points", 483, 100, 75, 14},
          {box_beam_loads, check, "Loads on Beams", 483, 120, 75, 14},
          {1049, group, "Display Numbers", 575, 6, 85, 135},
          {box_point_numbers, check, "Points", 580, 20, 75, 14},
          {box_beam_numbers, check, "Beams", 580, 40, 75, 14},
          {box_ndiv_numbers, check, "Ndiv", 580, 60, 75, 14},
          {box_material_numbers, check, "Materials", 580, 80, 75, 14},
          {box_section_numbers, check, "Sections", 580, 100, 75, 14},
          {box_support_numbers, check, "Supports", 580, 120, 75, 14},
          {1003, label, "maximum eps_T", 482, 149, 30, 16},
          {eps_t_field, real, "0.100", 520, 151, 40, 14},
          {button_refresh, button, "Refresh", 580, 148, 80, 20}}},
        {about_dialog_id,
         "About Tarnovel",
         189,
         274,
         false,
         {{1120, text, "Program Tarnovel", 16, 8, 152, 19},
          {1060, label, "Version", 46, 31, 80, 10},
          {about_version_field, text, "String", 38, 48, 100, 12},
          {1004, label, "software developement:", 18, 67, 146, 11},
          {1065, label, "The Tarnovel project", 20, 83, 140, 25},
          {1067, label, "postal address not given", 48, 113, 84, 40},
          {1122, text, "web address not given", 33, 159, 132, 11},
          {1123, text, "e-mail address not given", 33, 178, 132, 11},
          {1089, label, "funded by", 48, 199, 82, 11},
          {1121, text, "not given", 38, 218, 111, 20},
          {1, button, "OK", 60, 248, 60, 14}}},
        {terms_dialog_id,
         "Tarnovel Terms of Use",
         310,
         212,
         true,
         {{1003, label, std::nullopt, 20, 8, 270, 38},
          {1060, label, std::nullopt, 20, 49, 270, 50},
          {1064, label, std::nullopt, 20, 102, 270, 37},
          {1004, label, std::nullopt, 20, 142, 270, 40},
          {terms_accept_button, button, "ACCEPT", 20, 185, 65, 14},
          {terms_exit_button, button, "Exit Tarnovel", 224, 185, 65, 14}}},
        {options_dialog_id,
         "Tarnovel Options",
         196,
         77,
         true,
         {{1003, label, "Help File Language", 7, 16, 85, 10},
          {help_language_field, choice, "", 101, 15, 80, 14},
          {options_cancel_button, button, "Cancel", 82, 56, 40, 14},
          {options_ok_button, button, "OK", 141, 56, 40, 14}}},
        {picture_pane_dialog_id,
         "",
         219,
         227,
         false,
         {{page_picture_field, picture, "", 10, 12, 198, 147},
          {first_logo_field, picture, "", 175, 163, 32, 60},
          {second_logo_field, picture, "", 12, 185, 154, 35}}},
        {splash_dialog_id,
         "",
         500,
         278,
         false,
         {{splash_picture_field, picture, "", 2, 2, 496, 275}}},
    };
    return all;
}

// The size check and the lookup of each listed id together tie the spec's fields to the table.
// Every dialog is also held to one font, MS Sans Serif at 8 points, with no grids and no tab
// pages.
TEST(WindowResources, EveryDialogHasExactlyItsTableOfControls) {
    for (const DialogTable& table : window_dialogs()) {
        // Labels each failure below with the dialog's id, so a mismatch can be traced to its row.
        SCOPED_TRACE(table.id);
        const DialogSpec* d = find_dialog_spec(table.id);
        // An ASSERT inside the loop ends the whole test, not only this iteration; the lines after
        // it dereference d.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->caption, table.caption);
        EXPECT_EQ(d->width, table.width);
        EXPECT_EQ(d->height, table.height);
        EXPECT_EQ(d->close_box, table.close_box);
        EXPECT_EQ(d->font, "MS Sans Serif");
        EXPECT_EQ(d->font_points, 8);
        EXPECT_TRUE(d->grids.empty());
        EXPECT_TRUE(d->pages.empty());
        // Compared before the per-control checks, so extra fields in the spec are caught even
        // though the loop below only visits listed ids.
        EXPECT_EQ(d->fields.size(), table.controls.size());
        for (const Control& c : table.controls) {
            SCOPED_TRACE(c.id);
            const FieldSpec* f = find_field(*d, c.id);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->kind, c.kind);
            // The four terms-of-use labels carry nullopt, so their long texts are judged by the
            // content and wrapping tests further down instead.
            if (c.text) {
                EXPECT_EQ(f->text, *c.text);
            }
            EXPECT_EQ(f->x, c.x);
            EXPECT_EQ(f->y, c.y);
            EXPECT_EQ(f->width, c.width);
            EXPECT_EQ(f->height, c.height);
        }
    }
}

// How a control looks; a control without a row here has the dialog's plain look.
struct Look {
    // The defaults are the plain look: 0 font points, no flags and no colours, which is exactly
    // what an unlisted control must report.
    int dialog = 0, id = 0;
    int font_points = 0;
    bool bold = false;
    bool centred = false;
    bool capitals = false;
    // Compared against the field's `enabled`, inverted, so a read-only control must be disabled.
    bool read_only = false;
    bool is_default = false;
    // nullopt means the field must report no colour of its own at all; expect_colour checks that
    // has_text_colour is false.
    std::optional<RGB> text_colour = std::nullopt;
    std::optional<RGB> background = std::nullopt;
};

// Named because several rows share them: blue for the About links and one system-view checkbox,
// white for the link backgrounds.
constexpr RGB blue{0, 0, 255};
constexpr RGB white{255, 255, 255};

// Rows are looked up by dialog and control id together. Designated initializers leave out members,
// which keep their plain defaults, and they must follow the order in which Look declares them.
const std::vector<Look>& looks() {
    static const std::vector<Look> all = {
        {.dialog = system_view_dialog_id, .id = box_ndiv_numbers, .text_colour = RGB{255, 0, 255}},
        {.dialog = system_view_dialog_id,
         .id = box_material_numbers,
         .text_colour = RGB{0, 191, 0}},
        {.dialog = system_view_dialog_id, .id = box_section_numbers, .text_colour = RGB{255, 0, 0}},
        {.dialog = system_view_dialog_id, .id = box_support_numbers, .text_colour = blue},
        {.dialog = system_view_dialog_id, .id = button_refresh, .is_default = true},
        {.dialog = about_dialog_id,
         .id = 1120,
         .font_points = 14,
         .bold = true,
         .centred = true,
         .read_only = true,
         .background = RGB{255, 128, 0}},
        {.dialog = about_dialog_id, .id = 1060, .font_points = 8, .centred = true},
        {.dialog = about_dialog_id, .id = about_version_field, .centred = true},
        {.dialog = about_dialog_id, .id = 1004, .font_points = 8, .centred = true},
        {.dialog = about_dialog_id, .id = 1065, .font_points = 10, .centred = true},
        {.dialog = about_dialog_id, .id = 1067, .font_points = 10, .centred = true},
        {.dialog = about_dialog_id,
         .id = 1122,
         .font_points = 10,
         .centred = true,
         .read_only = true,
         .text_colour = blue,
         .background = white},
        {.dialog = about_dialog_id,
         .id = 1123,
         .font_points = 10,
         .centred = true,
         .read_only = true,
         .text_colour = blue,
         .background = white},
        {.dialog = about_dialog_id, .id = 1089, .font_points = 10, .centred = true},
        {.dialog = about_dialog_id,
         .id = 1121,
         .font_points = 10,
         .bold = true,
         .centred = true,
         .capitals = true,
         .text_colour = RGB{1, 85, 135}},
        {.dialog = about_dialog_id, .id = 1, .is_default = true},
        {.dialog = terms_dialog_id, .id = 1003, .font_points = 10, .centred = true},
        {.dialog = terms_dialog_id, .id = 1060, .font_points = 10, .centred = true},
        {.dialog = terms_dialog_id, .id = 1064, .font_points = 10, .centred = true},
        {.dialog = terms_dialog_id, .id = 1004, .font_points = 10, .centred = true},
        {.dialog = terms_dialog_id, .id = terms_accept_button, .is_default = true},
        {.dialog = options_dialog_id, .id = options_ok_button, .is_default = true},
    };
    return all;
}

// Linear scan; the first matching row wins. An unlisted control gets a default Look carrying only
// its dialog and id, so the caller expects the plain look.
Look look_of(int dialog, int id) {
    for (const Look& look : looks())
        if (look.dialog == dialog && look.id == id) return look;
    return Look{.dialog = dialog, .id = id};
}

// Checks presence first and compares channels only when both sides have a colour. For example,
// want blue but has == false gives one failure and returns, instead of adding three channel
// failures against a meaningless colour.
void expect_colour(bool has, const RGB& colour, const std::optional<RGB>& want) {
    EXPECT_EQ(has, want.has_value());
    if (!want || !has) return;
    EXPECT_EQ(colour.r, want->r);
    EXPECT_EQ(colour.g, want->g);
    EXPECT_EQ(colour.b, want->b);
}

// Walks the spec's fields, not the table, so every compiled-in control is checked; a control with
// no row in looks() must have the plain look.
TEST(WindowResources, EveryControlHasItsFontColoursAndState) {
    for (const DialogTable& table : window_dialogs()) {
        const DialogSpec* d = find_dialog_spec(table.id);
        ASSERT_NE(d, nullptr);
        for (const FieldSpec& f : d->fields) {
            SCOPED_TRACE(testing::Message() << "dialog " << d->id << " field " << f.id);
            const Look want = look_of(d->id, f.id);
            EXPECT_EQ(f.font_points, want.font_points);
            EXPECT_EQ(f.bold, want.bold);
            EXPECT_EQ(f.centred, want.centred);
            EXPECT_EQ(f.capitals, want.capitals);
            // On About this makes 1120, 1122 and 1123 disabled and every other control enabled.
            EXPECT_EQ(f.enabled, !want.read_only);
            EXPECT_EQ(f.is_default, want.is_default);
            expect_colour(f.has_text_colour, f.text_colour, want.text_colour);
            expect_colour(f.has_background, f.background, want.background);
        }
    }
}

// The other direction: the test above only reads rows for controls that exist, so a row naming a
// missing control would never be read without this check.
TEST(WindowResources, EveryLookBelongsToAControl) {
    for (const Look& look : looks()) {
        const DialogSpec* d = find_dialog_spec(look.dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_NE(find_field(*d, look.id), nullptr) << look.dialog << " " << look.id;
    }
}

// Exactly one control of the system view is ranged. Its format of fixed notation, width 8 and 3
// digits matches the resource text "0.100", and its range runs from 0.01 to 1.1.
TEST(WindowResources, TheEpsLimitFieldShowsThreeDecimalsWithinItsRange) {
    const DialogSpec* d = find_dialog_spec(system_view_dialog_id);
    ASSERT_NE(d, nullptr);
    for (const FieldSpec& f : d->fields) {
        SCOPED_TRACE(f.id);
        // True for the eps field, false for every other field, so no other control gains or keeps
        // a range by accident.
        EXPECT_EQ(f.ranged, f.id == eps_t_field);
    }
    const FieldSpec* eps = find_field(*d, eps_t_field);
    ASSERT_NE(eps, nullptr);
    EXPECT_EQ(eps->format.notation, Notation::fixed);
    EXPECT_EQ(eps->format.width, 8);
    EXPECT_EQ(eps->format.digits, 3);
    // DOUBLE_EQ allows the rounding of 0.01 and 1.1, neither of which has an exact binary value.
    EXPECT_DOUBLE_EQ(eps->minimum, 0.01);
    EXPECT_DOUBLE_EQ(eps->maximum, 1.1);
}

TEST(WindowResources, TheHelpLanguageListOffersEnglishFirst) {
    const DialogSpec* d = find_dialog_spec(options_dialog_id);
    ASSERT_NE(d, nullptr);
    const FieldSpec* list = find_field(*d, help_language_field);
    ASSERT_NE(list, nullptr);
    // The order matters: choices count from 1 (see window_test.cpp), so choice 1 is English.
    EXPECT_EQ(list->entries, (std::vector<std::string>{"English", "German"}));
    for (const DialogTable& table : window_dialogs()) {
        const DialogSpec* other = find_dialog_spec(table.id);
        ASSERT_NE(other, nullptr);
        for (const FieldSpec& f : other->fields) {
            // Only drop-down lists may carry entries; this is checked across every dialog in the
            // table.
            if (f.kind != FieldKind::choice) {
                EXPECT_TRUE(f.entries.empty()) << f.id;
            }
        }
    }
}

// ------------------------------------------------------------------ the terms of use

std::string terms_text(int id) {
    // Yields an empty string when the dialog or the label is missing, so the tests below fail on
    // the content rather than dereferencing null.
    const DialogSpec* d = find_dialog_spec(terms_dialog_id);
    const FieldSpec* f = d ? find_field(*d, id) : nullptr;
    return f ? f->text : std::string{};
}

// A plain, case-sensitive substring search, so "No rights" needs its capital N.
bool mentions(const std::string& text, const std::string& words) {
    return text.find(words) != std::string::npos;
}

TEST(WindowResources, TheTermsOfUseSayTheSameInGermanAndEnglish) {
    struct Terms {
        // The two labels that hold one language's text: 1003 and 1060 hold the German, 1064 and
        // 1004 the English.
        int first, second;
        std::vector<std::string> words;  // ownership, no charge, no rights, risk, liability
    };
    const std::vector<Terms> languages = {
        {1003,
         1060,
         {"Eigentum", "kostenlos", "keinerlei Rechte", "eigener Verantwortung", "eigenes Risiko",
          "haften"}},
        {1064,
         1004,
         {"property", "free of charge", "No rights", "own responsibility", "own risk",
          "no liability"}},
    };
    for (const Terms& terms : languages) {
        // Each phrase may sit in either label of the pair, so both texts are searched as one
        // string joined by a blank.
        const std::string both = terms_text(terms.first) + " " + terms_text(terms.second);
        for (const std::string& words : terms.words) EXPECT_TRUE(mentions(both, words)) << words;
    }
    // Umlauts as UTF-8: "ü" of "übertragen" and "für".
    EXPECT_TRUE(mentions(terms_text(1003), "\xC3\xBC"));
    EXPECT_TRUE(mentions(terms_text(1060), "\xC3\xBC"));
}

// Lines of a text wrapped at word boundaries, `columns` characters a line.
int wrapped_lines(const std::string& text, int columns) {
    // Extraction with >> splits on any whitespace, so runs of blanks and line breaks count as a
    // single break between words.
    std::istringstream words(text);
    std::string word;
    // `lines` counts lines opened so far; `used` counts the characters already on the current
    // line, including the blanks between words.
    int lines = 0, used = 0;
    while (words >> word) {
        // Characters, not bytes: the continuation bytes of UTF-8 take no room.
        const int length = static_cast<int>(
            std::count_if(word.begin(), word.end(), [](char c) { return (c & 0xC0) != 0x80; }));
        // The first word always opens a line. A word longer than `columns` still gets one line,
        // but `used` then exceeds the limit, so the next word always breaks.
        if (lines == 0 || used + 1 + length > columns) {
            ++lines;
            used = length;
        } else {
            used += 1 + length;
        }
    }
    return lines;
}

// The traces: "" has no words, so 0 lines; "abc def" needs 3+1+3 = 7 columns, which is not more
// than 7, so 1 line; in "abc defg", 3+1+4 = 8 > 7, so 2 lines.
TEST(WindowResources, TheWrapRuleCountsCharactersAndBreaksAtWords) {
    EXPECT_EQ(wrapped_lines("", 10), 0);
    EXPECT_EQ(wrapped_lines("abc def", 7), 1);
    EXPECT_EQ(wrapped_lines("abc defg", 7), 2);
    // These 10 bytes are 7 characters, so the line fits in 7 columns; a count of bytes would give
    // 2.
    EXPECT_EQ(wrapped_lines("\xC3\xBC\xC3\xBC\xC3\xBC def", 7), 1);  // "üüü def"
}

// With a 10-point font a character is about 5 dialog units wide and a line 10 units high.
TEST(WindowResources, EveryTermsTextFitsItsBoxAtTenPoints) {
    const DialogSpec* d = find_dialog_spec(terms_dialog_id);
    ASSERT_NE(d, nullptr);
    // Every one of the four terms labels, in both languages.
    for (int id : {1003, 1060, 1064, 1004}) {
        const FieldSpec* f = find_field(*d, id);
        ASSERT_NE(f, nullptr);
        // For example, a width of 270 units gives 270/5 = 54 characters to a line.
        const int lines = wrapped_lines(f->text, f->width / 5);
        // At least two lines, which also fails an empty or missing text.
        EXPECT_GE(lines, 2) << id;
        // Ten units a line: label 1003, at height 38, may take 3 lines, and label 1060, at height
        // 50, may take 5.
        EXPECT_LE(lines * 10, f->height) << id;
    }
}

// ------------------------------------------------------------------------------ the menu

TEST(WindowResources, TheMenuBarHoldsItsItemsInOrder) {
    const MenuSpec* menu = find_menu_spec(main_menu_id);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->id, main_menu_id);
    // The names on the bar, in the order they must appear.
    EXPECT_EQ(menu->menus, (std::vector<std::string>{"File", "Tools", "Solve", "Help"}));
    // An empty `menu` puts the item on the bar itself, as with Solve; the empty rows with command
    // 0 sit between groups of a drop-down's items.
    struct Item {
        std::string menu, caption;
        int command;
        std::string hint;
    };
    const std::vector<Item> want = {
        {"File", "New", command_new, "New Model"},
        {"File", "Open", command_open, "Read from Disk"},
        {"File", "Save", command_save, "Save on Disk"},
        {"File", "Save As", command_save_as, "Save Newfile on Disk"},
        {"File", "", 0, ""},
        {"File", "&Exit", command_exit, "Exit Program"},
        {"Tools", "Sort Numbers", command_sort_numbers, "Sort Numbers"},
        {"Tools", "Compress Numbers", command_compress_numbers, "Compress Numbers"},
        {"Tools", "", 0, ""},
        {"Tools", "Model Status", command_model_status, "Model Status"},
        {"Tools", "Model Check", command_model_check, "Model Check"},
        {"Tools", "", 0, ""},
        {"Tools", "Options", command_options, "Help Language"},
        {"", "Solve", command_solve, "Solve"},
        {"Help", "Help", command_help, "Help"},
        {"Help", "About Tarnovel", command_about, "About the Progam"},
    };
    // ASSERT, not EXPECT, so the indexed loop below never reads past menu->items.
    ASSERT_EQ(menu->items.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(menu->items[i].menu, want[i].menu);
        EXPECT_EQ(menu->items[i].caption, want[i].caption);
        EXPECT_EQ(menu->items[i].command, want[i].command);
        EXPECT_EQ(menu->items[i].hint, want[i].hint);
    }
}

// The kit builds the bar from `menus`: each drop-down must be named there, and the bar's own
// item "Solve" must be one of its entries too.
TEST(WindowResources, EveryMenuItemHasItsPlaceOnTheBarAndItsOwnCommand) {
    const MenuSpec* menu = find_menu_spec(main_menu_id);
    ASSERT_NE(menu, nullptr);
    std::set<int> commands;
    for (const MenuItemSpec& item : menu->items) {
        // For an item on the bar itself, its caption must be one of the bar's names, so "Solve"
        // must appear in `menus`.
        const std::string& place = item.menu.empty() ? item.caption : item.menu;
        EXPECT_NE(std::find(menu->menus.begin(), menu->menus.end(), place), menu->menus.end())
            << place;
        // The empty rows all carry command 0, so they are skipped and don't count as repeats.
        if (item.command != 0) {
            // insert().second is false when the command was already seen, so two items sharing one
            // command fail here.
            EXPECT_TRUE(commands.insert(item.command).second) << item.command;
        }
    }
    // Lookups go by both id and kind: id 0 is nothing, and the toolbar's id is no menu.
    EXPECT_EQ(find_menu_spec(0), nullptr);
    EXPECT_EQ(find_menu_spec(main_toolbar_id), nullptr);
}

// ---------------------------------------------------------------------------- the toolbar

TEST(WindowResources, TheToolbarHoldsSevenButtonsInThreeGroups) {
    const ToolbarSpec* bar = find_toolbar_spec(main_toolbar_id);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->id, main_toolbar_id);
    // Each 0 is a gap between groups, giving groups of 4, 1 and 2 buttons: seven buttons in all.
    const std::vector<int> want = {
        command_new, command_open,         command_save, command_save_as, 0, command_solve,
        0,           command_model_status, command_help};
    ASSERT_EQ(bar->buttons.size(), want.size());
    std::set<int> images;
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const ToolButtonSpec& b = bar->buttons[i];
        EXPECT_EQ(b.command, want[i]);
        // Gaps carry no image, so their image field is not checked.
        if (b.command == 0) continue;
        EXPECT_GE(b.image, 0);
        EXPECT_LT(b.image, static_cast<int>(bar->images.size()));
        // With seven buttons, seven images and no sharing, every image belongs to exactly one
        // button.
        EXPECT_TRUE(images.insert(b.image).second) << "image shared by two buttons";
    }
    EXPECT_EQ(bar->images.size(), 7u);
    // As with the menu, a lookup for id 0 or for the menu's id finds no toolbar.
    EXPECT_EQ(find_toolbar_spec(0), nullptr);
    EXPECT_EQ(find_toolbar_spec(main_menu_id), nullptr);
}

TEST(WindowResources, EveryToolbarImageIsSixteenBySixteenInKnownColours) {
    const ToolbarSpec* bar = find_toolbar_spec(main_toolbar_id);
    ASSERT_NE(bar, nullptr);
    // Keys seen so far in the palette; the image check below requires each drawn character to be
    // one of them.
    std::set<char> keys;
    for (const auto& [key, colour] : bar->palette) {
        // '.' is kept for pixels that are not drawn, so it may never name a colour.
        EXPECT_NE(key, '.');
        EXPECT_TRUE(keys.insert(key).second) << "key given twice: " << key;
        for (int channel : {colour.r, colour.g, colour.b}) {
            EXPECT_GE(channel, 0);
            EXPECT_LE(channel, 255);
        }
    }
    for (size_t i = 0; i < bar->images.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& image = bar->images[i];
        // Sixteen rows of sixteen characters, one character to a pixel.
        ASSERT_EQ(image.size(), 16u);
        int drawn = 0;
        for (const std::string& row : image) {
            ASSERT_EQ(row.size(), 16u) << row;
            for (char c : row) {
                // A transparent pixel needs no palette key and does not count as drawn.
                if (c == '.') continue;
                EXPECT_TRUE(keys.count(c)) << "no colour for '" << c << "'";
                ++drawn;
            }
        }
        // A quarter of the 256 pixels at least.
        EXPECT_GE(drawn, 64) << "an image that shows next to nothing";
        // Each pair of images is compared once, since j starts after i, so no two buttons look the
        // same.
        for (size_t j = i + 1; j < bar->images.size(); ++j) EXPECT_NE(image, bar->images[j]);
    }
}

// The "i" and "?" signs are round: their outline is the same mirrored left to right and top
// to bottom, and the corners stay transparent.
TEST(WindowResources, TheSignsAreCircular) {
    const ToolbarSpec* bar = find_toolbar_spec(main_toolbar_id);
    ASSERT_NE(bar, nullptr);
    // The buttons of Model Status and Help, whose images are the round signs.
    for (int command : {command_model_status, command_help}) {
        SCOPED_TRACE(command);
        auto it = std::find_if(bar->buttons.begin(), bar->buttons.end(),
                               [command](const ToolButtonSpec& b) { return b.command == command; });
        ASSERT_NE(it, bar->buttons.end());
        // The index is only bounded above here; the test above checks that it is not negative.
        ASSERT_LT(it->image, static_cast<int>(bar->images.size()));
        const auto& image = bar->images[it->image];
        ASSERT_EQ(image.size(), 16u);
        // at() throws std::out_of_range on a row shorter than 16, where the earlier test only
        // reports the length.
        auto drawn = [&image](int row, int column) { return image[row].at(column) != '.'; };
        for (int r = 0; r < 16; ++r) {
            for (int c = 0; c < 16; ++c) {
                // For example, pixel (3,2) must match (3,13) left to right and (12,2) top to
                // bottom.
                EXPECT_EQ(drawn(r, c), drawn(r, 15 - c)) << r << "," << c;
                EXPECT_EQ(drawn(r, c), drawn(15 - r, c)) << r << "," << c;
            }
        }
        // Together with the symmetry, this makes all four corners transparent, while the middles
        // of all four edges, such as (7,0), (8,15) and (15,7), are drawn.
        EXPECT_FALSE(drawn(0, 0));
        EXPECT_TRUE(drawn(7, 0));
        EXPECT_TRUE(drawn(0, 7));
    }
}

// ----------------------------------------------------------------------- the string table

TEST(WindowResources, EveryToolbarButtonHasItsTooltipAndItsMenuItem) {
    const ToolbarSpec* bar = find_toolbar_spec(main_toolbar_id);
    const MenuSpec* menu = find_menu_spec(main_menu_id);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(menu, nullptr);
    struct Tooltip {
        int command;
        std::string text;
    };
    const std::vector<Tooltip> tooltips = {
        {command_new, "New File"}, {command_open, "Open File"},
        {command_save, "Save"},    {command_save_as, "Save As"},
        {command_solve, "Solve"},  {command_model_status, "Model Status"},
        {command_help, "Help"},
    };
    // The tooltips are found by the button's command id, so each text must be exactly as listed.
    for (const Tooltip& t : tooltips) EXPECT_EQ(find_string(t.command), t.text) << t.command;
    for (const ToolButtonSpec& b : bar->buttons) {
        if (b.command == 0) continue;
        // Each real button needs a non-empty tooltip, and below, the same command in the menu, so
        // every toolbar action can also be reached from the menu bar.
        EXPECT_NE(find_string(b.command), "") << b.command;
        EXPECT_TRUE(std::any_of(menu->items.begin(), menu->items.end(),
                                [&b](const MenuItemSpec& m) { return m.command == b.command; }))
            << b.command;
    }
}

TEST(WindowResources, TheStringTableHoldsNothingElse) {
    // Not every id is tried: these are 0 and -1, the menu commands that have no button, and ids of
    // other kinds of resource, all of which must have no string.
    for (int id :
         std::initializer_list<int>{0, -1, command_model_check, command_exit, command_about,
                                    command_sort_numbers, command_compress_numbers, command_options,
                                    main_menu_id, main_toolbar_id, system_view_dialog_id})
        EXPECT_EQ(find_string(id), "") << id;
}

}  // namespace
}  // namespace kit
