// The model file and the eps_T limit in the program's Qt window: Save As through the real
// file dialog asks about the very file it writes before replacing it; an Open of
// a file that cannot be read keeps the work on screen and shows its box; a model typed
// before any New, Open or Refresh is solved with the limit the field shows.
// The whole program runs on the Qt backend; the user's moves come from a timer while the
// program waits, and a second timer answers the modal dialogs and boxes as a user does.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "kit/qt/dialog_view.h"
#include "kit/qt/main_window.h"
#include "kit/qt/qt_test_support.h"
#include "resources/resource_ids.h"
#include "support/table_rows.h"
#include "ui/input_table_pages.h"
#include "ui/main_program.h"

namespace tarnovel {
namespace {

namespace fs = std::filesystem;

std::string text_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The Qt presenter that counts the user's actions the program has taken from its waits and
// records its message boxes. A file dialog is the real one unless the script answers it.
class FilePresenter : public kit::qt::QtPresenter {
  public:
    kit::Event wait_event(kit::Kit& kit) override {
        waiting = true;
        const kit::Event event = QtPresenter::wait_event(kit);
        waiting = false;
        if (event.kind == kit::event_command || event.kind == kit::event_push_button) ++actions;
        return event;
    }
    std::optional<std::string> select_file(kit::Kit& kit,
                                           const kit::FileRequest& request) override {
        if (scripted_files.empty()) return QtPresenter::select_file(kit, request);
        std::optional<std::string> answer = scripted_files.front();
        scripted_files.pop_front();
        return answer;
    }
    kit::Answer message_box(const kit::MessageBox& box) override {
        boxes.push_back(box);
        return QtPresenter::message_box(box);
    }

    bool waiting = false;
    int actions = 0;
    std::deque<std::optional<std::string>> scripted_files;
    std::vector<kit::MessageBox> boxes;
};

struct Move {
    int after;  // made once the program waits again after this many actions
    std::function<void()> make;
};

class FileWindowTest : public ::testing::Test {
  protected:
    FileWindowTest() : previous_dir_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "tarnovel_files_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        dir = pattern;
        fs::current_path(dir);
    }
    ~FileWindowTest() override {
        std::error_code error;
        fs::current_path(previous_dir_, error);
        fs::remove_all(dir, error);
    }

    // Chooses an item of the menu bar or of one of its menus, as a click on it does.
    void choose(const QString& item) {
        ASSERT_NE(presenter.main_window(), nullptr);
        for (QAction* entry : presenter.main_window()->menuBar()->actions()) {
            const QList<QAction*> actions =
                entry->menu() != nullptr ? entry->menu()->actions() : QList<QAction*>{entry};
            for (QAction* action : actions)
                if (action->text().remove('&') == item) {
                    action->trigger();
                    return;
                }
        }
        FAIL() << "no menu item " << item.toStdString();
    }
    void accept_terms() {
        kit::qt::DialogView* terms = presenter.view(terms_dialog_id);
        ASSERT_NE(terms, nullptr);
        auto* accept = qobject_cast<QAbstractButton*>(terms->field_widget(terms_accept_button));
        ASSERT_NE(accept, nullptr);
        accept->click();
    }
    std::string status() const {
        QLabel* part = presenter.main_window()->status_part(0);
        return part != nullptr ? part->text().toStdString() : "<no status bar>";
    }
    // The user types the single span of 6000 mm into the tables.
    void type_single_span() {
        InputTables tables = kit_input_tables(kit);
        testing::put_table_row(tables, beam_table, 1, {1, 6000, 1, 1});
        testing::put_table_row(tables, section_table, 1,
                               {1, std::nan(""), 150, 10.7, 278.6, 7.1, 150, 10.7, 15});
        testing::put_table_row(tables, material_table, 1, {1, 210000, 0.3, 235});
        testing::put_table_row(tables, support_table, 1, {1, 1, 1, 1, 1, 0, 0, 0});
        testing::put_table_row(tables, support_table, 2, {2, 0, 1, 1, 1, 0, 0, 0});
        testing::put_table_row(tables, beam_load_table, 1, {1, 0, 10, 0});
    }
    // Cancel in the results dialog; without one (a solve that failed) the program ends, so
    // that the moves still waiting fail the test instead of waiting for ever.
    void close_results() {
        kit::qt::DialogView* results = presenter.view(results_dialog_id);
        auto* cancel =
            results ? qobject_cast<QAbstractButton*>(results->field_widget(results_cancel_button))
                    : nullptr;
        if (cancel != nullptr) {
            cancel->click();
            return;
        }
        ADD_FAILURE() << "no results dialog";
        presenter.main_window()->close();
    }
    std::string line_edit_text(int dialog, int field) const {
        kit::qt::DialogView* view = presenter.view(dialog);
        auto* edit = view ? qobject_cast<QLineEdit*>(view->field_widget(field)) : nullptr;
        return edit ? edit->text().trimmed().toStdString() : "<no field>";
    }

