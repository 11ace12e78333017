// The user's actions as the program's wait receives them.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

#include "kit/qt/dialog_view.h"
#include "kit/qt/dialog_window.h"
#include "kit/qt/grid_view.h"
#include "kit/qt/main_window.h"
#include "kit/qt/pane_widget.h"
#include "qt_test_support.h"
#include "resources/resource_ids.h"

namespace kit::qt {
namespace {

using namespace tarnovel;  // the numbers of the program's resources

// Short names for the resource numbers the tests below use.
constexpr int open_command = command_open, solve_command = command_solve;
constexpr int refresh_button = button_refresh, eps_field = eps_t_field;
constexpr int beams = beams_page_id, beam_grid = beams_grid_id;
constexpr int terms = terms_dialog_id;

// MainWindowKit opens the main window and its three panes on a QtPresenter, so events come from
// real widgets.
class PresenterEventsTest : public ::testing::Test, protected testing::MainWindowKit {
  protected:
    void SetUp() override {
        open();
        window = presenter.main_window();
        // Waits for the window to be exposed, so that clicks and resizes reach mapped widgets.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Opening queues resize and expose events. Clearing them makes the first event each test
        // sees the one its own action caused.
        presenter.events().clear();  // the first layout is no user's doing
    }
    // The action the user takes once the program waits.
    Event wait_after(std::function<void()> action) {
        // A zero-timeout single shot fires only once the event loop runs inside wait_event, so the
        // action happens while the program waits. The event it causes is the one returned.
        QTimer::singleShot(0, window, std::move(action));
        return presenter.wait_event(kit);
    }
    // Matches top-level menu actions and their direct items by exact text. It returns null when no
    // caption matches, so callers pass only captions known to exist.
    QAction* menu_item(const QString& caption) {
        for (QAction* top : window->menuBar()->actions()) {
            if (top->text() == caption) return top;
            if (top->menu())
                for (QAction* item : top->menu()->actions())
                    if (item->text() == caption) return item;
        }
        return nullptr;
    }
    // Toolbar actions by position with separators skipped; QList::value yields null past the end.
    // The tests treat index 4 as the Solve button.
    QAction* tool_button(int index) {
        QList<QAction*> buttons;
        for (QAction* a : window->findChild<QToolBar*>()->actions())
            if (!a->isSeparator()) buttons.append(a);
        return buttons.value(index);
    }
    template <class W>
    W* field(int dialog, int id) {
        DialogView* v = presenter.view(dialog);
        return v ? qobject_cast<W*>(v->field_widget(id)) : nullptr;
    }

