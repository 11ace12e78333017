#include "model/io/replacing_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>

namespace tarnovel {
namespace {

namespace fs = std::filesystem;

// The file the name stands for: a symbolic link is followed, so that the link survives
// and the file it points to is the one replaced.
fs::path resolved_target(const fs::path& target) {
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(target, error))) {
        const fs::path real = fs::weakly_canonical(target, error);
        if (!error) return real;
    }
    return target;
}

// Whether the user may change `path`: the system's answer (access), and, because the
// superuser passes every access test, the permission bits as well: a file or directory
// that grants writing to nobody is write-protected on purpose and is respected as such.
bool may_write(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    return ::access(path.c_str(), W_OK) == 0;
}

// A new or regular file in a directory that takes new files (the replacement is created
// there), and an existing file that the user may write.
bool writable_target(const fs::path& target) {
    if (target.filename().empty()) return false;
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (!may_write(directory)) return false;
    return !fs::exists(status) || (fs::is_regular_file(status) && may_write(target));
}

// Opens a new file of a name no other file has ("x": fails rather than reuse one).
std::FILE* create_unique(const fs::path& target, fs::path& temporary) {
    std::mt19937_64 random(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (int attempt = 0; attempt < 32; ++attempt) {
        fs::path candidate = target;
        candidate += ".tmp" + std::to_string(random() % 1000000000u);
        if (std::FILE* file = std::fopen(candidate.string().c_str(), "wbx")) {
            temporary = candidate;
            return file;
        }
        std::error_code error;
        if (!fs::exists(candidate, error)) return nullptr;  // not a name clash: give up
    }
    return nullptr;
}

}  // namespace

ReplacingFile::ReplacingFile(const fs::path& target) : target_(resolved_target(target)) {
    if (!writable_target(target_)) return;
    file_ = create_unique(target_, temporary_);
    if (file_ == nullptr) return;
    // The replacement keeps the permissions of the file it replaces.
    std::error_code error;
    if (fs::exists(target_, error))
        fs::permissions(temporary_, fs::status(target_, error).permissions(), error);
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
    const bool closed = std::fflush(file_) == 0 && !std::ferror(file_);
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
