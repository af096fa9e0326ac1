/*
 * Ranks paper sizes by a group number and, within a group, by their decoded names without regard
 * to case. The comparison and the sort build the same key, so they agree on the order. The sort
 * makes one key per entry and then relinks the list's nodes instead of copying entries.
 */
#include "app/page_size_order.h"

#include <wx/string.h>

#include <algorithm>
#include <vector>

#include "app/field_text.h"
#include "core/model/setting_enums.h"

namespace {

int OrderGroup(PdPageSizeData const& entry) {
    // Tested before the type, because built-in standard sizes carry the same type as the user's
    // own.
    if (entry.pageSize != kNoPageSize) return 0;
    switch (entry.type) {
        case PdPageSizeType_e::kFromEngine:
            return 1;  // from the printer
        case PdPageSizeType_e::kNotFromEngine:
            return 2;  // the user's
        default:
            return 3;  // built in
    }
}

// What the order compares of an entry.
struct SortKey {
    explicit SortKey(PdPageSizeData const& entry)
        : group(OrderGroup(entry)), name(PdFieldText(entry.name, sizeof entry.name)) {}
    bool operator<(SortKey const& other) const {
        if (group != other.group) return group < other.group;
        return name.CmpNoCase(other.name) < 0;
    }

    int group;
    wxString name;
};

}  // namespace

bool PdPageSizeDataLess(PdPageSizeData const& a, PdPageSizeData const& b) {
    return SortKey(a) < SortKey(b);
}

void PdSortPageSizes(std::list<PdPageSizeData>& list) {
    using Entry = std::pair<SortKey, std::list<PdPageSizeData>::iterator>;
    std::vector<Entry> entries;
    entries.reserve(list.size());
    for (auto at = list.begin(); at != list.end(); ++at) entries.emplace_back(SortKey(*at), at);
    std::stable_sort(entries.begin(), entries.end(),
                     [](Entry const& a, Entry const& b) { return a.first < b.first; });
    std::list<PdPageSizeData> sorted;
    // Splicing moves the node itself, so the other iterators collected above stay valid.
    for (Entry const& entry : entries) sorted.splice(sorted.end(), list, entry.second);
    list.swap(sorted);
}
