// The rule of collation: output grouped page by page cannot be imposed, folded into letters or
// sections, bound, covered, separated or split into posters; sorted output excludes nothing.

#include "core/constraints/rules/switch_off_rows.h"

namespace {

namespace layout = pd_enum_Layout;
namespace fold = pd_enum_Fold;
namespace front = pd_enum_FrontCoverTray;
namespace back = pd_enum_BackCoverTray;
namespace poster = pd_enum_PosterPrint;

// Only the third finisher model's letter fold needs each copy together.
bool LetterFoldNeedsSets(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtStapler>(core, params, PdStapler_e::kCV_FS30);
}

constexpr PdSwitchOffRow kGroupRows[] = {
    {PdChangeRuleOf<DtLayout>,
     {layout::k2in1, layout::k4in1Horizontal, layout::k4in1Vertical, layout::k2Repeat,
      layout::k2RepeatReverseLeft, layout::k2RepeatReverseRight, layout::k2RepeatReverseTop,
      layout::k2RepeatReverseBottom, layout::k4Repeat, layout::k8Repeat},
     layout::kNone},
    {PdChangeRuleOf<DtNUpCount>, kUpsInOrder, PdNUpCount_e::k1},
    {PdChangeRuleOf<DtFold>, {fold::kLetterFold}, fold::kNone, LetterFoldNeedsSets},
    {PdChangeRuleOf<DtFold>, {fold::kMultiLetterFold, fold::kMultiCenterFold}, fold::kNone},
    {PdChangeRuleOf<DtRingBinding>, {PdRingBinding_e::kTrue}, PdRingBinding_e::kFalse},
    {PdChangeRuleOf<DtDivideOutput>, {PdDivideOutput_e::kTrue}, PdDivideOutput_e::kFalse},
    {PdChangeRuleOf<DtFrontCoverTray>,
     {front::kTray1, front::kTray2, front::kTray3, front::kTray4, front::kTray5},
     front::kNone},
    {PdChangeRuleOf<DtBackCoverTray>,
     {back::kTray1, back::kTray2, back::kTray3, back::kTray4, back::kTray5},
     back::kNone},
    {PdChangeRuleOf<DtFrontCoverTray>, {front::kMBT}, front::kNone},
    {PdChangeRuleOf<DtBackCoverTray>, {back::kMBT}, back::kNone},
    {PdChangeRuleOf<DtPerfectBindMode>, kPerfectBindModes, PdPerfectBindMode_e::kNone},
    {PdChangeRuleOf<DtSeparation>, {PdSeparation_e::kTrue}, PdSeparation_e::kFalse},
    {PdChangeRuleOf<DtPosterPrint>,
     {poster::kCentral, poster::kPartial, poster::kDivided, poster::kCentralDivided},
     poster::kOff},
};

}  // namespace

template <>
void ConstrainedSetEx<DtCollate>(PdCoreData& core, DtCollate::ConstMember_t value,
                                 PdConstrainedSetExParams& params) {
    PdRuleFrame<DtCollate>(core, value, params, [&] {
        PdRunSwitchOffRows(core, params, kGroupRows,
                           [&] { return PdRuleIs<DtCollate>(core, params, PdCollate_e::kGroup); });
    });
}
