/*
 * Checks which settings and values are hidden for a given set of installed options, by building
 * option sets, applying the rules to a fresh state and asking whether a target is off. Option sets
 * are described as functions that act on a builder, so a case can be stored, combined with another
 * and built anew for each check. Hand-written cases cover single rules, while the tray cases are
 * generated from a table of which paper-source model has which tray. The tests run both kinds
 * through the same two helpers, one that builds the options and one that asks about the target.
 * One further test marks the rows of the two rule tables that the cases reach, so a new row needs
 * a new case too.
 */
#include "core/uistate/option_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/constraints/testing/punch_kit_names.h"
#include "core/constraints/testing/record_builder.h"
#include "core/features/feature_definitions.h"
#include "core/model/defaults.h"
#include "core/uistate/testing/ui_state_test_support.h"

namespace {

using Options = std::function<void(PdInstallableOptionsBuilder&)>;

// Turns one option value into a step that can be stored in a case and run later on a builder. The
// option type has to be named at the call, as in Has<DtBinder>(...), because it can't be deduced
// from PdEnum_t<Dt>.
template <typename Dt>
Options Has(PdEnum_t<Dt> model) {
    // The model is captured by value: the step is kept in static tables and runs long after this
    // call has returned.
    return [model](PdInstallableOptionsBuilder& b) { b.Set<Dt>(model); };
}

// Joins two steps into one that installs both on the same builder. Calls can be nested for three
// options, as the kMultiFoldSub case does with folder, binder and stacker. Neither argument may be
// an empty function, because running the result would then throw std::bad_function_call.
Options And(Options first, Options second) {
    // Both steps are copied into the lambda, so it doesn't depend on the arguments staying alive.
    // The comma operator finishes the first step before the second starts.
    return [first, second](PdInstallableOptionsBuilder& b) { first(b), second(b); };
}

// A real step that installs nothing, which is not the same as a null Options. This one can be run
// and gives a printer without options, whereas a null one in the off field of a case means that
// there is nothing to run.
Options const kOption_rules_nothing = [](PdInstallableOptionsBuilder&) {};

// Tells whether the rules hide the target on a printer with these options. It starts from a new
// state each time, so no result carries over from an earlier call, and it applies the rules
// through the public function instead of reading the tables.
bool IsHidden(PdInstallableOptions const& options, PdUiCaseTarget const& target) {
    // The record is the same set of defaults in each call, which leaves the installed options as
    // the one input that differs between two checks.
    PdCoreData const record = PdGetCoreDefaults();
    PdUiStateParams const params;
    PdUiState state;
    PdApplyInstallableOptionUiRules(state, record, options, params);
    // These rules may hide but must not enable or disable anything, and checking it here covers
    // each case that passes through. EXPECT_TRUE doesn't stop the function, so a failure is
    // recorded and the hidden state is still returned.
    EXPECT_TRUE(state.GetEnableList().empty() && state.GetDisableList().empty());
    // Only the Hide form is asked about. The context repeats the record, options and params that
    // the rules were applied with, and it has to stay the same as theirs for the answer to fit the
    // state.
    return PdUiIsOff(state, PdUiRuleForm_e::Hide, target, {record, options, params});
}

// One target with two option sets. Here "on" means that the hiding condition holds, so the target
// is expected to be hidden with it and shown with "off". The off step may be null when a case has
// no option set that shows the target; the on step is run unconditionally and must be set.
struct OptionRulesCase {
    PdUiCaseTarget target;
    Options on;
    Options off;
};

// Tray 3, tray 4, tray 5 and the bypass tray as values of tray setting Dt.
template <typename Dt>
std::vector<PdUiCaseTarget> OptionRulesTrays() {
    using E = PdEnum_t<Dt>;
    // The order is part of the contract: positions 0 to 3 are the columns of kTrayPresent, and the
    // loops below use one index for both. Swapping two values here would compare a tray with the
    // wrong column.
    return PdUiValues<Dt>(E::kTray3, E::kTray4, E::kTray5, E::kMBT);
}

// The trays each paper-source model has, of tray 3, tray 4, tray 5 and the bypass tray.
constexpr unsigned kPaperSourceModels = 8;
// The row is the number that PdValueOfNumber turns into a DtPaperSources value, and the column is
// the tray. Row 2, for example, reads true, true, true, false: trays 3, 4 and 5 are there and the
// bypass tray is not. If the count is raised without adding a row, the new row is filled with
// false and the tests expect that model to have none of the four trays.
constexpr bool kTrayPresent[kPaperSourceModels][4] = {
    {false, false, false, false}, {true, true, false, false},  {true, true, true, false},
    {true, false, false, false},  {true, false, false, false}, {false, false, false, true},
    {true, false, false, true},   {true, false, false, true},
};

// A tray setting with its values for tray 3, tray 4, tray 5 and the bypass tray, and what keeps
// the whole setting shown.
struct TraySetting {
    // Four entries in the column order of kTrayPresent, as OptionRulesTrays returns them.
    std::vector<PdUiCaseTarget> trays;
    // Needed because a value also counts as hidden when its setting is. Without the binder, tray 3
    // of DtPerfectBindTray would read as hidden even with paper-source model 1, which has that
    // tray. It must be a runnable step, so settings with no such need use kOption_rules_nothing.
    Options shown;
};

// The list is built on the first call and shared afterwards, so the returned reference stays valid
// while the tests run. A tray setting added here is picked up both by the full model-by-tray test
// and by the generated cases.
std::vector<TraySetting> const& TraySettings() {
    static std::vector<TraySetting> const s_settings = {
        {OptionRulesTrays<DtPerfectBindTray>(), Has<DtBinder>(PdBinder_e::kCV_PB10)},
        {OptionRulesTrays<DtFrontCoverTray>(), kOption_rules_nothing},
        {OptionRulesTrays<DtBackCoverTray>(), kOption_rules_nothing},
        {OptionRulesTrays<DtInputSlot>(), kOption_rules_nothing},
        {OptionRulesTrays<DtHeaderPage>(), kOption_rules_nothing},
        {OptionRulesTrays<DtTab1Tray>(), kOption_rules_nothing},
        {OptionRulesTrays<DtTab2Tray>(), kOption_rules_nothing},
    };
    return s_settings;
}

// Each rule once with its condition true and once false, in the order of the rule tables. A
// value counts as hidden also when its whole setting is: the cases install what keeps the whole
// setting shown, so that only the value's own rule can hide it.
std::vector<OptionRulesCase> const& OptionRulesCases() {
    // A target comes back when several conditions bear on it. PdOutputBin_e::kMultiFoldMain has
    // three cases: hidden with nothing installed, hidden when RB10 joins the MF10 folder, and
    // hidden when the FS20 stapler joins it, while FS10 in its place leaves it shown. Where two
    // options are needed together, neighbouring cases leave out one each: DtPerfectBindSlit is
    // hidden with the binder alone and DtPerfectBindSlitPositionTop with the trim unit alone. A
    // null third field, as for kThick9 on tray 1, means that only the hidden side is checked.
    static std::vector<OptionRulesCase> const s_cases = {
        {PdUiWhole<DtStaple>(), kOption_rules_nothing, Has<DtStapler>(PdStapler_e::kCV_FS10)},
        {PdUiWhole<DtDivideOutput>(), kOption_rules_nothing, Has<DtStapler>(PdStapler_e::kCV_FS20)},
        {PdUiWhole<DtDivideOutputPages>(), kOption_rules_nothing,
         Has<DtStapler>(PdStapler_e::kCV_FS30)},
        {PdUiWhole<DtPunch>(), kOption_rules_nothing,
         Has<DtMultiHolePunch>(PdMultiHolePunch_e::kCV_GP10)},
        {PdUiWhole<DtPunch>(), kOption_rules_nothing,
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10)},
        {PdUiWhole<DtFold>(), Has<DtStapler>(PdStapler_e::kCV_FS20),
         Has<DtStapler>(PdStapler_e::kCV_FS30)},
        {PdUiWhole<DtFoldDirection>(), kOption_rules_nothing,
         Has<DtSaddleUnit>(PdSaddleUnit_e::kCV_SU10)},
        {PdUiWhole<DtStitch>(), Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10),
         Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10)},
        {PdUiWhole<DtTrim>(), Has<DtSaddleUnit>(PdSaddleUnit_e::kCV_SU10),
         Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD20)},
        {PdUiWhole<DtSquareFold>(), kOption_rules_nothing,
         Has<DtSquareFoldUnit>(PdSquareFoldUnit_e::kCV_SF10)},
        {PdUiWhole<DtSquareFoldStrength>(), kOption_rules_nothing,
         Has<DtSquareFoldUnit>(PdSquareFoldUnit_e::kCV_SF10)},
        {PdUiWhole<DtSlit>(), kOption_rules_nothing, Has<DtTrimUnit>(PdTrimUnit_e::kCV_TU10)},
        {PdUiWhole<DtSlitPositionTop>(), kOption_rules_nothing,
         Has<DtTrimUnit>(PdTrimUnit_e::kCV_TU10)},
        {PdUiWhole<DtSlitPositionBottom>(), kOption_rules_nothing,
         Has<DtTrimUnit>(PdTrimUnit_e::kCV_TU10)},
        {PdUiWhole<DtSlitMargin>(), kOption_rules_nothing, Has<DtTrimUnit>(PdTrimUnit_e::kCV_TU10)},
        {PdUiWhole<DtCrease>(), kOption_rules_nothing,
         Has<DtCreasingUnit>(PdCreasingUnit_e::kCV_CR10)},
        {PdUiWhole<DtCreaseSide>(), kOption_rules_nothing,
         Has<DtCreasingUnit>(PdCreasingUnit_e::kCV_CR10)},
        {PdUiWhole<DtCreasePosition1Value>(), kOption_rules_nothing,
         Has<DtCreasingUnit>(PdCreasingUnit_e::kCV_CR10)},
        {PdUiWhole<DtCreasePosition2Value>(), kOption_rules_nothing,
         Has<DtCreasingUnit>(PdCreasingUnit_e::kCV_CR10)},
        {PdUiWhole<DtCreasePosition3Value>(), kOption_rules_nothing,
         Has<DtCreasingUnit>(PdCreasingUnit_e::kCV_CR10)},
        {PdUiWhole<DtCreasePosition4Value>(), kOption_rules_nothing,
         Has<DtCreasingUnit>(PdCreasingUnit_e::kCV_CR10)},
        {PdUiWhole<DtPerfectBindMode>(), kOption_rules_nothing,
         Has<DtBinder>(PdBinder_e::kCV_PB10)},
        {PdUiWhole<DtPerfectBindTrim>(), kOption_rules_nothing,
         Has<DtBinder>(PdBinder_e::kCV_PB10)},
        {PdUiWhole<DtPerfectBindTrimSpine>(), kOption_rules_nothing,
         Has<DtBinder>(PdBinder_e::kCV_PB10)},
        {PdUiWhole<DtPerfectBindDuplex>(), kOption_rules_nothing,
         Has<DtBinder>(PdBinder_e::kCV_PB10)},
        {PdUiWhole<DtPerfectBindPaperProfileIndex>(), kOption_rules_nothing,
         Has<DtBinder>(PdBinder_e::kCV_PB10)},
        {PdUiWhole<DtPerfectBindTray>(), kOption_rules_nothing,
         Has<DtBinder>(PdBinder_e::kCV_PB10)},
        {PdUiWhole<DtPerfectBindGlossy>(), kOption_rules_nothing,
         Has<DtBinder>(PdBinder_e::kCV_PB10)},
        {PdUiWhole<DtPerfectBindPaperSize>(), kOption_rules_nothing,
         Has<DtBinder>(PdBinder_e::kCV_PB10)},
        {PdUiWhole<DtPerfectBindSlit>(), Has<DtBinder>(PdBinder_e::kCV_PB10),
         And(Has<DtBinder>(PdBinder_e::kCV_PB10), Has<DtTrimUnit>(PdTrimUnit_e::kCV_TU10))},
        {PdUiWhole<DtPerfectBindSlitPositionTop>(), Has<DtTrimUnit>(PdTrimUnit_e::kCV_TU10),
         And(Has<DtBinder>(PdBinder_e::kCV_PB10), Has<DtTrimUnit>(PdTrimUnit_e::kCV_TU10))},
        {PdUiWhole<DtPerfectBindSlitPositionBottom>(), Has<DtBinder>(PdBinder_e::kCV_PB10),
         And(Has<DtBinder>(PdBinder_e::kCV_PB10), Has<DtTrimUnit>(PdTrimUnit_e::kCV_TU10))},
        {PdUiWhole<DtPerfectBindCrease>(), Has<DtCreasingUnit>(PdCreasingUnit_e::kCV_CR10),
         And(Has<DtBinder>(PdBinder_e::kCV_PB10), Has<DtCreasingUnit>(PdCreasingUnit_e::kCV_CR10))},
        {PdUiWhole<DtPIFrontCoverTray>(), kOption_rules_nothing,
         Has<DtPostInserter>(PdPostInserter_e::kCV_PI10)},
        {PdUiWhole<DtPIFrontSheets>(), kOption_rules_nothing,
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF20)},
        {PdUiWhole<DtPIFrontCoverPaperProfileIndex>(), kOption_rules_nothing,
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10)},
        {PdUiWhole<DtPIBackCoverTray>(), kOption_rules_nothing,
         Has<DtPostInserter>(PdPostInserter_e::kCV_PI10)},
        {PdUiWhole<DtPIBackSheets>(), kOption_rules_nothing,
         Has<DtPostInserter>(PdPostInserter_e::kCV_PI10)},
        {PdUiWhole<DtPIBackCoverPaperProfileIndex>(), kOption_rules_nothing,
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF20)},
        {PdUiWhole<DtThirdPartyFinisherMode>(), kOption_rules_nothing,
         Has<DtThirdPartyFinisher>(PdThirdPartyFinisher_e::kPresent)},
        {PdUiWhole<DtRingBinding>(), kOption_rules_nothing,
         Has<DtRingBinder>(PdRingBinder_e::kCV_RB10)},
        {PdUiWhole<DtPrintedSideFirst>(), kOption_rules_nothing,
         Has<DtRingBinder>(PdRingBinder_e::kCV_MF10_RB10)},
        {PdUiWhole<DtPrintedSideLast>(), kOption_rules_nothing,
         Has<DtRingBinder>(PdRingBinder_e::kCV_RB10_MF10)},
        {PdUiWhole<DtOutputBin>(), kOption_rules_nothing, Has<DtStacker>(PdStacker_e::kCV_LS10)},
        {PdUiWhole<DtOutputBin>(),
         And(Has<DtStapler>(PdStapler_e::kCV_FS10), Has<DtStacker>(PdStacker_e::kCV_OT10)),
         Has<DtStapler>(PdStapler_e::kCV_FS10)},
        {PdUiWhole<DtOffsetCopies>(), Has<DtBinder>(PdBinder_e::kCV_PB10),
         Has<DtStapler>(PdStapler_e::kCV_FS10)},
        {PdUiWhole<DtOffsetPages>(), Has<DtRingBinder>(PdRingBinder_e::kCV_RB10),
         Has<DtStacker>(PdStacker_e::kCV_LS10)},
        {PdUiWhole<DtOffsetCopiesCount>(), Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10),
         Has<DtStapler>(PdStapler_e::kCV_FS20)},
        {PdUiWhole<DtOffsetPagesCount>(), Has<DtBinder>(PdBinder_e::kCV_PB10),
         Has<DtStacker>(PdStacker_e::kCV_LS20)},
        {PdUiWhole<DtPile>(), Has<DtStapler>(PdStapler_e::kCV_FS10),
         Has<DtStacker>(PdStacker_e::kCV_LS10)},
        {PdUiWhole<DtTonerSave>(), kOption_rules_nothing,
         Has<DtTonerSaveMode>(PdTonerSaveMode_e::kInstalled)},
        {PdUiWhole<DtPITonerSave>(), kOption_rules_nothing,
         Has<DtTonerSaveMode>(PdValueOfNumber<DtTonerSaveMode>(2))},
        {PdUiWhole<DtPdfRip>(),
         Has<DtAppeInterpreterEnabled>(PdAppeInterpreterEnabled_e::kNotInstalled),
         Has<DtAppeInterpreterEnabled>(PdAppeInterpreterEnabled_e::kInstalled)},
        {PdUiWhole<DtUsePdfVt2FilePath>(),
         Has<DtAppeInterpreterEnabled>(PdAppeInterpreterEnabled_e::kNotInstalled),
         kOption_rules_nothing},

        {PdUiValue<DtMediaWeightAuto>(PdMediaWeightAuto_e::kThick8), kOption_rules_nothing,
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF10)},
        {PdUiValue<DtMediaWeightAuto>(PdMediaWeightAuto_e::kThick9),
         Has<DtPaperSources>(PdPaperSources_e::kCV_LU20_MB10),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF20)},
        {PdUiValue<DtMediaWeightTray1>(PdMediaWeightTray1_e::kThick8),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF20), nullptr},
        {PdUiValue<DtMediaWeightTray2>(PdMediaWeightTray2_e::kThick9),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF20), nullptr},
        {PdUiValue<DtMediaWeightPITray2>(PdMediaWeightPITray2_e::kThick9),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF20), nullptr},
        {PdUiValue<DtMediaWeightTray1>(PdMediaWeightTray1_e::kThick9), kOption_rules_nothing,
         nullptr},
        {PdUiValue<DtMediaWeightTray2>(PdMediaWeightTray2_e::kThick8), kOption_rules_nothing,
         nullptr},
        {PdUiValue<DtMediaWeightPITray1>(PdMediaWeightPITray1_e::kThick9), kOption_rules_nothing,
         nullptr},
        {PdUiValue<DtMediaWeightTray3>(PdMediaWeightTray3_e::kThick8),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF10),
         Has<DtPaperSources>(PdPaperSources_e::kCV_LU10)},
        {PdUiValue<DtMediaWeightTray3>(PdMediaWeightTray3_e::kThick9),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF20_MB10),
         Has<DtPaperSources>(PdPaperSources_e::kCV_MB10)},
        {PdUiValue<DtMediaWeightTray4>(PdMediaWeightTray4_e::kThick9),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF10),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF20)},
        {PdUiValue<DtMediaWeightMBT>(PdMediaWeightMBT_e::kThick9),
         Has<DtPaperSources>(PdPaperSources_e::kCV_MB10),
         Has<DtPaperSources>(PdPaperSources_e::kCV_LU20)},
        {PdUiValue<DtMediaWeightPITray1>(PdMediaWeightPITray1_e::kThick7),
         Has<DtStapler>(PdStapler_e::kCV_FS30), Has<DtStapler>(PdStapler_e::kCV_FS20)},
        {PdUiValue<DtMediaWeightPITray1>(PdMediaWeightPITray1_e::kThick8),
         Has<DtStapler>(PdStapler_e::kCV_FS10), Has<DtStapler>(PdStapler_e::kCV_FS20)},
        {PdUiValue<DtMediaWeightPITray2>(PdMediaWeightPITray2_e::kThick7),
         Has<DtStapler>(PdStapler_e::kCV_FS30), Has<DtStapler>(PdStapler_e::kCV_FS20)},
        {PdUiValue<DtMediaWeightPITray2>(PdMediaWeightPITray2_e::kThick8),
         Has<DtStapler>(PdStapler_e::kCV_FS10), Has<DtStapler>(PdStapler_e::kCV_FS20)},
        {PdUiValue<DtStaple>(PdStaple_e::k2Staples), Has<DtStapler>(PdStapler_e::kCV_FS20),
         Has<DtStapler>(PdStapler_e::kCV_FS10)},
        {PdUiValue<DtStaple>(PdStaple_e::k2StaplesWide), Has<DtStapler>(PdStapler_e::kCV_FS10),
         Has<DtStapler>(PdStapler_e::kCV_FS20)},
        {PdUiValue<DtStaple>(PdStaple_e::k2StaplesNormal), Has<DtStapler>(PdStapler_e::kCV_FS30),
         Has<DtStapler>(PdStapler_e::kCV_FS20)},
        {PdUiValue<DtStaple>(PdStaple_e::k2StaplesNarrow), Has<DtStapler>(PdStapler_e::kCV_FS30),
         Has<DtStapler>(PdStapler_e::kCV_FS20)},
        {PdUiValue<DtPunch>(PdPunch_e::k2Holes), Has<DtPunchUnit>(PdPunchUnit_e::kCV_PK20_4H),
         Has<DtPunchUnit>(PdPunchUnit_e::kCV_PK20_2H4H)},
        {PdUiValue<DtPunch>(PdPunch_e::k2Holes), kOption_rules_nothing,
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF20)},
        {PdUiValue<DtPunch>(PdPunch_e::k3Holes), Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF20),
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10)},
        {PdUiValue<DtPunch>(PdPunch_e::k3Holes), Has<DtPunchUnit>(PdPunchUnit_e::kCV_PK10_4H),
         Has<DtPunchUnit>(PdPunchUnit_e::kCV_PK20_2H3H)},
        {PdUiValue<DtPunch>(PdPunch_e::k4Holes), Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10),
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF20)},
        {PdUiValue<DtPunch>(PdPunch_e::k4Holes), Has<DtPunchUnit>(PdPunchUnit_e::kCV_PK20_2H3H),
         Has<DtPunchUnit>(PdPunchUnit_e::kCV_PK10_2H4H)},
        {PdUiValue<DtPunch>(PdPunch_e::kGBCStreampunch),
         Has<DtPunchUnit>(PdPunchUnit_e::kCV_PK10_2H),
         Has<DtMultiHolePunch>(PdMultiHolePunch_e::kCV_GP10)},
        {PdUiValue<DtFold>(PdFold_e::kCenterFold),
         Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10),
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10)},
        {PdUiValue<DtFold>(PdFold_e::kZFold), Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10),
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10)},
        {PdUiValue<DtFold>(PdFold_e::kZigZag), Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10),
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF20)},
        {PdUiValue<DtFold>(PdFold_e::kDoubleParallel),
         Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10),
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10)},
        {PdUiValue<DtFold>(PdFold_e::kGateFold), Has<DtStapler>(PdStapler_e::kCV_FS30),
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF20)},
        {PdUiValue<DtFold>(PdFold_e::kLetterFold),
         Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10),
         Has<DtStapler>(PdStapler_e::kCV_FS30)},
        {PdUiValue<DtFold>(PdFold_e::kMultiLetterFold), Has<DtStapler>(PdStapler_e::kCV_FS30),
         Has<DtSaddleUnit>(PdSaddleUnit_e::kCV_SU10)},
        {PdUiValue<DtFold>(PdFold_e::kMultiCenterFold),
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10), Has<DtStapler>(PdStapler_e::kCV_FS30)},
        {PdUiValue<DtStitch>(PdStitch_e::k4Positions),
         Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10),
         Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD20)},
        {PdUiValue<DtStitch>(PdStitch_e::k4Positions), Has<DtStapler>(PdStapler_e::kCV_FS30),
         Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD20)},
        {PdUiValue<DtPerfectBindTray>(PdPerfectBindTray_e::kTray3),
         Has<DtPaperSources>(PdPaperSources_e::kCV_MB10),
         And(Has<DtBinder>(PdBinder_e::kCV_PB10),
             Has<DtPaperSources>(PdPaperSources_e::kCV_PF20_MB10))},
        {PdUiValue<DtPerfectBindTray>(PdPerfectBindTray_e::kTray4),
         Has<DtPaperSources>(PdPaperSources_e::kCV_LU20_MB10),
         And(Has<DtBinder>(PdBinder_e::kCV_PB10), Has<DtPaperSources>(PdPaperSources_e::kCV_PF10))},
        {PdUiValue<DtPerfectBindTray>(PdPerfectBindTray_e::kTray5),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF10),
         And(Has<DtBinder>(PdBinder_e::kCV_PB10), Has<DtPaperSources>(PdPaperSources_e::kCV_PF20))},
        {PdUiValue<DtPerfectBindTray>(PdPerfectBindTray_e::kMBT),
         Has<DtPaperSources>(PdPaperSources_e::kCV_LU20),
         And(Has<DtBinder>(PdBinder_e::kCV_PB10),
             Has<DtPaperSources>(PdPaperSources_e::kCV_PF20_MB10))},
        {PdUiValue<DtPerfectBindTray>(PdPerfectBindTray_e::kPITray1),
         Has<DtBinder>(PdBinder_e::kCV_PB10),
         And(Has<DtBinder>(PdBinder_e::kCV_PB10), Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10))},
        {PdUiValue<DtPerfectBindTray>(PdPerfectBindTray_e::kPITray2),
         Has<DtBinder>(PdBinder_e::kCV_PB10),
         And(Has<DtBinder>(PdBinder_e::kCV_PB10), Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF20))},
        {PdUiValue<DtFrontCoverTray>(PdFrontCoverTray_e::kTray3),
         Has<DtPaperSources>(PdPaperSources_e::kCV_MB10),
         Has<DtPaperSources>(PdPaperSources_e::kCV_LU10)},
        {PdUiValue<DtBackCoverTray>(PdBackCoverTray_e::kTray4),
         Has<DtPaperSources>(PdPaperSources_e::kCV_LU10),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF10)},
        {PdUiValue<DtInputSlot>(PdInputSlot_e::kTray5),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF20_MB10),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF20)},
        {PdUiValue<DtInputSlot>(PdInputSlot_e::kMBT),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF20),
         Has<DtPaperSources>(PdPaperSources_e::kCV_LU20_MB10)},
        {PdUiValue<DtHeaderPage>(PdHeaderPage_e::kTray3), kOption_rules_nothing,
         Has<DtPaperSources>(PdPaperSources_e::kCV_LU20)},
        {PdUiValue<DtHeaderPage>(PdHeaderPage_e::kMBT),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF10),
         Has<DtPaperSources>(PdPaperSources_e::kCV_MB10)},
        {PdUiValue<DtTab1Tray>(PdTab1Tray_e::kTray4),
         Has<DtPaperSources>(PdPaperSources_e::kCV_LU20),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF20)},
        {PdUiValue<DtTab2Tray>(PdTab2Tray_e::kTray5),
         Has<DtPaperSources>(PdPaperSources_e::kCV_LU20_MB10),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF20)},
        {PdUiValue<DtTab2Tray>(PdTab2Tray_e::kTray3), Has<DtPaperSources>(PdPaperSources_e::kNone),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF10)},
        {PdUiValue<DtOutputBin>(PdOutputBin_e::kStackerAuto), Has<DtStacker>(PdStacker_e::kCV_LS10),
         Has<DtStacker>(PdStacker_e::kCV_LS20)},
        {PdUiValue<DtOutputBin>(PdOutputBin_e::kStacker2Sub), Has<DtStapler>(PdStapler_e::kCV_FS10),
         Has<DtStacker>(PdStacker_e::kCV_LS20)},
        {PdUiValue<DtOutputBin>(PdOutputBin_e::kStacker2Main),
         Has<DtStacker>(PdStacker_e::kCV_LS10), Has<DtStacker>(PdStacker_e::kCV_LS20)},
        {PdUiValue<DtOutputBin>(PdOutputBin_e::kStacker1Main),
         Has<DtStapler>(PdStapler_e::kCV_FS10), Has<DtStacker>(PdStacker_e::kCV_LS10)},
        {PdUiValue<DtOutputBin>(PdOutputBin_e::kStaplerMain), Has<DtStacker>(PdStacker_e::kCV_LS10),
         Has<DtStapler>(PdStapler_e::kCV_FS10)},
        {PdUiValue<DtOutputBin>(PdOutputBin_e::kStacker1Sub), Has<DtStapler>(PdStapler_e::kCV_FS10),
         Has<DtStacker>(PdStacker_e::kCV_LS10)},
        {PdUiValue<DtOutputBin>(PdOutputBin_e::kMultiFoldMain), kOption_rules_nothing,
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10)},
        {PdUiValue<DtOutputBin>(PdOutputBin_e::kMultiFoldMain),
         And(Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10),
             Has<DtRingBinder>(PdRingBinder_e::kCV_RB10)),
         And(Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10),
             Has<DtRingBinder>(PdRingBinder_e::kCV_RB10_MF10))},
        {PdUiValue<DtOutputBin>(PdOutputBin_e::kMultiFoldMain),
         And(Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10), Has<DtStapler>(PdStapler_e::kCV_FS20)),
         And(Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10), Has<DtStapler>(PdStapler_e::kCV_FS10))},
        {PdUiValue<DtOutputBin>(PdOutputBin_e::kMultiFoldSub),
         And(Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10), Has<DtBinder>(PdBinder_e::kCV_PB10)),
         And(Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10),
             And(Has<DtBinder>(PdBinder_e::kCV_PB10), Has<DtStacker>(PdStacker_e::kCV_LS10)))},
        {PdUiValue<DtOutputBin>(PdOutputBin_e::kSaddleSub), Has<DtStapler>(PdStapler_e::kCV_FS10),
         Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10)},
        {PdUiValue<DtOutputBin>(PdOutputBin_e::kStaplerSub), Has<DtStacker>(PdStacker_e::kCV_LS10),
         Has<DtStapler>(PdStapler_e::kCV_FS20)},
        {PdUiValue<DtOutputBin>(PdOutputBin_e::kBinderSub), Has<DtStacker>(PdStacker_e::kCV_LS10),
         Has<DtBinder>(PdBinder_e::kCV_PB10)},
        {PdUiValue<DtOutputBin>(PdOutputBin_e::kThirdPartyFinisher),
         Has<DtStacker>(PdStacker_e::kCV_LS10),
         And(Has<DtThirdPartyFinisher>(PdThirdPartyFinisher_e::kPresent),
             Has<DtStacker>(PdStacker_e::kCV_LS10))},
    };
    // Returned by reference to the one static list; AllCases takes a copy before it adds to it.
    return s_cases;
}

