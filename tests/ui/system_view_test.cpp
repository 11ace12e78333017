/*
 * Checks how the system view draws a continuous beam from the filled tables. Each test fills grid
 * rows with `put_row`, picks check boxes, and draws with `draw_system_view`. It then inspects the
 * items the presenter recorded. The fixture's `draw_symbols` splits off the first item, which must
 * be the black member line of width 2. Tests then group the rest by drawing operation and colour
 * with `of` and compare positions through `expect_places`, whose y values are pixels turned into
 * view units by `py()`. Separate cases cover `load_arrow_angle` on a bare `Model`, the limit
 * field, error boxes, and single-precision point positions.
 */
#include "ui/system_view.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "support/ui_fixture.h"

namespace tarnovel {
namespace {

using kit::DrawItem;
using kit::DrawOp;
using testing::expect_places;
using testing::Place;
using testing::texts_of;

constexpr double blank = std::numeric_limits<double>::quiet_NaN();  // leaves a cell empty

// The check boxes of the view, in the order of the dialog.
const int all_boxes[] = {box_point_symbols,    box_support_symbols, box_point_springs,
                         box_beam_springs,     box_point_loads,     box_beam_loads,
                         box_point_numbers,    box_beam_numbers,    box_ndiv_numbers,
                         box_material_numbers, box_section_numbers, box_support_numbers};
// The same four check boxes the program turns on at start-up.
const int start_up_boxes[] = {box_support_symbols, box_point_symbols, box_point_numbers,
                              box_ndiv_numbers};

class SystemViewTest : public testing::ProgramTest {
  protected:
    // Two spans of 2000 and 3000 mm on one valid section, supported at both ends: the points
    // lie at x = 0, 2000 and 5000, the middles of the beams at 1000 and 3500.
    void put_two_spans() {
        // Beam rows hold number, length, section number and material number. The two beams end at
        // x = 2000 and 5000.
        put_row(beam_table, 1, {1, 2000, 1, 1});
        put_row(beam_table, 2, {2, 3000, 1, 1});
        put_row(material_table, 1, {1, 210000, 0.3, 235});
        put_row(section_table, 1, {1, blank, 100, 10, 200, 6, 100, 10, 0});
        // Support rows start with the point they sit at: points 1 and 3, the two ends of the beam
        // line.
        put_row(support_table, 1, {1, 1, 1, 1, 1, 0, 0, 0});
        put_row(support_table, 2, {3, 0, 1, 1, 1, 0, 0, 0});
    }

    // Every box is cleared first, so boxes checked for an earlier drawing in the same test do not
    // carry over.
    void set_only(std::initializer_list<int> boxes) {
        for (int id : all_boxes) set_check(id, false);
        for (int id : boxes) set_check(id, true);
    }

    void set_start_up_boxes() {
        for (int id : all_boxes) set_check(id, false);
        for (int id : start_up_boxes) set_check(id, true);
    }

    // Draws the view; returns what was drawn after the member line, which must come first.
    std::vector<DrawItem> draw_symbols() {
        draw_system_view(program);
        std::vector<DrawItem> items = drawn_items();
        EXPECT_FALSE(items.empty());
        if (items.empty()) return items;
        // The member line is kept in the fixture, so tests can read its ends and view range after
        // the call.
        member_line = items.front();
        EXPECT_EQ(member_line.op, DrawOp::line);
        EXPECT_EQ(member_line.line_width, 2);
        EXPECT_EQ(member_line.colour, kit::colour_by_name("black"));
        items.erase(items.begin());
        return items;
    }

