// The Plot Section dialog on the headless kit: the list of sections, the values in cm with
// their display forms, the drawing of the chosen section with its scales, and the cases of
// no sections and of a section without an outline.
#include "ui/plot_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "support/kit_fixture.h"
#include "ui/section_drawing.h"

namespace tarnovel {
namespace {

using kit::DrawItem;
using kit::DrawOp;

constexpr double blank = std::numeric_limits<double>::quiet_NaN();  // leaves a cell empty
constexpr int dialog_id = plot_section_dialog_id, drawing = section_drawing_field,
              list_field = section_list_field;
constexpr int ok = plot_ok_button, cancel = plot_cancel_button;

// The value fields with the texts they show when the dialog is loaded.
const std::map<int, std::string> initial_texts = {
    {plot_name_field, ""},   {plot_height_field, "0.00"}, {plot_area_field, "0.00"},
    {plot_iy_field, "0.0"},  {plot_iz_field, "0.0"},      {plot_iw_field, "0.00"},
    {plot_it_field, "0.00"}, {plot_zs_field, "0.00"},     {plot_zm_field, "0.00"}};

struct Dims {
    double bo, to, hw, tw, bu, tu, r;
};

// Lets googletest print a Dims parameter in failure messages as its seven values joined by
// slashes, for example 150/10/280/8/150/10/0.
void PrintTo(const Dims& d, std::ostream* os) {
    *os << d.bo << "/" << d.to << "/" << d.hw << "/" << d.tw << "/" << d.bu << "/" << d.tu << "/"
        << d.r;
}

// Each test first fills the section table, then scripts presses, choices and probes on the
// presenter, and only then calls run(). The dialog consumes the scripted entries in order while it
// waits, so their order is the order of the user's actions.
class PlotSectionTest : public testing::KitTest {
  protected:
    // Writes one row of the section table: the section number, an empty cell, then the seven Dims
    // values in declaration order. It then selects the table's page before writing the name into
    // column 2 of its grid at the same row, so the number and the name end up in the same row.
    void put_section(int row, double number, const std::string& name, const Dims& d) {
        put_row(section_table, row, {number, blank, d.bo, d.to, d.hw, d.tw, d.bu, d.tu, d.r});
        kit.select_dialog(section_table.page);
        kit.grid(section_table.grid)->put_text(2, row, name);
    }

    // --- What the user does while the dialog waits
    void press(int button) { presenter.push_event({kit::event_push_button, dialog_id, button, 0}); }
    // The action makes the dialog current just long enough to set the list's choice, then restores
    // whichever dialog was current. This leaves the dialog's own code with the selection it had.
    // Choosing alone triggers nothing; only a later OK shows the chosen section.
    void choose(int entry) {
        presenter.push_action([entry](kit::Kit& k) {
            const int previous = k.current_dialog_id();
            k.select_dialog(dialog_id);
            k.put_choice(list_field, entry);
            k.select_dialog(previous);
            return kit::Event{};
        });
    }
    // Counts the probe when it is scripted and again when the presenter runs it. run() compares
    // the two counts, so a probe queued after the point where the dialog stops reading events
    // fails the test instead of being skipped silently.
    void probe(std::function<void(kit::Kit&)> look) {
        ++probes_scripted;
        presenter.push_action([this, look = std::move(look)](kit::Kit& k) {
            ++probes_run;
            look(k);
            return kit::Event{};
        });
    }
    // plot_section_dialog returns once the dialog has closed, which the scripts cause with Cancel.
    // Only then are the probe counts and the unloading checked.
    void run() {
        plot_section_dialog(program);
        EXPECT_EQ(probes_run, probes_scripted) << "a probe was never reached";
        EXPECT_FALSE(kit.is_loaded(dialog_id)) << "the dialog stays loaded";
    }

