// Presentation graphs: an x-y line graph of a number of data sets drawn into a plot rectangle
// of the drawing area, with axes, graticules and axis scales. The kit keeps the settings of
// the graph being drawn; what is drawn goes into the surface's display list as graph items in
// user units, and the backend lays out the tick marks and numbers for the size it renders.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/drawing.h"

namespace kit {

enum GraphAxis { graph_x_axis = 0, graph_y_axis = 1 };

// The colour numbers the program names, in the kit's table of 256 colours.
enum ColourNumber {
    colour_white = 0,
    colour_red = 31,
    colour_yellow = 63,
    colour_green = 95,
    colour_cyan = 127,
    colour_blue = 159,
    colour_magenta = 191,
    colour_black = 223,
};

// The kit's table of 256 colours: eight ranges of 32 shades, each running from white to a
// full colour: red, yellow, green, cyan, blue, magenta, black and orange, so 0 is white and
// 31, 63, ..., 223 are the full colours. A number outside 0..255 is black.
Colour colour_number(int number);

struct GraphSetStyle {
    int line_type = line_solid;
    int colour = colour_black;
};

// The graph being drawn: its size, the plot rectangle as fractions of the drawing area
// (x from the left, y from the bottom), the data values on the rectangle's left, bottom,
// right and top edges, and a style per data set.
struct GraphState {
    int sets = 0;
    int values = 0;
    int next_set = 1;  // the data set the next curve draws, 1 for the first
    float rect_x1 = 0.1f, rect_y1 = 0.1f, rect_x2 = 0.9f, rect_y2 = 0.9f;
    float left = 0, bottom = 0, right = 1, top = 1;
    std::vector<GraphSetStyle> styles;
};

// The range of one axis of a graph: the values at its two ends in either direction; equal
// or unusable limits (not finite, or too close to tell apart) give 0 to 1.
void graph_axis_range(float from, float to, float& first, float& last);

// The step between the numbers of an axis scale: the smallest of 1, 2 or 5 times a power
// of ten whose numbers stand apart on an axis of `length` pixels for the values `from` to
// `to`. `extent(step)` is the length along the axis, in pixels, of the longest number the
// scale shows with that step; neighbouring numbers keep at least `gap` pixels between them.
// 0 when the range or the length leaves no room for a scale.
double scale_step(double from, double to, double length,
                  const std::function<double(double step)>& extent, double gap);

// The multiples of `step` from `from` to `to` (either direction), ascending; a value within
// a millionth of a step of 0 is 0. At most 1000 values; none for a step that is not positive.
std::vector<double> scale_values(double from, double to, double step);

// The number at a scale value: as many decimals as the step needs, exponent form for values
// too large or steps too small for a short fixed-point text.
std::string scale_label(double value, double step);

// The longest of the numbers a scale shows with `step` from `from` to `to`, in characters.
int longest_scale_label(double from, double to, double step);

}  // namespace kit