    // Holds the member line of the last `draw_symbols` call; it is only valid after such a call.
    DrawItem member_line;
};

TEST_F(SystemViewTest, StartUpPictureShowsMemberCrossesPyramidsPointAndNdivNumbersOnly) {
    put_two_spans();
    set_start_up_boxes();
    const std::vector<DrawItem> items = draw_symbols();

    EXPECT_FLOAT_EQ(member_line.x1, 0);
    EXPECT_FLOAT_EQ(member_line.x2, 5000);
    EXPECT_EQ(member_line.y1, 0);
    EXPECT_EQ(member_line.y2, 0);
    // The view adds 10% of the 5000 mm total length on each side: -500 to 5500. Its height runs
    // from -50 to 50.
    EXPECT_FLOAT_EQ(member_line.view.x1, -500);
    EXPECT_FLOAT_EQ(member_line.view.x2, 5500);
    EXPECT_EQ(member_line.view.y1, -50);
    EXPECT_EQ(member_line.view.y2, 50);
    const kit::PixelSize pixels =
        presenter.field_pixels(kit, system_view_dialog_id, system_drawing_field);
    ASSERT_GT(pixels.height, 0);
    // `py()` is the size of one pixel in view units: the view height of 100 divided by the field's
    // height in pixels.
    EXPECT_NEAR(py(), 100.0 / pixels.height, 1e-4);

    const auto crosses = of(items, DrawOp::marker, "black");
    const auto pyramids = of(items, DrawOp::marker, "blue");
    const auto point_numbers = of(items, DrawOp::text, "black");
    const auto ndiv_numbers = of(items, DrawOp::text, "magenta");
    // The four groups must account for every item, so nothing else was drawn.
    EXPECT_EQ(items.size(),
              crosses.size() + pyramids.size() + point_numbers.size() + ndiv_numbers.size());
    // Symbols before numbers, each group in the order of its table.
    std::vector<DrawItem> in_order = crosses;
    for (const auto* group : {&pyramids, &point_numbers, &ndiv_numbers})
        in_order.insert(in_order.end(), group->begin(), group->end());
    ASSERT_EQ(in_order.size(), items.size());
    // Only operation and colour are compared, so this checks the order of the groups, not their
    // contents.
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].op, in_order[i].op) << i;
        EXPECT_EQ(items[i].colour, in_order[i].colour) << i;
    }
    expect_places(crosses, {{0, 0}, {2000, 0}, {5000, 0}}, py());
    // Pyramids sit 5 pixels from the beam line at the two supported points. The numbers sit 15
    // pixels off at the points and at the beam middles.
    expect_places(pyramids, {{0, -5}, {5000, -5}}, py());
    expect_places(point_numbers, {{0, -15}, {2000, -15}, {5000, -15}}, py());
    expect_places(ndiv_numbers, {{1000, -15}, {3500, -15}}, py());
    EXPECT_EQ(texts_of(point_numbers), (std::vector<std::string>{"1", "2", "3"}));
    // A limit of 0 (the program's start) gives the fewest elements, 2 a beam.
    EXPECT_EQ(texts_of(ndiv_numbers), (std::vector<std::string>{"2", "2"}));
    for (const DrawItem& c : crosses) EXPECT_EQ(c.marker, kit::marker_cross);
    for (const DrawItem& p : pyramids) EXPECT_EQ(p.marker, kit::marker_pyramid);
    EXPECT_TRUE(presenter.boxes.empty());
}

// How a group's items are drawn; 0 for what is not checked.
struct Look {
    int marker;
    int line_width;
    float char_width, char_height;
};

// Marker kind, line width and character size per group. Numbers set only the character size;
// arrows and load lines set only a width.
const Look cross_look{kit::marker_cross, 1, 0.015f, 0.035f};
const Look pyramid_look{kit::marker_pyramid, 2, 0.03f, 0.04f};
const Look spring_look{kit::marker_triangles, 1, 0.03f, 0.04f};
const Look arrow_look{0, 2, 0, 0};
const Look load_line_look{0, 3, 0, 0};
const Look number_look{0, 0, 0.015f, 0.04f};

// One group alone: what it draws, where, and how.
struct GroupCase {
    const char* name;
    int box;
    DrawOp op;
    const char* colour;
    Look look;
    std::vector<Place> places;
    // Beam springs draw at the middle of beam 1 (x 1000). The beam load on beam 2 draws a line
    // from x 2000, 4 pixels off the axis.
    std::vector<std::string> texts;  // numbers only
};