    MainWindow* window = nullptr;
};

// Checks all four fields. The values default to zero, so an event carrying an unexpected value
// fails.
void expect_event(const Event& e, int kind, int window, int value1 = 0, int value2 = 0) {
    EXPECT_EQ(e.kind, kind);
    EXPECT_EQ(e.window, window);
    EXPECT_EQ(e.value1, value1);
    EXPECT_EQ(e.value2, value2);
}

TEST_F(PresenterEventsTest, MenuItemsAndToolbarButtonsSendTheirCommands) {
    expect_event(wait_after([this] { menu_item("Open")->trigger(); }), event_command, main_id,
                 open_command);
    expect_event(wait_after([this] { menu_item("Solve")->trigger(); }), event_command, main_id,
                 solve_command);
    // The toolbar button and the menu item send the same command number.
    expect_event(wait_after([this] { tool_button(4)->trigger(); }), event_command, main_id,
                 solve_command);
}

TEST_F(PresenterEventsTest, APaneDialogsPushButtonSendsItsId) {
    auto* refresh = field<QPushButton>(testing::system_view, refresh_button);
    ASSERT_NE(refresh, nullptr);
    // The event names the dialog in window and the button id in value1.
    expect_event(wait_after([refresh] { QTest::mouseClick(refresh, Qt::LeftButton); }),
                 event_push_button, testing::system_view, refresh_button);
}

TEST_F(PresenterEventsTest, AnEditStillOpenIsTakenBeforeTheCommand) {
    // The user types a length into a cell and, without leaving it, presses Solve.
    kit.select_dialog(beams);
    // The model counts from 0 with the row first, while the kit counts from 1 with the column
    // first: model index (0, 1) is kit cell (2, 1), as read below.
    GridView* grid = presenter.view(beams)->grid_view(beam_grid);
    const QModelIndex cell = grid->model()->index(0, 1);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    // The typed text sits only in the editor; the model does not hold it yet.
    QTest::keyClicks(editor, "1234");
    // ... and a value into the eps_T field, also not left.
    auto* eps = field<QLineEdit>(testing::system_view, eps_field);
    eps->selectAll();
    QTest::keyClicks(eps, "0.3");
    // The wait must commit both open edits before handing over the command, so a program reading
    // values on Solve sees 1234 and 0.3.
    const Event e = wait_after([this] { tool_button(4)->trigger(); });
    expect_event(e, event_command, main_id, solve_command);
    kit.select_dialog(beams);
    EXPECT_DOUBLE_EQ(kit.grid_get_double(beam_grid, 2, 1), 1234.0);
    kit.select_dialog(testing::system_view);
    EXPECT_DOUBLE_EQ(kit.get_double(eps_field), 0.3);
}

TEST_F(PresenterEventsTest, ATabChangeArrivesWhenSwitchedOn) {
    // Tab changes are reported only after this call, so it comes before the click.
    kit.enable_event(event_tab_change);
    auto* tabs = field<QTabWidget>(testing::tab_dialog, tab_control_id);
    ASSERT_NE(tabs, nullptr);
    // Clicks the centre of the third tab; the event carries two page numbers in value1 and value2.
    const QPoint third = tabs->tabBar()->tabRect(2).center();
    expect_event(wait_after([&] { QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, third); }),
                 event_tab_change, testing::tab_dialog, beams_page_id, sections_page_id);
}

TEST_F(PresenterEventsTest, ResizingTheWindowReportsEachChangedPaneOnce) {
    // Two resizes 20 ms apart happen inside the action. wait_event returns the first event, and
    // the rest stay queued and are drained below.
    const Event e = wait_after([this] {
        window->resize(900, 600);
        QTest::qWait(20);
        window->resize(880, 590);
    });
    std::vector<int> panes{e.window};
    EXPECT_EQ(e.kind, event_resize);
    while (!presenter.events().empty()) {
        const Event more = presenter.events().pop();
        EXPECT_EQ(more.kind, event_resize);
        panes.push_back(more.window);
    }
    std::sort(panes.begin(), panes.end());
    // After sorting, adjacent_find finds no neighbours that are equal only if no pane was reported
    // twice, despite the two resizes.
    EXPECT_TRUE(std::adjacent_find(panes.begin(), panes.end()) == panes.end());
    // Narrower and lower: the system view and the picture pane both changed.
    EXPECT_TRUE(std::count(panes.begin(), panes.end(), system_pane));
    EXPECT_TRUE(std::count(panes.begin(), panes.end(), picture_pane_id));
}

TEST_F(PresenterEventsTest, ClosingTheMainWindowOnlyAsks) {
    // Closing becomes a close request, and the window stays visible, so the program decides
    // whether to quit.
    expect_event(wait_after([this] { window->close(); }), event_close_request, main_id);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(PresenterEventsTest, RestoredFromMinimisedEveryPaneIsExposed) {
    window->showMinimized();
    QTest::qWait(10);
    // Drops the events caused by minimising, so only those from restoring are counted.
    presenter.events().clear();
    window->showNormal();
    QTest::qWait(10);
    std::vector<int> exposed;
    while (!presenter.events().empty()) {
        const Event e = presenter.events().pop();
        if (e.kind == event_expose) exposed.push_back(e.window);
    }
    std::sort(exposed.begin(), exposed.end());
    EXPECT_EQ(exposed, (std::vector<int>{system_pane, tab_pane, picture_pane_id}));
}

TEST_F(PresenterEventsTest, DrawingIntoAPaneIsNoEvent) {
    kit.select_dialog(testing::system_view);
    ASSERT_TRUE(kit.select_surface(system_drawing_field));
    kit.draw_line(0, 0, 1, 1);
    kit.set_status_text(1, "model.inp");
    // pause lets the event loop run, so any event from the drawing would have been queued by now.
    presenter.pause(kit, 30);
    EXPECT_TRUE(presenter.events().empty());
    // The kit's status part 1 is the widget's part 0.
    EXPECT_EQ(window->status_part(0)->text(), "model.inp");
}

TEST_F(PresenterEventsTest, WidgetsShowTheKitWhileABoxAsks) {
    kit.select_dialog(testing::system_view);
    kit.put_checked(box_point_springs, true);
    kit.select_dialog(beams);
    // Kit cell (1, 1) is model index (0, 0), the cell read inside the box.
    kit.grid_put_integer(beam_grid, 1, 1, 1);
    bool checked = false;
    QString cell;
    // Runs inside the message box's own loop. It reads the widgets while the box is modal, then
    // closes the box so that message_box returns.
    QTimer::singleShot(0, window, [&] {
        checked = field<QCheckBox>(testing::system_view, box_point_springs)->isChecked();
        GridView* grid = presenter.view(beams)->grid_view(beam_grid);
        cell = grid->model()->index(0, 0).data().toString().trimmed();
        QApplication::activeModalWidget()->close();
    });
    presenter.message_box(MessageBox{Buttons::ok, Icon::information, 1, "Done", "Information"});
    EXPECT_TRUE(checked);
    EXPECT_EQ(cell, "1");
}

TEST_F(PresenterEventsTest, ASemiModelessDialogReportsItsButtonsAndHoldsTheMainWindow) {
    ASSERT_TRUE(kit.load_dialog(terms));
    kit.show_dialog(terms, show_semi_modeless);
    DialogWindow* dialog = presenter.dialog_window(terms);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    // Semi-modeless appears as window-modal: it blocks input to the main window only.
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->windowTitle(), "Tarnovel Terms of Use");
    // The main window's commands do nothing meanwhile; the close box is button 2.
    auto* accept = field<QPushButton>(terms, 1);
    ASSERT_NE(accept, nullptr);
    // The toolbar and menu triggers must queue nothing. The close box reports button 2 without
    // closing the dialog.
    expect_event(wait_after([&] {
                     tool_button(4)->trigger();
                     menu_item("Open")->trigger();
                     dialog->close();
                 }),
                 event_push_button, terms, 2);
    EXPECT_TRUE(dialog->isVisible());
    expect_event(wait_after([&] { QTest::mouseClick(accept, Qt::LeftButton); }), event_push_button,
                 terms, 1);
    // An empty queue here confirms the main window's triggers during the dialog produced no
    // events.
    EXPECT_TRUE(presenter.events().empty());
    kit.unload_dialog(terms);
    // After unloading, the presenter keeps no window for the dialog, and the Solve button sends
    // its command again.
    EXPECT_EQ(presenter.dialog_window(terms), nullptr);
    expect_event(wait_after([this] { tool_button(4)->trigger(); }), event_command, main_id,
                 solve_command);
}

TEST_F(PresenterEventsTest, EventsDuringAPauseWaitForTheNextWait) {
    auto* refresh = field<QPushButton>(testing::system_view, refresh_button);
    // Queued with a timer, so the click happens during the pause. It is then held as the only
    // queued event until the next wait_event returns it.
    QTimer::singleShot(0, refresh, [refresh] { refresh->click(); });
    presenter.pause(kit, 30);
    ASSERT_EQ(presenter.events().size(), 1u);
    expect_event(presenter.wait_event(kit), event_push_button, testing::system_view,
                 refresh_button);
}

}  // namespace
}  // namespace kit::qt
