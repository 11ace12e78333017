// Dialog units: dialogs are laid out in units of their font, a quarter of the average
// character width across and an eighth of the character height down.
#pragma once

#include <QFont>
#include <QRect>

#include "kit/resource_definitions.h"

namespace kit::qt {

// The plain sans-serif font that stands in for a dialog's font, at the given size.
QFont dialog_font(int points);

struct DialogUnits {
    double x = 1.5;    // pixels a horizontal unit
    double y = 1.625;  // pixels a vertical unit

    int to_x(double units) const;
    int to_y(double units) const;
    // A field's rectangle in pixels; its edges are rounded, so neighbours stay neighbours.
    QRect rect(int x, int y, int width, int height) const;
};

DialogUnits units_of_font(const QFont& font);
DialogUnits dialog_units(const DialogSpec& spec);

}  // namespace kit::qt
