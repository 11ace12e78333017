// Presentation graphs on the screen: the kit's line types as dash patterns in pixels, and a
// graph whose value axis runs downwards landing on the right pixels at any size, its curves
// kept inside the plot rectangle.
#include "kit/qt/graph_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPen>

#include "kit/headless.h"
#include "kit/qt/dialog_view.h"
#include "kit/qt/line_patterns.h"
#include "kit/qt/picture_widget.h"
#include "qt_test_support.h"
#include "resources/resource_ids.h"

namespace kit::qt {
namespace {

using namespace tarnovel;  // the numbers of the program's resources

struct PatternCase {
    int line_type;
    double width;
    std::vector<double> pixels;  // drawn, blank, ...; empty for a solid line
};

TEST(LinePatterns, DashesAndGapsInPixelsAtEveryWidth) {
    const PatternCase cases[] = {
        {line_solid, 1, {}},
        {line_solid, 2, {}},
        {line_dotted, 1, {1, 4}},
        {line_dotted, 2, {2, 4}},  // a dot is as long as the line is wide
        {line_dashed, 1, {8, 6}},
        {line_dashed, 2, {8, 6}},
        {line_dash_dot, 1, {8, 4, 4, 4}},
        {line_dash_dot, 2, {8, 4, 4, 4}},
        {3, 1, {}},  // a type the kit does not know is solid
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.line_type) + " at width " + std::to_string(c.width));
        QPen pen(Qt::black);
        pen.setWidthF(c.width);
        pen.setStyle(Qt::DashLine);  // whatever it was before
        apply_line_type(pen, c.line_type);
        EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
        if (c.pixels.empty()) {
            EXPECT_EQ(pen.style(), Qt::SolidLine);
            continue;
        }
        EXPECT_EQ(pen.style(), Qt::CustomDashLine);
        const QList<qreal> dashes = pen.dashPattern();
        ASSERT_EQ(static_cast<size_t>(dashes.size()), c.pixels.size());
        for (qsizetype i = 0; i < dashes.size(); ++i)
            EXPECT_DOUBLE_EQ(dashes[i] * c.width, c.pixels[static_cast<size_t>(i)]) << i;
    }
}

bool red(QRgb c) {
    return qRed(c) > 180 && qGreen(c) < 110 && qBlue(c) < 110;
}
bool dark(QRgb c) {
    return qGray(c) < 90;
}

// The upper plot field of the results dialog, 400 x 125 dialog units, with a graph drawn into
// it: values 10 at the bottom edge and -10 at the top, a red curve of set 1.
class GraphPaintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::application();
        ASSERT_TRUE(kit.load_dialog(results_dialog_id));
        view = std::make_unique<DialogView>(kit, results_dialog_id);
        picture = dynamic_cast<PictureWidget*>(view->field_widget(mode_shape_field));
        ASSERT_NE(picture, nullptr);
        kit.select_dialog(results_dialog_id);
        ASSERT_TRUE(kit.select_surface(mode_shape_field));
        kit.set_area(0, 0, 1, 1);
        kit.start_line_graph(1, 5);
        kit.set_graph_rectangle(0.1f, 0.1f, 0.95f, 0.9f);
        kit.set_graph_range(0, 10, 100, -10);
        kit.set_colour("black");
        kit.draw_graph_axes();
        kit.set_graph_style(1, line_solid, colour_red);
        kit.set_line_width(2);
        // Through the bottom edge at x 50 and the top edge at x 100; the value 30 lies
        // beyond the bottom edge.
        kit.draw_graph_set({0, 25, 50, 75, 100}, {0, 30, 10, 0, -10}, 5);
    }
    QImage grab() {
        view->sync();
        return picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The rows of red pixels in a column, top and bottom.
    static std::pair<int, int> red_rows(const QImage& image, int x) {
        int top = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            if (red(image.pixel(x, y))) {
                if (top < 0) top = y;
                bottom = y;
            }
        return {top, bottom};
    }
    void expect_graph_in_place(const QImage& image) {
        const double w = image.width(), h = image.height();
        const double left = 0.1 * w, right = 0.95 * w, top = 0.1 * h, bottom = 0.9 * h;
        auto column = [&](double x_value) {
            return static_cast<int>(left + x_value / 100 * (right - left));
        };
        // The value 10 at the bottom edge, -10 at the top edge: the axis runs downwards.
        const auto [t50, b50] = red_rows(image, column(50));
        EXPECT_NEAR((t50 + b50) / 2.0, bottom, 3);
        const auto [t99, b99] = red_rows(image, column(99));
        EXPECT_NEAR((t99 + b99) / 2.0, top + 0.01 * (bottom - top) * 2, 4);
        // Nothing red below the plot rectangle: the curve towards 30 is cut at its edge.
        for (int y = static_cast<int>(bottom) + 4; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_FALSE(red(image.pixel(x, y))) << x << "," << y;
        // The horizontal axis through the value 0, half-way down; the vertical one at x = 0.
        const int axis_row = static_cast<int>((top + bottom) / 2);
        int dark_near_axis = 0;
        for (int dy = -1; dy <= 1; ++dy)
            dark_near_axis += dark(image.pixel(column(40), axis_row + dy));
        EXPECT_GE(dark_near_axis, 1);
        EXPECT_TRUE(dark(
            image.pixel(static_cast<int>(left), static_cast<int>(top + 0.25 * (bottom - top)))));
    }

    HeadlessPresenter presenter;
    Kit kit{presenter};
    std::unique_ptr<DialogView> view;
    PictureWidget* picture = nullptr;
};

TEST_F(GraphPaintTest, TheValueAxisRunsDownwardsAndCurvesStayInsideThePlot) {
    expect_graph_in_place(grab());
}

TEST_F(GraphPaintTest, ALargerFieldShowsTheSameGraphAtItsSize) {
    picture->resize(picture->width() * 2, picture->height() * 3 / 2);
    expect_graph_in_place(grab());
}

}  // namespace
}  // namespace kit::qt
