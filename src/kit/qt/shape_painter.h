// Painting the shapes of a display list beyond lines and texts: filled polygons with their
// hatching, and the square and circle markers.
#pragma once

#include <QPointF>

#include "kit/drawing.h"
#include "kit/qt/surface_painter.h"

class QPainter;

namespace kit::qt {

// The hatching is drawn with thin lines of the item's colour, clipped to the polygon, and the
// outline over it in the item's pen. Corners that are not finite numbers are left out.
void paint_polygon(QPainter& painter, const DrawItem& item, const ViewMapping& mapping);

// Paints the marker of that number around c with the half sizes hw and hh in the painter's
// pen; false when the number is not one of these shapes.
bool paint_shape_marker(QPainter& painter, int marker, QPointF c, double hw, double hh);

}  // namespace kit::qt
