// Shared by the Qt backend's tests: the application object (made on first use, so that
// listing the tests needs no display) and a kit laid out like the program's main window.
#pragma once

#include <QApplication>
#include <QTest>
#include <array>

#include "kit/kit.h"
#include "kit/qt/qt_presenter.h"
#include "resources/resource_ids.h"

namespace kit::qt::testing {

inline QApplication& application() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kit_qt_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit, Qt's own statics (some made by QTest's input simulation) may
    // already be gone.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The program's dialog and window numbers.
constexpr int system_view = tarnovel::system_view_dialog_id, tab_dialog = tarnovel::tab_dialog_id,
              picture_pane = tarnovel::picture_pane_dialog_id;
constexpr int main_menu = tarnovel::main_menu_id, main_toolbar = tarnovel::main_toolbar_id;

// A presenter and a kit with the main window, its status bar and the three panes.
struct MainWindowKit {
    void open(int width = 1024, int height = 650) {
        main_id = kit.open_window(
            window_system_menu | window_minimise | window_maximise | window_status_bar, width,
            height, main_menu, {main_toolbar, 0, 0, 0}, "Program Tarnovel 1.20");
        kit.set_status_parts({3000, -1});
        const std::array<int, 2> top =
            kit.split_window(split_stacked, pane_no_title_bar, pane_no_title_bar, system_view, 0);
        system_pane = top[0];
        kit.select_window(top[1]);
        const std::array<int, 2> low = kit.split_window(
            split_side_by_side, pane_no_title_bar, pane_no_title_bar, tab_dialog, picture_pane);
        tab_pane = low[0];
        picture_pane_id = low[1];
        kit.select_window(main_id);
    }

    QApplication& app = application();  // before any widget
    QtPresenter presenter;
    Kit kit{presenter};
    int main_id = 0, system_pane = 0, tab_pane = 0, picture_pane_id = 0;
};

}  // namespace kit::qt::testing
