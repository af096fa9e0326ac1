// The rule of stapling: what a staple takes back, the binding side a corner staple decides, then
// the paper sizes and the media that stapling allows.

#include "core/constraints/binding_side_rules.h"
#include "core/constraints/pps_constraints.h"
#include "core/constraints/previous_value.h"
#include "core/constraints/rules/staple_steps.h"
#include "core/model/setting_values.h"

namespace {

// A change rule tried for each pair of staple value and taken-back value: for every staple the
// values in turn, or for every value the staples in turn. The nesting decides which pair is
// tested first; it is part of the rule.
struct StapleRow : PdRowChangeOf {
    // PdValuesOf and PdValue_t are both spelled with Dt, so the rule, the values it takes back and
    // the replacement belong to one member type. Dt occurs only in this constructor, not in
    // StapleRow itself, which lets one array hold rows for layout, binding, punch and so on.
    template <typename Dt>
    constexpr StapleRow(PdRowChange<Dt> rowChange, PdValuesOf<DtStaple> const& rowStaples,
                        PdValuesOf<Dt> const& rowFroms, PdValue_t<Dt> rowTo,
                        bool bRowStaplesOuter = true, PdOptionsConditionFn rowCondition = nullptr)
        : PdRowChangeOf(rowChange, rowFroms, rowTo),
          staples(rowStaples),
          bStaplesOuter(bRowStaplesOuter),
          condition(rowCondition) {}
    PdValuesOf<DtStaple> staples;
    // With staples a, b and values x, y, true tries ax, ay, bx, by, while false tries ax, bx, ay,
    // by.
    bool bStaplesOuter;
    // An extra test beyond the staple, null where a row needs none. Only the four-hole punch row
    // sets it.
    PdOptionsConditionFn condition;
};

// Both the punch unit and the stapler must match. With any other pairing the narrow and normal
// two-staple positions keep four-hole punching, as far as this row is concerned.
bool FourHolesNeedWideStaples(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtPunchUnit>(core, params, PdPunchUnit_e::kCV_PK20_4H) &&
           PdRuleIs<DtStapler>(core, params, PdStapler_e::kCV_FS20);
}

// The rows before the corner staple's binding.
constexpr StapleRow kLayoutAndCornerRows[] = {
    {PdChangeRuleOf<DtLayout>, kEveryStaple, {PdLayout_e::kBooklet}, PdLayout_e::kNone},
    {PdChangeRuleOf<DtLayout>, kEveryStaple, {PdLayout_e::kAdhBinding}, PdLayout_e::kNone},
    {PdChangeRuleOf<DtBinding>,
     {PdStaple_e::k1StapleLeft},
     {PdBinding_e::kRight},
     PdBinding_e::kTop},
    {PdChangeRuleOf<DtBinding>,
     {PdStaple_e::k1StapleRight},
     {PdBinding_e::kLeft},
     PdBinding_e::kTop},
};

// The rows after it.
constexpr StapleRow kExclusionRows[] = {
    {PdChangeRuleOf<DtDivideOutput>,
     {PdStaple_e::kNone},
     {PdDivideOutput_e::kTrue},
     PdDivideOutput_e::kFalse},
    {PdChangeRuleOf<DtBinding>,
     {PdStaple_e::k1StapleLeft},
     {PdBinding_e::kLeft},
     PdBinding_e::kTop},
    {PdChangeRuleOf<DtBinding>,
     {PdStaple_e::k1StapleRight},
     {PdBinding_e::kRight},
     PdBinding_e::kTop},
    {PdChangeRuleOf<DtPunch>,
     {PdStaple_e::k2StaplesNarrow, PdStaple_e::k2StaplesNormal},
     {PdPunch_e::k4Holes},
     PdPunch_e::kNone,
     true,
     FourHolesNeedWideStaples},
    {PdChangeRuleOf<DtPunch>, kStapleOrder, {PdPunch_e::kGBCStreampunch}, PdPunch_e::kNone},
    {PdChangeRuleOf<DtFold>, kStapleOrder, kEveryFoldButZFold, PdFold_e::kNone, false},
    {PdChangeRuleOf<DtRingBinding>,
     kStapleOrder,
     {PdRingBinding_e::kTrue},
     PdRingBinding_e::kFalse},
    {PdChangeRuleOf<DtNTo1>, kStapleOrder, {PdNTo1_e::kTrue}, PdNTo1_e::kFalse},
    {PdChangeRuleOf<DtPerfectBindMode>, kOnePoint, kPerfectBindModes, PdPerfectBindMode_e::kNone},
    {PdChangeRuleOf<DtPerfectBindMode>, kTwoPoints, kPerfectBindModes, PdPerfectBindMode_e::kNone,
     false},
    {PdChangeRuleOf<DtOutputBin>, kOnePoint, kBinsWithoutStaples, PdOutputBin_e::kAuto},
    {PdChangeRuleOf<DtOutputBin>, kTwoPoints, kBinsWithoutStaples, PdOutputBin_e::kAuto, false},
    {PdChangeRuleOf<DtCrease>, kEveryStaple, kCreasesOn, PdCrease_e::kOff, false},
    {PdChangeRuleOf<DtSlit>, kEveryStaple, kSlitsOn, PdSlit_e::kOff, false},
};

// Tests the staple afresh for each pair, so a pair sees what the pairs before it left behind, and
// a row does nothing once its staple is no longer the current one.
void RunRow(PdCoreData& core, PdConstrainedSetExParams& params, StapleRow const& row,
            PdStaple_e staple, unsigned int from) {
    if (!PdRuleIs<DtStaple>(core, params, staple) || !PdOptionsAllow(row.condition, core, params)) {
        return;
    }
    row.change(core, params, from, row.to);
}

// N is taken from the array, so both tables, which differ in length, run through the same code.
// Rows run in table order, and moving one changes the state that later rows see.
template <std::size_t N>
void RunRows(PdCoreData& core, PdConstrainedSetExParams& params, StapleRow const (&rows)[N]) {
    for (StapleRow const& row : rows) {
        if (row.bStaplesOuter) {
            for (PdStaple_e const staple : row.staples) {
                for (unsigned int const from : row.froms) RunRow(core, params, row, staple, from);
            }
        } else {
            // The fold row comes this way: its first fold value is tried with every staple in the
            // list before the second fold value is looked at.
            for (unsigned int const from : row.froms) {
                for (PdStaple_e const staple : row.staples) {
                    RunRow(core, params, row, staple, from);
                }
            }
        }
    }
}

// The corner staple turns a top binding to the side: the right one after a right corner staple.
void CornerStapleBinding(PdCoreData& core, PdConstrainedSetExParams& params,
                         unsigned int previous) {
    // Only k1Staple decides a side here. The left and right corner staples are handled by the
    // binding rows of the two tables, which turn either side binding back to top.
    if (!PdRuleIs<DtStaple>(core, params, PdStaple_e::k1Staple)) return;
    // A change from k1StapleRight to k1Staple gives a right binding; a change from any other
    // value, kNone included, gives a left one.
    PdChangeRule<DtBinding>(core, params, PdBinding_e::kTop,
                            previous == PdNumberOf(PdStaple_e::k1StapleRight) ? PdBinding_e::kRight
                                                                              : PdBinding_e::kLeft);
}

// Offset copies cannot go with stapling on the first and third finisher models.
void OffsetCopiesRows(PdCoreData& core, PdConstrainedSetExParams& params) {
    // kCV_FS20 is not in this list, so this step leaves offset copies alone with that stapler.
    for (auto const stapler : {PdStapler_e::kCV_FS10, PdStapler_e::kCV_FS30}) {
        for (PdStaple_e const staple : kStapleOrder) {
            if (PdRuleIs<DtStaple>(core, params, staple) &&
                PdRuleIs<DtStapler>(core, params, stapler)) {
                PdChangeRule<DtOffsetCopies>(core, params, PdOffsetCopies_e::kTrue,
                                             PdOffsetCopies_e::kFalse);
            }
        }
    }
}

// The order matters. The fold row spares the Z-fold, and the media step comes last because it can
// itself set a Z-fold or switch the staple off; the exclusion rows have by then run against the
// staple as requested. Binding is matched to the final page only after every binding row has had
// its turn.
void StapleRules(PdCoreData& core, PdConstrainedSetExParams& params, unsigned int previous) {
    RunRows(core, params, kLayoutAndCornerRows);
    CornerStapleBinding(core, params, previous);
    RunRows(core, params, kExclusionRows);
    OffsetCopiesRows(core, params);
    MatchBindingToFinalPage(core, params);
    ResolveStaplePaperSizeConstraints(core, params);
    ResolveStapleMediaConstraints(core, params);
}

}  // namespace

template <>
void ConstrainedSetEx<DtStaple>(PdCoreData& core, DtStaple::ConstMember_t value,
                                PdConstrainedSetExParams& params) {
    // Read before the frame is handed the new value, because CornerStapleBinding needs the staple
    // that is being replaced.
    auto const previous = static_cast<unsigned int>(PdPreviousValue<DtStaple>(core, params));
    PdRuleFrame<DtStaple>(
        core, value, params, [&] { StapleRules(core, params, previous); },
        [&] { CheckPpsConstraints(core, params); });
}
