// The rule of poster printing: a page spread over several sheets excludes every imposition,
// two-sided output, folding, grouping, covers, perfect binding, chapters and cut marks, and needs
// a target paper size to split the page onto.

#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/switch_off_rows.h"
#include "core/model/paper_conversions.h"
#include "core/model/setting_values.h"
#include "core/model/system_lookups.h"

namespace {

constexpr PdSwitchOffRow kSwitchOffs[] = {
    {PdChangeRuleOf<DtLayout>, kEveryLayout, PdLayout_e::kNone},
    {PdChangeRuleOf<DtDuplex>, {PdDuplex_e::kTrue}, PdDuplex_e::kFalse},
    {PdChangeRuleOf<DtDivideOutput>, {PdDivideOutput_e::kTrue}, PdDivideOutput_e::kFalse},
    {PdChangeRuleOf<DtFold>, kEveryFold, PdFold_e::kNone},
    {PdChangeRuleOf<DtSquareFold>, {PdSquareFold_e::kTrue}, PdSquareFold_e::kFalse},
    {PdChangeRuleOf<DtCollate>, {PdCollate_e::kGroup}, PdCollate_e::kSort},
    kPdPIFrontCoverOff,
    kPdFrontCoverOff,
    kPdBackCoverOff,
    kPdPIBackCoverOff,
    {PdChangeRuleOf<DtPerfectBindMode>, kPerfectBindModes, PdPerfectBindMode_e::kNone},
    {PdChangeRuleOf<DtChapterMode>, {PdChapterMode_e::kTrue}, PdChapterMode_e::kFalse},
    {PdChangeRuleOf<DtCutMarks>,
     {PdCutMarks_e::kCorner, PdCutMarks_e::kCenter, PdCutMarks_e::kCornerCenter},
     PdCutMarks_e::kOff},
};

// The size a poster is split onto when none is chosen: Letter where the system's default page
// is an inch size, else A4.
PdTargetPaperSize_e PosterTargetSize() {
    return PdGetPaperRegion(PdGetDefaultPageSize()) == kPdInchRegion ? PdTargetPaperSize_e::kLetter
                                                                     : PdTargetPaperSize_e::kA4;
}

void PosterRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdPosterPrint_e const mode : kPosterModes) {
        PdRunSwitchOffRows(core, params, kSwitchOffs,
                           [&] { return PdRuleIs<DtPosterPrint>(core, params, mode); });
    }
    PdTargetPaperSize_e const size = PosterTargetSize();
    for (PdPosterPrint_e const mode : kPosterModes) {
        if (PdRuleIs<DtPosterPrint>(core, params, mode)) {
            PdChangeRule<DtTargetPaperSize>(core, params, PdTargetPaperSize_e::kAuto, size);
        }
    }
}

}  // namespace

template <>
void ConstrainedSetEx<DtPosterPrint>(PdCoreData& core, DtPosterPrint::ConstMember_t value,
                                     PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPosterPrint>(
        core, value, params, [&] { PosterRules(core, params); },
        [&] { CheckPpsConstraints(core, params); });
}
