#include "wxUI/controls/list_text_fit.h"

#include <algorithm>
#include <cstddef>

wxString TvCcFitTextWithEllipsis(const wxString& text, int width,
                                 const std::function<int(const wxString&)>& measure) {
    const std::size_t length = text.length();
    if (length == 0) return text;
    // Double a start until it no longer fits: the measured texts add up to about twice what
    // fits, however long the whole text is.
    std::size_t tooLong = 0;
    for (std::size_t probe = std::min<std::size_t>(length, 16);;
         probe = std::min(length, probe * 2)) {
        if (measure(text.Left(probe)) > width) {
            tooLong = probe;
            break;
        }
        if (probe == length) return text;
    }
    // The longest start that fits together with the ellipsis lies below tooLong.
    std::size_t low = 0;
    std::size_t high = tooLong;
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        if (measure(text.Left(middle) + kTvCcEllipsis) <= width) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return low == 0 ? wxString() : text.Left(low) + kTvCcEllipsis;
}
