// Telling the user that an entry was not taken: a beep, a tooltip at the field and, in the
// main window, a note in the status bar. No box: the user simply types again.
#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace kit::qt {

// `where` is in the widget's coordinates; an empty rectangle means the whole widget.
void show_refusal(QWidget* widget, const QString& why, QRect where = {});

}  // namespace kit::qt
