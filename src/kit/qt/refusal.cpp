#include "kit/qt/refusal.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace kit::qt {
namespace {

constexpr int status_note_milliseconds = 6000;
constexpr int release_poll_milliseconds = 50;

void show_tip(const QPointer<QWidget>& widget, const QString& why, QRect where) {
    if (!widget) return;
    // An entry is often ended by a click elsewhere (on "Refresh", say): a tip shown while that
    // button is down would vanish at its release, so it waits for the release.
    if (QApplication::mouseButtons() != Qt::NoButton) {
        QTimer::singleShot(release_poll_milliseconds, widget,
                           [widget, why, where] { show_tip(widget, why, where); });
        return;
    }
    // No area to stay in: the pointer is often elsewhere, and the tip would go at its
    // first move.
    QToolTip::showText(widget->mapToGlobal(where.bottomLeft()), why, widget, QRect(),
                       status_note_milliseconds);
}

}  // namespace

void show_refusal(QWidget* widget, const QString& why, QRect where) {
    QApplication::beep();
    if (widget == nullptr) return;
    if (where.isEmpty()) where = widget->rect();
    show_tip(QPointer<QWidget>(widget), why, where);
    if (auto* main = qobject_cast<QMainWindow*>(widget->window()))
        main->statusBar()->showMessage(why, status_note_milliseconds);
}

}  // namespace kit::qt
