// Picture fields: the display list the program draws lands on the expected pixels, at
// whatever size the field has.
#include "kit/qt/picture_widget.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "kit/headless.h"
#include "kit/qt/dialog_view.h"
#include "qt_test_support.h"
#include "resources/resource_ids.h"

namespace kit::qt {
namespace {

using namespace tarnovel;  // the numbers of the program's resources

using testing::application;

// The dialog and the field every test draws into, both taken from the program's resource numbers.
constexpr int system_view = system_view_dialog_id, surface_field = system_drawing_field;

// Pixel classes for the checks: a gray level below 100 counts as ink, and all three channels above
// 245 count as background. Antialiased edge pixels fall in neither class, so the checks sample a
// few pixels away from any line.
bool dark(QRgb c) {
    return qGray(c) < 100;
}
bool white(QRgb c) {
    return qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245;
}

// The fixture loads the dialog into a headless kit, wraps it in a DialogView and finds its picture
// widget. It then makes that field the drawing surface, with the area covering the whole field and
// units running 0..100 both ways, so (50, 50) is always the field's centre.
class PictureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Creates the QApplication before any widget is built; it runs offscreen when no platform
        // is set.
        application();
        kit.load_dialog(system_view);
        view = std::make_unique<DialogView>(kit, system_view);
        picture = dynamic_cast<PictureWidget*>(view->field_widget(surface_field));
        ASSERT_NE(picture, nullptr);
        kit.select_dialog(system_view);
        // Drawing calls go to the selected surface, so a failure here ends the test before
        // anything is drawn.
        ASSERT_TRUE(kit.select_surface(surface_field));
        kit.set_area(0, 0, 1, 1);
        kit.set_units(0, 0, 100, 100);
    }
    // sync hands the kit's current display list to the widget; without it, grab would paint
    // whatever the last sync delivered.
    QImage grab() {
        view->sync();
        return picture->grab().toImage();
    }
    int width() const { return picture->width(); }
    int height() const { return picture->height(); }

    // Declared before the kit that is built from it, so the presenter is constructed first and
    // destroyed last.
    HeadlessPresenter presenter;
    Kit kit{presenter};
    std::unique_ptr<DialogView> view;
    PictureWidget* picture = nullptr;
};

// Units count y upwards: y = 75 of 0..100 lands a quarter of the height from the top, while image
// rows count downwards. The rows 6 px above and below clear a 3-wide line, and the mirrored row at
// three quarters must stay white, which would fail if y were not flipped.
TEST_F(PictureTest, ALineLandsOnItsPixelsWithYUpwards) {
    kit.set_line_width(3);
    kit.draw_line(0, 75, 100, 75);  // a quarter of the height from the top
    const QImage image = grab();
    const int y = height() / 4;
    // Samples near both ends and in the middle, because the line spans the full width; x = 5 and
    // width − 6 keep clear of the border pixels.
    for (int x : {5, width() / 2, width() - 6}) {
        EXPECT_TRUE(dark(image.pixel(x, y))) << x;
        EXPECT_TRUE(white(image.pixel(x, y + 6))) << x;
        EXPECT_TRUE(white(image.pixel(x, y - 6))) << x;
    }
    EXPECT_TRUE(white(image.pixel(width() / 2, height() * 3 / 4)));
}

TEST_F(PictureTest, TheAreaAndItsUnitsPlaceTheDrawing) {
    // Area y counts up from the bottom like the units, so 0..0.5 is the lower half. With units
    // −1..1, x = 0 maps to the quarter's middle: for a 400 px field, 400 · 3/4 = 300.
    kit.set_area(0.5f, 0.0f, 1.0f, 0.5f);  // the lower right quarter
    kit.set_units(-1, -1, 1, 1);
    kit.set_line_width(2);
    kit.set_colour("red");
    kit.draw_line(0, -1, 0, 1);  // vertical through the quarter's middle
    const QImage image = grab();
    const int x = width() * 3 / 4;
    // The line is red, so the check tests the colour itself rather than mere darkness.
    const QRgb inside = image.pixel(x, height() * 3 / 4);
    EXPECT_GT(qRed(inside), 200);
    EXPECT_LT(qGreen(inside), 80);
    // The units end at the area's top, so a line reaching y = 1 stops at mid-height.
    EXPECT_TRUE(white(image.pixel(x, height() / 4)));  // above the area: nothing
}

TEST_F(PictureTest, ClearingPartOfTheFieldWhitensOnlyThatPart) {
    kit.set_line_width(3);
    kit.draw_line(0, 50, 100, 50);
    // The area shrinks to the left half only after the line is drawn. clear_area whitens the
    // current area alone, so the right half of the full-width line survives.
    kit.set_area(0, 0, 0.5f, 1);
    kit.clear_area();
    const QImage image = grab();
    EXPECT_TRUE(white(image.pixel(width() / 4, height() / 2)));
    EXPECT_TRUE(dark(image.pixel(width() * 3 / 4, height() / 2)));
}

TEST_F(PictureTest, DashedLinesHaveGaps) {
    kit.set_line_width(2);
    kit.set_line_type(line_dashed);
    kit.draw_line(0, 50, 100, 50);
    const QImage image = grab();
    int inked = 0, blank = 0;
    // Counts every pixel along the line's row, skipping two at each edge. A solid line would leave
    // almost no blanks, so more than width/8 blanks proves gaps, and more than width/4 inked
    // pixels proves the line was drawn.
    for (int x = 2; x < width() - 2; ++x) (dark(image.pixel(x, height() / 2)) ? inked : blank)++;
    EXPECT_GT(inked, width() / 4);
    EXPECT_GT(blank, width() / 8);
}

