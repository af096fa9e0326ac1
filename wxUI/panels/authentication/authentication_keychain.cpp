// The Authentication panel's two keychain buttons: each keeps one password under the name typed
// beside it (the user name, the account name), is shown only while the keychain preference is on
// and enabled only while its password is used.

#include "app/printer_driver_app.h"
#include "wxUI/binding/keychain_button_rows.h"
#include "wxUI/panels/authentication/authentication_panel.h"

namespace {

// A public user logs in without password.
bool IsUserPasswordUsed(PdCoreData const& record) {
    return record.Member<DtUserAuthentication>().Enum() != PdUserAuthentication_e::kOff &&
           record.Member<DtUserAuthenticationPublic>().Enum() ==
               PdUserAuthenticationPublic_e::kFalse;
}

bool IsAccountPasswordUsed(PdCoreData const& record) {
    return record.Member<DtAccountTrack>().Enum() == PdAccountTrack_e::kTrue;
}

constexpr PdKeyChainButtonRow kButtons[] = {
    {"AUTHENTICATION_KCBTN_USERAUTHENTICATION", "AUTHENTICATION_TXT_USERAUTHENTICATIONUSERNAME",
     "AUTHENTICATION_PW_USERAUTHENTICATIONPASSWORD", "CorvalithV4080_Authentication",
     "KEYCHAIN_IMG_USERAUTH", &PdBoundSetting::Of<DtUserAuthenticationPassword>, IsUserPasswordUsed,
     [](PrinterDriverApp& app) -> std::list<PdDataTraitReference> {
         PdCoreData& record = app.GetCoreData();
         return {record.Member<DtUserAuthentication>(),
                 record.Member<DtUserAuthenticationPublic>()};
     }},
    {"AUTHENTICATION_KCBTN_ACCOUNTTRACK", "AUTHENTICATION_TXT_ACCOUNTTRACKDEPARTMENTNAME",
     "AUTHENTICATION_PW_ACCOUNTTRACKPASSWORD", "CorvalithV4080_AccountTrack",
     "KEYCHAIN_IMG_ACCOUNTTRACK", &PdBoundSetting::Of<DtAccountTrackPassword>,
     IsAccountPasswordUsed,
     [](PrinterDriverApp& app) -> std::list<PdDataTraitReference> {
         return {app.GetCoreData().Member<DtAccountTrack>()};
     }},
};

}  // namespace

void AuthenticationPanel::SetUpKeyChainButtons() { PdSetUpKeyChainButtons(*this, kButtons); }
