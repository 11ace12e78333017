// Input grids select like grids: a click selects, a drag or Shift-click extends, typing, a
// double click or F2 edits, Delete and Backspace empty the selection (the current cell when
// none is selected) and in an open editor take one character. A refused entry says why at
// its cell and in the status bar until a later entry is accepted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <algorithm>
#include <string>

#include "kit/headless.h"
#include "kit/qt/dialog_view.h"
#include "kit/qt/grid_view.h"
#include "kit/qt/refusal.h"
#include "qt_test_support.h"
#include "resources/resource_ids.h"

namespace kit::qt {
namespace {

using namespace tarnovel;  // the numbers of the program's resources

constexpr int beams = beams_page_id, beam_grid = beams_grid_id;

class GridSelectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kit.load_dialog(beams);
        window.setCentralWidget(new DialogView(kit, beams));
        window.resize(800, 500);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        view = static_cast<DialogView*>(window.centralWidget())->grid_view(beam_grid);
        ASSERT_NE(view, nullptr);
        kit.select_dialog(beams);
        for (int row = 1; row <= 4; ++row)
            for (int column = 1; column <= 4; ++column)
                kit.grid_put_integer(beam_grid, column, row, 10 * row + column);
        view->sync();
    }
    QModelIndex cell(int column, int row) const {
        return view->model()->index(row - 1, column - 1);
    }
    QPoint centre(int column, int row) const {
        return view->visualRect(cell(column, row)).center();
    }
    void click(int column, int row, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, keys, centre(column, row));
    }
    // The selected cells as (column, row), sorted.
    std::vector<std::pair<int, int>> selected() const {
        std::vector<std::pair<int, int>> cells;
        for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
            cells.push_back({index.column() + 1, index.row() + 1});
        std::sort(cells.begin(), cells.end());
        return cells;
    }
    bool editing() const { return view->indexWidget(view->currentIndex()) != nullptr; }
    QLineEdit* editor() const {
        return qobject_cast<QLineEdit*>(view->indexWidget(view->currentIndex()));
    }
    bool holds(int column, int row) { return kit.grid(beam_grid)->holds_data(column, row); }
    // The cells of the filled block (columns and rows 1 to 4) that hold nothing, sorted.
    std::vector<std::pair<int, int>> empty() {
        std::vector<std::pair<int, int>> cells;
        for (int column = 1; column <= 4; ++column)
            for (int row = 1; row <= 4; ++row)
                if (!holds(column, row)) cells.push_back({column, row});
        return cells;
    }
    // The note of a refusal at its field, nullptr when none is shown.
    QLabel* shown_note() const {
        auto* note = window.findChild<QLabel*>(QString::fromLatin1(refusal_note_name));
        return note && note->isVisible() ? note : nullptr;
    }
    // A key that ends an edit: the grid takes the entry once its queued commit has run.
    void end_edit(Qt::Key key) {
        ASSERT_NE(editor(), nullptr);
        QTest::keyClick(editor(), key);
        QApplication::processEvents();
    }
    // Types into the current cell as the user does: the first key opens the editor.
    void type(const QString& text) {
        QTest::keyClick(view, text.at(0).toLatin1());
        ASSERT_NE(editor(), nullptr);
        QTest::keyClicks(editor(), text.mid(1));
    }

    QApplication& app = testing::application();  // before any widget
    HeadlessPresenter presenter;
    Kit kit{presenter};
    QMainWindow window;
    GridView* view = nullptr;
};

using Cells = std::vector<std::pair<int, int>>;

TEST_F(GridSelectionTest, AClickSelectsTheCellWithoutOpeningItsEditor) {
    click(2, 3);
    EXPECT_FALSE(editing());
    EXPECT_EQ(selected(), (Cells{{2, 3}}));
    click(1, 1);
    EXPECT_EQ(selected(), (Cells{{1, 1}}));  // a new click starts a new selection
    EXPECT_FALSE(editing());
}

TEST_F(GridSelectionTest, ADragOrAShiftClickSelectsARangeThatDeleteEmpties) {
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre(1, 2));
    QTest::mouseMove(view->viewport(), centre(2, 2));
    QTest::mouseMove(view->viewport(), centre(2, 3));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre(2, 3));
    EXPECT_FALSE(editing());
    EXPECT_EQ(selected(), (Cells{{1, 2}, {1, 3}, {2, 2}, {2, 3}}));
    QTest::keyClick(view, Qt::Key_Delete);
    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 4; ++column)
            EXPECT_EQ(holds(column, row), !(column <= 2 && (row == 2 || row == 3)))
                << column << "," << row;

    click(3, 1);
    click(4, 4, Qt::ShiftModifier);
    EXPECT_EQ(selected().size(), 8u);  // columns 3 and 4 of rows 1 to 4
    QTest::keyClick(view, Qt::Key_Backspace);
    for (int row = 1; row <= 4; ++row) {
        EXPECT_FALSE(holds(3, row));
        EXPECT_FALSE(holds(4, row));
    }
    EXPECT_TRUE(holds(1, 1));
    EXPECT_TRUE(holds(1, 4));
    EXPECT_EQ(view->model()->index(0, 2).data().toString(), "");
    EXPECT_FALSE(editing());
}

TEST_F(GridSelectionTest, TypingADoubleClickOrF2EditsTheCell) {
    click(2, 1);
    type("1500");
    end_edit(Qt::Key_Return);
    kit.select_dialog(beams);
    EXPECT_DOUBLE_EQ(kit.grid_get_double(beam_grid, 2, 1), 1500.0);  // typed over, not added to
    EXPECT_FALSE(editing());

    click(1, 2);
    QTest::keyClick(view, Qt::Key_F2);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "21");  // F2 keeps the text to mend it
    end_edit(Qt::Key_Escape);
    EXPECT_FALSE(editing());

    // The first click of a double click selects the cell, the second opens its editor.
    click(3, 4);
    EXPECT_FALSE(editing());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre(3, 4));
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(view->currentIndex(), cell(3, 4));
}

