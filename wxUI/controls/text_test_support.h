#pragma once
// Helpers of the text field tests: the clipboard that the test process owns and the bells rung.

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/textctrl.h>

#include <cstddef>

#include "wxUI/controls/bell.h"
#include "wxUI/testing/gui_harness.h"

namespace texttest {

// Puts the text on the X clipboard, owned by this process.
[[nodiscard]] inline bool SetClipboardText(const wxString& text) {
    if (!wxTheClipboard->Open()) return false;
    const bool set = wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
    return set;
}

inline wxString ClipboardText() {
    wxString text;
    if (!wxTheClipboard->Open()) return text;
    wxTextDataObject data;
    if (wxTheClipboard->GetData(data)) text = data.GetText();
    wxTheClipboard->Close();
    return text;
}

// Bells rung since this object was made.
class BellCounter {
public:
    std::size_t Rings() const { return TvCcBellCount() - m_start; }

private:
    std::size_t m_start = TvCcBellCount();
};

// Gives the field the focus and waits until it holds it.
[[nodiscard]] inline bool Focus(wxTextCtrl* field) {
    field->SetFocus();
    return guitest::WaitUntil([field] { return field->HasFocus(); });
}

inline long Caret(wxTextCtrl* field) {
    long from = 0;
    long to = 0;
    field->GetSelection(&from, &to);
    return from == to ? to : -1;
}

}  // namespace texttest
