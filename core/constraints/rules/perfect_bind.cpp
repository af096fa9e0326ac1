// Perfect binding: the two slits follow each other, and the paper comes from a profile exactly
// when one is chosen.

#include "core/constraints/feature_range.h"
#include "core/constraints/rule_frame.h"

namespace {

// The perfect-binding paper profile index that chooses no profile.

// The two perfect-binding slits follow each other.
template <typename Other>
void FollowingSlitRule(PdCoreData& core, PdConstrainedSetExParams& params, unsigned int t) {
    if (!params.IsTouchable<Other>(core) || core.Member<Other>().Val() == t) return;
    PdRuleSet<Other>(core, params, PdLimitToFeatureRange<Other>(t));
}

}  // namespace

template <>
void ConstrainedSetEx<DtPerfectBindSlitPositionTop>(
    PdCoreData& core, DtPerfectBindSlitPositionTop::ConstMember_t value,
    PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPerfectBindSlitPositionTop>(core, value, params, [&] {
        FollowingSlitRule<DtPerfectBindSlitPositionBottom>(core, params, value);
    });
}

template <>
void ConstrainedSetEx<DtPerfectBindSlitPositionBottom>(
    PdCoreData& core, DtPerfectBindSlitPositionBottom::ConstMember_t value,
    PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPerfectBindSlitPositionBottom>(core, value, params, [&] {
        FollowingSlitRule<DtPerfectBindSlitPositionTop>(core, params, value);
    });
}

template <>
void ConstrainedSetEx<DtPerfectBindPaperSize>(PdCoreData& core,
                                              DtPerfectBindPaperSize::ConstMember_t value,
                                              PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPerfectBindPaperSize>(core, value, params, [&] {
        if (!PdRuleIs<DtPerfectBindPaperSize>(core, params,
                                              PdPerfectBindPaperSize_e::kPaperProfile) &&
            params.IsTouchable<DtPerfectBindPaperProfileIndex>(core) &&
            !PdRuleIs<DtPerfectBindPaperProfileIndex>(core, params,
                                                      PdPerfectBindPaperProfileIndex_e::kNone)) {
            PdRuleSet<DtPerfectBindPaperProfileIndex>(core, params,
                                                      PdPerfectBindPaperProfileIndex_e::kNone);
        }
    });
}

template <>
void ConstrainedSetEx<DtPerfectBindPaperProfileIndex>(
    PdCoreData& core, DtPerfectBindPaperProfileIndex::ConstMember_t value,
    PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPerfectBindPaperProfileIndex>(core, value, params, [&] {
        if (!PdRuleIs<DtPerfectBindPaperProfileIndex>(core, params,
                                                      PdPerfectBindPaperProfileIndex_e::kNone) &&
            params.IsTouchable<DtPerfectBindPaperSize>(core) &&
            !PdRuleIs<DtPerfectBindPaperSize>(core, params,
                                              PdPerfectBindPaperSize_e::kPaperProfile)) {
            PdRuleSet<DtPerfectBindPaperSize>(core, params,
                                              PdPerfectBindPaperSize_e::kPaperProfile);
        }
        if (PdRuleIs<DtPerfectBindPaperProfileIndex>(core, params,
                                                     PdPerfectBindPaperProfileIndex_e::kNone)) {
            PdChangeRule<DtPerfectBindPaperSize>(core, params,
                                                 PdPerfectBindPaperSize_e::kPaperProfile,
                                                 PdPerfectBindPaperSize_e::kCustomSize);
        }
    });
}
