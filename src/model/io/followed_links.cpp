#include "model/io/followed_links.h"

#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/fsuid.h>
#endif

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace tarnovel {
namespace {

namespace fs = std::filesystem;

// The user whose rights count for files: the file-system user id, which follows the
// effective one unless the program sets it apart.
uid_t saving_user() {
#ifdef __linux__
    // An id of -1 is never taken; the call only answers with the current one.
    return static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1)));
#else
    return ::geteuid();
#endif
}

// The system's rule for links in shared directories (Linux's protected_symlinks): in a
// directory that is sticky and that everybody may write, anybody can plant a link under a
// name that another user is about to write, so such a link is followed only when it belongs
// to the user who follows it or to the directory's owner. Followed by the program itself,
// the link would escape the rule.
bool may_follow(const struct stat& link, const fs::path& directory) {
    if (link.st_uid == saving_user()) return true;
    struct stat holder {};
    if (::stat(directory.c_str(), &holder) != 0) return false;
    const bool shared = (holder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !shared || link.st_uid == holder.st_uid;
}

// Adds the parts of `text` between its slashes so that its first part is taken next (the
// parts wait on a stack, last part at the bottom). Empty parts (a leading, doubled or
// trailing slash) and "." only ask for a directory, which every part before them must be.
void push_parts(std::vector<std::string>& pending, const std::string& text) {
    std::size_t end = text.size();
    for (;;) {
        const std::size_t slash = text.rfind('/', end == 0 ? std::string::npos : end - 1);
        if (end == 0 || slash == std::string::npos) {
            pending.push_back(text.substr(0, end));
            return;
        }
        pending.push_back(text.substr(slash + 1, end - slash - 1));
        end = slash;
    }
}

}  // namespace

std::optional<fs::path> followed_links(const fs::path& name) {
    if (name.empty()) return std::nullopt;
    std::error_code error;
    fs::path done = name.is_absolute() ? fs::path("/") : fs::current_path(error);
    if (error) return std::nullopt;
    std::vector<std::string> pending;
    push_parts(pending, name.native());
    int links = 0;
    while (!pending.empty()) {
        const std::string part = std::move(pending.back());
        pending.pop_back();
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            done = done.parent_path();
            continue;
        }
        const fs::path next = done / part;
        struct stat info {};
        if (::lstat(next.c_str(), &info) != 0) {
            // Only the last part may be missing: that is the file to create.
            if (errno == ENOENT && pending.empty()) return next;
            return std::nullopt;
        }
        if (S_ISLNK(info.st_mode)) {
            if (++links > max_followed_links || !may_follow(info, done)) return std::nullopt;
            const fs::path target = fs::read_symlink(next, error);
            if (error || target.empty()) return std::nullopt;
            if (target.is_absolute()) done = "/";
            push_parts(pending, target.native());
            continue;
        }
        if (!pending.empty() && !S_ISDIR(info.st_mode)) return std::nullopt;
        done = next;
    }
    return done;
}

}  // namespace tarnovel