// clang-format off
const std::vector<GroupCase> group_cases = {
    {"point crosses",    box_point_symbols,    DrawOp::marker, "black",   cross_look,
     {{0, 0}, {2000, 0}, {5000, 0}}, {}},
    {"support pyramids", box_support_symbols,  DrawOp::marker, "blue",    pyramid_look,
     {{0, -5}, {5000, -5}}, {}},
    {"point springs",    box_point_springs,    DrawOp::marker, "magenta", spring_look,
     {{2000, 0}}, {}},
    {"beam springs",     box_beam_springs,     DrawOp::marker, "green",   spring_look,
     {{1000, 0}}, {}},
    {"point loads",      box_point_loads,      DrawOp::arrow,  "red",     arrow_look,
     {{2000, 0}}, {}},
    {"beam loads",       box_beam_loads,       DrawOp::line,   "red",     load_line_look,
     {{2000, 4}}, {}},
    {"point numbers",    box_point_numbers,    DrawOp::text,   "black",   number_look,
     {{0, -15}, {2000, -15}, {5000, -15}}, {"1", "2", "3"}},
    {"beam numbers",     box_beam_numbers,     DrawOp::text,   "black",   number_look,
     {{1000, 12}, {3500, 12}}, {"1", "2"}},
    {"ndiv numbers",     box_ndiv_numbers,     DrawOp::text,   "magenta", number_look,
     {{1000, -15}, {3500, -15}}, {"2", "2"}},
    {"material numbers", box_material_numbers, DrawOp::text,   "green",   number_look,
     {{1000, -15}, {3500, -15}}, {"2", "1"}},
    {"section numbers",  box_section_numbers,  DrawOp::text,   "red",     number_look,
     {{1000, -15}, {3500, -15}}, {"1", "2"}},
    {"support numbers",  box_support_numbers,  DrawOp::text,   "blue",    number_look,
     {{0, 12}, {5000, 12}}, {"1", "2"}},
};
// clang-format on

TEST_F(SystemViewTest, EachCheckBoxDrawsItsGroupAlone) {
    put_two_spans();
    // Beam 1 takes section 1 and material 2, beam 2 section 2 and material 1, so the expected
    // material texts are "2","1" and the section texts "1","2".
    put_row(beam_table, 1, {1, 2000, 1, 2});  // material and section numbers that differ
    put_row(beam_table, 2, {2, 3000, 2, 1});
    put_row(material_table, 2, {2, 210000, 0.3, 355});
    put_row(section_table, 2, {2, blank, 120, 12, 200, 6, 120, 12, 0});
    put_row(node_spring_table, 1, {2, 100, 0, 0, 0, 0, 0});
    put_row(beam_spring_table, 1, {1, 10, 0, 0, 0, 0, 0});
    put_row(node_load_table, 1, {2, 0, 10, 0, 0});
    put_row(beam_load_table, 1, {2, 0, 5, 0});
    for (const GroupCase& c : group_cases) {
        SCOPED_TRACE(c.name);
        set_only({c.box});
        const std::vector<DrawItem> items = draw_symbols();
        // The exact count makes sure the single checked box draws nothing from the other groups.
        ASSERT_EQ(items.size(), c.places.size());
        EXPECT_EQ(of(items, c.op, c.colour).size(), items.size());
        expect_places(items, c.places, py());
        if (c.op == DrawOp::text) {
            EXPECT_EQ(texts_of(items), c.texts);
            for (const DrawItem& t : items) {
                EXPECT_EQ(t.font_family, 101);
                EXPECT_EQ(t.justify, kit::Justify::centre);
                EXPECT_TRUE(t.centre_vertically);
                EXPECT_EQ(t.text_angle, 0);
            }
        }
        // Look fields left at 0 are skipped, since that group does not set the value.
        for (const DrawItem& item : items) {
            if (c.look.marker != 0) {
                EXPECT_EQ(item.marker, c.look.marker);
            }
            if (c.look.line_width != 0) {
                EXPECT_EQ(item.line_width, c.look.line_width);
            }
            if (c.look.char_width != 0) {
                EXPECT_FLOAT_EQ(item.char_width, c.look.char_width);
            }
            if (c.look.char_height != 0) {
                EXPECT_FLOAT_EQ(item.char_height, c.look.char_height);
            }
            // The beam-load line runs from the start of beam 2 to its end at 5000 and stays level.
            if (c.op == DrawOp::line) {
                EXPECT_FLOAT_EQ(item.x2, 5000);
                EXPECT_FLOAT_EQ(item.y2, item.y1);
            }
        }
    }
}

TEST_F(SystemViewTest, WithEveryCheckBoxOffOnlyTheMemberLineIsDrawn) {
    put_two_spans();
    // Spring and load rows exist, yet with every box off only the member line is drawn.
    put_row(node_spring_table, 1, {2, 100, 0, 0, 0, 0, 0});
    put_row(beam_load_table, 1, {1, 0, 5, 0});
    set_only({});
    EXPECT_TRUE(draw_symbols().empty());
    EXPECT_FLOAT_EQ(member_line.x2, 5000);
}

