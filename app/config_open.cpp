// Opening an accessor: the printer's group, the scope and the names of the file.

#include "app/config_file.h"
#include "config/config_names.h"

namespace {

// A name that would leave the configuration folder is no name.
bool IsPlainName(wxString const& name) {
    return !name.empty() && name != "." && name != ".." && !name.Contains("/") &&
           !name.Contains(wxString(wxUniChar(0)));
}

}  // namespace

TvSharedPointer<PdConfigFile> PdGetConfigFile(wxString const& printerId, int kind,
                                              wxString const& applicationName,
                                              wxString const& vendorName, wxString const& baseGroup,
                                              unsigned int storageFlags) {
    TvCriticalSectionLocker const lock(PdConfigLock());
    wxString groupPath = "/";
    if (kind == 0) {
        std::optional<std::string> const group =
            PdPrinterConfigGroup(printerId.utf8_string(), baseGroup.utf8_string());
        if (!group) return {};
        groupPath = wxString::FromUTF8(*group);
    }
    // A system-wide scope (0, 2) takes only a system file that already exists and may be
    // written: none is ever made, as a file every local user could write would let one user
    // change another's printer preferences. Without one the user's file serves (2 as 3, 0 as 1).
    int scope = PdConfigScopeFromStorageFlags(storageFlags);
    wxString application = applicationName;
    wxString vendor = vendorName;
    if (!IsPlainName(application) || vendor.empty() || kind == 1) {
        application = gc_szBuiltInApplicationName;
        vendor = gc_szBuiltInVendorName;
        scope = PdConfigScope_User;
    }
    TvSharedPointer<PdFileConfig> const config = PdGetFileConfig(application, vendor, scope);
    return TvSharedPointer<PdConfigFile>(new PdConfigFile(config, groupPath));
}