    // Runs the program, making each move in turn while it waits, and answering the modal
    // dialogs meanwhile: the file dialog gets the next typed name (Cancel when none is left,
    // or when it shows again after its question), a question before replacing a file is
    // answered as `replace` says, any other box OK.
    int run(std::deque<Move> moves) {
        QTimer mover;
        QObject::connect(&mover, &QTimer::timeout, [&] {
            if (!presenter.waiting || moves.empty() || presenter.actions < moves.front().after)
                return;
            const Move move = moves.front();
            moves.pop_front();
            move.make();
        });
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] { answer_modal(); });
        mover.start(10);
        answerer.start(50);
        const int status = main_program(kit);
        EXPECT_TRUE(moves.empty()) << moves.size() << " moves not made";
        EXPECT_TRUE(typed.empty()) << typed.size() << " names not typed";
        return status;
    }
    void answer_modal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            const bool question = box->text().contains("already exists");
            if (question) questions.push_back(box->text().toStdString());
            QAbstractButton* button = box->button(
                question ? (replace ? QMessageBox::Yes : QMessageBox::No) : QMessageBox::Ok);
            if (button == nullptr) button = box->buttons().value(0);
            if (button != nullptr) button->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // A dialog typed into shows again after its question was answered No.
            if (dialog == typed_into_ || typed.empty()) {
                dialog->reject();
                return;
            }
            typed_into_ = dialog;
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString(typed.front()));
            typed.pop_front();
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    }

    QApplication& app = kit::qt::testing::application();
    FilePresenter presenter;
    kit::Kit kit{presenter};
    fs::path dir;
    std::deque<std::string> typed;       // names the user types into the next file dialogs
    std::vector<std::string> questions;  // the questions before replacing a file
    bool replace = false;                // their answer: Yes, or No

  private:
    fs::path previous_dir_;
    QPointer<QFileDialog> typed_into_;  // null again once that dialog is gone
};

// Save As "keep.inp " (a trailing blank): the dialog asked nothing, since no such file
// existed, and the program dropped the blank and replaced keep.inp without a question. Now
// the program asks about keep.inp, in the dialog's words, as the dialog does when keep.inp
// itself is named; No keeps the file, Yes replaces it.
TEST_F(FileWindowTest, SaveAsAsksAboutTheVeryFileItWrites) {
    std::ofstream(dir / "keep.inp", std::ios::binary) << "precious";
    const std::string question = "keep.inp already exists.\nDo you want to replace it?";
    std::deque<Move> moves;
    moves.push_back({0, [&] { accept_terms(); }});
    moves.push_back({1, [&] {
                         typed = {"keep.inp "};  // No, then Cancel in the dialog shown again
                         choose("Save As");
                     }});
    moves.push_back({2, [&] {
                         EXPECT_EQ(questions, std::vector<std::string>{question});
                         EXPECT_EQ(text_of(dir / "keep.inp"), "precious");
                         EXPECT_FALSE(fs::exists(dir / "keep.inp "));
                         typed = {"keep.inp"};  // the dialog's own question, No, Cancel
                         choose("Save As");
                     }});
    moves.push_back({3, [&] {
                         EXPECT_EQ(questions, (std::vector<std::string>{question, question}));
                         EXPECT_EQ(text_of(dir / "keep.inp"), "precious");
                         typed = {"keep.inp "};
                         replace = true;
                         choose("Save As");
                     }});
    moves.push_back({4, [&] {
                         EXPECT_EQ(questions.size(), 3u);
                         EXPECT_EQ(text_of(dir / "keep.inp").substr(0, 10), "TARNOVEL\r\n");
                         EXPECT_FALSE(fs::exists(dir / "keep.inp "));
                         EXPECT_EQ(status(), "keep.inp");
                         presenter.main_window()->close();
                     }});
    EXPECT_EQ(run(std::move(moves)), 0);
    // Two of the questions were the program's own, one the dialog's.
    EXPECT_EQ(presenter.boxes.size(), 2u);
}

