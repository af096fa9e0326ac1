#include "core/uistate/option_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/constraints/testing/case_number.h"
#include "core/constraints/testing/punch_kit_names.h"
#include "core/constraints/testing/record_builder.h"
#include "core/features/feature_definitions.h"
#include "core/model/defaults.h"
#include "core/uistate/testing/ui_state_test_support.h"

namespace {

constexpr long kOptionRulesWhole = kPdUiWhole;
using Options = std::function<void(PdInstallableOptionsBuilder&)>;

template <typename Dt>
Options Has(PdEnum_t<Dt> model) {
    return [model](PdInstallableOptionsBuilder& b) { b.Set<Dt>(model); };
}

Options And(Options first, Options second) {
    return [first, second](PdInstallableOptionsBuilder& b) { first(b), second(b); };
}

Options const sc_option_rules_nothing = [](PdInstallableOptionsBuilder&) {};

bool IsHidden(PdInstallableOptions const& options, char const* setting, long value) {
    PdCoreData const record = PdGetCoreDefaults();
    PdUiStateParams const params;
    PdUiState state;
    PdApplyInstallableOptionUiRules(state, record, options, params);
    EXPECT_TRUE(state.GetEnableList().empty() && state.GetDisableList().empty());
    return PdUiIsOff(state, PdUiRuleForm_e::Hide, PdUiSettingByName(record, setting), value);
}

struct OptionRulesCase {
    char const* setting;
    PdCaseNumber value;
    Options on;
    Options off;
};

// The trays each paper-source model has, of tray 3, tray 4, tray 5 and the bypass tray.
constexpr unsigned kPaperSourceModels = 8;
constexpr bool sc_trayPresent[kPaperSourceModels][4] = {
    {false, false, false, false}, {true, true, false, false},  {true, true, true, false},
    {true, false, false, false},  {true, false, false, false}, {false, false, false, true},
    {true, false, false, true},   {true, false, false, true},
};

// A tray setting with its values for tray 3, tray 4, tray 5 and the bypass tray, and what keeps
// the whole setting shown.
struct TraySetting {
    char const* setting;
    long values[4];
    Options shown;
};

std::vector<TraySetting> const& TraySettings() {
    static std::vector<TraySetting> const s_settings = {
        {"PerfectBindTray", {2, 3, 4, 5}, Has<DtBinder>(PdBinder_e::kCV_PB10)},
        {"FrontCoverTray", {3, 4, 5, 6}, sc_option_rules_nothing},
        {"BackCoverTray", {3, 4, 5, 6}, sc_option_rules_nothing},
        {"InputSlot", {3, 4, 5, 6}, sc_option_rules_nothing},
        {"HeaderPage", {4, 5, 6, 7}, sc_option_rules_nothing},
        {"Tab1Tray", {2, 3, 4, 5}, sc_option_rules_nothing},
        {"Tab2Tray", {2, 3, 4, 5}, sc_option_rules_nothing},
    };
    return s_settings;
}

// Each rule once with its condition true and once false, in the order of the rule tables. A
// value counts as hidden also when its whole setting is: the cases install what keeps the whole
// setting shown, so that only the value's own rule can hide it.
std::vector<OptionRulesCase> const& OptionRulesCases() {
    static std::vector<OptionRulesCase> const s_cases = {
        {"Staple", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtStapler>(PdStapler_e::kCV_FS10)},
        {"DivideOutput", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtStapler>(PdStapler_e::kCV_FS20)},
        {"DivideOutputPages", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtStapler>(PdStapler_e::kCV_FS30)},
        {"Punch", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtMultiHolePunch>(PdMultiHolePunch_e::kCV_GP10)},
        {"Punch", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10)},
        {"Fold", kOptionRulesWhole, Has<DtStapler>(PdStapler_e::kCV_FS20),
         Has<DtStapler>(PdStapler_e::kCV_FS30)},
        {"FoldDirection", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtSaddleUnit>(PdSaddleUnit_e::kCV_SU10)},
        {"Stitch", kOptionRulesWhole, Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10),
         Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10)},
        {"Trim", kOptionRulesWhole, Has<DtSaddleUnit>(PdSaddleUnit_e::kCV_SU10),
         Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD20)},
        {"SquareFold", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtSquareFoldUnit>(PdSquareFoldUnit_e::kCV_SF10)},
        {"SquareFoldStrength", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtSquareFoldUnit>(PdSquareFoldUnit_e::kCV_SF10)},
        {"Slit", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtTrimUnit>(PdTrimUnit_e::kCV_TU10)},
        {"SlitPositionTop", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtTrimUnit>(PdTrimUnit_e::kCV_TU10)},
        {"SlitPositionBottom", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtTrimUnit>(PdTrimUnit_e::kCV_TU10)},
        {"SlitMargin", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtTrimUnit>(PdTrimUnit_e::kCV_TU10)},
        {"Crease", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtCreasingUnit>(PdCreasingUnit_e::kCV_CR10)},
        {"CreaseSide", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtCreasingUnit>(PdCreasingUnit_e::kCV_CR10)},
        {"CreasePosition1Value", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtCreasingUnit>(PdCreasingUnit_e::kCV_CR10)},
        {"CreasePosition2Value", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtCreasingUnit>(PdCreasingUnit_e::kCV_CR10)},
        {"CreasePosition3Value", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtCreasingUnit>(PdCreasingUnit_e::kCV_CR10)},
        {"CreasePosition4Value", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtCreasingUnit>(PdCreasingUnit_e::kCV_CR10)},
        {"PerfectBindMode", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtBinder>(PdBinder_e::kCV_PB10)},
        {"PerfectBindTrim", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtBinder>(PdBinder_e::kCV_PB10)},
        {"PerfectBindTrimSpine", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtBinder>(PdBinder_e::kCV_PB10)},
        {"PerfectBindDuplex", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtBinder>(PdBinder_e::kCV_PB10)},
        {"PerfectBindPaperProfileIndex", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtBinder>(PdBinder_e::kCV_PB10)},
        {"PerfectBindTray", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtBinder>(PdBinder_e::kCV_PB10)},
        {"PerfectBindGlossy", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtBinder>(PdBinder_e::kCV_PB10)},
        {"PerfectBindPaperSize", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtBinder>(PdBinder_e::kCV_PB10)},
        {"PerfectBindSlit", kOptionRulesWhole, Has<DtBinder>(PdBinder_e::kCV_PB10),
         And(Has<DtBinder>(PdBinder_e::kCV_PB10), Has<DtTrimUnit>(PdTrimUnit_e::kCV_TU10))},
        {"PerfectBindSlitPositionTop", kOptionRulesWhole, Has<DtTrimUnit>(PdTrimUnit_e::kCV_TU10),
         And(Has<DtBinder>(PdBinder_e::kCV_PB10), Has<DtTrimUnit>(PdTrimUnit_e::kCV_TU10))},
        {"PerfectBindSlitPositionBottom", kOptionRulesWhole, Has<DtBinder>(PdBinder_e::kCV_PB10),
         And(Has<DtBinder>(PdBinder_e::kCV_PB10), Has<DtTrimUnit>(PdTrimUnit_e::kCV_TU10))},
        {"PerfectBindCrease", kOptionRulesWhole, Has<DtCreasingUnit>(PdCreasingUnit_e::kCV_CR10),
         And(Has<DtBinder>(PdBinder_e::kCV_PB10), Has<DtCreasingUnit>(PdCreasingUnit_e::kCV_CR10))},
        {"PIFrontCoverTray", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtPostInserter>(PdPostInserter_e::kCV_PI10)},
        {"PIFrontSheets", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF20)},
        {"PIFrontCoverPaperProfileIndex", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10)},
        {"PIBackCoverTray", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtPostInserter>(PdPostInserter_e::kCV_PI10)},
        {"PIBackSheets", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtPostInserter>(PdPostInserter_e::kCV_PI10)},
        {"PIBackCoverPaperProfileIndex", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF20)},
        {"ThirdPartyFinisherMode", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtThirdPartyFinisher>(PdThirdPartyFinisher_e::kPresent)},
        {"RingBinding", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtRingBinder>(PdRingBinder_e::kCV_RB10)},
        {"PrintedSideFirst", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtRingBinder>(PdRingBinder_e::kCV_MF10_RB10)},
        {"PrintedSideLast", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtRingBinder>(PdRingBinder_e::kCV_RB10_MF10)},
        {"OutputBin", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtStacker>(PdStacker_e::kCV_LS10)},
        {"OutputBin", kOptionRulesWhole,
         And(Has<DtStapler>(PdStapler_e::kCV_FS10), Has<DtStacker>(PdStacker_e::kCV_OT10)),
         Has<DtStapler>(PdStapler_e::kCV_FS10)},
        {"OffsetCopies", kOptionRulesWhole, Has<DtBinder>(PdBinder_e::kCV_PB10),
         Has<DtStapler>(PdStapler_e::kCV_FS10)},
        {"OffsetPages", kOptionRulesWhole, Has<DtRingBinder>(PdRingBinder_e::kCV_RB10),
         Has<DtStacker>(PdStacker_e::kCV_LS10)},
        {"OffsetCopiesCount", kOptionRulesWhole, Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10),
         Has<DtStapler>(PdStapler_e::kCV_FS20)},
        {"OffsetPagesCount", kOptionRulesWhole, Has<DtBinder>(PdBinder_e::kCV_PB10),
         Has<DtStacker>(PdStacker_e::kCV_LS20)},
        {"Pile", kOptionRulesWhole, Has<DtStapler>(PdStapler_e::kCV_FS10),
         Has<DtStacker>(PdStacker_e::kCV_LS10)},
        {"TonerSave", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtTonerSaveMode>(PdTonerSaveMode_e::kInstalled)},
        {"PITonerSave", kOptionRulesWhole, sc_option_rules_nothing,
         Has<DtTonerSaveMode>(PdValueOfNumber<DtTonerSaveMode>(2))},
        {"PdfRip", kOptionRulesWhole,
         Has<DtAppeInterpreterEnabled>(PdAppeInterpreterEnabled_e::kNotInstalled),
         Has<DtAppeInterpreterEnabled>(PdAppeInterpreterEnabled_e::kInstalled)},
        {"UsePdfVt2FilePath", kOptionRulesWhole,
         Has<DtAppeInterpreterEnabled>(PdAppeInterpreterEnabled_e::kNotInstalled),
         sc_option_rules_nothing},

        {"MediaWeightAuto", PdMediaWeightAuto_e::kThick8, sc_option_rules_nothing,
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF10)},
        {"MediaWeightAuto", PdMediaWeightAuto_e::kThick9,
         Has<DtPaperSources>(PdPaperSources_e::kCV_LU20_MB10),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF20)},
        {"MediaWeightTray1", PdMediaWeightTray1_e::kThick8,
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF20), nullptr},
        {"MediaWeightTray2", PdMediaWeightTray2_e::kThick9,
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF20), nullptr},
        {"MediaWeightPITray2", PdMediaWeightPITray2_e::kThick9,
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF20), nullptr},
        {"MediaWeightTray1", PdMediaWeightTray1_e::kThick9, sc_option_rules_nothing, nullptr},
        {"MediaWeightTray2", PdMediaWeightTray2_e::kThick8, sc_option_rules_nothing, nullptr},
        {"MediaWeightPITray1", PdMediaWeightPITray1_e::kThick9, sc_option_rules_nothing, nullptr},
        {"MediaWeightTray3", PdMediaWeightTray3_e::kThick8,
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF10),
         Has<DtPaperSources>(PdPaperSources_e::kCV_LU10)},
        {"MediaWeightTray3", PdMediaWeightTray3_e::kThick9,
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF20_MB10),
         Has<DtPaperSources>(PdPaperSources_e::kCV_MB10)},
        {"MediaWeightTray4", PdMediaWeightTray4_e::kThick9,
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF10),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF20)},
        {"MediaWeightMBT", PdMediaWeightMBT_e::kThick9,
         Has<DtPaperSources>(PdPaperSources_e::kCV_MB10),
         Has<DtPaperSources>(PdPaperSources_e::kCV_LU20)},
        {"MediaWeightPITray1", PdMediaWeightPITray1_e::kThick7,
         Has<DtStapler>(PdStapler_e::kCV_FS30), Has<DtStapler>(PdStapler_e::kCV_FS20)},
        {"MediaWeightPITray1", PdMediaWeightPITray1_e::kThick8,
         Has<DtStapler>(PdStapler_e::kCV_FS10), Has<DtStapler>(PdStapler_e::kCV_FS20)},
        {"MediaWeightPITray2", PdMediaWeightPITray2_e::kThick7,
         Has<DtStapler>(PdStapler_e::kCV_FS30), Has<DtStapler>(PdStapler_e::kCV_FS20)},
        {"MediaWeightPITray2", PdMediaWeightPITray2_e::kThick8,
         Has<DtStapler>(PdStapler_e::kCV_FS10), Has<DtStapler>(PdStapler_e::kCV_FS20)},
        {"Staple", PdStaple_e::k2Staples, Has<DtStapler>(PdStapler_e::kCV_FS20),
         Has<DtStapler>(PdStapler_e::kCV_FS10)},
        {"Staple", PdStaple_e::k2StaplesWide, Has<DtStapler>(PdStapler_e::kCV_FS10),
         Has<DtStapler>(PdStapler_e::kCV_FS20)},
        {"Staple", PdStaple_e::k2StaplesNormal, Has<DtStapler>(PdStapler_e::kCV_FS30),
         Has<DtStapler>(PdStapler_e::kCV_FS20)},
        {"Staple", PdStaple_e::k2StaplesNarrow, Has<DtStapler>(PdStapler_e::kCV_FS30),
         Has<DtStapler>(PdStapler_e::kCV_FS20)},
        {"Punch", PdPunch_e::k2Holes, Has<DtPunchUnit>(PdPunchUnit_e::kCV_PK20_4H),
         Has<DtPunchUnit>(PdPunchUnit_e::kCV_PK20_2H4H)},
        {"Punch", PdPunch_e::k2Holes, sc_option_rules_nothing,
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF20)},
        {"Punch", PdPunch_e::k3Holes, Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF20),
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10)},
        {"Punch", PdPunch_e::k3Holes, Has<DtPunchUnit>(PdPunchUnit_e::kCV_PK10_4H),
         Has<DtPunchUnit>(PdPunchUnit_e::kCV_PK20_2H3H)},
        {"Punch", PdPunch_e::k4Holes, Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10),
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF20)},
        {"Punch", PdPunch_e::k4Holes, Has<DtPunchUnit>(PdPunchUnit_e::kCV_PK20_2H3H),
         Has<DtPunchUnit>(PdPunchUnit_e::kCV_PK10_2H4H)},
        {"Punch", PdPunch_e::kGBCStreampunch, Has<DtPunchUnit>(PdPunchUnit_e::kCV_PK10_2H),
         Has<DtMultiHolePunch>(PdMultiHolePunch_e::kCV_GP10)},
        {"Fold", PdFold_e::kCenterFold, Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10),
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10)},
        {"Fold", PdFold_e::kZFold, Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10),
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10)},
        {"Fold", PdFold_e::kZigZag, Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10),
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF20)},
        {"Fold", PdFold_e::kDoubleParallel, Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10),
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10)},
        {"Fold", PdFold_e::kGateFold, Has<DtStapler>(PdStapler_e::kCV_FS30),
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF20)},
        {"Fold", PdFold_e::kLetterFold, Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10),
         Has<DtStapler>(PdStapler_e::kCV_FS30)},
        {"Fold", PdFold_e::kMultiLetterFold, Has<DtStapler>(PdStapler_e::kCV_FS30),
         Has<DtSaddleUnit>(PdSaddleUnit_e::kCV_SU10)},
        {"Fold", PdFold_e::kMultiCenterFold, Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10),
         Has<DtStapler>(PdStapler_e::kCV_FS30)},
        {"Stitch", PdStitch_e::k4Positions, Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10),
         Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD20)},
        {"Stitch", PdStitch_e::k4Positions, Has<DtStapler>(PdStapler_e::kCV_FS30),
         Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD20)},
        {"PerfectBindTray", PdPerfectBindTray_e::kTray3,
         Has<DtPaperSources>(PdPaperSources_e::kCV_MB10),
         And(Has<DtBinder>(PdBinder_e::kCV_PB10),
             Has<DtPaperSources>(PdPaperSources_e::kCV_PF20_MB10))},
        {"PerfectBindTray", PdPerfectBindTray_e::kTray4,
         Has<DtPaperSources>(PdPaperSources_e::kCV_LU20_MB10),
         And(Has<DtBinder>(PdBinder_e::kCV_PB10), Has<DtPaperSources>(PdPaperSources_e::kCV_PF10))},
        {"PerfectBindTray", PdPerfectBindTray_e::kTray5,
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF10),
         And(Has<DtBinder>(PdBinder_e::kCV_PB10), Has<DtPaperSources>(PdPaperSources_e::kCV_PF20))},
        {"PerfectBindTray", PdPerfectBindTray_e::kMBT,
         Has<DtPaperSources>(PdPaperSources_e::kCV_LU20),
         And(Has<DtBinder>(PdBinder_e::kCV_PB10),
             Has<DtPaperSources>(PdPaperSources_e::kCV_PF20_MB10))},
        {"PerfectBindTray", PdPerfectBindTray_e::kPITray1, Has<DtBinder>(PdBinder_e::kCV_PB10),
         And(Has<DtBinder>(PdBinder_e::kCV_PB10), Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10))},
        {"PerfectBindTray", PdPerfectBindTray_e::kPITray2, Has<DtBinder>(PdBinder_e::kCV_PB10),
         And(Has<DtBinder>(PdBinder_e::kCV_PB10), Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF20))},
        {"FrontCoverTray", PdFrontCoverTray_e::kTray3,
         Has<DtPaperSources>(PdPaperSources_e::kCV_MB10),
         Has<DtPaperSources>(PdPaperSources_e::kCV_LU10)},
        {"BackCoverTray", PdBackCoverTray_e::kTray4,
         Has<DtPaperSources>(PdPaperSources_e::kCV_LU10),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF10)},
        {"InputSlot", PdInputSlot_e::kTray5, Has<DtPaperSources>(PdPaperSources_e::kCV_PF20_MB10),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF20)},
        {"InputSlot", PdInputSlot_e::kMBT, Has<DtPaperSources>(PdPaperSources_e::kCV_PF20),
         Has<DtPaperSources>(PdPaperSources_e::kCV_LU20_MB10)},
        {"HeaderPage", PdHeaderPage_e::kTray3, sc_option_rules_nothing,
         Has<DtPaperSources>(PdPaperSources_e::kCV_LU20)},
        {"HeaderPage", PdHeaderPage_e::kMBT, Has<DtPaperSources>(PdPaperSources_e::kCV_PF10),
         Has<DtPaperSources>(PdPaperSources_e::kCV_MB10)},
        {"Tab1Tray", PdTab1Tray_e::kTray4, Has<DtPaperSources>(PdPaperSources_e::kCV_LU20),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF20)},
        {"Tab2Tray", PdTab2Tray_e::kTray5, Has<DtPaperSources>(PdPaperSources_e::kCV_LU20_MB10),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF20)},
        {"Tab2Tray", PdTab2Tray_e::kTray3, Has<DtPaperSources>(PdPaperSources_e::kNone),
         Has<DtPaperSources>(PdPaperSources_e::kCV_PF10)},
        {"OutputBin", PdOutputBin_e::kStackerAuto, Has<DtStacker>(PdStacker_e::kCV_LS10),
         Has<DtStacker>(PdStacker_e::kCV_LS20)},
        {"OutputBin", PdOutputBin_e::kStacker2Sub, Has<DtStapler>(PdStapler_e::kCV_FS10),
         Has<DtStacker>(PdStacker_e::kCV_LS20)},
        {"OutputBin", PdOutputBin_e::kStacker2Main, Has<DtStacker>(PdStacker_e::kCV_LS10),
         Has<DtStacker>(PdStacker_e::kCV_LS20)},
        {"OutputBin", PdOutputBin_e::kStacker1Main, Has<DtStapler>(PdStapler_e::kCV_FS10),
         Has<DtStacker>(PdStacker_e::kCV_LS10)},
        {"OutputBin", PdOutputBin_e::kStaplerMain, Has<DtStacker>(PdStacker_e::kCV_LS10),
         Has<DtStapler>(PdStapler_e::kCV_FS10)},
        {"OutputBin", PdOutputBin_e::kStacker1Sub, Has<DtStapler>(PdStapler_e::kCV_FS10),
         Has<DtStacker>(PdStacker_e::kCV_LS10)},
        {"OutputBin", PdOutputBin_e::kMultiFoldMain, sc_option_rules_nothing,
         Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10)},
        {"OutputBin", PdOutputBin_e::kMultiFoldMain,
         And(Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10),
             Has<DtRingBinder>(PdRingBinder_e::kCV_RB10)),
         And(Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10),
             Has<DtRingBinder>(PdRingBinder_e::kCV_RB10_MF10))},
        {"OutputBin", PdOutputBin_e::kMultiFoldMain,
         And(Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10), Has<DtStapler>(PdStapler_e::kCV_FS20)),
         And(Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10), Has<DtStapler>(PdStapler_e::kCV_FS10))},
        {"OutputBin", PdOutputBin_e::kMultiFoldSub,
         And(Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10), Has<DtBinder>(PdBinder_e::kCV_PB10)),
         And(Has<DtMultiFolder>(PdMultiFolder_e::kCV_MF10),
             And(Has<DtBinder>(PdBinder_e::kCV_PB10), Has<DtStacker>(PdStacker_e::kCV_LS10)))},
        {"OutputBin", PdOutputBin_e::kSaddleSub, Has<DtStapler>(PdStapler_e::kCV_FS10),
         Has<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10)},
        {"OutputBin", PdOutputBin_e::kStaplerSub, Has<DtStacker>(PdStacker_e::kCV_LS10),
         Has<DtStapler>(PdStapler_e::kCV_FS20)},
        {"OutputBin", PdOutputBin_e::kBinderSub, Has<DtStacker>(PdStacker_e::kCV_LS10),
         Has<DtBinder>(PdBinder_e::kCV_PB10)},
        {"OutputBin", PdOutputBin_e::kThirdPartyFinisher, Has<DtStacker>(PdStacker_e::kCV_LS10),
         And(Has<DtThirdPartyFinisher>(PdThirdPartyFinisher_e::kPresent),
             Has<DtStacker>(PdStacker_e::kCV_LS10))},
    };
    return s_cases;
}

