// The files a random user works with: a temporary start directory with the pictures, a
// copy of every model file of the test data and of the fuzzing seeds (so that Save never
// writes into the source tree), broken variants made from them, section databases, and
// the paths a user may type into a file dialog.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_fixture.h"

namespace tarnovel::testing {

namespace fs = std::filesystem;

// Hand-made files that reach every keyword and table, kept with the fuzzing targets.
inline fs::path fuzz_seeds(const std::string& target) {
    return fs::path(TARNOVEL_RESOURCES).parent_path() / "fuzz" / "seeds" / target;
}

using Random = std::mt19937_64;

inline int pick(Random& random, int n) {  // 0 .. n-1
    return static_cast<int>(random() % static_cast<unsigned long long>(std::max(n, 1)));
}
inline bool chance(Random& random, int percent) {
    return pick(random, 100) < percent;
}
template <class T>
const T& pick_of(Random& random, const std::vector<T>& items) {
    return items[pick(random, static_cast<int>(items.size()))];
}

inline void write_text(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

class UserFiles {
  public:
    UserFiles() {
        std::string pattern = (fs::temp_directory_path() / "tarnovel_user_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        root = pattern;
        for (const std::string& name : picture_names) write_png(root / name);
        fs::create_directories(root / "corpus");
        fs::create_directories(root / "saved");
        fs::create_directories(root / "a folder.inp");
        fs::create_directories(spaced_dir());
        fs::create_directories(deep_dir());
        copy_corpus(fs::path(TARNOVEL_TEST_DATA));
        copy_corpus(fs::path(TARNOVEL_TEST_DATA) / "model_files");
        copy_corpus(fuzz_seeds("model_file"));
        std::sort(corpus.begin(), corpus.end());
        databases = {read_file(fs::path(TARNOVEL_RESOURCES) / "Profile_mm.dat"),
                     read_file(fs::path(TARNOVEL_TEST_DATA) / "section_databases" / "small.dat")};
        std::vector<fs::path> seeds;
        for (const fs::directory_entry& e : fs::directory_iterator(fuzz_seeds("section_database")))
            seeds.push_back(e.path());
        std::sort(seeds.begin(), seeds.end());
        for (const fs::path& seed : seeds) databases.push_back(read_file(seed));
        section_names = names_in(databases.front());
    }
    ~UserFiles() {
        std::error_code error;
        fs::current_path(fs::temp_directory_path(), error);
        fs::remove_all(root, error);
    }
    UserFiles(const UserFiles&) = delete;
    UserFiles& operator=(const UserFiles&) = delete;

    // What an Open dialog answers: a model file of the corpus, one saved before, a broken
    // variant, or a name that is no model file at all; nothing for Cancel.
    std::optional<std::string> open_answer(Random& random) {
        const int k = pick(random, 100);
        if (k < 10) return std::nullopt;
        if (k < 55) return pick_of(random, corpus).string();
        if (k < 70 && !saved.empty()) return pick_of(random, saved).string();
        if (k < 90) return broken_variant(random).string();
        const std::vector<fs::path> odd = {root / "missing.inp",         root / "a folder.inp",
                                           root / "Profile_mm.dat",      root / "system.png",
                                           root / "no folder" / "x.inp", root / "corpus"};
        return pick_of(random, odd).string();
    }

    // What a Save As dialog answers: a new or an earlier name in the workspace, a name
    // without extension, a folder, a file in a folder that does not exist; nothing for Cancel.
    std::optional<std::string> save_answer(Random& random) {
        const int k = pick(random, 100);
        if (k < 10) return std::nullopt;
        if (k < 45)
            return (root / "saved" / ("model" + std::to_string(pick(random, 6)) + ".inp")).string();
        if (k < 60 && !saved.empty()) return pick_of(random, saved).string();
        if (k < 70) return (root / "saved" / ("plain" + std::to_string(pick(random, 3)))).string();
        if (k < 80) return pick_of(random, corpus).string();
        const std::vector<fs::path> odd = {root / "a folder.inp", root / "no folder" / "x.inp",
                                           root / "saved", root / "system.png"};
        return pick_of(random, odd).string();
    }

    // Where the user starts the program: mostly the folder with the pictures and the
    // database, sometimes one without them, or one whose path is too long to be kept.
    fs::path start_dir(Random& random) const {
        const int k = pick(random, 10);
        if (k == 0) return spaced_dir();
        if (k == 1) return deep_dir();
        return root;
    }

    void remember_saved(const fs::path& path) {
        if (std::find(saved.begin(), saved.end(), path) == saved.end()) saved.push_back(path);
    }

    // The user replaces the section database of the start directory, or removes it.
    void replace_database(Random& random) {
        const fs::path path = root / "Profile_mm.dat";
        std::error_code error;
        fs::remove_all(path, error);
        const int k = pick(random, 10);
        if (k == 0) return;
        if (k == 1) {
            fs::create_directories(path);
            return;
        }
        std::string text = pick_of(random, databases);
        if (k == 2) text = mutated(random, text);
        write_text(path, text);
    }

    fs::path root;
    std::vector<fs::path> corpus;
    std::vector<fs::path> saved;
    std::vector<std::string> databases;
    std::vector<std::string> section_names;

  private:
    fs::path spaced_dir() const { return root / "a folder, with blanks & \xc3\xa4"; }
    fs::path deep_dir() const {
        fs::path dir = root;
        while (dir.string().size() <= 300) dir /= "nested_folder_name";
        return dir;
    }

    static std::string read_file(const fs::path& path) { return file_text(path); }

    void copy_corpus(const fs::path& from) {
        if (!fs::is_directory(from)) return;
        for (const fs::directory_entry& e : fs::directory_iterator(from)) {
            if (!e.is_regular_file()) continue;
            const std::string ext = e.path().extension().string();
            if (ext != ".inp" && ext != ".txt" && !ext.empty()) continue;
            const fs::path target =
                root / "corpus" / (from.filename().string() + "_" + e.path().filename().string());
            fs::copy_file(e.path(), target, fs::copy_options::overwrite_existing);
            corpus.push_back(target);
        }
    }

    // The names of a database's records, the first word of each line after the count.
    static std::vector<std::string> names_in(const std::string& text) {
        std::vector<std::string> names;
        std::istringstream in(text);
        std::string line;
        for (int n = 0; std::getline(in, line); ++n) {
            if (n < 2) continue;
            std::istringstream words(line);
            std::string name;
            if (words >> name) names.push_back(name);
        }
        return names;
    }

    // A copy of a text with one of the damages a file meets: cut short, a line lost or
    // doubled, a count made huge or negative, a byte changed, lines ended otherwise.
    static std::string mutated(Random& random, std::string text) {
        if (text.empty()) return "*";
        const std::size_t at =
            static_cast<std::size_t>(pick(random, static_cast<int>(text.size())));
        const std::size_t line =
            text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
        const std::size_t next = text.find('\n', at);
        const std::size_t end = next == std::string::npos ? text.size() : next + 1;
        switch (pick(random, 9)) {
            case 0:
                return text.substr(0, at);
            case 1:
                return text.erase(line, end - line);
            case 2:
                return text.insert(line, text.substr(line, end - line));
            case 3:
                return text.insert(line, "9999999\r\n");
            case 4:
                return text.insert(line, "  -3\r\n");
            case 5:
                text[at] = static_cast<char>(pick(random, 256));
                return text;
            case 6:
                return text.insert(at, pick(random, 2) ? "/" : ",,,");
            case 7: {
                std::string lf;
                for (char c : text)
                    if (c != '\r') lf += c;
                return lf;
            }
            default:
                return text.insert(at, std::string(pick(random, 400), 'x'));
        }
    }

    fs::path broken_variant(Random& random) {
        std::string text = file_text(pick_of(random, corpus));
        for (int n = 1 + pick(random, 3); n > 0; --n) text = mutated(random, text);
        const fs::path path = root / ("broken" + std::to_string(pick(random, 8)) + ".inp");
        write_text(path, text);
        return path;
    }
};

}  // namespace tarnovel::testing
