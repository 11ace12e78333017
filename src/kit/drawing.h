// Drawing surfaces: a picture field of a dialog into which the program draws in user units.
// What is drawn is kept as a display list in user units, so a backend can render it at any
// size and tests can read it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// "black", "white", "red", "green", "blue", "magenta", "yellow", "cyan"; anything else black.
Colour colour_by_name(std::string_view name);

// Line types by the kit's numbers: 0 solid, 1 dotted, 2 dashed, 5 dash-dotted.
enum LineType { line_solid = 0, line_dotted = 1, line_dashed = 2, line_dash_dot = 5 };

enum class Justify { left, centre, right };

// Where a drawing lands: the drawing area as fractions of the field (x from the left, y from
// the bottom) and the user units that span it, y upwards.
struct View {
    float area_x1 = 0, area_y1 = 0, area_x2 = 1, area_y2 = 1;
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;
    friend bool operator==(const View&, const View&) = default;
};

// Markers by the kit's numbers.
enum MarkerKind { marker_cross = 2, marker_triangles = 10, marker_pyramid = 11 };
// A square with both diagonals, and a circle.
enum ShapeMarker { marker_square_cross = 9, marker_circle = 14 };

// How a polygon is filled: 0 only its outline, 1 hatched with parallel lines. The density
// (1 sparse .. 4 close) sets the spacing of the hatching, the direction (1 rising at 45
// degrees, 2 falling at 45 degrees, 3 horizontal, 4 vertical) its slope.
enum FillStyle { fill_outline = 0, fill_hatched = 1 };

struct UserPoint {
    float x = 0, y = 0;
    friend bool operator==(const UserPoint&, const UserPoint&) = default;
};

// Graph items (kit/graph.h): the axes, a graticule, an axis scale and a data set's curve.
enum class DrawOp {
    clear,
    line,
    marker,
    arrow,
    text,
    image,
    polygon,
    graph_axes,
    graph_grid,
    graph_scale,
    graph_curve
};

// One drawing operation with the settings it was drawn with.
struct DrawItem {
    DrawOp op = DrawOp::line;
    View view;
    Colour colour;
    int line_width = 1;
    int line_type = line_solid;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends; the position of everything else in x1, y1
    int marker = 0;
    // Character cell as fractions of the drawing area's width and height; markers follow it.
    float char_width = 0.015f, char_height = 0.04f;
    int font_family = 101;
    // Arrows: shaft length and head size in pixels, angle in degrees counter-clockwise from +x.
    float arrow_length = 0, arrow_angle = 0, head_size = 0;
    int head_type = 1;  // 1: an open head of two strokes
    std::string text;
    Justify justify = Justify::left;
    bool centre_vertically = false;
    float text_angle = 0;
    std::string image_path;  // images fill the field, aspect kept
    int image_width = 0, image_height = 0;
    std::vector<UserPoint> points;  // polygons: the corners in order, outline closed
    int fill_style = fill_outline, fill_density = 1, fill_direction = 1;
    // Graph items: the plot rectangle (area, fractions of the field) with the values on its
    // edges (units, either direction); the axis of a graticule or scale (0 x, 1 y); the data
    // set of a curve (1 for the first), whose points are in `points`.
    View plot;
    int axis = 0;
    int data_set = 0;
};

// The settings the drawing operations use. They are the kit's, shared by every surface, and
// stay as the last drawing left them.
struct DrawState {
    View view;
    Colour colour;
    int line_width = 1;
    int line_type = line_solid;
    float char_width = 0.015f, char_height = 0.04f;
    int font_family = 101;
    int font_type = 0;
    Justify justify = Justify::left;
    bool centre_vertically = false;
    float text_angle = 0;
    int fill_style = fill_outline, fill_density = 1, fill_direction = 1;
    float pen_x = 0, pen_y = 0;  // where the next line_to starts
};

struct Surface {
    std::vector<DrawItem> items;
    int revision = 0;  // counts changes, so a backend knows when to render again
};

}  // namespace kit
