#pragma once
// What the Load and Save buttons ask the user: the path (the file dialog, or the print dialog's
// panel for a sandboxed host) and whether to replace a file the user did not pick. Tests answer
// through PdSetSettingsFileDialogs.

#include <wx/string.h>

#include <functional>

#include "core/features/localization.h"

class wxWindow;

// The file dialog's wildcard from the localised text: a text with exactly one "|" that does not
// end with it, else the built-in "Settings files (*.pdcfg)|*.pdcfg".
wxString GetSettingsFileWildcard(wchar_t const* localized);

// The file dialog's title in the language: the Save or the Load button's text.
wxString GetSettingsFileDialogTitle(PdLanguage_e language, bool save);
// The question whether to replace the file at the path, in the language.
wxString GetReplaceFileQuestion(PdLanguage_e language, wxString const& path);

struct PdSettingsFileDialogs {
    // The chosen path; empty when the user cancelled.
    std::function<wxString(wxWindow* parent, wxString const& wildcard, bool save)> choosePath;
    // Whether the existing file may be replaced.
    std::function<bool(wxWindow* parent, wxString const& path)> confirmReplace;
};

PdSettingsFileDialogs const& PdGetSettingsFileDialogs();
// An empty member restores the built-in dialog.
void PdSetSettingsFileDialogs(PdSettingsFileDialogs dialogs);
