/*
 * Wraps a DialogView in a QDialog that takes its title and frame from the dialog's spec and its
 * fixed size from the view. A window without a parent is centred on the primary screen. The close
 * box and Escape only call on_close_box with close_button, and the window stays open. After
 * allow_close sets closing_, reject and closeEvent close the window as QDialog does.
 */
#include "kit/qt/dialog_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "kit/qt/dialog_view.h"

namespace kit::qt {

DialogWindow::DialogWindow(Kit& kit, int dialog, QWidget* parent)
    : QDialog(parent), dialog_(dialog), view_(new DialogView(kit, dialog, this)) {
    const Dialog* d = kit.dialog(dialog);
    const std::string caption = d ? d->spec().caption : std::string{};
    setWindowTitle(QString::fromStdString(caption));
    Qt::WindowFlags flags = Qt::Dialog;
    // An empty caption on a window without a parent gives a frameless window. A spec without
    // close_box keeps a title bar but drops its buttons through CustomizeWindowHint.
    if (caption.empty() && parent == nullptr)
        flags |= Qt::FramelessWindowHint;  // a splash: no caption bar at all
    else if (d != nullptr && !d->spec().close_box)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    else
        flags |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    setWindowFlags(flags);
    setFixedSize(view_->dialog_size());
    if (parent == nullptr)
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(), size());
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
}

void DialogWindow::reject() {
    if (closing_) {
        QDialog::reject();
        return;
    }
    if (on_close_box) on_close_box(close_button);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    if (closing_) {
        QDialog::closeEvent(event);
        return;
    }
    // Ignoring the event keeps the window open while the host is told through on_close_box.
    event->ignore();
    if (on_close_box) on_close_box(close_button);
}

}  // namespace kit::qt
