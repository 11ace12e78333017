/*
 * Paints single display-list items with QPainter, turning item coordinates into pixels through the
 * ViewMapping. item_pen builds the pen from the item's colour, width and line type. Markers and
 * arrows start from that pen but force a solid line. Markers and texts take their size from the
 * character cell, which cell_size derives as fractions of the mapped area. A text is drawn in a
 * saved painter state that is translated to its position, rotated, and offset by its
 * justification.
 */
#include "kit/qt/draw_items.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/qt/dialog_units.h"
#include "kit/qt/line_patterns.h"
#include "kit/qt/shape_painter.h"

namespace kit::qt {
namespace {

// Each head stroke turns 25 degrees off the shaft, so the two strokes open 50 degrees apart.
constexpr double head_half_angle = 25.0 * std::numbers::pi / 180.0;

QColor colour_of(const Colour& c) {
    return QColor(c.r, c.g, c.b);
}

QSizeF cell_size(const DrawItem& item, const ViewMapping& mapping) {
    // std::fabs keeps both sides non-negative whatever the sign of the fractions or of the area's
    // extent. For example, a char_width of 0.02 on a 500-pixel-wide area gives a 10-pixel cell.
    return QSizeF(std::fabs(item.char_width * mapping.area().width()),
                  std::fabs(item.char_height * mapping.area().height()));
}

void paint_cross(QPainter& painter, QPointF c, double hw, double hh) {
    painter.drawLine(QPointF(c.x() - hw, c.y() - hh), QPointF(c.x() + hw, c.y() + hh));
    painter.drawLine(QPointF(c.x() - hw, c.y() + hh), QPointF(c.x() + hw, c.y() - hh));
}

// An upward and a downward triangle over each other, both filling the cell.
void paint_triangles(QPainter& painter, QPointF c, double hw, double hh) {
    const QPolygonF up({QPointF(c.x() - hw, c.y() + hh), QPointF(c.x() + hw, c.y() + hh),
                        QPointF(c.x(), c.y() - hh)});
    const QPolygonF down({QPointF(c.x() - hw, c.y() - hh), QPointF(c.x() + hw, c.y() - hh),
                          QPointF(c.x(), c.y() + hh)});
    painter.drawPolygon(up);
    painter.drawPolygon(down);
}

// A square pyramid, apex up, seen from the front, a little from the right and above: the
// outline of its two visible faces with the edge between them, standing on its base line.
void paint_pyramid(QPainter& painter, QPointF c, double hw, double hh) {
    const QPointF apex(c.x(), c.y() - hh);
    const QPointF front_left(c.x() - hw, c.y() + hh);
    const QPointF front_right(c.x() + hw * 0.4, c.y() + hh);
    const QPointF back_right(c.x() + hw, c.y() + hh * 0.5);
    // The polyline returns to the apex, closing the outline of the two faces, and the next line
    // draws the edge between them.
    painter.drawPolyline(QPolygonF({apex, front_left, front_right, back_right, apex}));
    painter.drawLine(apex, front_right);
}

// The text's offset from its position: justified along the text, and with its baseline or
// its middle on the position.
QPointF text_offset(const DrawItem& item, const QFontMetricsF& metrics, const QString& text) {
    const double width = metrics.horizontalAdvance(text);
    double x = 0.0;
    if (item.justify == Justify::centre) x = -width / 2;
    if (item.justify == Justify::right) x = -width;
    const double y =
        item.centre_vertically ? (metrics.ascent() - metrics.descent()) / 2 : -metrics.descent();
    return QPointF(x, y);
}

}  // namespace

QPen item_pen(const DrawItem& item) {
    QPen pen(colour_of(item.colour));
    // A line width of zero or less is still drawn one pixel wide.
    pen.setWidthF(std::max(1, item.line_width));
    apply_line_type(pen, item.line_type);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void paint_line(QPainter& painter, const DrawItem& item, const ViewMapping& mapping) {
    painter.setPen(item_pen(item));
    painter.drawLine(mapping.map(item.x1, item.y1), mapping.map(item.x2, item.y2));
}

void paint_marker(QPainter& painter, const DrawItem& item, const ViewMapping& mapping) {
    QPen pen = item_pen(item);
    pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QPointF c = mapping.map(item.x1, item.y1);
    const QSizeF cell = cell_size(item, mapping);
    // Each half-extent is at least 1.5 pixels, so a marker from a tiny or empty cell is still 3
    // pixels across.
    const double hw = std::max(1.5, cell.width() / 2), hh = std::max(1.5, cell.height() / 2);
    switch (item.marker) {
        case marker_triangles:
            paint_triangles(painter, c, hw, hh);
            break;
        case marker_pyramid:
            paint_pyramid(painter, c, hw, hh);
            break;
        default:
            // Other marker codes go to the shape painter, and a code it does not draw falls back
            // to a cross.
            if (!paint_shape_marker(painter, item.marker, c, hw, hh))
                paint_cross(painter, c, hw, hh);
            break;
    }
}

void paint_arrow(QPainter& painter, const DrawItem& item, const ViewMapping& mapping) {
    QPen pen = item_pen(item);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const QPointF tip = mapping.map(item.x1, item.y1);
    const double a = item.arrow_angle * std::numbers::pi / 180.0;
    // The arrow points along arrow_angle, counted anticlockwise from the right as if y grew
    // upward. At 0 degrees back is (-1, 0): the shaft runs left from the tip, so the arrow points
    // right. At 90 degrees back is (0, 1): the shaft lies below the tip, so the arrow points up.
    const QPointF back(-std::cos(a), std::sin(a));  // from the tip along the shaft, y down
    painter.drawLine(tip, tip + back * item.arrow_length);
    for (const double turn : {head_half_angle, -head_half_angle}) {
        // Rotating back by plus and minus 25 degrees with the usual 2D rotation gives the two head
        // strokes, each head_size long.
        const QPointF stroke(back.x() * std::cos(turn) - back.y() * std::sin(turn),
                             back.x() * std::sin(turn) + back.y() * std::cos(turn));
        painter.drawLine(tip, tip + stroke * item.head_size);
    }
}

void paint_text(QPainter& painter, const DrawItem& item, const ViewMapping& mapping) {
    QFont font = dialog_font(8);
    // The character cell's height is the line's height; the font's own size is a little less.
    const double cell = cell_size(item, mapping).height();
    // A 20-pixel cell gives a 17-pixel font, and a tiny cell still gives at least 1 pixel.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(cell * 0.85))));
    painter.setFont(font);
    painter.setPen(colour_of(item.colour));
    const QString text = QString::fromStdString(item.text);
    const QFontMetricsF metrics(font, painter.device());
    // The save and restore keep the translation and rotation from reaching the items painted after
    // this one.
    painter.save();
    painter.translate(mapping.map(item.x1, item.y1));
    // The angle is negated because screen y grows downward, so a positive text_angle turns the
    // text anticlockwise as seen.
    painter.rotate(-item.text_angle);
    painter.drawText(text_offset(item, metrics, text), text);
    painter.restore();
}

}  // namespace kit::qt