// Each tray value of each tray setting with the first model that lacks the tray and the first
// that has it.
std::vector<OptionRulesCase> TrayCases() {
    // Yields one case for each setting and tray, so the seven settings with four trays each give
    // 28 cases.
    std::vector<OptionRulesCase> cases;
    for (TraySetting const& s : TraySettings()) {
        // The same index picks the tray's target in s.trays and its column in kTrayPresent.
        for (std::size_t tray = 0; tray < 4; ++tray) {
            // Both start out empty for each tray, and empty means "no model found yet" in the loop
            // below.
            Options on, off;
            for (unsigned model = 0; model < kPaperSourceModels; ++model) {
                // A model that has the tray can serve as the case where the value is shown, so it
                // goes to off; one that lacks it goes to on. The reference lets the assignment
                // below fill whichever of the two was picked.
                Options& first = kTrayPresent[model][tray] ? off : on;
                // Only the first model of each kind is kept, since the slot is no longer empty
                // afterwards. For tray 5, model 0 lacks it and becomes on, model 1 lacks it too
                // and is passed over, and model 2 has it and becomes off. The setting's own shown
                // step is joined in, so that the paper sources alone decide the result.
                if (!first)
                    first =
                        And(s.shown, Has<DtPaperSources>(PdValueOfNumber<DtPaperSources>(model)));
            }
            // Both steps are set by now because each column of kTrayPresent holds at least one
            // true and one false. A column without a false would leave on empty, and running it
            // would throw.
            cases.push_back({s.trays[tray], on, off});
        }
    }
    return cases;
}

