// Who may use a file that takes another's place: the replacement is written as a private file
// (its owner alone has access) and gets the access of the file it replaces, or of a new
// file, only once it is complete, just before it takes the name.
#pragma once

#include <filesystem>

namespace tarnovel {

// Gives the open file `descriptor` (a file of this process's user) the owner and group of
// the file `original`, where the system lets this user give them (any owner for the
// superuser; for others the group, when the user belongs to it), its access control list
// and its permission bits. The set-user-ID and set-group-ID bits stay only with the owner
// and the group they were given for, so that the replacement grants nothing the original
// did not. False when the original's access cannot be read or its access control list
// cannot be given: the replacement must not take the name then.
bool give_access_of(int descriptor, const std::filesystem::path& original);

// Gives the open file `descriptor` the access a file that the program creates in
// `directory` would have: the default access control list of the directory, or else read
// and write for everybody less the process's umask. False when that cannot be given.
bool give_new_file_access(int descriptor, const std::filesystem::path& directory);

}  // namespace tarnovel
