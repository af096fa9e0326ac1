// The rule of N-up: the layouts and features that cannot go with several pages on a sheet are
// switched off, then the binding side, the final page size and the per-page settings follow.

#include "core/constraints/binding_side_rules.h"
#include "core/constraints/change_rule_list.h"
#include "core/constraints/page_size_check.h"
#include "core/constraints/pps_constraints.h"

namespace {

constexpr unsigned int sc_orderA[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr unsigned int sc_orderB[] = {1, 3, 5, 7, 9, 11, 2, 4, 6, 8, 10, 12};

// For a in `order`: when N-up is a and `condition` holds, `effect`.
template <typename Condition, typename Effect>
void Run(PdCoreData const& core, unsigned int const (&order)[12], Condition&& condition,
         Effect&& effect) {
    for (unsigned int const a : order) {
        if (PdHolds<DtNUpCount>(core, a) && condition()) effect();
    }
}

void SwitchOffLayout(PdCoreData& core, PdConstrainedSetExParams& params, unsigned int a,
                     unsigned int b) {
    if (PdHolds<DtNUpCount>(core, a) && params.IsTouchable<DtLayout>(core) &&
        PdHolds<DtLayout>(core, b)) {
        PdRuleSet<DtLayout>(core, params, PdLayout_e::kNone);
    }
}

void SwitchOffLayouts(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (unsigned int const b : {1u, 3u, 4u, 5u, 6u}) {
        for (unsigned int const a : sc_orderA) SwitchOffLayout(core, params, a, b);
    }
    for (unsigned int pair = 1; pair <= 11; pair += 2) {
        for (unsigned int const b : {7u, 8u, 9u, 10u}) {
            SwitchOffLayout(core, params, pair, b);
            SwitchOffLayout(core, params, pair + 1, b);
        }
    }
    for (unsigned int const b : {11u, 12u}) {
        for (unsigned int const a : sc_orderA) SwitchOffLayout(core, params, a, b);
    }
}

// Run of a change rule: for a in `order`, when N-up is a, Dt touchable and `from`: Dt := to.
template <typename Dt>
void ChangeRun(PdCoreData& core, PdConstrainedSetExParams& params, unsigned int const (&order)[12],
               PdValue_t<Dt> from, PdValue_t<Dt> to) {
    Run(
        core, order, [&] { return params.IsTouchable<Dt>(core) && PdHolds<Dt>(core, from); },
        [&] { PdRuleSet<Dt>(core, params, to); });
}

void SwitchOffFeatures(PdCoreData& core, PdConstrainedSetExParams& params) {
    ChangeRun<DtBookletSplitting>(core, params, sc_orderB, PdBookletSplitting_e::kTrue,
                                  PdBookletSplitting_e::kFalse);
    ChangeRun<DtMixedSize>(core, params, sc_orderB, PdMixedSize_e::kTrue, PdMixedSize_e::kFalse);
    ChangeRun<DtCollate>(core, params, sc_orderA, PdCollate_e::kGroup, PdCollate_e::kSort);
    ChangeRun<DtCutMarkScope>(core, params, sc_orderA, PdCutMarkScope_e::kPerPage,
                              PdCutMarkScope_e::kPerSheet);
    ChangeRun<DtTrimLine>(core, params, sc_orderA, PdTrimLine_e::kSolidLine, PdTrimLine_e::kOff);
    ChangeRun<DtTrimLine>(core, params, sc_orderA, PdTrimLine_e::kBrokenLine, PdTrimLine_e::kOff);
    ChangeRun<DtImposQuality>(core, params, sc_orderA, PdImposQuality_e::kHigh,
                              PdImposQuality_e::kNormal);
    ChangeRun<DtBookletBlankInsertion>(core, params, sc_orderA, PdBookletBlankInsertion_e::kTrue,
                                       PdBookletBlankInsertion_e::kFalse);
    auto const booklet = [&] { return PdHolds<DtLayout>(core, PdLayout_e::kBooklet); };
    Run(
        core, sc_orderB,
        [&] {
            return booklet() && params.IsTouchable<DtFullBleed>(core) &&
                   PdHolds<DtFullBleed>(core, PdFullBleed_e::kTrue);
        },
        [&] { PdRuleSet<DtFullBleed>(core, params, PdFullBleed_e::kFalse); });
    Run(
        core, sc_orderB,
        [&] {
            return booklet() && params.IsTouchable<DtScaleToFit>(core) &&
                   PdHolds<DtScaleToFit>(core, PdScaleToFit_e::kTrue);
        },
        [&] { PdRuleSet<DtScaleToFit>(core, params, PdScaleToFit_e::kFalse); });
    auto const always = [] { return true; };
    Run(core, sc_orderA, always, [&] { PdForceSet<DtGutter>(core, params, 0); });
    Run(core, sc_orderA, always, [&] { PdForceSet<DtCreep>(core, params, 0); });
    ChangeRun<DtCreepInputUnit>(core, params, sc_orderA, PdCreepInputUnit_e::kAllSheets,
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
