// Painting one item of a display list: lines, markers, arrows and texts.
#pragma once

#include "kit/drawing.h"
#include "kit/qt/surface_painter.h"

class QPainter;
class QPen;

namespace kit::qt {

QPen item_pen(const DrawItem& item);
void paint_line(QPainter& painter, const DrawItem& item, const ViewMapping& mapping);
// Markers take the size of the character cell: its width and height as fractions of the
// drawing area.
void paint_marker(QPainter& painter, const DrawItem& item, const ViewMapping& mapping);
void paint_arrow(QPainter& painter, const DrawItem& item, const ViewMapping& mapping);
void paint_text(QPainter& painter, const DrawItem& item, const ViewMapping& mapping);

}  // namespace kit::qt
