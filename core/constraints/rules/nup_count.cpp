// The rule of N-up: the layouts and features that cannot go with several pages on a sheet are
// switched off, then the binding side, the final page size and the per-page settings follow.

#include "core/constraints/binding_side_rules.h"
#include "core/constraints/change_rule_list.h"
#include "core/constraints/page_size_check.h"
#include "core/constraints/pps_constraints.h"

namespace {

constexpr PdNUpCount_e kOrderA[] = {
    PdNUpCount_e::k2, PdNUpCount_e::k2Reverse, PdNUpCount_e::k4,  PdNUpCount_e::k4Reverse,
    PdNUpCount_e::k6, PdNUpCount_e::k6Reverse, PdNUpCount_e::k8,  PdNUpCount_e::k8Reverse,
    PdNUpCount_e::k9, PdNUpCount_e::k9Reverse, PdNUpCount_e::k16, PdNUpCount_e::k16Reverse};
constexpr PdNUpCount_e kOrderB[] = {
    PdNUpCount_e::k2,        PdNUpCount_e::k4,        PdNUpCount_e::k6,
    PdNUpCount_e::k8,        PdNUpCount_e::k9,        PdNUpCount_e::k16,
    PdNUpCount_e::k2Reverse, PdNUpCount_e::k4Reverse, PdNUpCount_e::k6Reverse,
    PdNUpCount_e::k8Reverse, PdNUpCount_e::k9Reverse, PdNUpCount_e::k16Reverse};
// Each N-up count with its reverse order.
constexpr PdNUpCount_e sc_pairs[][2] = {
    {PdNUpCount_e::k2, PdNUpCount_e::k2Reverse}, {PdNUpCount_e::k4, PdNUpCount_e::k4Reverse},
    {PdNUpCount_e::k6, PdNUpCount_e::k6Reverse}, {PdNUpCount_e::k8, PdNUpCount_e::k8Reverse},
    {PdNUpCount_e::k9, PdNUpCount_e::k9Reverse}, {PdNUpCount_e::k16, PdNUpCount_e::k16Reverse}};

// For a in `order`: when N-up is a and `condition` holds, `effect`.
template <typename Condition, typename Effect>
void Run(PdCoreData const& core, PdNUpCount_e const (&order)[12], Condition&& condition,
         Effect&& effect) {
    for (PdNUpCount_e const a : order) {
        if (PdHolds<DtNUpCount>(core, a) && condition()) effect();
    }
}

void SwitchOffLayout(PdCoreData& core, PdConstrainedSetExParams& params, PdNUpCount_e a,
                     PdLayout_e b) {
    if (PdHolds<DtNUpCount>(core, a) && params.IsTouchable<DtLayout>(core) &&
        PdHolds<DtLayout>(core, b)) {
        PdRuleSet<DtLayout>(core, params, PdLayout_e::kNone);
    }
}

void SwitchOffLayouts(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdLayout_e const b :
         {PdLayout_e::kAdhBinding, PdLayout_e::k2in1, PdLayout_e::k4in1Horizontal,
          PdLayout_e::k4in1Vertical, PdLayout_e::k2Repeat}) {
        for (PdNUpCount_e const a : kOrderA) SwitchOffLayout(core, params, a, b);
    }
    for (auto const& pair : sc_pairs) {
        for (PdLayout_e const b :
             {PdLayout_e::k2RepeatReverseLeft, PdLayout_e::k2RepeatReverseRight,
              PdLayout_e::k2RepeatReverseTop, PdLayout_e::k2RepeatReverseBottom}) {
            SwitchOffLayout(core, params, pair[0], b);
            SwitchOffLayout(core, params, pair[1], b);
        }
    }
    for (PdLayout_e const b : {PdLayout_e::k4Repeat, PdLayout_e::k8Repeat}) {
        for (PdNUpCount_e const a : kOrderA) SwitchOffLayout(core, params, a, b);
    }
}

