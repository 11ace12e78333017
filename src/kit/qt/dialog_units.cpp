#include "kit/qt/dialog_units.h"

#include <QFontMetricsF>
#include <QStringList>
#include <cmath>

namespace kit::qt {

QFont dialog_font(int points) {
    // Plain sans-serif faces about as wide for their height as the dialogs were laid out for;
    // wider ones would not fit the texts into their fields.
    QFont font;
    const QStringList families = {QStringLiteral("Liberation Sans"),
                                  QStringLiteral("DejaVu Sans Condensed"),
                                  QStringLiteral("Sans Serif")};
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points > 0 ? points : 8);
    return font;
}

int DialogUnits::to_x(double units) const {
    return static_cast<int>(std::lround(units * x));
}

int DialogUnits::to_y(double units) const {
    return static_cast<int>(std::lround(units * y));
}

QRect DialogUnits::rect(int left, int top, int width, int height) const {
    const int x1 = to_x(left), y1 = to_y(top);
    return QRect(x1, y1, to_x(left + width) - x1, to_y(top + height) - y1);
}

DialogUnits units_of_font(const QFont& font) {
    const QFontMetricsF metrics(font);
    DialogUnits units;
    // The average width of the letters, as dialog layouts measure it: the font's own average
    // counts narrow glyphs that texts seldom use.
    const double average = metrics.horizontalAdvance(QStringLiteral(
                               "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                           52.0;
    if (average > 0) units.x = average / 4.0;
    if (metrics.height() > 0) units.y = metrics.height() / 8.0;
    return units;
}

DialogUnits dialog_units(const DialogSpec& spec) {
    return units_of_font(dialog_font(spec.font_points));
}

}  // namespace kit::qt
