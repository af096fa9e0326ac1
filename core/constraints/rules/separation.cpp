// The rule of separation output: each colour printed on sheets of its own takes back everything
// that combines pages on a sheet or binds, folds, covers, divides or groups them, and needs the
// job in colour.

#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/switch_off_rows.h"

namespace {

constexpr PdSwitchOffRow kSeparationRows[] = {
    {PdChangeRuleOf<DtLayout>, kEveryLayout, PdLayout_e::kNone},
    {PdChangeRuleOf<DtDuplex>, {PdDuplex_e::kTrue}, PdDuplex_e::kFalse},
    {PdChangeRuleOf<DtFold>, kEveryFold, PdFold_e::kNone},
    {PdChangeRuleOf<DtRingBinding>, {PdRingBinding_e::kTrue}, PdRingBinding_e::kFalse},
    kPdPIFrontCoverOff,
    kPdPIBackCoverOff,
    kPdFrontCoverOff,
    kPdBackCoverOff,
    {PdChangeRuleOf<DtChapterMode>, {PdChapterMode_e::kTrue}, PdChapterMode_e::kFalse},
    {PdChangeRuleOf<DtDivideOutput>, {PdDivideOutput_e::kTrue}, PdDivideOutput_e::kFalse},
    {PdChangeRuleOf<DtPerfectBindMode>, kPerfectBindModes, PdPerfectBindMode_e::kNone},
    {PdChangeRuleOf<DtColorMode>,
     {PdColorMode_e::kAuto, PdColorMode_e::kGrayScale},
     PdColorMode_e::kColor},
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
