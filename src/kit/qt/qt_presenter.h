// The kit's presenter on Qt Widgets: real windows for the kit's windows and dialogs, the
// user's actions turned into kit events, and blocking waits that serve the Qt event loop.
// A QApplication must exist before it is made.
#pragma once

#include <QPointer>
#include <map>
#include <memory>
#include <vector>

#include "kit/kit.h"
#include "kit/qt/event_queue.h"

class QEventLoop;
class QWidget;

namespace kit::qt {

class DialogView;
class DialogWindow;
class MainWindow;
class PaneWidget;

class QtPresenter : public Presenter {
  public:
    QtPresenter();
    ~QtPresenter() override;

    Answer message_box(const MessageBox& box) override;
    int show_modal(Kit& kit, int dialog_id) override;
    void set_cursor(Cursor cursor) override;
    Event wait_event(Kit& kit) override;
    void pause(Kit& kit, int milliseconds) override;
    ScreenSize screen_size() const override;
    std::optional<std::string> select_file(Kit& kit, const FileRequest& request) override;
    bool open_document(const std::string& path) override;
    std::optional<PixelSize> image_size(const std::string& path) const override;
    PixelSize field_pixels(const Kit& kit, int dialog, int field) const override;
    void windows_changed(Kit& kit) override;
    void dialog_shown(Kit& kit, int dialog, ShowMode mode) override;
    void dialog_hidden(Kit& kit, int dialog) override;

    // Shows in every widget what the program has changed in the kit since the last look.
    void sync(Kit& kit);
    // Hands edits still open in fields and grid cells to the kit.
    void commit_edits();
    // A user's action: queued for the program's wait.
    void post(const Event& event);
    EventQueue& events() { return events_; }

    MainWindow* main_window() const;
    // The window of a dialog shown outside the panes, nullptr when none.
    DialogWindow* dialog_window(int dialog) const;
    // The view of a shown dialog: in a pane, on a tab page or in a window of its own.
    DialogView* view(int dialog) const;
    PaneWidget* pane(int pane_id) const;

  private:
    std::vector<DialogView*> root_views() const;
    void close_main_window();
    void close_dialog_window(int dialog);
    void sync_windows(Kit& kit);
    void open_main_window(const Window& window);
    void wire_view(DialogView* view);
    void command(int id);
    // A dialog that runs its own wait is up: the main window's commands must do nothing.
    bool own_wait_dialog_shown() const;
    QWidget* dialog_parent() const;

    EventQueue events_;
    // The kit of the last call that named it: a message box names none, but what it stands
    // over must show the kit's values too.
    Kit* kit_ = nullptr;
    QEventLoop* waiting_ = nullptr;
    bool hourglass_ = false;
    QPointer<MainWindow> main_;
    std::vector<QPointer<PaneWidget>> panes_;
    std::map<int, QPointer<DialogWindow>> dialog_windows_;
    std::map<int, ShowMode> dialog_modes_;
};

}  // namespace kit::qt
