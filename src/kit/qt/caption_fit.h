// The dialogs were laid out for a narrower font than the ones at hand: a one-line label or a
// check box whose caption does not fit its field takes the room it needs to its right (a
// centred label on both sides), no further than the dialog's edges, rather than losing the
// end of its caption.
#pragma once

#include <QWidget>

namespace kit::qt {

void fit_caption(QWidget* widget, int dialog_width);

}  // namespace kit::qt
