#pragma once
// A panel's key: its class name upper-cased without the "Panel" it ends with ("LayoutPanel" has
// "LAYOUT"). The key starts the names of the panel's layout objects ("LAYOUT_CH_..."); the main
// dialog names the panel's button by it too. The rule is constexpr so that a table can name a
// panel's windows at compile time from the class name alone.

#include <wx/string.h>

#include <cstddef>
#include <string_view>

inline constexpr std::wstring_view kPdPanelClassEnding = L"Panel";

// How many characters of the class name make the key; 0 for a name not ending in "Panel".
constexpr std::size_t PdPanelKeyLength(std::wstring_view className) {
    return className.ends_with(kPdPanelClassEnding) ? className.size() - kPdPanelClassEnding.size()
                                                    : 0;
}

// The key's character for one of the class name's (ASCII upper case).
constexpr wchar_t PdPanelKeyCharacter(wchar_t c) {
    return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

// The key of the class name; empty for a name not ending in "Panel".
wxString PdPanelKeyOf(wxString const& className);
