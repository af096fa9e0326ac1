#include "app/stored_printer_records.h"

#include "core/model/color_profile_stream.h"
#include "core/model/paper_profile_stream.h"

namespace {

PdConfigKey const& Key(PdAppConfigKey_e key) { return gc_pdApplicationConfigKeys[key]; }

std::string ReadStored(TvSharedPointer<PdConfigFile> const& config, PdAppConfigKey_e key) {
    if (config.Get() == nullptr) return {};
    return config->Read(wxString(), Key(key), kPdNoConfigIndex, kPdNoConfigIndex, true)
        .utf8_string();
}

void WriteStored(TvSharedPointer<PdConfigFile> const& config, PdAppConfigKey_e key,
                 std::string const& text) {
    if (config.Get() == nullptr) return;
    config->Write(text, Key(key), kPdNoConfigIndex, kPdNoConfigIndex, true);
}

}  // namespace

void PdSavePaperProfiles(TvSharedPointer<PdConfigFile> const& config,
                         PdPaperProfiles_t const& profiles) {
    WriteStored(config, PdAppConfigKey_LastPaperProfiles, PdEncodePaperProfileList(profiles));
}

PdPaperProfiles_t PdLoadPaperProfiles(TvSharedPointer<PdConfigFile> const& config) {
    return PdDecodePaperProfileList(ReadStored(config, PdAppConfigKey_LastPaperProfiles));
}

void PdSaveColorProfiles(TvSharedPointer<PdConfigFile> const& config,
                         PdColorProfiles_t const& profiles) {
    WriteStored(config, PdAppConfigKey_LastColorProfiles, PdEncodeColorProfileList(profiles));
}

PdColorProfiles_t PdLoadColorProfiles(TvSharedPointer<PdConfigFile> const& config) {
    return PdDecodeColorProfileList(ReadStored(config, PdAppConfigKey_LastColorProfiles));
}

void PdSaveUserAuthenticationSettings(TvSharedPointer<PdConfigFile> const& config,
                                      PdUserAuthenticationSettings const& block) {
    WriteStored(config, PdAppConfigKey_UserAuthenticationSettings,
                PdEncodeUserAuthenticationSettings(block));
}

bool PdLoadUserAuthenticationSettings(TvSharedPointer<PdConfigFile> const& config,
                                      PdUserAuthenticationSettings& block) {
    return PdDecodeUserAuthenticationSettings(
        ReadStored(config, PdAppConfigKey_UserAuthenticationSettings), block);
}

void PdForgetUserAuthenticationSettings(TvSharedPointer<PdConfigFile> const& config) {
    if (config.Get() == nullptr) return;
    config->DeleteEntry(Key(PdAppConfigKey_UserAuthenticationSettings), kPdNoConfigIndex,
                        kPdNoConfigIndex);
}
