// Builders of dialog fields, so that a dialog's definition reads as its table of controls:
// id, kind, text, position and size in dialog units, with every other property at its
// default until the dialog sets it.
#pragma once

#include <string>

#include "kit/resource_definitions.h"

namespace kit {

FieldSpec make_field(int id, FieldKind kind, std::string text, int x, int y, int width, int height);
FieldSpec push_button(int id, std::string text, int x, int y, int width, int height);
// The button that Enter presses.
FieldSpec default_button(int id, std::string text, int x, int y, int width, int height);
// A picture field: a drawing surface without text.
FieldSpec picture_field(int id, int x, int y, int width, int height);

}  // namespace kit
