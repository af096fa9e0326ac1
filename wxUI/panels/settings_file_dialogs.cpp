#include "wxUI/panels/settings_file_dialogs.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

#include <utility>

#include "app/pde_endpoint.h"
#include "wxUI/panels/pde_load_save_dialog.h"

namespace {

wxString ChoosePath(wxWindow* parent, wxString const& wildcard, bool save) {
    wxWindow* const top = parent != nullptr ? wxGetTopLevelParent(parent) : nullptr;
    if (PdUiIsSandboxed()) {
        PdeLoadSaveDialog dialog(parent, save ? 1 : 0, wildcard, top);
        return dialog.RunModal() == wxID_OK ? dialog.GetPath() : wxString();
    }
    long const style = save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    wxFileDialog dialog(parent, wxString(), wxString(), wxString(), wildcard, style,
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    int const result = dialog.ShowModal();
    if (top != nullptr) PdUiBringWindowToFront(top);
    return result == wxID_OK ? dialog.GetPath() : wxString();
}

bool ConfirmReplace(wxWindow* parent, wxString const& path) {
    wxMessageDialog question(parent, wxString::Format("\"%s\" exists. Replace it?", path),
                             wxString(), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    return question.ShowModal() == wxID_YES;
}

PdSettingsFileDialogs& Dialogs() {
    static PdSettingsFileDialogs s_dialogs{ChoosePath, ConfirmReplace};
    return s_dialogs;
}

}  // namespace

wxString GetSettingsFileWildcard(wchar_t const* localized) {
    wxString const text = localized != nullptr ? wxString(localized) : wxString();
    if (!text.empty() && text.Freq('|') == 1 && !text.EndsWith("|")) return text;
    return "Settings files (*.pdcfg)|*.pdcfg";
}

PdSettingsFileDialogs const& PdGetSettingsFileDialogs() { return Dialogs(); }

void PdSetSettingsFileDialogs(PdSettingsFileDialogs dialogs) {
    Dialogs().choosePath = dialogs.choosePath ? std::move(dialogs.choosePath) : ChoosePath;
    Dialogs().confirmReplace =
        dialogs.confirmReplace ? std::move(dialogs.confirmReplace) : ConfirmReplace;
}
