/*
 * Answers the settings window's questions about files through a replaceable pair of functions: one
 * picks a path, the other asks before a file is replaced. The getter and the setter reach the same
 * static object in Dialogs, so a replacement holds for later calls until the next one is set. The
 * built-in functions find their language by walking from the parent to its top-level window and
 * from there to the application.
 */
#include "wxUI/panels/settings_file_dialogs.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

#include <utility>

#include "app/pde_endpoint.h"
#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/pde_load_save_dialog.h"

namespace {

// The language of the settings window that the parent belongs to; US English without one.
PdLanguage_e LanguageOf(wxWindow* parent) {
    auto* const main =
        wxDynamicCast(parent != nullptr ? wxGetTopLevelParent(parent) : nullptr, MainDialog);
    PrinterDriverApp* const app = main != nullptr ? main->GetApp() : nullptr;
    return app != nullptr ? app->GetLanguage() : PdLanguage_USEnglish;
}

wxString ChoosePath(wxWindow* parent, wxString const& wildcard, bool save) {
    wxWindow* const top = parent != nullptr ? wxGetTopLevelParent(parent) : nullptr;
    if (PdUiIsSandboxed()) {
        PdeLoadSaveDialog dialog(parent, save, wildcard, top);
        return dialog.RunModal() == wxID_OK ? dialog.GetPath() : wxString();
    }
    // When saving, wxFD_OVERWRITE_PROMPT lets the dialog itself ask about an existing file, so a
    // path picked here needs no second question.
    long const style = save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    wxFileDialog dialog(parent, GetSettingsFileDialogTitle(LanguageOf(parent), save), wxString(),
                        wxString(), wildcard, style, wxDefaultPosition, wxDefaultSize, "filedlg");
    int const result = dialog.ShowModal();
    // Raises the window after a cancel as well as after a choice, so the result is stored first
    // and examined afterwards.
    if (top != nullptr) PdUiBringWindowToFront(top);
    return result == wxID_OK ? dialog.GetPath() : wxString();
}

bool ConfirmReplace(wxWindow* parent, wxString const& path) {
    PdLanguage_e const language = LanguageOf(parent);
    // wxNO_DEFAULT makes a hasty Enter keep the existing file.
    wxMessageDialog question(parent, GetReplaceFileQuestion(language, path),
                             GetSettingsFileDialogTitle(language, true),
                             wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    return question.ShowModal() == wxID_YES;
}

PdSettingsFileDialogs& Dialogs() {
    static PdSettingsFileDialogs s_dialogs{ChoosePath, ConfirmReplace};
    return s_dialogs;
}

}  // namespace

wxString GetSettingsFileWildcard(wchar_t const* localized) {
    wxString const text = localized != nullptr ? wxString(localized) : wxString();
    // "Text|*.abc" passes; "Text|", "Text" and "A|*.a|B|*.b" fall through to the built-in filter.
    if (!text.empty() && text.Freq('|') == 1 && !text.EndsWith("|")) return text;
    return "Settings files (*.pdcfg)|*.pdcfg";
}

wxString GetSettingsFileDialogTitle(PdLanguage_e language, bool save) {
    return wxString(
        LocalizeFeature(language, save ? L10N_MAIN_BTN_SAVETOFILE : L10N_MAIN_BTN_LOADFROMFILE));
}

wxString GetReplaceFileQuestion(PdLanguage_e language, wxString const& path) {
    // Replaced, not formatted: a translation's stray "%" must not reach a format function.
    wxString question(LocalizeFeature(language, L10N_FILE_LBL_REPLACEQUESTION));
    // Replaces the first "%s" only; a translation without one is shown unchanged, without the
    // path.
    question.Replace("%s", path, false);
    return question;
}

PdSettingsFileDialogs const& PdGetSettingsFileDialogs() { return Dialogs(); }

void PdSetSettingsFileDialogs(PdSettingsFileDialogs dialogs) {
    // Each member is decided on its own: setting just one puts the other back to its built-in
    // function.
    Dialogs().choosePath = dialogs.choosePath ? std::move(dialogs.choosePath) : ChoosePath;
    Dialogs().confirmReplace =
        dialogs.confirmReplace ? std::move(dialogs.confirmReplace) : ConfirmReplace;
}