// Joins the hand-written and the generated cases, so the two tests that walk through cases see the
// same list.
std::vector<OptionRulesCase> AllCases() {
    // This must be a copy and not a reference, or each call would append the tray cases to the
    // shared static list again.
    std::vector<OptionRulesCase> cases = OptionRulesCases();
    std::vector<OptionRulesCase> const trays = TrayCases();
    cases.insert(cases.end(), trays.begin(), trays.end());
    return cases;
}

// Runs a step on a new builder, so that options from one case can't leak into the next. The step
// must not be empty, as calling an empty std::function throws; callers therefore test the off step
// of a case before passing it.
PdInstallableOptions OptionRulesBuilt(Options const& options) {
    PdInstallableOptionsBuilder builder;
    options(builder);
    return builder.Build();
}

// Goes through seven settings, eight models and four trays, which makes 224 checks. The generated
// cases take only the first fitting model on each side, so this is the test that compares the
// remaining models with the table.
TEST(InstallableOptionUiRules, EveryTraySettingHidesTheTraysThePaperSourcesLeaveOut) {
    for (TraySetting const& s : TraySettings()) {
        for (unsigned model = 0; model < kPaperSourceModels; ++model) {
            // Built once per model and used for its four trays. The setting's shown step is
            // included, or the perfect-bind trays would be hidden along with their whole setting.
            PdInstallableOptions const options = OptionRulesBuilt(
                And(s.shown, Has<DtPaperSources>(PdValueOfNumber<DtPaperSources>(model))));
            for (std::size_t tray = 0; tray < 4; ++tray) {
                // An equality checks both directions: a tray the model lacks must be hidden, and
                // one it has must stay shown. With model 5, only the bypass tray is expected to be
                // visible.
                EXPECT_EQ(IsHidden(options, s.trays[tray]), !kTrayPresent[model][tray])
                    << s.trays[tray] << " with paper sources " << model;
            }
        }
    }
}

