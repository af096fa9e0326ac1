#include "app/regular_file.h"

#include <sys/stat.h>
#include <wx/string.h>

#include <string>

bool PdIsRegularFile(wchar_t const* path) {
    if (path == nullptr) return false;
    std::string const utf8 = wxString(path).utf8_string();
    if (utf8.empty()) return false;
    struct stat info {};
    return ::stat(utf8.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
