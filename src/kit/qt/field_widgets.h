// The widget of each kind of dialog field, with the font, colours and alignment of its
// resource, and how it shows the kit's value of the field.
#pragma once

#include <QWidget>

#include "kit/kit.h"
#include "kit/qt/dialog_units.h"

namespace kit::qt {

// A widget for the simple kinds (labels, group boxes, edit fields, check boxes, push buttons,
// drop-down lists); nullptr for picture fields and tab controls, which need the kit.
QWidget* make_field_widget(const DialogSpec& dialog, const FieldSpec& spec, QWidget* parent);

// Shows the field's value, text and enabled state. An edit field that the user is changing
// keeps what the user typed.
void show_field(QWidget* widget, const FieldSpec& spec, const Field& field);

// The font of a field: its own size, bold and capitals, or the dialog's.
QFont field_font(const DialogSpec& dialog, const FieldSpec& spec);

}  // namespace kit::qt
