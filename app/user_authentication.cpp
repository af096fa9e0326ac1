// The printer's authentication screen: gathered from its web service, kept in the printer's
// configuration between runs, and written into the settings.

#include "app/auth_server_apply.h"
#include "app/printer_driver_app.h"
#include "app/stored_printer_records.h"
#include "device/vorapi_custom_screen.h"

#include <vector>

bool PdAppGathering::GatherUserAuthenticationSettings() {
    // A printer that cannot be asked leaves the block, its stored copy and the settings alone.
    // The capability answer compares its renewal mark with the block's: the custom screen is
    // fetched again only when it changed, else the block's own stays.
    PdAuthServerInfo gathered = m_authScreenBlock;
    if (!VorApiGatherAuthentication(m_deviceAccess, GetLanguage(), gathered, IsVaskMode()))
        return false;
    gathered.SetValid(true);
    m_authScreenBlock = gathered;
    SaveUserAuthenticationSettings();
    PdApplyAuthServerInfo(m_authScreenBlock, &App());
    return true;
}

namespace {

// The block as it may be stored: the values of masked text controls blank. The settings keep
// them, and taking the stored block up again fills them back in from the settings.
PdAuthServerInfo WithoutMaskedValues(PdAuthServerInfo block) {
    std::vector<PdAuthServerControl*> controls;
    block.GetControlPointers(controls);
    for (PdAuthServerControl* control : controls)
        if (CertFlexIsMaskedText(*control)) control->SetTextValue("");
    return block;
}

}  // namespace

void PdAppGathering::SaveUserAuthenticationSettings() {
    m_nAuthScreenSaved = 1;
    PdSaveUserAuthenticationSettings(GetConfig(0), WithoutMaskedValues(m_authScreenBlock));
}

void PdAppGathering::ForgetUserAuthenticationSettings() {
    m_nAuthScreenSaved = 0;
    PdForgetUserAuthenticationSettings(GetConfig(0));
}

bool PdAppGathering::LoadUserAuthenticationSettings() {
    TvSharedPointer<PdConfigFile> const config = GetConfig(0);
    if (config.Get() == nullptr ||
        !config->HasEntry(gc_pdApplicationConfigKeys[PdAppConfigKey_UserAuthenticationSettings],
                          kPdNoConfigIndex, kPdNoConfigIndex))
        return false;
    return PdLoadUserAuthenticationSettings(config, m_authScreenBlock);
}
