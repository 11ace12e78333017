// Drawing into picture fields: the kit's drawing settings and the display list of each
// surface.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "kit/kit.h"

namespace kit {
namespace {

// Whether the view's area covers the field from corner to corner or beyond, so that clearing it
// erases everything the field shows.
bool is_whole_field(const View& v) {
    return v.area_x1 <= 0 && v.area_y1 <= 0 && v.area_x2 >= 1 && v.area_y2 >= 1;
}

// The 32-bit unsigned number at p, most significant byte first, the order in which the width and
// height fields below are read.
std::uint32_t big_endian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

}  // namespace

// Any name not listed here, "black" included, falls through to black.
Colour colour_by_name(std::string_view name) {
    if (name == "white") return {255, 255, 255};
    if (name == "red") return {255, 0, 0};
    if (name == "green") return {0, 160, 0};  // darker than pure green: readable on white
    if (name == "blue") return {0, 0, 255};
    if (name == "magenta") return {255, 0, 255};
    if (name == "yellow") return {255, 255, 0};
    if (name == "cyan") return {0, 255, 255};
    return {0, 0, 0};
}

// A regular file that starts with the PNG signature and its header chunk; the backend that
// renders the picture may still find it unreadable and ask again with its own decoder.
std::optional<PixelSize> Presenter::image_size(const std::string& path) const {
    // Filesystem errors land in error instead of throwing, so a missing or unreadable path simply
    // gives no size.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    // Width and height are read from offsets 16 and 20, after the 8-byte signature, a 4-byte
    // length and the 4-byte chunk type.
    unsigned char head[24] = {};
    // A file shorter than 24 bytes fails this read and gives no size.
    if (!file.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature, signature + 8, head)) return std::nullopt;
    if (!std::equal(head + 12, head + 16, reinterpret_cast<const unsigned char*>("IHDR")))
        return std::nullopt;
    const std::uint32_t w = big_endian(head + 16), h = big_endian(head + 20);
    // Each side must lie in 1..1048576 pixels, which also keeps the casts to int below in range.
    if (w == 0 || h == 0 || w > 1u << 20 || h > 1u << 20) return std::nullopt;
    return PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

// On success the kit remembers the current dialog and this field, and later drawing goes there; on
// failure both are reset to 0.
bool Kit::select_surface(int field) {
    Dialog* d = current();
    if (d != nullptr && d->surface(field) != nullptr) {
        surface_dialog_ = current_;
        surface_field_ = field;
        return true;
    }
    // The chained assignment sets surface_field_ to 0 first, then surface_dialog_ to that 0.
    surface_dialog_ = surface_field_ = 0;
    return false;
}

Surface* Kit::surface() {
    return surface(surface_dialog_, surface_field_);
}

Surface* Kit::surface(int dialog_id, int field) {
    Dialog* d = dialog(dialog_id);
    return d ? d->surface(field) : nullptr;
}

void Kit::set_area(float x1, float y1, float x2, float y2) {
    state_.view.area_x1 = x1;
    state_.view.area_y1 = y1;
    state_.view.area_x2 = x2;
    state_.view.area_y2 = y2;
}

void Kit::set_units(float x1, float y1, float x2, float y2) {
    // An empty or reversed range (or one with a NaN) is refused silently: 0 to 1 instead.
    const bool x_ok = x2 > x1 && std::isfinite(x2 - x1);
    const bool y_ok = y2 > y1 && std::isfinite(y2 - y1);
    state_.view.x1 = x_ok ? x1 : 0.0f;
    state_.view.x2 = x_ok ? x2 : 1.0f;
    state_.view.y1 = y_ok ? y1 : 0.0f;
    state_.view.y2 = y_ok ? y2 : 1.0f;
}

// Works from pixel to field fraction to area fraction to units. For example, a field 200 by 100
// pixels with area 0..1 and units 0..10 on both axes maps pixel (50, 25) to fx 0.25 and fy 0.75,
// giving user point (2.5, 7.5).
std::array<float, 2> Kit::pixel_to_user(float px, float py) const {
    const PixelSize size = presenter_->field_pixels(*this, surface_dialog_, surface_field_);
    // With no selected field, or one without pixels, the result is (0, 0) rather than a division
    // by zero.
    if (size.width <= 0 || size.height <= 0) return {0.0f, 0.0f};
    const View& v = state_.view;
    const double fx = px / static_cast<double>(size.width);
    const double fy = 1.0 - py / static_cast<double>(size.height);  // pixels run downwards
    const double ux = v.x1 + (fx - v.area_x1) / (v.area_x2 - v.area_x1) * (v.x2 - v.x1);
    const double uy = v.y1 + (fy - v.area_y1) / (v.area_y2 - v.area_y1) * (v.y2 - v.y1);
    return {static_cast<float>(ux), static_cast<float>(uy)};
}

// The item is stamped with the settings in force now, so later changes to the state leave it as
// drawn. Each item raises the revision once. With no selected surface, the item is dropped
// silently.
void Kit::add_item(DrawItem item) {
    Surface* s = surface();
    if (s == nullptr) return;
    item.view = state_.view;
    item.colour = state_.colour;
    item.line_width = state_.line_width;
    item.line_type = state_.line_type;
    item.char_width = state_.char_width;
    item.char_height = state_.char_height;
    item.font_family = state_.font_family;
    item.justify = state_.justify;
    item.centre_vertically = state_.centre_vertically;
    item.text_angle = state_.text_angle;
    s->items.push_back(std::move(item));
    ++s->revision;
}

void Kit::clear_area() {
    Surface* s = surface();
    if (s == nullptr) return;
    // Only a clear that covers the whole field may empty the list; a partial one must keep the
    // items and cover them with a clear item.
    if (is_whole_field(state_.view)) {
        // Nothing drawn before can show through: forget it.
        s->items.clear();
        ++s->revision;
        return;
    }
    // The clear item keeps the current view, which tells the backend which area to erase.
    add_item(DrawItem{.op = DrawOp::clear});
}

// Each given value replaces its setting; an empty optional leaves the setting as it was.
void Kit::set_text_font(std::optional<int> family, std::optional<int> type,
                        std::optional<float> width, std::optional<float> height) {
    if (family) state_.font_family = *family;
    if (type) state_.font_type = *type;
    if (width) state_.char_width = *width;
    if (height) state_.char_height = *height;
}

void Kit::set_text_justification(Justify justify, bool centre_vertically) {
    state_.justify = justify;
    state_.centre_vertically = centre_vertically;
}

void Kit::draw_line(float x1, float y1, float x2, float y2) {
    add_item(DrawItem{.op = DrawOp::line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
}

void Kit::draw_marker(float x, float y, int marker) {
    add_item(DrawItem{.op = DrawOp::marker, .x1 = x, .y1 = y, .marker = marker});
}

void Kit::draw_arrow(float x, float y, float length, float angle, int head_type, float head_size) {
    // Fields after the designated initializers are set one by one; the item's style comes from
    // add_item.
    DrawItem item{.op = DrawOp::arrow, .x1 = x, .y1 = y};
    item.arrow_length = length;
    item.arrow_angle = angle;
    item.head_type = head_type;
    item.head_size = head_size;
    add_item(std::move(item));
}

void Kit::draw_text(float x, float y, const std::string& text) {
    DrawItem item{.op = DrawOp::text, .x1 = x, .y1 = y};
    item.text = text;
    add_item(std::move(item));
}

void Kit::draw_integer(float x, float y, int value, int width) {
    draw_text(x, y, integer_field_text(value, width));
}

bool Kit::load_image(const std::string& path) {
    Surface* s = surface();
    // Returns false, leaving the display list untouched, when no surface is selected or the
    // presenter cannot read an image size.
    if (s == nullptr) return false;
    const std::optional<PixelSize> size = presenter_->image_size(path);
    if (!size) return false;
    // A picture fills its field: whatever the field showed before is gone.
    s->items.clear();
    DrawItem item{.op = DrawOp::image};
    item.image_path = path;
    item.image_width = size->width;
    item.image_height = size->height;
    add_item(std::move(item));
    return true;
}

}  // namespace kit