// Checks the effect of the rules from the outside, through the state they produce. The target is
// printed on failure, but not the option set, so a target with several cases has to be looked up
// by which expectation failed.
TEST(InstallableOptionUiRules, EachRuleHidesOnlyWhenItsConditionHolds) {
    for (OptionRulesCase const& c : AllCases()) {
        EXPECT_TRUE(IsHidden(OptionRulesBuilt(c.on), c.target)) << c.target;
        // A null off step means that the case has no shown side, and building options from it
        // would throw.
        if (c.off) {
            EXPECT_FALSE(IsHidden(OptionRulesBuilt(c.off), c.target)) << c.target;
        }
    }
}

// Works on the rule tables themselves instead of on the resulting state. It complements the test
// above, which can't notice a row that has no case at all.
TEST(InstallableOptionUiRules, EveryRowIsReachedByACase) {
    PdCoreData const record = PdGetCoreDefaults();
    PdUiStateParams const params;
    // Both tables are handed over, so rows for the generated tray cases are tracked as well as the
    // others.
    PdUiRowReach reach({PdInstallableOptionUiRuleTable(), PdInstallableOptionTrayUiRuleTable()});
    for (OptionRulesCase const& c : AllCases()) {
        PdInstallableOptions const on = OptionRulesBuilt(c.on);
        // The default-constructed options only give offContext something to be built from when
        // there is no off step. They are not used as a shown side, because Mark then receives a
        // null pointer.
        PdInstallableOptions const off = c.off ? OptionRulesBuilt(c.off) : PdInstallableOptions();
        PdUiRuleContext const onContext{record, on, params};
        PdUiRuleContext const offContext{record, off, params};
        // The pointer is to a local of this loop pass, so it is valid for the duration of the call
        // only.
        reach.Mark(c.target, onContext, c.off ? &offContext : nullptr);
    }
    // Asked once after the loop, when the marks of all cases are in. Comparing the returned text
    // instead of a flag lets a failure print what was returned.
    PdInstallableOptions const none;
    EXPECT_EQ(reach.Unreached({record, none, params}), "");
}

