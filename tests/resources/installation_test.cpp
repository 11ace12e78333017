// `cmake --install` puts the program, its data directory and a desktop entry into the
// prefix, and the entry starts the program with the data directory as its working
// directory, since the program reads its files from the directory current at its start.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QImage>
#include <QString>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "resources/staged_files.h"

namespace tarnovel::testing {
namespace {

class InstallationTest : public ::testing::Test {
  protected:
    InstallationTest() {
        // mkdtemp replaces the XXXXXX in place, which is why it gets the string's writable buffer.
        // Each test gets its own folder under the temporary directory.
        std::string pattern = (fs::temp_directory_path() / "tarnovel_install_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        root = pattern;
    }
    ~InstallationTest() override {
        // Takes an error_code so a failed removal cannot throw from the destructor.
        std::error_code error;
        fs::remove_all(root, error);
    }

    // Installs the build under the prefix, into DESTDIR when it is given.
    void install(const fs::path& prefix, const fs::path& destdir = {}) {
        // DESTDIR is set as an environment variable for the one shell command, in front of cmake.
        const std::string env = destdir.empty() ? "" : "DESTDIR=" + quoted(destdir) + " ";
        int status = 0;
        const std::string output =
            command_output(env + CMAKE_COMMAND_PATH + std::string(" --install ") +
                               quoted(TARNOVEL_BUILD_DIR) + " --prefix " + quoted(prefix) + " 2>&1",
                           status);
        // The output includes stderr through 2>&1, so a failing install shows its messages. ASSERT
        // only leaves install, so each caller then stops at its own ASSERT_TRUE on an installed
        // file.
        ASSERT_EQ(status, 0) << output;
    }

    fs::path root;
};

// The keys of a desktop entry's group "Desktop Entry".
std::map<std::string, std::string> desktop_keys(const fs::path& entry) {
    std::map<std::string, std::string> keys;
    std::ifstream in(entry);
    std::string line;
    bool in_group = false;
    while (std::getline(in, line)) {
        // Any line starting with '[' opens a group. Only lines inside "[Desktop Entry]" are read,
        // so keys of other groups never overwrite these.
        if (!line.empty() && line[0] == '[') in_group = line == "[Desktop Entry]";
        const size_t eq = line.find('=');
        // The key is everything before the first '=', and the value everything after, untrimmed; a
        // repeated key keeps its last value.
        if (in_group && eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
}

// Only the top level is listed. A set makes the comparison independent of directory order.
std::set<std::string> file_names(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

TEST_F(InstallationTest, InstallsTheProgramAndEveryStagedFile) {
    const fs::path prefix = root / "usr";
    install(prefix);
    const fs::path program = prefix / "bin" / "tarnovel";
    ASSERT_TRUE(fs::is_regular_file(program));
    // Only the owner's execute bit is checked.
    EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none);
    const fs::path data = prefix / TARNOVEL_DATA_DESTINATION;
    // The same set of names in both, with no file missing or extra.
    EXPECT_EQ(file_names(data), file_names(stage_dir()));
    for (const std::string& name : file_names(stage_dir()))
        EXPECT_EQ(fs::file_size(data / name), fs::file_size(stage_dir() / name)) << name;
}

TEST_F(InstallationTest, DesktopEntryStartsTheProgramInItsDataDirectoryWithItsIcon) {
    // A prefix with a blank checks that Exec is quoted.
    const fs::path prefix = root / "with space";
    install(prefix);
    const fs::path entry = prefix / "share" / "applications" / "tarnovel.desktop";
    ASSERT_TRUE(fs::is_regular_file(entry));
    int status = 0;
    const std::string report = command_output(
        std::string(DESKTOP_FILE_VALIDATE_PATH) + " " + quoted(entry) + " 2>&1", status);
    EXPECT_EQ(status, 0) << report;
    // An empty report requires no warnings either, not just a zero exit status.
    EXPECT_EQ(report, "");

    const auto keys = desktop_keys(entry);
    // at() throws when a key is missing, which fails the test.
    EXPECT_EQ(keys.at("Type"), "Application");
    EXPECT_EQ(keys.at("Path"), (prefix / TARNOVEL_DATA_DESTINATION).string());
    EXPECT_EQ(keys.at("Exec"), "\"" + (prefix / "bin" / "tarnovel").string() + "\"");
    EXPECT_EQ(keys.at("Icon"), "tarnovel");
    EXPECT_TRUE(fs::is_regular_file(fs::path(keys.at("Path")) / "Profile_mm.dat"));

    const fs::path icons = prefix / "share" / "icons" / "hicolor";
    EXPECT_TRUE(fs::is_regular_file(icons / "scalable" / "apps" / "tarnovel.svg"));
    for (int size : {48, 64, 128, 256}) {
        const std::string dir = std::to_string(size) + "x" + std::to_string(size);
        // A missing PNG loads as a null QImage with width and height 0, so the size checks fail.
        const QImage icon(QString::fromStdString((icons / dir / "apps" / "tarnovel.png").string()));
        EXPECT_EQ(icon.width(), size) << dir;
        EXPECT_EQ(icon.height(), size) << dir;
    }
}

TEST_F(InstallationTest, StagedInstallNamesTheFinalPrefixNotTheStagingRoot) {
    const fs::path destdir = root / "package";
    // The desktop entry must name the final prefix given to cmake, not the staging root where its
    // files land.
    install("/opt/tarnovel", destdir);
    const fs::path entry = destdir / "opt/tarnovel/share/applications/tarnovel.desktop";
    ASSERT_TRUE(fs::is_regular_file(entry));
    const auto keys = desktop_keys(entry);
    EXPECT_EQ(keys.at("Path"), "/opt/tarnovel/" + std::string(TARNOVEL_DATA_DESTINATION));
    EXPECT_EQ(keys.at("Exec"), "\"/opt/tarnovel/bin/tarnovel\"");
    EXPECT_TRUE(fs::is_regular_file(destdir / "opt/tarnovel/bin/tarnovel"));
}

}  // namespace
}  // namespace tarnovel::testing
