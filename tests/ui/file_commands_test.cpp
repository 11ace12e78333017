// Open, Save and Save As: the file dialogs, the status bar and which file is written.
#include "ui/file_commands.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <limits>

#include "model/fill_model_arrays.h"
#include "resources/resource_ids.h"
#include "support/program_fixture.h"
#include "support/ui_fixture.h"
#include "ui/system_view.h"

namespace tarnovel::testing {
namespace {

constexpr double blank = std::numeric_limits<double>::quiet_NaN();  // leaves a cell empty

TEST(BareFileName, CharactersAfterTheLastSlashWithoutTrailingBlanks) {
    struct Case {
        const char* path;
        const char* name;
    };
    const Case cases[] = {{"/models/beam1.inp", "beam1.inp"},
                          {"beam1.inp", "beam1.inp"},
                          {"/a/b/c/x y.inp", "x y.inp"},
                          {"/a/b/beam1.inp   ", "beam1.inp"},
                          {"/a/b/", ""},
                          {"", ""},
                          {"/", ""}};
    for (const Case& c : cases) EXPECT_EQ(bare_file_name(c.path), c.name) << c.path;
}

class FileCommandsTest : public ProgramRunTest {
  public:
    FileCommandsTest() {
        write_pictures();
        accept_terms();
    }
    // Rows in use of the Beams table.
    static int beam_rows(kit::Kit& k) {
        k.select_dialog(beams_page_id);
        int rows = 0;
        while (rows < 20 && k.grid_holds_data(beams_grid_id, 1, rows + 1)) ++rows;
        return rows;
    }
    void expect_status(const std::string& text) {
        probe([text](kit::Kit& k) {
            const kit::Window* main = window_of_kind(k, kit::WindowKind::main);
            ASSERT_NE(main, nullptr);
            const std::string shown = main->status_texts.empty() ? "" : main->status_texts[0];
            EXPECT_EQ(shown, text);
        });
    }
    void expect_beam_rows(int rows) {
        probe([rows](kit::Kit& k) { EXPECT_EQ(beam_rows(k), rows); });
    }
    void expect_eps_field(const std::string& text) {
        probe([text](kit::Kit& k) {
            EXPECT_EQ(k.dialog(system_view_dialog_id)->field(eps_t_field)->text, text);
        });
    }
};

void expect_filters(const kit::FileRequest& request, const std::string& first) {
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0].description, first);
    EXPECT_EQ(request.filters[0].pattern, "*.inp");
    EXPECT_EQ(request.filters[1].description, " *.* ");
    EXPECT_EQ(request.filters[1].pattern, "*.*");
}

TEST_F(FileCommandsTest, OpenAsksForAnExistingFileAndReadsIt) {
    const fs::path file = copy_model("single_span_udl.inp", "models/beam1.inp");
    open_model(file);
    expect_status("beam1.inp");
    expect_beam_rows(1);
    expect_eps_field("0.500");
    // The second Open offers the name chosen before.
    open_model(file);
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(presenter.file_requests.size(), 2u);
    const kit::FileRequest& request = presenter.file_requests[0];
    EXPECT_EQ(request.title, "Select File To Load");
    EXPECT_EQ(request.flags, 168);
    EXPECT_EQ(request.initial_name, "");
    expect_filters(request, "Tarnovel Files (*.inp)");
    EXPECT_EQ(presenter.file_requests[1].initial_name, file.string());
    EXPECT_TRUE(presenter.boxes.empty());
}

TEST_F(FileCommandsTest, OpenThenCancelChangesNothingAndSaveKeepsTheFile) {
    const fs::path file = copy_model("single_span_udl.inp", "beam1.inp");
    open_model(file);
    edit_field(system_view_dialog_id, eps_t_field, "0.3");
    button(button_refresh);
    expect_eps_field("0.300");
    int revision = 0;
    probe([&](kit::Kit& k) {
        revision = surface_revision(k, system_view_dialog_id, system_view_field);
    });
    presenter.answer_next_file_dialog(std::nullopt);
    command(command_open);
    expect_beam_rows(1);
    expect_status("beam1.inp");
    expect_eps_field("0.300");
    probe([&](kit::Kit& k) {
        EXPECT_EQ(surface_revision(k, system_view_dialog_id, system_view_field), revision);
    });
    // The next drawing still shows the model and its setting, and Save writes the model, not
    // an empty one, over the file.
    repaint_pane(system_view_dialog_id, kit::event_resize);
    expect_eps_field("0.300");
    expect_beam_rows(1);
    command(command_save);
    open_model(file);
    expect_beam_rows(1);
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes.front().text;
}

