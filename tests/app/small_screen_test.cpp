// The main window on the smallest screen it serves whole, 1024 x 768 (offscreen): it opens at
// the size the program gives it there, and every control of its panes, on every page of the
// tables, lies inside the window and so on the screen.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QMenuBar>
#include <QTabWidget>

#include "kit/qt/dialog_view.h"
#include "kit/qt/grid_view.h"
#include "kit/qt/main_window.h"
#include "kit/qt/pane_widget.h"
#include "kit/qt/qt_test_support.h"
#include "resources/resource_ids.h"
#include "ui/start_up.h"

namespace tarnovel {
namespace {

// Room a desktop keeps beside the window's inside: a title bar and a panel.
constexpr int title_bar_and_panel = 60;

class SmallScreenTest : public ::testing::Test, protected kit::qt::testing::MainWindowKit {
  protected:
    void SetUp() override {
        const kit::PixelSize size = main_window_size({1024, 768});
        open(size.width, size.height);
        window = presenter.main_window();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // Where a widget lies in the window's inside.
    QRect in_window(const QWidget* widget) const {
        return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    }
    // The pane that holds a widget.
    static const QWidget* pane_of(const QWidget* widget) {
        for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
            if (dynamic_cast<const kit::qt::PaneWidget*>(w)) return w;
        return nullptr;
    }
    // Every field and grid of a dialog shown in a pane lies inside its pane and the window.
    void expect_inside(int dialog) {
        kit::qt::DialogView* view = presenter.view(dialog);
        ASSERT_NE(view, nullptr) << dialog;
        const kit::DialogSpec* spec = kit::find_dialog_spec(dialog);
        ASSERT_NE(spec, nullptr);
        const QWidget* pane = pane_of(view);
        ASSERT_NE(pane, nullptr);
        const QRect inside = window->rect() & in_window(pane);
        for (const kit::FieldSpec& field : spec->fields) {
            const QWidget* widget = view->field_widget(field.id);
            if (widget == nullptr) continue;
            EXPECT_TRUE(inside.contains(in_window(widget)))
                << "dialog " << dialog << " field " << field.id << " at " << in_window(widget).x()
                << "," << in_window(widget).y() << " size " << widget->width() << "x"
                << widget->height();
        }
        for (const kit::GridSpec& grid : spec->grids) {
            const QWidget* widget = view->grid_view(grid.id);
            ASSERT_NE(widget, nullptr);
            EXPECT_TRUE(inside.contains(in_window(widget)))
                << "dialog " << dialog << " grid " << grid.id << " bottom at "
                << in_window(widget).bottom() << " of " << inside.bottom();
        }
    }

    void expect_every_control_inside();
    void show_page(int page) {
        auto* tabs = window->findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < tabs->count(); ++i)
            if (auto* v = dynamic_cast<kit::qt::DialogView*>(tabs->widget(i));
                v && v->dialog_id() == page)
                tabs->setCurrentIndex(i);
    }

    kit::qt::MainWindow* window = nullptr;
};

TEST_F(SmallScreenTest, TheWindowOpensAtItsFullSizeAndFitsTheScreen) {
    EXPECT_EQ(window->width(), 1024);
    EXPECT_EQ(window->height() - window->menuBar()->height(), 650);
    EXPECT_LE(window->height() + title_bar_and_panel, 768);
}

// Every field and grid of the panes, on every page of the tables.
void SmallScreenTest::expect_every_control_inside() {
    expect_inside(system_view_dialog_id);
    expect_inside(picture_pane_dialog_id);
    expect_inside(tab_dialog_id);
    for (int page : kit::find_dialog_spec(tab_dialog_id)->pages) {
        // The page is shown, so that it has the size of the tab control's page area.
        show_page(page);
        expect_inside(page);
    }
}

TEST_F(SmallScreenTest, EveryControlOfThePanesLiesInsideTheWindow) {
    expect_every_control_inside();
    // Refresh above all: the user needs it to take a new eps_T limit.
    const QWidget* refresh = presenter.view(system_view_dialog_id)->field_widget(button_refresh);
    ASSERT_NE(refresh, nullptr);
    EXPECT_TRUE(refresh->isVisible());
    EXPECT_LE(refresh->mapToGlobal(QPoint(refresh->width(), refresh->height())).x() -
                  window->mapToGlobal(QPoint(0, 0)).x(),
              1024);
}

// A window made shorter than its panes were laid out for: the tables' tab control and grids
// shorten with it and scroll, rather than being cut off at the bottom.
TEST_F(SmallScreenTest, AShorterWindowShortensTheGridsRatherThanCuttingThem) {
    const kit::qt::GridView* beams = presenter.view(beams_page_id)->grid_view(beams_grid_id);
    ASSERT_NE(beams, nullptr);
    const int full = beams->height();
    window->resize(window->width(), window->height() - 120);
    QCoreApplication::processEvents();
    expect_every_control_inside();
    EXPECT_LT(beams->height(), full);
    window->resize(window->width(), window->height() + 120);
    show_page(beams_page_id);  // a page is laid out when it is shown
    QCoreApplication::processEvents();
    EXPECT_EQ(beams->height(), full);  // and take their own height again
}

}  // namespace
}  // namespace tarnovel
