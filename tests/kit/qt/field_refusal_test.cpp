// A number field that refuses an entry says why at the field and in the status bar, and
// the Return that ended the entry does not take the note away; a later accepted entry does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>

#include "kit/headless.h"
#include "kit/qt/dialog_view.h"
#include "kit/qt/refusal.h"
#include "qt_test_support.h"
#include "resources/resource_ids.h"

namespace kit::qt {
namespace {

using namespace tarnovel;  // the numbers of the program's resources

const QString eps_refusal = "Not accepted: a number from 0.01 to 1.1 is needed";

class FieldRefusalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kit.load_dialog(system_view_dialog_id);
        auto* view = new DialogView(kit, system_view_dialog_id);
        window.setCentralWidget(view);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        field = qobject_cast<QLineEdit*>(view->field_widget(eps_t_field));
        ASSERT_NE(field, nullptr);
    }
    void enter(const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
    }
    QLabel* shown_note() const {
        auto* note = window.findChild<QLabel*>(QString::fromLatin1(refusal_note_name));
        return note && note->isVisible() ? note : nullptr;
    }

    QApplication& app = testing::application();  // before any widget
    HeadlessPresenter presenter;
    Kit kit{presenter};
    QMainWindow window;
    QLineEdit* field = nullptr;
};

TEST_F(FieldRefusalTest, TheNoteStaysAtTheFieldUntilAnEntryIsTaken) {
    enter("5");
    const QLabel* note = shown_note();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), eps_refusal);
    EXPECT_EQ(note->pos(), field->mapToGlobal(field->rect().bottomLeft()));
    EXPECT_EQ(window.statusBar()->currentMessage(), eps_refusal);
    EXPECT_EQ(field->text(), "0.100");  // the field keeps what it showed

    enter("0.3");
    EXPECT_EQ(shown_note(), nullptr);
    EXPECT_EQ(window.statusBar()->currentMessage(), "");
    kit.select_dialog(system_view_dialog_id);
    EXPECT_DOUBLE_EQ(kit.get_double(eps_t_field), 0.3);
}

TEST_F(FieldRefusalTest, AHintThatCameSinceIsNotTakenAwayByAnAcceptedEntry) {
    enter("-1");
    ASSERT_NE(shown_note(), nullptr);
    window.statusBar()->showMessage("Save on Disk");  // a menu item's hint
    enter("0.5");
    EXPECT_EQ(shown_note(), nullptr);
    EXPECT_EQ(window.statusBar()->currentMessage(), "Save on Disk");
}

TEST_F(FieldRefusalTest, TheNoteGoesWithItsFieldAndAfterAWhile) {
    enter("2");
    ASSERT_NE(shown_note(), nullptr);
    window.centralWidget()->hide();  // another page shown, say
    EXPECT_EQ(shown_note(), nullptr);
    window.centralWidget()->show();
    enter("3");
    ASSERT_NE(shown_note(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown_note() == nullptr; }, 8000));
}

}  // namespace
}  // namespace kit::qt
