// The kit's table of 256 colours.
#include <array>
#include <cmath>

#include "kit/graph.h"

namespace kit {
namespace {

// The full colour at the end of each range of 32: red, yellow, green, cyan, blue, magenta,
// black, and orange for the last range.
constexpr std::array<Colour, 8> full_colours = {{{255, 0, 0},
                                                 {255, 255, 0},
                                                 {0, 255, 0},
                                                 {0, 255, 255},
                                                 {0, 0, 255},
                                                 {255, 0, 255},
                                                 {0, 0, 0},
                                                 {255, 128, 0}}};

std::uint8_t blend(int from_white, double t) {
    return static_cast<std::uint8_t>(std::lround(255.0 + (from_white - 255.0) * t));
}

}  // namespace

Colour colour_number(int number) {
    if (number < 0 || number > 255) return {0, 0, 0};
    const Colour full = full_colours[number / 32];
    // Shade 0 of a range is white, shade 31 its full colour, evenly between.
    const double t = (number % 32) / 31.0;
    return {blend(full.r, t), blend(full.g, t), blend(full.b, t)};
}

}  // namespace kit
