#include "wxUI/binding/list_ctrl.h"

#include <algorithm>
#include <limits>

#include "core/model/page_range.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/text_ctrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcListCtrl, TvCcListCtrl);

// clang-format off
wxBEGIN_EVENT_TABLE(PdCcListCtrl, TvCcListCtrl)
wxEND_EVENT_TABLE();
// clang-format on

wxTextCtrl* PdCcListCtrl::CreateTextEditor(std::uint64_t, std::uint64_t) {
    return new PdCcTextCtrl;
}

wxChoice* PdCcListCtrl::CreateChoiceEditor(std::uint64_t, std::uint64_t) { return new PdCcChoice; }

namespace {

// The cell's pages, normalised, with no page limit: typed junk and numbers past the page range
// saturate instead of overflowing.
PdPageRanges_t CellPages(const wxString& text) {
    PdPageRanges_t ranges;
    PdNormalizePageRangeText(text.utf8_string(), &ranges, kNoPageLimit,
                             std::numeric_limits<unsigned short>::max(), 1);
    return ranges;
}

}  // namespace

bool PdCcListCtrl::PageRangeSort::IsLess(const SortItem& a, const SortItem& b, bool) {
    const PdPageRanges_t first = CellPages(a.text);
    const PdPageRanges_t second = CellPages(b.text);
    return std::lexicographical_compare(first.begin(), first.end(), second.begin(), second.end());
}
