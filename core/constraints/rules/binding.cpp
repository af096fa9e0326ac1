// The binding side: a single staple follows it to its corner, booklets and adhesive binding turn
// the sheet to suit it while a plug-in call is served, a fixed feed direction that contradicts
// it goes back to automatic, and the final page size is checked again.

#include <initializer_list>
#include <span>

#include "core/constraints/binding_side_rules.h"
#include "core/constraints/change_rule_list.h"
#include "core/constraints/page_size_check.h"
#include "core/constraints/rule_predicates.h"

namespace {

bool Is(PdCoreData const& core, PdConstrainedSetExParams const& params, PdBinding_e binding) {
    return PdRuleIs<DtBinding>(core, params, binding);
}

// Left and right binding drop the corner of a single staple, and top binding picks a corner from
// the side before the change: coming from the right, k1Staple becomes k1StapleRight. Any other
// previous side, top included, gives k1StapleLeft.
void StapleFollowsSide(PdCoreData& core, PdConstrainedSetExParams& params, PdBinding_e previous) {
    struct Row {
        PdBinding_e binding;
        PdStaple_e from;
    };
    // Left and right each appear with both corners. Once one row has set k1Staple, the remaining
    // rows find no corner to change unless the staple's own rules put one back.
    constexpr Row sc_rows[] = {{PdBinding_e::kLeft, PdStaple_e::k1StapleLeft},
                               {PdBinding_e::kRight, PdStaple_e::k1StapleRight},
                               {PdBinding_e::kRight, PdStaple_e::k1StapleLeft},
                               {PdBinding_e::kLeft, PdStaple_e::k1StapleRight}};
    for (Row const& row : sc_rows) {
        if (Is(core, params, row.binding)) {
            PdChangeRule<DtStaple>(core, params, row.from, PdStaple_e::k1Staple);
        }
    }
    if (Is(core, params, PdBinding_e::kTop)) {
        PdChangeRule<DtStaple>(
            core, params, PdStaple_e::k1Staple,
            previous == PdBinding_e::kRight ? PdStaple_e::k1StapleRight : PdStaple_e::k1StapleLeft);
    }
}

// While the staple is being set its rule runs again, nested, for the corner the side asks for.
void StapleFollowsSideWhileStapling(PdCoreData& core, PdConstrainedSetExParams& params,
                                    PdBinding_e previous) {
    if (PdHolds<DtBinding>(core, PdBinding_e::kTop) &&
        PdHolds<DtStaple>(core, PdStaple_e::k1Staple)) {
        // PdRuleSet does not test touchability, which is needed here: a staple on the stack is not
        // touchable, and PdChangeRule would pass it by. Unlike in StapleFollowsSide, a previous
        // side of top sets no corner.
        if (previous == PdBinding_e::kLeft)
            PdRuleSet<DtStaple>(core, params, PdStaple_e::k1StapleLeft);
        if (previous == PdBinding_e::kRight)
            PdRuleSet<DtStaple>(core, params, PdStaple_e::k1StapleRight);
    }
    if ((PdHolds<DtBinding>(core, PdBinding_e::kLeft) ||
         PdHolds<DtBinding>(core, PdBinding_e::kRight)) &&
        (PdHolds<DtStaple>(core, PdStaple_e::k1StapleRight) ||
         PdHolds<DtStaple>(core, PdStaple_e::k1StapleLeft))) {
        PdRuleSet<DtStaple>(core, params, PdStaple_e::k1Staple);
    }
}

// N-up orders that keep the sheet's orientation, and those that turn it.
constexpr PdNUpCount_e kKeepingNUp[] = {
    PdNUpCount_e::k1,        PdNUpCount_e::k4,        PdNUpCount_e::k9,        PdNUpCount_e::k16,
    PdNUpCount_e::k4Reverse, PdNUpCount_e::k9Reverse, PdNUpCount_e::k16Reverse};
constexpr PdNUpCount_e kTurningNUp[] = {PdNUpCount_e::k2,        PdNUpCount_e::k6,
                                        PdNUpCount_e::k8,        PdNUpCount_e::k2Reverse,
                                        PdNUpCount_e::k6Reverse, PdNUpCount_e::k8Reverse};

// One turn of the sheet: when binding, layout and N-up match and the orientation is `from`, it
// changes to the other of portrait and landscape.
struct OrientationRow {
    PdBinding_e binding;
    PdLayout_e layout;
    std::span<PdNUpCount_e const> nUps;  // empty: any
    PdOrientation_e from;
};

constexpr PdLayout_e sc_booklet = PdLayout_e::kBooklet;
constexpr PdOrientation_e sc_port = PdOrientation_e::kPort;
constexpr PdOrientation_e sc_land = PdOrientation_e::kLand;

// For one binding, layout and N-up count at most one row applies, so no row undoes another's turn
// while those three stay put. Top binding with a 2-up booklet turns landscape to portrait; with a
// 4-up booklet it turns portrait to landscape.
constexpr OrientationRow kOrientationRows[] = {
    {PdBinding_e::kTop, sc_booklet, kKeepingNUp, sc_port},
    {PdBinding_e::kTop, sc_booklet, kTurningNUp, sc_land},
    {PdBinding_e::kLeft, sc_booklet, kKeepingNUp, sc_land},
    {PdBinding_e::kLeft, sc_booklet, kTurningNUp, sc_port},
    {PdBinding_e::kRight, sc_booklet, kKeepingNUp, sc_land},
    {PdBinding_e::kRight, sc_booklet, kTurningNUp, sc_port},
    {PdBinding_e::kTop, PdLayout_e::kAdhBinding, {}, sc_port},
    {PdBinding_e::kLeft, PdLayout_e::kAdhBinding, {}, sc_land},
    {PdBinding_e::kRight, PdLayout_e::kAdhBinding, {}, sc_land},
};

void TurnOrientation(PdCoreData& core, PdConstrainedSetExParams& params, OrientationRow const& row,
                     bool bAnyNUp, PdNUpCount_e nUp) {
    if (Is(core, params, row.binding) && PdRuleIs<DtLayout>(core, params, row.layout) &&
        (bAnyNUp || PdRuleIs<DtNUpCount>(core, params, nUp))) {
        PdChangeRule<DtOrientation>(core, params, row.from,
                                    row.from == sc_port ? sc_land : sc_port);
    }
}

void OrientationFollowsSide(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (!IsVaskMode(params)) return;
    for (OrientationRow const& row : kOrientationRows) {
        // The k1 passed here is ignored, since bAnyNUp is true; a row with a list makes one call
        // per count instead.
        if (row.nUps.empty()) TurnOrientation(core, params, row, true, PdNUpCount_e::k1);
        for (PdNUpCount_e const nUp : row.nUps) TurnOrientation(core, params, row, false, nUp);
    }
}

// The side before this change: on the panels' path the public set stored the new side before
// this rule ran, so it is the side of the reference record.
PdBinding_e PreviousSide(PdCoreData const& core, DtBinding::ConstMember_t value,
                         PdConstrainedSetExParams const& params) {
    // All three must hold: Binding is untouchable, the record already has the new value, and there
    // is a reference record to read. If the reference has kLeft and the record already has kTop
    // for a change to kTop, the answer is kLeft. Otherwise the record is read as it stands.
    bool const bStoredByPublicSet = !params.IsTouchable<DtBinding>(core) &&
                                    core.Member<DtBinding>() == value &&
                                    params.m_pReferenceCoreData != nullptr;
    PdCoreData const& source = bStoredByPublicSet ? *params.m_pReferenceCoreData : core;
    return source.Member<DtBinding>().Enum();
}

void BindingRules(PdCoreData& core, PdConstrainedSetExParams& params, PdBinding_e previous) {
    StapleFollowsSide(core, params, previous);
    // With the staple untouchable the change rules in StapleFollowsSide do nothing, so this
    // variant takes over.
    if (!params.IsTouchable<DtStaple>(core)) StapleFollowsSideWhileStapling(core, params, previous);
    OrientationFollowsSide(core, params);
    MatchBindingToFinalPage(core, params);
}

}  // namespace

template <>
void ConstrainedSetEx<DtBinding>(PdCoreData& core, DtBinding::ConstMember_t value,
                                 PdConstrainedSetExParams& params) {
    // Read before the frame runs, because PdRuleFrame stores the new side before it calls the
    // rules.
    PdBinding_e const previous = PreviousSide(core, value, params);
    PdRuleFrame<DtBinding>(
        core, value, params, [&] { BindingRules(core, params, previous); },
        [&] { CheckPageSizeConstraints(core, params); });
}
