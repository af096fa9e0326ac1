/*
 * Turns catalogue lists into vectors: one function copies a single list, the other finds what
 * every available tray refuses. The second counts, for each pair of size and feed direction, how
 * many trays refuse it, and keeps the pairs whose count equals the number of trays.
 */
#include "core/constraints/unavailable_paper_sizes.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <set>

#include "core/constraints/accessory_limits.h"
#include "core/constraints/per_page_availability.h"
#include "core/model/setting_values.h"

void GetPaperSizeConstraintsVector(std::vector<PdPaperSizeConstraint>& result,
                                   PdInstallableOptions const* options,
                                   PdPaperSizeConstraint_e kind) {
    if (options == nullptr) return;
    result.clear();
    // A row with target size 0 ends the list, so the list must have one; a list with that row
    // alone gives an empty result.
    for (PdPaperSizeConstraint const* row = GetPaperSizeConstraintsList(options, kind);
         row->m_nTargetPaperSize != 0; ++row) {
        result.push_back(*row);
    }
}

void PdGetTargetPaperSizesUnavailableInAllTrays(std::vector<PdPaperSizeConstraint>& result,
                                                PdInstallableOptions const* options) {
    std::list<PdInputSlot_e> trays;
    PdGetAvailableInputSlots(trays, options);
    std::map<PdPaperSizeConstraint, std::size_t> trayCounts;
    std::vector<PdPaperSizeConstraint> unavailable;
    for (PdInputSlot_e const tray : trays) {
        // Emptied for each tray, so that one tray's entries are not counted for the next.
        unavailable.clear();
        PdGetUnavailableTargetPaperSizesForTray(PdConvertTray(tray), unavailable, options);
        // A size refused in both directions is refused in each; a tray counts once per key
        // however often its list names it.
        std::set<PdPaperSizeConstraint> keys;
        for (PdPaperSizeConstraint const& entry : unavailable) {
            keys.insert(entry);
            // Say tray 1 refuses 2/0 (size 2, both ways) and tray 2 refuses 2/2. Tray 1 adds the
            // keys 2/0, 2/1 and 2/2, tray 2 only 2/2, so 2/2 alone reaches a count of two.
            if (entry.m_nForbiddenFeed != kAnyFeedForbidden) continue;
            for (PdFeedDir_e const feed : {PdFeedDir_e::kShortEdge, PdFeedDir_e::kLongEdge}) {
                PdPaperSizeConstraint oneWay = entry;
                oneWay.m_nForbiddenFeed = PdNumberOf(feed);
                keys.insert(oneWay);
            }
        }
        for (PdPaperSizeConstraint const& key : keys) ++trayCounts[key];
    }
    result.clear();
    for (auto const& [key, count] : trayCounts) {
        // With no trays the map is empty, and so is the result.
        if (count != trays.size()) continue;
        PdPaperSizeConstraint* same = nullptr;
        for (PdPaperSizeConstraint& entry : result) {
            if (entry.m_nTargetPaperSize == key.m_nTargetPaperSize) {
                same = &entry;
                break;
            }
        }
        if (same != nullptr) {
            // A second key of the same size means that both directions are refused everywhere: 2/1
            // followed by 2/2 becomes 2/0. If 2/0 came first, it stays so.
            same->m_nForbiddenFeed = kAnyFeedForbidden;
        } else {
            result.push_back(key);
        }
    }
}