// Each case pairs an angle with the offset of a shaft pixel from the tip, in image coordinates
// with y down. At 270 the shaft lies above the tip, at 90 below it, at 0 to the left and at 180 to
// the right.
TEST_F(PictureTest, ArrowShaftRunsBackFromTheTip) {
    struct Case {
        float angle;
        int dx, dy;  // a pixel on the shaft, from the tip, y down
    };
    for (const Case& c : {Case{270, 0, -15}, Case{90, 0, 15}, Case{0, -15, 0}, Case{180, 15, 0}}) {
        // Each pass starts from a cleared field, so the previous arrow's shaft cannot satisfy the
        // next case.
        kit.clear_area();
        kit.set_line_width(2);
        kit.draw_arrow(50, 50, 25, c.angle, 1, 7);
        const QImage image = grab();
        const int tx = width() / 2, ty = height() / 2;
        EXPECT_TRUE(dark(image.pixel(tx + c.dx, ty + c.dy))) << c.angle;
        // Checks the pixel mirrored through the tip; ink there would mean the arrow runs through
        // or beyond its tip.
        EXPECT_TRUE(white(image.pixel(tx - c.dx, ty - c.dy))) << c.angle;  // beyond the tip
    }
}

TEST_F(PictureTest, MarkersAndTextDrawAroundTheirPosition) {
    // The character cell is 0.03 of the width by 0.1 of the height. Markers are sized from it, and
    // the bounds below add 3 px for line width and antialiasing.
    kit.set_text_font(std::nullopt, std::nullopt, 0.03f, 0.1f);
    for (int marker : {marker_cross, marker_triangles, marker_pyramid}) {
        kit.clear_area();
        kit.draw_marker(50, 50, marker);
        const QImage image = grab();
        int inked = 0;
        // Scans the whole image: every dark pixel must lie within half a cell of the centre. More
        // than 5 must exist, so an empty picture fails.
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if (dark(image.pixel(x, y))) {
                    ++inked;
                    // Within about one character cell of the position.
                    EXPECT_LE(std::abs(x - width() / 2), width() * 0.03 / 2 + 3) << marker;
                    EXPECT_LE(std::abs(y - height() / 2), height() * 0.1 / 2 + 3) << marker;
                }
        EXPECT_GT(inked, 5) << marker;
    }
    kit.clear_area();
    kit.set_text_justification(Justify::centre, true);
    kit.draw_integer(50, 50, 12, 2);
    const QImage image = grab();
    int left = 0, right = 0;
    // Counts dark pixels in a 41 × 17 px box around the position, split at the centre column.
    for (int y = height() / 2 - 8; y <= height() / 2 + 8; ++y)
        for (int x = width() / 2 - 20; x <= width() / 2 + 20; ++x)
            if (dark(image.pixel(x, y))) (x < width() / 2 ? left : right)++;
    EXPECT_GT(left, 0);  // centred: ink on both sides of the position
    EXPECT_GT(right, 0);
}

TEST_F(PictureTest, TheDrawingFollowsTheFieldsSize) {
    kit.set_line_width(3);
    kit.draw_line(0, 50, 100, 50);
    // Resized after drawing: the display list must be rescaled at paint time, so the line stays at
    // mid-height and still reaches the new right edge.
    picture->resize(picture->width() * 2, picture->height() * 2);
    const QImage image = grab();
    EXPECT_TRUE(dark(image.pixel(width() - 4, height() / 2)));
    EXPECT_TRUE(white(image.pixel(width() - 4, height() / 4)));
}

// An 80 × 10 image is 8:1. Scaled to the field's width with its proportions kept, it covers the
// middle row but leaves the top rows white.
TEST_F(PictureTest, APictureFillsTheFieldWithItsProportions) {
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.png");
    QImage red(80, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(path));
    ASSERT_TRUE(kit.load_image(path.toStdString()));
    const QImage image = grab();
    const QRgb centre = image.pixel(width() / 2, height() / 2);
    EXPECT_GT(qRed(centre), 200);
    EXPECT_LT(qGreen(centre), 50);
    EXPECT_GT(qRed(image.pixel(2, height() / 2)), 200);  // as wide as the field
    EXPECT_TRUE(white(image.pixel(width() / 2, 2)));     // but not as high
}

// load_image must fail both for a path that does not exist and for a file that holds no image.
TEST_F(PictureTest, AMissingOrBrokenPictureLeavesTheFieldAsItWas) {
    kit.set_line_width(2);
    kit.draw_line(0, 0, 100, 100);
    const QImage before = grab();
    QTemporaryDir dir;
    QFile broken(dir.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture at all");
    broken.close();
    for (const QString& path : {dir.filePath("missing.png"), broken.fileName()}) {
        EXPECT_FALSE(kit.load_image(path.toStdString())) << path.toStdString();
        // QImage equality compares size, format and every pixel, so the field must be exactly as
        // it was before either attempt.
        EXPECT_EQ(grab(), before) << path.toStdString();
    }
}

// The file is deleted after a successful load. The next revision reads the picture again, and with
// no file no blue appears; the quarter-height row, off the line, must be white.
TEST_F(PictureTest, APictureRemovedAfterLoadingShowsNothingInstead) {
    QTemporaryDir dir;
    const QString path = dir.filePath("gone.png");
    QImage blue(10, 10, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(path));
    ASSERT_TRUE(kit.load_image(path.toStdString()));
    ASSERT_TRUE(QFile::remove(path));
    kit.draw_line(0, 50, 100, 50);  // a new revision: the picture is read again
    const QImage image = grab();
    EXPECT_TRUE(white(image.pixel(width() / 2, height() / 4)));
}

}  // namespace
}  // namespace kit::qt
