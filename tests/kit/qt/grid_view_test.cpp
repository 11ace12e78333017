// Input grids: the cells show the kit's grid, and the user's edits go through the grid's
// own check.
#include "kit/qt/grid_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>

#include "kit/headless.h"
#include "kit/qt/dialog_view.h"
#include "qt_test_support.h"
#include "resources/resource_ids.h"

namespace kit::qt {
namespace {

using namespace tarnovel;  // the numbers of the program's resources

using testing::application;

// Column 1 of both grids takes integers. Column 2 takes doubles, and in the springs grid it
// refuses negative values, as the cases below rely on.
constexpr int beams = beams_page_id, beam_grid = beams_grid_id;
constexpr int springs = node_springs_page_id, spring_grid = node_springs_grid_id;

class GridViewTest : public ::testing::Test {
  protected:
    // Loads both dialogs before any view is built, so each DialogView finds its grid in the kit.
    void SetUp() override {
        application();
        kit.load_dialog(beams);
        kit.load_dialog(springs);
    }
    // Each view stays alive in views until the test ends, because the returned reference points
    // into it.
    GridView& grid_of(int dialog, int grid) {
        views.push_back(std::make_unique<DialogView>(kit, dialog));
        views.back()->show();
        return *views.back()->grid_view(grid);
    }
    // The user types into a cell and leaves it by pressing a toolbar button, say: the open
    // edit is handed over as the button asks.
    void type_into(GridView& view, int column, int row, const QString& text) {
        const QModelIndex index = view.model()->index(row - 1, column - 1);
        view.setCurrentIndex(index);
        view.edit(index);
        auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(index));
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        // Hands the open editor's text to the model as a toolbar button would. The model checks it
        // against the grid and either stores it or refuses it.
        view.commit_open_editor();
    }
    QString shown(GridView& view, int column, int row) {
        return view.model()->index(row - 1, column - 1).data().toString();
    }

    HeadlessPresenter presenter;
    Kit kit{presenter};
    std::vector<std::unique_ptr<DialogView>> views;
};

TEST_F(GridViewTest, AcceptedEditsReachTheKit) {
    GridView& view = grid_of(beams, beam_grid);
    type_into(view, 2, 1, "1500");
    // Blanks around the digits are accepted for an integer column, which gives 1.
    type_into(view, 1, 1, " 1 ");
    kit.select_dialog(beams);
    EXPECT_DOUBLE_EQ(kit.grid_get_double(beam_grid, 2, 1), 1500.0);
    EXPECT_EQ(kit.grid_get_integer(beam_grid, 1, 1), 1);
    // The cell shows the grid's own formatting of the value, not the text that was typed.
    EXPECT_EQ(shown(view, 2, 1).toStdString(), kit.grid(beam_grid)->shown_text(2, 1));
    EXPECT_EQ(view.indexWidget(view.model()->index(0, 0)), nullptr);  // the editor is closed
}

TEST_F(GridViewTest, RefusedEditsLeaveTheCellAndSayWhy) {
    GridView& view = grid_of(springs, spring_grid);
    // Put in first so the refused -1 can be checked against a value that stays. The spy starts
    // after this line, so it counts only the three refusals.
    type_into(view, 2, 3, "12.5");
    QSignalSpy refused(&view.grid_model(), &GridModel::refused);
    struct Case {
        int column;
        const char* typed;
    };
    // An integer column takes no fraction or word; a spring stiffness no negative value.
    for (const Case& c : {Case{1, "2.5"}, Case{1, "two"}, Case{2, "-1"}}) {
        const QString before = shown(view, c.column, 3);
        type_into(view, c.column, 3, c.typed);
        EXPECT_EQ(shown(view, c.column, 3), before) << c.typed;
    }
    // Argument 1 of refused is the reason text. The third case is the negative stiffness, so its
    // reason names the range.
    ASSERT_EQ(refused.count(), 3);
    EXPECT_TRUE(refused.at(2).at(1).toString().contains("0 or more"));
    kit.select_dialog(springs);
    // Both entries for column 1 were refused, so the cell never got data.
    EXPECT_FALSE(kit.grid_holds_data(spring_grid, 1, 3));
    EXPECT_DOUBLE_EQ(kit.grid_get_double(spring_grid, 2, 3), 12.5);
}

TEST_F(GridViewTest, BlankTextEmptiesTheCell) {
    GridView& view = grid_of(beams, beam_grid);
    type_into(view, 3, 2, "4");
    // Blank text empties the cell rather than being refused.
    type_into(view, 3, 2, "   ");
    kit.select_dialog(beams);
    EXPECT_FALSE(kit.grid_holds_data(beam_grid, 3, 2));
    EXPECT_EQ(shown(view, 3, 2), "");
}

TEST_F(GridViewTest, DeleteAndBackspaceEmptyTheSelectedCells) {
    GridView& view = grid_of(beams, beam_grid);
    for (int row = 1; row <= 3; ++row) type_into(view, 1, row, QString::number(row));
    type_into(view, 2, 1, "1000");
    const auto select = [&](int column, int row, QItemSelectionModel::SelectionFlags how) {
        view.selectionModel()->select(view.model()->index(row - 1, column - 1), how);
    };
    select(1, 1, QItemSelectionModel::ClearAndSelect);
    select(2, 1, QItemSelectionModel::Select);
    // Delete with no key text, sent straight to the view, empties the two selected cells (1,1) and
    // (2,1) and leaves (1,2).
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&view, &del);
    select(1, 3, QItemSelectionModel::ClearAndSelect);
    // Backspace carries its "\b" text as a real key press would. The cell must be emptied rather
    // than edited with that text.
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b");
    QApplication::sendEvent(&view, &back);
    kit.select_dialog(beams);
    EXPECT_FALSE(kit.grid_holds_data(beam_grid, 1, 1));
    EXPECT_FALSE(kit.grid_holds_data(beam_grid, 2, 1));
    EXPECT_TRUE(kit.grid_holds_data(beam_grid, 1, 2));
    EXPECT_FALSE(kit.grid_holds_data(beam_grid, 1, 3));
    EXPECT_EQ(shown(view, 2, 1), "");
    EXPECT_EQ(shown(view, 1, 3), "");
    // Backspace opened no editor on the cell.
    EXPECT_EQ(view.indexWidget(view.model()->index(2, 0)), nullptr);

