/*
 * Paints a surface's display list in order, one item at a time, so later items cover earlier ones.
 * For each item a ViewMapping is built from the item's own view and the field's current pixel
 * size, and the item goes by its op to the line, marker, text, polygon or graph painters or to the
 * local image painter. ViewMapping turns the view's area fractions into a pixel rectangle, with
 * fractions counted from the bottom, and user coordinates into points inside it. The caller's
 * ImageCache outlives a single paint, so each path is read from disk only once. The painter's
 * state is saved and restored around the whole list, so the render hints set here do not stay on
 * the caller's painter.
 */
#include "kit/qt/surface_painter.h"

#include <QImageReader>
#include <QPainter>
#include <QPen>

#include "kit/qt/draw_items.h"
#include "kit/qt/graph_painter.h"
#include "kit/qt/shape_painter.h"

namespace kit::qt {
namespace {

// A zero range would divide by zero; with 1 instead, every value equal to the range's start maps
// to the area's edge, e.g. x1 = x2 = 5 and x = 5 gives fx 0, the left edge.
double span(double a, double b) {
    return b - a != 0.0 ? b - a : 1.0;
}

// A picture fills the whole field, as large as it fits with its proportions kept, centred.
QRectF fitted(QSizeF image, QSizeF field) {
    // An empty image or an empty field gives an empty rectangle.
    if (image.isEmpty() || field.isEmpty()) return {};
    // Example: a 200 x 100 image in a 300 x 300 field scales to 300 x 150 and is placed at (0,
    // 75).
    const QSizeF size = image.scaled(field, Qt::KeepAspectRatio);
    return QRectF(QPointF((field.width() - size.width()) / 2, (field.height() - size.height()) / 2),
                  size);
}

void paint_image(QPainter& painter, const DrawItem& item, QSizeF field, ImageCache& images) {
    // Only the first request for this path reads the file; later paints get the stored image.
    const QImage& image = images.image(item.image_path);
    if (image.isNull()) return;  // gone or unreadable since it was loaded: nothing to show
    painter.drawImage(fitted(image.size(), field), image);
}

}  // namespace

QColor surface_background() {
    return Qt::white;
}

const QImage& ImageCache::image(const std::string& path) {
    auto it = images_.find(path);
    if (it == images_.end()) {
        QImageReader reader(QString::fromStdString(path));
        // The orientation stored in the image's metadata is applied, so a rotated photo shows
        // upright.
        reader.setAutoTransform(true);
        // The read result is stored even when it is null, which is what keeps an unreadable file
        // from being read again on every paint.
        it = images_.emplace(path, reader.read()).first;
    }
    return it->second;
}

ViewMapping::ViewMapping(const View& view, QSizeF field) : view_(view) {
    const double w = field.width(), h = field.height();
    // The area's y fractions count from the bottom, so area_y2 gives the top pixel edge. Example:
    // a 400 x 300 field with x 0 .. 0.5 and y 0.5 .. 1 gives (0, 0) to (200, 150), the upper left
    // quarter.
    area_ = QRectF(QPointF(view.area_x1 * w, (1.0 - view.area_y2) * h),
                   QPointF(view.area_x2 * w, (1.0 - view.area_y1) * h));
}

QPointF ViewMapping::map(double x, double y) const {
    const double fx = (x - view_.x1) / span(view_.x1, view_.x2);
    const double fy = (y - view_.y1) / span(view_.y1, view_.y2);
    // y is measured up from the area's bottom. Example: x1 = 0, x2 = 10, an area from x 0 to 200:
    // x = 5 maps to pixel 100.
    return QPointF(area_.left() + fx * area_.width(), area_.bottom() - fy * area_.height());
}

void paint_surface(QPainter& painter, const Surface& surface, QSizeF field, ImageCache& images) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const DrawItem& item : surface.items) {
        const ViewMapping mapping(item.view, field);
        switch (item.op) {
            case DrawOp::clear:
                // Only the view's area is cleared, not the whole field.
                painter.fillRect(mapping.area(), surface_background());
                break;
            case DrawOp::line:
                paint_line(painter, item, mapping);
                break;
            case DrawOp::marker:
                paint_marker(painter, item, mapping);
                break;
            case DrawOp::arrow:
                paint_arrow(painter, item, mapping);
                break;
            case DrawOp::text:
                paint_text(painter, item, mapping);
                break;
            case DrawOp::image:
                // A picture is fitted to the whole field and ignores the item's view.
                paint_image(painter, item, field, images);
                break;
            case DrawOp::polygon:
                paint_polygon(painter, item, mapping);
                break;
            case DrawOp::graph_axes:
            case DrawOp::graph_grid:
            case DrawOp::graph_scale:
            case DrawOp::graph_curve:
                // Graph items also get the field's pixel size rather than the view's mapping.
                paint_graph_item(painter, item, field);
                break;
        }
    }
    painter.restore();
}

}  // namespace kit::qt
