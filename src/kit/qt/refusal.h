// Telling the user that an entry was not taken: a beep, a note at the field and, in the
// main window, a note in the status bar. No box: the user simply types again.
#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace kit::qt {

// The object name of the note shown at the field.
inline constexpr char refusal_note_name[] = "refusal_note";

// `where` is in the widget's coordinates; an empty rectangle means the whole widget. The
// note at the field goes after a few seconds; the status bar's stays.
void show_refusal(QWidget* widget, const QString& why, QRect where = {});

// A later entry in the widget's window was accepted: both notes of a refusal go.
void clear_refusal(QWidget* widget);

}  // namespace kit::qt
