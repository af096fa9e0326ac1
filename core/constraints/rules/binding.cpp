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

using Binding = PdBinding_e;
using Staple = PdStaple_e;

bool Is(PdCoreData const& core, PdConstrainedSetExParams const& params, Binding binding) {
    return PdRuleIs<DtBinding>(core, params, binding);
}

void StapleFollowsSide(PdCoreData& core, PdConstrainedSetExParams& params, Binding previous) {
    struct Row {
        Binding binding;
        Staple from;
    };
    constexpr Row sc_rows[] = {{Binding::kLeft, Staple::k1StapleLeft},
                               {Binding::kRight, Staple::k1StapleRight},
                               {Binding::kRight, Staple::k1StapleLeft},
                               {Binding::kLeft, Staple::k1StapleRight}};
    for (Row const& row : sc_rows) {
        if (Is(core, params, row.binding)) {
            PdChangeRule<DtStaple>(core, params, row.from, Staple::k1Staple);
        }
    }
    if (Is(core, params, Binding::kTop)) {
        PdChangeRule<DtStaple>(
            core, params, Staple::k1Staple,
            previous == Binding::kRight ? Staple::k1StapleRight : Staple::k1StapleLeft);
    }
}

// While the staple is being set its rule runs again, nested, for the corner the side asks for.
void StapleFollowsSideWhileStapling(PdCoreData& core, PdConstrainedSetExParams& params,
                                    Binding previous) {
    if (PdHolds<DtBinding>(core, Binding::kTop) && PdHolds<DtStaple>(core, Staple::k1Staple)) {
        if (previous == Binding::kLeft) PdRuleSet<DtStaple>(core, params, Staple::k1StapleLeft);
        if (previous == Binding::kRight) PdRuleSet<DtStaple>(core, params, Staple::k1StapleRight);
    }
    if ((PdHolds<DtBinding>(core, Binding::kLeft) || PdHolds<DtBinding>(core, Binding::kRight)) &&
        (PdHolds<DtStaple>(core, Staple::k1StapleRight) ||
         PdHolds<DtStaple>(core, Staple::k1StapleLeft))) {
        PdRuleSet<DtStaple>(core, params, Staple::k1Staple);
    }
}

// N-up orders that keep the sheet's orientation, and those that turn it.
constexpr PdNUpCount_e kKeepingNUp[] = {
    PdNUpCount_e::k1,        PdNUpCount_e::k4,        PdNUpCount_e::k9,        PdNUpCount_e::k16,
    PdNUpCount_e::k4Reverse, PdNUpCount_e::k9Reverse, PdNUpCount_e::k16Reverse};
constexpr PdNUpCount_e kTurningNUp[] = {PdNUpCount_e::k2,        PdNUpCount_e::k6,
                                        PdNUpCount_e::k8,        PdNUpCount_e::k2Reverse,
                                        PdNUpCount_e::k6Reverse, PdNUpCount_e::k8Reverse};

struct OrientationRow {
    Binding binding;
    PdLayout_e layout;
    std::span<PdNUpCount_e const> nUps;  // empty: any
    PdOrientation_e from;
};

constexpr PdLayout_e sc_booklet = PdLayout_e::kBooklet;
constexpr PdOrientation_e sc_port = PdOrientation_e::kPort;
constexpr PdOrientation_e sc_land = PdOrientation_e::kLand;

constexpr OrientationRow kOrientationRows[] = {
    {Binding::kTop, sc_booklet, kKeepingNUp, sc_port},
    {Binding::kTop, sc_booklet, kTurningNUp, sc_land},
    {Binding::kLeft, sc_booklet, kKeepingNUp, sc_land},
    {Binding::kLeft, sc_booklet, kTurningNUp, sc_port},
    {Binding::kRight, sc_booklet, kKeepingNUp, sc_land},
    {Binding::kRight, sc_booklet, kTurningNUp, sc_port},
    {Binding::kTop, PdLayout_e::kAdhBinding, {}, sc_port},
    {Binding::kLeft, PdLayout_e::kAdhBinding, {}, sc_land},
    {Binding::kRight, PdLayout_e::kAdhBinding, {}, sc_land},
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
        if (row.nUps.empty()) TurnOrientation(core, params, row, true, PdNUpCount_e::k1);
        for (PdNUpCount_e const nUp : row.nUps) TurnOrientation(core, params, row, false, nUp);
    }
}

// The side before this change: on the panels' path the public set stored the new side before
// this rule ran, so it is the side of the reference record.
Binding PreviousSide(PdCoreData const& core, DtBinding::ConstMember_t value,
                     PdConstrainedSetExParams const& params) {
    bool const bStoredByPublicSet = !params.IsTouchable<DtBinding>(core) &&
                                    core.Member<DtBinding>() == value &&
                                    params.m_pReferenceCoreData != nullptr;
    PdCoreData const& source = bStoredByPublicSet ? *params.m_pReferenceCoreData : core;
    return source.Member<DtBinding>().Enum();
}

void BindingRules(PdCoreData& core, PdConstrainedSetExParams& params, Binding previous) {
    StapleFollowsSide(core, params, previous);
    if (!params.IsTouchable<DtStaple>(core)) StapleFollowsSideWhileStapling(core, params, previous);
    OrientationFollowsSide(core, params);
    MatchBindingToFinalPage(core, params);
}

}  // namespace

template <>
void ConstrainedSetEx<DtBinding>(PdCoreData& core, DtBinding::ConstMember_t value,
                                 PdConstrainedSetExParams& params) {
    Binding const previous = PreviousSide(core, value, params);
    PdRuleFrame<DtBinding>(
        core, value, params, [&] { BindingRules(core, params, previous); },
        [&] { CheckPageSizeConstraints(core, params); });
}