// Covers the builder with no option set, where 17 settings are expected to be hidden as a whole.
TEST(InstallableOptionUiRules, APrinterWithNothingInstalled) {
    PdInstallableOptions const options = PdInstallableOptionsBuilder().Build();
    for (PdUiCaseTarget const& setting :
         PdUiWholes<DtStaple, DtPunch, DtFold, DtStitch, DtTrim, DtSquareFold, DtSlit, DtCrease,
                    DtPerfectBindMode, DtPIFrontCoverTray, DtRingBinding, DtOutputBin,
                    DtOffsetCopies, DtPile, DtThirdPartyFinisherMode, DtTonerSave, DtPITonerSave>())
        EXPECT_TRUE(IsHidden(options, setting)) << setting;
    // The two PDF settings work the other way round from those above. Their cases hide them when
    // DtAppeInterpreterEnabled is set to kNotInstalled, so a builder that leaves the option alone
    // must keep them shown.
    EXPECT_FALSE(IsHidden(options, PdUiWhole<DtPdfRip>()));
    EXPECT_FALSE(IsHidden(options, PdUiWhole<DtUsePdfVt2FilePath>()));
    // These settings are not hidden as a whole here; it is the values for trays 3, 4, 5 and the
    // bypass tray that go.
    for (auto const& trays : {OptionRulesTrays<DtInputSlot>(), OptionRulesTrays<DtFrontCoverTray>(),
                              OptionRulesTrays<DtBackCoverTray>()})
        for (PdUiCaseTarget const& tray : trays) EXPECT_TRUE(IsHidden(options, tray)) << tray;
    // This is the counterpart to the loop above: if the whole input-slot setting were hidden, its
    // tray values would pass as hidden too, but then tray 2 would be hidden as well.
    EXPECT_FALSE(IsHidden(options, PdUiValue<DtInputSlot>(PdInputSlot_e::kTray2)));
}

