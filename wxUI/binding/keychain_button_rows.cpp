#include "wxUI/binding/keychain_button_rows.h"

#include "app/printer_driver_app.h"
#include "wxUI/binding/keychain_button.h"
#include "wxUI/binding/panel_base.h"
#include "wxUI/binding/password_ctrl.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/controls/window_helpers.h"

namespace {

class KeyChainFunctor final : public Base4Panels::UiFunctor {
public:
    explicit KeyChainFunctor(bool (*passwordUsed)(PdCoreData const&))
        : m_passwordUsed(passwordUsed) {}
    PdUpdateFlags GetUiFlags(PdCoreData const& record, PdInstallableOptions const&,
                             PrinterDriverApp* app, PdUpdateFlags) override {
        if (app == nullptr || app->GetPreferences().keyChain != PdKeyChain_e::kTrue)
            return kCoreDataHidden;
        return PdUpdateFlags(kCoreDataShown) |
               PdUpdateFlags(m_passwordUsed(record) ? kCoreDataEnabled : kCoreDataDisabled);
    }

private:
    bool (*m_passwordUsed)(PdCoreData const&);
};

}  // namespace

void PdSetUpKeyChainButtons(Base4Panels& panel, std::span<PdKeyChainButtonRow const> rows) {
    PrinterDriverApp* const app = panel.GetApp();
    if (app == nullptr) return;
    for (PdKeyChainButtonRow const& row : rows) {
        auto* const button = static_cast<PdCcKeyChainButton*>(
            TvCcFindWindow(row.button, &panel, wxCLASSINFO(PdCcKeyChainButton)));
        if (button == nullptr) continue;
        button->Setup(app,
                      static_cast<PdCcTextCtrl*>(
                          TvCcFindWindow(row.account, &panel, wxCLASSINFO(PdCcTextCtrl))),
                      static_cast<PdCcPasswordCtrl*>(
                          TvCcFindWindow(row.password, &panel, wxCLASSINFO(PdCcPasswordCtrl))),
                      row.service, row.image);
        button->ConnectButton(row.setting());
        std::list<PdDataTraitReference> watched = row.watched(*app);
        watched.push_back(app->GetPreferences().keyChain);
        panel.BindWindowToFeatures(
            watched, button,
            TvSharedPointer<Base4Panels::UiFunctor>(new KeyChainFunctor(row.passwordUsed)));
    }
}
