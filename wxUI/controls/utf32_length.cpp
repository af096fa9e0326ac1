/*
 * Counts in one pass and gives up at the first invalid value.
 */
#include "wxUI/controls/utf32_length.h"

std::uint64_t TvGetUtf32Length(const wxString& text) {
    std::uint64_t count = 0;
    for (wxUniChar c : text) {
        const wxUint32 value = c.GetValue();
        // Both surrogate bounds are refused; 0xD7FF, 0xE000 and 0x10FFFF itself still count.
        if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return UINT64_MAX;
        ++count;
    }
    return count;
}
