#include "core/constraints/accessory_limits.h"
#include "core/constraints/per_page_check_steps.h"

namespace pps {

bool IsPrintedPage(PdTrayData const& t) {
    return t.m_nPrintType == sc_nSameAsBody || t.m_nPrintType == sc_nSingleSided ||
           t.m_nPrintType == sc_nDoubleSided;
}

bool IsDoubleSided(PdCoreData const& core, PdTrayData const& t) {
    return t.m_nPrintType == sc_nDoubleSided ||
           (t.m_nPrintType == sc_nSameAsBody && Body<DtDuplex>(core) == PdDuplex_e::kTrue);
}

bool IsSingleSided(PdCoreData const& core, PdTrayData const& t) {
    return t.m_nPrintType == sc_nSingleSided ||
           (t.m_nPrintType == sc_nSameAsBody && Body<DtDuplex>(core) == PdDuplex_e::kFalse);
}

unsigned int Punch(PdCoreData const& core, PdTrayData const& t) {
    return t.m_nPunch == sc_nSameAsBody ? Body<DtPunch>(core) + 1 : t.m_nPunch;
}

unsigned int Staple(PdCoreData const& core, PdTrayData const& t) {
    return t.m_nStaple == sc_nSameAsBody ? Body<DtStaple>(core) + 1 : t.m_nStaple;
}

bool IsPunched(PdCoreData const& core, PdTrayData const& t) {
    return Punch(core, t) > sc_nPunchNone;
}

bool IsStapled(PdCoreData const& core, PdTrayData const& t) {
    return Staple(core, t) > sc_nStapleNone;
}

bool IsCornerStaple(PdCoreData const& core, PdTrayData const& t) {
    unsigned int const s = Staple(core, t);
    return s == sc_nStaple1 || s == sc_nStaple1Left || s == sc_nStaple1Right;
}

bool IsTwoPointStaple(PdCoreData const& core, PdTrayData const& t) {
    unsigned int const s = Staple(core, t);
    return s >= sc_nStaple2 && s <= sc_nStaple2Narrow;
}

bool IsGlossy(PdCoreData const& core, PdTrayData const& t) {
    return t.m_nGlossy == sc_nGlossyOn ||
           (t.m_nGlossy == sc_nSameAsBody && Body<DtGlossy>(core) == PdGlossy_e::kTrue);
}

bool IsFaceDown(PdCoreData const& core) { return Body<DtFaceUp>(core) != PdFaceUp_e::kTrue; }

bool IsTabPaperWithUnsuitedFeed(PdTrayData const& t) {
    auto const size = static_cast<PdPageSize_e>(t.m_nPageSize);
    if (!PdIsTabPaper(size)) return false;
    return PdIsSefTabPaper(size) ? t.m_nFeedDir == sc_nFeedLong : t.m_nFeedDir == sc_nFeedShort;
}

unsigned char PunchOff(PdCoreData const& core) {
    return Body<DtPunch>(core) != PdPunch_e::kNone ? sc_nPunchNone : sc_nSameAsBody;
}

unsigned char StapleOff(PdCoreData const& core) {
    return Body<DtStaple>(core) != PdStaple_e::kNone ? sc_nStapleNone : sc_nSameAsBody;
}

unsigned char GlossyOff(PdCoreData const& core) {
    return Body<DtGlossy>(core) == PdGlossy_e::kTrue ? sc_nGlossyOff : sc_nSameAsBody;
}

unsigned char FirstPostInserter(PdInstallableOptions const* options,
                                std::list<PdUniversalTray_e>* unavailable) {
    if (options == nullptr) return sc_nSlotAuto;
    PdPPSInputSlot_e slot{};
    PdConvertTray(PdGetFirstAvailablePostInserter(*options, unavailable), slot);
    unsigned int const n = slot;
    return n == sc_nSlotPITray1 || n == sc_nSlotPITray2 ? static_cast<unsigned char>(n)
                                                        : sc_nSlotAuto;
}

unsigned int EntryMediaWeight(PdCoreData const& core, PdRangeOf<PdTrayData> const& entry) {
    return PdGetCurrentMediaData(core, entry).m_nWeight;
}

}  // namespace pps