    static std::string shown(kit::Kit& k, int field) {
        return k.dialog(dialog_id)->field(field)->text;
    }
    static const kit::Surface& surface(kit::Kit& k) { return *k.surface(dialog_id, drawing); }
    // Keeps the display-list items of one operation in drawing order, so tests can index them, for
    // example the first dotted line or the second marker.
    static std::vector<DrawItem> items_of(kit::Kit& k, DrawOp op) {
        std::vector<DrawItem> out;
        for (const DrawItem& item : surface(k).items)
            if (item.op == op) out.push_back(item);
        return out;
    }

    Program program{kit};
    int probes_scripted = 0, probes_run = 0;
};

// The rows hold numbers 12, 3 and 7. The list shows them renumbered as " 1 ", " 2 ", " 3 ".
// Choosing entry 3 shows TWELVE, so the order is 3, 7, 12, ascending by number.
TEST_F(PlotSectionTest, ListsTheRenumberedSectionsWithTheFirstSelectedAndDrawsNothingYet) {
    const Dims d{150, 10, 280, 8, 150, 10, 15};
    put_section(1, 12, "TWELVE", d);
    put_section(2, 3, "THREE", d);
    put_section(3, 7, "SEVEN", d);
    probe([](kit::Kit& k) {
        const kit::Field& list = *k.dialog(dialog_id)->field(list_field);
        EXPECT_EQ(list.entries, (std::vector<std::string>{" 1 ", " 2 ", " 3 "}));
        EXPECT_EQ(list.integer, 1);
        // Loading the dialog draws nothing; the surface gets items only after OK.
        EXPECT_TRUE(surface(k).items.empty());
        for (const auto& [field, text] : initial_texts) EXPECT_EQ(shown(k, field), text) << field;
    });
    choose(3);
    press(ok);
    // The third entry is the section numbered 12 before the renumbering.
    probe([](kit::Kit& k) { EXPECT_EQ(shown(k, plot_name_field), "TWELVE         "); });
    press(cancel);
    run();
    // The dialog is shown once, and semi-modeless.
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0], std::make_pair(dialog_id, kit::show_semi_modeless));
}

// Only the fields listed in texts are compared, so a case may leave out the name or zm.
struct ValuesCase {
    const char* what;
    Dims dims;
    std::map<int, std::string> texts;
};

void PrintTo(const ValuesCase& c, std::ostream* os) {
    *os << c.what;
}

class SectionValuesTest : public PlotSectionTest,
                          public ::testing::WithParamInterface<ValuesCase> {};

TEST_P(SectionValuesTest, OKShowsTheChosenSectionInCentimetres) {
    // A second section is present so that choosing entry 2 actually changes what OK shows; without
    // the choice, OTHER would be shown.
    put_section(1, 1, "OTHER", Dims{100, 10, 200, 6, 100, 10, 0});
    put_section(2, 2, "CHOSEN", GetParam().dims);
    choose(2);
    press(ok);
    // The lambda captures nothing and can still call GetParam because it is a static member of
    // WithParamInterface.
    probe([](kit::Kit& k) {
        for (const auto& [field, text] : GetParam().texts)
            EXPECT_EQ(shown(k, field), text) << field;
    });
    press(cancel);
    run();
}

// Worked numbers for the first case: height 20 + 500 + 12 = 532 mm, shown as 53.20 cm. Area 300·20
// + 500·10 + 150·12 = 12800 mm², shown as 128.00 cm². Centroid from the top edge (60000 + 1350000
// + 946800) / 12800 = 184.125 mm, shown as 18.41. In the second case the plates give 8067.8 mm²,
// and the 84.46 shown also contains the four 21 mm fillets: 4·(1 − π/4)·21² ≈ 378.6 mm².
INSTANTIATE_TEST_SUITE_P(Sections, SectionValuesTest,
                         ::testing::Values(ValuesCase{"welded, unequal flanges",
                                                      {300, 20, 500, 10, 150, 12, 0},
                                                      {{plot_name_field, "CHOSEN         "},
                                                       {plot_height_field, "53.20"},
                                                       {plot_area_field, "128.00"},
                                                       {plot_iy_field, "53355.9"},
                                                       {plot_iz_field, "4841.7"},
                                                       {plot_iw_field, "0.835E+06"},
                                                       {plot_it_field, "101.51"},
                                                       {plot_zs_field, "18.41"},
                                                       {plot_zm_field, "-13.80"}}},
                                           ValuesCase{"rolled, doubly symmetric",
                                                      {180, 13.5, 373, 8.6, 180, 13.5, 21},
                                                      {{plot_height_field, "40.00"},
                                                       {plot_area_field, "84.46"},
                                                       {plot_iy_field, "23128.4"},
                                                       {plot_iz_field, "1314.8"},
                                                       {plot_iw_field, "0.489E+06"},
                                                       {plot_it_field, "51.33"},
                                                       {plot_zs_field, "20.00"}}}));

