#include "wxUI/controls/text_validator.h"

#include <wx/clipbrd.h>
#include <wx/control.h>
#include <wx/dataobj.h>
#include <wx/event.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>

#include "wxUI/controls/bell.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_ctrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(TvExtendedTextValidator, wxValidator);

// clang-format off
wxBEGIN_EVENT_TABLE(TvExtendedTextValidator, wxValidator)
    EVT_CHAR(TvExtendedTextValidator::OnChar)
    EVT_TEXT_PASTE(wxID_ANY, TvExtendedTextValidator::OnPaste)
wxEND_EVENT_TABLE();
// clang-format on

namespace {
std::vector<wxUint32> SortedCodePoints(const wxString& list) {
    std::vector<wxUint32> points;
    points.reserve(list.length());
    for (wxUniChar c : list) points.push_back(c.GetValue());
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

bool Contains(const std::vector<wxUint32>& points, wxUniChar c) {
    return std::binary_search(points.begin(), points.end(), c.GetValue());
}

}  // namespace

bool TvCcKeyInsertsNothing(const wxKeyEvent& event) {
    const int keyCode = event.GetKeyCode();
    const wxChar character = event.GetUnicodeKey();
    if (keyCode == WXK_NONE) return character < WXK_SPACE || character == WXK_DELETE;
    return keyCode < WXK_SPACE || keyCode == WXK_DELETE || (keyCode > 300 && character == 0);
}

TvExtendedTextValidator::TvExtendedTextValidator(long style, const wxString& includeList,
                                                 const wxString& excludeList)
    : m_style(style) {
    SetIncludeList(includeList);
    SetExcludeList(excludeList);
}

TvExtendedTextValidator::TvExtendedTextValidator(const TvExtendedTextValidator& other)
    : wxValidator(other),
      m_style(other.m_style),
      m_includeList(other.m_includeList),
      m_excludeList(other.m_excludeList),
      m_included(other.m_included),
      m_excluded(other.m_excluded) {}

wxObject* TvExtendedTextValidator::Clone() const { return new TvExtendedTextValidator(*this); }

void TvExtendedTextValidator::SetIncludeList(const wxString& list) {
    m_includeList = list;
    m_included = SortedCodePoints(list);
}

void TvExtendedTextValidator::SetExcludeList(const wxString& list) {
    m_excludeList = list;
    m_excluded = SortedCodePoints(list);
}

bool TvExtendedTextValidator::IsIncluded(wxUniChar c) const { return Contains(m_included, c); }

bool TvExtendedTextValidator::IsExcluded(wxUniChar c) const { return Contains(m_excluded, c); }

bool TvExtendedTextValidator::Validate(wxWindow*) {
    if (FiltersNothing()) return false;
    wxWindow* window = GetWindow();
    if (window && !window->IsEnabled()) return true;
    wxString text;
    if (auto* field = dynamic_cast<wxTextCtrl*>(window)) {
        text = field->GetValue();
    } else if (auto* control = dynamic_cast<wxControl*>(window)) {
        text = control->GetLabelText();
    } else {
        return false;
    }
    bool valid = true;
    if (m_style & kIncludeList) valid = valid && HasOnlyIncludedChars(text);
    if (m_style & kExcludeList) valid = valid && HasNoExcludedChars(text);
    return valid;
}

wxString TvExtendedTextValidator::ConvertText(const wxString& text) const { return text; }

TvExtendedTextValidator* TvExtendedTextValidator::CreatePlainCopy() const {
    return new TvExtendedTextValidator(m_style, m_includeList, m_excludeList);
}

bool TvExtendedTextValidator::HasOnlyIncludedChars(const wxString& text) const {
    return std::all_of(text.begin(), text.end(), [this](wxUniChar c) { return IsIncluded(c); });
}

bool TvExtendedTextValidator::HasNoExcludedChars(const wxString& text) const {
    return std::none_of(text.begin(), text.end(), [this](wxUniChar c) { return IsExcluded(c); });
}

bool TvExtendedTextValidator::AcceptsTypedChar(const wxString& character) const {
    if ((m_style & kIncludeList) && !HasOnlyIncludedChars(character)) return false;
    if ((m_style & kExcludeList) && !HasNoExcludedChars(character)) return false;
    return true;
}

void TvExtendedTextValidator::Refuse() {
    if (!IsSilent()) TvCcBell();
}

void TvExtendedTextValidator::OnChar(wxKeyEvent& event) {
    event.Skip();
    if (FiltersNothing() || !GetWindow()) return;
    if (TvCcKeyInsertsNothing(event)) return;
    if (AcceptsTypedChar(wxString(event.GetUnicodeKey()))) return;
    Refuse();
    event.Skip(false);
}

void TvExtendedTextValidator::OnPaste(wxClipboardTextEvent& event) {
    event.Skip();
    auto* field = dynamic_cast<wxTextCtrl*>(event.GetEventObject());
    if (!field) return;
    const bool password = field->HasFlag(wxTE_PASSWORD);
    wxString pasted;
    if (!TvCcTextCtrl::GetClipboardText(pasted)) return;
    const wxString converted = ConvertText(pasted);
    const bool refused = password ? converted != pasted : !pasted.empty() && converted.empty();
    if (!refused) return;
    Refuse();
    event.Skip(false);
}

PositiveSingleWidthConverter::PositiveSingleWidthConverter(const char* chars1, const char* chars2,
                                                           const char* chars3, const char* chars4,
                                                           const char* chars5) {
    wxString list;
    for (const char* chars : {chars1, chars2, chars3, chars4, chars5}) {
        if (chars) list += wxString::FromUTF8(chars);
    }
    SetIncludeList(list);
    SetStyle(kIncludeList);
}

wxObject* PositiveSingleWidthConverter::Clone() const {
    return new PositiveSingleWidthConverter(*this);
}

wxString PositiveSingleWidthConverter::ConvertText(const wxString& text) const {
    const bool include = (GetStyle() & kIncludeList) != 0;
    if (!include && GetStyle() != 0) return text;
    const wxString folded = TvCcFoldToSingleWidth(text);
    if (!include) return folded;
    wxString result;
    result.reserve(folded.length());
    for (wxUniChar c : folded) {
        if (IsIncluded(c)) result += c;
    }
    return result;
}

bool PositiveSingleWidthConverter::HasOnlyIncludedChars(const wxString& text) const {
    return TvExtendedTextValidator::HasOnlyIncludedChars(TvCcFoldToSingleWidth(text));
}

NegativeConverter::NegativeConverter(const wchar_t* excluded, bool stripOutsideBmp)
    : m_stripOutsideBmp(stripOutsideBmp) {
    if (excluded) SetExcludeList(wxString(excluded));
    SetStyle(kExcludeList);
}

wxObject* NegativeConverter::Clone() const { return new NegativeConverter(*this); }

bool NegativeConverter::AcceptsTypedChar(const wxString& character) const {
    if (!TvExtendedTextValidator::AcceptsTypedChar(character)) return false;
    return !m_stripOutsideBmp || std::string(character.utf8_str()).size() < 4;
}

wxString NegativeConverter::ConvertText(const wxString& text) const {
    if (!(GetStyle() & kExcludeList)) return text;
    wxString kept;
    kept.reserve(text.length());
    for (wxUniChar c : text) {
        if (!IsExcluded(c)) kept += c;
    }
    if (!m_stripOutsideBmp) return kept;
    const wxScopedCharBuffer utf8 = kept.utf8_str();
    const std::size_t size = utf8.length();
    std::string bytes;
    bytes.reserve(size);
    // A lead byte of 0xF0 or above starts a four-byte sequence: it goes whole, and the skip
    // never runs past the bytes that are there.
    for (std::size_t at = 0; at < size;) {
        const char byte = utf8.data()[at];
        if (static_cast<unsigned char>(byte) >= 0xF0) {
            at += std::min<std::size_t>(4, size - at);
        } else {
            bytes += byte;
            ++at;
        }
    }
    return wxString::FromUTF8(bytes.data(), bytes.size());
}
