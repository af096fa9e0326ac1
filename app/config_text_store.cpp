/*
 * Keeps the installable options as text entries in a printer's configuration group. Writing and
 * reading both wrap an opener for that group in a store and hand the store to the options' save or
 * load routine, which works through ReadText and WriteText. Each of these two calls the opener
 * anew and lets its accessor go on return, so the store itself holds no open configuration.
 */
#include "app/config_text_store.h"

#include "app/config_file.h"

namespace {

PdConfigTextStore PrinterGroup(wxString const& printerId, wxString const& applicationName,
                               wxString const& vendorName, wxString const& baseGroup,
                               unsigned int storageFlags) {
    // Captures by value, so the opener owns its copies and stays usable after the caller's strings
    // are gone.
    return PdConfigTextStore([=] {
        return PdGetConfigFile(printerId, 0, applicationName, vendorName, baseGroup, storageFlags);
    });
}

}  // namespace

std::optional<std::string> PdConfigTextStore::ReadText(std::string const& key) const {
    TvSharedPointer<PdConfigFile> const config = m_open();
    wxString const name = wxString::FromUTF8(key);
    // The wide text comes from `name`, so `name` is a local that lives as long as `entry` is in
    // use.
    PdConfigKey const entry{L"/", name.wc_str()};
    // Asking for the entry first tells a missing text from an empty one; Read alone would give its
    // empty default for both.
    if (config.Get() == nullptr || !config->HasEntry(entry, kPdNoConfigIndex, kPdNoConfigIndex))
        return std::nullopt;
    return config->Read(wxString(), entry, kPdNoConfigIndex, kPdNoConfigIndex, true).utf8_string();
}

void PdConfigTextStore::WriteText(std::string const& key, std::string const& text) {
    TvSharedPointer<PdConfigFile> const config = m_open();
    if (config.Get() == nullptr) return;
    wxString const name = wxString::FromUTF8(key);
    config->Write(text, PdConfigKey{L"/", name.wc_str()}, kPdNoConfigIndex, kPdNoConfigIndex, true);
}

void PdWriteInstallableOptions(PdInstallableOptions const& options, wxString const& printerId,
                               wxString const& applicationName, wxString const& vendorName,
                               wxString const& baseGroup, unsigned int storageFlags) {
    PdConfigTextStore store =
        PrinterGroup(printerId, applicationName, vendorName, baseGroup, storageFlags);
    PdStoreInstallableOptions(store, options);
}

void PdReadInstallableOptions(PdInstallableOptions& options, wxString const& printerId,
                              wxString const& applicationName, wxString const& vendorName,
                              wxString const& baseGroup, unsigned int storageFlags) {
    // Without a stored record the options say they are not configured.
    (void)PdLoadInstallableOptions(
        PrinterGroup(printerId, applicationName, vendorName, baseGroup, storageFlags), options);
}
