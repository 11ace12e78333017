/*
 * Gives the pixel size at which a picture is drawn for a dialog's graphics field, scaled from the
 * field's units and rounded. It also reads a "WIDTHxHEIGHT" size from text.
 */
#include "resources/tools/picture_size.h"

#include <cmath>
#include <cstdio>

#include "kit/resource_definitions.h"

namespace tarnovel::tools {

std::optional<PixelSize> field_picture_size(int dialog, int field) {
    const kit::DialogSpec* spec = kit::find_dialog_spec(dialog);
    if (spec == nullptr) return std::nullopt;
    for (const kit::FieldSpec& f : spec->fields) {
        // Only the first graphics field with the id is used; an unknown dialog or field gives no
        // size.
        if (f.id != field || f.kind != kit::FieldKind::graphics) continue;
        return PixelSize{
            static_cast<int>(std::lround(f.width * pixels_across_per_unit * oversampling)),
            static_cast<int>(std::lround(f.height * pixels_down_per_unit * oversampling))};
    }
    return std::nullopt;
}

std::optional<PixelSize> parse_pixel_size(const char* text) {
    int width = 0;
    int height = 0;
    char rest = 0;
    // A character after the height fills rest and makes the count 3, so "640x480" is accepted and
    // "640x480px" is not.
    if (std::sscanf(text, "%dx%d%c", &width, &height, &rest) != 2) return std::nullopt;
    // Each side must lie between 1 and 10000.
    if (width <= 0 || height <= 0 || width > 10000 || height > 10000) return std::nullopt;
    return PixelSize{width, height};
}

}  // namespace tarnovel::tools