// A punch kit's name ends in the hole counts it punches ("2H", "2H3H", "4H"): installed alone,
// the kit shows exactly those punch values.
TEST(InstallableOptionUiRules, PunchKitNamesTellTheHolesShown) {
    // The count comes from the feature definition, so a kit added there is checked without a
    // change here. The number serves both as index into the options and as argument to
    // PdValueOfNumber, which relies on the two numberings being the same. Option 0 is left out.
    for (unsigned kit = 1; kit < gc_dfPunchUnit.optionCount; ++kit) {
        std::string const name = gc_dfPunchUnit.options[kit].name;
        // The expected digits come from the name alone, independently of the rules, so a kit whose
        // name and rules disagree fails the comparison below.
        std::string const named = PdHolesNamedByPunchKit(name);
        PdInstallableOptions const options =
            PdInstallableOptionsBuilder()
                .Set<DtPunchUnit>(PdValueOfNumber<DtPunchUnit>(kit))
                .Build();
        // Pairs a punch value with the digit that stands for it in the compared strings.
        // PdPunch_e::kGBCStreampunch has no entry, so this test says nothing about it.
        struct Holes {
            PdPunch_e value;
            char digit;
        };
        // Collects a digit for each hole count that stays visible with this kit alone. For a kit
        // named with "2H3H", 2 and 3 are shown and 4 is hidden, which gives "23".
        std::string shown;
        // The values are tried in rising order because the strings are compared as a whole: "32"
        // would not equal "23" even though the holes are the same.
        for (Holes const holes : {Holes{PdPunch_e::k2Holes, '2'}, Holes{PdPunch_e::k3Holes, '3'},
                                  Holes{PdPunch_e::k4Holes, '4'}})
            if (!IsHidden(options, PdUiValue<DtPunch>(holes.value))) shown += holes.digit;
        EXPECT_EQ(named, shown) << name;
    }
}

