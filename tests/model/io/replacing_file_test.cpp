// Replacing a file keeps what the user had: its owner and group where the system allows,
// the symbolic links that lead to it (also to a file not yet there), and names up to the
// system's limit.
#include "model/io/replacing_file.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "model/io/model_file_io.h"
#include "model_file_fixture.h"

namespace tarnovel::testing {
namespace {

namespace fs = std::filesystem;

std::string text_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool running_as_superuser() {
    return ::geteuid() == 0;
}

class ReplacingFileTest : public ModelFileTest {
  protected:
    ReplacingFileTest() {
        std::random_device random;
        dir_ = fs::temp_directory_path() / ("tarnovel_replace_test_" + std::to_string(random()));
        fs::create_directories(dir_);
        put_simple_model();
        fill_model_arrays(user, tables, model, fill_mode_draw);
    }
    ~ReplacingFileTest() override {
        std::error_code error;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(dir_, error);
    }
    // Save to `path`: true when written without a box.
    bool save(const fs::path& path) {
        next_action();
        context_.save_file_name = path.string();
        const bool written = model_file_io(user, tables, model, file_mode_write, context_);
        EXPECT_EQ(written, user.boxes.empty());
        return written;
    }
    // Every name below the test's directory, links as links.
    std::vector<std::string> names() const {
        std::vector<std::string> list;
        for (const auto& entry : fs::recursive_directory_iterator(dir_))
            list.push_back(entry.path().lexically_relative(dir_).string());
        std::sort(list.begin(), list.end());
        return list;
    }
    static bool is_model(const fs::path& path) {
        return text_of(path).rfind("TARNOVEL\r\n", 0) == 0;
    }

    fs::path dir_;
    ModelFileContext context_;
};

struct LinkCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> links;  // link, what it points to
    std::vector<const char*> directories;
    const char* saved_as;  // the name given to Save
    const char* written;   // the file that holds the model afterwards; nullptr: refused
};

void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << c.name;
}

class SymbolicLinks : public ReplacingFileTest, public ::testing::WithParamInterface<LinkCase> {};

// A link to a file not there yet was replaced by a plain file, and the link was lost. Now the
// file is created where the last link of the chain points, and every link stays; a chain
// that loops writes nothing.
TEST_P(SymbolicLinks, AreFollowedToTheFileAtTheirEndAndStay) {
    const LinkCase& c = GetParam();
    for (const char* directory : c.directories) fs::create_directories(dir_ / directory);
    for (const auto& [link, target] : c.links) fs::create_symlink(target, dir_ / link);
    const std::vector<std::string> before = names();
    EXPECT_EQ(save(dir_ / c.saved_as), c.written != nullptr);
    for (const auto& [link, target] : c.links) {
        ASSERT_TRUE(fs::is_symlink(fs::symlink_status(dir_ / link))) << link;
        EXPECT_EQ(fs::read_symlink(dir_ / link), fs::path(target)) << link;
    }
    std::vector<std::string> expected = before;
    if (c.written != nullptr) {
        EXPECT_TRUE(is_model(dir_ / c.written));
        expected.push_back(c.written);
        std::sort(expected.begin(), expected.end());
    } else {
        EXPECT_EQ(box_texts(), std::vector<std::string>{"Error when opening or reading file:\r" +
                                                        (dir_ / c.saved_as).string()});
    }
    EXPECT_EQ(names(), expected);  // nothing else, no temporary file
}

