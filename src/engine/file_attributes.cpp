#include "engine/file_attributes.h"

#include <cerrno>
#include <vector>

#include <sys/xattr.h>
#include <unistd.h>

namespace {

bool takeOwner(const struct stat& originalStatus, int copy)
{
    struct stat copyStatus {};
    if (::fstat(copy, &copyStatus) != 0)
        return false;
    if (copyStatus.st_uid == originalStatus.st_uid && copyStatus.st_gid == originalStatus.st_gid)
        return true;
    return ::fchown(copy, originalStatus.st_uid, originalStatus.st_gid) == 0;
}

// A file system without permissions (a FAT memory stick) refuses to change
// them, and gives every file the same: then nothing is lost.
bool takePermissions(const struct stat& originalStatus, int copy)
{
    const mode_t permissions = originalStatus.st_mode & 07777;
    if (::fchmod(copy, permissions) == 0)
        return true;
    struct stat copyStatus {};
    return ::fstat(copy, &copyStatus) == 0 && (copyStatus.st_mode & 07777) == permissions;
}

// The names of the file's extended attributes, each ended by a zero byte;
// nothing when the file system keeps none. Empty with `ok` false when they
// cannot be read.
std::vector<char> attributeNames(int file, bool& ok)
{
    ok = true;
    while (true) {
        const ssize_t size = ::flistxattr(file, nullptr, 0);
        if (size < 0) {
            ok = errno == ENOTSUP;
            return {};
        }
        std::vector<char> names(static_cast<std::size_t>(size));
        const ssize_t listed = ::flistxattr(file, names.data(), names.size());
        if (listed >= 0) {
            names.resize(static_cast<std::size_t>(listed));
            return names;
        }
        // ERANGE: an attribute came between the two calls; ask again.
        if (errno != ERANGE) {
            ok = false;
            return {};
        }
    }
}

bool copyAttribute(int original, const char* name, int copy)
{
    const ssize_t size = ::fgetxattr(original, name, nullptr, 0);
    if (size < 0)
        return false;
    std::vector<char> value(static_cast<std::size_t>(size));
    const ssize_t read = ::fgetxattr(original, name, value.data(), value.size());
    return read >= 0 && ::fsetxattr(copy, name, value.data(), static_cast<std::size_t>(read), 0) == 0;
}

bool takeExtendedAttributes(int original, int copy)
{
    bool ok = false;
    const std::vector<char> names = attributeNames(original, ok);
    for (std::size_t at = 0; ok && at < names.size(); ++at) {
        const char* name = names.data() + at;
        ok = copyAttribute(original, name, copy);
        while (at < names.size() && names[at] != '\0')
            ++at;
    }
    return ok;
}

} // namespace

bool takeAttributesOf(int original, const struct stat& originalStatus, int copy)
{
    // The owner first: changing it clears the set-user-ID and set-group-ID
    // bits, which the permissions then put back; the ACL last, as it also
    // sets the group's permission bits.
    return takeOwner(originalStatus, copy) && takePermissions(originalStatus, copy) &&
        takeExtendedAttributes(original, copy);
}
