#include "kit/qt/graph_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/graph.h"
#include "kit/qt/dialog_units.h"
#include "kit/qt/line_patterns.h"

namespace kit::qt {
namespace {

constexpr double tick_length = 4;  // pixels
constexpr double number_gap = 3;   // pixels between the plot rectangle and its numbers
// The numbers stay readable however small the character cell of the drawing is.
constexpr int smallest_number_pixels = 10;

QColor colour_of(const Colour& c) {
    return QColor(c.r, c.g, c.b);
}

// Straight lines of one pixel lie on pixel centres, so they stay sharp.
double crisp(double v) {
    return std::floor(v) + 0.5;
}

QPen graph_pen(const DrawItem& item) {
    QPen pen(colour_of(item.colour));
    pen.setWidthF(std::max(1, item.line_width));
    pen.setJoinStyle(Qt::RoundJoin);
    apply_line_type(pen, item.line_type);
    return pen;
}

// The numbers take the character cell of the drawing area, as texts do.
QFont number_font(const DrawItem& item, QSizeF field) {
    const ViewMapping drawing(item.view, field);
    const double cell = std::fabs(item.char_height * drawing.area().height());
    QFont font = dialog_font(8);
    font.setPixelSize(std::max(smallest_number_pixels, static_cast<int>(std::lround(cell * 0.85))));
    return font;
}

struct Scale {
    double step = 0;
    std::vector<double> values;
};

// The numbers of one axis as they fit along the plot rectangle at its present size.
Scale layout_scale(const DrawItem& item, const QRectF& rect, const QFontMetricsF& metrics) {
    const bool along_x = item.axis == graph_x_axis;
    const double from = along_x ? item.plot.x1 : item.plot.y1;
    const double to = along_x ? item.plot.x2 : item.plot.y2;
    const double low = std::min(from, to), high = std::max(from, to);
    auto extent = [&](double step) {
        if (!along_x) return metrics.height();
        // The longest numbers stand at the ends of the range.
        const double first = std::ceil(low / step) * step, last = std::floor(high / step) * step;
        return std::max(metrics.horizontalAdvance(QString::fromStdString(scale_label(first, step))),
                        metrics.horizontalAdvance(QString::fromStdString(scale_label(last, step))));
    };
    const double gap =
        along_x ? 2 * metrics.horizontalAdvance(QLatin1Char('0')) : 0.5 * metrics.height();
    Scale scale;
    scale.step = scale_step(from, to, along_x ? rect.width() : rect.height(), extent, gap);
    scale.values = scale_values(from, to, scale.step);
    return scale;
}

// Where the axes cross: x = 0 and the value 0, kept inside the rectangle.
QPointF axes_origin(const ViewMapping& plot, const QRectF& rect) {
    const QPointF zero = plot.map(0, 0);
    return QPointF(crisp(std::clamp(zero.x(), rect.left(), rect.right() - 1)),
                   crisp(std::clamp(zero.y(), rect.top(), rect.bottom() - 1)));
}

void paint_axes(QPainter& painter, const DrawItem& item, const ViewMapping& plot,
                const QRectF& rect) {
    painter.setPen(graph_pen(item));
    const QPointF o = axes_origin(plot, rect);
    painter.drawLine(QPointF(rect.left(), o.y()), QPointF(rect.right(), o.y()));
    painter.drawLine(QPointF(o.x(), rect.top()), QPointF(o.x(), rect.bottom()));
}

void paint_grid(QPainter& painter, const DrawItem& item, const ViewMapping& plot,
                const QRectF& rect, const Scale& scale) {
    painter.setPen(graph_pen(item));
    for (double v : scale.values) {
        if (item.axis == graph_x_axis) {
            const double x = crisp(plot.map(v, 0).x());
            painter.drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
        } else {
            const double y = crisp(plot.map(0, v).y());
            painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
        }
    }
}

// Tick marks across the horizontal axis and outwards from the vertical one; the numbers
// below the plot rectangle and left of it.
void paint_scale(QPainter& painter, const DrawItem& item, const ViewMapping& plot,
                 const QRectF& rect, const Scale& scale, const QFontMetricsF& metrics) {
    const bool ticks = item.text.find_first_of("Tt") != std::string::npos;
    const bool numbers = item.text.find_first_of("Nn") != std::string::npos;
    QPen pen = graph_pen(item);
    pen.setStyle(Qt::SolidLine);
    pen.setWidthF(1);
    painter.setPen(pen);
    const QPointF o = axes_origin(plot, rect);
    for (double v : scale.values) {
        const QString text = QString::fromStdString(scale_label(v, scale.step));
        const double width = metrics.horizontalAdvance(text);
        if (item.axis == graph_x_axis) {
            const double x = crisp(plot.map(v, 0).x());
            if (ticks)
                painter.drawLine(QPointF(x, o.y() - tick_length), QPointF(x, o.y() + tick_length));
            if (numbers)
                painter.drawText(
                    QPointF(x - width / 2, rect.bottom() + number_gap + metrics.ascent()), text);
        } else {
            const double y = crisp(plot.map(0, v).y());
            if (ticks) painter.drawLine(QPointF(o.x() - tick_length, y), QPointF(o.x(), y));
            if (numbers)
                painter.drawText(QPointF(rect.left() - tick_length - number_gap - width,
                                         y + (metrics.ascent() - metrics.descent()) / 2),
                                 text);
        }
    }
}

// The curve through the set's points, broken where a value is not a number, and kept
// inside the plot rectangle.
void paint_curve(QPainter& painter, const DrawItem& item, const ViewMapping& plot,
                 const QRectF& rect) {
    const QPen pen = graph_pen(item);
    const double margin = pen.widthF();
    painter.save();
    painter.setClipRect(rect.adjusted(-margin, -margin, margin, margin));
    painter.setPen(pen);
    QPolygonF line;
    auto flush = [&] {
        if (line.size() > 1) painter.drawPolyline(line);
        line.clear();
    };
    for (const UserPoint& p : item.points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            flush();
            continue;
        }
        line.append(plot.map(p.x, p.y));
    }
    flush();
    painter.restore();
}

}  // namespace

void paint_graph_item(QPainter& painter, const DrawItem& item, QSizeF field) {
    const ViewMapping plot(item.plot, field);
    const QRectF rect = plot.area().normalized();
    if (rect.width() < 1 || rect.height() < 1) return;
    if (item.op == DrawOp::graph_axes) return paint_axes(painter, item, plot, rect);
    if (item.op == DrawOp::graph_curve) return paint_curve(painter, item, plot, rect);
    const QFont font = number_font(item, field);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const Scale scale = layout_scale(item, rect, metrics);
    if (item.op == DrawOp::graph_grid) paint_grid(painter, item, plot, rect, scale);
    if (item.op == DrawOp::graph_scale) paint_scale(painter, item, plot, rect, scale, metrics);
}

}  // namespace kit::qt
