// The compiled-in dialog resources: the tab dialog with its eight input-table pages (column
// headings, cell types, widths, display formats and ranges), the Model Status dialog, and the
// layout of every dialog: controls inside it and clear of one another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/resource_definitions.h"
#include "resources/resource_ids.h"

namespace kit {
namespace {

using namespace tarnovel;  // the numbers of the program's resources

// One expected grid column. Here w and d are the display format's width and digits, and they are
// compared only when the notation is not kit_default.
struct Column {
    std::string heading;
    CellType type;
    int width;
    Notation notation;
    int w, d;
    bool at_least_zero;
};

// One-letter aliases keep each row of the table below on one line.
constexpr CellType I = CellType::integer;
constexpr CellType R = CellType::real;
constexpr CellType S = CellType::text;
constexpr Notation none = Notation::kit_default;
constexpr Notation fixed = Notation::fixed;
constexpr Notation general = Notation::general;

// One expected input-table page: its dialog id, caption, grid id, number of rows, template id and
// columns in order.
struct Page {
    int id;
    std::string caption;
    int grid;
    int rows;
    int template_id;
    std::vector<Column> columns;
};

// The table is a function-local static. It is built on the first call, and every later call
// returns the same vector.
const std::vector<Page>& pages() {
    static const std::vector<Page> all = {
        {beams_page_id,
         "Beams",
         beams_grid_id,
         20,
         120,
         {{"Beam No.", I, 40, none, 0, 0, false},
          {"Length [mm]", R, 60, fixed, 10, 1, false},
          {"Section No.", I, 50, none, 0, 0, false},
          {"Material No.", I, 50, none, 0, 0, false}}},
        {materials_page_id,
         "Materials",
         materials_grid_id,
         20,
         126,
         {{"Mat. No.", I, 40, none, 0, 0, false},
          {"E-Modul [MPa]", R, 60, fixed, 9, 1, false},
          {"Poisson", R, 60, none, 0, 0, false},
          {"fy [MPa]", R, 60, fixed, 6, 1, false}}},
        {sections_page_id,
         "Sections",
         sections_grid_id,
         20,
         102,
         {{"Sec. No.", I, 35, none, 0, 0, false},
          {"Profil", S, 70, none, 0, 0, false},
          {"bo [mm]", R, 40, fixed, 6, 1, false},
          {"to [mm]", R, 40, fixed, 6, 1, false},
          {"hw [mm]", R, 40, fixed, 6, 1, false},
          {"tw [mm]", R, 40, fixed, 6, 1, false},
          {"bu [mm]", R, 40, fixed, 6, 1, false},
          {"tu [mm]", R, 40, fixed, 6, 1, false},
          {"r [mm]", R, 40, fixed, 6, 1, false}}},
        {supports_page_id,
         "Supports",
         supports_grid_id,
         21,
         110,
         {{"Pnt. No.", I, 40, none, 0, 0, false},
          {"u", I, 30, none, 0, 0, false},
          {"v", I, 30, none, 0, 0, false},
          {"w", I, 30, none, 0, 0, false},
          {"phi_x", I, 30, none, 0, 0, false},
          {"phi_y", I, 30, none, 0, 0, false},
          {"phi_z", I, 30, none, 0, 0, false},
          {"phi_x'", I, 30, none, 0, 0, false}}},
        {node_springs_page_id,
         "Springs N",
         node_springs_grid_id,
         21,
         112,
         {{"Pnt.No.", I, 40, none, 0, 0, false},
          {"Cw [kN/m]", R, 70, fixed, 12, 3, true},
          {"Cv [kN/m]", R, 70, fixed, 12, 3, true},
          {"z_Cv [mm]", R, 60, fixed, 10, 2, false},
          {"Cphi_x [kNm/rad]", R, 70, fixed, 12, 3, true},
          {"Cphi_y [kNm/rad]", R, 70, fixed, 12, 3, true},
          {"Cwarp [kNm^3/rad]", R, 75, general, 12, 3, true}}},
        {beam_springs_page_id,
         "Springs EL",
         beam_springs_grid_id,
         20,
         114,
         {{"Beam No.", I, 40, none, 0, 0, false},
          {"cw [kN/m^2]", R, 60, fixed, 15, 2, true},
          {"cv [kN/m^2]", R, 60, fixed, 15, 2, true},
          {"z_cv [mm]", R, 60, fixed, 12, 2, false},
          {"cphi_x [kN/rad]", R, 60, fixed, 15, 2, true},
          {"S [kN]", R, 60, fixed, 12, 2, true},
          {"z_S [mm]", R, 60, fixed, 10, 2, false}}},
        {node_loads_page_id,
         "Loads N",
         node_loads_grid_id,
         21,
         108,
         {{"Pnt.No.", I, 40, none, 0, 0, false},
          {"Fx [kN]", R, 60, fixed, 10, 2, false},
          {"Fz [kN]", R, 60, fixed, 10, 2, false},
          {"z_Fz [mm]", R, 60, fixed, 7, 1, false},
          {"My [kNm]", R, 60, fixed, 10, 2, false}}},
        {beam_loads_page_id,
         "Loads EL",
         beam_loads_grid_id,
         20,
         124,
         {{"Beam No.", I, 40, none, 0, 0, false},
          {"qx [kN/m]", R, 60, fixed, 12, 3, false},
          {"qz [kN/m]", R, 60, fixed, 12, 3, false},
          {"z_qz [mm]", R, 60, fixed, 6, 1, false}}},
    };
    return all;
}

// Linear search of a dialog's fields. It returns the first field with the id, or nullptr. The
// pointer points into d.fields, so it is valid only while d is.
const FieldSpec* find_field(const DialogSpec& d, int id) {
    for (const FieldSpec& f : d.fields)
        if (f.id == id) return &f;
    return nullptr;
}

TEST(DialogResources, TheTabDialogHoldsTheEightPagesInTabOrder) {
    const DialogSpec* tabs = find_dialog_spec(tab_dialog_id);
    ASSERT_NE(tabs, nullptr);
    // Sizes are in dialog units, the same units as the fields' positions and sizes.
    EXPECT_EQ(tabs->width, 455);
    EXPECT_EQ(tabs->height, 201);
    EXPECT_EQ(tabs->pages,
              (std::vector<int>{beams_page_id, materials_page_id, sections_page_id,
                                supports_page_id, node_springs_page_id, beam_springs_page_id,
                                node_loads_page_id, beam_loads_page_id}));
    // The pages are not fields; the tab control is the tab dialog's one field, and the pages are
    // listed in tabs->pages.
    ASSERT_EQ(tabs->fields.size(), 1u);
    const FieldSpec& tab = tabs->fields[0];
    EXPECT_EQ(tab.id, tab_control_id);
    EXPECT_EQ(tab.kind, FieldKind::tab_control);
    EXPECT_EQ(tab.x, 0);
    EXPECT_EQ(tab.y, 0);
    EXPECT_EQ(tab.width, 452);
    EXPECT_EQ(tab.height, 200);
}

// A page is shown inside the tab control, below its row of tabs (at most 14 units high with
// the dialog font), so it must not be larger than what is left there.
TEST(DialogResources, EveryPageFitsInsideTheTabControl) {
    const DialogSpec* tabs = find_dialog_spec(tab_dialog_id);
    ASSERT_NE(tabs, nullptr);
    const FieldSpec* tab = find_field(*tabs, tab_control_id);
    ASSERT_NE(tab, nullptr);
    // With the tab control 200 units high, a page may be at most 186 units high.
    constexpr int tab_row = 14;
    for (int id : tabs->pages) {
        SCOPED_TRACE(id);
        const DialogSpec* page = find_dialog_spec(id);
        ASSERT_NE(page, nullptr);
        EXPECT_GT(page->width, 0);
        // A page must be no wider than the tab control's 452 units.
        EXPECT_LE(page->width, tab->width);
        EXPECT_LE(page->height + tab_row, tab->height);
    }
}

TEST(DialogResources, EveryInputTablePageHasItsGridAsSpecified) {
    for (const Page& page : pages()) {
        SCOPED_TRACE(page.caption);
        const DialogSpec* d = find_dialog_spec(page.id);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->caption, page.caption);
        // Each page has exactly one grid, so the later checks need only grids[0].
        ASSERT_EQ(d->grids.size(), 1u);
        const GridSpec& g = d->grids[0];
        EXPECT_EQ(g.id, page.grid);
        EXPECT_EQ(g.rows, page.rows);
        EXPECT_EQ(g.template_id, page.template_id);
        ASSERT_EQ(g.columns.size(), page.columns.size());
        for (size_t c = 0; c < page.columns.size(); ++c) {
            SCOPED_TRACE(page.columns[c].heading);
            const ColumnSpec& got = g.columns[c];
            const Column& want = page.columns[c];
            EXPECT_EQ(got.heading, want.heading);
            EXPECT_EQ(got.type, want.type);
            EXPECT_EQ(got.width, want.width);
            EXPECT_EQ(got.format.notation, want.notation);
            // A kit_default notation has no width or digits of its own to compare.
            if (want.notation != none) {
                EXPECT_EQ(got.format.width, want.w);
                EXPECT_EQ(got.format.digits, want.d);
            }
            EXPECT_EQ(got.at_least_zero, want.at_least_zero);
        }
    }
}

// The second column, "Profil", is the one text column of the sections table.
TEST(DialogResources, TheSectionNameHoldsFifteenCharacters) {
    const DialogSpec* d = find_dialog_spec(sections_page_id);
    ASSERT_NE(d, nullptr);
    // The at() calls throw if the grid or column is absent, and the test then fails with an
    // exception instead of reading out of range.
    EXPECT_EQ(d->grids.at(0).columns.at(1).text_length, 15);
}

TEST(DialogResources, PagesCarryTheirButtonsAndLabels) {
    struct Extra {
        int page, id;
        FieldKind kind;
        std::string text;
        int x, y, width, height;
    };
    // Expected kind, text and box in dialog units; 1003 and 1004 are label ids of the supports
    // page.
    const std::vector<Extra> extras = {
        {sections_page_id, button_read_database, FieldKind::push_button, "Read Database", 374, 20,
         70, 14},
        {sections_page_id, button_plot_section, FieldKind::push_button, "Plot Section", 374, 40, 70,
         14},
        {supports_page_id, 1003, FieldKind::label, "0 = free", 320, 20, 60, 10},
        {supports_page_id, 1004, FieldKind::label, "1 = fix", 320, 34, 60, 10},
    };
    for (const Extra& e : extras) {
        SCOPED_TRACE(e.text);
        const DialogSpec* d = find_dialog_spec(e.page);
        ASSERT_NE(d, nullptr);
        const FieldSpec* f = find_field(*d, e.id);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->kind, e.kind);
        EXPECT_EQ(f->text, e.text);
        EXPECT_EQ(f->x, e.x);
        EXPECT_EQ(f->y, e.y);
        EXPECT_EQ(f->width, e.width);
        EXPECT_EQ(f->height, e.height);
    }
}

