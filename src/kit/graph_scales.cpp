// The ranges and scales of presentation graphs: readable steps between the numbers of an
// axis (1, 2 or 5 times a power of ten) that leave the numbers room, and their texts.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kit/graph.h"

namespace kit {
namespace {

// At most this many numbers on one scale: a longer one would be unreadable anyway.
constexpr double most_values = 1000;

// The power of ten at or below a positive step, robust against steps like 0.30000000000000004.
double decade_of(double step) {
    return std::pow(10.0, std::floor(std::log10(step) + 1e-9));
}

// The smallest of 1, 2 or 5 times a power of ten that is at least `least` (positive).
double readable_at_least(double least) {
    const double decade = decade_of(least);
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * decade >= least * (1 - 1e-12)) return m * decade;
    return 10 * decade;
}

// The readable step after `step`: 1 -> 2 -> 5 -> 10.
double next_readable(double step) {
    const double decade = decade_of(step);
    const double m = std::round(step / decade);
    if (m < 1.5) return 2 * decade;
    if (m < 3.5) return 5 * decade;
    return 10 * decade;
}

// The decimals a step needs: none from 1 up, one for 0.1 .. 0.5, and so on.
int decimals_of(double step) {
    return std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
}

}  // namespace

void graph_axis_range(float from, float to, float& first, float& last) {
    // As for the units of a drawing area, the span must be a finite single-precision number.
    const bool usable = from != to && std::isfinite(to - from);
    first = usable ? from : 0.0f;
    last = usable ? to : 1.0f;
}

double scale_step(double from, double to, double length,
                  const std::function<double(double step)>& extent, double gap) {
    const double span = std::fabs(to - from);
    if (!(span > 0) || !std::isfinite(span) || !(length > 0) || !std::isfinite(length)) return 0;
    const double pixels_per_unit = length / span;
    double step = readable_at_least(std::max(span / length, span / most_values));
    // Once a step is longer than the range, at most one number shows: it cannot overlap.
    while (step <= span) {
        if (step * pixels_per_unit >= extent(step) + gap) return step;
        step = next_readable(step);
    }
    return step;
}

std::vector<double> scale_values(double from, double to, double step) {
    std::vector<double> values;
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(from) || !std::isfinite(to))
        return values;
    const double low = std::min(from, to), high = std::max(from, to);
    const double first = std::ceil(low / step - 1e-6), last = std::floor(high / step + 1e-6);
    if (!(last >= first) || last - first >= most_values) return values;
    for (double k = first; k <= last; ++k) {
        const double v = k * step;
        values.push_back(std::fabs(v) < 1e-6 * step ? 0.0 : v);
    }
    return values;
}

std::string scale_label(double value, double step) {
    char text[64];
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(value)) return "";
    if (std::fabs(value) < 1e-6 * step) value = 0.0;  // never "-0"
    if (step >= 1e-4 && std::fabs(value) < 1e7) {
        std::snprintf(text, sizeof text, "%.*f", decimals_of(step), value);
        // A value that rounds to zero is shown without a sign.
        const std::string shown = text;
        if (shown[0] == '-' && shown.find_first_not_of("-0.") == std::string::npos)
            return shown.substr(1);
        return shown;
    }
    if (value == 0.0) return "0";
    // As many significant digits as tell neighbouring numbers apart.
    const int digits = static_cast<int>(std::floor(std::log10(std::fabs(value)) + 1e-9) -
                                        std::floor(std::log10(step) + 1e-9)) +
                       1;
    std::snprintf(text, sizeof text, "%.*e", std::clamp(digits, 1, 15) - 1, value);
    return text;
}

int longest_scale_label(double from, double to, double step) {
    size_t longest = 0;
    for (double v : scale_values(from, to, step))
        longest = std::max(longest, scale_label(v, step).size());
    return static_cast<int>(longest);
}

}  // namespace kit
