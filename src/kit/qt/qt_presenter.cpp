/*
 * Implements the presenter's blocking calls on Qt. Each wait runs a nested QEventLoop while post
 * fills the program's event queue. wait_event, pause, show_modal and select_file sync the widgets
 * with the kit before they wait; message_box does so only once a kit has been seen. Message boxes,
 * modal dialogs and file dialogs are parented by dialog_parent and hold an ArrowWhileAsking for
 * their lifetime. set_cursor keeps at most one wait cursor pushed, tracked in hourglass_, and the
 * destructor pops it.
 */
#include "kit/qt/qt_presenter.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImageReader>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include "kit/qt/dialog_view.h"
#include "kit/qt/dialog_window.h"
#include "kit/qt/main_window.h"
#include "kit/qt/native_dialogs.h"

namespace kit::qt {
namespace {

// While a box or a dialog waits for the user, the pointer is an arrow whatever the program
// set: the hourglass means the program is busy, and it is not.
class ArrowWhileAsking {
  public:
    // Pushes onto Qt's override-cursor stack only while the hourglass is on. The destructor pops
    // just that entry, leaving the wait cursor for when the question ends.
    explicit ArrowWhileAsking(bool hourglass) : active_(hourglass) {
        if (active_) QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowWhileAsking() {
        if (active_) QApplication::restoreOverrideCursor();
    }
    ArrowWhileAsking(const ArrowWhileAsking&) = delete;
    ArrowWhileAsking& operator=(const ArrowWhileAsking&) = delete;

  private:
    bool active_;
};

}  // namespace

QtPresenter::QtPresenter() {
    // The program closes its windows when it wants; the last one closing must not end the
    // event loops that its waits run.
    QApplication::setQuitOnLastWindowClosed(false);
}

QtPresenter::~QtPresenter() {
    // Pops the wait cursor that set_cursor pushed, if it is still on.
    if (hourglass_) QApplication::restoreOverrideCursor();
    // Entries whose window Qt already deleted read null, and deleting null does nothing.
    for (auto& [id, window] : dialog_windows_) delete window.data();
    delete main_.data();
}

Answer QtPresenter::message_box(const MessageBox& box) {
    // This call names no kit, so the kit from the last call is used; before any such call there is
    // nothing to sync.
    if (kit_ != nullptr) sync(*kit_);
    ArrowWhileAsking arrow(hourglass_);
    return run_message_box(box, dialog_parent());
}

int QtPresenter::show_modal(Kit& kit, int dialog_id) {
    sync(kit);
    ArrowWhileAsking arrow(hourglass_);
    // A stack dialog: exec returns the value passed to done, which is the pushed button's id, or 0
    // from the close box.
    DialogWindow window(kit, dialog_id, dialog_parent());
    window.setModal(true);
    QObject::connect(window.view(), &DialogView::button_pushed, &window,
                     [&window](int, int button) {
                         // Edits are committed before the window closes, so the kit holds them
                         // when exec returns.
                         window.view()->commit_edits();
                         window.allow_close();
                         window.done(button);
                     });
    window.on_close_box = [&window](int) {
        window.allow_close();
        window.done(0);
    };
    return window.exec();
}

void QtPresenter::set_cursor(Cursor cursor) {
    const bool hourglass = cursor == Cursor::hourglass;
    // Repeating the current cursor does nothing, so every push is matched by exactly one pop.
    if (hourglass == hourglass_) return;
    hourglass_ = hourglass;
    if (hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

Event QtPresenter::wait_event(Kit& kit) {
    sync(kit);
    // Each nested loop ends when post calls quit. The loop repeats until the queue holds an event.
    while (events_.empty()) {
        QEventLoop loop;
        waiting_ = &loop;
        // waiting_ is set only while this loop runs. A post during pause or a modal dialog queues
        // its event without ending that wait.
        const int status = loop.exec();
        waiting_ = nullptr;
        // A loop told to end by the application (not by an event) must not spin.
        if (status != 0 && events_.empty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return events_.pop();
}

void QtPresenter::post(const Event& event) {
    events_.push(event);
    if (waiting_ != nullptr) waiting_->quit();
}

void QtPresenter::pause(Kit& kit, int milliseconds) {
    sync(kit);
    // Zero or a negative count handles pending Qt events once and returns without waiting.
    if (milliseconds <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    // The loop is the timer's context, so the timeout cannot reach a loop that has already gone.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

ScreenSize QtPresenter::screen_size() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a fixed 1280x1024 is reported.
    if (screen == nullptr) return {1280, 1024};
    return {screen->size().width(), screen->size().height()};
}

std::optional<std::string> QtPresenter::select_file(Kit& kit, const FileRequest& request) {
    sync(kit);
    ArrowWhileAsking arrow(hourglass_);
    return run_file_dialog(request, dialog_parent());
}

bool QtPresenter::open_document(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

std::optional<PixelSize> QtPresenter::image_size(const std::string& path) const {
    QImageReader reader(QString::fromStdString(path));
    if (!reader.canRead()) return std::nullopt;
    // Some formats give no size without decoding; the image is then read in full to learn it.
    QSize size = reader.size();
    if (!size.isValid()) {
        const QImage image = reader.read();
        if (image.isNull()) return std::nullopt;
        size = image.size();
    }
    // A zero-width or zero-height image counts as unreadable.
    if (size.isEmpty()) return std::nullopt;
    return PixelSize{size.width(), size.height()};
}

PixelSize QtPresenter::field_pixels(const Kit& kit, int dialog, int field) const {
    // A field already on screen reports its widget's actual size.
    if (DialogView* v = view(dialog))
        if (QWidget* widget = v->field_widget(field)) return {widget->width(), widget->height()};
    // Not shown yet: where its dialog units will put it.
    const DialogSpec* spec = find_dialog_spec(dialog);
    // A dialog with no spec falls back to the base presenter's answer.
    if (spec == nullptr) return Presenter::field_pixels(kit, dialog, field);
    const DialogUnits units = dialog_units(*spec);
    for (const FieldSpec& f : spec->fields)
        if (f.id == field) {
            const QRect r = units.rect(f.x, f.y, f.width, f.height);
            return {r.width(), r.height()};
        }
    // A field id missing from the spec gives a default-constructed PixelSize.
    return {};
}

}  // namespace kit::qt