// Each tray value of each tray setting with the first model that lacks the tray and the first
// that has it.
std::vector<OptionRulesCase> TrayCases() {
    std::vector<OptionRulesCase> cases;
    for (TraySetting const& s : TraySettings()) {
        for (std::size_t tray = 0; tray < 4; ++tray) {
            Options on, off;
            for (unsigned model = 0; model < kPaperSourceModels; ++model) {
                Options& first = sc_trayPresent[model][tray] ? off : on;
                if (!first)
                    first =
                        And(s.shown, Has<DtPaperSources>(PdValueOfNumber<DtPaperSources>(model)));
            }
            cases.push_back({s.setting, s.values[tray], on, off});
        }
    }
    return cases;
}

std::vector<OptionRulesCase> AllCases() {
    std::vector<OptionRulesCase> cases = OptionRulesCases();
    std::vector<OptionRulesCase> const trays = TrayCases();
    cases.insert(cases.end(), trays.begin(), trays.end());
    return cases;
}

PdInstallableOptions OptionRulesBuilt(Options const& options) {
    PdInstallableOptionsBuilder builder;
    options(builder);
    return builder.Build();
}

TEST(InstallableOptionUiRules, EveryTraySettingHidesTheTraysThePaperSourcesLeaveOut) {
    for (TraySetting const& s : TraySettings()) {
        for (unsigned model = 0; model < kPaperSourceModels; ++model) {
            PdInstallableOptions const options = OptionRulesBuilt(
                And(s.shown, Has<DtPaperSources>(PdValueOfNumber<DtPaperSources>(model))));
            for (std::size_t tray = 0; tray < 4; ++tray) {
                EXPECT_EQ(IsHidden(options, s.setting, s.values[tray]),
                          !sc_trayPresent[model][tray])
                    << s.setting << " " << s.values[tray] << " with paper sources " << model;
            }
        }
    }
}