// The drawing state carries over from one group to the next. Each check reads the state left after
// the last group drawn.
TEST_F(SystemViewTest, GroupsLeaveTheirSettingsToTheNextExceptTheLoadLineWidths) {
    put_two_spans();
    put_row(node_spring_table, 1, {2, 100, 0, 0, 0, 0, 0});
    put_row(node_load_table, 1, {2, 0, 10, 0, 0});
    put_row(beam_load_table, 1, {1, 0, 5, 0});

    // Springs set no line width of their own: after the supports they draw with 2.
    set_only({box_support_symbols, box_point_springs});
    auto springs = of(draw_symbols(), DrawOp::marker, "magenta");
    ASSERT_EQ(springs.size(), 1u);
    EXPECT_EQ(springs[0].line_width, 2);
    EXPECT_EQ(kit.draw_state().line_width, 2);  // nothing restores it

    // Point loads draw with 2 and put 1 back, so the beam loads' 3 is theirs alone.
    set_only({box_support_symbols, box_point_loads});
    draw_symbols();
    EXPECT_EQ(kit.draw_state().line_width, 1);
    set_only({box_point_loads, box_beam_loads});
    draw_symbols();
    // Beam loads come after point loads and still leave a width of 1, so the 3 does not leak past
    // them.
    EXPECT_EQ(kit.draw_state().line_width, 1);

    // Loads set no character size: their arrows carry the springs' size.
    set_only({box_point_springs, box_point_loads});
    const auto arrows = of(draw_symbols(), DrawOp::arrow, "red");
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_FLOAT_EQ(arrows[0].char_width, 0.03f);
    EXPECT_FLOAT_EQ(arrows[0].char_height, 0.04f);
    // The numbers' font is the last size set, and the drawing ends in black.
    EXPECT_FLOAT_EQ(kit.draw_state().char_width, 0.015f);
    EXPECT_FLOAT_EQ(kit.draw_state().char_height, 0.04f);
    EXPECT_EQ(kit.draw_state().colour, kit::colour_by_name("black"));
}

TEST_F(SystemViewTest, PointLoadArrowsPointAlongTheLoadWithTheirTipAtThePoint) {
    struct Case {
        double Fx, Fz;
        float angle;
    };
    // The angle follows atan2(-Fz, Fx) in degrees within 0 to 360. For Fx 1 and Fz 1, atan2(-1, 1)
    // is -45, giving 315. A zero load takes 270, the same as a downward load.
    const Case cases[] = {{0, 0, 270}, {0, 10, 270}, {0, -10, 90}, {5, 0, 0},    {-5, 0, 180},
                          {1, 1, 315}, {1, -1, 45},  {-1, 1, 225}, {-1, -1, 135}};
    put_two_spans();
    set_only({box_point_loads});
    for (const Case& c : cases) {
        SCOPED_TRACE("Fx " + std::to_string(c.Fx) + " Fz " + std::to_string(c.Fz));
        // The row puts the load at point 2, so the arrow's tip is at x 2000 on the beam line.
        put_row(node_load_table, 1, {2, c.Fx, c.Fz, 0, 3});
        const auto arrows = of(draw_symbols(), DrawOp::arrow, "red");
        ASSERT_EQ(arrows.size(), 1u);
        EXPECT_NEAR(arrows[0].arrow_angle, c.angle, 1e-3);
        EXPECT_FLOAT_EQ(arrows[0].x1, 2000);
        EXPECT_EQ(arrows[0].y1, 0);
        EXPECT_EQ(arrows[0].arrow_length, 25);
        EXPECT_EQ(arrows[0].head_size, 7);
        EXPECT_EQ(arrows[0].head_type, 1);
        // The same angle comes from `load_arrow_angle` on the model's first load row.
        EXPECT_NEAR(load_arrow_angle(program.model, 1), c.angle, 1e-3);
    }
}

