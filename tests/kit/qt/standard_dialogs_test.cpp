// Message boxes, modal dialogs, the file dialog, the cursor and picture sizes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "kit/qt/dialog_view.h"
#include "kit/qt/dialog_window.h"
#include "kit/qt/native_dialogs.h"
#include "qt_test_support.h"
#include "resources/resource_ids.h"

namespace kit::qt {
namespace {

using namespace tarnovel;  // the numbers of the program's resources

using testing::application;

// Runs `answer` on the modal window once it is up.
void when_modal_is_up(std::function<void(QWidget*)> answer) {
    // A modal dialog runs its own event loop, so the answer must be scheduled before the dialog
    // opens. The single shot fires once that loop spins; if no modal widget is active yet, it
    // reschedules itself and keeps doing so until one appears.
    QTimer::singleShot(0, [answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            when_modal_is_up(answer);
            return;
        }
        answer(modal);
    });
}

// One parameter set: the button set, the default button numbered from 1 in the set's order, the Qt
// button expected as default, and the answer for Escape or the close box.
struct BoxCase {
    Buttons buttons;
    int default_button;
    QMessageBox::StandardButton expected_default;
    Answer on_escape;
};

class MessageBoxButtons : public ::testing::TestWithParam<BoxCase> {};

// set_up_message_box fills a QMessageBox from a MessageBox. box_buttons pairs each Qt button with
// its answer, and each pair must exist in the box and map back through answer_of.
TEST_P(MessageBoxButtons, DefaultButtonAndAnswers) {
    application();
    const BoxCase& c = GetParam();
    QMessageBox box;
    set_up_message_box(box, MessageBox{c.buttons, Icon::question, c.default_button, "Text", "Cap"});
    ASSERT_NE(box.defaultButton(), nullptr);
    EXPECT_EQ(box.standardButton(box.defaultButton()), c.expected_default);
    for (const auto& [button, answer] : box_buttons(c.buttons)) {
        EXPECT_NE(box.button(button), nullptr);
        EXPECT_EQ(answer_of(c.buttons, button), answer);
    }
    // NoButton stands for Escape or the close box: a yes/no set answers no, and sets with Cancel
    // answer cancel.
    EXPECT_EQ(answer_of(c.buttons, QMessageBox::NoButton), c.on_escape);
    EXPECT_EQ(box.windowTitle(), "Cap");
    EXPECT_EQ(box.icon(), QMessageBox::Question);
}

// Traced: ok_cancel with default 2 makes Cancel the default; yes_no_cancel with 1 makes Yes the
// default.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxButtons,
    ::testing::Values(BoxCase{Buttons::ok, 1, QMessageBox::Ok, Answer::ok},
                      BoxCase{Buttons::ok_cancel, 2, QMessageBox::Cancel, Answer::cancel},
                      BoxCase{Buttons::yes_no, 2, QMessageBox::No, Answer::no},
                      BoxCase{Buttons::yes_no_cancel, 1, QMessageBox::Yes, Answer::cancel},
                      BoxCase{Buttons::retry_cancel, 1, QMessageBox::Retry, Answer::cancel},
                      // A default beyond the set falls back to the first button.
                      BoxCase{Buttons::yes_no, 5, QMessageBox::Yes, Answer::no}));

// Exclamation and stop map to Warning and Critical; none maps to no icon.
TEST(MessageBoxIcons, FourKinds) {
    EXPECT_EQ(box_icon(Icon::information), QMessageBox::Information);
    EXPECT_EQ(box_icon(Icon::question), QMessageBox::Question);
    EXPECT_EQ(box_icon(Icon::exclamation), QMessageBox::Warning);
    EXPECT_EQ(box_icon(Icon::stop), QMessageBox::Critical);
    EXPECT_EQ(box_icon(Icon::none), QMessageBox::NoIcon);
}

