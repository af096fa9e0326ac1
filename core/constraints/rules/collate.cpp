// The rule of collation: output grouped page by page cannot be imposed, folded into letters or
// sections, bound, covered, separated or split into posters; sorted output excludes nothing.

#include "core/constraints/rules/switch_off_rows.h"

namespace {

// Only the third finisher model's letter fold needs each copy together.
bool LetterFoldNeedsSets(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    // Used as the condition of a single row: with another stapler, grouped output keeps its letter
    // fold.
    return PdRuleIs<DtStapler>(core, params, PdStapler_e::kCV_FS30);
}

// A row names the setting, the values to give up, the value that replaces them and, where needed,
// a further condition. A layout of k4Repeat becomes kNone, for example, while a value not listed
// stays. Fold has two rows because only the letter fold depends on the stapler; the multi folds go
// with any stapler. Each cover has two rows as well, one for the paper trays and one for kMBT.
constexpr PdSwitchOffRow kGroupRows[] = {
    {PdChangeRuleOf<DtLayout>,
     {PdLayout_e::k2in1, PdLayout_e::k4in1Horizontal, PdLayout_e::k4in1Vertical,
      PdLayout_e::k2Repeat, PdLayout_e::k2RepeatReverseLeft, PdLayout_e::k2RepeatReverseRight,
      PdLayout_e::k2RepeatReverseTop, PdLayout_e::k2RepeatReverseBottom, PdLayout_e::k4Repeat,
      PdLayout_e::k8Repeat},
     PdLayout_e::kNone},
    {PdChangeRuleOf<DtNUpCount>, kUpsInOrder, PdNUpCount_e::k1},
    {PdChangeRuleOf<DtFold>, {PdFold_e::kLetterFold}, PdFold_e::kNone, LetterFoldNeedsSets},
    {PdChangeRuleOf<DtFold>, kMultiFolds, PdFold_e::kNone},
    {PdChangeRuleOf<DtRingBinding>, {PdRingBinding_e::kTrue}, PdRingBinding_e::kFalse},
    {PdChangeRuleOf<DtDivideOutput>, {PdDivideOutput_e::kTrue}, PdDivideOutput_e::kFalse},
    {PdChangeRuleOf<DtFrontCoverTray>, kFrontCoverPaperTrays, PdFrontCoverTray_e::kNone},
    {PdChangeRuleOf<DtBackCoverTray>, kBackCoverPaperTrays, PdBackCoverTray_e::kNone},
    {PdChangeRuleOf<DtFrontCoverTray>, {PdFrontCoverTray_e::kMBT}, PdFrontCoverTray_e::kNone},
    {PdChangeRuleOf<DtBackCoverTray>, {PdBackCoverTray_e::kMBT}, PdBackCoverTray_e::kNone},
    {PdChangeRuleOf<DtPerfectBindMode>, kPerfectBindModes, PdPerfectBindMode_e::kNone},
    {PdChangeRuleOf<DtSeparation>, {PdSeparation_e::kTrue}, PdSeparation_e::kFalse},
    {PdChangeRuleOf<DtPosterPrint>, kPosterModes, PdPosterPrint_e::kOff},
};

}  // namespace

template <>
void ConstrainedSetEx<DtCollate>(PdCoreData& core, DtCollate::ConstMember_t value,
                                 PdConstrainedSetExParams& params) {
    PdRuleFrame<DtCollate>(core, value, params, [&] {
        // The condition is passed as a callable, not as a finished answer, so it reads the job at
        // the moment it is asked. For sorted output it is false and no row applies.
        PdRunSwitchOffRows(core, params, kGroupRows,
                           [&] { return PdRuleIs<DtCollate>(core, params, PdCollate_e::kGroup); });
    });
}