TEST_F(SystemViewTest, ArrowAngleTakesTheForcesInSinglePrecisionWithStrictTests) {
    // The threshold the cases below sit on, with the forces taken as single-precision values.
    const float eps = 1e-20f;
    // A double just below eps that rounds to eps in single precision.
    const double below_eps =
        static_cast<double>(eps) -
        0.25 * (static_cast<double>(eps) - static_cast<double>(std::nextafter(eps, 0.0f)));
    ASSERT_LT(below_eps, static_cast<double>(eps));
    ASSERT_EQ(static_cast<float>(below_eps), eps);
    struct Case {
        const char* name;
        double Fx, Fz;
        float angle;
    };
    const Case cases[] = {
        // |Fx| + |Fz| equal to eps is no zero load: the sign of Fx decides.
        {"Fx of -eps alone", -static_cast<double>(eps), 0, 180},
        {"Fx rounding up to -eps", -below_eps, 0, 180},
        // Both halves of eps: not a zero load, Fx too small, so Fz's sign decides.
        {"halves, Fz up", static_cast<double>(eps / 2), -static_cast<double>(eps / 2), 90},
        {"quarters, below eps in sum", static_cast<double>(eps / 4), -static_cast<double>(eps / 4),
         270},
        {"Fz of -eps, Fx of eps", static_cast<double>(eps), -static_cast<double>(eps), 45},
        {"steep, Fx > 0, Fz > 0", 1, 1000, 270.0573f},
        {"flat, Fx < 0, Fz < 0", -1000, -1, 179.9427f},
    };
    Model m;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Row 4, columns 2 and 3 hold Fx and Fz on a fresh model.
        m.node_load_data(4, 2) = c.Fx;
        m.node_load_data(4, 3) = c.Fz;
        EXPECT_NEAR(load_arrow_angle(m, 4), c.angle, 1e-3);
    }
}

TEST_F(SystemViewTest, ArrowAngleOfARowOutsideTheArrayIsThatOfNoLoad) {
    Model m;
    // Rows 1 to 21 accept values. Row 21 with Fx 5 gives 0, while rows outside that range give
    // 270, as for no load.
    for (int row = 1; row <= 21; ++row) m.node_load_data(row, 2) = 5;
    for (int row : {0, -1, 22, 1000}) EXPECT_EQ(load_arrow_angle(m, row), 270.0f) << row;
    EXPECT_EQ(load_arrow_angle(m, 21), 0.0f);
}

TEST_F(SystemViewTest, BeamLoadLineLiesBelowForPositiveHeightAndAboveOtherwise) {
    struct Case {
        double qx, qz, z_qz;
        float y_pixels;
    };
    // Only a strictly positive height puts the line at -4 pixels; 0.001 counts, 0 does not. qx and
    // qz do not change the side.
    const Case cases[] = {{0, 5, 100, -4}, {0, 5, 0, 4},      {0, 5, -100, 4},
                          {0, 0, 0, 4},    {0, 0, 0.001, -4}, {2, -3, 50, -4}};
    put_two_spans();
    set_only({box_beam_loads});
    for (const Case& c : cases) {
        SCOPED_TRACE("z_qz " + std::to_string(c.z_qz));
        put_row(beam_load_table, 1, {1, c.qx, c.qz, c.z_qz});
        const auto lines = of(draw_symbols(), DrawOp::line, "red");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].line_width, 3);
        // The line covers beam 1 alone, from 0 to 2000.
        EXPECT_FLOAT_EQ(lines[0].x1, 0);
        EXPECT_FLOAT_EQ(lines[0].x2, 2000);
        EXPECT_NEAR(lines[0].y1, c.y_pixels * py(), 1e-5);
        EXPECT_NEAR(lines[0].y2, c.y_pixels * py(), 1e-5);
    }
}

