#include "wxUI/binding/setting_text.h"

#include <wx/textctrl.h>

#include <algorithm>

#include "app/field_text.h"
#include "util/utf8_code_point.h"
#include "wxUI/binding/bound_setting.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_validator.h"

namespace {

// How many of the bytes fit in `capacity`: a sequence the cut goes through (its lead byte
// announces more bytes than fit) is left out whole, whatever follows the cut.
std::size_t FittingSize(std::string const& bytes, std::size_t capacity) {
    if (bytes.size() <= capacity) return bytes.size();
    auto const* const begin = reinterpret_cast<unsigned char const*>(bytes.c_str());
    auto const* at = begin;
    while (static_cast<std::size_t>(at - begin) < capacity) {
        unsigned char const* const start = at;
        auto const offset = static_cast<std::size_t>(start - begin);
        if (offset + TvUtf8SequenceLength(*start) > capacity) return offset;
        if (TvNextCodePoint(at) < 0) at = start + 1;
    }
    return capacity;
}

}  // namespace

wxString PdDecodeSettingText(std::string const& bytes, std::size_t capacity) {
    return PdFieldText(bytes.data(), FittingSize(bytes, capacity));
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
