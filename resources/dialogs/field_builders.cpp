/*
 * Builds dialog fields from an id, a kind, a text, a position and a size, and leaves every other
 * property at its default. push_button, default_button and picture_field all go through
 * make_field, and each changes only the kind or the default flag.
 */
#include "resources/dialogs/field_builders.h"

#include <utility>

namespace kit {

FieldSpec make_field(int id, FieldKind kind, std::string text, int x, int y, int width,
                     int height) {
    FieldSpec f;
    f.id = id;
    f.kind = kind;
    f.text = std::move(text);
    f.x = x;
    f.y = y;
    f.width = width;
    f.height = height;
    return f;
}

FieldSpec push_button(int id, std::string text, int x, int y, int width, int height) {
    return make_field(id, FieldKind::push_button, std::move(text), x, y, width, height);
}

FieldSpec default_button(int id, std::string text, int x, int y, int width, int height) {
    FieldSpec f = push_button(id, std::move(text), x, y, width, height);
    // This flag is the only difference from a push_button.
    f.is_default = true;
    return f;
}

FieldSpec picture_field(int id, int x, int y, int width, int height) {
    return make_field(id, FieldKind::graphics, "", x, y, width, height);
}

}  // namespace kit