TEST(PresenterBoxes, TheUsersButtonIsTheAnswer) {
    application();
    QtPresenter presenter;
    when_modal_is_up([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Save the model?");
        // Runs inside the box's loop; clicking No ends it, and message_box returns Answer::no.
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(presenter.message_box(MessageBox{Buttons::yes_no_cancel, Icon::question, 1,
                                               "Save the model?", "Question"}),
              Answer::no);
    // Return presses the default button, here number 2 of OK/Cancel, so the answer is cancel.
    when_modal_is_up([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
    EXPECT_EQ(presenter.message_box(MessageBox{Buttons::ok_cancel, Icon::stop, 2, "x", "Error"}),
              Answer::cancel);
}

class ModalDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { application(); }
    QtPresenter presenter;
    Kit kit{presenter};
};

// show_modal returns the id of the push button that closed the dialog, or 0 when the dialog closed
// any other way.
TEST_F(ModalDialogTest, ReturnsThePushButtonThatClosedIt) {
    ASSERT_TRUE(kit.load_dialog(options_dialog_id));
    when_modal_is_up([](QWidget* modal) {
        auto* window = qobject_cast<DialogWindow*>(modal);
        ASSERT_NE(window, nullptr);
        qobject_cast<QPushButton*>(window->view()->field_widget(2))->click();
    });
    EXPECT_EQ(kit.show_modal(options_dialog_id), 2);
    // Return presses the default button, OK.
    when_modal_is_up([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
    EXPECT_EQ(kit.show_modal(options_dialog_id), 1);
    // The close box and Escape close it without a button.
    when_modal_is_up([](QWidget* modal) { modal->close(); });
    EXPECT_EQ(kit.show_modal(options_dialog_id), 0);
    when_modal_is_up([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    EXPECT_EQ(kit.show_modal(options_dialog_id), 0);
}

// A value put into the kit before show_modal must appear in the dialog's field. The caption comes
// from the dialog itself.
TEST_F(ModalDialogTest, ShowsTheKitsValuesAndItsOwnCaption) {
    ASSERT_TRUE(kit.load_dialog(about_dialog_id));
    kit.select_dialog(about_dialog_id);
    kit.put_text(about_version_field, "1.20 - 20140621");
    when_modal_is_up([](QWidget* modal) {
        auto* window = qobject_cast<DialogWindow*>(modal);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), "About Tarnovel");
        auto* version = qobject_cast<QLineEdit*>(window->view()->field_widget(about_version_field));
        ASSERT_NE(version, nullptr);
        EXPECT_EQ(version->text(), "1.20 - 20140621");
        // No close box on the About dialog.
        EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
        // Clicking button 1 ends the modal loop from inside the answer, so show_modal returns 1.
        qobject_cast<QPushButton*>(window->view()->field_widget(1))->click();
    });
    EXPECT_EQ(kit.show_modal(about_dialog_id), 1);
}

// A filter list, the Qt name filters expected from it, and the default suffix.
struct FilterCase {
    std::vector<FileFilter> filters;
    QStringList expected;
    QString suffix;
};

class FileFilters : public ::testing::TestWithParam<FilterCase> {};

// name_filters and default_suffix need no widgets, so this test creates no QApplication.
TEST_P(FileFilters, BecomeQtFiltersAndASuffix) {
    EXPECT_EQ(name_filters(GetParam().filters), GetParam().expected);
    EXPECT_EQ(default_suffix(GetParam().filters), GetParam().suffix);
}

// Traced cases: a description whose parentheses already show its pattern is kept; " *.* " is
// trimmed and shows "*" for all files. A differing pattern is appended in parentheses, and ";"
// becomes a blank. The suffix comes from the first filter's first pattern and is empty for "*.*"
// or no filters.
INSTANTIATE_TEST_SUITE_P(
    Filters, FileFilters,
    ::testing::Values(FilterCase{{{"Tarnovel Files (*.inp)", "*.inp"}, {" *.* ", "*.*"}},
                                 {"Tarnovel Files (*.inp)", "*.* (*)"},
                                 "inp"},
                      FilterCase{{{"Save As (*.inp)", "*.inp"}}, {"Save As (*.inp)"}, "inp"},
                      FilterCase{{{"Models (*.txt)", "*.inp"}}, {"Models (*.txt) (*.inp)"}, "inp"},
                      FilterCase{{{"All", "*.*"}}, {"All (*)"}, ""},
                      FilterCase{{{"Data", "*.dat;*.txt"}}, {"Data (*.dat *.txt)"}, "dat"},
                      FilterCase{{}, {}, ""}));

TEST(FileDialogSetUp, FlagsChooseTheDialogsBehaviour) {
    application();
    // The string holds description|pattern pairs, each ended by "|"; it yields two filters, as the
    // size check shows.
    const std::vector<FileFilter> filters = parse_file_filters("Save As (*.inp)|*.inp| *.* |*.*|");
    {
        QFileDialog dialog;
        set_up_file_dialog(dialog, FileRequest{filters, 43, "model", "Select File To Save"});
        // With these flags the dialog saves and asks before overwriting.
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog.defaultSuffix(), "inp");
        EXPECT_EQ(dialog.windowTitle(), "Select File To Save");
        EXPECT_EQ(dialog.nameFilters().size(), 2);
    }
    {
        QFileDialog dialog;
        set_up_file_dialog(dialog, FileRequest{filters, 168, "", "Select File To Load"});
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog.defaultSuffix(), "inp");
    }
    {
        QFileDialog dialog;
        // file_save alone: no overwrite question, any file name, and no default suffix even though
        // the filters name one.
        set_up_file_dialog(dialog, FileRequest{filters, file_save, "", ""});
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
        EXPECT_EQ(dialog.defaultSuffix(), "");
    }
}

// The name offered is the file named before, as it stands: offered without its blanks,
// " keep.inp" became keep.inp, and a Return replaced keep.inp, a file the user had not named,
// after a question that looked like one about the file opened.
TEST(FileDialogSetUp, OffersTheInitialNameWithItsBlanks) {
    // Each name, with blanks before, after or none, must reach the file name field unchanged. A
    // name made only of blanks leaves the field empty.
    application();
    QTemporaryDir dir;
    const std::vector<FileFilter> filters = parse_file_filters("Save As (*.inp)|*.inp|");
    for (const char* name : {"keep.inp ", " keep.inp", "keep.inp"}) {
        QFileDialog dialog;
        set_up_file_dialog(dialog,
                           FileRequest{filters, 43, dir.filePath(name).toStdString(), "Save"});
        // Finds the file name field by its object name; a null result fails the test instead of
        // crashing it.
        auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QString(name));
    }
    QFileDialog dialog;
    set_up_file_dialog(dialog, FileRequest{filters, 43, "   ", "Save"});
    EXPECT_EQ(dialog.findChild<QLineEdit*>("fileNameEdit")->text(), "");
}

TEST(PresenterFiles, TheChosenFilesFullPathAndNothingOnCancel) {
    application();
    QtPresenter presenter;
    Kit kit{presenter};
    QTemporaryDir dir;
    const QString path = dir.filePath("beam1.inp");
    when_modal_is_up([path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(path);
        // QFileDialog's accept override is protected, so it is called by name through the
        // meta-object system.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    std::string name;
    ASSERT_TRUE(
        kit.select_file("Save As (*.inp)|*.inp| *.* |*.*|", 43, name, "Select File To Save"));
    EXPECT_EQ(name, path.toStdString());
    when_modal_is_up([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_FALSE(kit.select_file("Save As (*.inp)|*.inp|", 43, name, "Select File To Save"));
    // Rejecting returns false and leaves name holding the earlier path.
    EXPECT_EQ(name, path.toStdString());
}

// QApplication keeps a stack of override cursors, so the second hourglass must not push again. A
// single switch back to the arrow has to leave no override at all.
TEST(PresenterCursor, HourglassUntilTheArrowComesBack) {
    application();
    QtPresenter presenter;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    presenter.set_cursor(Cursor::hourglass);
    presenter.set_cursor(Cursor::hourglass);  // twice is once
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    presenter.set_cursor(Cursor::arrow);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// image_size reads the size from the file: 37 × 21 for the saved PNG. It gives nothing for a
// missing file, a file holding no image, or a directory.
TEST(PresenterPictures, SizeFromTheFileOrNothing) {
    application();
    QtPresenter presenter;
    QTemporaryDir dir;
    QImage image(37, 21, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(dir.filePath("logo.png")));
    QFile text(dir.filePath("text.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();
    const auto size = presenter.image_size(dir.filePath("logo.png").toStdString());
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 37);
    EXPECT_EQ(size->height, 21);
    EXPECT_FALSE(presenter.image_size(dir.filePath("none.png").toStdString()).has_value());
    EXPECT_FALSE(presenter.image_size(text.fileName().toStdString()).has_value());
    EXPECT_FALSE(presenter.image_size(dir.path().toStdString()).has_value());
}

}  // namespace
}  // namespace kit::qt
