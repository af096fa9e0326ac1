#pragma once
// The installed options in the configuration store: the text store of the installable options
// on a printer's group, and the two operations of the store that read and write them.

#include <wx/string.h>

#include "core/model/installable_options_storage.h"

// Where a printer's configuration lies: the names and flags the starter passed.
struct PdConfigLocation {
    wxString printerId;
    wxString applicationName;
    wxString vendorName;
    wxString baseGroup;
    unsigned int storageFlags = 0;
};

// Texts in the printer's group, stored with the store's Base64 flag. Without a configuration
// nothing is kept and nothing is found.
class PdConfigTextStore final : public PdInstallableOptionsStorage {
public:
    explicit PdConfigTextStore(PdConfigLocation const* location) : m_pLocation(location) {}
    std::optional<std::string> ReadText(std::string const& key) const override;
    void WriteText(std::string const& key, std::string const& text) override;

private:
    PdConfigLocation const* m_pLocation;
};

// "InstallableOptions" of the printer's group: the Base64 text of the 27 bytes, written with
// the Base64 flag.
void PdWriteInstallableOptions(PdInstallableOptions const& options, wxString const& printerId,
                               wxString const& applicationName, wxString const& vendorName,
                               wxString const& baseGroup, unsigned int storageFlags);
// Sets the configured flag to 0, then takes all 27 bytes when exactly 27 decode.
void PdReadInstallableOptions(PdInstallableOptions& options, wxString const& printerId,
                              wxString const& applicationName, wxString const& vendorName,
                              wxString const& baseGroup, unsigned int storageFlags);
