// The main window as the program opens it: size, panes, menu, toolbar and status bar.
#include "kit/qt/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "kit/qt/dialog_view.h"
#include "kit/qt/menus.h"
#include "kit/qt/pane_widget.h"
#include "qt_test_support.h"
#include "resources/resource_ids.h"

namespace kit::qt {
namespace {

using namespace tarnovel;  // the numbers of the program's resources

// MainWindowKit provides open(), presenter and kit, which the tests below use.
class MainWindowTest : public ::testing::Test, protected testing::MainWindowKit {
  protected:
    void SetUp() override {
        // Opens the main window with its panes. Waiting for exposure lets the layout give the
        // widgets their final sizes before any test measures them.
        open();
        window = presenter.main_window();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    QSize dialog_pixels(int dialog) const {
        // An empty QSize when the dialog has no view, so a size comparison fails instead of
        // dereferencing null.
        DialogView* v = presenter.view(dialog);
        return v ? v->dialog_size() : QSize();
    }
    MainWindow* window = nullptr;
};

TEST_F(MainWindowTest, TitleAndInsideSize) {
    EXPECT_EQ(window->windowTitle(), "Program Tarnovel 1.20");
    EXPECT_EQ(window->width(), 1024);
    // 650 is the inside height, below the menu bar.
    EXPECT_EQ(window->height() - window->menuBar()->height(), 650);
}

TEST_F(MainWindowTest, PanesTakeTheSizesOfTheirDialogs) {
    PaneWidget* top = presenter.pane(system_pane);
    PaneWidget* tabs = presenter.pane(tab_pane);
    PaneWidget* pictures = presenter.pane(picture_pane_id);
    ASSERT_TRUE(top && tabs && pictures);
    // The system view's pane is as high as its dialog, and the tab pane is as wide as its dialog.
    EXPECT_EQ(top->height(), dialog_pixels(testing::system_view).height());
    EXPECT_EQ(tabs->width(), dialog_pixels(testing::tab_dialog).width());
    // The picture pane has the rest, beside the tab pane and below the system view.
    EXPECT_GT(pictures->x(), tabs->x());
    EXPECT_EQ(pictures->height(), tabs->height());
    EXPECT_GT(tabs->mapTo(window, QPoint()).y(), top->mapTo(window, QPoint()).y());
    EXPECT_EQ(top->width(), window->centralWidget()->width());
    EXPECT_EQ(top->view()->dialog_id(), testing::system_view);
    EXPECT_EQ(tabs->view()->dialog_id(), testing::tab_dialog);
    EXPECT_EQ(pictures->view()->dialog_id(), testing::picture_pane);
}

TEST_F(MainWindowTest, StatusBarOfTwoPartsShowsTheKitsTexts) {
    QLabel* first = window->status_part(0);
    QLabel* second = window->status_part(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(window->status_part(2), nullptr);
    // The first part takes 3000/10000 of the window width. At 1024 pixels that is 1024 * 3000 /
    // 10000 = 307 after integer division.
    EXPECT_EQ(first->width(), window->width() * 3000 / 10000);
    EXPECT_GT(second->width(), window->width() / 2);
    // Kit part 1 lands in status_part(0) with its trailing blanks removed, and the second part
    // stays empty.
    kit.set_status_text(1, "beam1.inp   ");
    EXPECT_EQ(first->text(), "beam1.inp");
    EXPECT_EQ(second->text(), "");
}

TEST_F(MainWindowTest, MenuBarFollowsItsResource) {
    const MenuSpec& spec = *find_menu_spec(testing::main_menu);
    const QList<QAction*> bar = window->menuBar()->actions();
    ASSERT_EQ(bar.size(), static_cast<int>(spec.menus.size()));
    for (int i = 0; i < bar.size(); ++i) EXPECT_EQ(bar[i]->text().toStdString(), spec.menus[i]);
    // Every item of the resource is there, in its menu, with its hint; separators too.
    for (QAction* top : bar) {
        // A menu's items are found by matching their menu name to the top entry's text, and they
        // keep the resource's order.
        std::vector<const MenuItemSpec*> items;
        for (const MenuItemSpec& item : spec.items)
            if (item.menu == top->text().toStdString()) items.push_back(&item);
        // A top entry without a drop-down must have no items in the resource.
        if (top->menu() == nullptr) {
            EXPECT_TRUE(items.empty());
            continue;
        }
        const QList<QAction*> actions = top->menu()->actions();
        ASSERT_EQ(actions.size(), static_cast<int>(items.size())) << top->text().toStdString();
        for (int i = 0; i < actions.size(); ++i) {
            // An empty caption in the resource marks a separator.
            EXPECT_EQ(actions[i]->isSeparator(), items[i]->caption.empty());
            EXPECT_EQ(actions[i]->text().toStdString(), items[i]->caption);
            EXPECT_EQ(actions[i]->statusTip().toStdString(), items[i]->hint);
        }
    }
}

TEST_F(MainWindowTest, ToolbarButtonsShowTheirImagesAndTooltips) {
    const ToolbarSpec& spec = *find_toolbar_spec(testing::main_toolbar);
    const QList<QToolBar*> bars = window->findChildren<QToolBar*>();
    ASSERT_EQ(bars.size(), 1);
    const QList<QAction*> actions = bars.front()->actions();
    ASSERT_EQ(actions.size(), static_cast<int>(spec.buttons.size()));
    for (int i = 0; i < actions.size(); ++i) {
        const ToolButtonSpec& button = spec.buttons[i];
        // A button with command 0 is a separator. Every other button's tooltip is the string found
        // under its command number.
        EXPECT_EQ(actions[i]->isSeparator(), button.command == 0);
        if (button.command == 0) continue;
        EXPECT_EQ(actions[i]->toolTip().toStdString(), find_string(button.command));
        EXPECT_FALSE(actions[i]->icon().isNull());
    }
}

// Each character of a 16 x 16 image becomes its palette colour. A character not in the palette,
// such as '.' or 'z', becomes transparent, and so does the part of a row past its end. An image
// index out of range gives a null image.
TEST(ToolbarImages, CharactersBecomePixelsOfThePalette) {
    testing::application();
    ToolbarSpec spec;
    spec.palette = {{'k', RGB{0, 0, 0}}, {'r', RGB{255, 0, 0}}};
    std::vector<std::string> rows(16, std::string(16, '.'));
    rows[0][0] = 'k';
    rows[15][15] = 'r';
    rows[7][8] = 'z';        // not in the palette: transparent
    rows[3].resize(4, 'r');  // a short row
    spec.images = {rows};
    const QImage image = toolbar_image(spec, 0);
    ASSERT_EQ(image.size(), QSize(16, 16));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(15, 15), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(8, 7).alpha(), 0);
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
    EXPECT_EQ(image.pixelColor(5, 3).alpha(), 0);
    EXPECT_TRUE(toolbar_image(spec, 1).isNull());
    EXPECT_TRUE(toolbar_image(spec, -1).isNull());
}

TEST_F(MainWindowTest, ClosingEveryWindowClosesTheMainWindow) {
    // Closing every window also drops the main window and the views, and a later open() builds
    // them again.
    kit.close_all_windows();
    EXPECT_EQ(presenter.main_window(), nullptr);
    EXPECT_EQ(presenter.view(testing::system_view), nullptr);
    open();  // and a new one can be opened
    ASSERT_NE(presenter.main_window(), nullptr);
    EXPECT_NE(presenter.view(testing::system_view), nullptr);
}

TEST_F(MainWindowTest, FieldPixelsAreThoseOfTheWidget) {
    DialogView* system = presenter.view(testing::system_view);
    QWidget* surface = system->field_widget(system_drawing_field);
    // For a shown dialog the size is that of the field's widget.
    const PixelSize size = presenter.field_pixels(kit, testing::system_view, system_drawing_field);
    EXPECT_EQ(size.width, surface->width());
    EXPECT_EQ(size.height, surface->height());
    // A dialog not shown: where its dialog units will put the field.
    const PixelSize about = presenter.field_pixels(kit, about_dialog_id, 1120);
    const DialogUnits units = dialog_units(*find_dialog_spec(about_dialog_id));
    EXPECT_EQ(about.width, units.rect(16, 8, 152, 19).width());
    EXPECT_EQ(presenter.field_pixels(kit, about_dialog_id, 9999).width, 0);
}

}  // namespace
}  // namespace kit::qt
