// The rule of poster printing: a page spread over several sheets excludes every imposition,
// two-sided output, folding, grouping, covers, perfect binding, chapters and cut marks, and needs
// a target paper size to split the page onto.

#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/switch_off_rows.h"
#include "core/model/paper_conversions.h"
#include "core/model/setting_values.h"
#include "core/model/system_lookups.h"

namespace {

namespace poster = pd_enum_PosterPrint;
namespace layout = pd_enum_Layout;
namespace fold = pd_enum_Fold;
namespace tray = pd_enum_FrontCoverTray;
namespace backTray = pd_enum_BackCoverTray;
namespace piTray = pd_enum_PIFrontCoverTray;
namespace piBackTray = pd_enum_PIBackCoverTray;
namespace cutMarks = pd_enum_CutMarks;
namespace target = pd_enum_TargetPaperSize;

constexpr PdValuesOf<DtPosterPrint> kPosterModes = {poster::kCentral, poster::kPartial,
                                                    poster::kDivided, poster::kCentralDivided};

// The paper region of the inch sizes.
constexpr int kInchRegion = 1;

constexpr PdSwitchOffRow kSwitchOffs[] = {
    {PdChangeRuleOf<DtLayout>, kEveryLayout, layout::kNone},
    {PdChangeRuleOf<DtDuplex>, {PdDuplex_e::kTrue}, PdDuplex_e::kFalse},
    {PdChangeRuleOf<DtDivideOutput>, {PdDivideOutput_e::kTrue}, PdDivideOutput_e::kFalse},
    {PdChangeRuleOf<DtFold>,
     {fold::kCenterFold, fold::kZFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel,
      fold::kGateFold, fold::kMultiLetterFold, fold::kMultiCenterFold},
     fold::kNone},
    {PdChangeRuleOf<DtSquareFold>, {PdSquareFold_e::kTrue}, PdSquareFold_e::kFalse},
    {PdChangeRuleOf<DtCollate>, {PdCollate_e::kGroup}, PdCollate_e::kSort},
    {PdChangeRuleOf<DtPIFrontCoverTray>, {piTray::kPITray1, piTray::kPITray2}, piTray::kNone},
    {PdChangeRuleOf<DtFrontCoverTray>,
     {tray::kTray1, tray::kTray2, tray::kTray3, tray::kTray4, tray::kTray5, tray::kMBT},
     tray::kNone},
    {PdChangeRuleOf<DtBackCoverTray>,
     {backTray::kTray1, backTray::kTray2, backTray::kTray3, backTray::kTray4, backTray::kTray5,
      backTray::kMBT},
     backTray::kNone},
    {PdChangeRuleOf<DtPIBackCoverTray>,
     {piBackTray::kPITray1, piBackTray::kPITray2},
     piBackTray::kNone},
    {PdChangeRuleOf<DtPerfectBindMode>, kPerfectBindModes, PdPerfectBindMode_e::kNone},
    {PdChangeRuleOf<DtChapterMode>, {PdChapterMode_e::kTrue}, PdChapterMode_e::kFalse},
    {PdChangeRuleOf<DtCutMarks>,
     {cutMarks::kCorner, cutMarks::kCenter, cutMarks::kCornerCenter},
     cutMarks::kOff},
};

// The size a poster is split onto when none is chosen: Letter where the system's default page
// is an inch size, else A4.
PdTargetPaperSize_e PosterTargetSize() {
    return PdGetPaperRegion(PdGetDefaultPageSize()) == kInchRegion ? target::kLetter : target::kA4;
}

void PosterRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdPosterPrint_e const mode : kPosterModes) {
        PdRunSwitchOffRows(core, params, kSwitchOffs,
                           [&] { return PdRuleIs<DtPosterPrint>(core, params, mode); });
    }
    PdTargetPaperSize_e const size = PosterTargetSize();
    for (PdPosterPrint_e const mode : kPosterModes) {
        if (PdRuleIs<DtPosterPrint>(core, params, mode)) {
            PdChangeRule<DtTargetPaperSize>(core, params, target::kAuto, size);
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
