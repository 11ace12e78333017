// Where a name leads once its symbolic links are followed: the program replaces a file by
// renaming a new one over it, and rename does not follow a link, so Save follows the links
// itself, with the limits the system puts on following them.
#pragma once

#include <filesystem>
#include <optional>

namespace tarnovel {

// How many symbolic links one name may pass through, as the system counts them (its
// MAXSYMLINKS, 40 on Linux, for the links of the directories and of the last name
// together).
inline constexpr int max_followed_links = 40;

// The absolute name, free of symbolic links, ".", ".." and repeated slashes, of the file that
// `name` stands for: every link is followed, those of the directories on the way as well as
// a chain at the end. The last part may be missing: a new file is created there, also where
// a link points to a file not there yet. Nothing when a directory on the way is missing or
// is no directory, when the links loop or pass the limit, or when a link is one the system
// would not follow: one in a sticky directory that everybody may write (such as the shared
// temporary directory) is followed only when it belongs to the user who saves or to the
// directory's owner, so that no other user can send the file somewhere else.
std::optional<std::filesystem::path> followed_links(const std::filesystem::path& name);

}  // namespace tarnovel