TEST_F(PlotSectionTest, FieldsShowTheSingleValuesInTheirDisplayForms) {
    struct Case {
        int column;
        double value;
        int field;
        const char* text;
    };
    // Each value is in mm units and is shown in cm units. Area 5380 / 100 = 53.80. Iy 123456789 /
    // 1e4 = 12345.7, with one decimal. It 4321 / 1e4 = 0.43. Iw 1.25e11 / 1e6 = 125000 is shown as
    // 0.125E+06, and 3000 cm⁶ as 0.300E+04, but 3 cm⁶ in fixed form.
    const Case cases[] = {
        {sec_A, 5380, plot_area_field, "53.80"},     {sec_Iw, 1.25e11, plot_iw_field, "0.125E+06"},
        {sec_Iw, 0, plot_iw_field, "0.00"},          {sec_Iw, 3.0e6, plot_iw_field, "3.00"},
        {sec_Iw, 3.0e9, plot_iw_field, "0.300E+04"}, {sec_Iy, 123456789, plot_iy_field, "12345.7"},
        {sec_It, 4321, plot_it_field, "0.43"},       {sec_zs, 150, plot_zs_field, "15.00"},
        {sec_zm, 172.7328, plot_zm_field, "17.27"},
    };
    // The dialog is loaded and made current directly, without the event loop, so
    // show_section_values can write into its fields.
    kit.load_dialog(dialog_id);
    kit.select_dialog(dialog_id);
    for (const Case& c : cases) {
        // A fresh Model for each case keeps every column except the tested one at zero, which
        // makes the single value decide the text.
        Model m;
        m.section_data(4, c.column) = c.value;
        show_section_values(kit, m, 4, "NAME");
        EXPECT_EQ(shown(kit, c.field), c.text) << c.value;
    }
    // The height is the sum of the thicknesses and the web's height, in cm.
    Model m;
    // 10.7 + 278.6 + 10.7 = 300 mm, shown as 30.00 cm.
    m.section_data(4, sec_to) = 10.7;
    m.section_data(4, sec_hw) = 278.6;
    m.section_data(4, sec_tu) = 10.7;
    show_section_values(kit, m, 4, "IPE300");
    EXPECT_EQ(shown(kit, plot_height_field), "30.00");
    EXPECT_EQ(shown(kit, plot_name_field), "IPE300");
}

// What the drawing of a section 300 mm high with flanges 150 mm wide shows.
class SectionDrawingTest : public PlotSectionTest {
  protected:
    // With a single section, OK draws the preselected first entry. The probe copies the items
    // while the dialog is still loaded, because run() ends with it unloaded. The probe also
    // measures one pixel in user units.
    void draw(const Dims& d) {
        put_section(1, 1, "S300", d);
        press(ok);
        probe([this](kit::Kit& k) {
            items = surface(k).items;
            k.select_dialog(dialog_id);
            k.select_surface(drawing);
            // The difference between two neighbouring pixels gives px and py, the size of one
            // pixel in user units. The scales place their labels 8 pixels, and their ticks 5
            // pixels, from the scale lines.
            const auto a = k.pixel_to_user(0, 0), b = k.pixel_to_user(1, 1);
            px = std::fabs(b[0] - a[0]);
            py = std::fabs(b[1] - a[1]);
        });
        press(cancel);
        run();
    }
    std::vector<DrawItem> of(DrawOp op) const {
        std::vector<DrawItem> out;
        for (const DrawItem& item : items)
            if (item.op == op) out.push_back(item);
        return out;
    }
    // The labels of one scale: upright ones under the section, turned ones beside it.
    std::vector<DrawItem> labels(float angle) const {
        std::vector<DrawItem> out;
        for (const DrawItem& item : of(DrawOp::text))
            if (item.text != "S" && item.text != "M" && item.text_angle == angle)
                out.push_back(item);
        return out;
    }

