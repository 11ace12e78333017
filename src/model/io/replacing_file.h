// A file written beside its target and put in its place only when complete: the lines go
// to a new temporary file in the target's directory, and commit() renames it over the
// target. Until then, and whenever a step fails, the target stays as it was; the temporary
// file is removed unless it was committed.
//
// What the target must be: a file the user may write, in a directory the user may write
// (judged by the permission bits as well as by the system, so that a write-protected file
// stays protected for the superuser too); anything else is not replaced.
// No other user can reach what is written: the temporary file is created for its owner
// alone and gets the access of the file it replaces (owner, group, permission bits and
// access control list, see give_access_of), or that of a new file, only when it is
// complete, just before the rename.
// Symbolic links are followed as the system follows them (see followed_links): the file at
// the end of a chain is replaced, or created when it is missing, and every link stays a
// link; a chain that loops, passes the system's limit or runs through a link that another
// user planted in a shared sticky directory is not written. The temporary file's name fits
// the directory's limit for names, however long the target's name.
// A file with several hard links is replaced under the name given only: that name then
// holds the new model, while the other names keep the previous file, whole; writing into
// the shared file in place could leave every name with half a model when a write fails.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "model/io/line_sink.h"

namespace tarnovel {

class ReplacingFile : public LineSink {
  public:
    // Creates the temporary file. is_open() is false when the target cannot be written: a
    // blank name, a target that is not a regular file or is write-protected, a directory
    // that refuses new files or does not exist, symbolic links that loop or that the
    // system would not follow.
    explicit ReplacingFile(const std::filesystem::path& target);
    ~ReplacingFile() override;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool is_open() const { return file_ != nullptr; }
    bool put_line(std::string_view line) override;
    // Gives the temporary file the target's access, closes it and renames it over the
    // target; false (target unchanged, temporary file removed) when a line failed before or
    // the access cannot be given, the close or the rename fails.
    bool commit();

  private:
    void discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

}  // namespace tarnovel