// Open called on a program whose every table holds something: Cancel keeps all of it.
class CancelledOpenTest : public ProgramTest {
  protected:
    std::vector<std::string> all_cells() {
        std::vector<std::string> cells;
        for (const TableInfo& t : all_tables) {
            const kit::Grid* grid = kit.dialog(t.page)->grid(t.grid);
            for (int row = 1; row <= grid->rows(); ++row)
                for (int column = 1; column <= grid->columns(); ++column)
                    cells.push_back(grid->shown_text(column, row));
        }
        return cells;
    }
    std::vector<int> counts() const {
        std::vector<int> n;
        for (const TableInfo& t : all_tables) n.push_back(program.model.*t.count);
        n.push_back(program.model.n_points);
        return n;
    }
    // A row in every table, the beams out of order.
    void put_every_table() {
        put_row(beam_table, 1, {2, 3000, 1, 1});
        put_row(beam_table, 2, {1, 4000, 1, 1});
        put_row(material_table, 1, {1, 210000, 0.3, 235});
        put_row(section_table, 1, {1, blank, 150, 10.7, 278.6, 7.1, 150, 10.7, 15});
        put_row(support_table, 1, {1, 1, 1, 1, 1, 0, 0, 0});
        put_row(node_spring_table, 1, {2, 1, 2, 3, 4, 5, 6});
        put_row(beam_spring_table, 1, {1, 1, 2, 3, 4, 5, 6});
        put_row(node_load_table, 1, {3, -100, 10, 0, 5});
        put_row(beam_load_table, 1, {2, 0, 10, 0});
    }
};

// A file that cannot be read, and a user who may or may not read it.
enum class Unreadable { fifo, directory, missing, no_read_permission };

struct UnreadableCase {
    const char* name;
    Unreadable kind;
};

void PrintTo(const UnreadableCase& c, std::ostream* out) {
    *out << c.name;
}

class UnreadableOpen : public CancelledOpenTest,
                       public ::testing::WithParamInterface<UnreadableCase> {
  protected:
    UnreadableOpen() {
        std::string pattern = (fs::temp_directory_path() / "tarnovel_unreadable_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        dir_ = pattern;
        fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read |
                                  fs::perms::others_exec);  // another user may look in
    }
    ~UnreadableOpen() override {
        std::error_code error;
        fs::current_path(previous_dir_, error);  // the file dialog leaves it at the file's
        fs::remove_all(dir_, error);
    }
    // The program with a model on screen, named by the file it came from.
    void put_work_on_screen() {
        put_every_table();
        program.model.eps_t_limit = 0.3;
        program.open_file_name = "/models/a.inp";
        program.save_file_name = "/models/b.inp";
        program.save_target = "/models/a.inp";
        kit.select_window(program.main_window_id);
        kit.set_status_parts({3000, -1});
        kit.set_status_text(1, "a.inp");
        draw_system_view(program);
    }
    std::string status_text() const {
        const kit::Window* main = window_of_kind(kit, kit::WindowKind::main);
        return main == nullptr || main->status_texts.empty() ? "<none>" : main->status_texts[0];
    }
    // Opens `path`; what it changed besides its one box, "" when nothing.
    std::string what_open_changes(const std::string& path) {
        const std::vector<std::string> cells = all_cells();
        const std::vector<int> n = counts();
        const int revision = surface_revision(kit, system_view_dialog_id, system_view_field);
        next_action();
        presenter.answer_next_file_dialog(path);
        open_model_file(program);
        std::string changed;
        if (all_cells() != cells) changed += " the tables";
        if (counts() != n) changed += " the counts";
        if (program.model.eps_t_limit != 0.3) changed += " the limit";
        if (program.open_file_name != "/models/a.inp") changed += " the name opened";
        if (program.save_file_name != "/models/b.inp") changed += " the name saved";
        if (program.save_target != "/models/a.inp") changed += " the file Save writes";
        if (status_text() != "a.inp") changed += " the status bar";
        if (surface_revision(kit, system_view_dialog_id, system_view_field) != revision)
            changed += " the system view";
        const std::vector<std::string> expected = {"Error when opening or reading file:\r" + path};
        if (box_texts() != expected || presenter.boxes[0].caption != "Error") changed += " the box";
        return changed;
    }
    fs::path dir_;
    fs::path previous_dir_ = fs::current_path();
};