    std::vector<DrawItem> items;
    float px = 0, py = 0;
};

// Both parameter sets add up to 300 mm in double: 10 + 280 + 10 and 10.7 + 278.6 + 10.7.
class ThreeHundredTest : public SectionDrawingTest, public ::testing::WithParamInterface<Dims> {};

// Flanges 150 mm wide, 300 mm high, centroid at half the height: with thicknesses of whole
// millimetres, and with those of a rolled section whose single-precision sum misses 300.
INSTANTIATE_TEST_SUITE_P(Sections, ThreeHundredTest,
                         ::testing::Values(Dims{150, 10, 280, 8, 150, 10, 0},
                                           Dims{150, 10.7, 278.6, 7.1, 150, 10.7, 15}));

TEST_P(ThreeHundredTest, SevenTicksOnEachScaleLabelledInMillimetres) {
    draw(GetParam());
    ASSERT_FALSE(items.empty());
    // The view is square at ±0.7 · 300 = ±210 for both sections, so the float sum of the second
    // section does not change it.
    const kit::View& view = items.front().view;
    EXPECT_NEAR(view.x1, -210, 1e-3);
    EXPECT_NEAR(view.x2, 210, 1e-3);
    EXPECT_NEAR(view.y1, -210, 1e-3);
    EXPECT_NEAR(view.y2, 210, 1e-3);

    // The x labels step by 25 over ±75, half of the 150 mm flange. The y labels step by 50 over
    // ±150, half of the 300 mm height. Each scale has seven labels.
    const std::vector<DrawItem> x_labels = labels(0), y_labels = labels(90);
    const std::vector<std::string> x_texts = {"-75", "-50", "-25", "0", "25", "50", "75"};
    const std::vector<std::string> y_texts = {"-150", "-100", "-50", "0", "50", "100", "150"};
    ASSERT_EQ(x_labels.size(), 7u);
    ASSERT_EQ(y_labels.size(), 7u);
    for (size_t k = 0; k < 7; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        EXPECT_EQ(x_labels[k].text, x_texts[k]);
        EXPECT_FLOAT_EQ(x_labels[k].x1, -75.0f + 25.0f * k);
        // The x scale lies at y = −165, 15 below the bottom edge at −150. Its labels sit 8 pixels
        // lower still.
        EXPECT_NEAR(x_labels[k].y1, -165 - 8 * py, 1e-3);
        EXPECT_EQ(y_labels[k].text, y_texts[k]);
        // The y scale lies at x = −90, 15 left of the flange edge at −75. Its turned labels sit 8
        // pixels further left.
        EXPECT_NEAR(y_labels[k].x1, -90 - 8 * px, 1e-3);
        EXPECT_NEAR(y_labels[k].y1, -150.0f + 50.0f * k, 1e-3);
        EXPECT_EQ(y_labels[k].justify, kit::Justify::centre);
        EXPECT_EQ(y_labels[k].font_family, 102);
    }
    // The scale lines with their ticks pointing into the drawing, solid and 2 wide.
    int x_ticks = 0, y_ticks = 0;
    auto near = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    for (const DrawItem& line : of(DrawOp::line)) {
        // Only solid lines belong to the scales; the dotted axes are skipped.
        if (line.line_type != kit::line_solid) continue;
        EXPECT_EQ(line.line_width, 2);
        // A tick on the x scale is vertical and rises 5 pixels from y = −165, so a positive length
        // means it points into the drawing.
        if (near(line.y1, -165) && line.x1 == line.x2) {
            EXPECT_NEAR(line.y2 - line.y1, 5 * py, 1e-3);
            ++x_ticks;
        }
        if (near(line.x1, -90) && line.y1 == line.y2) {
            EXPECT_NEAR(line.x2 - line.x1, 5 * px, 1e-3);
            ++y_ticks;
        }
    }
    EXPECT_EQ(x_ticks, 7);
    EXPECT_EQ(y_ticks, 7);
}