TEST(DialogResources, ModelStatusDialogShowsTheEightCounts) {
    const DialogSpec* d = find_dialog_spec(model_status_dialog_id);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->caption, "Model Status");
    EXPECT_EQ(d->width, 168);
    EXPECT_EQ(d->height, 200);
    EXPECT_EQ(d->font, "MS Sans Serif");
    EXPECT_EQ(d->font_points, 8);
    // One count of the status dialog: the label's id, text and position, and the id and y of the
    // integer field beside it.
    struct Row {
        int label;
        std::string text;
        int lx, ly;
        int field, fy;
    };
    const std::vector<Row> rows = {
        {1027, "Number of Beams:", 12, 10, status_beams_field, 7},
        {1029, "Number of Materials:", 12, 30, status_materials_field, 28},
        {1028, "Number of Sections:", 12, 50, status_sections_field, 48},
        {1030, "Number of Supports:", 10, 74, status_supports_field, 72},
        {1032, "Number of Spring on Nodes:", 10, 94, status_node_springs_field, 92},
        {1034, "Number of Springs on Beams:", 10, 114, status_beam_springs_field, 112},
        {1035, "Number of Loads on Nodes:", 11, 136, status_node_loads_field, 132},
        {1036, "Number of Loads on Beams:", 11, 154, status_beam_loads_field, 152},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const FieldSpec* label = find_field(*d, r.label);
        const FieldSpec* field = find_field(*d, r.field);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(label->kind, FieldKind::label);
        EXPECT_EQ(label->text, r.text);
        EXPECT_EQ(label->x, r.lx);
        EXPECT_EQ(label->y, r.ly);
        // Every label is 100 x 10 units and every count field is 40 x 14 units at x = 120, so only
        // the y positions differ from row to row.
        EXPECT_EQ(label->width, 100);
        EXPECT_EQ(label->height, 10);
        EXPECT_EQ(field->kind, FieldKind::integer);
        EXPECT_EQ(field->x, 120);
        EXPECT_EQ(field->y, r.fy);
        EXPECT_EQ(field->width, 40);
        EXPECT_EQ(field->height, 14);
        // The counts are shown disabled and in bold.
        EXPECT_FALSE(field->enabled);
        EXPECT_TRUE(field->bold);
    }
    // The dialog's button with id 1 is the default OK button, below the eight rows at y = 176.
    const FieldSpec* ok = find_field(*d, 1);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->kind, FieldKind::push_button);
    EXPECT_EQ(ok->text, "OK");
    EXPECT_TRUE(ok->is_default);
    EXPECT_EQ(ok->x, 120);
    EXPECT_EQ(ok->y, 176);
    EXPECT_EQ(ok->width, 40);
    EXPECT_EQ(ok->height, 14);
}

