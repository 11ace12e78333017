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

enum class DrawOp { clear, line, marker, arrow, text, image };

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
};

struct Surface {
    std::vector<DrawItem> items;
    int revision = 0;  // counts changes, so a backend knows when to render again
};

}  // namespace kit
