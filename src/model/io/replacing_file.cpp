#include "model/io/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "model/io/file_access.h"
#include "model/io/followed_links.h"

namespace tarnovel {
namespace {

namespace fs = std::filesystem;

// Whether the user may change `path`: the system's answer (access), and, because the
// superuser passes every access test, the permission bits as well: a file or directory
// that grants writing to nobody is write-protected on purpose and is respected as such.
bool may_write(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    return ::access(path.c_str(), W_OK) == 0;
}

fs::path directory_of(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// A new or regular file in a directory that takes new files (the replacement is created
// there), and an existing file that the user may write.
bool writable_target(const fs::path& target) {
    if (target.filename().empty()) return false;
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (!may_write(directory_of(target))) return false;
    return !fs::exists(status) || (fs::is_regular_file(status) && may_write(target));
}

// The longest file name the directory takes.
std::size_t name_limit(const fs::path& directory) {
    const long limit = ::pathconf(directory.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

// The target's name with ".tmp" and a number behind it, the name cut (at a whole UTF-8
// character) so that the whole fits the directory's limit: a target whose name comes close
// to the limit could be opened but not saved otherwise.
fs::path temporary_name(const fs::path& target, const fs::path& directory, std::uint64_t number) {
    const std::string ending = ".tmp" + std::to_string(number);
    std::string name = target.filename().string();
    const std::size_t limit = name_limit(directory);
    if (name.size() + ending.size() > limit) {
        std::size_t cut = limit > ending.size() ? limit - ending.size() : 0;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return target.parent_path() / (name + ending);
}

// Opens a new file of a name no other file has (O_EXCL: fails rather than reuse a name, and
// never follows a link planted under it), with access for its owner alone: nobody else can
// open it while it is being written, whatever the umask and the target's bits.
std::FILE* create_unique(const fs::path& target, fs::path& temporary) {
    std::mt19937_64 random(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const fs::path directory = directory_of(target);
    for (int attempt = 0; attempt < 32; ++attempt) {
        const fs::path candidate = temporary_name(target, directory, random() % 1000000000u);
        const int descriptor =
            ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor < 0) {
            if (errno == EEXIST) continue;
            return nullptr;  // not a name clash: give up
        }
        temporary = candidate;
        if (std::FILE* file = ::fdopen(descriptor, "wb")) return file;
        ::close(descriptor);
        return nullptr;
    }
    return nullptr;
}

// The access the replacement gets, once complete: that of the file it replaces, or that of a
// new file where there is none yet.
bool give_access(std::FILE* file, const fs::path& target) {
    const int descriptor = ::fileno(file);
    struct stat info {};
    if (::lstat(target.c_str(), &info) == 0) return give_access_of(descriptor, target);
    return errno == ENOENT && give_new_file_access(descriptor, directory_of(target));
}

}  // namespace

ReplacingFile::ReplacingFile(const fs::path& target) {
    const std::optional<fs::path> resolved = followed_links(target);
    if (!resolved) return;
    target_ = *resolved;
    if (!writable_target(target_)) return;
    file_ = create_unique(target_, temporary_);
}

ReplacingFile::~ReplacingFile() {
    discard();
}

void ReplacingFile::discard() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    if (!temporary_.empty()) {
        std::error_code error;
        fs::remove(temporary_, error);
        temporary_.clear();
    }
}

bool ReplacingFile::put_line(std::string_view line) {
    if (file_ == nullptr || failed_) return false;
    const bool ok = std::fwrite(line.data(), 1, line.size(), file_) == line.size() &&
                    std::fwrite("\r\n", 1, 2, file_) == 2;
    if (!ok) failed_ = true;
    return ok;
}

bool ReplacingFile::commit() {
    if (file_ == nullptr || failed_) {
        discard();
        return false;
    }
    const bool closed =
        std::fflush(file_) == 0 && !std::ferror(file_) && give_access(file_, target_);
    const bool really_closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!closed || !really_closed) {
        discard();
        return false;
    }
    std::error_code error;
    fs::rename(temporary_, target_, error);
    if (error) {
        discard();
        return false;
    }
    temporary_.clear();
    return true;
}

}  // namespace tarnovel
