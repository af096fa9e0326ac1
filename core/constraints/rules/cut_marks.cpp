// The rules of the cut marks: marks at the corners or centres exclude set numbering, a trim line
// and poster printing; cut marks on the front side only need two-sided output with marks.

#include "core/constraints/rules/keyed_rows.h"

namespace {

namespace cutMarks = pd_enum_CutMarks;
namespace numbering = pd_enum_SetNumberingMode;
namespace trimLine = pd_enum_TrimLine;
namespace poster = pd_enum_PosterPrint;
namespace marksDuplex = pd_enum_CutMarkDuplex;

constexpr PdValueList sc_marks = {cutMarks::kCorner, cutMarks::kCenter, cutMarks::kCornerCenter};
constexpr PdValueList kPosterModes = {poster::kCentral, poster::kPartial, poster::kDivided,
                                      poster::kCentralDivided};

constexpr PdKeyedRow<DtCutMarks> kCutMarksRows[] = {
    {sc_marks, PdChangeRuleOf<DtSetNumberingMode>, {numbering::kStampForAllPages}, numbering::kOff},
    {sc_marks, PdChangeRuleOf<DtSetNumberingMode>, {numbering::kStampFor1stPage}, numbering::kOff},
    {sc_marks, PdChangeRuleOf<DtTrimLine>, {trimLine::kSolidLine}, trimLine::kOff},
    {sc_marks, PdChangeRuleOf<DtTrimLine>, {trimLine::kBrokenLine}, trimLine::kOff},
    {{cutMarks::kOff},
     PdChangeRuleOf<DtCutMarkDuplex>,
     {marksDuplex::kOnlyFront},
     marksDuplex::kBothSides},
    {{cutMarks::kCorner}, PdChangeRuleOf<DtPosterPrint>, kPosterModes, poster::kOff},
    {{cutMarks::kCenter}, PdChangeRuleOf<DtPosterPrint>, kPosterModes, poster::kOff},
    {{cutMarks::kCornerCenter}, PdChangeRuleOf<DtPosterPrint>, kPosterModes, poster::kOff},
};

void CutMarkDuplexRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (!PdRuleIs<DtCutMarkDuplex>(core, params, marksDuplex::kOnlyFront)) return;
    PdChangeRule<DtDuplex>(core, params, PdDuplex_e::kFalse, PdDuplex_e::kTrue);
    PdChangeRule<DtCutMarks>(core, params, cutMarks::kOff, cutMarks::kCorner);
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
