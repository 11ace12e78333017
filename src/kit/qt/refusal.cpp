#include "kit/qt/refusal.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace kit::qt {
namespace {

constexpr int note_milliseconds = 6000;
const char* const status_refusal = "tarnovel_refusal";  // the status bar's refusal text

// The note at the field: it looks like a tooltip but is not one. A tooltip goes at the next
// key release, focus change or click, and a refused entry is ended by exactly such a step
// (Return or Tab closes the cell's editor, a click on "Refresh" ends the field's edit): it
// would vanish before the user could read it. The note stays until its time is up, the
// field is hidden, or a later entry is accepted.
class RefusalNote : public QLabel {
  public:
    explicit RefusalNote(QWidget* window) : QLabel(window, Qt::ToolTip | Qt::FramelessWindowHint) {
        setObjectName(QString::fromLatin1(refusal_note_name));
        setPalette(QToolTip::palette());
        setFont(QToolTip::font());
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setAutoFillBackground(true);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setMargin(3);
        setTextFormat(Qt::PlainText);
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
    }

    void show_at(QWidget* field, const QString& why, QPoint global) {
        if (field_ != field) {
            if (field_) field_->removeEventFilter(this);
            field_ = field;
            field_->installEventFilter(this);
        }
        setText(why);
        adjustSize();
        move(global);
        show();
        timer_.start(note_milliseconds);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == field_ && (event->type() == QEvent::Hide || event->type() == QEvent::Close))
            hide();
        return false;
    }

  private:
    QPointer<QWidget> field_;
    QTimer timer_;
};

// The note of the widget's window, made on first use and deleted with the window; nullptr
// when there is none and `make` is false.
RefusalNote* note_of(QWidget* widget, bool make) {
    QWidget* window = widget->window();
    auto* note = window->findChild<RefusalNote*>(QString::fromLatin1(refusal_note_name),
                                                 Qt::FindDirectChildrenOnly);
    if (note == nullptr && make) note = new RefusalNote(window);
    return note;
}

QStatusBar* status_bar_of(QWidget* widget) {
    auto* main = qobject_cast<QMainWindow*>(widget->window());
    return main ? main->statusBar() : nullptr;
}

}  // namespace

void show_refusal(QWidget* widget, const QString& why, QRect where) {
    QApplication::beep();
    if (widget == nullptr) return;
    if (where.isEmpty()) where = widget->rect();
    note_of(widget, true)->show_at(widget, why, widget->mapToGlobal(where.bottomLeft()));
    if (QStatusBar* bar = status_bar_of(widget)) {
        // It stays until a later entry is accepted, so the user can read it at leisure.
        bar->showMessage(why);
        bar->setProperty(status_refusal, why);
    }
}

void clear_refusal(QWidget* widget) {
    if (widget == nullptr) return;
    if (RefusalNote* note = note_of(widget, false)) note->hide();
    if (QStatusBar* bar = status_bar_of(widget)) {
        const QString refusal = bar->property(status_refusal).toString();
        // A menu's hint that came since stays.
        if (!refusal.isEmpty() && bar->currentMessage() == refusal) bar->clearMessage();
        bar->setProperty(status_refusal, QString());
    }
}

}  // namespace kit::qt
