// Replacing a file keeps what the user had and opens nothing to other users: its owner and
// group where the system allows, its permission bits with the set-ID and sticky bits, its
// access control list, the symbolic links that lead to it (also to a file not yet there) as
// far as the system follows them, and names up to the system's limit; the file being written
// is its owner's alone until it takes the name.
#include "model/io/replacing_file.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <utility>

#include "model/io/model_file_io.h"
#include "model_file_fixture.h"

namespace tarnovel::testing {
namespace {

namespace fs = std::filesystem;

// The users and groups of the cases: a file's owner, the user who saves, a stranger to both.
constexpr uid_t owner = 4321, saver = 4322, stranger = 4323;
constexpr gid_t shared = 5432, own_group = 5433, foreign = 5434;

std::string text_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool running_as_superuser() {
    return ::geteuid() == 0;
}

// Runs `work` in a child process that has become the user `uid` with the group `gid` and the
// supplementary `groups` (uid 0: stays the superuser), so that nothing of the test's process
// changes. The child's exit status; 99 when it could not become the user, -1 when it did not
// end normally.
int run_as(uid_t uid, gid_t gid, const std::vector<gid_t>& groups,
           const std::function<int()>& work) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == -1) return -1;
    if (child == 0) {
        if (uid != 0 && (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(gid) != 0 ||
                         ::setuid(uid) != 0))
            ::_exit(99);
        ::_exit(work());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// How many of a read and a write open of `path` the stranger gets through.
int opens_by_stranger(const fs::path& path) {
    return run_as(stranger, stranger, {}, [&] {
        int opened = 0;
        for (const int flags : {O_RDONLY, O_WRONLY}) {
            const int descriptor = ::open(path.c_str(), flags);
            if (descriptor >= 0) ++opened;
            if (descriptor >= 0) ::close(descriptor);
        }
        return opened;
    });
}

class UmaskScope {
  public:
    explicit UmaskScope(mode_t mask) : previous_(::umask(mask)) {}
    ~UmaskScope() { ::umask(previous_); }
    UmaskScope(const UmaskScope&) = delete;
    UmaskScope& operator=(const UmaskScope&) = delete;

  private:
    mode_t previous_;
};

struct stat stat_of(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

// An access control list in its short form ("u::rw-,u:4322:rw-,g::---,m::rw-,o::---").
std::string acl_text(const fs::path& path, acl_type_t type = ACL_TYPE_ACCESS) {
    const acl_t list = ::acl_get_file(path.c_str(), type);
    if (list == nullptr) return "(none: " + std::string(std::strerror(errno)) + ")";
    char* text = ::acl_to_any_text(list, nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
    std::string result = text != nullptr ? text : "(unprintable)";
    ::acl_free(text);
    ::acl_free(list);
    return result;
}

bool set_acl(const fs::path& path, const std::string& text, acl_type_t type = ACL_TYPE_ACCESS) {
    const acl_t list = ::acl_from_text(text.c_str());
    if (list == nullptr) return false;
    const bool set = ::acl_set_file(path.c_str(), type, list) == 0;
    ::acl_free(list);
    return set;
}

// Passes the lines on to the file and calls `first` before the first of them, while the
// temporary file is being written.
class WatchingSink : public LineSink {
  public:
    WatchingSink(LineSink& file, std::function<void()> first)
        : file_(file), first_(std::move(first)) {}
    bool put_line(std::string_view line) override {
        if (first_) std::exchange(first_, nullptr)();
        return file_.put_line(line);
    }

  private:
    LineSink& file_;
    std::function<void()> first_;
};

// What the test saw of a temporary file while Save wrote it.
struct TemporaryLook {
    std::string name;
    struct stat info {};
    int opens_by_stranger = -1;  // -1: not tried
};

class ReplacingFileTest : public ModelFileTest {
  protected:
    ReplacingFileTest() {
        std::random_device random;
        dir_ = fs::temp_directory_path() / ("tarnovel_replace_test_" + std::to_string(random()));
        fs::create_directories(dir_);
        // Other users of the cases reach what lies below it, whatever the umask.
        fs::permissions(dir_, fs::perms(0755));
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
    // Save to `path` in a child process that becomes the user `uid` (see run_as): 0 written
    // without a box, 1 refused with the error box that names the file, 2 anything else.
    int save_as(uid_t uid, gid_t gid, const std::vector<gid_t>& groups, const fs::path& path) {
        return run_as(uid, gid, groups, [&] {
            next_action();
            context_.save_file_name = path.string();
            const bool written = model_file_io(user, tables, model, file_mode_write, context_);
            if (written && user.boxes.empty()) return 0;
            const std::vector<std::string> refused{"Error when opening or reading file:\r" +
                                                   path.string()};
            return !written && box_texts() == refused ? 1 : 2;
        });
    }
    // The next saves look at every file that appears in `directory` while they write their
    // first line (the temporary file) and keep what they saw in temporaries_; with
    // `try_as_stranger`, the stranger tries to open it.
    void watch_temporaries(const fs::path& directory, bool try_as_stranger) {
        std::vector<fs::path> before;
        for (const auto& entry : fs::directory_iterator(directory)) before.push_back(entry.path());
        temporaries_.clear();
        context_.wrap_sink = [=, this](LineSink& file) {
            return std::make_unique<WatchingSink>(file, [=, this] {
                for (const auto& entry : fs::directory_iterator(directory)) {
                    if (std::find(before.begin(), before.end(), entry.path()) != before.end())
                        continue;
                    TemporaryLook look{entry.path().filename().string(), stat_of(entry.path())};
                    if (try_as_stranger) look.opens_by_stranger = opens_by_stranger(entry.path());
                    temporaries_.push_back(look);
                }
            });
        };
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
    // Whether the file system under the test's directory keeps access control lists.
    bool keeps_access_lists() const {
        const fs::path probe = dir_ / "probe";
        std::ofstream{probe};
        const bool kept = set_acl(probe, "u::rw-,u:4322:r--,g::---,m::r--,o::---");
        fs::remove(probe);
        return kept;
    }

    fs::path dir_;
    ModelFileContext context_;
    std::vector<TemporaryLook> temporaries_;
};

#define SKIP_WITHOUT_SUPERUSER(why) \
    if (!running_as_superuser()) GTEST_SKIP() << "needs the superuser " why

#define SKIP_WITHOUT_ACCESS_LISTS()                                                         \
    if (!keeps_access_lists())                                                              \
    GTEST_SKIP() << "the file system of " << dir_                                           \
                 << " keeps no access control lists (mounted without acl support?), so no " \
                    "list can be kept"

// ---------------------------------------------------------------------------------------
// Symbolic links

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
        // ".." after a link leaves the directory the link leads to, as the system reads it.
        LinkCase{"UpFromALinkedDirectory",
                 {{"alias", "real/sub"}},
                 {"real/sub"},
                 "alias/../new.inp",
                 "real/new.inp"},
        LinkCase{"ToAFileInAMissingDirectory",
                 {{"link.inp", "missing/new.inp"}},
                 {},
                 "link.inp",
                 nullptr},
        LinkCase{"ToItself", {{"self.inp", "self.inp"}}, {}, "self.inp", nullptr},
        LinkCase{"InALoop", {{"a.inp", "b.inp"}, {"b.inp", "a.inp"}}, {}, "a.inp", nullptr},
        LinkCase{"ToADirectory", {{"link.inp", "models"}}, {"models"}, "link.inp", nullptr},
        LinkCase{
            "ToAMissingFileAsADirectory", {{"link.inp", "new.inp/"}}, {}, "link.inp", nullptr}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

// A chain as long as the system follows (40 links on Linux, those of the directories on the
// way counted too) was refused at its last link. Save now follows exactly what the system
// opens, a file there or not.
TEST_F(ReplacingFileTest, ChainsOfLinksAreFollowedUpToTheSystemsLimit) {
    fs::create_directory(dir_ / "here");
    fs::create_directory_symlink(".", dir_ / "here" / "hop");  // one more link on the way
    for (const int length : {1, 39, 40, 41, 45}) {
        for (const bool through_hop : {false, true}) {
            for (const bool file_there : {true, false}) {
                const int links = length + (through_hop ? 1 : 0);
                SCOPED_TRACE(std::to_string(links) + " links" + (file_there ? "" : ", no file"));
                const fs::path here = dir_ / "here";
                for (const auto& entry : fs::directory_iterator(here))
                    if (entry.path().filename() != "hop") fs::remove(entry.path());
                for (int i = 1; i < length; ++i)
                    fs::create_symlink("l" + std::to_string(i + 1),
                                       here / ("l" + std::to_string(i)));
                fs::create_symlink("model.inp", here / ("l" + std::to_string(length)));
                if (file_there) std::ofstream(here / "model.inp") << "the previous model";
                const fs::path name = through_hop ? here / "hop" / "l1" : here / "l1";
                const bool within = links <= 40;
                if (file_there) {  // the system's own verdict
                    const int descriptor = ::open(name.c_str(), O_RDONLY);
                    EXPECT_EQ(descriptor >= 0, within) << std::strerror(errno);
                    if (descriptor >= 0) ::close(descriptor);
                }
                EXPECT_EQ(save(name), within);
                EXPECT_EQ(is_model(here / "model.inp"), within);
                EXPECT_EQ(fs::exists(here / "model.inp"), within || file_there);
                EXPECT_EQ(std::distance(fs::directory_iterator(here), {}),
                          length + 1 + (within || file_there ? 1 : 0));  // no temporary file
            }
        }
    }
}

// Another user's link in the shared temporary directory made the superuser's Save replace a
// file in a private directory, or create one there: the program follows links itself, so the
// system's rule for such links never applied. A link in a sticky directory that everybody
// may write is now followed only when it belongs to the user who saves or to the directory's
// owner, as the system has it; otherwise the box, and nothing is written. The same for such
// a link as a directory on the way and as the second link of a chain.
struct StickyCase {
    const char* name;
    mode_t directory_mode;  // of the directory that holds the link
    uid_t directory_owner;
    uid_t link_owner;
    uid_t saved_by;
    bool followed;
};

void PrintTo(const StickyCase& c, std::ostream* out) {
    *out << c.name;
}

class LinksInSharedDirectories : public ReplacingFileTest,
                                 public ::testing::WithParamInterface<StickyCase> {};

TEST_P(LinksInSharedDirectories, AreFollowedOnlyWhereTheSystemWouldFollowThem) {
    SKIP_WITHOUT_SUPERUSER("to give links and directories to other users");
    const StickyCase& c = GetParam();
    const fs::path links = dir_ / "links", mine = dir_ / "mine", target = mine / "model.inp";
    enum Form { last_link, directory_link, second_link };
    for (const Form form : {last_link, directory_link, second_link}) {
        for (const bool file_there : {true, false}) {
            SCOPED_TRACE(std::string(form == last_link        ? "the last link"
                                     : form == directory_link ? "a directory's link"
                                                              : "the second link") +
                         (file_there ? ", to a file" : ", to a missing file"));
            fs::remove_all(links);
            fs::remove_all(mine);
            fs::create_directory(links);
            fs::create_directory(mine);
            ASSERT_EQ(::chown(links.c_str(), c.directory_owner, c.directory_owner), 0);
            ASSERT_EQ(::chmod(links.c_str(), c.directory_mode), 0);
            ASSERT_EQ(::chown(mine.c_str(), c.saved_by, c.saved_by), 0);
            ASSERT_EQ(::chmod(mine.c_str(), 0700), 0);
            if (file_there) {
                std::ofstream(target) << "the previous model";
                ASSERT_EQ(::chown(target.c_str(), c.saved_by, c.saved_by), 0);
            }
            const auto link = [](const fs::path& to, const fs::path& at, uid_t uid) {
                fs::create_symlink(to, at);
                return ::lchown(at.c_str(), uid, static_cast<gid_t>(-1)) == 0;
            };
            fs::path name;
            if (form == last_link) {
                ASSERT_TRUE(link(target, links / "model.inp", c.link_owner));
                name = links / "model.inp";
            } else if (form == directory_link) {
                ASSERT_TRUE(link(mine, links / "models", c.link_owner));
                name = links / "models" / "model.inp";
            } else {
                ASSERT_TRUE(link(target, links / "second.inp", c.link_owner));
                ASSERT_TRUE(link(links / "second.inp", mine / "first.inp", c.saved_by));
                name = mine / "first.inp";
            }
            const std::vector<std::string> before = names();
            EXPECT_EQ(save_as(c.saved_by, c.saved_by, {}, name), c.followed ? 0 : 1);
            std::vector<std::string> expected = before;
            if (c.followed) {
                EXPECT_TRUE(is_model(target));
                if (!file_there) expected.push_back("mine/model.inp");
                std::sort(expected.begin(), expected.end());
            } else if (file_there) {
                EXPECT_EQ(text_of(target), "the previous model");
            }
            EXPECT_EQ(names(), expected);  // nothing created, no temporary file, links stay
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinksInSharedDirectories,
    ::testing::Values(
        StickyCase{"AnotherUsersLinkForTheSuperuser", 01777, 0, owner, 0, false},
        StickyCase{"AnotherUsersLinkForAUser", 01777, 0, owner, saver, false},
        StickyCase{"TheSuperusersOwnLink", 01777, stranger, 0, 0, true},
        StickyCase{"TheUsersOwnLink", 01777, 0, saver, saver, true},
        StickyCase{"TheDirectoryOwnersLinkForTheSuperuser", 01777, owner, owner, 0, true},
        StickyCase{"TheDirectoryOwnersLinkForAUser", 01777, 0, 0, saver, true},
        // The rule holds only where both conditions meet.
        StickyCase{"AnotherUsersLinkInADirectoryThatIsNotSticky", 0777, 0, owner, 0, true},
        StickyCase{"AnotherUsersLinkInADirectoryOnlyItsGroupWrites", 01775, 0, owner, 0, true}),
    [](const ::testing::TestParamInfo<StickyCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------
// Names

// Whether `text` is whole UTF-8 characters: every lead byte followed by as many
// continuation bytes as it announces.
bool whole_characters(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if ((lead & 0xC0) == 0x80 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

// A name of 243 to 255 bytes opened, but could not be saved: the temporary file's name, the
// name with ".tmp" and a number, was longer than the system takes. It is cut now, between
// whole characters (a name cut inside a UTF-8 character shows as garbage to whoever meets a
// temporary file left behind), and by no more than the one character that does not fit.
TEST_F(ReplacingFileTest, NamesUpToTheSystemsLimitAreSavedAndReplaced) {
    const std::string umlaut = "\xc3\xa4", euro = "\xe2\x82\xac", clef = "\xf0\x9d\x84\x9e";
    const auto repeated = [](const std::string& text, int times) {
        std::string result;
        for (int i = 0; i < times; ++i) result += text;
        return result;
    };
    const std::vector<std::string> cases = {
        std::string(242, 'b') + ".inp",  // 246 bytes
        std::string(251, 'b') + ".inp",  // 255
        std::string(238, 'c') + ".inp",  // 242: its temporary name is not cut
        std::string(243, 'd') + umlaut + ".inp",
        std::string(241, 'e') + umlaut + umlaut + ".inp",  // 249
        repeated(umlaut, 125) + ".inp",                    // 254, two-byte characters only
        repeated(euro, 83) + ".inp",                       // 253, three-byte characters
        repeated(clef, 62) + ".inp",                       // 252, four-byte characters
        "x.inp"};
    const std::size_t limit = NAME_MAX;
    int cuts_inside_a_character = 0;
    for (const std::string& name : cases) {
        SCOPED_TRACE(std::to_string(name.size()) + " bytes");
        ASSERT_LE(name.size(), limit);
        const fs::path path = dir_ / name;
        for (const bool there : {false, true}) {
            if (there) std::ofstream(path, std::ios::binary) << "the previous model";
            watch_temporaries(dir_, false);
            EXPECT_TRUE(save(path)) << ::testing::PrintToString(box_texts());
            EXPECT_TRUE(is_model(path));  // written, or replaced
            EXPECT_EQ(names(), std::vector<std::string>{name});
            ASSERT_EQ(temporaries_.size(), 1u);
            const std::string temporary = temporaries_[0].name;
            const std::size_t tmp = temporary.rfind(".tmp");
            ASSERT_NE(tmp, std::string::npos) << temporary;
            const std::string kept = temporary.substr(0, tmp);
            const std::size_t ending = temporary.size() - tmp;
            EXPECT_LE(temporary.size(), limit);
            EXPECT_EQ(name.substr(0, kept.size()), kept);
            EXPECT_TRUE(whole_characters(kept)) << ::testing::PrintToString(kept);
            if (kept.size() < name.size()) {  // cut: the next character would not fit
                std::size_t end = kept.size() + 1;
                while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
                    ++end;
                EXPECT_GT(end + ending, limit) << "cut by more than a character";
                const std::size_t plain_cut = limit - ending;
                if ((static_cast<unsigned char>(name[plain_cut]) & 0xC0) == 0x80)
                    ++cuts_inside_a_character;
            }
        }
        fs::remove(path);
    }
    EXPECT_GT(cuts_inside_a_character, 0) << "no name had to be cut inside a character";
}

// ---------------------------------------------------------------------------------------
// Access while the file is written

// The temporary file was created with the umask's bits and given the target's bits before
// its lines were written: another user who opened it then kept the file open and could read
// a private model, or (umask 000) write into what became the saved file. It is now created
// for its owner alone and gets the target's access only when it is complete; the saved file
// has the access of the file it replaced, or of a new file.
TEST_F(ReplacingFileTest, NoOtherUserCanOpenTheFileWhileItIsWritten) {
    SKIP_WITHOUT_SUPERUSER("to try the file as another user");
    const fs::path path = dir_ / "model.inp";
    for (const mode_t mask : {0000, 0022, 0077}) {
        for (const std::optional<mode_t> mode :
             {std::optional<mode_t>{}, std::optional<mode_t>{0666}, std::optional<mode_t>{0644},
              std::optional<mode_t>{0600}}) {
            SCOPED_TRACE("umask " + std::to_string(mask) + ", " +
                         (mode ? "a file of mode " + std::to_string(*mode) : "a new file"));
            const UmaskScope umask(mask);
            fs::remove(path);
            if (mode) {
                std::ofstream(path) << "the previous model";
                ASSERT_EQ(::chmod(path.c_str(), *mode), 0);
            }
            watch_temporaries(dir_, true);
            EXPECT_TRUE(save(path));
            ASSERT_EQ(temporaries_.size(), 1u);
            EXPECT_EQ(temporaries_[0].info.st_mode & 07777, 0600u);
            EXPECT_EQ(temporaries_[0].info.st_uid, 0u);
            EXPECT_EQ(temporaries_[0].opens_by_stranger, 0);
            EXPECT_TRUE(is_model(path));
            EXPECT_EQ(stat_of(path).st_mode & 07777, mode ? *mode : 0666 & ~mask);
        }
    }
}

// A new file gets what a file created in its directory gets: read and write for everybody
// less the umask. The temporary file, created for its owner alone, must not pass that on.
TEST_F(ReplacingFileTest, ANewFileGetsTheAccessOfAFileCreatedThere) {
    for (const mode_t mask : {0000, 0002, 0022, 0027, 0077}) {
        SCOPED_TRACE("umask " + std::to_string(mask));
        const UmaskScope umask(mask);
        const fs::path reference = dir_ / "reference", path = dir_ / "new.inp";
        const int descriptor = ::open(reference.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        ASSERT_GE(descriptor, 0);
        ::close(descriptor);
        EXPECT_TRUE(save(path));
        EXPECT_EQ(stat_of(path).st_mode & 07777, stat_of(reference).st_mode & 07777);
        fs::remove(reference);
        fs::remove(path);
    }
}

// ---------------------------------------------------------------------------------------
// Owner, group and permission bits

// Root saving over another user's file made it root's: its owner could no longer write it.
TEST_F(ReplacingFileTest, TheSuperuserKeepsTheOwnerAndGroupOfTheFile) {
    SKIP_WITHOUT_SUPERUSER("to give files away");
    const fs::path path = dir_ / "theirs.inp";
    std::ofstream(path) << "their model";
    ASSERT_EQ(::chown(path.c_str(), owner, shared), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    EXPECT_TRUE(save(path));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, owner);
    EXPECT_EQ(info.st_gid, shared);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_TRUE(is_model(path));
}

// What a user who is not the superuser keeps: the group when the user belongs to it (a
// shared group folder), the user's own group otherwise; the save works either way. Run in
// a child process that becomes such a user, so that nothing of the system changes.
TEST_F(ReplacingFileTest, AGroupMemberKeepsTheGroupOfTheFile) {
    SKIP_WITHOUT_SUPERUSER("to become another user");
    fs::create_directory(dir_ / "shared");
    ASSERT_EQ(::chmod((dir_ / "shared").c_str(), 0777), 0);
    const fs::path member = dir_ / "shared" / "member.inp";
    const fs::path alien = dir_ / "shared" / "alien.inp";
    for (const auto& [path, group] : {std::pair{member, shared}, std::pair{alien, foreign}}) {
        std::ofstream(path) << "their model";
        ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    }
    for (const fs::path& path : {member, alien})
        ASSERT_EQ(save_as(saver, own_group, {shared}, path), 0) << path;
    struct stat info {};
    ASSERT_EQ(::stat(member.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, saver);  // only the superuser gives a file away
    EXPECT_EQ(info.st_gid, shared);
    EXPECT_EQ(info.st_mode & 07777, 0666u);
    EXPECT_TRUE(is_model(member));
    ASSERT_EQ(::stat(alien.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, saver);
    EXPECT_EQ(info.st_gid, own_group);
    EXPECT_EQ(info.st_mode & 07777, 0666u);
    EXPECT_TRUE(is_model(alien));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "shared"), {}), 2);
}

// A replaced file lost its set-user-ID, set-group-ID and sticky bits. It keeps them now, but
// a set-ID bit only with the owner or group it was set for: where the user who saves cannot
// keep the owner or the group, the bit would make the file run with that user's rights, a
// right the old file never gave.
struct ModeCase {
    const char* name;
    uid_t saved_by;  // in the groups own_group and shared
    uid_t owner_before;
    gid_t group_before;
    mode_t mode_before;
    uid_t owner_after;
    gid_t group_after;
    mode_t mode_after;
};

void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << c.name;
}

class SpecialBits : public ReplacingFileTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SpecialBits, StayWithTheOwnerAndGroupTheyWereSetFor) {
    SKIP_WITHOUT_SUPERUSER("to give files away and to become another user");
    const ModeCase& c = GetParam();
    fs::create_directory(dir_ / "shared");
    ASSERT_EQ(::chmod((dir_ / "shared").c_str(), 0777), 0);
    const fs::path path = dir_ / "shared" / "model.inp";
    std::ofstream(path) << "the previous model";
    ASSERT_EQ(::chown(path.c_str(), c.owner_before, c.group_before), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.mode_before), 0);
    ASSERT_EQ(stat_of(path).st_mode & 07777, c.mode_before);
    EXPECT_EQ(save_as(c.saved_by, own_group, {shared}, path), 0);
    const struct stat after = stat_of(path);
    EXPECT_EQ(after.st_uid, c.owner_after);
    EXPECT_EQ(after.st_gid, c.group_after);
    EXPECT_EQ(after.st_mode & 07777, c.mode_after);
    EXPECT_TRUE(is_model(path));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialBits,
    ::testing::Values(
        // The superuser keeps owner and group, and so every bit.
        ModeCase{"SetUserId", 0, owner, shared, 04755, owner, shared, 04755},
        ModeCase{"SetGroupId", 0, owner, foreign, 02750, owner, foreign, 02750},
        ModeCase{"Sticky", 0, owner, shared, 01640, owner, shared, 01640},
        ModeCase{"AllThree", 0, owner, foreign, 07660, owner, foreign, 07660},
        // A user keeps every bit of an own file, in an own or shared group.
        ModeCase{"TheUsersFile", saver, saver, own_group, 07660, saver, own_group, 07660},
        ModeCase{"TheUsersFileOfAGroup", saver, saver, shared, 06664, saver, shared, 06664},
        // Another user's file becomes the user's: no set-user-ID bit.
        ModeCase{"AnotherUsersFileOfAGroup", saver, owner, shared, 07660, saver, shared, 03660},
        // ... and in a group the user is not in, no set-group-ID bit either.
        ModeCase{"AnotherUsersFileOfAnotherGroup", saver, owner, foreign, 07666, saver, own_group,
                 01666}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------
// Access control lists

// After Save, a user who had access through the file's access control list lost it, and the
// owning group, which had none, gained read and write: the list was dropped and its mask
// given to the group as its bits. The list is kept now, whoever saves (the user who saves
// has access through it and cannot keep the owner); the file being written carries none of
// it.
struct AccessListCase {
    const char* name;
    uid_t saved_by;  // in the groups own_group and shared
    uid_t owner_before;
    gid_t group_before;
    mode_t special_bits;
    const char* list;
    const char* directory_defaults;  // the directory's default list; "": none
    uid_t owner_after;
    gid_t group_after;
    int opens_by_stranger_after;  // the stranger's opens (read, write) of the saved file
};

void PrintTo(const AccessListCase& c, std::ostream* out) {
    *out << c.name;
}

class AccessLists : public ReplacingFileTest,
                    public ::testing::WithParamInterface<AccessListCase> {};

TEST_P(AccessLists, AreKeptAndReachNobodyBeforeTheFileIsComplete) {
    SKIP_WITHOUT_SUPERUSER("to give files away and to become another user");
    SKIP_WITHOUT_ACCESS_LISTS();
    const AccessListCase& c = GetParam();
    fs::create_directory(dir_ / "shared");
    ASSERT_EQ(::chmod((dir_ / "shared").c_str(), 0777), 0);
    if (*c.directory_defaults != '\0') {
        ASSERT_TRUE(set_acl(dir_ / "shared", c.directory_defaults, ACL_TYPE_DEFAULT));
    }
    const fs::path path = dir_ / "shared" / "model.inp";
    std::ofstream(path) << "the previous model";
    ASSERT_EQ(::chown(path.c_str(), c.owner_before, c.group_before), 0);
    ASSERT_TRUE(set_acl(path, c.list));
    ASSERT_EQ(::chmod(path.c_str(), (stat_of(path).st_mode & 0777) | c.special_bits), 0);
    const std::string list = acl_text(path);
    const mode_t mode = stat_of(path).st_mode & 07777;
    if (c.saved_by == 0) {
        watch_temporaries(dir_ / "shared", true);
        EXPECT_TRUE(save(path));
        ASSERT_EQ(temporaries_.size(), 1u);
        EXPECT_EQ(temporaries_[0].opens_by_stranger, 0);  // the stranger is in the list
        EXPECT_EQ(temporaries_[0].info.st_mode & 07777, 0600u);
    } else {
        EXPECT_EQ(save_as(c.saved_by, own_group, {shared}, path), 0);
    }
    EXPECT_EQ(acl_text(path), list);
    const struct stat after = stat_of(path);
    EXPECT_EQ(after.st_mode & 07777, mode);
    EXPECT_EQ(after.st_uid, c.owner_after);
    EXPECT_EQ(after.st_gid, c.group_after);
    EXPECT_TRUE(is_model(path));
    if (c.saved_by == 0) {
        EXPECT_EQ(opens_by_stranger(path), c.opens_by_stranger_after);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AccessLists,
    ::testing::Values(
        AccessListCase{"NamedUsersForTheSuperuser", 0, owner, shared, 0,
                       "u::rw-,u:4322:rw-,u:4323:r--,g::---,m::rw-,o::---", "", owner, shared, 1},
        AccessListCase{"NamedGroupsWithSetGroupId", 0, owner, shared, 02000,
                       "u::rw-,u:4323:r--,g::r--,g:5434:rw-,m::rw-,o::---", "", owner, shared, 1},
        // The mask takes away what a named entry would give.
        AccessListCase{"ANarrowMask", 0, owner, shared, 0,
                       "u::rw-,u:4323:rwx,g::---,g:5434:rw-,m::r--,o::---", "", owner, shared, 1},
        // The temporary file inherits the directory's default list; the saved file must not
        // keep it: the stranger named there had no access to the file.
        AccessListCase{"NoListInADirectoryWithADefaultList", 0, owner, shared, 0,
                       "u::rw-,g::r--,o::---", "u::rwx,u:4323:rw-,g::r-x,m::rwx,o::---", owner,
                       shared, 0},
        AccessListCase{"AUserWhoseAccessIsInTheList", saver, owner, foreign, 0,
                       "u::rw-,u:4322:rw-,u:4323:r--,g::---,m::rw-,o::---", "", saver, own_group,
                       0}),
    [](const ::testing::TestParamInfo<AccessListCase>& info) { return info.param.name; });

// A new file in a directory with a default access control list gets the list a file created
// there gets (the umask does not count then), not the private list of the temporary file.
TEST_F(ReplacingFileTest, ANewFileGetsTheDefaultListOfItsDirectory) {
    SKIP_WITHOUT_ACCESS_LISTS();
    const UmaskScope umask(0077);
    for (const char* defaults :
         {"u::rwx,u:4322:rwx,g::r-x,g:5434:rw-,m::rwx,o::r--",
          "u::rwx,u:4323:r--,g::---,m::r-x,o::---", "u::rw-,g::r-x,o::rwx"}) {
        SCOPED_TRACE(defaults);
        const fs::path folder = dir_ / "listed";
        fs::remove_all(folder);
        fs::create_directory(folder);
        ASSERT_TRUE(set_acl(folder, defaults, ACL_TYPE_DEFAULT));
        const fs::path reference = folder / "reference", path = folder / "new.inp";
        const int descriptor = ::open(reference.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        ASSERT_GE(descriptor, 0);
        ::close(descriptor);
        EXPECT_TRUE(save(path));
        EXPECT_EQ(acl_text(path), acl_text(reference));
        EXPECT_EQ(stat_of(path).st_mode & 07777, stat_of(reference).st_mode & 07777);
        EXPECT_TRUE(is_model(path));
    }
}

}  // namespace
}  // namespace tarnovel::testing