// An Open of a FIFO emptied the tables before it failed; the work on screen was lost (and a
// FIFO no program writes to kept the program waiting).
TEST_F(FileWindowTest, AnOpenThatCannotReadItsFileKeepsTheWorkOnScreen) {
    const fs::path pipe = dir / "pipe.inp";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    presenter.scripted_files = {pipe.string()};
    std::deque<Move> moves;
    moves.push_back({0, [&] { accept_terms(); }});
    moves.push_back({1, [&] {
                         type_single_span();
                         choose("Open");
                     }});
    moves.push_back({2, [&] {
                         ASSERT_EQ(presenter.boxes.size(), 1u);
                         EXPECT_EQ(presenter.boxes[0].text,
                                   "Error when opening or reading file:\r" + pipe.string());
                         EXPECT_EQ(presenter.boxes[0].caption, "Error");
                         kit.select_dialog(beams_page_id);
                         EXPECT_EQ(kit.grid_get_double(beams_grid_id, 2, 1), 6000.0);
                         kit.select_dialog(beam_loads_page_id);
                         EXPECT_EQ(kit.grid_get_double(beam_loads_grid_id, 3, 1), 10.0);
                         EXPECT_EQ(status(), "");
                         choose("Solve");  // the model typed is still there to solve
                     }});
    moves.push_back({3, [&] {
                         EXPECT_EQ(line_edit_text(results_dialog_id, field_max_eps), "0.100");
                         close_results();
                     }});
    moves.push_back({4, [&] { presenter.main_window()->close(); }});
    EXPECT_EQ(run(std::move(moves)), 0);
    EXPECT_EQ(presenter.boxes.size(), 1u);
}

// A model typed before any New, Open or Refresh was solved with the limit 0, 2 elements (LT
// 2.2784), while the field showed 0.100; it is solved with 0.100, 47 elements (LT 2.2725).
TEST_F(FileWindowTest, AtTheStartSolveMeshesWithTheLimitTheFieldShows) {
    std::deque<Move> moves;
    moves.push_back({0, [&] { accept_terms(); }});
    moves.push_back({1, [&] {
                         EXPECT_EQ(line_edit_text(system_view_dialog_id, eps_t_field), "0.100");
                         type_single_span();
                         choose("Solve");
                     }});
    moves.push_back({2, [&] {
                         EXPECT_EQ(line_edit_text(results_dialog_id, field_max_eps), "0.100");
                         if (const kit::Dialog* results = kit.dialog(results_dialog_id)) {
                             EXPECT_NEAR(results->field(field_mu_LT)->real, 2.2725, 5e-5);
                         }
                         close_results();
                     }});
    moves.push_back({3, [&] {
                         EXPECT_EQ(line_edit_text(system_view_dialog_id, eps_t_field), "0.100");
                         presenter.main_window()->close();
                     }});
    EXPECT_EQ(run(std::move(moves)), 0);
    EXPECT_TRUE(presenter.boxes.empty());
}

}  // namespace
}  // namespace tarnovel
