// The File commands in the program's Qt window: Save writes the file last opened or saved
// as, and the status bar names it; after New, Save asks and the status bar names no file.
// The whole program runs on the Qt backend; the user's moves come from a timer while the
// program waits, and the file dialogs are answered from a script.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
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
#include "ui/main_program.h"

namespace tarnovel {
namespace {

namespace fs = std::filesystem;

std::string text_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The Qt presenter that counts the user's actions the program has taken from its waits, and
// answers the file dialogs from a script.
class ScriptedFilesPresenter : public kit::qt::QtPresenter {
  public:
    kit::Event wait_event(kit::Kit& kit) override {
        waiting = true;
        const kit::Event event = QtPresenter::wait_event(kit);
        waiting = false;
        if (event.kind == kit::event_command || event.kind == kit::event_push_button) ++actions;
        return event;
    }
    std::optional<std::string> select_file(kit::Kit&, const kit::FileRequest& request) override {
        requests.push_back(request);
        if (answers.empty()) return std::nullopt;
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    bool waiting = false;
    int actions = 0;
    std::deque<std::optional<std::string>> answers;
    std::vector<kit::FileRequest> requests;
};

// One move of the user: made once the program waits again after `after` actions.
struct Move {
    int after;
    std::function<void()> make;
};

class SaveWindowTest : public ::testing::Test {
  protected:
    SaveWindowTest() : previous_dir_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "tarnovel_save_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        dir = pattern;
        fs::current_path(dir);
    }
    ~SaveWindowTest() override {
        std::error_code error;
        fs::current_path(previous_dir_, error);
        fs::remove_all(dir, error);
    }
    // Chooses a menu item of the main window, as a click on it does.
    void choose(const QString& item) {
        ASSERT_NE(presenter.main_window(), nullptr);
        for (QAction* menu : presenter.main_window()->menuBar()->actions())
            if (menu->menu() != nullptr)
                for (QAction* action : menu->menu()->actions())
                    if (action->text().remove('&') == item) {
                        action->trigger();
                        return;
                    }
        FAIL() << "no menu item " << item.toStdString();
    }
    std::string status() const {
        QLabel* part = presenter.main_window()->status_part(0);
        return part != nullptr ? part->text().toStdString() : "<no status bar>";
    }
    // Runs the program, making each move in turn while it waits.
    int run(std::deque<Move> moves) {
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (!presenter.waiting || moves.empty() || presenter.actions < moves.front().after)
                return;
            const Move move = moves.front();
            moves.pop_front();
            move.make();
        });
        timer.start(10);
        const int status = main_program(kit);
        EXPECT_TRUE(moves.empty()) << moves.size() << " moves not made";
        return status;
    }

    QApplication& app = kit::qt::testing::application();
    ScriptedFilesPresenter presenter;
    kit::Kit kit{presenter};
    fs::path dir;

  private:
    fs::path previous_dir_;
};

TEST_F(SaveWindowTest, SaveWritesTheFileLastSavedAsAndAsksAfterNew) {
    const fs::path a = dir / "a.inp", b = dir / "b.inp";
    fs::copy_file(std::string(TARNOVEL_TEST_DATA) + "/single_span_udl.inp", a);
    const std::string a_before = text_of(a);
    presenter.answers = {a.string(), b.string()};
    std::deque<Move> moves;
    moves.push_back({0, [&] {
                         kit::qt::DialogView* terms = presenter.view(terms_dialog_id);
                         ASSERT_NE(terms, nullptr);
                         auto* accept = qobject_cast<QAbstractButton*>(
                             terms->field_widget(terms_accept_button));
                         ASSERT_NE(accept, nullptr);
                         accept->click();
                     }});
    moves.push_back({1, [&] { choose("Open"); }});
    moves.push_back({2, [&] {
                         EXPECT_EQ(status(), "a.inp");
                         choose("Save As");
                     }});
    moves.push_back({3, [&] {
                         EXPECT_EQ(status(), "b.inp");
                         fs::remove(b);
                         choose("Save");
                     }});
    moves.push_back({4, [&] {
                         EXPECT_EQ(text_of(b).substr(0, 10), "TARNOVEL\r\n");
                         EXPECT_EQ(text_of(a), a_before);
                         choose("New");
                     }});
    moves.push_back({5, [&] {
                         EXPECT_EQ(status(), "");
                         choose("Save");  // asks; the script's answer is Cancel
                     }});
    moves.push_back({6, [&] { presenter.main_window()->close(); }});
    EXPECT_EQ(run(std::move(moves)), 0);
    ASSERT_EQ(presenter.requests.size(), 3u);  // Open, Save As, and the Save after New
    EXPECT_EQ(presenter.requests[0].title, "Select File To Load");
    EXPECT_EQ(presenter.requests[1].title, "Select File To Save");
    EXPECT_EQ(presenter.requests[2].title, "Select File To Save");
    EXPECT_EQ(presenter.requests[2].flags, 43);
    EXPECT_EQ(presenter.requests[2].initial_name, "");
    EXPECT_EQ(text_of(a), a_before);
    EXPECT_NE(text_of(b).find("*BEAMS\r\n   1\r\n"), std::string::npos);  // not the new model
}

}  // namespace
}  // namespace tarnovel
