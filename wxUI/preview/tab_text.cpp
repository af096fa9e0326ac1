/*
 * Turns the bytes of a tab text into the characters a font of the given kind shows, and cuts such
 * a text into lines at carriage returns. Line feeds stay in the text as ordinary characters.
 */
#include "wxUI/preview/tab_text.h"

#include <wx/strconv.h>

#include "app/field_text.h"

std::size_t SplitTabTextLines(const wxString& text, std::vector<wxString>& lines) {
    lines.clear();
    wxString piece;
    bool endedByReturn = false;
    for (const wxUniChar c : text) {
        if (c == '\r') {
            if (!piece.empty()) lines.push_back(piece);
            piece.clear();
            endedByReturn = true;
            continue;
        }
        piece += c;
        endedByReturn = false;
    }
    if (!piece.empty()) lines.push_back(piece);
    // Without the check for lines, a text of nothing but returns would give one empty line instead
    // of none.
    if (endedByReturn && !lines.empty()) lines.emplace_back();
    return lines.size();
}

namespace {

wxString Latin1Bytes(const char* bytes, std::size_t size) {
    return wxString(bytes, wxConvISO8859_1, size);
}

}  // namespace

wxString TabTextForFont(const std::string& utf8, bool latin) {
    if (!latin) return PdFieldText(utf8.data(), utf8.size());
    const wxWCharBuffer wide = wxMBConvStrictUTF8().cMB2WC(utf8.data(), utf8.size(), nullptr);
    if (wide.data()) {
        wxCSConv latin1("ISO-8859-1");
        const wxCharBuffer bytes = latin1.cWC2MB(wide.data(), wide.length(), nullptr);
        // A single character outside ISO 8859-1, such as the euro sign, makes the whole conversion
        // fail, and the raw bytes are shown instead.
        if (bytes.data()) return Latin1Bytes(bytes.data(), bytes.length());
    }
    return Latin1Bytes(utf8.data(), utf8.size());
}
