// The program's main window: menu bar, toolbar, a status bar of parts and the panes. Closing
// it from the window manager only asks the program, which decides.
#pragma once

#include <QMainWindow>
#include <functional>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/qt/menus.h"

class QLabel;

namespace kit::qt {

class PaneWidget;

class MainWindow : public QMainWindow {
  public:
    MainWindow(const Window& window, const CommandSink& command);

    int window_id() const { return id_; }
    // Title and status bar as the kit holds them.
    void sync(const Window& window);
    // Builds the panes again when the kit's splits changed; the new panes are returned.
    bool rebuild_panes(Kit& kit, const Window& window, std::vector<PaneWidget*>& panes);
    void allow_close() { closing_ = true; }
    QLabel* status_part(int index) const;

    std::function<void()> on_close_request;
    std::function<void()> on_restored;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void set_status_parts(const std::vector<int>& widths);
    void lay_out_status_parts();

    int id_;
    bool closing_ = false;
    std::string panes_;
    std::vector<int> status_widths_;
    std::vector<QLabel*> status_parts_;
};

}  // namespace kit::qt
