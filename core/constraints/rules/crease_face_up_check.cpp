#include "core/constraints/rules/crease_face_up_check.h"

#include <initializer_list>
#include <span>
#include <variant>

#include "core/constraints/rule_frame.h"
#include "core/constraints/rule_predicates.h"

namespace {

enum class Setting { Crease, Side, FaceUp, NTo1 };

// A value one alternative sets; its type names the setting.
using Set = std::variant<PdCrease_e, PdCreaseSide_e, PdFaceUp_e, PdNTo1_e>;

struct Alternative {
    std::initializer_list<Setting> touchable;
    std::initializer_list<Set> sets;
};

// A combination: crease off or on (any value but "Off"), side, face-up, N-to-1.
struct Block {
    bool bCreased;
    PdCreaseSide_e side;
    PdFaceUp_e faceUp;
    PdNTo1_e nTo1;
    std::initializer_list<Alternative> alternatives;
};

using enum Setting;

// Each block in turn; per block the first alternative whose settings may all change.
Block const kBlocks[] = {
    {false,
     PdCreaseSide_e::kBack,
     PdFaceUp_e::kFalse,
     PdNTo1_e::kTrue,
     {{{NTo1}, {PdNTo1_e::kFalse}}, {{FaceUp}, {PdFaceUp_e::kTrue}}}},
    {true,
     PdCreaseSide_e::kFront,
     PdFaceUp_e::kFalse,
     PdNTo1_e::kFalse,
     {{{FaceUp}, {PdFaceUp_e::kTrue}},
      {{Side, NTo1}, {PdCreaseSide_e::kBack, PdNTo1_e::kTrue}},
      {{Side, Crease}, {PdCrease_e::kOff}}}},
    {true,
     PdCreaseSide_e::kFront,
     PdFaceUp_e::kFalse,
     PdNTo1_e::kTrue,
     {{{NTo1, FaceUp}, {PdFaceUp_e::kTrue, PdNTo1_e::kFalse}}, {{Side}, {PdCreaseSide_e::kBack}}}},
    {true,
     PdCreaseSide_e::kFront,
     PdFaceUp_e::kTrue,
     PdNTo1_e::kTrue,
     {{{NTo1}, {PdNTo1_e::kFalse}},
      {{Side, FaceUp}, {PdCreaseSide_e::kBack, PdFaceUp_e::kFalse}},
      {{Side, Crease}, {PdCrease_e::kOff}}}},
    {true,
     PdCreaseSide_e::kBack,
     PdFaceUp_e::kFalse,
     PdNTo1_e::kFalse,
     {{{NTo1}, {PdNTo1_e::kTrue}},
      {{Side, Crease}, {PdCrease_e::kOff}},
      {{FaceUp, Side}, {PdFaceUp_e::kTrue, PdCreaseSide_e::kFront}}}},
    {true,
     PdCreaseSide_e::kBack,
     PdFaceUp_e::kTrue,
     PdNTo1_e::kFalse,
     {{{Side}, {PdCreaseSide_e::kFront}}, {{NTo1, FaceUp}, {PdFaceUp_e::kFalse, PdNTo1_e::kTrue}}}},
    {true,
     PdCreaseSide_e::kBack,
     PdFaceUp_e::kTrue,
     PdNTo1_e::kTrue,
     {{{FaceUp}, {PdFaceUp_e::kFalse}},
      {{Side, NTo1}, {PdCreaseSide_e::kFront, PdNTo1_e::kFalse}},
      {{Side, Crease}, {PdCrease_e::kOff}}}},
};

bool IsTouchable(PdCoreData const& core, PdConstrainedSetExParams const& params, Setting setting) {
    switch (setting) {
        case Crease:
            return params.IsTouchable<DtCrease>(core);
        case Side:
            return params.IsTouchable<DtCreaseSide>(core);
        case FaceUp:
            return params.IsTouchable<DtFaceUp>(core);
        case NTo1:
            return params.IsTouchable<DtNTo1>(core);
    }
    return false;
}

// Setting Dt := the value `set` holds, where it holds one of Dt.
template <typename Dt, typename Variant>
void SetIfHeld(PdCoreData& core, PdConstrainedSetExParams& params, Variant const& set) {
    if (auto const* value = std::get_if<PdEnum_t<Dt>>(&set)) PdRuleSet<Dt>(core, params, *value);
}

template <typename... Dt>
void ApplyOneOf(PdCoreData& core, PdConstrainedSetExParams& params,
                std::variant<PdEnum_t<Dt>...> const& set) {
    (SetIfHeld<Dt>(core, params, set), ...);
}

void Apply(PdCoreData& core, PdConstrainedSetExParams& params, Set const& set) {
    ApplyOneOf<DtCrease, DtCreaseSide, DtFaceUp, DtNTo1>(core, params, set);
}

bool Holds(PdCoreData const& core, PdConstrainedSetExParams const& params, Block const& block) {
    bool const bCreased = !PdRuleIs<DtCrease>(core, params, PdCrease_e::kOff);
    return bCreased == block.bCreased && PdRuleIs<DtCreaseSide>(core, params, block.side) &&
           PdRuleIs<DtFaceUp>(core, params, block.faceUp) &&
           PdRuleIs<DtNTo1>(core, params, block.nTo1);
}

void Repair(PdCoreData& core, PdConstrainedSetExParams& params, Block const& block) {
    if (!Holds(core, params, block)) return;
    for (Alternative const& alternative : block.alternatives) {
        bool bTouchable = true;
        for (Setting const setting : alternative.touchable) {
            bTouchable = bTouchable && IsTouchable(core, params, setting);
        }
        if (!bTouchable) continue;
        for (Set const& set : alternative.sets) Apply(core, params, set);
        return;
    }
}

}  // namespace

void CheckCreaseNTo1FoldFaceUpConstraints(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (!PdRuleIs<DtFold>(core, params, PdFold_e::kNone)) return;
    if (PdRuleIs<DtCrease>(core, params, PdCrease_e::kOff) &&
        PdRuleIs<DtCreaseSide>(core, params, PdCreaseSide_e::kFront)) {
        return;
    }
    if (IsValidCheckCreaseNTo1FoldFaceUpCombination(core, params)) return;
    for (Block const& block : kBlocks) Repair(core, params, block);
}
