#include "kit/qt/shape_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <cmath>

#include "kit/qt/draw_items.h"

namespace kit::qt {
namespace {

// Pixels between the hatch lines, measured across them.
double hatch_spacing(int density) {
    switch (density) {
        case 2:
            return 6.0;
        case 3:
            return 4.5;
        case 4:
            return 3.0;
        default:
            return 8.0;
    }
}

bool finite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Parallel lines over `box`, spaced `step` pixels apart along the axis that counts them.
// Every line is long enough to cross the whole box; the clip path cuts it to the polygon.
void draw_hatch_lines(QPainter& painter, const QRectF& box, int direction, double spacing) {
    const double l = box.left(), r = box.right(), t = box.top(), b = box.bottom();
    if (direction == 3) {
        for (double y = std::floor(t / spacing) * spacing; y <= b; y += spacing)
            painter.drawLine(QPointF(l, y), QPointF(r, y));
        return;
    }
    if (direction == 4) {
        for (double x = std::floor(l / spacing) * spacing; x <= r; x += spacing)
            painter.drawLine(QPointF(x, t), QPointF(x, b));
        return;
    }
    // Diagonals at 45 degrees: x + y = c rises to the right on the screen, x - y = c falls.
    const double step = spacing * std::sqrt(2.0);
    const bool rising = direction != 2;
    const double c0 = rising ? l + t : l - b, c1 = rising ? r + b : r - t;
    for (double c = std::floor(c0 / step) * step; c <= c1; c += step) {
        if (rising)
            painter.drawLine(QPointF(c - t, t), QPointF(c - b, b));
        else
            painter.drawLine(QPointF(c + t, t), QPointF(c + b, b));
    }
}

void paint_hatching(QPainter& painter, const DrawItem& item, const QPolygonF& outline) {
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    // Only what can be seen is hatched, however large the polygon is in pixels.
    const QRectF device(0, 0, painter.device()->width(), painter.device()->height());
    const QRectF box = path.boundingRect() & device;
    if (box.isEmpty()) return;
    painter.save();
    painter.setClipPath(path, Qt::IntersectClip);
    QPen pen = item_pen(item);
    pen.setWidthF(1.0);
    pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
    draw_hatch_lines(painter, box, item.fill_direction, hatch_spacing(item.fill_density));
    painter.restore();
}

}  // namespace

void paint_polygon(QPainter& painter, const DrawItem& item, const ViewMapping& mapping) {
    QPolygonF outline;
    for (const UserPoint& p : item.points) {
        const QPointF pixel = mapping.map(p.x, p.y);
        if (finite(pixel)) outline << pixel;
    }
    if (outline.size() < 2) return;
    if (item.fill_style == fill_hatched && outline.size() >= 3)
        paint_hatching(painter, item, outline);
    QPen pen = item_pen(item);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(outline);
}

bool paint_shape_marker(QPainter& painter, int marker, QPointF c, double hw, double hh) {
    const bool shape = marker == marker_square_cross || marker == marker_circle;
    if (shape && !finite(c)) return true;  // nowhere to be seen
    switch (marker) {
        case marker_square_cross:
            painter.drawRect(QRectF(c.x() - hw, c.y() - hh, 2 * hw, 2 * hh));
            painter.drawLine(QPointF(c.x() - hw, c.y() - hh), QPointF(c.x() + hw, c.y() + hh));
            painter.drawLine(QPointF(c.x() - hw, c.y() + hh), QPointF(c.x() + hw, c.y() - hh));
            return true;
        case marker_circle:
            painter.drawEllipse(c, hw, hh);
            return true;
        default:
            return false;
    }
}

}  // namespace kit::qt