TEST_F(SystemViewTest, RowsThatNameNoPointOrBeamOfTheMemberLeaveNoMark) {
    struct Case {
        const char* name;
        const TableInfo& table;
        std::vector<double> row;
        std::vector<int> boxes;
    };
    // Two beams give points 1 to 3 and beams 1 and 2, so every row here names something outside
    // that range or below 1.
    const Case cases[] = {
        {"support at 0",
         support_table,
         {0, 1, 1, 1, 1, 1, 1, 1},
         {box_support_symbols, box_support_numbers}},
        {"support at 4",
         support_table,
         {4, 1, 1, 1, 1, 1, 1, 1},
         {box_support_symbols, box_support_numbers}},
        {"support at -2",
         support_table,
         {-2, 1, 1, 1, 1, 1, 1, 1},
         {box_support_symbols, box_support_numbers}},
        {"spring at 0", node_spring_table, {0, 100, 0, 0, 0, 0, 0}, {box_point_springs}},
        {"spring at 4", node_spring_table, {4, 100, 0, 0, 0, 0, 0}, {box_point_springs}},
        {"beam spring on 0", beam_spring_table, {0, 10, 0, 0, 0, 0, 0}, {box_beam_springs}},
        {"beam spring on 3", beam_spring_table, {3, 10, 0, 0, 0, 0, 0}, {box_beam_springs}},
        {"point load at 0", node_load_table, {0, 1, 1, 0, 0}, {box_point_loads}},
        {"point load at 4", node_load_table, {4, 1, 1, 0, 0}, {box_point_loads}},
        {"beam load on 0", beam_load_table, {0, 0, 5, 0}, {box_beam_loads}},
        {"beam load on 3", beam_load_table, {3, 0, 5, 0}, {box_beam_loads}},
        {"beam load on -1", beam_load_table, {-1, 0, 5, 0}, {box_beam_loads}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every grid is cleared before each case, since the cases fill different tables and
        // earlier rows would otherwise be drawn.
        for (const TableInfo& t : all_tables) {
            kit.select_dialog(t.page);
            kit.grid_clear(t.grid);
        }
        put_row(beam_table, 1, {1, 2000, 1, 1});
        put_row(beam_table, 2, {2, 3000, 1, 1});
        put_row(c.table, 1, c.row);
        set_only({});
        for (int box : c.boxes) set_check(box, true);
        EXPECT_TRUE(draw_symbols().empty());
        EXPECT_FLOAT_EQ(member_line.x2, 5000);
    }
}

TEST_F(SystemViewTest, SectionAndMaterialNumbersOfThreeDigitsShowAsAsterisks) {
    struct Case {
        int section, material;
        const char* shown_section;
        const char* shown_material;
    };
    // Values of 100 or more show as "**", while -5 and 99 show as they are. Beam 1 keeps 1 and 1
    // throughout.
    const Case cases[] = {
        {1, 99, "1", "99"}, {100, 1, "**", "1"}, {1, 150, "1", "**"}, {-5, 1000, "-5", "**"}};
    put_two_spans();
    set_only({box_material_numbers, box_section_numbers});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.section) + " " + std::to_string(c.material));
        put_row(beam_table, 2,
                {2, 3000, static_cast<double>(c.section), static_cast<double>(c.material)});
        const auto items = draw_symbols();
        EXPECT_EQ(texts_of(of(items, DrawOp::text, "green")),
                  (std::vector<std::string>{"1", c.shown_material}));
        EXPECT_EQ(texts_of(of(items, DrawOp::text, "red")),
                  (std::vector<std::string>{"1", c.shown_section}));
    }
    // Out-of-range numbers raise no message box.
    EXPECT_TRUE(presenter.boxes.empty());
}

