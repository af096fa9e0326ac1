/*
 * Runs a constant table of rules that compare the paper in use with the finishing and output
 * settings. A row names a setting, the values it covers and the media constraint that must permit
 * them; two optional conditions narrow it. PdApplyMediaUiRules goes through the rows, asks
 * NoMediaAllows about values not in use, and passes each verdict to the state. Asking about media
 * is treated as the costly step, so the checks before it are ordered to avoid it, and a per-thread
 * counter records how often it happens.
 */
#include "core/uistate/media_rules.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "core/constraints/installable_option_limits.h"
#include "core/constraints/media_catalogue.h"
#include "core/constraints/value_list.h"
#include "core/model/media_data.h"
#include "core/model/setting_values.h"

namespace {

// Only ever goes up, so a caller measures one run by taking the difference of two readings. Being
// thread-local, it is not disturbed by rules running on another thread.
thread_local unsigned long t_nMediaDescriptions = 0;

// Instantiated once per setting, which hides the setting's type behind a plain function pointer
// that a table row can store.
template <typename Dt>
bool HoldsValue(PdUiRuleContext const& context, long value) {
    return PdIsEqual<Dt>(context.record, &context.options, value);
}

// The values of a row share one constraint but are judged one by one. `target` and `holds` must
// speak of the same setting; building rows through Rule guarantees that.
struct MediaRule {
    PdDataTrait const& (*target)(PdUiRuleContext const&);
    bool (*holds)(PdUiRuleContext const&, long);
    // Does not own its numbers. The arrays behind it need static storage, as the namespace-scope
    // constants below have.
    std::span<long const> values;
    PdMediaDataConstraint_e constraint;
    // When this fails the value is still reported to the state, as not disabled; when `runsIf`
    // fails the row reports nothing at all.
    PdUiCondition_t extra;   // null: none
    PdUiCondition_t runsIf;  // null: always
};

// Takes both function pointers from the same Dt, so a row cannot test one setting and disable
// another.
template <typename Dt>
constexpr MediaRule Rule(std::span<long const> values, PdMediaDataConstraint_e constraint,
                         PdUiCondition_t extra = nullptr, PdUiCondition_t runsIf = nullptr) {
    return {&PdUiTarget<Dt>, &HoldsValue<Dt>, values, constraint, extra, runsIf};
}

bool ZFoldNotInstalled(PdUiRuleContext const& context) {
    return IsConstrainedToInstallableOptions<DtFold>(PdFold_e::kZFold, context.options);
}

// Both two-staple values must be ruled out by the options. If just one of them is available, this
// is false and the Z-fold row that depends on it is skipped.
bool TwoStaplesNotInstalled(PdUiRuleContext const& context) {
    return IsConstrainedToInstallableOptions<DtStaple>(PdStaple_e::k2Staples, context.options) &&
           IsConstrainedToInstallableOptions<DtStaple>(PdStaple_e::k2StaplesNormal,
                                                       context.options);
}

// The numbers of the values of a list of value_list.h, as a row gives them.
template <auto const& list>
constexpr auto kNumbersOf = [] {
    // The array is sized from the list itself, so adding a value to the list extends the rows that
    // use it without a change here.
    std::array<long, list.size()> numbers{};
    std::size_t n = 0;
    for (auto const value : list) numbers[n++] = PdNumberOf(value);
    return numbers;
}();

// Setting Dt holds any value but `value`.
template <typename Dt, auto value>
constexpr PdUiCondition_t kOtherThan =
    [](PdUiRuleContext const& context) { return !PdUiIs<Dt, value>(context); };

// The "True" option of a two-state setting.
constexpr long sc_true[] = {1};
// Face down is the False value of the face-up setting, so this row cannot share sc_true with the
// other two-state settings.
constexpr long sc_faceDown[] = {PdNumberOf(PdFaceUp_e::kFalse)};
constexpr long sc_centerFold[] = {PdNumberOf(PdFold_e::kCenterFold)};
constexpr long sc_letterFold[] = {PdNumberOf(PdFold_e::kLetterFold)};
constexpr long sc_zigZag[] = {PdNumberOf(PdFold_e::kZigZag)};
constexpr long sc_doubleParallel[] = {PdNumberOf(PdFold_e::kDoubleParallel)};
constexpr long sc_gateFold[] = {PdNumberOf(PdFold_e::kGateFold)};
constexpr long sc_multiLetterFold[] = {PdNumberOf(PdFold_e::kMultiLetterFold)};
constexpr long sc_multiCenterFold[] = {PdNumberOf(PdFold_e::kMultiCenterFold)};
constexpr long sc_zFold[] = {PdNumberOf(PdFold_e::kZFold)};
constexpr long kPunch2[] = {PdNumberOf(PdPunch_e::k2Holes)};
constexpr long kPunch3[] = {PdNumberOf(PdPunch_e::k3Holes)};
constexpr long kPunch4[] = {PdNumberOf(PdPunch_e::k4Holes)};
constexpr long kStreampunch[] = {PdNumberOf(PdPunch_e::kGBCStreampunch)};
constexpr long kMainStackerBins[] = {PdNumberOf(PdOutputBin_e::kStacker1Main),
                                     PdNumberOf(PdOutputBin_e::kStacker2Main)};
constexpr long sc_multiFoldMain[] = {PdNumberOf(PdOutputBin_e::kMultiFoldMain)};
constexpr long sc_multiFoldSub[] = {PdNumberOf(PdOutputBin_e::kMultiFoldSub)};

// Splits the crease rows by fold: without a fold the first one applies, with a multi letter or
// multi center fold the matching one. The stitch crease row looks at stitching alone and can apply
// beside any of them.
constexpr PdUiCondition_t kNoFold = &PdUiIs<DtFold, PdFold_e::kNone>;
constexpr PdUiCondition_t kNoCrease = &PdUiIs<DtCrease, PdCrease_e::kOff>;

constexpr MediaRule kMediaRules[] = {
    Rule<DtDuplex>(sc_true, PdMediaDataConstraintDuplex),
    Rule<DtFaceUp>(sc_faceDown, PdMediaDataConstraintFaceDown),
    Rule<DtOffsetCopies>(sc_true, PdMediaDataConstraintOffset),
    Rule<DtOffsetPages>(sc_true, PdMediaDataConstraintOffset),
    Rule<DtSlit>(kNumbersOf<kSlitsOn>, PdMediaDataConstraintSlit),
    Rule<DtHeaderPage>(kNumbersOf<kHeaderPagesOn>, PdMediaDataConstraintHeaderPage),
    Rule<DtFrontCoverTray>(kNumbersOf<kFrontCoverTrays>, PdMediaDataConstraintFrontCover),
    Rule<DtBackCoverTray>(kNumbersOf<kBackCoverTrays>, PdMediaDataConstraintBackCover),
    Rule<DtFold>(sc_centerFold, PdMediaDataConstraintCenterFold),
    Rule<DtCrease>(kNumbersOf<kCreasesOn>, PdMediaDataConstraintCreaseWithoutFold, kNoFold),
    Rule<DtFold>(sc_letterFold, PdMediaDataConstraintLetterFold),
    Rule<DtFold>(sc_zigZag, PdMediaDataConstraintZigZag),
    Rule<DtFold>(sc_doubleParallel, PdMediaDataConstraintDoubleParallel),
    Rule<DtFold>(sc_gateFold, PdMediaDataConstraintGateFold),
    Rule<DtFold>(sc_multiLetterFold, PdMediaDataConstraintMultiLetterFold, kNoCrease),
    Rule<DtCrease>(kNumbersOf<kCreasesOn>, PdMediaDataConstraintMultiLetterFoldCrease,
                   &PdUiIs<DtFold, PdFold_e::kMultiLetterFold>),
    Rule<DtCrease>(kNumbersOf<kCreasesOn>, PdMediaDataConstraintMultiCenterFoldCrease,
                   &PdUiIs<DtFold, PdFold_e::kMultiCenterFold>),
    Rule<DtFold>(sc_multiCenterFold, PdMediaDataConstraintMultiCenterFold, kNoCrease),
    Rule<DtSquareFold>(sc_true, PdMediaDataConstraintSquareFold),
    Rule<DtStitch>(kNumbersOf<kStitches>, PdMediaDataConstraintStitch),
    Rule<DtCrease>(kNumbersOf<kCreasesOn>, PdMediaDataConstraintStitchCrease,
                   kOtherThan<DtStitch, PdStitch_e::kNone>),
    Rule<DtTrim>(sc_true, PdMediaDataConstraintTrim),
    Rule<DtFold>(sc_zFold, PdMediaDataConstraintStapleZFold,
                 kOtherThan<DtStaple, PdStaple_e::kNone>),
    Rule<DtStaple>(kNumbersOf<kEveryStaple>, PdMediaDataConstraintStaple, nullptr,
                   &ZFoldNotInstalled),
    Rule<DtFold>(sc_zFold, PdMediaDataConstraintZFold, nullptr, &TwoStaplesNotInstalled),
    Rule<DtPunch>(kPunch2, PdMediaDataConstraintPunch2Holes),
    Rule<DtPunch>(kPunch3, PdMediaDataConstraintPunch3Holes),
    Rule<DtPunch>(kPunch4, PdMediaDataConstraintPunch4Holes),
    Rule<DtPunch>(kStreampunch, PdMediaDataConstraintGBCStreampunch),
    Rule<DtPerfectBindMode>(kNumbersOf<kPerfectBindModes>, PdMediaDataConstraintPerfectBind),
    Rule<DtRingBinding>(sc_true, PdMediaDataConstraintRingBinding),
    Rule<DtOutputBin>(kMainStackerBins, PdMediaDataConstraintOutputBinStacker),
    Rule<DtOutputBin>(sc_multiFoldMain, PdMediaDataConstraintOutputBinMultiFoldMain),
    Rule<DtOutputBin>(sc_multiFoldSub, PdMediaDataConstraintOutputBinMultiFoldSub),
    Rule<DtGlossy>(sc_true, PdMediaDataConstraintGlossy),
};

// Neither media allows the constraint; each description is made only when the answer needs it.
bool NoMediaAllows(PdUiRuleContext const& context, PdMediaDataConstraint_e constraint) {
    // Counted before the call, so a use allowed by the current media adds 1 and a use it forbids
    // adds 2, whatever the second answer is.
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
        // Skips the row before its target is even looked up, so the state gets no call for this
        // setting from this row.
        if (rule.runsIf != nullptr && !rule.runsIf(context)) continue;
        PdDataTrait const& target = rule.target(context);
        for (long const value : rule.values) {
            // The order of the operands matters: a value in use or a failed extra condition ends
            // the test before any media is described. Moving NoMediaAllows forward would give the
            // same verdicts but more descriptions.
            bool const disable = !rule.holds(context, value) &&
                                 (rule.extra == nullptr || rule.extra(context)) &&
                                 NoMediaAllows(context, rule.constraint);
            // Called for false verdicts too, so the state hears about every value of a row that
            // runs.
            state.DisableValueIf(target, static_cast<unsigned long>(value), disable);
        }
    }
}

unsigned long PdGetUiMediaDescriptionCount() { return t_nMediaDescriptions; }
