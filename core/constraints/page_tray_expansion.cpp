#include "core/constraints/page_tray_expansion.h"

#include "core/constraints/per_page_availability.h"
#include "core/model/setting_values.h"

namespace {

using Entry = PdRangeOf<PdTrayData>;
using Iterator = PdTrayRanges_t::iterator;

// The per-page tray number (1-6) of the tray a tab paper set-up feeds from.
PdPPSInputSlot_e GetTabTrayInputSlot(PdCoreData const& record, unsigned char tabType) {
    unsigned int tray = 0;
    if (tabType == PdNumberOf(PdTPPSTabType_e::kTab1)) {
        tray = record.Member<DtTab1Tray>().Val();
    } else if (tabType == PdNumberOf(PdTPPSTabType_e::kTab2)) {
        tray = record.Member<DtTab2Tray>().Val();
    } else {
        return PdPPSInputSlot_e::kTray1;
    }
    return tray <= 5 ? PdEnumOfNumber<PdPPSInputSlot_e>(tray + 1) : PdPPSInputSlot_e::kTray1;
}

struct TabCounters {
    unsigned char tab1 = 0;
    unsigned char tab2 = 0;
};

// An explicit position restarts the count; otherwise tabs take the next of the set-up's tabs.
void AssignTabPosition(PdCoreData const& record, PdTrayData& entry, TabCounters& counters) {
    unsigned char* counter = nullptr;
    unsigned int tabs = 0;
    if (entry.m_tabData.m_nTabType == PdNumberOf(PdTPPSTabType_e::kTab1)) {
        counter = &counters.tab1;
        tabs = record.Member<DtTab1NumOfTabs>().Val();
    } else if (entry.m_tabData.m_nTabType == PdNumberOf(PdTPPSTabType_e::kTab2)) {
        counter = &counters.tab2;
        tabs = record.Member<DtTab2NumOfTabs>().Val();
    } else {
        return;
    }
    if (entry.m_tabData.m_nTabPosition != 0) {
        *counter = entry.m_tabData.m_nTabPosition;
        return;
    }
    ++*counter;
    if (*counter > tabs) *counter = 1;
    entry.m_tabData.m_nTabPosition = *counter;
}

void MakeTab(PdCoreData const& record, PdTrayData& tab, TabCounters& counters) {
    tab.m_nTray = GetTabTrayInputSlot(record, tab.m_tabData.m_nTabType);
    AssignTabPosition(record, tab, counters);
}

// A copy of `e` printing the inserted `sheet`, `shift` pages after e's first page.
Entry InsertedSheet(PdCoreData const& record, Entry const& e, PdTrayData const& sheet,
                    unsigned char insertion, bool shiftTabs, unsigned short shift,
                    TabCounters& counters) {
    Entry copy;
    copy.m_value = sheet;
    copy.m_value.m_insertedSheets.clear();
    copy.m_value.m_tabData.m_nInsertion = insertion;
    if (shiftTabs && !e.m_ranges.empty()) {
        PdPageRange first(e.m_ranges.front());
        first += shift;
        copy.m_ranges.push_back(first);
    } else {
        copy.m_ranges = e.m_ranges;
    }
    MakeTab(record, copy.m_value, counters);
    return copy;
}

bool IsMergeablePageSetting(PdTrayData const& p, PdTrayData const& c, bool a, bool b, bool e) {
    if (!a || !b || !e) return false;
    if (p.m_nFinishStapling == PdPPSFinishStapling_e::kOn ||
        c.m_nFinishStapling == PdPPSFinishStapling_e::kOn)
        return false;
    if (p.m_nPrintType != c.m_nPrintType) return false;
    if (p.m_nPrintType == PdPPSPrintType_e::kTab &&
        p.m_tabData.m_nTabType != c.m_tabData.m_nTabType)
        return false;
    return p.m_nTray == c.m_nTray && p.m_nPunch == c.m_nPunch && p.m_nStaple == c.m_nStaple &&
           p.m_nFeedDir == c.m_nFeedDir && p.m_nGlossy == c.m_nGlossy &&
           p.m_nPaperProfile == c.m_nPaperProfile && p.m_nPageSize == c.m_nPageSize &&
           p.m_nWidth == c.m_nWidth && p.m_nHeight == c.m_nHeight && p.m_paperCode == c.m_paperCode;
}

void Absorb(Entry& p, Iterator& c, PdTrayRanges_t& list) {
    p.m_ranges.splice(p.m_ranges.end(), c->m_ranges);
    PdNormalizeRanges(p.m_ranges);
    c = list.erase(c);
}

void ExpandTabs(PdCoreData const& record, PdTrayRanges_t& list, bool plugin) {
    unsigned short offset = 0;
    TabCounters counters;
    const bool shiftTabs = !plugin;
    for (auto it = list.begin(); it != list.end();) {
        Entry& e = *it;
        PdTrayData& t = e.m_value;
        if (!t.IsTab()) {
            PdAddToRanges(e.m_ranges, offset);
            ++it;
            continue;
        }
        const unsigned char insertion = t.m_tabData.m_nInsertion;
        if (insertion == PdNumberOf(PdTPPSInsert_e::kOff)) {
            MakeTab(record, t, counters);
            if (shiftTabs) PdAddToRanges(e.m_ranges, offset);
            ++it;
            continue;
        }
        if (t.m_insertedSheets.empty()) {
            it = list.erase(it);
            continue;
        }
        const auto n = static_cast<unsigned short>(t.m_insertedSheets.size());
        const bool pageIsTab = t.m_tabData.m_nPageMode != PdNumberOf(PdTPPSPageMode_e::kNoTab);
        if (insertion == PdNumberOf(PdTPPSInsert_e::kBefore)) {
            unsigned short i = 0;
            for (auto const& sheet : t.m_insertedSheets) {
                const auto shift = static_cast<unsigned short>(offset + i++);
                list.insert(it, InsertedSheet(record, e, sheet, 1, shiftTabs, shift, counters));
            }
            offset = static_cast<unsigned short>(offset + n);
            t.m_insertedSheets.clear();
            if (!pageIsTab) {
                it = list.erase(it);
                continue;
            }
            t.m_tabData.m_nInsertion = PdNumberOf(PdTPPSInsert_e::kOff);
            MakeTab(record, t, counters);
            if (shiftTabs) PdAddToRanges(e.m_ranges, offset);
            ++it;
            continue;
        }
        if (insertion == PdNumberOf(PdTPPSInsert_e::kAfter)) {
            if (pageIsTab) {
                t.m_tabData.m_nInsertion = PdNumberOf(PdTPPSInsert_e::kOff);
                MakeTab(record, t, counters);
            }
            const auto after = std::next(it);
            unsigned short j = 1;
            for (auto const& sheet : t.m_insertedSheets) {
                const auto shift = static_cast<unsigned short>(offset + j++);
                list.insert(after, InsertedSheet(record, e, sheet, 2, shiftTabs, shift, counters));
            }
            if (!pageIsTab) {
                list.erase(it);
            } else if (shiftTabs) {
                PdAddToRanges(e.m_ranges, offset);
                t.m_insertedSheets.clear();
            }
            offset = static_cast<unsigned short>(offset + n);
            it = after;
            continue;
        }
        ++it;
    }
}

void JoinNeighbours(PdTrayRanges_t& list, bool plugin) {
    for (auto p = list.begin(); p != list.end(); ++p) {
        PdTrayData& pt = p->m_value;
        pt.m_insertedSheets.clear();
        for (auto c = std::next(p); c != list.end();) {
            PdTrayData& ct = c->m_value;
            ct.m_insertedSheets.clear();
            const unsigned char pIns = pt.m_tabData.m_nInsertion;
            // Page lists are compared only where an insertion needs them: they may be long.
            const auto samePages = [&] { return PdAreRangesEqual(p->m_ranges, c->m_ranges); };
            bool d = true;
            bool sameSheets = pt.m_nSheets == ct.m_nSheets;
            if (plugin) {
                d = pIns == ct.m_tabData.m_nInsertion &&
                    (pIns == PdNumberOf(PdTPPSInsert_e::kOff) || samePages());
                sameSheets =
                    pIns != PdNumberOf(PdTPPSInsert_e::kOff) || pt.m_nSheets == ct.m_nSheets;
            }
            if (!IsMergeablePageSetting(pt, ct, d, sameSheets, true)) {
                ++c;
                continue;
            }
            if (plugin && pt.IsTab() && pIns != PdNumberOf(PdTPPSInsert_e::kOff) && samePages()) {
                pt.m_nSheets =
                    static_cast<unsigned short>(std::max<unsigned short>(pt.m_nSheets, 1) + 1);
            }
            Absorb(*p, c, list);
        }
    }
}

// In plug-in mode tab insertions on the same pages join, except before the first page.
void JoinInsertions(PdTrayRanges_t& list) {
    for (auto p = list.begin(); p != list.end(); ++p) {
        PdTrayData const& pt = p->m_value;
        for (auto c = std::next(p); c != list.end();) {
            PdTrayData const& ct = c->m_value;
            const unsigned char pIns = pt.m_tabData.m_nInsertion;
            const bool first = !(pIns == PdNumberOf(PdTPPSInsert_e::kBefore) &&
                                 !p->m_ranges.empty() && p->m_ranges.front().m_nFrom == 1);
            const bool d =
                pIns == ct.m_tabData.m_nInsertion && pIns != PdNumberOf(PdTPPSInsert_e::kOff);
            if (IsMergeablePageSetting(pt, ct, d, pt.m_nSheets == ct.m_nSheets, first)) {
                Absorb(*p, c, list);
            } else {
                ++c;
            }
        }
    }
}

}  // namespace