TEST_F(SystemViewTest, SeveralSupportsAtOnePointDrawOverEachOther) {
    put_row(beam_table, 1, {1, 2000, 1, 1});
    put_row(beam_table, 2, {2, 3000, 1, 1});
    // All three supports name point 2.
    for (int row = 1; row <= 3; ++row) put_row(support_table, row, {2, 0, 1, 1, 1, 0, 0, 0});
    set_only({box_support_symbols, box_support_numbers});
    const auto items = draw_symbols();
    expect_places(of(items, DrawOp::marker, "blue"), {{2000, -5}, {2000, -5}, {2000, -5}}, py());
    const auto numbers = of(items, DrawOp::text, "blue");
    // Support numbers are row numbers: three rows at the same point show 1, 2 and 3 at one place.
    expect_places(numbers, {{2000, 12}, {2000, 12}, {2000, 12}}, py());
    EXPECT_EQ(texts_of(numbers), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(SystemViewTest, EpsLimitFieldShowsValuesInItsRangeAndKeepsItsTextOtherwise) {
    struct Step {
        double eps_t_limit;
        const char* shown;
    };
    // The field starts with "0.100"; a value it refuses leaves the last text it took.
    const Step steps[] = {{0.0, "0.100"}, {0.5, "0.500"},  {-1.0, "0.500"},  {1.1, "1.100"},
                          {1.2, "1.100"}, {0.01, "0.010"}, {0.009, "0.010"}, {0.25, "0.250"}};
    put_two_spans();
    set_only({});
    for (const Step& s : steps) {
        SCOPED_TRACE(s.eps_t_limit);
        program.model.eps_t_limit = s.eps_t_limit;
        draw_system_view(program);
        EXPECT_EQ(field_text(eps_t_field), s.shown);
        // Refused values stay in the model; only the field text is left alone.
        EXPECT_EQ(program.model.eps_t_limit, s.eps_t_limit);
    }
}

TEST_F(SystemViewTest, NdivWithAnInvalidSectionShowsItsBoxOnceAtEveryDrawing) {
    // Beams 1 and 3 use section 2, whose values are all zero. Beam 2 uses the valid section 1.
    put_row(beam_table, 1, {1, 2000, 2, 1});
    put_row(beam_table, 2, {2, 3000, 1, 1});
    put_row(beam_table, 3, {3, 1000, 2, 1});
    put_row(material_table, 1, {1, 210000, 0.3, 235});
    put_row(section_table, 1, {1, blank, 100, 10, 200, 6, 100, 10, 0});
    put_row(section_table, 2, {2, blank, 0, 0, 0, 0, 0, 0, 0});
    const std::string message = "Incorrect data section No.     2";

    set_only({box_point_symbols, box_support_symbols, box_point_numbers});
    // Without the ndiv box, the invalid section raises no message box.
    draw_system_view(program);
    EXPECT_TRUE(presenter.boxes.empty());

    set_check(box_ndiv_numbers, true);
    for (int drawing = 1; drawing <= 2; ++drawing) {
        SCOPED_TRACE(drawing);
        // `next_action` sits between the two drawings, so each drawing's boxes are checked alone.
        next_action();
        const auto numbers = of(draw_symbols(), DrawOp::text, "magenta");
        // Two beams use the section: the same box within one drawing is shown once.
        EXPECT_EQ(box_texts(), (std::vector<std::string>{message}));
        // The invalid section still shows an ndiv of 2 for each beam.
        EXPECT_EQ(texts_of(numbers), (std::vector<std::string>{"2", "2", "2"}));
        EXPECT_EQ(kit.current_dialog_id(), system_view_dialog_id);
    }
}

TEST_F(SystemViewTest, NdivNumbersAreTheDivisionsStoredForEachBeam) {
    put_two_spans();
    put_row(beam_table, 3, {3, 8000, 1, 1});
    program.model.eps_t_limit = 0.1;
    set_only({box_ndiv_numbers});
    const auto numbers = of(draw_symbols(), DrawOp::text, "magenta");
    ASSERT_EQ(numbers.size(), 3u);
    for (int b = 1; b <= 3; ++b) {
        // Column 3 of `beam_refs` holds the ndiv the drawing stored for beam `b`.
        const int ndiv = program.model.beam_refs(b, 3);
        EXPECT_GT(ndiv, 2) << b;  // a fine limit divides these beams further
        EXPECT_EQ(texts_of(numbers)[b - 1], std::to_string(ndiv)) << b;
    }
    // The 8000 mm beam gets more divisions than the 2000 mm one under the same limit.
    EXPECT_LT(program.model.beam_refs(1, 3), program.model.beam_refs(3, 3));
}

TEST_F(SystemViewTest, WithoutBeamsTheViewIsEmpty) {
    // Rows that name point 1 would otherwise draw at the left edge of the empty range.
    put_row(support_table, 1, {1, 1, 1, 1, 1, 0, 0, 0});
    put_row(node_spring_table, 1, {1, 1, 0, 0, 0, 0, 0});
    put_row(node_load_table, 1, {1, 0, 10, 0, 0});
    for (int id : all_boxes) set_check(id, true);
    draw_system_view(program);
    EXPECT_TRUE(drawn_items().empty());
    // The field keeps "0.100", and no box is raised even with every group checked.
    EXPECT_EQ(field_text(eps_t_field), "0.100");
    set_start_up_boxes();
    draw_system_view(program);
    EXPECT_TRUE(drawn_items().empty());
    EXPECT_TRUE(presenter.boxes.empty());
}

TEST_F(SystemViewTest, ZeroTotalLengthDrawsNoVisibleMemberAndDoesNotFail) {
    put_row(beam_table, 1, {1, 0, 1, 1});
    put_row(beam_table, 2, {2, 0, 1, 1});
    for (int id : all_boxes) set_check(id, true);
    const auto items = draw_symbols();
    // Both beams have length 0, so the member line starts and ends at x 0.
    EXPECT_EQ(member_line.x1, member_line.x2);
    // The empty range falls back to the kit's own units.
    EXPECT_EQ(member_line.view.x1, 0);
    EXPECT_EQ(member_line.view.x2, 1);
    // Three points still get crosses, all at x 0 like every other item.
    EXPECT_EQ(of(items, DrawOp::marker, "black").size(), 3u);
    for (const DrawItem& item : items) EXPECT_EQ(item.x1, 0);
    EXPECT_EQ(field_text(eps_t_field), "0.100");
}

TEST_F(SystemViewTest, PointPositionsAreSummedInSinglePrecision) {
    // Near 2^24 single precision steps by 2. Each length is rounded first (1.00000001 to
    // 1), and 2^24 + 1 then rounds back to 2^24, so every later point stays there; adding
    // the exact length, or keeping the sum in double precision, would move them on.
    put_row(beam_table, 1, {1, 16777216, 1, 1});
    put_row(beam_table, 2, {2, 1.00000001, 1, 1});
    put_row(beam_table, 3, {3, 1, 1, 1});
    set_only({box_point_symbols, box_beam_numbers});
    const auto items = draw_symbols();
    const auto crosses = of(items, DrawOp::marker, "black");
    ASSERT_EQ(crosses.size(), 4u);
    // Point 1 is at 0; points 2 to 4 all stay at 2^24.
    const float expected[] = {0, 16777216, 16777216, 16777216};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(crosses[i].x1, expected[i]) << i;
    EXPECT_EQ(member_line.x2, 16777216.0f);
    // The middle of a beam is its start plus half its rounded length, also in single precision.
    const auto middles = of(items, DrawOp::text, "black");
    ASSERT_EQ(middles.size(), 3u);
    EXPECT_EQ(middles[0].x1, 8388608.0f);
    // Beam 2's middle is 16777216 + 0.5, which single precision rounds back to 16777216.
    EXPECT_EQ(middles[1].x1, 16777216.0f);
}

TEST_F(SystemViewTest, DrawingRefillsTheArraysFromTheSortedTables) {
    // The rows hold beam numbers 7 and 3. Sorted by number, the 2000 mm beam comes first, so the
    // points lie at 0, 2000 and 5000 and the beams show as 1 and 2.
    put_row(beam_table, 1, {7, 3000, 1, 1});
    put_row(beam_table, 2, {3, 2000, 1, 1});
    set_only({box_point_symbols, box_beam_numbers});
    const auto items = draw_symbols();
    expect_places(of(items, DrawOp::marker, "black"), {{0, 0}, {2000, 0}, {5000, 0}}, py());
    EXPECT_EQ(texts_of(of(items, DrawOp::text, "black")), (std::vector<std::string>{"1", "2"}));
    kit.select_dialog(beam_table.page);
    // The grid itself holds the rewritten table after the drawing.
    EXPECT_EQ(kit.grid_get_integer(beam_table.grid, 1, 2), 2);
    EXPECT_EQ(program.model.n_points, 3);
}

TEST_F(SystemViewTest, EveryDrawingReplacesThePictureAndEndsOnTheViewDialog) {
    put_two_spans();
    set_start_up_boxes();
    draw_system_view(program);
    const size_t first = drawn_items().size();
    // Another window, another dialog and a red colour are made current before the second drawing.
    const int other = kit.open_window(0, 300, 200, 0, {}, "Other");
    kit.select_dialog(beam_table.page);
    kit.set_colour("red");
    draw_system_view(program);
    // The same number of items after the second drawing shows the picture is replaced, not added
    // to.
    EXPECT_EQ(drawn_items().size(), first);
    EXPECT_EQ(kit.current_dialog_id(), system_view_dialog_id);
    EXPECT_EQ(kit.current_window(), program.system_pane_id);
    EXPECT_NE(other, program.system_pane_id);
    // The drawing ends on the system pane and the view dialog, with the colour back to black.
    EXPECT_EQ(kit.draw_state().colour, kit::colour_by_name("black"));
}

}  // namespace
}  // namespace tarnovel