TEST_F(SectionDrawingTest, OutlineAxesAndMarkersWithTheirSettings) {
    // zs = 184.125 and zm = -138.0061: the centroid 81.875 above the middle of 532 mm.
    draw(Dims{300, 20, 500, 10, 150, 12, 0});
    const std::vector<DrawItem> polygons = of(DrawOp::polygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].points.size(), 13u);
    EXPECT_EQ(polygons[0].colour, kit::colour_by_name("blue"));
    EXPECT_EQ(polygons[0].line_width, 2);
    EXPECT_EQ(polygons[0].fill_style, kit::fill_hatched);
    EXPECT_EQ(polygons[0].fill_density, 1);
    EXPECT_EQ(polygons[0].fill_direction, 1);

    // The origin lies at half the height and y grows upwards, while zs is measured down from the
    // top edge: 532 / 2 − 184.125 = 81.875.
    const float H = 532, y_c = H / 2 - 184.125f;
    std::vector<DrawItem> dotted;
    for (const DrawItem& line : of(DrawOp::line))
        if (line.line_type == kit::line_dotted) dotted.push_back(line);
    ASSERT_EQ(dotted.size(), 2u);
    // The horizontal axis spans ±0.51 of the first width, 300, that is ±153. The vertical axis
    // spans ±0.52 · 532.
    EXPECT_FLOAT_EQ(dotted[0].x1, -0.51f * 300);
    EXPECT_FLOAT_EQ(dotted[0].x2, 0.51f * 300);
    EXPECT_FLOAT_EQ(dotted[0].y1, y_c);
    EXPECT_FLOAT_EQ(dotted[0].y2, y_c);
    EXPECT_FLOAT_EQ(dotted[1].y1, -0.52f * H);
    EXPECT_FLOAT_EQ(dotted[1].y2, 0.52f * H);
    EXPECT_EQ(dotted[1].x1, 0.0f);
    EXPECT_EQ(dotted[1].colour, kit::colour_by_name("black"));
    EXPECT_EQ(dotted[1].line_width, 1);

    const std::vector<DrawItem> markers = of(DrawOp::marker);
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].marker, kit::marker_circle);
    EXPECT_FLOAT_EQ(markers[0].y1, y_c);
    EXPECT_EQ(markers[0].colour, kit::colour_by_name("black"));
    EXPECT_EQ(markers[1].marker, kit::marker_square_cross);
    // zm is −138.0061, so the marker sits at 81.875 + 138.0061 ≈ 219.88.
    EXPECT_NEAR(markers[1].y1, y_c + 138.0061f, 1e-3);  // the shear centre above the centroid
    EXPECT_EQ(markers[1].colour, kit::colour_by_name("magenta"));
    for (const DrawItem& m : markers) {
        EXPECT_EQ(m.x1, 0.0f);
        EXPECT_FLOAT_EQ(m.char_width, 0.04f);
        EXPECT_FLOAT_EQ(m.char_height, 0.04f);
        EXPECT_EQ(m.line_width, 2);
    }
    // D = 0.7 · 532 = 372.4, so S is drawn at x = 37.24 at the centroid's height and M at x =
    // −37.24.
    const float D = 0.7f * H;
    const std::vector<DrawItem> texts = of(DrawOp::text);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "S");
    EXPECT_FLOAT_EQ(texts[0].x1, 0.1f * D);
    EXPECT_FLOAT_EQ(texts[0].y1, y_c);
    EXPECT_EQ(texts[1].text, "M");
    EXPECT_FLOAT_EQ(texts[1].x1, -0.1f * D);
    EXPECT_EQ(texts[1].colour, kit::colour_by_name("magenta"));
    EXPECT_EQ(texts[1].text_angle, 0.0f);
}