// An Open of a file that cannot be read emptied the tables before it found that out: the
// work on screen was lost. Like a cancelled Open it changes nothing; it shows its box. A
// FIFO no program writes to is not waited for.
TEST_P(UnreadableOpen, ChangesNothingAndShowsItsBox) {
    put_work_on_screen();
    const fs::path path = dir_ / "model.inp";
    switch (GetParam().kind) {
        case Unreadable::fifo:
            ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
            break;
        case Unreadable::directory:
            fs::create_directory(path);
            break;
        case Unreadable::missing:
            break;
        case Unreadable::no_read_permission:
            fs::copy_file(test_data("single_span_udl.inp"), path);
            fs::permissions(path, fs::perms::owner_write);
            break;
    }
    if (GetParam().kind != Unreadable::no_read_permission || ::geteuid() != 0) {
        EXPECT_EQ(what_open_changes(path.string()), "");
        return;
    }
    // The superuser reads any file: the Open is made by another user, in a child process.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const gid_t groups[] = {5433};
        if (::setgroups(1, groups) != 0 || ::setgid(5433) != 0 || ::setuid(4322) != 0) ::_exit(2);
        const std::string changed = what_open_changes(path.string());
        if (!changed.empty()) std::fprintf(stderr, "The Open changed%s\n", changed.c_str());
        ::_exit(changed.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the Open changed something; 2: no other user";
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableOpen,
    ::testing::Values(UnreadableCase{"Fifo", Unreadable::fifo},
                      UnreadableCase{"Directory", Unreadable::directory},
                      UnreadableCase{"Missing", Unreadable::missing},
                      UnreadableCase{"NoReadPermission", Unreadable::no_read_permission}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

// A readable file opened after the unreadable one is read as ever.
TEST_F(UnreadableOpen, AReadableFileAfterwardsIsRead) {
    put_work_on_screen();
    ASSERT_EQ(::mkfifo((dir_ / "pipe.inp").c_str(), 0666), 0);
    EXPECT_EQ(what_open_changes((dir_ / "pipe.inp").string()), "");
    next_action();
    presenter.answer_next_file_dialog(test_data("single_span_udl.inp"));
    open_model_file(program);
    EXPECT_TRUE(presenter.boxes.empty());
    EXPECT_EQ(program.model.n_beams, 1);
    EXPECT_EQ(program.model.eps_t_limit, 0.5);
    EXPECT_EQ(program.save_target, test_data("single_span_udl.inp"));
    EXPECT_EQ(status_text(), "single_span_udl.inp");
}

TEST_F(CancelledOpenTest, TablesCountsEpsLimitAndBothFileNamesStayAsTheyWere) {
    put_every_table();
    fill_model_arrays(kit, tables, program.model, fill_mode_draw);
    program.model.eps_t_limit = 0.3;
    program.open_file_name = "/models/a.inp";
    program.save_file_name = "/models/b.inp";
    const std::vector<std::string> cells = all_cells();
    const std::vector<int> n = counts();
    ASSERT_EQ(n[0], 2);

    presenter.answer_next_file_dialog(std::nullopt);
    open_model_file(program);
    ASSERT_EQ(presenter.file_requests.size(), 1u);
    EXPECT_EQ(all_cells(), cells);
    EXPECT_EQ(counts(), n);
    EXPECT_EQ(program.model.eps_t_limit, 0.3);
    EXPECT_EQ(program.model.beam_lengths(1), 4000.0);  // sorted by the fill
    EXPECT_EQ(program.open_file_name, "/models/a.inp");
    EXPECT_EQ(program.save_file_name, "/models/b.inp");
    EXPECT_TRUE(presenter.boxes.empty());
}

TEST_F(FileCommandsTest, OpenOfABadFileStillNamesItAndDrawsAgain) {
    const fs::path bad = dir / "bad.inp";
    std::ofstream(bad) << "not a model\n";
    int revision = 0;
    probe([&](kit::Kit& k) {
        revision = surface_revision(k, system_view_dialog_id, system_view_field);
    });
    open_model(bad);
    expect_status("bad.inp");
    probe([&](kit::Kit& k) {
        EXPECT_NE(surface_revision(k, system_view_dialog_id, system_view_field), revision);
    });
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(box_captions(), std::vector<std::string>{"Error"});
}

TEST_F(FileCommandsTest, SaveBeforeAnyOpenAsksAndCancelWritesNothing) {
    presenter.answer_next_file_dialog(std::nullopt);
    command(command_save);
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(presenter.file_requests.size(), 1u);
    const kit::FileRequest& request = presenter.file_requests[0];
    EXPECT_EQ(request.title, "Select File To Save");
    EXPECT_EQ(request.flags, 43);
    EXPECT_EQ(request.initial_name, "");
    expect_filters(request, "Save As (*.inp)");
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_NE(entry.path().extension(), ".inp") << entry.path();
}

TEST_F(FileCommandsTest, SaveBeforeAnyOpenWritesTheChosenFile) {
    presenter.answer_next_file_dialog(in_dir("new.inp"));
    command(command_save);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(file_text(dir / "new.inp").substr(0, 10), "TARNOVEL\r\n");
}

// After Save As to B, Save wrote A again: a user who saved a copy to keep A as it was lost
// A at the next Save. Save now writes the file last opened or saved as, whichever came
// later, and the status bar names it.
TEST_F(FileCommandsTest, OpenASaveAsBSaveWritesBAndTheStatusBarNamesB) {
    const fs::path a = copy_model("single_span_udl.inp", "a.inp");
    const std::string a_before = file_text(a);
    open_model(a);
    presenter.answer_next_file_dialog(in_dir("b.inp"));
    command(command_save_as);
    expect_status("b.inp");
    probe([&](kit::Kit&) { fs::remove(dir / "b.inp"); });
    command(command_save);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(file_text(a), a_before);
    EXPECT_NE(file_text(dir / "b.inp").find("IPE300"), std::string::npos);
    // Save As offered no name before; Save asked nothing.
    ASSERT_EQ(presenter.file_requests.size(), 2u);
    EXPECT_EQ(presenter.file_requests[1].initial_name, "");
}

// After New, Save wrote the emptied model over the file last opened, unasked. Save now asks
// as Save As does, and the status bar no longer names that file.
TEST_F(FileCommandsTest, OpenANewSaveAsksAndLeavesA) {
    const fs::path a = copy_model("single_span_udl.inp", "a.inp");
    const std::string a_before = file_text(a);
    open_model(a);
    command(command_new);
    expect_status("");
    presenter.answer_next_file_dialog(std::nullopt);
    command(command_save);
    probe([&](kit::Kit&) { EXPECT_EQ(file_text(a), a_before); });
    presenter.answer_next_file_dialog(in_dir("new.inp"));
    command(command_save);
    expect_status("new.inp");
    probe([&](kit::Kit&) { fs::remove(dir / "new.inp"); });
    command(command_save);  // the file just named, unasked
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(file_text(a), a_before);
    EXPECT_NE(file_text(dir / "new.inp").find("*BEAMS\r\n   0\r\n"), std::string::npos);
    ASSERT_EQ(presenter.file_requests.size(), 3u);  // Open and the two Saves that asked
    for (int i : {1, 2}) {
        EXPECT_EQ(presenter.file_requests[i].title, "Select File To Save") << i;
        EXPECT_EQ(presenter.file_requests[i].flags, 43) << i;  // the overwrite question included
        EXPECT_EQ(presenter.file_requests[i].initial_name, "") << i;  // the new model has no name
    }
}

TEST_F(FileCommandsTest, SaveAsOffersTheNameLastSavedAndTheStatusBarNamesIt) {
    open_model(copy_model("single_span_udl.inp", "a.inp"));
    presenter.answer_next_file_dialog(in_dir("b.inp"));
    command(command_save_as);
    presenter.answer_next_file_dialog(std::nullopt);
    command(command_save_as);
    expect_status("b.inp");
    // A new model has no name: its Save As offers none.
    command(command_new);
    presenter.answer_next_file_dialog(std::nullopt);
    command(command_save_as);
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(presenter.file_requests.size(), 4u);
    EXPECT_EQ(presenter.file_requests[2].initial_name, in_dir("b.inp"));
    EXPECT_EQ(presenter.file_requests[3].initial_name, "");
}

// Save As "keep.inp " (a trailing blank): the dialog asked about "keep.inp ", which did not
// exist, and the program dropped the blank and replaced keep.inp without a question. It asks
// about keep.inp first; No writes nothing and shows the dialog again, Yes writes keep.inp.
TEST_F(FileCommandsTest, SaveAsAsksAboutTheVeryFileItWrites) {
    std::ofstream(dir / "keep.inp", std::ios::binary) << "precious";
    presenter.answer_next_file_dialog(in_dir("keep.inp "));
    presenter.answer_next_box(kit::Answer::no);
    presenter.answer_next_file_dialog(std::nullopt);  // the dialog shown again: Cancel
    command(command_save_as);
    probe([&](kit::Kit&) {
        EXPECT_EQ(file_text(dir / "keep.inp"), "precious");
        EXPECT_EQ(presenter.boxes.size(), 1u);
    });
    expect_status("");
    presenter.answer_next_file_dialog(in_dir("keep.inp "));
    presenter.answer_next_box(kit::Answer::yes);
    command(command_save_as);
    expect_status("keep.inp");
    probe([&](kit::Kit&) { fs::remove(dir / "keep.inp"); });
    command(command_save);  // the same file, unasked
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(file_text(dir / "keep.inp").substr(0, 10), "TARNOVEL\r\n");
    EXPECT_FALSE(fs::exists(dir / "keep.inp "));
    ASSERT_EQ(presenter.boxes.size(), 2u);
    for (const kit::MessageBox& box : presenter.boxes) {
        EXPECT_EQ(box.text, "keep.inp already exists.\nDo you want to replace it?");
        EXPECT_EQ(box.caption, "Select File To Save");
    }
    ASSERT_EQ(presenter.file_requests.size(), 3u);  // Save As, again after No, Save As
    EXPECT_EQ(presenter.file_requests[1].initial_name, in_dir("keep.inp"));
}

// Which file Save writes after each sequence of Open, New and Save As: the file last opened
// completely or saved as, whichever came later; after New, an incomplete Open or a Save As
// that wrote nothing it asks. A cancelled dialog changes nothing.
enum class Step {
    open_a,
    open_broken,
    open_cancelled,
    press_new,
    save_as_b,
    save_as_cancelled,
    save_as_refused
};

struct SaveTargetCase {
    const char* name;
    std::vector<Step> steps;
    const char* writes;  // the file the last Save writes unasked; nullptr when it asks
    const char* status;  // status-bar part 1 before that Save
};

void PrintTo(const SaveTargetCase& c, std::ostream* out) {
    *out << c.name;
}

class SaveTarget : public FileCommandsTest, public ::testing::WithParamInterface<SaveTargetCase> {};

TEST_P(SaveTarget, SaveWritesTheFileLastOpenedOrSavedAsOrAsks) {
    const SaveTargetCase& c = GetParam();
    const fs::path a = copy_model("single_span_udl.inp", "a.inp");
    const fs::path broken = copy_model("model_files/letter_in_point_spring.inp", "broken.inp");
    fs::create_directories(dir / "locked");
    fs::permissions(dir / "locked",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    for (Step step : c.steps) {
        switch (step) {
            case Step::open_a:
                open_model(a);
                break;
            case Step::open_broken:
                open_model(broken);
                break;
            case Step::open_cancelled:
                presenter.answer_next_file_dialog(std::nullopt);
                command(command_open);
                break;
            case Step::press_new:
                command(command_new);
                break;
            case Step::save_as_b:
                presenter.answer_next_file_dialog(in_dir("b.inp"));
                command(command_save_as);
                break;
            case Step::save_as_cancelled:
                presenter.answer_next_file_dialog(std::nullopt);
                command(command_save_as);
                break;
            case Step::save_as_refused:  // a directory that takes no files
                presenter.answer_next_file_dialog(in_dir("locked/c.inp"));
                command(command_save_as);
                break;
        }
    }
    expect_status(c.status);
    // Every file there is says "untouched" before the last Save, which is not answered.
    const std::vector<fs::path> files = {a, broken, dir / "b.inp", dir / "locked" / "c.inp"};
    std::size_t requests = 0;
    probe([&](kit::Kit&) {
        for (const fs::path& file : files)
            if (fs::exists(file)) std::ofstream(file, std::ios::binary) << "untouched";
        requests = presenter.file_requests.size();
    });
    command(command_save);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(presenter.file_requests.size(), requests + (c.writes == nullptr ? 1 : 0));
    if (c.writes == nullptr) {
        EXPECT_EQ(presenter.file_requests.back().title, "Select File To Save");
    }
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const bool written = c.writes != nullptr && file == dir / c.writes;
        if (written) {
            EXPECT_EQ(file_text(file).substr(0, 10), "TARNOVEL\r\n");
        } else if (fs::exists(file)) {
            EXPECT_EQ(file_text(file), "untouched");
        }
    }
    EXPECT_FALSE(fs::exists(dir / "locked" / "c.inp"));
}

using enum Step;
INSTANTIATE_TEST_SUITE_P(
    Sequences, SaveTarget,
    ::testing::Values(
        SaveTargetCase{"NothingYet", {}, nullptr, ""},
        SaveTargetCase{"OpenA", {open_a}, "a.inp", "a.inp"},
        SaveTargetCase{"OpenACancelledOpen", {open_a, open_cancelled}, "a.inp", "a.inp"},
        SaveTargetCase{"OpenANew", {open_a, press_new}, nullptr, ""},
        SaveTargetCase{"OpenANewOpenA", {open_a, press_new, open_a}, "a.inp", "a.inp"},
        SaveTargetCase{"OpenASaveAsB", {open_a, save_as_b}, "b.inp", "b.inp"},
        SaveTargetCase{"OpenASaveAsBOpenA", {open_a, save_as_b, open_a}, "a.inp", "a.inp"},
        SaveTargetCase{"OpenASaveAsBNew", {open_a, save_as_b, press_new}, nullptr, ""},
        SaveTargetCase{"OpenASaveAsCancelled", {open_a, save_as_cancelled}, "a.inp", "a.inp"},
        SaveTargetCase{"OpenASaveAsRefused", {open_a, save_as_refused}, nullptr, "a.inp"},
        SaveTargetCase{
            "OpenASaveAsBSaveAsRefused", {open_a, save_as_b, save_as_refused}, nullptr, "b.inp"},
        SaveTargetCase{"NewSaveAsB", {press_new, save_as_b}, "b.inp", "b.inp"},
        SaveTargetCase{"OpenBroken", {open_broken}, nullptr, "broken.inp"},
        SaveTargetCase{"OpenBrokenSaveAsB", {open_broken, save_as_b}, "b.inp", "b.inp"},
        SaveTargetCase{"OpenAOpenBroken", {open_a, open_broken}, nullptr, "broken.inp"},
        SaveTargetCase{"OpenBrokenOpenA", {open_broken, open_a}, "a.inp", "a.inp"}),
    [](const ::testing::TestParamInfo<SaveTargetCase>& info) { return info.param.name; });

// A file read only up to a bad record (a letter in the first point spring of a 20-beam model)
// was written back by Save with everything after that record gone. Save now asks as Save As
// does, offering the opened file, and the file stays byte for byte until the user names it.
TEST_F(FileCommandsTest, SaveAfterAnIncompleteOpenAsksAndLeavesTheFileUntilNamed) {
    const fs::path broken = copy_model("model_files/letter_in_point_spring.inp", "broken.inp");
    const std::string before = file_text(broken);
    open_model(broken);
    expect_beam_rows(2);  // read up to the bad record
    presenter.answer_next_file_dialog(std::nullopt);
    command(command_save);
    probe([&](kit::Kit&) { EXPECT_EQ(file_text(broken), before); });
    // Save As to another file makes that file the one Save writes; the opened one stays.
    presenter.answer_next_file_dialog(in_dir("copy.inp"));
    command(command_save_as);
    probe([&](kit::Kit&) { fs::remove(dir / "copy.inp"); });
    command(command_save);
    probe([&](kit::Kit&) {
        EXPECT_EQ(file_text(broken), before);
        EXPECT_TRUE(fs::exists(dir / "copy.inp"));
    });
    // The user names the opened file itself: it is written, and from then on Save writes it.
    open_model(broken);
    presenter.answer_next_file_dialog(broken.string());
    command(command_save);
    probe([&](kit::Kit&) { EXPECT_NE(file_text(broken), before); });
    command(command_save);
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(presenter.file_requests.size(), 5u);  // two Opens, three Save dialogs, no fourth
    for (int i : {1, 2, 4}) {
        const kit::FileRequest& request = presenter.file_requests[i];
        EXPECT_EQ(request.title, "Select File To Save") << i;
        EXPECT_EQ(request.flags, 43) << i;  // the overwrite question included
        EXPECT_EQ(request.initial_name, broken.string()) << i;
    }
    EXPECT_EQ(presenter.file_requests[3].title, "Select File To Load");
    EXPECT_EQ(box_captions(), (std::vector<std::string>{"Error", "Error"}));  // the Opens' boxes
    EXPECT_NE(file_text(broken).find("*BEAMS\r\n   2\r\n"), std::string::npos);
}

// A file of 22 beams opened as complete with the first 20, and Save wrote those over it. The
// Open now ends at that block with its box, and Save asks, leaving the file until named.
TEST_F(FileCommandsTest, AFileWithMoreBeamsThanTheTableOpensIncompleteAndSaveAsks) {
    const fs::path long_file = copy_model("single_span_udl.inp", "long.inp");
    std::string text = file_text(long_file);
    std::string beams = "*BEAMS\r\n  22\r\n";
    for (int i = 1; i <= 22; ++i) beams += std::to_string(i) + " 1000.0 1 1\r\n";
    text.replace(text.find("*BEAMS\r\n"),
                 std::string("*BEAMS\r\n   1\r\n  1     6000.0   1   1\r\n").size(), beams);
    std::ofstream(long_file, std::ios::binary | std::ios::trunc) << text;
    open_model(long_file);
    expect_beam_rows(20);
    presenter.answer_next_file_dialog(std::nullopt);
    command(command_save);
    EXPECT_EQ(run(), 0);
    // The Open's box first; the drawing then finds the beams' section missing.
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_EQ(presenter.boxes[0].text,
              "Error block *BEAMS has more records than its table's 20 rows in file:\r" +
                  long_file.string());
    ASSERT_EQ(presenter.file_requests.size(), 2u);
    EXPECT_EQ(presenter.file_requests[1].title, "Select File To Save");
    EXPECT_EQ(presenter.file_requests[1].initial_name, long_file.string());
    EXPECT_EQ(file_text(long_file), text);
}

// A complete Open after an incomplete one makes its file the Save target as before.
TEST_F(FileCommandsTest, ACompleteOpenMakesItsFileTheSaveTargetAgain) {
    open_model(copy_model("model_files/letter_in_point_spring.inp", "broken.inp"));
    const fs::path a = copy_model("single_span_udl.inp", "a.inp");
    open_model(a);
    probe([&](kit::Kit&) { fs::remove(a); });
    command(command_save);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(presenter.file_requests.size(), 2u);  // the two Opens only
    EXPECT_NE(file_text(a).find("IPE300"), std::string::npos);
}

// Opening a file that is missing is an incomplete Open as well.
TEST_F(FileCommandsTest, SaveAfterOpeningAMissingFileAsks) {
    open_model(dir / "missing.inp");
    presenter.answer_next_file_dialog(std::nullopt);
    command(command_save);
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(presenter.file_requests.size(), 2u);
    EXPECT_EQ(presenter.file_requests[1].title, "Select File To Save");
    EXPECT_FALSE(fs::exists(dir / "missing.inp"));
}

}  // namespace
}  // namespace tarnovel::testing
