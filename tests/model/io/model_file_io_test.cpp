// Open and Save through files: the boxes, and a save that never destroys the previous file.
#include "model/io/model_file_io.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "model_file_fixture.h"
#include "version.h"

namespace tarnovel::testing {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so the CR LF pairs and any byte the save wrote come back unchanged and can
// be compared with the text that write_to_string builds.
std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, so it is flushed and closed at the end of this statement and the file
// is whole before the test goes on; binary mode keeps "\r\n" and bytes such as \xff as given.
void make_file(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A sink that passes the first `lines` lines on to the file and refuses the next one.
class FailingSink : public LineSink {
  public:
    // Wraps the real file sink that model_file_io hands to context_.wrap_sink; the wrapped sink is
    // held by reference and must outlive this one.
    FailingSink(LineSink& file, int lines) : file_(file), lines_left_(lines) {}
    // The count is tested before it drops: with lines = 3 the first three calls see 3, 2 and 1 and
    // pass on, and the fourth sees 0 and fails; with lines = 0 the first call already fails. A
    // failure of the wrapped file is passed back as well.
    bool put_line(std::string_view line) override {
        if (lines_left_-- <= 0) return false;
        return file_.put_line(line);
    }

  private:
    LineSink& file_;
    int lines_left_;
};

// Each test gets a directory of its own under the system's temporary directory, removed again by
// the destructor, and a fixed day, so every saved file carries the same date line as
// write_to_string.
class ModelFileIo : public ModelFileTest {
  protected:
    ModelFileIo() {
        std::random_device random;
        // A random suffix keeps tests that run at the same time from sharing a directory.
        dir_ = fs::temp_directory_path() / ("tarnovel_io_test_" + std::to_string(random()));
        fs::create_directories(dir_);
        // Save takes its date from this function, so the file holds the same date as the fixture's
        // write_to_string, which is given midsummer_2014.
        context_.today = [] { return midsummer_2014; };
    }
    ~ModelFileIo() override {
        // The error_code overload keeps a failed cleanup from throwing out of the destructor.
        std::error_code error;
        fs::remove_all(dir_, error);
    }

    // Goes the way the program's Save goes: the name in the context, then model_file_io in write
    // mode.
    void save(const fs::path& path) {
        context_.save_file_name = path.string();
        model_file_io(user, tables, model, file_mode_write, context_);
    }
    void open(const fs::path& path) {
        // Open starts from New, as open_text does, so nothing of the model before can pass for
        // read data.
        new_model(tables, model);
        context_.open_file_name = path.string();
        model_file_io(user, tables, model, file_mode_read, context_);
    }
    // The simple model as the system view shows it: the arrays filled by its last drawing,
    // so the mesh that gives the eps_T line meets valid sections.
    void put_drawn_model() {
        put_simple_model();
        fill_model_arrays(user, tables, model, fill_mode_draw);
    }
    // Files in the directory besides `keep`.
    std::vector<std::string> other_files(const fs::path& keep) const {
        // An empty result shows that the save left no temporary or other file beside the one it
        // was given.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path() != keep) names.push_back(entry.path().filename().string());
        return names;
    }
    std::string error_box(const fs::path& path) const {
        // The box text is the message, a "\r", then the path as given.
        return "Error when opening or reading file:\r" + path.string();
    }

    fs::path dir_;
    ModelFileContext context_;
};

// The file on disk must equal, byte for byte, the text write_to_string builds with the build's
// version, and that text must hold the version line and the date of context_.today.
TEST_F(ModelFileIo, SaveWritesTheFileWithCrLfAndTheDateOfTheDay) {
    put_drawn_model();
    const std::string expected = write_to_string(version_text);
    const fs::path path = dir_ / "beam.inp";
    save(path);
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(file_text(path), expected);
    EXPECT_NE(expected.find("\r\nVersion  " + std::string(version_number) + "\r\n"),
              std::string::npos);
    EXPECT_NE(expected.find("\r\n21/06/2014 \r\n"), std::string::npos);
    EXPECT_TRUE(other_files(path).empty());
}

// The old file is readable and writable by its owner only; after the save it holds the new model
// and the same permission bits.
TEST_F(ModelFileIo, SaveReplacesAnExistingFileAndKeepsItsPermissions) {
    const fs::path path = dir_ / "beam.inp";
    make_file(path, "old contents\r\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    put_drawn_model();
    save(path);
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(file_text(path).substr(0, 10), "TARNOVEL\r\n");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(other_files(path).empty());
}

// The old text holds bytes that are no valid text, so a partial overwrite or a rewrite through a
// text conversion would show in the comparison.
TEST_F(ModelFileIo, SaveThatFailsMidwayLeavesThePreviousFileByteForByte) {
    const fs::path path = dir_ / "beam.inp";
    const std::string old_text = "TARNOVEL\r\nVersion  1.20\r\nthe previous model\r\n\x01\xff\r\n";
    put_drawn_model();
    // Fail at the first line, in the header, at a keyword, in a record, at the eps_T line
    // and at the last line of the file.
    const int total_lines = static_cast<int>(lines_of(write_to_string(version_text)).size());
    for (int lines_written : {0, 3, 4, 6, 7, 12, total_lines - 1}) {
        make_file(path, old_text);
        // Each round starts a new action and expects exactly one error box from its own save.
        next_action();
        context_.wrap_sink = [lines_written](LineSink& file) {
            return std::make_unique<FailingSink>(file, lines_written);
        };
        save(path);
        EXPECT_EQ(file_text(path), old_text) << lines_written;
        EXPECT_EQ(box_texts(), std::vector<std::string>{error_box(path)}) << lines_written;
        EXPECT_EQ(user.boxes[0].caption, "Error");
        EXPECT_EQ(user.boxes[0].icon, kit::Icon::exclamation);
        EXPECT_TRUE(other_files(path).empty()) << lines_written;  // no temporary file left
    }
    // The same sink that lets every line through saves the model.
    context_.wrap_sink = [total_lines](LineSink& file) {
        return std::make_unique<FailingSink>(file, total_lines);
    };
    next_action();
    save(path);
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(file_text(path), write_to_string(version_text));
}

// Beam 7 in row 1 and beam 2 in row 2: a sort would move beam 2 to row 1, so row 1 shows whether
// the tables were sorted.
TEST_F(ModelFileIo, FailureInTheHeaderLeavesTheTablesUnsorted) {
    put_row(beam_table, 1, {7, 1000.0, 1, 1});
    put_row(beam_table, 2, {2, 2000.0, 1, 1});
    // Two lines pass, so the save fails inside the header; the tables stay as they are and no file
    // is created.
    context_.wrap_sink = [](LineSink& file) { return std::make_unique<FailingSink>(file, 2); };
    save(dir_ / "beam.inp");
    EXPECT_EQ(int_cell(beam_table, 1, 1), 7);
    EXPECT_FALSE(fs::exists(dir_ / "beam.inp"));
    EXPECT_EQ(user.boxes.size(), 1u);
    next_action();
    // Five lines pass, so the failure comes after the header: the tables are sorted by then even
    // though the save fails.
    context_.wrap_sink = [](LineSink& file) { return std::make_unique<FailingSink>(file, 5); };
    save(dir_ / "beam.inp");
    EXPECT_EQ(int_cell(beam_table, 1, 1), 2);  // sorted once the header was written
    EXPECT_EQ(user.boxes.size(), 1u);
}

TEST_F(ModelFileIo, SaveWhereNoFileCanBeWritten) {
    put_drawn_model();
    put_row(material_table, 2, {0, 1.0, 1.0, 1.0});  // sorting would move it to row 1
    fs::create_directory(dir_ / "a_directory");
    make_file(dir_ / "a_directory" / "inside.txt", "x");
    // A path inside a directory that does not exist, an existing directory, and a path that ends
    // in a separator.
    const fs::path targets[] = {dir_ / "missing" / "beam.inp", dir_ / "a_directory", dir_ / ""};
    for (const fs::path& target : targets) {
        next_action();
        save(target);
        EXPECT_EQ(box_texts(), std::vector<std::string>{error_box(target)}) << target;
    }
    EXPECT_EQ(file_text(dir_ / "a_directory" / "inside.txt"), "x");
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
    // Nothing besides a_directory was left in the test directory: no temporary file and no created
    // "missing" directory.
    EXPECT_EQ(other_files(dir_ / "a_directory").size(), 0u);
    EXPECT_EQ(int_cell(material_table, 1, 1), 1);  // nothing was sorted
}

TEST_F(ModelFileIo, SaveWithABlankNameShowsTheBox) {
    // Blanks only: the box shows an empty name after the message, as the expected text shows.
    context_.save_file_name = "   ";
    model_file_io(user, tables, model, file_mode_write, context_);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"Error when opening or reading file:\r"});
}

TEST_F(ModelFileIo, TrailingBlanksAreNoPartOfTheName) {
    put_drawn_model();
    const fs::path path = dir_ / "beam.inp";
    // Trailing blanks in the saved and opened names are dropped, so both reach beam.inp.
    context_.save_file_name = path.string() + "     ";
    model_file_io(user, tables, model, file_mode_write, context_);
    EXPECT_TRUE(fs::exists(path));
    context_.open_file_name = path.string() + "  ";
    new_model(tables, model);
    model_file_io(user, tables, model, file_mode_read, context_);
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(model.n_beams, 1);
}

// The link must stay a link and the file it points to must receive the model.
TEST_F(ModelFileIo, SaveThroughASymbolicLinkReplacesTheFileItPointsTo) {
    const fs::path real = dir_ / "real.inp";
    const fs::path link = dir_ / "link.inp";
    make_file(real, "old");
    fs::create_symlink(real, link);
    put_drawn_model();
    save(link);
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(file_text(real).substr(0, 8), "TARNOVEL");
}

TEST_F(ModelFileIo, SaveThenOpenGivesTheModel) {
    put_drawn_model();
    // A beam load is added and the arrays refilled, so the round trip also covers the *BEAMLOADS
    // block.
    put_row(beam_load_table, 1, {1, 0.0, -8.5, -150.0});
    fill_model_arrays(user, tables, model, fill_mode_draw);
    next_action();
    save(dir_ / "beam.inp");
    open(dir_ / "beam.inp");
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(model.n_beams, 1);
    EXPECT_EQ(real_cell(beam_load_table, 3, 1), -8.5);
    EXPECT_EQ(text_cell(section_table, 2, 1), "IPE300         ");
}

TEST_F(ModelFileIo, OpenWhatIsNoReadableFile) {
    fs::create_directory(dir_ / "folder.inp");
    // A missing file, a directory, an empty device and one that gives zero bytes without end; each
    // must end with the error box and leave eps_t_limit as New set it, 0.5.
    for (const fs::path& path : {dir_ / "missing.inp", dir_ / "folder.inp", fs::path("/dev/null"),
                                 fs::path("/dev/zero")}) {
        next_action();
        open(path);
        EXPECT_EQ(box_texts(), std::vector<std::string>{error_box(path)}) << path;
        EXPECT_EQ(model.eps_t_limit, 0.5);
    }
}

// The file stops after its version line: first the warning for a version before 1.10, then the
// error for the missing rest, both naming the path.
TEST_F(ModelFileIo, OpenShowsTheFileNameInItsBoxes) {
    const fs::path path = dir_ / "old.inp";
    make_file(path, "TARNOVEL\r\nVersion  1.00\r\n");
    open(path);
    EXPECT_EQ(box_texts(),
              (std::vector<std::string>{"Warning previous version data file:\r" + path.string(),
                                        error_box(path)}));
}

TEST_F(ModelFileIo, OtherModesDoNothing) {
    put_drawn_model();
    context_.save_file_name = (dir_ / "beam.inp").string();
    context_.open_file_name = (dir_ / "beam.inp").string();
    // Only file_mode_read and file_mode_write act; 0, 3 and -1 write nothing, show nothing and
    // leave the one beam row as it is.
    for (int mode : {0, 3, -1}) model_file_io(user, tables, model, mode, context_);
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_FALSE(fs::exists(dir_ / "beam.inp"));
    EXPECT_EQ(rows_in_use(beam_table), 1);
}

// The superuser may write whatever the permission bits say; the program respects the bits
// all the same, so these run the same for every user.
bool running_as_superuser() {
    // Effective user id 0; its value is only added to a failure message below.
    return ::geteuid() == 0;
}

TEST_F(ModelFileIo, AWriteProtectedFileIsNotReplaced) {
    const fs::path path = dir_ / "beam.inp";
    const std::string old_text = "the protected model\r\n";
    make_file(path, old_text);
    // Read-only for everyone: replacing the file must fail, the file must keep its text and its
    // bits, and no temporary file may remain.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    put_drawn_model();
    user.boxes.clear();
    context_.save_file_name = path.string();
    EXPECT_FALSE(model_file_io(user, tables, model, file_mode_write, context_));
    EXPECT_EQ(box_texts(), std::vector<std::string>{error_box(path)});
    EXPECT_EQ(file_text(path), old_text);
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(other_files(path).empty());
    // Through a symbolic link the file it points to is judged.
    fs::create_symlink(path, dir_ / "link.inp");
    user.boxes.clear();
    save(dir_ / "link.inp");
    EXPECT_EQ(box_texts(), std::vector<std::string>{error_box(dir_ / "link.inp")});
    EXPECT_EQ(file_text(path), old_text);
    // Once the user may write it again, it is replaced.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    user.boxes.clear();
    save(path);
    EXPECT_TRUE(user.boxes.empty()) << running_as_superuser();
    EXPECT_EQ(file_text(path).substr(0, 10), "TARNOVEL\r\n");
}

TEST_F(ModelFileIo, NothingIsWrittenIntoAReadOnlyDirectory) {
    const fs::path folder = dir_ / "read_only";
    fs::create_directory(folder);
    const fs::path existing = folder / "beam.inp";
    make_file(existing, "the previous model\r\n");  // itself writable
    // The folder is readable and searchable but not writable: neither a new file nor a replacement
    // of the writable file inside it may be made.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    put_drawn_model();
    for (const fs::path& target : {folder / "new.inp", existing}) {
        user.boxes.clear();
        save(target);
        EXPECT_EQ(box_texts(), std::vector<std::string>{error_box(target)}) << target;
    }
    // Write access is given back before the checks so that the destructor's remove_all can empty
    // the folder.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(folder / "new.inp"));
    EXPECT_EQ(file_text(existing), "the previous model\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

// Replacing a file renames the new one over the name given: the other hard links of the
// file keep the previous model, whole, and the name given holds the new one.
TEST_F(ModelFileIo, AHardLinkedFileIsReplacedUnderTheNameGivenOnly) {
    const fs::path path = dir_ / "beam.inp";
    const fs::path other = dir_ / "other_name.inp";
    make_file(path, "the previous model\r\n");
    fs::create_hard_link(path, other);
    put_drawn_model();
    user.boxes.clear();
    save(path);
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(file_text(path), write_to_string(version_text));
    EXPECT_EQ(file_text(other), "the previous model\r\n");
    // One link each: the name given now names a file of its own, while the other name keeps the
    // old file.
    EXPECT_EQ(fs::hard_link_count(path), 1u);
    EXPECT_EQ(fs::hard_link_count(other), 1u);
}

TEST_F(ModelFileIo, ASymbolicLinkStaysALinkToTheReplacedFileWithItsPermissions) {
    fs::create_directory(dir_ / "models");
    const fs::path real = dir_ / "models" / "real.inp";
    const fs::path link = dir_ / "link.inp";
    make_file(real, "old");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The target is relative, so it must stay the same relative text after the save.
    fs::create_symlink(fs::path("models") / "real.inp", link);  // relative to the link
    put_drawn_model();
    user.boxes.clear();
    save(link);
    EXPECT_TRUE(user.boxes.empty());
    ASSERT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(fs::read_symlink(link), fs::path("models") / "real.inp");
    EXPECT_EQ(file_text(real), write_to_string(version_text));
    EXPECT_EQ(fs::status(real).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Only real.inp is left in models, so no temporary file remains beside the file that was
    // replaced.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "models"), {}), 1);
}

TEST_F(ModelFileIo, TheResultTellsWhetherTheFileWasReadWholeOrWritten) {
    put_drawn_model();
    context_.save_file_name = (dir_ / "beam.inp").string();
    EXPECT_TRUE(model_file_io(user, tables, model, file_mode_write, context_));
    context_.open_file_name = context_.save_file_name;
    EXPECT_TRUE(model_file_io(user, tables, model, file_mode_read, context_));
    // The first 120 bytes of a valid file: the read starts but cannot end, so the result is false.
    make_file(dir_ / "cut.inp", file_text(dir_ / "beam.inp").substr(0, 120));
    context_.open_file_name = (dir_ / "cut.inp").string();
    EXPECT_FALSE(model_file_io(user, tables, model, file_mode_read, context_));
    context_.save_file_name = (dir_ / "missing" / "beam.inp").string();
    EXPECT_FALSE(model_file_io(user, tables, model, file_mode_write, context_));
    // Mode 0 is neither read nor write and returns false.
    EXPECT_FALSE(model_file_io(user, tables, model, 0, context_));
}

}  // namespace
}  // namespace tarnovel::testing
