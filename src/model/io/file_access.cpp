#include "model/io/file_access.h"

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

namespace tarnovel {
namespace {

namespace fs = std::filesystem;

// An access control list of the ACL library, freed with it.
class AccessList {
  public:
    explicit AccessList(acl_t list) : list_(list) {}
    ~AccessList() {
        if (list_ != nullptr) ::acl_free(list_);
    }
    AccessList(const AccessList&) = delete;
    AccessList& operator=(const AccessList&) = delete;
    acl_t get() const { return list_; }

  private:
    acl_t list_;
};

// The file system keeps no access control lists: the permission bits are all there is.
bool lists_unsupported(int error) {
    return error == ENOTSUP || error == ENOSYS;
}

// The owner and group where the system lets this user give them; when neither the pair nor
// the group alone can be given, the file keeps the user and the group a new file gets.
void give_owner_and_group(int descriptor, const struct stat& original) {
    if (::fchown(descriptor, original.st_uid, original.st_gid) == 0) return;
    if (::fchown(descriptor, static_cast<uid_t>(-1), original.st_gid) == 0) return;
}

// The original's bits. A set-ID bit runs a file with the rights of its owner or group, so it
// stays only where the replacement kept the owner or group it was set for: it would grant
// this user's rights otherwise.
mode_t kept_mode(const struct stat& original, const struct stat& replacement) {
    mode_t mode = original.st_mode & 07777;
    if (replacement.st_uid != original.st_uid) mode &= ~S_ISUID;
    if (replacement.st_gid != original.st_gid) mode &= ~S_ISGID;
    return mode;
}

// The original's access control list. Without it, the mask of the list (which the group
// bits show) would be given to the owning group, and the users and groups named in the list
// would lose their access. A list that names nobody is no more than the permission bits,
// given after it; it is set only to take away a list that the replacement inherited from
// its directory's default list, whose entries the bits would open otherwise.
bool give_access_list_of(int descriptor, const fs::path& original) {
    const AccessList list{::acl_get_file(original.c_str(), ACL_TYPE_ACCESS)};
    if (list.get() == nullptr) return lists_unsupported(errno);
    if (::acl_equiv_mode(list.get(), nullptr) == 0) {
        const int inherited = ::acl_extended_fd(descriptor);
        if (inherited == 0 || (inherited < 0 && lists_unsupported(errno))) return true;
    }
    return ::acl_set_fd(descriptor, list.get()) == 0;
}

// The umask, read without setting it where the system tells it.
mode_t process_umask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8)) & 0777;
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// The list a new file gets from the directory's default list, as the system derives it for a
// file created with read and write for everybody: the entries of the owner, of the others
// and the mask (the owning group where there is no mask) lose the execute right.
bool give_inherited_list(int descriptor, acl_t defaults) {
    const AccessList list{::acl_dup(defaults)};
    if (list.get() == nullptr) return false;
    bool has_mask = false;
    acl_entry_t entry;
    acl_tag_t tag;
    for (int which = ACL_FIRST_ENTRY; ::acl_get_entry(list.get(), which, &entry) == 1;
         which = ACL_NEXT_ENTRY)
        if (::acl_get_tag_type(entry, &tag) == 0 && tag == ACL_MASK) has_mask = true;
    const acl_tag_t group_class = has_mask ? ACL_MASK : ACL_GROUP_OBJ;
    for (int which = ACL_FIRST_ENTRY; ::acl_get_entry(list.get(), which, &entry) == 1;
         which = ACL_NEXT_ENTRY) {
        if (::acl_get_tag_type(entry, &tag) != 0) return false;
        if (tag != ACL_USER_OBJ && tag != ACL_OTHER && tag != group_class) continue;
        acl_permset_t rights;
        if (::acl_get_permset(entry, &rights) != 0 || ::acl_delete_perm(rights, ACL_EXECUTE) != 0)
            return false;
    }
    return ::acl_set_fd(descriptor, list.get()) == 0;
}

}  // namespace

bool give_access_of(int descriptor, const fs::path& original) {
    struct stat before {};
    if (::lstat(original.c_str(), &before) != 0 || !S_ISREG(before.st_mode)) return false;
    give_owner_and_group(descriptor, before);
    struct stat after {};
    if (::fstat(descriptor, &after) != 0 || !give_access_list_of(descriptor, original))
        return false;
    // After the list, whose mask the group bits set; a change of owner has cleared the set-ID
    // bits. A file system that keeps no bits (FAT) refuses, and the file is saved all the same.
    ::fchmod(descriptor, kept_mode(before, after));
    return true;
}

bool give_new_file_access(int descriptor, const fs::path& directory) {
    const AccessList defaults{::acl_get_file(directory.c_str(), ACL_TYPE_DEFAULT)};
    if (defaults.get() != nullptr && ::acl_entries(defaults.get()) > 0)
        return give_inherited_list(descriptor, defaults.get());
    ::fchmod(descriptor, 0666 & ~process_umask());
    return true;
}

}  // namespace tarnovel
