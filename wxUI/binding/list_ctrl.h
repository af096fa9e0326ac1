#pragma once
// The panels' table under the application's own class name: its cells are edited with the
// application's bound text field and choice, and a column of page ranges ("1-3,7") can be
// sorted by its pages.

#include <cstdint>

#include "wxUI/controls/list_ctrl.h"

class PdCcListCtrl : public TvCcListCtrl {
public:
    class PageRangeSort;

    PdCcListCtrl() = default;

    wxTextCtrl* CreateTextEditor(std::uint64_t row, std::uint64_t column) override;
    wxChoice* CreateChoiceEditor(std::uint64_t row, std::uint64_t column) override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcListCtrl);
    wxDECLARE_EVENT_TABLE();
};

// Orders cells by the page ranges they name: range by range, first page then last page, a list
// before any longer list it begins. A cell that names no page comes first.
class PdCcListCtrl::PageRangeSort : public TvCcListCtrl::UserSort {
public:
    // The direction is ignored: the list swaps the items for a descending sort.
    bool IsLess(const SortItem& a, const SortItem& b, bool descending) override;
};
