#include "kit/qt/refusal.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolTip>
#include <QWidget>

namespace kit::qt {
namespace {

constexpr int status_note_milliseconds = 6000;

}  // namespace

void show_refusal(QWidget* widget, const QString& why, QRect where) {
    QApplication::beep();
    if (widget == nullptr) return;
    if (where.isEmpty()) where = widget->rect();
    QToolTip::showText(widget->mapToGlobal(where.bottomLeft()), why, widget, where);
    if (auto* main = qobject_cast<QMainWindow*>(widget->window()))
        main->statusBar()->showMessage(why, status_note_milliseconds);
}

}  // namespace kit::qt
