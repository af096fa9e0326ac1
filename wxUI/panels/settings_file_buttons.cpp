// The Load and Save buttons: the settings being edited to a settings file and back. Every
// operation that does not complete, a cancelled dialog included, beeps once and changes nothing.

#include <wx/filename.h>
#include <wx/toplevel.h>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "core/model/defaults.h"
#include "core/model/per_printer_settings.h"
#include "core/model/secrets.h"
#include "core/text/settings_file.h"
#include "util/atomic_file.h"
#include "wxUI/controls/bell.h"
#include "wxUI/panels/favorites_combo_box.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/settings_file_dialogs.h"

namespace {

// Beeps when it goes unless the operation completed.
class FailureBeep {
public:
    ~FailureBeep() {
        if (m_bFailed) TvCcBell();
    }
    void Succeeded() { m_bFailed = false; }

private:
    bool m_bFailed = true;
};

// The extension the wildcard names last ("pdcfg" for the built-in one).
wxString WildcardExtension(wxString const& wildcard) { return wildcard.AfterLast('.'); }

}  // namespace

MainDialog* PdCcFavoritesComboBox::BeginFileOperation(wxCommandEvent& event, wxString& wildcard) {
    event.Skip();
    auto* const dialog = wxDynamicCast(wxGetTopLevelParent(this), MainDialog);
    if (m_pApp == nullptr || dialog == nullptr) return nullptr;
    dialog->CommitCurrentPanelEdits();
    wildcard = GetSettingsFileWildcard(m_pApp->LocalizeFeature(L10N_FILE_LBL_WILDCARD).wc_str());
    return dialog;
}

void PdCcFavoritesComboBox::OnSaveToFile(wxCommandEvent& event) {
    wxString wildcard;
    if (BeginFileOperation(event, wildcard) == nullptr) return;
    FailureBeep beep;
    PdSettingsFileDialogs const& dialogs = PdGetSettingsFileDialogs();
    wxFileName name(dialogs.choosePath(GetParent(), wildcard, true));
    if (!name.HasName()) return;
    if (!name.HasExt()) {
        // The dialog asked about the name as typed; the name with the extension is another file.
        name.SetExt(WildcardExtension(wildcard));
        if (name.FileExists() && !dialogs.confirmReplace(GetParent(), name.GetFullPath())) return;
    }
    PdCoreData record(m_pApp->GetCoreData());
    // Outside a plug-in host, files never carry the settings kept per printer.
    if (!m_pApp->IsVaskMode() && m_pApp->GetConfig(0).Get() != nullptr)
        PdCopyPerPrinterSettings(PdGetCoreDefaults(), record);
    std::string const bytes = PdWriteSettingsFile(record, m_pApp->GetPlatformData());
    if (TvWriteFileAtomically(name.GetFullPath().utf8_string(), bytes)) beep.Succeeded();
}

void PdCcFavoritesComboBox::OnLoadFromFile(wxCommandEvent& event) {
    wxString wildcard;
    MainDialog* const dialog = BeginFileOperation(event, wildcard);
    if (dialog == nullptr) return;
    FailureBeep beep;
    wxFileName const name(PdGetSettingsFileDialogs().choosePath(GetParent(), wildcard, false));
    if (!name.HasName()) return;
    std::string bytes;
    if (!TvReadFileCapped(name.GetFullPath().utf8_string(), kPdMaxSettingsFileSize, bytes)) return;
    std::optional<PdSettingsFileContent> content = PdReadSettingsFile(bytes);
    if (!content) return;
    // A file carries no secret, and outside a plug-in host no per-printer setting: the
    // application's stay.
    PdCopySecrets(m_pApp->GetCoreData(), content->record);
    if (!m_pApp->IsVaskMode() && m_pApp->GetConfig(0).Get() != nullptr)
        PdCopyPerPrinterSettings(m_pApp->GetCoreData(), content->record);
    dialog->OnCoreDataLoaded(false, &content->record,
                             content->platform ? &*content->platform : nullptr);
    UpdateButtons();
    beep.Succeeded();
}
