// The Workflow panel's two keychain buttons: each keeps one password under the text of the field
// beside it (the folder name, the secure-print id), and is shown only while the keychain
// preference is on and enabled only for the output methods that use its password.

#include <array>

#include "app/printer_driver_app.h"
#include "wxUI/binding/keychain_button.h"
#include "wxUI/binding/password_ctrl.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/workflow/workflow_panel.h"

namespace {

// The button's flags: hidden while the keychain preference is off, else shown, and enabled only
// for the output methods whose password it keeps.
class KeyChainFunctor : public Base4Panels::UiFunctor {
public:
    PdUpdateFlags GetUiFlags(PdCoreData const& record, PdInstallableOptions const&,
                             PrinterDriverApp* app, PdUpdateFlags) override {
        if (app == nullptr || app->GetPreferences().keyChain != PdKeyChain_e::kTrue)
            return kCoreDataHidden;
        bool const serves = IsServedMethod(record.Member<DtOutputMethod>().Enum());
        return PdUpdateFlags(kCoreDataShown) |
               PdUpdateFlags(serves ? kCoreDataEnabled : kCoreDataDisabled);
    }

protected:
    virtual bool IsServedMethod(PdOutputMethod_e method) const = 0;
};

class KeyChainWaitModeFunctor final : public KeyChainFunctor {
    bool IsServedMethod(PdOutputMethod_e method) const override {
        return method == PdOutputMethod_e::kSecure;
    }
};

class KeyChainFolderNameFunctor final : public KeyChainFunctor {
    bool IsServedMethod(PdOutputMethod_e method) const override {
        return method == PdOutputMethod_e::kSaveInUBAndP || method == PdOutputMethod_e::kSaveInUB;
    }
};

struct KeyChainButtonRow {
    char const* button;
    char const* account;   // the text field whose text names the keychain item's account
    char const* password;  // the password control whose value the item keeps
    char const* service;
    PdBoundSetting (*setting)();
    Base4Panels::UiFunctor* (*makeFunctor)();
};

constexpr std::array kButtons = {
    KeyChainButtonRow{"WORKFLOW_KCBTN_WAITMODE", "WORKFLOW_TXT_WAITMODESECUREPRINTID",
                      "WORKFLOW_PW_WAITMODEPASSWORD", "CorvalithV4080_WaitMode",
                      &PdBoundSetting::Of<DtWaitModePassword>,
                      []() -> Base4Panels::UiFunctor* { return new KeyChainWaitModeFunctor; }},
    KeyChainButtonRow{"WORKFLOW_KCBTN_OUTPUTMETHOD", "WORKFLOW_TXT_OUTPUTMETHODFOLDERNAME",
                      "WORKFLOW_PW_OUTPUTMETHODFOLDERNAMEPASSWORD", "CorvalithV4080_FolderName",
                      &PdBoundSetting::Of<DtOutputMethodFolderNamePassword>,
                      []() -> Base4Panels::UiFunctor* { return new KeyChainFolderNameFunctor; }},
};

constexpr char kButtonImage[] = "KEYCHAIN_IMG_AUTOPRINT";

}  // namespace

void WorkflowPanel::SetUpKeyChainButtons() {
    PrinterDriverApp* const app = GetApp();
    std::list<PdDataTraitReference> const watched{app->GetCoreData().Member<DtOutputMethod>(),
                                                  app->GetPreferences().keyChain};
    for (KeyChainButtonRow const& row : kButtons) {
        auto* const button = static_cast<PdCcKeyChainButton*>(
            TvCcFindWindow(row.button, this, wxCLASSINFO(PdCcKeyChainButton)));
        if (button != nullptr) {
            button->Setup(app,
                          static_cast<PdCcTextCtrl*>(
                              TvCcFindWindow(row.account, this, wxCLASSINFO(PdCcTextCtrl))),
                          static_cast<PdCcPasswordCtrl*>(
                              TvCcFindWindow(row.password, this, wxCLASSINFO(PdCcPasswordCtrl))),
                          row.service, kButtonImage);
            button->ConnectButton(row.setting());
        }
        BindWindowToFeatures(watched, button, TvSharedPointer<UiFunctor>(row.makeFunctor()));
    }
}
