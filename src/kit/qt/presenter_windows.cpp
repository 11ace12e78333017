// The presenter's windows: the main window with its panes and the dialogs shown in windows
// of their own, kept in step with the kit.
#include <QApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "kit/qt/dialog_view.h"
#include "kit/qt/dialog_window.h"
#include "kit/qt/main_window.h"
#include "kit/qt/pane_widget.h"
#include "kit/qt/qt_presenter.h"

namespace kit::qt {
namespace {

// The first window of kind main in the kit's iteration order; nullptr when there is none.
const Window* main_window_of(const Kit& kit) {
    for (const auto& [id, window] : kit.windows())
        if (window.kind == WindowKind::main) return &window;
    return nullptr;
}

}  // namespace

void QtPresenter::windows_changed(Kit& kit) {
    kit_ = &kit;
    const Window* window = main_window_of(kit);
    // The main window is replaced when the kit no longer has one or when it now has a different
    // id.
    if (main_ && (window == nullptr || window->id != main_->window_id())) close_main_window();
    if (window == nullptr) return;
    if (!main_) open_main_window(*window);
    std::vector<PaneWidget*> made;
    // panes_ is replaced only when rebuild_panes reports a rebuild; otherwise the old panes keep
    // their callbacks and wiring.
    if (main_->rebuild_panes(kit, *window, made)) {
        panes_.clear();
        for (PaneWidget* pane : made) {
            panes_.emplace_back(pane);
            // A pane resized by the user posts event_resize with the pane's id.
            pane->on_resized = [this](int id) { post(Event{event_resize, id}); };
            if (pane->view()) wire_view(pane->view());
        }
    }
    main_->sync(*window);
}

void QtPresenter::open_main_window(const Window& window) {
    main_ = new MainWindow(window, [this](int id) { command(id); });
    main_->on_close_request = [this, id = window.id] { post(Event{event_close_request, id}); };
    // When the main window is restored, an expose event is posted for each pane that still exists.
    main_->on_restored = [this] {
        for (const auto& pane : panes_)
            if (pane) post(Event{event_expose, pane->pane_id()});
    };
    // A window flagged window_hidden is created but not shown.
    if (!(window.flags & window_hidden)) main_->show();
}

void QtPresenter::close_main_window() {
    panes_.clear();
    if (!main_) return;
    // allow_close is called before hide and delete, the same order close_dialog_window uses. The
    // QPointer then reads null.
    main_->allow_close();
    main_->hide();
    delete main_.data();
}

void QtPresenter::command(int id) {
    // Menu commands are dropped while a dialog that runs its own wait is up. Otherwise open edits
    // are committed first, so the program sees current field values with the command.
    if (!main_ || own_wait_dialog_shown()) return;
    commit_edits();
    post(Event{event_command, main_->window_id(), id});
}

// True when any visible dialog window was shown in a mode other than show_modeless.
bool QtPresenter::own_wait_dialog_shown() const {
    for (const auto& [id, window] : dialog_windows_) {
        auto mode = dialog_modes_.find(id);
        if (window && window->isVisible() && mode != dialog_modes_.end() &&
            mode->second != show_modeless)
            return true;
    }
    return false;
}

QWidget* QtPresenter::dialog_parent() const {
    // Boxes and dialogs stand over the active modal widget first, then any visible modal dialog
    // window, then the main window, which may be null.
    if (QWidget* active = QApplication::activeModalWidget()) return active;
    for (const auto& [id, window] : dialog_windows_)
        if (window && window->isVisible() && window->isModal()) return window;
    return main_.data();
}

void QtPresenter::wire_view(DialogView* view) {
    // The view is the connection's context, so these lambdas stop firing once the view is deleted.
    QObject::connect(view, &DialogView::button_pushed, view, [this](int dialog, int button) {
        commit_edits();
        post(Event{event_push_button, dialog, button});
    });
    QObject::connect(view, &DialogView::event_raised, view,
                     [this](const Event& event) { post(event); });
}

namespace {

// The window's left edge at x on the 0..9999 scale of the screen's width, centred vertically.
void place_on_screen(QWidget* window, int x) {
    QScreen* screen = window->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    // For example, a screen 1920 wide with x 5000 gives lround(5000 * 1920 / 9999.0) =
    // lround(960.096) = 960 pixels from the area's left.
    const int left = area.x() + static_cast<int>(std::lround(x * area.width() / 9999.0));
    // When the window is taller than the area, the offset is clamped to 0 so its top stays on
    // screen.
    const int top = area.y() + std::max(0, (area.height() - window->frameGeometry().height()) / 2);
    window->move(left, top);
}

}  // namespace

void QtPresenter::dialog_shown(Kit& kit, int dialog, ShowMode mode) {
    kit_ = &kit;
    // A dialog shown again replaces its window rather than adding a second one.
    close_dialog_window(dialog);
    if (kit.dialog(dialog) == nullptr) return;
    // A semi-modeless dialog runs the program's own wait: the main window stays visible but
    // takes no input, so its commands cannot slip past that wait.
    const bool own_wait = mode != show_modeless;
    // Only own-wait dialogs are parented to the main window. WindowModal then blocks input to that
    // window alone.
    auto* window = new DialogWindow(kit, dialog, own_wait ? main_.data() : nullptr);
    if (own_wait && main_) window->setWindowModality(Qt::WindowModal);
    window->on_close_box = [this, dialog](int button) {
        commit_edits();
        post(Event{event_push_button, dialog, button});
    };
    wire_view(window->view());
    dialog_windows_[dialog] = window;
    dialog_modes_[dialog] = mode;
    window->show();
    // Placed after show, so the frame height used for centring is the shown window's.
    if (const std::optional<int> x = kit.dialog(dialog)->shown_x) place_on_screen(window, *x);
    window->raise();
    window->activateWindow();
}

void QtPresenter::dialog_hidden(Kit&, int dialog) {
    close_dialog_window(dialog);
}

void QtPresenter::close_dialog_window(int dialog) {
    auto it = dialog_windows_.find(dialog);
    if (it == dialog_windows_.end()) return;
    // The pointer is copied before the entry is erased. It is null if Qt has already deleted the
    // window, and then there is nothing to hide.
    QPointer<DialogWindow> window = it->second;
    dialog_windows_.erase(it);
    dialog_modes_.erase(dialog);
    if (!window) return;
    window->allow_close();
    window->hide();
    delete window.data();
    // The window it stood over takes the keyboard again, as when any dialog closes.
    if (main_ && main_->isVisible()) main_->activateWindow();
}

MainWindow* QtPresenter::main_window() const {
    return main_.data();
}

DialogWindow* QtPresenter::dialog_window(int dialog) const {
    auto it = dialog_windows_.find(dialog);
    return it == dialog_windows_.end() ? nullptr : it->second.data();
}

// Pane views come first, then dialog windows in ascending dialog id, so view() prefers a pane's
// view.
std::vector<DialogView*> QtPresenter::root_views() const {
    std::vector<DialogView*> views;
    for (const auto& pane : panes_)
        if (pane && pane->view()) views.push_back(pane->view());
    for (const auto& [id, window] : dialog_windows_)
        if (window) views.push_back(window->view());
    return views;
}

DialogView* QtPresenter::view(int dialog) const {
    // Searches every view each root reports, not only the roots, and returns the first with the
    // dialog's id.
    for (DialogView* root : root_views())
        for (DialogView* v : root->views())
            if (v->dialog_id() == dialog) return v;
    return nullptr;
}

PaneWidget* QtPresenter::pane(int pane_id) const {
    for (const auto& pane : panes_)
        if (pane && pane->pane_id() == pane_id) return pane.data();
    return nullptr;
}

void QtPresenter::sync(Kit& kit) {
    kit_ = &kit;
    // Windows of dialogs that were unloaded or hidden without a word go.
    std::vector<int> gone;
    for (const auto& [id, window] : dialog_windows_) {
        const Dialog* d = kit.dialog(id);
        if (!window || d == nullptr || !d->visible) gone.push_back(id);
    }
    for (int id : gone) close_dialog_window(id);
    if (main_)
        if (const Window* window = kit.window(main_->window_id())) main_->sync(*window);
    // Widgets refresh only after stale windows are gone, so no view of an unloaded dialog is
    // synced.
    for (DialogView* root : root_views()) root->sync();
}

void QtPresenter::commit_edits() {
    // Covers panes and dialog windows; a modal dialog from show_modal is not in these lists and
    // commits its own edits.
    for (DialogView* root : root_views()) root->commit_edits();
}

}  // namespace kit::qt
