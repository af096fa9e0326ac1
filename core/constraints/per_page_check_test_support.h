#pragma once
// Fixture pieces for the per-page check tests: a record whose catalogues forbid nothing unless a
// test says so, per-page entries and a readable form of an entry.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/per_page_check.h"
#include "core/model/defaults.h"
#include "core/model/setting_values.h"

// While alive, every size and media use of the catalogues allows everything.
class PpsOpenCatalogues {
public:
    PpsOpenCatalogues() {
        for (unsigned int kind = 0; kind < kPaperSizeConstraintKinds; ++kind)
            m_sizes.push_back(std::make_unique<PdPaperSizeCatalogueOverride>(
                static_cast<PdPaperSizeConstraint_e>(kind), std::vector<PdPaperSizeConstraint>{}));
        for (unsigned int kind = 0; kind < kMediaDataConstraintKinds; ++kind)
            m_media.push_back(std::make_unique<PdMediaCatalogueOverride>(
                static_cast<PdMediaDataConstraint_e>(kind), std::vector<MediaDataConstraint>{}));
    }

private:
    std::vector<std::unique_ptr<PdPaperSizeCatalogueOverride>> m_sizes;
    std::vector<std::unique_ptr<PdMediaCatalogueOverride>> m_media;
};

template <typename Dt>
void PpsSet(PdCoreData& core, PdValue_t<Dt> value) {
    core.Member<Dt>().Set(value);
}

// A neutral job: simplex, no finishing, face down, automatic tray, A4.

inline PdCoreData PpsBody() {
    PdCoreData core = PdGetCoreDefaults();
    PpsSet<DtPageSize>(core, PdPageSize_e::kA4);
    PpsSet<DtTargetPaperSize>(core, PdTargetPaperSize_e::kAuto);
    PpsSet<DtDuplex>(core, PdDuplex_e::kFalse);
    PpsSet<DtFaceUp>(core, PdFaceUp_e::kFalse);
    PpsSet<DtInputSlot>(core, PdInputSlot_e::kAuto);
    PpsSet<DtStaple>(core, PdStaple_e::kNone);
    PpsSet<DtPunch>(core, PdPunch_e::kNone);
    PpsSet<DtFold>(core, PdFold_e::kNone);
    PpsSet<DtGlossy>(core, PdGlossy_e::kFalse);
    PpsSet<DtLayout>(core, PdLayout_e::kNone);
    PpsSet<DtCollate>(core, PdCollate_e::kSort);
    PpsSet<DtMediaTypeAuto>(core, PdMediaTypeAuto_e::kNoSet);
    PpsSet<DtMediaWeightAuto>(core, PdMediaWeightAuto_e::kNoSet);
    return core;
}

// An entry with its own size A4 (page size 1) and one page range.
inline PdRangeOf<PdTrayData> PpsA4Entry() {
    PdRangeOf<PdTrayData> entry;
    entry.m_value.m_paperCode = "A4";
    entry.m_value.m_nPageSize = PdPageSize_e::kA4;
    entry.m_value.m_nWidth = 210000;
    entry.m_value.m_nHeight = 297000;
    entry.m_ranges.push_back(PdPageRange{3, 4});
    return entry;
}

// A size row forbidding target paper size `target` (page size + 2) in `feed` (0 both).
inline PdPaperSizeConstraint PpsForbidden(unsigned int target, unsigned int feed = 0) {
    return PdPaperSizeConstraint{target, feed, 0, 0, 0, 0};
}

// The fields the checks change, in one line.
inline std::string PpsDescribe(PdRangeOf<PdTrayData> const& entry) {
    PdTrayData const& t = entry.m_value;
    std::string code;
    for (char const ch : t.m_paperCode) {
        auto const c = static_cast<unsigned char>(ch);
        char hex[4];
        std::snprintf(hex, sizeof hex, c < 0x20 || c > 0x7E ? "%02x" : "%c", c);
        code += hex;
    }
    char text[200];
    std::snprintf(text, sizeof text,
                  "pt%u slot%u sheets%u size%u/%s prof%u p%u s%u fs%u feed%u g%u r%zu",
                  PdNumberOf(t.m_nPrintType), PdNumberOf(t.m_nTray), t.m_nSheets,
                  PdNumberOf(t.m_nPageSize), code.c_str(), t.m_nPaperProfile,
                  PdNumberOf(t.m_nPunch), PdNumberOf(t.m_nStaple), PdNumberOf(t.m_nFinishStapling),
                  PdNumberOf(t.m_nFeedDir), PdNumberOf(t.m_nGlossy), entry.m_ranges.size());
    return text;
}
