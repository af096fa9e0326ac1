#include "wxUI/binding/setting_text.h"

#include <wx/textctrl.h>

#include <algorithm>

#include "wxUI/binding/bound_setting.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_validator.h"

namespace {

constexpr wxUint32 kReplacement = 0xFFFD;

// The length of the well-formed UTF-8 character at `at` (1 to 4); 0 when the bytes there start
// none, -1 when they start one that the text ends inside.
int CharacterLength(std::string const& bytes, std::size_t at) {
    auto const byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    unsigned char const lead = byte(at);
    if (lead < 0x80) return 1;
    int length = 0;
    unsigned char low = 0x80;   // the second byte's range, which excludes overlong forms,
    unsigned char high = 0xBF;  // surrogates and values above U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    for (int k = 1; k < length; ++k) {
        if (at + static_cast<std::size_t>(k) >= bytes.size()) return -1;
        unsigned char const next = byte(at + static_cast<std::size_t>(k));
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

}  // namespace

wxString PdDecodeSettingText(std::string const& bytes, std::size_t capacity) {
    bool const cut = bytes.size() > capacity;
    std::string const text = cut ? bytes.substr(0, capacity) : bytes;
    wxString decoded;
    std::size_t at = 0;
    while (at < text.size()) {
        int const length = CharacterLength(text, at);
        if (length < 0 && cut) break;  // the character the cut went through
        if (length <= 0) {
            decoded += wxUniChar(kReplacement);
            ++at;
            continue;
        }
        decoded += wxString::FromUTF8(text.data() + at, static_cast<std::size_t>(length));
        at += static_cast<std::size_t>(length);
    }
    return decoded;
}

wxString PdGetSettingText(PrinterDriverApp& app, PdBoundSetting const& setting) {
    if (!setting.IsText()) return {};
    return PdDecodeSettingText(setting.GetText(app), setting.GetTextCapacity());
}

std::size_t PdUtf8Size(wxString const& text) { return text.utf8_str().length(); }

bool PdKeyOverflowsBytes(wxTextCtrl& field, wxKeyEvent const& event, std::uint64_t maxBytes) {
    if (TvCcKeyInsertsNothing(event)) return false;
    wxChar32 const typed = event.GetUnicodeKey();
    if (typed == WXK_NONE) return false;
    wxString const value = field.GetValue();
    long from = 0;
    long to = 0;
    field.GetSelection(&from, &to);
    auto const length = static_cast<long>(value.length());
    auto const head = static_cast<std::size_t>(std::clamp<long>(std::min(from, to), 0, length));
    auto const tail = static_cast<std::size_t>(std::clamp<long>(std::max(from, to), 0, length));
    wxString const character = TvCcConvertText(wxString(wxUniChar(typed)), field.GetValidator());
    std::size_t const bytes =
        PdUtf8Size(value.Left(head)) + PdUtf8Size(character) + PdUtf8Size(value.Mid(tail));
    return bytes > maxBytes;
}