TEST_F(GridSelectionTest, ARefusedEntrySaysWhyAtItsCellUntilALaterOneIsTaken) {
    click(1, 2);
    type("2.5");
    end_edit(Qt::Key_Return);  // its release must not take the note away
    QTest::keyRelease(view, Qt::Key_Return);
    EXPECT_EQ(kit.grid(beam_grid)->get_integer(1, 2), 21);  // refused: the cell keeps its value
    QLabel* note = shown_note();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), "Not accepted: a whole number is needed");
    const QPoint at_cell = view->viewport()->mapToGlobal(view->visualRect(cell(1, 2)).bottomLeft());
    EXPECT_EQ(note->pos(), at_cell);
    EXPECT_EQ(window.statusBar()->currentMessage(), note->text());

    // Another cell and a click elsewhere: the note and the status bar still say why.
    click(2, 2);
    EXPECT_NE(shown_note(), nullptr);
    EXPECT_EQ(window.statusBar()->currentMessage(), "Not accepted: a whole number is needed");

    type("2000");
    end_edit(Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(kit.grid(beam_grid)->get_double(2, 2), 2000.0);
    EXPECT_EQ(shown_note(), nullptr);
    EXPECT_EQ(window.statusBar()->currentMessage(), "");
}

TEST_F(GridSelectionTest, EmptyingCellsIsAnAcceptedEntryToo) {
    click(1, 1);
    type("x");
    end_edit(Qt::Key_Return);
    ASSERT_NE(shown_note(), nullptr);
    click(4, 4);
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_FALSE(holds(4, 4));
    EXPECT_EQ(shown_note(), nullptr);
    EXPECT_EQ(window.statusBar()->currentMessage(), "");
}

// With the cell's editor open, Delete and Backspace take one character out of the text being
// typed, as in any text field: the cell is not emptied, and the grid gets the mended text
// when the edit ends.
TEST_F(GridSelectionTest, DeleteOrBackspaceInsideAnOpenEditorTakesOneCharacter) {
    struct Case {
        Qt::Key cursor_to;  // where the cursor goes before the key
        Qt::Key key;
        int column, row;
        const char* left;  // in the editor after the key
    };
    // Column 1 and 3 hold integers, shown as typed: 21 and 33.
    for (const Case& c : {Case{Qt::Key_Home, Qt::Key_Delete, 1, 2, "1"},
                          Case{Qt::Key_End, Qt::Key_Backspace, 3, 3, "3"}}) {
        SCOPED_TRACE(c.left);
        click(c.column, c.row);
        QTest::keyClick(view, Qt::Key_F2);
        ASSERT_NE(editor(), nullptr);
        QTest::keyClick(editor(), c.cursor_to);
        QTest::keyClick(editor(), c.key);
        ASSERT_NE(editor(), nullptr) << "the key closed the editor";
        EXPECT_EQ(editor()->text(), c.left);
        EXPECT_EQ(empty(), Cells{});  // nothing emptied while the edit is open
        end_edit(Qt::Key_Return);
        EXPECT_EQ(kit.grid(beam_grid)->get_integer(c.column, c.row), std::stoi(c.left));
    }
    // The same in an editor that typing opened.
    click(4, 4);
    type("250");
    QTest::keyClick(editor(), Qt::Key_Backspace);
    QTest::keyClick(editor(), Qt::Key_Left);
    QTest::keyClick(editor(), Qt::Key_Delete);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "2");
    // Nothing after the cursor: the key takes nothing, and the cell is not emptied either.
    QTest::keyClick(editor(), Qt::Key_Delete);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "2");
    end_edit(Qt::Key_Return);
    EXPECT_EQ(kit.grid(beam_grid)->get_integer(4, 4), 2);
    EXPECT_EQ(empty(), Cells{});
}

// A Ctrl-click on the only selected cell leaves no cell selected, while that cell stays the
// current one (it keeps the focus frame): Delete and Backspace empty it, as they empty the
// cell the user is on. Where a selection is left, they empty the selection, not the current
// cell.
TEST_F(GridSelectionTest, DeleteAfterACtrlClickThatDeselectsAllEmptiesTheCurrentCell) {
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        SCOPED_TRACE(key);
        const int row = key == Qt::Key_Delete ? 3 : 4;
        click(2, row);
        click(2, row, Qt::ControlModifier);
        ASSERT_EQ(selected(), Cells{});
        ASSERT_EQ(view->currentIndex(), cell(2, row));
        QTest::keyClick(view, key);
        EXPECT_FALSE(holds(2, row));
        EXPECT_FALSE(editing());
    }
    EXPECT_EQ(empty(), (Cells{{2, 3}, {2, 4}}));

    // Ctrl-click adds a cell and a second one takes it away again, yet it stays current.
    click(1, 1);
    click(3, 2, Qt::ControlModifier);
    EXPECT_EQ(selected(), (Cells{{1, 1}, {3, 2}}));
    click(3, 2, Qt::ControlModifier);
    ASSERT_EQ(selected(), (Cells{{1, 1}}));
    ASSERT_EQ(view->currentIndex(), cell(3, 2));
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(empty(), (Cells{{1, 1}, {2, 3}, {2, 4}}));
}

}  // namespace
}  // namespace kit::qt