// Looks at one stapler, FS30, from several sides at once, where the cases above test one target at
// a time.
TEST(InstallableOptionUiRules, AStaplerWithSaddleStitching) {
    PdInstallableOptions const options =
        PdInstallableOptionsBuilder().Set<DtStapler>(PdStapler_e::kCV_FS30).Build();
    // FS30 is enough on its own to show both folding and stitching; no saddle stitcher or folder
    // is installed here.
    EXPECT_FALSE(IsHidden(options, PdUiWhole<DtFold>()));
    EXPECT_FALSE(IsHidden(options, PdUiWhole<DtStitch>()));
    // Showing the setting doesn't show each of its values. In the cases above, four positions
    // appear with the SD20 saddle stitcher and stay hidden with SD10 or FS30.
    EXPECT_TRUE(IsHidden(options, PdUiValue<DtStitch>(PdStitch_e::k4Positions)));
    // The wide, normal and narrow variants are shown by FS20 in the cases above, so FS30 must hide
    // the three of them.
    for (PdUiCaseTarget const& staple : PdUiValues<DtStaple>(
             PdStaple_e::k2StaplesWide, PdStaple_e::k2StaplesNormal, PdStaple_e::k2StaplesNarrow))
        EXPECT_TRUE(IsHidden(options, staple)) << staple;
    // The plain two-staple value is the one that stays. It also proves that the staple setting as
    // a whole is visible, so the three variants above are hidden by rules of their own.
    EXPECT_FALSE(IsHidden(options, PdUiValue<DtStaple>(PdStaple_e::k2Staples)));
}

}  // namespace
