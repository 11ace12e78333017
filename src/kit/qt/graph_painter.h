// Painting the graph items of a display list: axes, graticules, axis scales and the curves of
// data sets. Tick marks and numbers are laid out for the size the field has at paint time.
#pragma once

#include "kit/drawing.h"
#include "kit/qt/surface_painter.h"

class QPainter;

namespace kit::qt {

// `field` is the pixel size of the whole picture field; the item's plot view places the
// graph in it and its drawing view sizes its numbers.
void paint_graph_item(QPainter& painter, const DrawItem& item, QSizeF field);

}  // namespace kit::qt