TEST_F(SectionDrawingTest, AnInvertedTHasNoHorizontalAxis) {
    // The first width is 0, so the horizontal axis, at ±0.51 of that width, shrinks to a single
    // point. It is still drawn and counted as one of the two dotted lines.
    draw(Dims{0, 0, 500, 10, 200, 12, 5});
    const std::vector<DrawItem> polygons = of(DrawOp::polygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].points.size(), 15u);
    int dotted = 0;
    for (const DrawItem& line : of(DrawOp::line)) {
        if (line.line_type != kit::line_dotted) continue;
        ++dotted;
        if (line.y1 == line.y2) {
            EXPECT_EQ(line.x1, line.x2) << "the horizontal axis has a length";
        }
    }
    EXPECT_EQ(dotted, 2);
}

// The surface revision is captured before OK. An unchanged revision shows that OK did not even
// clear the surface.
TEST_F(PlotSectionTest, WithoutSectionsOKDrawsNothingAndChangesNoField) {
    int revision = -1;
    probe([&](kit::Kit& k) {
        EXPECT_TRUE(k.dialog(dialog_id)->field(list_field)->entries.empty());
        revision = surface(k).revision;
    });
    press(ok);
    probe([&](kit::Kit& k) {
        EXPECT_EQ(surface(k).revision, revision);
        EXPECT_TRUE(surface(k).items.empty());
        for (const auto& [field, text] : initial_texts) EXPECT_EQ(shown(k, field), text) << field;
    });
    press(cancel);
    run();
    EXPECT_TRUE(presenter.boxes.empty());
}

// PLAIN is drawn first, so the empty polygon list after NARROW shows that the field was cleared
// before the axes and markers were drawn.
TEST_F(PlotSectionTest, ASectionWithoutOutlineClearsTheFieldAndDrawsAxesAndMarkersOnly) {
    put_section(1, 1, "PLAIN", Dims{150, 10, 280, 8, 150, 10, 15});
    put_section(2, 2, "NARROW", Dims{1, 10, 200, 0.5, 1, 10, 0.2});  // flanges of 1 mm, r > 0
    press(ok);
    probe([](kit::Kit& k) { EXPECT_EQ(items_of(k, DrawOp::polygon).size(), 1u); });
    choose(2);
    press(ok);
    probe([](kit::Kit& k) {
        EXPECT_TRUE(items_of(k, DrawOp::polygon).empty()) << "the earlier outline is drawn again";
        EXPECT_EQ(items_of(k, DrawOp::marker).size(), 2u);
        int dotted = 0;
        for (const DrawItem& line : items_of(k, DrawOp::line))
            dotted += line.line_type == kit::line_dotted;
        EXPECT_EQ(dotted, 2);
        EXPECT_EQ(shown(k, plot_name_field), "NARROW         ");
    });
    press(cancel);
    run();
}

// Pressing OK twice on the same section leaves the same number of items, so each OK replaces the
// display list instead of adding to it.
TEST_F(PlotSectionTest, EachOKRedrawsTheWholeField) {
    put_section(1, 1, "A", Dims{150, 10, 280, 8, 150, 10, 15});
    put_section(2, 2, "B", Dims{300, 20, 500, 10, 150, 12, 0});
    size_t first = 0;
    press(ok);
    probe([&](kit::Kit& k) { first = surface(k).items.size(); });
    press(ok);
    probe([&](kit::Kit& k) { EXPECT_EQ(surface(k).items.size(), first); });
    choose(2);
    probe([&](kit::Kit& k) {
        // Choosing another section changes nothing until OK.
        EXPECT_EQ(shown(k, plot_name_field), "A              ");
        // A, with r = 15, has a 25-point outline; B, with r = 0, has 13.
        EXPECT_EQ(items_of(k, DrawOp::polygon).at(0).points.size(), 25u);
    });
    press(ok);
    probe([&](kit::Kit& k) {
        EXPECT_EQ(shown(k, plot_name_field), "B              ");
        EXPECT_EQ(items_of(k, DrawOp::polygon).at(0).points.size(), 13u);
    });
    press(cancel);
    run();
}