TEST(InstallableOptionUiRules, EachRuleHidesOnlyWhenItsConditionHolds) {
    for (OptionRulesCase const& c : AllCases()) {
        EXPECT_TRUE(IsHidden(OptionRulesBuilt(c.on), c.setting, c.value))
            << c.setting << " " << c.value;
        if (c.off) {
            EXPECT_FALSE(IsHidden(OptionRulesBuilt(c.off), c.setting, c.value))
                << c.setting << " " << c.value;
        }
    }
}

TEST(InstallableOptionUiRules, EveryRowIsReachedByACase) {
    PdCoreData const record = PdGetCoreDefaults();
    PdUiStateParams const params;
    PdUiRowReach reach({PdInstallableOptionUiRuleTable(), PdInstallableOptionTrayUiRuleTable()});
    for (OptionRulesCase const& c : AllCases()) {
        PdInstallableOptions const on = OptionRulesBuilt(c.on);
        PdInstallableOptions const off = c.off ? OptionRulesBuilt(c.off) : PdInstallableOptions();
        PdUiRuleContext const onContext{record, on, params};
        PdUiRuleContext const offContext{record, off, params};
        reach.Mark(c.setting, c.value, onContext, c.off ? &offContext : nullptr);
    }
    PdInstallableOptions const none;
    EXPECT_EQ(reach.Unreached({record, none, params}), "");
}