// Every dialog of the program, the tab pages included.
const std::vector<int> all_dialogs = {
    system_view_dialog_id, about_dialog_id,        beams_page_id,          supports_page_id,
    tab_dialog_id,         model_status_dialog_id, picture_pane_dialog_id, node_springs_page_id,
    options_dialog_id,     splash_dialog_id,       terms_dialog_id,        beam_springs_page_id,
    sections_page_id,      node_loads_page_id,     beam_loads_page_id,     materials_page_id};

// Right and bottom are exclusive edges, computed as position plus size.
struct Box {
    int left, top, right, bottom;
};

Box box_of(const FieldSpec& f) {
    return Box{f.x, f.y, f.x + f.width, f.y + f.height};
}

// The comparisons are strict, so boxes that only touch do not overlap. For example, a right edge
// of 60 and a left edge of 60 give 60 < 60, which is false.
bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The bounds are inclusive, so a box contains itself and a control may touch its dialog's edge.
bool contains(const Box& outer, const Box& inner) {
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
           inner.bottom <= outer.bottom;
}

// A group box frames the controls inside it; any other two controls sharing space would hide
// one another.
bool may_share_space(const FieldSpec& a, const FieldSpec& b) {
    // Both orders are tested because the pair loop sees each pair only once, in field order, and
    // the group box may come second.
    return (a.kind == FieldKind::group_box && contains(box_of(a), box_of(b))) ||
           (b.kind == FieldKind::group_box && contains(box_of(b), box_of(a)));
}