// The check runs when the dialog opens and reports the bad section once, with its number padded.
// The LATER section that follows it shows zero properties even though its own dimensions are
// valid.
TEST_F(PlotSectionTest, TheSectionCheckReportsWhenTheDialogOpensAndLaterSectionsShowZero) {
    put_section(1, 1, "GOOD", Dims{150, 10, 280, 8, 150, 10, 15});
    put_section(2, 2, "BAD", Dims{100, 10, 200, 60, 100, 10, 30});  // 60 + 60 > 100
    put_section(3, 3, "LATER", Dims{150, 10, 280, 8, 150, 10, 15});
    probe([this](kit::Kit&) {
        ASSERT_EQ(box_texts().size(), 1u);
        EXPECT_EQ(box_texts()[0], "Incorrect data section No.     2");
    });
    choose(3);
    press(ok);
    probe([](kit::Kit& k) {
        EXPECT_EQ(shown(k, plot_area_field), "0.00");
        // 10 + 280 + 10 = 300 mm, shown as 30.00 cm.
        EXPECT_EQ(shown(k, plot_height_field), "30.00");  // the height comes from the dimensions
        // zs = zm = 0: the centroid and the shear centre on the top edge.
        const std::vector<DrawItem> markers = items_of(k, DrawOp::marker);
        ASSERT_EQ(markers.size(), 2u);
        // With zs = 0 the centroid lies at 150 − 0 = 150, the top edge. With zm = 0 the shear
        // centre, at the centroid minus zm, lies there too.
        EXPECT_FLOAT_EQ(markers[0].y1, 150);
        EXPECT_FLOAT_EQ(markers[1].y1, 150);
    });
    press(cancel);
    run();
    // OK does not run the check again, so the count stays at the single box shown at opening.
    EXPECT_EQ(presenter.boxes.size(), 1u);  // nothing reported again on OK
}

// Plates without area (a top flange without thickness, no web height, a bottom flange
// without width) pass the section check; the centroid is then 0/0. The fields and the
// scale of heights above the centroid say that it is no number, where "0.00" was shown.
TEST_F(PlotSectionTest, ASectionWithoutAreaShowsNaNNotZero) {
    // The plates give 100·0 + 0·8 + 0·10 = 0 mm² of area. The height, 0 + 0 + 10 = 10 mm, still
    // shows as 1.00.
    put_section(1, 1, "NOAREA", Dims{100, 0, 0, 8, 0, 10, 0});
    press(ok);
    probe([](kit::Kit& k) {
        EXPECT_EQ(shown(k, plot_area_field), "0.00");    // A = 0
        EXPECT_EQ(shown(k, plot_zs_field), "NaN");       // zs
        EXPECT_EQ(shown(k, plot_zm_field), "NaN");       // zm
        EXPECT_EQ(shown(k, plot_iy_field), "NaN");       // Iy about the centroid
        EXPECT_EQ(shown(k, plot_height_field), "1.00");  // the height comes from the dimensions
        // The x scale is labelled as ever; the heights above the centroid are not numbers.
        int labels = 0;
        for (const DrawItem& text : items_of(k, DrawOp::text)) {
            EXPECT_EQ(text.text_angle, 0.0f) << text.text;
            // Every text is upright, so the turned y labels are absent. The seven upright ones are
            // the x scale's labels, with S and M left out of the count.
            labels += text.text_angle == 0.0f && text.text != "S" && text.text != "M";
        }
        EXPECT_EQ(labels, 7);
    });
    press(cancel);
    run();
    EXPECT_TRUE(presenter.boxes.empty());
}

}  // namespace
}  // namespace tarnovel
