#include "app/config_text_store.h"

#include "app/config_file.h"

namespace {

TvSharedPointer<PdConfigFile> OpenPrinterGroup(PdConfigLocation const& at) {
    return PdGetConfigFile(at.printerId, 0, at.applicationName, at.vendorName, at.baseGroup,
                           at.storageFlags);
}

}  // namespace

std::optional<std::string> PdConfigTextStore::ReadText(std::string const& key) const {
    TvSharedPointer<PdConfigFile> const config = OpenPrinterGroup(*m_pLocation);
    wxString const name = wxString::FromUTF8(key);
    PdConfigKey const entry{L"/", name.wc_str()};
    if (config.Get() == nullptr || !config->HasEntry(entry, kPdNoConfigIndex, kPdNoConfigIndex))
        return std::nullopt;
    return config->Read(wxString(), entry, kPdNoConfigIndex, kPdNoConfigIndex, true).utf8_string();
}

void PdConfigTextStore::WriteText(std::string const& key, std::string const& text) {
    TvSharedPointer<PdConfigFile> const config = OpenPrinterGroup(*m_pLocation);
    if (config.Get() == nullptr) return;
    wxString const name = wxString::FromUTF8(key);
    config->Write(text, PdConfigKey{L"/", name.wc_str()}, kPdNoConfigIndex, kPdNoConfigIndex, true);
}

void PdWriteInstallableOptions(PdInstallableOptions const& options, wxString const& printerId,
                               wxString const& applicationName, wxString const& vendorName,
                               wxString const& baseGroup, unsigned int storageFlags) {
    PdConfigLocation const location{printerId, applicationName, vendorName, baseGroup,
                                    storageFlags};
    PdConfigTextStore store(&location);
    PdStoreInstallableOptions(store, options);
}

void PdReadInstallableOptions(PdInstallableOptions& options, wxString const& printerId,
                              wxString const& applicationName, wxString const& vendorName,
                              wxString const& baseGroup, unsigned int storageFlags) {
    PdConfigLocation const location{printerId, applicationName, vendorName, baseGroup,
                                    storageFlags};
    PdLoadInstallableOptions(PdConfigTextStore(&location), options);
}
