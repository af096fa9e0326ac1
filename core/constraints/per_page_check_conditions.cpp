#include "core/constraints/accessory_limits.h"
#include "core/constraints/per_page_check_steps.h"
#include "core/model/setting_values.h"

namespace pps {

bool IsPrintedPage(PdTrayData const& t) {
    return t.m_nPrintType == PdNumberOf(PdPPSPrintType_e::kSameAsBody) ||
           t.m_nPrintType == PdNumberOf(PdPPSPrintType_e::kPrintSingleSided) ||
           t.m_nPrintType == PdNumberOf(PdPPSPrintType_e::kPrintDoubleSided);
}

bool IsDoubleSided(PdCoreData const& core, PdTrayData const& t) {
    return t.m_nPrintType == PdNumberOf(PdPPSPrintType_e::kPrintDoubleSided) ||
           (t.m_nPrintType == PdNumberOf(PdPPSPrintType_e::kSameAsBody) &&
            Body<DtDuplex>(core) == PdNumberOf(PdDuplex_e::kTrue));
}

bool IsSingleSided(PdCoreData const& core, PdTrayData const& t) {
    return t.m_nPrintType == PdNumberOf(PdPPSPrintType_e::kPrintSingleSided) ||
           (t.m_nPrintType == PdNumberOf(PdPPSPrintType_e::kSameAsBody) &&
            Body<DtDuplex>(core) == PdNumberOf(PdDuplex_e::kFalse));
}

unsigned int Punch(PdCoreData const& core, PdTrayData const& t) {
    return t.m_nPunch == PdNumberOf(PdPPSPunch_e::kSameAsBody) ? Body<DtPunch>(core) + 1
                                                               : t.m_nPunch;
}

unsigned int Staple(PdCoreData const& core, PdTrayData const& t) {
    return t.m_nStaple == PdNumberOf(PdPPSStaple_e::kSameAsBody) ? Body<DtStaple>(core) + 1
                                                                 : t.m_nStaple;
}

bool IsPunched(PdCoreData const& core, PdTrayData const& t) {
    return Punch(core, t) > PdNumberOf(PdPPSPunch_e::kNone);
}

bool IsStapled(PdCoreData const& core, PdTrayData const& t) {
    return Staple(core, t) > PdNumberOf(PdPPSStaple_e::kNone);
}

bool IsCornerStaple(PdCoreData const& core, PdTrayData const& t) {
    unsigned int const s = Staple(core, t);
    return s == PdNumberOf(PdPPSStaple_e::k1Staple) ||
           s == PdNumberOf(PdPPSStaple_e::k1StapleLeft) ||
           s == PdNumberOf(PdPPSStaple_e::k1StapleRight);
}

bool IsTwoPointStaple(PdCoreData const& core, PdTrayData const& t) {
    unsigned int const s = Staple(core, t);
    return s >= PdNumberOf(PdPPSStaple_e::k2Staples) &&
           s <= PdNumberOf(PdPPSStaple_e::k2StaplesNarrow);
}

bool IsGlossy(PdCoreData const& core, PdTrayData const& t) {
    return t.m_nGlossy == PdNumberOf(PdPPSGlossy_e::kOn) ||
           (t.m_nGlossy == PdNumberOf(PdPPSGlossy_e::kSameAsBody) &&
            Body<DtGlossy>(core) == PdNumberOf(PdGlossy_e::kTrue));
}

bool IsFaceDown(PdCoreData const& core) {
    return Body<DtFaceUp>(core) != PdNumberOf(PdFaceUp_e::kTrue);
}

bool IsTabPaperWithUnsuitedFeed(PdTrayData const& t) {
    auto const size = static_cast<PdPageSize_e>(t.m_nPageSize);
    if (!PdIsTabPaper(size)) return false;
    return PdIsSefTabPaper(size) ? t.m_nFeedDir == PdNumberOf(PdPPSFeedDir_e::kLongEdge)
                                 : t.m_nFeedDir == PdNumberOf(PdPPSFeedDir_e::kShortEdge);
}

unsigned char PunchOff(PdCoreData const& core) {
    return Body<DtPunch>(core) != PdNumberOf(PdPunch_e::kNone) ? PdPPSPunch_e::kNone
                                                               : PdPPSPunch_e::kSameAsBody;
}

unsigned char StapleOff(PdCoreData const& core) {
    return Body<DtStaple>(core) != PdNumberOf(PdStaple_e::kNone) ? PdPPSStaple_e::kNone
                                                                 : PdPPSStaple_e::kSameAsBody;
}

unsigned char GlossyOff(PdCoreData const& core) {
    return Body<DtGlossy>(core) == PdNumberOf(PdGlossy_e::kTrue) ? PdPPSGlossy_e::kOff
                                                                 : PdPPSGlossy_e::kSameAsBody;
}

unsigned char FirstPostInserter(PdInstallableOptions const* options,
                                std::list<PdUniversalTray_e>* unavailable) {
    if (options == nullptr) return PdNumberOf(PdPPSInputSlot_e::kAuto);
    PdPPSInputSlot_e slot{};
    PdConvertTray(PdGetFirstAvailablePostInserter(*options, unavailable), slot);
    if (slot != PdPPSInputSlot_e::kPITray1 && slot != PdPPSInputSlot_e::kPITray2)
        return PdNumberOf(PdPPSInputSlot_e::kAuto);
    return static_cast<unsigned char>(slot);
}

unsigned int EntryMediaWeight(PdCoreData const& core, PdRangeOf<PdTrayData> const& entry) {
    return PdNumberOf(PdGetCurrentMediaData(core, entry).m_nWeight);
}

}  // namespace pps
