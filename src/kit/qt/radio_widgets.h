// Radio buttons: a round button with its caption, or a push-like button that stays down while
// it is the set one of its group. The kit keeps which button of a group is set; the widgets
// only show it and report the user's click.
#pragma once

#include <QWidget>
#include <functional>

#include "kit/kit.h"

namespace kit::qt {

QWidget* make_radio_button(const FieldSpec& spec, QWidget* parent);

// Shows the button's state, caption and enabled state.
void show_radio_button(QWidget* widget, const Field& field);

// Calls `clicked` when the user clicks the button.
void connect_radio_button(QWidget* widget, QObject* context, std::function<void()> clicked);

}  // namespace kit::qt