TEST(DialogResources, EveryControlLiesInsideItsDialogWithASizeAndAnIdOfItsOwn) {
    for (int id : all_dialogs) {
        SCOPED_TRACE(id);
        const DialogSpec* d = find_dialog_spec(id);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->id, id);
        // The field positions are relative to the dialog, so the dialog's own box starts at 0, 0.
        const Box dialog{0, 0, d->width, d->height};
        for (size_t i = 0; i < d->fields.size(); ++i) {
            const FieldSpec& f = d->fields[i];
            SCOPED_TRACE(f.id);
            EXPECT_GT(f.width, 0);
            EXPECT_GT(f.height, 0);
            EXPECT_TRUE(contains(dialog, box_of(f)));
            // Each field's id is compared with every later field's id, so any duplicate pair is
            // reported once.
            for (size_t j = i + 1; j < d->fields.size(); ++j) EXPECT_NE(f.id, d->fields[j].id);
        }
    }
}

// A grid scrolls inside its own box; the buttons and labels of its page stand beside it.
TEST(DialogResources, EveryGridLiesInsideItsPageAndClearOfItsControls) {
    for (int id : all_dialogs) {
        const DialogSpec* d = find_dialog_spec(id);
        ASSERT_NE(d, nullptr);
        for (const GridSpec& g : d->grids) {
            SCOPED_TRACE(g.id);
            // A grid is not a field, so its box is built here. No field may overlap it, not even a
            // group box, because no frame exemption applies to grids.
            const Box grid{g.x, g.y, g.x + g.width, g.y + g.height};
            EXPECT_GT(g.width, 0);
            EXPECT_GT(g.height, 0);
            EXPECT_TRUE(contains(Box{0, 0, d->width, d->height}, grid));
            for (const FieldSpec& f : d->fields) EXPECT_FALSE(overlap(grid, box_of(f))) << f.id;
        }
    }
}