TEST(InstallableOptionUiRules, APrinterWithNothingInstalled) {
    PdInstallableOptions const options = PdInstallableOptionsBuilder().Build();
    for (char const* setting :
         {"Staple", "Punch", "Fold", "Stitch", "Trim", "SquareFold", "Slit", "Crease",
          "PerfectBindMode", "PIFrontCoverTray", "RingBinding", "OutputBin", "OffsetCopies", "Pile",
          "ThirdPartyFinisherMode", "TonerSave", "PITonerSave"})
        EXPECT_TRUE(IsHidden(options, setting, kOptionRulesWhole)) << setting;
    EXPECT_FALSE(IsHidden(options, "PdfRip", kOptionRulesWhole));
    EXPECT_FALSE(IsHidden(options, "UsePdfVt2FilePath", kOptionRulesWhole));
    for (char const* tray : {"InputSlot", "FrontCoverTray", "BackCoverTray"})
        for (long value : {3, 4, 5, 6}) EXPECT_TRUE(IsHidden(options, tray, value)) << tray;
    EXPECT_FALSE(IsHidden(options, "InputSlot", 2));
}

// A punch kit's name ends in the hole counts it punches ("2H", "2H3H", "4H"): installed alone,
// the kit shows exactly those punch values.
TEST(InstallableOptionUiRules, PunchKitNamesTellTheHolesShown) {
    for (unsigned kit = 1; kit < gc_dfPunchUnit.optionCount; ++kit) {
        std::string const name = gc_dfPunchUnit.options[kit].name;
        std::string const named = PdHolesNamedByPunchKit(name);
        PdInstallableOptions const options =
            PdInstallableOptionsBuilder()
                .Set<DtPunchUnit>(PdValueOfNumber<DtPunchUnit>(kit))
                .Build();
        std::string shown;
        for (long holes = 2; holes <= 4; ++holes)
            if (!IsHidden(options, "Punch", holes - 1)) shown += static_cast<char>('0' + holes);
        EXPECT_EQ(named, shown) << name;
    }
}

TEST(InstallableOptionUiRules, AStaplerWithSaddleStitching) {
    PdInstallableOptions const options =
        PdInstallableOptionsBuilder().Set<DtStapler>(PdStapler_e::kCV_FS30).Build();
    EXPECT_FALSE(IsHidden(options, "Fold", kOptionRulesWhole));
    EXPECT_FALSE(IsHidden(options, "Stitch", kOptionRulesWhole));
    EXPECT_TRUE(IsHidden(options, "Stitch", 2));
    for (long value : {5, 6, 7}) EXPECT_TRUE(IsHidden(options, "Staple", value));
    EXPECT_FALSE(IsHidden(options, "Staple", 4));
}

}  // namespace
