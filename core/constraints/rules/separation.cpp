// The rule of separation output: each colour printed on sheets of its own takes back everything
// that combines pages on a sheet or binds, folds, covers, divides or groups them, and needs the
// job in colour.

#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/switch_off_rows.h"

namespace {

namespace fold = pd_enum_Fold;
namespace front = pd_enum_FrontCoverTray;
namespace back = pd_enum_BackCoverTray;
namespace piFront = pd_enum_PIFrontCoverTray;
namespace piBack = pd_enum_PIBackCoverTray;
namespace color = pd_enum_ColorMode;

constexpr PdSwitchOffRow kSeparationRows[] = {
    {PdChangeRuleOf<DtLayout>, kEveryLayout, PdLayout_e::kNone},
    {PdChangeRuleOf<DtDuplex>, {PdDuplex_e::kTrue}, PdDuplex_e::kFalse},
    {PdChangeRuleOf<DtFold>,
     {fold::kCenterFold, fold::kZFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel,
      fold::kGateFold, fold::kMultiCenterFold, fold::kMultiLetterFold},
     fold::kNone},
    {PdChangeRuleOf<DtRingBinding>, {PdRingBinding_e::kTrue}, PdRingBinding_e::kFalse},
    {PdChangeRuleOf<DtPIFrontCoverTray>, {piFront::kPITray1, piFront::kPITray2}, piFront::kNone},
    {PdChangeRuleOf<DtPIBackCoverTray>, {piBack::kPITray1, piBack::kPITray2}, piBack::kNone},
    {PdChangeRuleOf<DtFrontCoverTray>,
     {front::kTray1, front::kTray2, front::kTray3, front::kTray4, front::kTray5, front::kMBT},
     front::kNone},
    {PdChangeRuleOf<DtBackCoverTray>,
     {back::kTray1, back::kTray2, back::kTray3, back::kTray4, back::kTray5, back::kMBT},
     back::kNone},
    {PdChangeRuleOf<DtChapterMode>, {PdChapterMode_e::kTrue}, PdChapterMode_e::kFalse},
    {PdChangeRuleOf<DtDivideOutput>, {PdDivideOutput_e::kTrue}, PdDivideOutput_e::kFalse},
    {PdChangeRuleOf<DtPerfectBindMode>, kPerfectBindModes, PdPerfectBindMode_e::kNone},
    {PdChangeRuleOf<DtColorMode>, {color::kAuto, color::kGrayScale}, color::kColor},
    {PdChangeRuleOf<DtUseCieColor>, {PdUseCieColor_e::kTrue}, PdUseCieColor_e::kFalse},
    {PdChangeRuleOf<DtCollate>, {PdCollate_e::kGroup}, PdCollate_e::kSort},
};

}  // namespace

template <>
void ConstrainedSetEx<DtSeparation>(PdCoreData& core, DtSeparation::ConstMember_t value,
                                    PdConstrainedSetExParams& params) {
    PdRuleFrame<DtSeparation>(
        core, value, params,
        [&] {
            PdRunSwitchOffRows(core, params, kSeparationRows, [&] {
                return PdRuleIs<DtSeparation>(core, params, PdSeparation_e::kTrue);
            });
        },
        [&] { CheckPpsConstraints(core, params); });
}
