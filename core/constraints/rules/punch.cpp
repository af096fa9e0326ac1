// The rule of punching: what holes take back, what the installed punch unit and stapler allow,
// the binding side, then the paper sizes and media of each hole pattern.

#include "core/constraints/binding_side_rules.h"
#include "core/constraints/media_resolution.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/punch_unit_conditions.h"
#include "core/constraints/rules/staple_steps.h"

namespace {

// While the punch is one of `punches` (and the condition holds): for each of `froms` in turn,
// the change rule of the row's setting to `to`.
struct PunchRow : PdRowChangeOf {
    template <typename Dt>
    constexpr PunchRow(PdValuesOf<DtPunch> const& rowPunches, PdRowChange<Dt> rowChange,
                       PdValuesOf<Dt> const& rowFroms, PdValue_t<Dt> rowTo,
                       PdOptionsConditionFn rowCondition = nullptr)
        : PdRowChangeOf(rowChange, rowFroms, rowTo), punches(rowPunches), condition(rowCondition) {}
    PdValuesOf<DtPunch> punches;
    PdOptionsConditionFn condition;
};

constexpr PdValueList kStreampunch = {PdPunch_e::kGBCStreampunch};

bool WideStaplesOnly(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtPunchUnit>(core, params, PdPunchUnit_e::kCV_PK20_4H) &&
           PdRuleIs<DtStapler>(core, params, PdStapler_e::kCV_FS20);
}

constexpr PunchRow kFinishingRows[] = {
    {kPunchesOn, PdChangeRuleOf<DtLayout>, {PdLayout_e::kBooklet}, PdLayout_e::kNone},
    {kPunchesOn, PdChangeRuleOf<DtLayout>, {PdLayout_e::kAdhBinding}, PdLayout_e::kNone},
    {{PdPunch_e::k4Holes},
     PdChangeRuleOf<DtStaple>,
     {PdStaple_e::k2StaplesNarrow, PdStaple_e::k2StaplesNormal},
     PdStaple_e::k2StaplesWide,
     WideStaplesOnly},
    {kStreampunch, PdChangeRuleOf<DtStaple>, kStapleOrder, PdStaple_e::kNone},
    {kPunchesOn, PdChangeRuleOf<DtFold>, {PdFold_e::kCenterFold}, PdFold_e::kNone},
    {kStreampunch, PdChangeRuleOf<DtFold>, {PdFold_e::kZFold}, PdFold_e::kNone},
    {kPunchesOn, PdChangeRuleOf<DtFold>, {PdFold_e::kLetterFold}, PdFold_e::kNone},
    {kPunchesOn, PdChangeRuleOf<DtFold>, {PdFold_e::kZigZag}, PdFold_e::kNone},
    {kPunchesOn, PdChangeRuleOf<DtFold>, {PdFold_e::kDoubleParallel}, PdFold_e::kNone},
    {kPunchesOn, PdChangeRuleOf<DtFold>, {PdFold_e::kGateFold}, PdFold_e::kNone},
    {kPunchesOn, PdChangeRuleOf<DtFold>, {PdFold_e::kMultiLetterFold}, PdFold_e::kNone},
    {kPunchesOn, PdChangeRuleOf<DtFold>, {PdFold_e::kMultiCenterFold}, PdFold_e::kNone},
    {kPunchesOn, PdChangeRuleOf<DtRingBinding>, {PdRingBinding_e::kTrue}, PdRingBinding_e::kFalse},
    {kPunchesOn, PdChangeRuleOf<DtNTo1>, {PdNTo1_e::kTrue}, PdNTo1_e::kFalse},
    {kPunchesOn, PdChangeRuleOf<DtFaceUp>, {PdFaceUp_e::kTrue}, PdFaceUp_e::kFalse},
    {{PdPunch_e::k2Holes},
     PdChangeRuleOf<DtPerfectBindMode>,
     kPerfectBindModes,
     PdPerfectBindMode_e::kNone},
    {{PdPunch_e::k3Holes},
     PdChangeRuleOf<DtPerfectBindMode>,
     kPerfectBindModes,
     PdPerfectBindMode_e::kNone},
    {{PdPunch_e::k4Holes},
     PdChangeRuleOf<DtPerfectBindMode>,
     kPerfectBindModes,
     PdPerfectBindMode_e::kNone},
    {kStreampunch, PdChangeRuleOf<DtPerfectBindMode>, kPerfectBindModes,
     PdPerfectBindMode_e::kNone},
    {kStreampunch,
     PdChangeRuleOf<DtOutputBin>,
     {PdOutputBin_e::kMultiFoldSub},
     PdOutputBin_e::kAuto},
    {kStreampunch, PdChangeRuleOf<DtPIFrontCoverTray>, kPIFrontCoverTrays,
     PdPIFrontCoverTray_e::kNone},
    {kStreampunch, PdChangeRuleOf<DtPIBackCoverTray>, kPIBackCoverTrays,
     PdPIBackCoverTray_e::kNone},
    {{PdPunch_e::k2Holes}, PdChangeRuleOf<DtSlit>, kSlitsOn, PdSlit_e::kOff},
    {{PdPunch_e::k3Holes}, PdChangeRuleOf<DtSlit>, kSlitsOn, PdSlit_e::kOff},
    {{PdPunch_e::k4Holes}, PdChangeRuleOf<DtSlit>, kSlitsOn, PdSlit_e::kOff},
    {kStreampunch, PdChangeRuleOf<DtSlit>, kSlitsOn, PdSlit_e::kOff},
    {kPunchesOn, PdChangeRuleOf<DtCrease>, {PdCrease_e::k1Piece}, PdCrease_e::kOff},
    {kPunchesOn, PdChangeRuleOf<DtCrease>, {PdCrease_e::k2Pieces}, PdCrease_e::kOff},
    {kPunchesOn, PdChangeRuleOf<DtCrease>, {PdCrease_e::k3Pieces}, PdCrease_e::kOff},
    {kPunchesOn, PdChangeRuleOf<DtCrease>, {PdCrease_e::k4Pieces}, PdCrease_e::kOff},
};

// The output bins a punch unit cannot deliver holes to.
constexpr PunchRow kOutputBinRows[] = {
    {kPunchHoles,
     PdChangeRuleOf<DtOutputBin>,
     {PdOutputBin_e::kStackerAuto},
     PdOutputBin_e::kAuto,
     PdPunchUnitInstalled},
    {kPunchHoles,
     PdChangeRuleOf<DtOutputBin>,
     {PdOutputBin_e::kStacker1Main},
     PdOutputBin_e::kAuto,
     PdPunchUnitInstalled},
    {kPunchHoles,
     PdChangeRuleOf<DtOutputBin>,
     {PdOutputBin_e::kStacker1Sub},
     PdOutputBin_e::kAuto,
     PdPunchUnitInstalled},
    {kPunchHoles,
     PdChangeRuleOf<DtOutputBin>,
     {PdOutputBin_e::kStacker2Main},
     PdOutputBin_e::kAuto,
     PdPunchUnitInstalled},
    {kPunchHoles,
     PdChangeRuleOf<DtOutputBin>,
     {PdOutputBin_e::kStacker2Sub},
     PdOutputBin_e::kAuto,
     PdPunchUnitInstalled},
    {kPunchHoles,
     PdChangeRuleOf<DtOutputBin>,
     {PdOutputBin_e::kSaddleSub},
     PdOutputBin_e::kAuto,
     PdPunchUnitInstalled},
    {kPunchHoles,
     PdChangeRuleOf<DtOutputBin>,
     {PdOutputBin_e::kBinderSub},
     PdOutputBin_e::kAuto,
     PdPunchUnitInstalled},
    {kPunchHoles,
     PdChangeRuleOf<DtOutputBin>,
     {PdOutputBin_e::kStaplerSub},
     PdOutputBin_e::kAuto,
     PdFirstPunchKitInstalled},
};

constexpr PunchRow sc_inlineFinisherRows[] = {
    {kPunchHoles,
     PdChangeRuleOf<DtThirdPartyFinisherMode>,
     {PdThirdPartyFinisherMode_e::kTrue},
     PdThirdPartyFinisherMode_e::kFalse},
};

bool PunchIsOneOf(PdCoreData const& core, PdConstrainedSetExParams const& params,
                  PdValuesOf<DtPunch> const& punches) {
    for (PdPunch_e const punch : punches) {
        if (PdRuleIs<DtPunch>(core, params, punch)) return true;
    }
    return false;
}

template <std::size_t N>
void RunRows(PdCoreData& core, PdConstrainedSetExParams& params, PunchRow const (&rows)[N]) {
    for (PunchRow const& row : rows) {
        for (unsigned int const from : row.froms) {
            if (PunchIsOneOf(core, params, row.punches) &&
                PdOptionsAllow(row.condition, core, params)) {
                row.change(core, params, from, row.to);
            }
        }
    }
}

void PunchRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    RunRows(core, params, kFinishingRows);
    RunRows(core, params, kOutputBinRows);
    MatchBindingToFinalPage(core, params);
    RunRows(core, params, sc_inlineFinisherRows);
    ResolvePunchPaperSizeConstraints(core, params);
    ResolvePunchMediaConstraints(core, params);
}

}  // namespace

template <>
void ConstrainedSetEx<DtPunch>(PdCoreData& core, DtPunch::ConstMember_t value,
                               PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPunch>(
        core, value, params, [&] { PunchRules(core, params); },
        [&] { CheckPpsConstraints(core, params); });
}
