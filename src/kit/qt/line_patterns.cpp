/*
 * Turns the kit's pixel dash patterns into Qt dash patterns for a pen, with flat caps so dashes
 * end where the pattern puts them.
 */
#include "kit/qt/line_patterns.h"

#include <QList>
#include <algorithm>
#include <initializer_list>

#include "kit/drawing.h"

namespace kit::qt {
namespace {

// Qt measures dash patterns in pen widths; the kit's patterns are pixels, alternately drawn
// and blank.
QList<qreal> pattern(std::initializer_list<double> pixels, double width) {
    QList<qreal> dashes;
    bool drawn = true;
    for (double length : pixels) {
        // A drawn part is at least one pen width long: a 1-pixel dot on a 3-pixel pen becomes 1/3,
        // raised to 1 width, that is 3 pixels.
        dashes.append(drawn ? std::max(1.0, length / width) : length / width);
        drawn = !drawn;
    }
    return dashes;
}

}  // namespace

void apply_line_type(QPen& pen, int line_type) {
    const double width = std::max(1.0, pen.widthF());
    pen.setCapStyle(Qt::FlatCap);
    switch (line_type) {
        case line_dotted:
            pen.setDashPattern(pattern({1, 4}, width));
            break;
        case line_dashed:
            pen.setDashPattern(pattern({8, 6}, width));
            break;
        case line_dash_dot:
            pen.setDashPattern(pattern({8, 4, 4, 4}, width));
            break;
        default:
            pen.setStyle(Qt::SolidLine);
            break;
    }
}

}  // namespace kit::qt
