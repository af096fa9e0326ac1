// The target paper size: a main paper profile stays chosen only while the job is printed on its
// paper, heavy paper in the automatic tray and trays 1 and 2 repairs the size it is fed at, and
// book-spread mode and poster printing give way to the choice.

#include "core/constraints/page_size_check.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/pps_constraints.h"
#include "core/model/paper_conversions.h"
#include "core/model/paper_numberings.h"
#include "core/model/setting_values.h"

namespace {

bool IsMainProfileWithPageSize(PdCoreData const& core) {
    return !PdIsPaperProfileWithNoPageSize(PaperProfileFeatures_MainPaper, core);
}

// A profile with a page size of its own no longer fits a job printed on another size. The
// companions go with the index whatever they hold, also while they stand on the stack.
void ReleaseMainPaperProfile(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (core.Member<DtMainPaperProfileIndex>().Enum() == PdMainPaperProfileIndex_e::kNone ||
        !params.IsTouchable<DtMainPaperProfileIndex>(core) || !IsMainProfileWithPageSize(core) ||
        core.Member<DtTargetPaperSize>().Enum() == PdTargetPaperSize_e::kPaperProfile) {
        return;
    }
    PdRuleSet<DtMainPaperProfileIndex>(core, params, PdMainPaperProfileIndex_e::kNone);
    PdRuleClear<DtMainPaperProfileFeedDir>(core, params);
    PdRuleClear<DtMainPaperProfileMediaType>(core, params);
    PdRuleClear<DtMainPaperProfileMediaWeight>(core, params);
    PdRuleClear<DtMainPaperProfileMediaColor>(core, params);
    PdRuleSet<DtMainPaperProfileCustomMediaColorName>(core, params, "");
    PdRuleClear<DtMainPaperProfileMediaPrepunched>(core, params);
    PdRuleClear<DtMainPaperProfileWidth>(core, params);
    PdRuleClear<DtMainPaperProfileHeight>(core, params);
    PdRuleClear<DtMainPaperProfileSize>(core, params);
}

// The feed direction is untouchable while a profile is chosen, so only the stack is asked. A
// profile's feed direction that names no direction is not copied.
void FollowProfileFeedDir(PdCoreData& core, PdConstrainedSetExParams& params) {
    unsigned int const profileFeed = core.Member<DtMainPaperProfileFeedDir>().Val();
    if (core.Member<DtMainPaperProfileIndex>().Enum() == PdMainPaperProfileIndex_e::kNone ||
        PdIsTraitInTraits(params.m_stack, core.Member<DtFeedDir>()) ||
        core.Member<DtTargetPaperSize>().Enum() != PdTargetPaperSize_e::kPaperProfile ||
        core.Member<DtFeedDir>().Val() == profileFeed ||
        profileFeed > PdNumberOf(PdFeedDir_e::kShortEdge)) {
        return;
    }
    PdRuleSet<DtFeedDir>(core, params, PdValueOfNumber<DtFeedDir>(profileFeed));
}

template <typename DtWeight>
void CheckHeavyPaper(PdCoreData& core, PdConstrainedSetExParams& params, PdInputSlot_e slot,
                     PdEnum_t<DtWeight> weight, PdPaperSizeConstraint_e kind) {
    auto const inForce = [slot, weight](PdCoreData const& record) {
        return record.Member<DtInputSlot>().Enum() == slot &&
               record.Member<DtWeight>().Enum() == weight;
    };
    ResolvePaperSizeConstraint<DtWeight>(core, params, inForce, kind, PdEnum_t<DtWeight>::kNoSet,
                                         PdBestSizeLarge);
}

void TargetPaperSizeRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    ReleaseMainPaperProfile(core, params);
    FollowProfileFeedDir(core, params);
    CheckPageSizeConstraints(core, params);
    CheckHeavyPaper<DtMediaWeightAuto>(core, params, PdInputSlot_e::kAuto,
                                       PdMediaWeightAuto_e::kThick9,
                                       PdPaperSizeConstraintAutoTrayThick9);
    CheckHeavyPaper<DtMediaWeightAuto>(core, params, PdInputSlot_e::kAuto,
                                       PdMediaWeightAuto_e::kThick8,
                                       PdPaperSizeConstraintAutoTrayThick8);
    CheckHeavyPaper<DtMediaWeightAuto>(core, params, PdInputSlot_e::kAuto,
                                       PdMediaWeightAuto_e::kThick7,
                                       PdPaperSizeConstraintAutoTrayThick7);
    CheckHeavyPaper<DtMediaWeightTray1>(core, params, PdInputSlot_e::kTray1,
                                        PdMediaWeightTray1_e::kThick7,
                                        PdPaperSizeConstraintTray1Thick7);
    CheckHeavyPaper<DtMediaWeightTray2>(core, params, PdInputSlot_e::kTray2,
                                        PdMediaWeightTray2_e::kThick7,
                                        PdPaperSizeConstraintTray2Thick7);
    if (core.Member<DtTargetPaperSize>().Enum() != PdTargetPaperSize_e::kAuto) {
        PdChangeRule<DtMixedSize>(core, params, PdMixedSize_e::kTrue, PdMixedSize_e::kFalse);
    } else {
        for (PdPosterPrint_e const poster :
             PdEnumRange(PdPosterPrint_e::kCentral, PdPosterPrint_e::kCentralDivided)) {
            PdChangeRule<DtPosterPrint>(core, params, poster, PdPosterPrint_e::kOff);
        }
    }
}

}  // namespace

template <>
void ConstrainedSetEx<DtTargetPaperSize>(PdCoreData& core, DtTargetPaperSize::ConstMember_t value,
                                         PdConstrainedSetExParams& params) {
    PdRuleFrame<DtTargetPaperSize>(
        core, value, params, [&] { TargetPaperSizeRules(core, params); },
        [&] { CheckPpsConstraints(core, params); });
}
