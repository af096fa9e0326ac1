#include "core/uistate/media_rules.h"

#include <optional>
#include <span>

#include "core/constraints/installable_option_limits.h"
#include "core/constraints/media_catalogue.h"
#include "core/model/media_data.h"
#include "core/model/setting_values.h"

namespace {

thread_local unsigned long t_nMediaDescriptions = 0;

template <typename Dt>
bool HoldsValue(PdUiRuleContext const& context, long value) {
    return PdIsEqual<Dt>(context.record, &context.options, value);
}

struct MediaRule {
    PdDataTrait const& (*target)(PdUiRuleContext const&);
    bool (*holds)(PdUiRuleContext const&, long);
    std::span<long const> values;
    PdMediaDataConstraint_e constraint;
    PdUiCondition_t extra;   // null: none
    PdUiCondition_t runsIf;  // null: always
};

template <typename Dt>
constexpr MediaRule Rule(std::span<long const> values, PdMediaDataConstraint_e constraint,
                         PdUiCondition_t extra = nullptr, PdUiCondition_t runsIf = nullptr) {
    return {&PdUiTarget<Dt>, &HoldsValue<Dt>, values, constraint, extra, runsIf};
}

bool ZFoldNotInstalled(PdUiRuleContext const& context) {
    return IsConstrainedToInstallableOptions<DtFold>(PdFold_e::kZFold, context.options);
}

bool TwoStaplesNotInstalled(PdUiRuleContext const& context) {
    return IsConstrainedToInstallableOptions<DtStaple>(PdStaple_e::k2Staples, context.options) &&
           IsConstrainedToInstallableOptions<DtStaple>(PdStaple_e::k2StaplesNormal,
                                                       context.options);
}

// The "True" option of a two-state setting.
constexpr long sc_true[] = {1};
constexpr long sc_faceDown[] = {PdNumberOf(PdFaceUp_e::kFalse)};
constexpr long kSlit[] = {PdNumberOf(PdSlit_e::kAll), PdNumberOf(PdSlit_e::kFirstOnly)};
constexpr long kHeaderPage[] = {
    PdNumberOf(PdHeaderPage_e::kAuto),  PdNumberOf(PdHeaderPage_e::kTray1),
    PdNumberOf(PdHeaderPage_e::kTray2), PdNumberOf(PdHeaderPage_e::kTray3),
    PdNumberOf(PdHeaderPage_e::kTray4), PdNumberOf(PdHeaderPage_e::kTray5),
    PdNumberOf(PdHeaderPage_e::kMBT)};
constexpr long kCoverTrays[] = {
    PdNumberOf(PdFrontCoverTray_e::kTray1), PdNumberOf(PdFrontCoverTray_e::kTray2),
    PdNumberOf(PdFrontCoverTray_e::kTray3), PdNumberOf(PdFrontCoverTray_e::kTray4),
    PdNumberOf(PdFrontCoverTray_e::kTray5), PdNumberOf(PdFrontCoverTray_e::kMBT)};
constexpr long kCreases[] = {PdNumberOf(PdCrease_e::k1Piece), PdNumberOf(PdCrease_e::k2Pieces),
                             PdNumberOf(PdCrease_e::k3Pieces), PdNumberOf(PdCrease_e::k4Pieces)};
constexpr long sc_centerFold[] = {PdNumberOf(PdFold_e::kCenterFold)};
constexpr long sc_letterFold[] = {PdNumberOf(PdFold_e::kLetterFold)};
constexpr long sc_zigZag[] = {PdNumberOf(PdFold_e::kZigZag)};
constexpr long sc_doubleParallel[] = {PdNumberOf(PdFold_e::kDoubleParallel)};
constexpr long sc_gateFold[] = {PdNumberOf(PdFold_e::kGateFold)};
constexpr long sc_multiLetterFold[] = {PdNumberOf(PdFold_e::kMultiLetterFold)};
constexpr long sc_multiCenterFold[] = {PdNumberOf(PdFold_e::kMultiCenterFold)};
constexpr long sc_zFold[] = {PdNumberOf(PdFold_e::kZFold)};
constexpr long kStitches[] = {PdNumberOf(PdStitch_e::k2Positions),
                              PdNumberOf(PdStitch_e::k4Positions)};
constexpr long kStaples[] = {
    PdNumberOf(PdStaple_e::k1Staple),        PdNumberOf(PdStaple_e::k1StapleLeft),
    PdNumberOf(PdStaple_e::k1StapleRight),   PdNumberOf(PdStaple_e::k2Staples),
    PdNumberOf(PdStaple_e::k2StaplesNarrow), PdNumberOf(PdStaple_e::k2StaplesNormal),
    PdNumberOf(PdStaple_e::k2StaplesWide)};
constexpr long kPunch2[] = {PdNumberOf(PdPunch_e::k2Holes)};
constexpr long kPunch3[] = {PdNumberOf(PdPunch_e::k3Holes)};
constexpr long kPunch4[] = {PdNumberOf(PdPunch_e::k4Holes)};
constexpr long kStreampunch[] = {PdNumberOf(PdPunch_e::kGBCStreampunch)};
constexpr long kPerfectBind[] = {
    PdNumberOf(PdPerfectBindMode_e::kBlank), PdNumberOf(PdPerfectBindMode_e::k1In1Port),
    PdNumberOf(PdPerfectBindMode_e::k1In1Land), PdNumberOf(PdPerfectBindMode_e::k2In1),
    PdNumberOf(PdPerfectBindMode_e::k3In1)};
constexpr long kStackerBins[] = {PdNumberOf(PdOutputBin_e::kStacker1Main),
                                 PdNumberOf(PdOutputBin_e::kStacker2Main)};
constexpr long sc_multiFoldMain[] = {PdNumberOf(PdOutputBin_e::kMultiFoldMain)};
constexpr long sc_multiFoldSub[] = {PdNumberOf(PdOutputBin_e::kMultiFoldSub)};

constexpr PdUiCondition_t kNoFold = &PdUiIs<DtFold, PdFold_e::kNone>;
constexpr PdUiCondition_t kNoCrease = &PdUiIs<DtCrease, PdCrease_e::kOff>;
constexpr PdUiCondition_t kAnyStaple =
    &PdUiIs<DtStaple, PdStaple_e::k1StapleLeft, PdStaple_e::k1StapleRight, PdStaple_e::k1Staple,
            PdStaple_e::k2Staples, PdStaple_e::k2StaplesWide, PdStaple_e::k2StaplesNormal,
            PdStaple_e::k2StaplesNarrow>;

constexpr MediaRule kMediaRules[] = {
    Rule<DtDuplex>(sc_true, PdMediaDataConstraintDuplex),
    Rule<DtFaceUp>(sc_faceDown, PdMediaDataConstraintFaceDown),
    Rule<DtOffsetCopies>(sc_true, PdMediaDataConstraintOffset),
    Rule<DtOffsetPages>(sc_true, PdMediaDataConstraintOffset),
    Rule<DtSlit>(kSlit, PdMediaDataConstraintSlit),
    Rule<DtHeaderPage>(kHeaderPage, PdMediaDataConstraintHeaderPage),
    Rule<DtFrontCoverTray>(kCoverTrays, PdMediaDataConstraintFrontCover),
    Rule<DtBackCoverTray>(kCoverTrays, PdMediaDataConstraintBackCover),
    Rule<DtFold>(sc_centerFold, PdMediaDataConstraintCenterFold),
    Rule<DtCrease>(kCreases, PdMediaDataConstraintCreaseWithoutFold, kNoFold),
    Rule<DtFold>(sc_letterFold, PdMediaDataConstraintLetterFold),
    Rule<DtFold>(sc_zigZag, PdMediaDataConstraintZigZag),
    Rule<DtFold>(sc_doubleParallel, PdMediaDataConstraintDoubleParallel),
    Rule<DtFold>(sc_gateFold, PdMediaDataConstraintGateFold),
    Rule<DtFold>(sc_multiLetterFold, PdMediaDataConstraintMultiLetterFold, kNoCrease),
    Rule<DtCrease>(kCreases, PdMediaDataConstraintMultiLetterFoldCrease,
                   &PdUiIs<DtFold, PdFold_e::kMultiLetterFold>),
    Rule<DtCrease>(kCreases, PdMediaDataConstraintMultiCenterFoldCrease,
                   &PdUiIs<DtFold, PdFold_e::kMultiCenterFold>),
    Rule<DtFold>(sc_multiCenterFold, PdMediaDataConstraintMultiCenterFold, kNoCrease),
    Rule<DtSquareFold>(sc_true, PdMediaDataConstraintSquareFold),
    Rule<DtStitch>(kStitches, PdMediaDataConstraintStitch),
    Rule<DtCrease>(kCreases, PdMediaDataConstraintStitchCrease,
                   &PdUiIs<DtStitch, PdStitch_e::k2Positions, PdStitch_e::k4Positions>),
    Rule<DtTrim>(sc_true, PdMediaDataConstraintTrim),
    Rule<DtFold>(sc_zFold, PdMediaDataConstraintStapleZFold, kAnyStaple),
    Rule<DtStaple>(kStaples, PdMediaDataConstraintStaple, nullptr, &ZFoldNotInstalled),
    Rule<DtFold>(sc_zFold, PdMediaDataConstraintZFold, nullptr, &TwoStaplesNotInstalled),
    Rule<DtPunch>(kPunch2, PdMediaDataConstraintPunch2Holes),
    Rule<DtPunch>(kPunch3, PdMediaDataConstraintPunch3Holes),
    Rule<DtPunch>(kPunch4, PdMediaDataConstraintPunch4Holes),
    Rule<DtPunch>(kStreampunch, PdMediaDataConstraintGBCStreampunch),
    Rule<DtPerfectBindMode>(kPerfectBind, PdMediaDataConstraintPerfectBind),
    Rule<DtRingBinding>(sc_true, PdMediaDataConstraintRingBinding),
    Rule<DtOutputBin>(kStackerBins, PdMediaDataConstraintOutputBinStacker),
    Rule<DtOutputBin>(sc_multiFoldMain, PdMediaDataConstraintOutputBinMultiFoldMain),
    Rule<DtOutputBin>(sc_multiFoldSub, PdMediaDataConstraintOutputBinMultiFoldSub),
    Rule<DtGlossy>(sc_true, PdMediaDataConstraintGlossy),
};

// Neither media allows the constraint; each description is made only when the answer needs it.
bool NoMediaAllows(PdUiRuleContext const& context, PdMediaDataConstraint_e constraint) {
    ++t_nMediaDescriptions;
    if (PdIsMediaDataAllowed(PdGetCurrentMediaData(context.record), constraint, &context.options))
        return false;
    ++t_nMediaDescriptions;
    return !PdIsMediaDataAllowed(PdGetMediaData(PdInputSlot_e::kAuto, context.record), constraint,
                                 &context.options);
}

}  // namespace

void PdApplyMediaUiRules(PdUiState& state, PdUiRuleContext const& context) {
    for (MediaRule const& rule : kMediaRules) {
        if (rule.runsIf != nullptr && !rule.runsIf(context)) continue;
        PdDataTrait const& target = rule.target(context);
        for (long const value : rule.values) {
            bool const disable = !rule.holds(context, value) &&
                                 (rule.extra == nullptr || rule.extra(context)) &&
                                 NoMediaAllows(context, rule.constraint);
            state.DisableValueIf(target, static_cast<unsigned long>(value), disable);
        }
    }
}

unsigned long PdGetUiMediaDescriptionCount() { return t_nMediaDescriptions; }