// Run of a change rule: for a in `order`, when N-up is a, Dt touchable and `from`: Dt := to.
template <typename Dt>
void ChangeRun(PdCoreData& core, PdConstrainedSetExParams& params, PdNUpCount_e const (&order)[12],
               PdValue_t<Dt> from, PdValue_t<Dt> to) {
    Run(
        core, order, [&] { return params.IsTouchable<Dt>(core) && PdHolds<Dt>(core, from); },
        [&] { PdRuleSet<Dt>(core, params, to); });
}

void SwitchOffFeatures(PdCoreData& core, PdConstrainedSetExParams& params) {
    ChangeRun<DtBookletSplitting>(core, params, kOrderB, PdBookletSplitting_e::kTrue,
                                  PdBookletSplitting_e::kFalse);
    ChangeRun<DtMixedSize>(core, params, kOrderB, PdMixedSize_e::kTrue, PdMixedSize_e::kFalse);
    ChangeRun<DtCollate>(core, params, kOrderA, PdCollate_e::kGroup, PdCollate_e::kSort);
    ChangeRun<DtCutMarkScope>(core, params, kOrderA, PdCutMarkScope_e::kPerPage,
                              PdCutMarkScope_e::kPerSheet);
    ChangeRun<DtTrimLine>(core, params, kOrderA, PdTrimLine_e::kSolidLine, PdTrimLine_e::kOff);
    ChangeRun<DtTrimLine>(core, params, kOrderA, PdTrimLine_e::kBrokenLine, PdTrimLine_e::kOff);
    ChangeRun<DtImposQuality>(core, params, kOrderA, PdImposQuality_e::kHigh,
                              PdImposQuality_e::kNormal);
    ChangeRun<DtBookletBlankInsertion>(core, params, kOrderA, PdBookletBlankInsertion_e::kTrue,
                                       PdBookletBlankInsertion_e::kFalse);
    auto const booklet = [&] { return PdHolds<DtLayout>(core, PdLayout_e::kBooklet); };
    Run(
        core, kOrderB,
        [&] {
            return booklet() && params.IsTouchable<DtFullBleed>(core) &&
                   PdHolds<DtFullBleed>(core, PdFullBleed_e::kTrue);
        },
        [&] { PdRuleSet<DtFullBleed>(core, params, PdFullBleed_e::kFalse); });
    Run(
        core, kOrderB,
        [&] {
            return booklet() && params.IsTouchable<DtScaleToFit>(core) &&
                   PdHolds<DtScaleToFit>(core, PdScaleToFit_e::kTrue);
        },
        [&] { PdRuleSet<DtScaleToFit>(core, params, PdScaleToFit_e::kFalse); });
    auto const always = [] { return true; };
    Run(core, kOrderA, always, [&] { PdForceSet<DtGutter>(core, params, 0); });
    Run(core, kOrderA, always, [&] { PdForceSet<DtCreep>(core, params, 0); });
    ChangeRun<DtCreepInputUnit>(core, params, kOrderA, PdCreepInputUnit_e::kAllSheets,
                                PdCreepInputUnit_e::kPerSheet);
}

void NUpRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    SwitchOffLayouts(core, params);
    SwitchOffFeatures(core, params);
    if (!PdHolds<DtNUpCount>(core, PdNUpCount_e::k1) &&
        PdHolds<DtLayout>(core, PdLayout_e::kBooklet)) {
        PdForceSet<DtZoom>(core, params, 100);
    }
    MatchBindingToOrientation(core, params);
    MatchBindingToFinalPage(core, params);
}

}  // namespace

template <>
void ConstrainedSetEx<DtNUpCount>(PdCoreData& core, DtNUpCount::ConstMember_t value,
                                  PdConstrainedSetExParams& params) {
    PdRuleFrame<DtNUpCount>(
        core, value, params, [&] { NUpRules(core, params); },
        [&] {
            CheckPageSizeConstraints(core, params);
            CheckPpsConstraints(core, params);
        });
}