INSTANTIATE_TEST_SUITE_P(
    Chains, SymbolicLinks,
    ::testing::Values(
        LinkCase{"ToAMissingFile", {{"link.inp", "new.inp"}}, {}, "link.inp", "new.inp"},
        LinkCase{"ToAMissingFileElsewhere",
                 {{"link.inp", "models/new.inp"}},
                 {"models"},
                 "link.inp",
                 "models/new.inp"},
        LinkCase{"ThroughAChain",
                 {{"a.inp", "b.inp"}, {"b.inp", "models/c.inp"}},
                 {"models"},
                 "a.inp",
                 "models/c.inp"},
        // The link is read from its own directory, wherever the way to it led.
        LinkCase{"InALinkedDirectory",
                 {{"alias", "real/sub"}, {"real/sub/link.inp", "../new.inp"}},
                 {"real/sub"},
                 "alias/link.inp",
                 "real/new.inp"},
        LinkCase{"ToAFileInAMissingDirectory",
                 {{"link.inp", "missing/new.inp"}},
                 {},
                 "link.inp",
                 nullptr},
        LinkCase{"ToItself", {{"self.inp", "self.inp"}}, {}, "self.inp", nullptr},
        LinkCase{"InALoop", {{"a.inp", "b.inp"}, {"b.inp", "a.inp"}}, {}, "a.inp", nullptr},
        LinkCase{"ToADirectory", {{"link.inp", "models"}}, {"models"}, "link.inp", nullptr}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

// A name of 243 to 255 bytes opened, but could not be saved: the temporary file's name, the
// name with ".tmp" and a number, was longer than the system takes.
TEST_F(ReplacingFileTest, NamesUpToTheSystemsLimitAreSavedAndReplaced) {
    const std::string umlaut = "\xc3\xa4";  // two bytes
    const std::vector<std::string> cases = {
        std::string(242, 'b') + ".inp",  // 246 bytes
        std::string(251, 'b') + ".inp",  // 255
        std::string(238, 'c') + ".inp",  // 242: its temporary name is not cut
        std::string(243, 'd') + umlaut + ".inp",
        std::string(241, 'e') + umlaut + umlaut + ".inp",  // 249, a cut inside a character
        "x.inp"};
    for (const std::string& name : cases) {
        SCOPED_TRACE(std::to_string(name.size()) + " bytes");
        ASSERT_LE(name.size(), static_cast<std::size_t>(NAME_MAX));
        const fs::path path = dir_ / name;
        EXPECT_TRUE(save(path)) << ::testing::PrintToString(box_texts());
        EXPECT_TRUE(is_model(path));
        std::ofstream(path, std::ios::binary) << "the previous model";
        EXPECT_TRUE(save(path));  // replaced
        EXPECT_TRUE(is_model(path));
        EXPECT_EQ(names(), std::vector<std::string>{name});
        fs::remove(path);
    }
}

// Root saving over another user's file made it root's: its owner could no longer write it.
TEST_F(ReplacingFileTest, TheSuperuserKeepsTheOwnerAndGroupOfTheFile) {
    if (!running_as_superuser()) GTEST_SKIP() << "needs the superuser to give files away";
    const fs::path path = dir_ / "theirs.inp";
    std::ofstream(path) << "their model";
    ASSERT_EQ(::chown(path.c_str(), 4321, 5432), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    EXPECT_TRUE(save(path));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 5432u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_TRUE(is_model(path));
}

// What a user who is not the superuser keeps: the group when the user belongs to it (a
// shared group folder), the user's own group otherwise; the save works either way. Run in
// a child process that becomes such a user, so that nothing of the system changes.
TEST_F(ReplacingFileTest, AGroupMemberKeepsTheGroupOfTheFile) {
    if (!running_as_superuser()) GTEST_SKIP() << "needs the superuser to become another user";
    constexpr uid_t owner = 4321, user_id = 4322;
    constexpr gid_t shared = 5432, own_group = 5433, foreign = 5434;
    fs::create_directory(dir_ / "shared");
    ASSERT_EQ(::chmod((dir_ / "shared").c_str(), 0777), 0);
    const fs::path member = dir_ / "shared" / "member.inp";
    const fs::path stranger = dir_ / "shared" / "stranger.inp";
    for (const auto& [path, group] : {std::pair{member, shared}, std::pair{stranger, foreign}}) {
        std::ofstream(path) << "their model";
        ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    }
    fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const gid_t groups[] = {shared};
        if (::setgroups(1, groups) != 0 || ::setgid(own_group) != 0 || ::setuid(user_id) != 0)
            ::_exit(2);
        int failures = 0;
        for (const fs::path& path : {member, stranger}) {
            context_.save_file_name = path.string();
            if (!model_file_io(user, tables, model, file_mode_write, context_)) ++failures;
        }
        ::_exit(failures == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "2: the child could not become the user";
    struct stat info {};
    ASSERT_EQ(::stat(member.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, user_id);  // only the superuser gives a file away
    EXPECT_EQ(info.st_gid, shared);
    EXPECT_EQ(info.st_mode & 07777, 0666u);
    EXPECT_TRUE(is_model(member));
    ASSERT_EQ(::stat(stranger.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, user_id);
    EXPECT_EQ(info.st_gid, own_group);
    EXPECT_EQ(info.st_mode & 07777, 0666u);
    EXPECT_TRUE(is_model(stranger));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "shared"), {}), 2);
}

}  // namespace
}  // namespace tarnovel::testing
