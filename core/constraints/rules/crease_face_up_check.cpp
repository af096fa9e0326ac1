#include "core/constraints/rules/crease_face_up_check.h"

#include <initializer_list>
#include <span>

#include "core/constraints/rule_frame.h"
#include "core/constraints/rule_predicates.h"

namespace {

enum class Setting { Crease, Side, FaceUp, NTo1 };

struct Set {
    Setting setting;
    unsigned int value;
};

struct Alternative {
    std::initializer_list<Setting> touchable;
    std::initializer_list<Set> sets;
};

// A combination: crease off or on (any value but 0), side, face-up, N-to-1.
struct Block {
    bool bCreased;
    unsigned int side, faceUp, nTo1;
    std::initializer_list<Alternative> alternatives;
};

constexpr unsigned int sc_nFront = PdNumberOf(PdCreaseSide_e::kFront);
constexpr unsigned int sc_nBack = PdNumberOf(PdCreaseSide_e::kBack);
constexpr unsigned int sc_nOff = 0;  // face-up and N-to-1 "False", crease "Off"
constexpr unsigned int sc_nOn = 1;   // face-up and N-to-1 "True"

using enum Setting;

// Each block in turn; per block the first alternative whose settings may all change.
Block const sc_blocks[] = {
    {false,
     sc_nBack,
     sc_nOff,
     sc_nOn,
     {{{NTo1}, {{NTo1, sc_nOff}}}, {{FaceUp}, {{FaceUp, sc_nOn}}}}},
    {true,
     sc_nFront,
     sc_nOff,
     sc_nOff,
     {{{FaceUp}, {{FaceUp, sc_nOn}}},
      {{Side, NTo1}, {{Side, sc_nBack}, {NTo1, sc_nOn}}},
      {{Side, Crease}, {{Crease, sc_nOff}}}}},
    {true,
     sc_nFront,
     sc_nOff,
     sc_nOn,
     {{{NTo1, FaceUp}, {{FaceUp, sc_nOn}, {NTo1, sc_nOff}}}, {{Side}, {{Side, sc_nBack}}}}},
    {true,
     sc_nFront,
     sc_nOn,
     sc_nOn,
     {{{NTo1}, {{NTo1, sc_nOff}}},
      {{Side, FaceUp}, {{Side, sc_nBack}, {FaceUp, sc_nOff}}},
      {{Side, Crease}, {{Crease, sc_nOff}}}}},
    {true,
     sc_nBack,
     sc_nOff,
     sc_nOff,
     {{{NTo1}, {{NTo1, sc_nOn}}},
      {{Side, Crease}, {{Crease, sc_nOff}}},
      {{FaceUp, Side}, {{FaceUp, sc_nOn}, {Side, sc_nFront}}}}},
    {true,
     sc_nBack,
     sc_nOn,
     sc_nOff,
     {{{Side}, {{Side, sc_nFront}}}, {{NTo1, FaceUp}, {{FaceUp, sc_nOff}, {NTo1, sc_nOn}}}}},
    {true,
     sc_nBack,
     sc_nOn,
     sc_nOn,
     {{{FaceUp}, {{FaceUp, sc_nOff}}},
      {{Side, NTo1}, {{Side, sc_nFront}, {NTo1, sc_nOff}}},
      {{Side, Crease}, {{Crease, sc_nOff}}}}},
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

void Apply(PdCoreData& core, PdConstrainedSetExParams& params, Set const& set) {
    switch (set.setting) {
        case Crease:
            PdRuleSet<DtCrease>(core, params, PdValueOfNumber<DtCrease>(set.value));
            return;
        case Side:
            PdRuleSet<DtCreaseSide>(core, params, PdValueOfNumber<DtCreaseSide>(set.value));
            return;
        case FaceUp:
            PdRuleSet<DtFaceUp>(core, params, PdValueOfNumber<DtFaceUp>(set.value));
            return;
        case NTo1:
            PdRuleSet<DtNTo1>(core, params, PdValueOfNumber<DtNTo1>(set.value));
            return;
    }
}

bool Holds(PdCoreData const& core, PdConstrainedSetExParams const& params, Block const& block) {
    bool const bCreased = !PdRuleIs<DtCrease>(core, params, PdCrease_e::kOff);
    return bCreased == block.bCreased &&
           PdRuleIs<DtCreaseSide>(core, params, PdValueOfNumber<DtCreaseSide>(block.side)) &&
           PdRuleIs<DtFaceUp>(core, params, PdValueOfNumber<DtFaceUp>(block.faceUp)) &&
           PdRuleIs<DtNTo1>(core, params, PdValueOfNumber<DtNTo1>(block.nTo1));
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
    for (Block const& block : sc_blocks) Repair(core, params, block);
}
