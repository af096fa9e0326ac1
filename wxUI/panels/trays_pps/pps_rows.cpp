/*
 * Decides how two rows of the per-page list affect each other and how many output lines the
 * entries take. PdPpsRowConflict takes the edited row's pages away from another row unless
 * IsExempt lets both keep them; PdPpsTabPrintsOnBody answers the on-body question its flags ask.
 * PdCountPpsOutputLines gives a figure to hold against PdPpsOutputLineLimit. No state is kept
 * between calls.
 */
#include "wxUI/panels/trays_pps/pps_rows.h"

#include <string>
#include <vector>

namespace {

constexpr unsigned long kMostLines = 200;
constexpr std::size_t kLineLength = 130;

bool IsTabRow(PdTrayData const& data) { return data.IsTab(); }

// A tab row that prints on the body, beside a row that is no tab row at all.
bool BodyTabBesideOther(PdTrayData const& tab, bool onBody, PdTrayData const& other) {
    return tab.IsTab() && onBody && !other.IsTab();
}

// The test is symmetric: swapping the rows together with their flags gives the same answer, so a
// new exemption has to be written for both orders.
bool IsExempt(PdTrayData const& a, bool aOnBody, PdTrayData const& b, bool bOnBody) {
    if ((PdIsPpsPageReplacement(a) && b.IsBlankInsert()) ||
        (a.IsBlankInsert() && PdIsPpsPageReplacement(b)))
        return true;
    if (a.IsBlankInsert() && b.IsBlankInsert() && a.IsPITray() != b.IsPITray()) return true;
    if ((IsTabRow(a) && PdIsPpsSheetRow(b)) || (PdIsPpsSheetRow(a) && IsTabRow(b))) return true;
    return BodyTabBesideOther(a, aOnBody, b) || BodyTabBesideOther(b, bOnBody, a);
}

}  // namespace

bool PdIsPpsSheetRow(PdTrayData const& data) {
    return data.m_nPrintType == PdPPSPrintType_e::kInsertTabBefore ||
           data.m_nPrintType == PdPPSPrintType_e::kInsertTabAfter;
}

bool PdIsPpsPageReplacement(PdTrayData const& data) {
    switch (data.m_nPrintType) {
        case PdPPSPrintType_e::kSameAsBody:
        case PdPPSPrintType_e::kPrintSingleSided:
        case PdPPSPrintType_e::kPrintDoubleSided:
        case PdPPSPrintType_e::kTab:
            return true;
        default:
            return false;
    }
}

std::optional<PdPageRanges_t> PdPpsRowConflict(PdRangeOf<PdTrayData> const& edited,
                                               bool editedOnBody,
                                               PdRangeOf<PdTrayData> const& other,
                                               bool otherOnBody) {
    if (!PdRangesIntersect(edited.m_ranges, other.m_ranges)) return std::nullopt;
    if (IsExempt(edited.m_value, editedOnBody, other.m_value, otherOnBody)) return std::nullopt;
    // An empty list still means a conflict: the other row loses all its pages. With 5-10 edited,
    // 8-12 leaves 11-12 and 8-9 leaves nothing.
    PdPageRanges_t remaining = other.m_ranges;
    PdRemoveRanges(remaining, edited.m_ranges);
    return remaining;
}

bool PdPpsTabPrintsOnBody(PdTrayRanges_t const& stored, PdPageRanges_t const& ranges) {
    // No match gives false, the same answer as a tab entry whose page mode is not kNoTab.
    for (PdRangeOf<PdTrayData> const& entry : stored)
        if (entry.m_value.m_nPrintType == PdPPSPrintType_e::kTab &&
            PdAreRangesEqual(entry.m_ranges, ranges))
            return entry.m_value.m_tabData.PageMode() == PdTPPSPageMode_e::kNoTab;
    return false;
}

unsigned long PdCountPpsOutputLines(PdTrayRanges_t const& expanded, unsigned long limit) {
    unsigned long lines = 0;
    for (PdRangeOf<PdTrayData> const& entry : expanded) {
        if (lines > limit) break;
        if (entry.m_ranges.empty()) {
            ++lines;
            continue;
        }
        PdPageRanges_t sorted = entry.m_ranges;
        sorted.sort();
        std::vector<std::size_t> lengths;
        for (PdPageRange const& range : sorted) lengths.push_back(PdRangeToString(range).size());
        // Checking the limit here too ends the work inside one long entry, so the result goes no
        // further than limit + 1.
        while (!lengths.empty() && lines <= limit) {
            std::size_t length = 0;
            bool first = true;
            // A text that no longer fits is skipped, not the end of the line, so a shorter one
            // further down can still use the room. Eleven texts of 11 characters need 11 * 11 + 10
            // = 131: ten go on the first line (119) and one on the second. Walking downwards keeps
            // the indexes still to be visited valid after an erase.
            for (std::size_t k = lengths.size(); k-- > 0;) {
                std::size_t const added = lengths[k] + (first ? 0 : 1);
                if (length + added > kLineLength) continue;
                length += added;
                first = false;
                lengths.erase(lengths.begin() + static_cast<std::ptrdiff_t>(k));
            }
            ++lines;
        }
    }
    return lines;
}

unsigned long PdPpsOutputLineLimit(PdCoreData const& record) {
    unsigned long limit = kMostLines;
    if (record.Member<DtPIFrontCoverTray>() != PdPIFrontCoverTray_e::kNone) --limit;
    if (record.Member<DtFrontCoverTray>() != PdFrontCoverTray_e::kNone) --limit;
    if (record.Member<DtBackCoverTray>() != PdBackCoverTray_e::kNone) --limit;
    if (record.Member<DtPIBackCoverTray>() != PdPIBackCoverTray_e::kNone) --limit;
    return limit;
}