void PdExpandPageTrayRanges(PdCoreData const& record, PdTrayRanges_t& list, int mode, bool plugin) {
    list.clear();
    if (!PdArePerPageSettingsGenerallyAllowed(record)) return;
    const bool tabs = PdAreTabsGenerallyAllowed(record);
    const bool blankOnly = PdAllowOnlyInsertBlankBefore1stPage(record);
    const bool imageShift = record.Member<DtTabImageShift>().Enum() == PdTabImageShift_e::kTrue;

    auto const& stored = record.Member<DtPageSpecificTrays>();
    // A member cut short still yields its whole entries.
    (void)PdDecodeToList(stored.Val(), DtPageSpecificTrays::kSize, list, imageShift, false);
    list.sort();
    if (!tabs || blankOnly) {
        list.remove_if(
            [&](Entry const& e) { return PdIsPerPageEntrySkipped(e.m_value, tabs, blankOnly); });
    }
    ExpandTabs(record, list, plugin);
    list.remove_if([](Entry const& e) {
        return e.m_ranges.empty() &&
               e.m_value.m_nPrintType != PdPPSPrintType_e::kInsertBlankBeforeFstPage;
    });
    if (mode != 1) return;
    JoinNeighbours(list, plugin);
    if (plugin) JoinInsertions(list);
}
