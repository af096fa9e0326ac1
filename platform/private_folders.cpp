#include "platform/private_folders.h"

#include <sys/stat.h>

#include <cerrno>

namespace {

std::string ParentFolder(std::string const& path) {
    std::string::size_type const slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

bool TvMakePrivateFolders(std::string const& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    if (errno != ENOENT || folder == "/" || folder.empty()) return false;
    if (!TvMakePrivateFolders(ParentFolder(folder))) return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}
