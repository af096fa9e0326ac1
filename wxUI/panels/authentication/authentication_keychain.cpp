// The Authentication panel's two keychain buttons: each keeps one password under the name typed
// beside it (the user name, the account name), is shown only while the keychain preference is on
// and enabled only while its password is used.

#include <array>

#include "app/printer_driver_app.h"
#include "wxUI/binding/keychain_button.h"
#include "wxUI/binding/password_ctrl.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/authentication/authentication_panel.h"

namespace {

class KeyChainFunctor : public Base4Panels::UiFunctor {
public:
    PdUpdateFlags GetUiFlags(PdCoreData const& record, PdInstallableOptions const&,
                             PrinterDriverApp* app, PdUpdateFlags) override {
        if (app == nullptr || app->GetPreferences().keyChain != PdKeyChain_e::kTrue)
            return kCoreDataHidden;
        return PdUpdateFlags(kCoreDataShown) |
               PdUpdateFlags(IsPasswordUsed(record) ? kCoreDataEnabled : kCoreDataDisabled);
    }

protected:
    virtual bool IsPasswordUsed(PdCoreData const& record) const = 0;
};

// A public user logs in without password.
class KeyChainUserAuthenticationFunctor final : public KeyChainFunctor {
    bool IsPasswordUsed(PdCoreData const& record) const override {
        return record.Member<DtUserAuthentication>().Enum() != PdUserAuthentication_e::kOff &&
               record.Member<DtUserAuthenticationPublic>().Enum() ==
                   PdUserAuthenticationPublic_e::kFalse;
    }
};

class KeyChainAccountTrackFunctor final : public KeyChainFunctor {
    bool IsPasswordUsed(PdCoreData const& record) const override {
        return record.Member<DtAccountTrack>().Enum() == PdAccountTrack_e::kTrue;
    }
};

struct KeyChainButtonRow {
    char const* button;
    char const* account;   // the text field whose text names the keychain item's account
    char const* password;  // the password control whose value the item keeps
    char const* service;
    char const* image;
    PdBoundSetting (*setting)();
    Base4Panels::UiFunctor* (*makeFunctor)();
    std::list<PdDataTraitReference> (*watched)(PrinterDriverApp&);
};

constexpr std::array kButtons = {
    KeyChainButtonRow{
        "AUTHENTICATION_KCBTN_USERAUTHENTICATION", "AUTHENTICATION_TXT_USERAUTHENTICATIONUSERNAME",
        "AUTHENTICATION_PW_USERAUTHENTICATIONPASSWORD", "CorvalithV4080_Authentication",
        "KEYCHAIN_IMG_USERAUTH", &PdBoundSetting::Of<DtUserAuthenticationPassword>,
        []() -> Base4Panels::UiFunctor* { return new KeyChainUserAuthenticationFunctor; },
        [](PrinterDriverApp& app) -> std::list<PdDataTraitReference> {
            PdCoreData& record = app.GetCoreData();
            return {record.Member<DtUserAuthentication>(),
                    record.Member<DtUserAuthenticationPublic>(), app.GetPreferences().keyChain};
        }},
    KeyChainButtonRow{
        "AUTHENTICATION_KCBTN_ACCOUNTTRACK", "AUTHENTICATION_TXT_ACCOUNTTRACKDEPARTMENTNAME",
        "AUTHENTICATION_PW_ACCOUNTTRACKPASSWORD", "CorvalithV4080_AccountTrack",
        "KEYCHAIN_IMG_ACCOUNTTRACK", &PdBoundSetting::Of<DtAccountTrackPassword>,
        []() -> Base4Panels::UiFunctor* { return new KeyChainAccountTrackFunctor; },
        [](PrinterDriverApp& app) -> std::list<PdDataTraitReference> {
            return {app.GetCoreData().Member<DtAccountTrack>(), app.GetPreferences().keyChain};
        }},
};

}  // namespace

void AuthenticationPanel::SetUpKeyChainButtons(PrinterDriverApp& app) {
    for (KeyChainButtonRow const& row : kButtons) {
        auto* const button = static_cast<PdCcKeyChainButton*>(
            TvCcFindWindow(row.button, this, wxCLASSINFO(PdCcKeyChainButton)));
        if (button == nullptr) continue;
        button->Setup(&app,
                      static_cast<PdCcTextCtrl*>(
                          TvCcFindWindow(row.account, this, wxCLASSINFO(PdCcTextCtrl))),
                      static_cast<PdCcPasswordCtrl*>(
                          TvCcFindWindow(row.password, this, wxCLASSINFO(PdCcPasswordCtrl))),
                      row.service, row.image);
        button->ConnectButton(row.setting());
        BindWindowToFeatures(row.watched(app), button,
                             TvSharedPointer<UiFunctor>(row.makeFunctor()));
    }
}