TEST(DialogResources, NoTwoControlsShareSpaceUnlessAGroupBoxFramesTheOther) {
    for (int id : all_dialogs) {
        const DialogSpec* d = find_dialog_spec(id);
        ASSERT_NE(d, nullptr);
        for (size_t i = 0; i < d->fields.size(); ++i) {
            // Starting j at i + 1 checks each pair once and never compares a field with itself.
            for (size_t j = i + 1; j < d->fields.size(); ++j) {
                const FieldSpec& a = d->fields[i];
                const FieldSpec& b = d->fields[j];
                if (!overlap(box_of(a), box_of(b))) continue;
                EXPECT_TRUE(may_share_space(a, b))
                    << "dialog " << id << ": " << a.id << " and " << b.id << " overlap";
            }
        }
    }
}

// The group box spans 10 to 60 in both x and y, and inside spans 15 to 35 across and 15 to 25
// down.
TEST(DialogResources, TheOverlapRuleSeesSharedSpaceAndFrames) {
    FieldSpec group;
    group.kind = FieldKind::group_box;
    group.x = 10, group.y = 10, group.width = 50, group.height = 50;
    FieldSpec inside;
    inside.x = 15, inside.y = 15, inside.width = 20, inside.height = 10;
    FieldSpec across = inside;
    // Across spans 45 to 65, which passes the group box's right edge at 60.
    across.x = 45;  // reaches out of the group box
    FieldSpec beside = inside;
    // Beside spans 60 to 80, and 60 < 60 is false, so there is no overlap.
    beside.x = 60;  // touches the group box's right edge only
    EXPECT_TRUE(overlap(box_of(group), box_of(inside)));
    EXPECT_TRUE(may_share_space(group, inside));
    EXPECT_TRUE(may_share_space(inside, group));
    EXPECT_TRUE(overlap(box_of(group), box_of(across)));
    EXPECT_FALSE(may_share_space(group, across));
    EXPECT_FALSE(overlap(box_of(group), box_of(beside)));
    FieldSpec neighbour = inside;
    neighbour.x = 25;  // inside the group box too, over half of `inside`
    EXPECT_TRUE(may_share_space(group, neighbour));
    EXPECT_TRUE(overlap(box_of(inside), box_of(neighbour)));
    // Inside (15 to 35) and neighbour (25 to 45) overlap from 25 to 35. Neither of them frames the
    // other, so sharing one group box does not let them overlap.
    EXPECT_FALSE(may_share_space(inside, neighbour));
}

// Zero, a negative number and a number with no resource all give nullptr.
TEST(DialogResources, UnknownNumbersHaveNoResource) {
    EXPECT_EQ(find_dialog_spec(0), nullptr);
    EXPECT_EQ(find_dialog_spec(-105), nullptr);
    EXPECT_EQ(find_dialog_spec(4711), nullptr);
    EXPECT_EQ(find_dialog_spec(main_menu_id), nullptr);  // the menu's number, not a dialog's
}

}  // namespace
}  // namespace kit
