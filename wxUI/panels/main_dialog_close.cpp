// The end of the main dialog: OK with its secure-print check, Cancel, and the end of the run or
// of a plug-in host's display.

#include <string>

#include "app/global_settings.h"
#include "app/plugin_operations.h"
#include "app/printer_driver_app.h"
#include "core/model/defaults.h"
#include "core/model/job_secrets_demand.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/secure_print_prompt.h"

namespace {

constexpr std::size_t kSecurePrintTextCharacters = 8;

// The text cut after its first `characters` UTF-8 characters.
std::string FirstCharacters(std::string const& text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        bool const lead = (static_cast<unsigned char>(text[k]) & 0xC0) != 0x80;
        if (lead && seen++ == characters) return text.substr(0, k);
    }
    return text;
}

}  // namespace

bool IsSecurePrintPasswordNeeded(PdCoreData const& record, bool askEveryTime) {
    for (PdJobSecret const& secret : PdJobSecrets())
        if (secret.prompt == PdSecretPrompt_e::kPinDialog && secret.needed(record) &&
            (askEveryTime || PdJobLacksSecret(record, secret)))
            return true;
    return false;
}

void MainDialog::OnOK(wxCommandEvent&) {
    if (ShowUnkeptField() || ShowLackedSecret()) return;
    if (PrepareClose(CloseBy::kOk, true)) Finish(false);
}

void MainDialog::OnCancel(wxCommandEvent&) {
    PrepareClose(CloseBy::kCancel, true);
    Finish(true);
}

bool MainDialog::PrepareClose(CloseBy by, bool notifyPanels) {
    if (Base4Panels* panel = GetCurrentPanel()) panel->OnPanelLeave();
    bool ok = true;
    if (by == CloseBy::kOk && m_pApp != nullptr) {
        if (m_pFavorites != nullptr) {
            PdCoreData::FavoriteSettingsData defaults;
            PdGetCoreDefaults(defaults);
            m_pApp->SetFavoriteSettingsData(defaults);
        }
        ok = CheckSecurePrintPassword();
        if (ok) m_pApp->ExchangeGlobalSettings(PdGlobalSettings_Write, m_pApp, nullptr);
    }
    if (notifyPanels && ok)
        for (PanelEntry const& entry : m_panels)
            if (entry.initialized && entry.Panel() != nullptr) entry.Panel()->OnDialogClose();
    if (!ok)
        if (Base4Panels* panel = GetCurrentPanel()) panel->RefreshPanel(false);
    return ok;
}

bool MainDialog::CheckSecurePrintPassword() {
    bool const askEveryTime =
        m_pApp->GetPreferences().securePrintPwDialog != PdSecurePrintPwDialog_e::kFalse;
    if (!IsSecurePrintPasswordNeeded(m_pApp->GetCoreData(), askEveryTime)) return true;
    PdSecurePrintAnswer const answer = PdAskSecurePrintPassword(m_pApp, this);
    if (!answer.accepted) return false;
    std::string const id = FirstCharacters(answer.id, kSecurePrintTextCharacters);
    std::string const password = FirstCharacters(answer.password, kSecurePrintTextCharacters);
    PdOutputMethodGroup_t const values(PdOutputMethod_e::kSecure, PdPrintMode_e::kPrint, id.c_str(),
                                       password.c_str(), nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr);
    m_pApp->SetValuesWithUndo(PdSetMode_e::NewAction, values);
    return true;
}

void MainDialog::Finish(bool cancelled) {
    if (m_pApp == nullptr) return;
    if (m_pApp->GetLaunchMode() != PrinterDriverApp::RunVask) {
        if (!cancelled) m_pApp->SendCoreDataToPeer();
        // Without a running loop there is nothing to end.
        (void)m_pApp->GetUi().ExitMainLoop();
        return;
    }
    // The host's display ends; the window only hides, ready for its next call.
    PdAnswerPluginUi(*m_pApp, cancelled);
    if (cancelled)
        EndDialog(0);
    else
        AcceptAndClose();
}
