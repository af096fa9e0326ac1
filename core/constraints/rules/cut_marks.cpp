// The rules of the cut marks: marks at the corners or centres exclude set numbering, a trim line
// and poster printing; cut marks on the front side only need two-sided output with marks.

#include "core/constraints/rules/keyed_rows.h"

namespace {

// A row gives the cut-mark values it holds for, the option it changes, the values it takes back
// and the value put in their place: with kCorner set, a trim line of kSolidLine goes to kOff. The
// kOff row works the other way round: without marks, kOnlyFront goes back to kBothSides.
constexpr PdKeyedRow<DtCutMarks> kCutMarksRows[] = {
    {kCutMarksOn,
     PdChangeRuleOf<DtSetNumberingMode>,
     {PdSetNumberingMode_e::kStampForAllPages},
     PdSetNumberingMode_e::kOff},
    {kCutMarksOn,
     PdChangeRuleOf<DtSetNumberingMode>,
     {PdSetNumberingMode_e::kStampFor1stPage},
     PdSetNumberingMode_e::kOff},
    {kCutMarksOn, PdChangeRuleOf<DtTrimLine>, {PdTrimLine_e::kSolidLine}, PdTrimLine_e::kOff},
    {kCutMarksOn, PdChangeRuleOf<DtTrimLine>, {PdTrimLine_e::kBrokenLine}, PdTrimLine_e::kOff},
    {{PdCutMarks_e::kOff},
     PdChangeRuleOf<DtCutMarkDuplex>,
     {PdCutMarkDuplex_e::kOnlyFront},
     PdCutMarkDuplex_e::kBothSides},
    {{PdCutMarks_e::kCorner}, PdChangeRuleOf<DtPosterPrint>, kPosterModes, PdPosterPrint_e::kOff},
    {{PdCutMarks_e::kCenter}, PdChangeRuleOf<DtPosterPrint>, kPosterModes, PdPosterPrint_e::kOff},
    {{PdCutMarks_e::kCornerCenter},
     PdChangeRuleOf<DtPosterPrint>,
     kPosterModes,
     PdPosterPrint_e::kOff},
};

// A value other than kOnlyFront leaves at once, so kBothSides and a value beyond the options
// change nothing.
void CutMarkDuplexRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (!PdRuleIs<DtCutMarkDuplex>(core, params, PdCutMarkDuplex_e::kOnlyFront)) return;
    PdChangeRule<DtDuplex>(core, params, PdDuplex_e::kFalse, PdDuplex_e::kTrue);
    // Just kOff is replaced: a job with kCenter keeps its centre marks. Without this step
    // kOnlyFront could stand beside kOff, the pair that the kOff row of kCutMarksRows takes apart.
    PdChangeRule<DtCutMarks>(core, params, PdCutMarks_e::kOff, PdCutMarks_e::kCorner);
}

}  // namespace

template <>
void ConstrainedSetEx<DtCutMarks>(PdCoreData& core, DtCutMarks::ConstMember_t value,
                                  PdConstrainedSetExParams& params) {
    PdRuleFrame<DtCutMarks>(core, value, params,
                            [&] { PdRunKeyedRows<DtCutMarks>(core, params, kCutMarksRows); });
}

template <>
void ConstrainedSetEx<DtCutMarkDuplex>(PdCoreData& core, DtCutMarkDuplex::ConstMember_t value,
                                       PdConstrainedSetExParams& params) {
    PdRuleFrame<DtCutMarkDuplex>(core, value, params, [&] { CutMarkDuplexRules(core, params); });
}
