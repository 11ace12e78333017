// Renders the display list of a drawing surface at whatever size its widget has: user units
// and area fractions are turned into pixels at paint time.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <map>
#include <string>

#include "kit/drawing.h"

class QPainter;

namespace kit::qt {

// The colour a cleared area and an empty picture field show.
QColor surface_background();

// Pictures read once per path; a picture that cannot be read is remembered as a null image
// so that painting does not try the file again and again.
class ImageCache {
  public:
    const QImage& image(const std::string& path);
    void clear() { images_.clear(); }

  private:
    std::map<std::string, QImage> images_;
};

// Where a view's user units land in a field of the given pixel size: y runs upwards.
class ViewMapping {
  public:
    ViewMapping(const View& view, QSizeF field);
    QPointF map(double x, double y) const;
    const QRectF& area() const { return area_; }

  private:
    View view_;
    QRectF area_;
};

void paint_surface(QPainter& painter, const Surface& surface, QSizeF field, ImageCache& images);

}  // namespace kit::qt
