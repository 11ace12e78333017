// The pixel size a picture is rendered at: the size of the dialog field that shows it.
#pragma once

#include <optional>

namespace tarnovel::tools {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// A dialog unit is 1.5 pixels across and 1.625 pixels down at the dialogs' 8-point font;
// pictures are rendered at twice that so that they stay crisp when the kit scales them.
constexpr double pixels_across_per_unit = 1.5;
constexpr double pixels_down_per_unit = 1.625;
constexpr double oversampling = 2.0;

// The size of a picture field of a compiled-in dialog, in pixels at twice the dialog
// scale; nothing when the dialog or field does not exist.
std::optional<PixelSize> field_picture_size(int dialog, int field);

// "WIDTHxHEIGHT" in pixels; nothing for any other text or a size of 0.
std::optional<PixelSize> parse_pixel_size(const char* text);

}  // namespace tarnovel::tools
