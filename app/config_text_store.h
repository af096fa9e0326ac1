#pragma once
// The installed options in the configuration store: the text store of the installable options
// on a printer's group, and the two operations of the store that read and write them.

#include <wx/string.h>

#include <functional>

#include "app/config_file.h"
#include "core/model/installable_options_storage.h"

// Texts in the group of the accessor that `open` gives, stored with the store's Base64 flag.
// Without a configuration nothing is kept and nothing is found.
class PdConfigTextStore final : public PdInstallableOptionsStorage {
public:
    using Opener = std::function<TvSharedPointer<PdConfigFile>()>;
    explicit PdConfigTextStore(Opener open) : m_open(std::move(open)) {}
    [[nodiscard]] std::optional<std::string> ReadText(std::string const& key) const override;
    void WriteText(std::string const& key, std::string const& text) override;

private:
    Opener m_open;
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
