#include "core/constraints/accessory_limits.h"
#include "core/constraints/per_page_check_steps.h"
#include "core/model/setting_values.h"

namespace pps {

bool IsPrintedPage(PdTrayData const& t) {
    return t.m_nPrintType == PdPPSPrintType_e::kSameAsBody ||
           t.m_nPrintType == PdPPSPrintType_e::kPrintSingleSided ||
           t.m_nPrintType == PdPPSPrintType_e::kPrintDoubleSided;
}

bool IsDoubleSided(PdCoreData const& core, PdTrayData const& t) {
    return t.m_nPrintType == PdPPSPrintType_e::kPrintDoubleSided ||
           (t.m_nPrintType == PdPPSPrintType_e::kSameAsBody &&
            Body<DtDuplex>(core) == PdDuplex_e::kTrue);
}

bool IsSingleSided(PdCoreData const& core, PdTrayData const& t) {
    return t.m_nPrintType == PdPPSPrintType_e::kPrintSingleSided ||
           (t.m_nPrintType == PdPPSPrintType_e::kSameAsBody &&
            Body<DtDuplex>(core) == PdDuplex_e::kFalse);
}

PdPPSPunch_e Punch(PdCoreData const& core, PdTrayData const& t) {
    return t.m_nPunch == PdPPSPunch_e::kSameAsBody ? PdPpsPunch(Body<DtPunch>(core)) : t.m_nPunch;
}

PdPPSStaple_e Staple(PdCoreData const& core, PdTrayData const& t) {
    return t.m_nStaple == PdPPSStaple_e::kSameAsBody ? PdPpsStaple(Body<DtStaple>(core))
                                                     : t.m_nStaple;
}

bool IsPunched(PdCoreData const& core, PdTrayData const& t) {
    return Punch(core, t) > PdPPSPunch_e::kNone;
}

bool IsStapled(PdCoreData const& core, PdTrayData const& t) {
    return Staple(core, t) > PdPPSStaple_e::kNone;
}

namespace {

// The entry's staple is the per-page value of one of the job's `staples`.
bool StapleIsOneOf(PdCoreData const& core, PdTrayData const& t,
                   PdValueList<PdStaple_e> const& staples) {
    for (PdStaple_e const staple : staples) {
        if (Staple(core, t) == PdPpsStaple(staple)) return true;
    }
    return false;
}

}  // namespace

bool IsCornerStaple(PdCoreData const& core, PdTrayData const& t) {
    return StapleIsOneOf(core, t, kOnePoint);
}

bool IsTwoPointStaple(PdCoreData const& core, PdTrayData const& t) {
    return StapleIsOneOf(core, t, kTwoPoints);
}

bool IsGlossy(PdCoreData const& core, PdTrayData const& t) {
    return t.m_nGlossy == PdPPSGlossy_e::kOn ||
           (t.m_nGlossy == PdPPSGlossy_e::kSameAsBody && Body<DtGlossy>(core) == PdGlossy_e::kTrue);
}

bool IsFaceDown(PdCoreData const& core) { return Body<DtFaceUp>(core) != PdFaceUp_e::kTrue; }

bool IsTabPaperWithUnsuitedFeed(PdTrayData const& t) {
    PdPageSize_e const size = t.m_nPageSize;
    if (!PdIsTabPaper(size)) return false;
    return PdIsSefTabPaper(size) ? t.m_nFeedDir == PdPPSFeedDir_e::kLongEdge
                                 : t.m_nFeedDir == PdPPSFeedDir_e::kShortEdge;
}

PdPPSPunch_e PunchOff(PdCoreData const& core) {
    return Body<DtPunch>(core) != PdPunch_e::kNone ? PdPPSPunch_e::kNone
                                                   : PdPPSPunch_e::kSameAsBody;
}

PdPPSStaple_e StapleOff(PdCoreData const& core) {
    return Body<DtStaple>(core) != PdStaple_e::kNone ? PdPPSStaple_e::kNone
                                                     : PdPPSStaple_e::kSameAsBody;
}

PdPPSGlossy_e GlossyOff(PdCoreData const& core) {
    return Body<DtGlossy>(core) == PdGlossy_e::kTrue ? PdPPSGlossy_e::kOff
                                                     : PdPPSGlossy_e::kSameAsBody;
}

PdPPSInputSlot_e FirstPostInserter(PdInstallableOptions const* options,
                                   std::list<PdUniversalTray_e>* unavailable) {
    if (options == nullptr) return PdPPSInputSlot_e::kAuto;
    PdPPSInputSlot_e slot{};
    PdConvertTray(PdGetFirstAvailablePostInserter(*options, unavailable), slot);
    if (slot != PdPPSInputSlot_e::kPITray1 && slot != PdPPSInputSlot_e::kPITray2)
        return PdPPSInputSlot_e::kAuto;
    return slot;
}

PdMediaWeightAuto_e EntryMediaWeight(PdCoreData const& core, PdRangeOf<PdTrayData> const& entry) {
    return PdGetCurrentMediaData(core, entry).m_nWeight;
}

}  // namespace pps