    // With the editor of the current cell open, Delete empties every selected cell.
    type_into(view, 2, 2, "2000");
    // Current cell (1,2) with its editor open. Delete sent to the editor empties both selected
    // cells and closes the editor.
    const QModelIndex current = view.model()->index(1, 0);
    view.setCurrentIndex(current);
    view.edit(current);
    QWidget* editor = view.indexWidget(current);
    ASSERT_NE(editor, nullptr);
    select(1, 2, QItemSelectionModel::ClearAndSelect);
    select(2, 2, QItemSelectionModel::Select);
    QKeyEvent in_editor(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(editor, &in_editor);
    kit.select_dialog(beams);
    EXPECT_FALSE(kit.grid_holds_data(beam_grid, 1, 2));
    EXPECT_FALSE(kit.grid_holds_data(beam_grid, 2, 2));
    EXPECT_EQ(view.indexWidget(current), nullptr);
}

TEST_F(GridViewTest, ShowsWhatTheProgramPutIntoTheGridOnlyAfterALook) {
    GridView& view = grid_of(beams, beam_grid);
    QSignalSpy changed(view.model(), &QAbstractItemModel::dataChanged);
    // sync emits dataChanged only when the grid differs from what is shown. After two puts, one
    // signal covers both cells.
    view.sync();
    EXPECT_EQ(changed.count(), 0);  // nothing changed: nothing to repaint
    kit.select_dialog(beams);
    kit.grid_put_double(beam_grid, 2, 4, 2500.0);
    kit.grid_put_integer(beam_grid, 1, 4, 4);
    view.sync();
    EXPECT_EQ(changed.count(), 1);
    // trimmed because the shown text may be padded. The double comes back with one decimal place.
    EXPECT_EQ(shown(view, 2, 4).trimmed(), "2500.0");
    EXPECT_EQ(shown(view, 1, 4).trimmed(), "4");
    kit.grid_clear(beam_grid);
    view.sync();
    EXPECT_EQ(shown(view, 2, 4), "");
}

TEST_F(GridViewTest, AReloadedDialogGivesTheModelItsNewGrid) {
    GridView& view = grid_of(beams, beam_grid);
    kit.select_dialog(beams);
    kit.grid_put_integer(beam_grid, 1, 1, 7);
    view.sync();
    kit.unload_dialog(beams);
    // After unload the model has no rows and setData fails, since there is no grid to write to.
    view.sync();  // the grid is gone: nothing to show, nothing to read
    EXPECT_EQ(view.model()->rowCount(), 0);
    EXPECT_FALSE(view.model()->setData(view.model()->index(0, 0), "3", Qt::EditRole));
    kit.load_dialog(beams);
    view.sync();
    // After reloading, the row count comes from the dialog's resource, and the value 7 put in
    // before is gone.
    EXPECT_EQ(view.model()->rowCount(), find_dialog_spec(beams)->grids.front().rows);
    EXPECT_EQ(shown(view, 1, 1), "");
}

}  // namespace
}  // namespace kit::qt
