// The rule of N-up: the layouts and features that cannot go with several pages on a sheet are
// switched off, then the binding side, the final page size and the per-page settings follow.

#include "core/constraints/binding_side_rules.h"
#include "core/constraints/change_rule_list.h"
#include "core/constraints/page_size_check.h"
#include "core/constraints/pps_constraints.h"

namespace {

// For a in `order`: when N-up is a and `condition` holds, `effect`.
template <typename Condition, typename Effect>
void Run(PdCoreData const& core, PdValueList<PdNUpCount_e> const& order, Condition&& condition,
         Effect&& effect) {
    // N-up is read again on each pass, so the effect runs on the pass whose entry equals the
    // stored count. With k4 stored, the passes for other counts do nothing; a count that is not in
    // the list gets no effect at all.
    for (PdNUpCount_e const a : order) {
        if (PdHolds<DtNUpCount>(core, a) && condition()) effect();
    }
}

// Ends layout b when the N-up count is a. The touchable test comes before the layout is compared,
// so a layout that may not be changed is left alone even when it conflicts.
void SwitchOffLayout(PdCoreData& core, PdConstrainedSetExParams& params, PdNUpCount_e a,
                     PdLayout_e b) {
    if (PdHolds<DtNUpCount>(core, a) && params.IsTouchable<DtLayout>(core) &&
        PdHolds<DtLayout>(core, b)) {
        PdRuleSet<DtLayout>(core, params, PdLayout_e::kNone);
    }
}

void SwitchOffLayouts(PdCoreData& core, PdConstrainedSetExParams& params) {
    // Every listed layout is tried against every listed count. The booklet is not ended by this,
    // and the later steps for full bleed, scale to fit and zoom depend on that.
    for (PdLayout_e const b : kLayoutsOffInNUp) {
        for (PdNUpCount_e const a : kUpsInOrder) SwitchOffLayout(core, params, a, b);
    }
}

// Run of a change rule: for a in `order`, when N-up is a, Dt touchable and `from`: Dt := to.
template <typename Dt>
void ChangeRun(PdCoreData& core, PdConstrainedSetExParams& params,
               PdValueList<PdNUpCount_e> const& order, PdValue_t<Dt> from, PdValue_t<Dt> to) {
    // Both lambdas capture by reference, so the setting is read at the moment of the pass and not
    // when the run is set up.
    Run(
        core, order, [&] { return params.IsTouchable<Dt>(core) && PdHolds<Dt>(core, from); },
        [&] { PdRuleSet<Dt>(core, params, to); });
}

// Runs after the layouts are settled, since two of its steps ask whether the layout is still a
// booklet.
void SwitchOffFeatures(PdCoreData& core, PdConstrainedSetExParams& params) {
    ChangeRun<DtBookletSplitting>(core, params, kUpsForwardFirst, PdBookletSplitting_e::kTrue,
                                  PdBookletSplitting_e::kFalse);
    ChangeRun<DtMixedSize>(core, params, kUpsForwardFirst, PdMixedSize_e::kTrue,
                           PdMixedSize_e::kFalse);
    ChangeRun<DtCollate>(core, params, kUpsInOrder, PdCollate_e::kGroup, PdCollate_e::kSort);
    ChangeRun<DtCutMarkScope>(core, params, kUpsInOrder, PdCutMarkScope_e::kPerPage,
                              PdCutMarkScope_e::kPerSheet);
    // A run replaces a single starting value, so solid and broken trim lines need a run each to
    // reach kOff.
    ChangeRun<DtTrimLine>(core, params, kUpsInOrder, PdTrimLine_e::kSolidLine, PdTrimLine_e::kOff);
    ChangeRun<DtTrimLine>(core, params, kUpsInOrder, PdTrimLine_e::kBrokenLine, PdTrimLine_e::kOff);
    ChangeRun<DtImposQuality>(core, params, kUpsInOrder, PdImposQuality_e::kHigh,
                              PdImposQuality_e::kNormal);
    ChangeRun<DtBookletBlankInsertion>(core, params, kUpsInOrder, PdBookletBlankInsertion_e::kTrue,
                                       PdBookletBlankInsertion_e::kFalse);
    // Kept as a lambda so that each use looks at the current layout. Without a booklet, full bleed
    // and scale to fit stay as they are under N-up.
    auto const booklet = [&] { return PdHolds<DtLayout>(core, PdLayout_e::kBooklet); };
    Run(
        core, kUpsForwardFirst,
        [&] {
            return booklet() && params.IsTouchable<DtFullBleed>(core) &&
                   PdHolds<DtFullBleed>(core, PdFullBleed_e::kTrue);
        },
        [&] { PdRuleSet<DtFullBleed>(core, params, PdFullBleed_e::kFalse); });
    Run(
        core, kUpsForwardFirst,
        [&] {
            return booklet() && params.IsTouchable<DtScaleToFit>(core) &&
                   PdHolds<DtScaleToFit>(core, PdScaleToFit_e::kTrue);
        },
        [&] { PdRuleSet<DtScaleToFit>(core, params, PdScaleToFit_e::kFalse); });
    // Gutter and creep go to 0 whatever they held, so there is no starting value to test and no
    // touchable test at this point. Creep is cleared before its unit changes to kPerSheet: a creep
    // of 30000 for all sheets is already 0 when the unit switches.
    auto const always = [] { return true; };
    Run(core, kUpsInOrder, always, [&] { PdForceSet<DtGutter>(core, params, 0); });
    Run(core, kUpsInOrder, always, [&] { PdForceSet<DtCreep>(core, params, 0); });
    ChangeRun<DtCreepInputUnit>(core, params, kUpsInOrder, PdCreepInputUnit_e::kAllSheets,
                                PdCreepInputUnit_e::kPerSheet);
}

// The order matters: layouts first, then the features that depend on them, and the binding side
// last, when the layout it follows is settled.
void NUpRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    SwitchOffLayouts(core, params);
    SwitchOffFeatures(core, params);
    // This asks for "not k1" instead of walking a list, so any other stored count sets a booklet's
    // zoom to 100.
    if (!PdHolds<DtNUpCount>(core, PdNUpCount_e::k1) &&
        PdHolds<DtLayout>(core, PdLayout_e::kBooklet)) {
        PdForceSet<DtZoom>(core, params, 100);
    }
    // These two calls have no N-up condition here, so setting k1 can also move the binding, as
    // from top to left on adhesive binding.
    MatchBindingToOrientation(core, params);
    MatchBindingToFinalPage(core, params);
}

}  // namespace

template <>
void ConstrainedSetEx<DtNUpCount>(PdCoreData& core, DtNUpCount::ConstMember_t value,
                                  PdConstrainedSetExParams& params) {
    // The page-size and profile checks are passed apart from the rules, in a callback of their
    // own, with the page size checked first.
    PdRuleFrame<DtNUpCount>(
        core, value, params, [&] { NUpRules(core, params); },
        [&] {
            CheckPageSizeConstraints(core, params);
            CheckPpsConstraints(core, params);
        });
}
