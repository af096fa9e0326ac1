/*
 * Makes a path from its topmost missing folder down by recursion, then narrows the mode of the
 * last folder alone.
 */
#include "platform/private_folders.h"

#include <sys/stat.h>

#include <cerrno>

namespace {

std::string ParentFolder(std::string const& path) {
    std::string::size_type const slash = path.rfind('/');
    // "/a" gives "/", which ends the recursion; so does a name without a slash.
    if (slash == std::string::npos || slash == 0) return "/";
    return path.substr(0, slash);
}

// Makes the folder and its missing parents; a parent that exists stays as it is.
bool MakeFolders(std::string const& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return true;
        errno = ENOTDIR;
        return false;
    }
    if (errno != ENOENT || folder == "/" || folder.empty()) return false;
    if (!MakeFolders(ParentFolder(folder))) return false;
    // Another process may have made the folder since the stat.
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace

bool TvMakePrivateFolders(std::string const& folder) {
    if (!MakeFolders(folder)) return false;
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return false;
    // The mask includes the set-ID and sticky bits, and the comparison also catches modes that are
    // too narrow, such as 0500.
    return (info.st_mode & 07777) == 0700 || ::chmod(folder.c_str(), 0700) == 0;
}
