#include "core/uistate/option_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/constraints/testing/record_builder.h"
#include "core/model/defaults.h"
#include "core/uistate/testing/ui_state_test_support.h"

namespace {

constexpr long kWhole = kPdUiWhole;
using Options = std::function<void(PdInstallableOptionsBuilder&)>;

template <typename Dt>
Options Has(unsigned model) {
    return [model](PdInstallableOptionsBuilder& b) { b.Set<Dt>(model); };
}

Options And(Options first, Options second) {
    return [first, second](PdInstallableOptionsBuilder& b) { first(b), second(b); };
}

Options const sc_nothing = [](PdInstallableOptionsBuilder&) {};

bool IsHidden(PdInstallableOptions const& options, char const* setting, long value) {
    PdCoreData const record = PdGetCoreDefaults();
    PdUiStateParams const params;
    PdUiState state;
    PdApplyInstallableOptionUiRules(state, record, options, params);
    EXPECT_TRUE(state.GetEnableList().empty() && state.GetDisableList().empty());
    return PdUiIsOff(state, PdUiRuleForm_e::Hide, PdUiSettingByName(record, setting), value);
}

struct Case {
    char const* setting;
    long value;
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
        {"PerfectBindTray", {2, 3, 4, 5}, Has<DtBinder>(1)},
        {"FrontCoverTray", {3, 4, 5, 6}, sc_nothing},
        {"BackCoverTray", {3, 4, 5, 6}, sc_nothing},
        {"InputSlot", {3, 4, 5, 6}, sc_nothing},
        {"HeaderPage", {4, 5, 6, 7}, sc_nothing},
        {"Tab1Tray", {2, 3, 4, 5}, sc_nothing},
        {"Tab2Tray", {2, 3, 4, 5}, sc_nothing},
    };
    return s_settings;
}

// Each rule once with its condition true and once false, in the order of the rule tables. A
// value counts as hidden also when its whole setting is: the cases install what keeps the whole
// setting shown, so that only the value's own rule can hide it.
std::vector<Case> const& Cases() {
    static std::vector<Case> const s_cases = {
        {"Staple", kWhole, sc_nothing, Has<DtStapler>(1)},
        {"DivideOutput", kWhole, sc_nothing, Has<DtStapler>(2)},
        {"DivideOutputPages", kWhole, sc_nothing, Has<DtStapler>(3)},
        {"Punch", kWhole, sc_nothing, Has<DtMultiHolePunch>(1)},
        {"Punch", kWhole, sc_nothing, Has<DtMultiFolder>(1)},
        {"Fold", kWhole, Has<DtStapler>(2), Has<DtStapler>(3)},
        {"FoldDirection", kWhole, sc_nothing, Has<DtSaddleUnit>(1)},
        {"Stitch", kWhole, Has<DtMultiFolder>(1), Has<DtSaddleStitcher>(1)},
        {"Trim", kWhole, Has<DtSaddleUnit>(1), Has<DtSaddleStitcher>(2)},
        {"SquareFold", kWhole, sc_nothing, Has<DtSquareFoldUnit>(1)},
        {"SquareFoldStrength", kWhole, sc_nothing, Has<DtSquareFoldUnit>(1)},
        {"Slit", kWhole, sc_nothing, Has<DtTrimUnit>(1)},
        {"SlitPositionTop", kWhole, sc_nothing, Has<DtTrimUnit>(1)},
        {"SlitPositionBottom", kWhole, sc_nothing, Has<DtTrimUnit>(1)},
        {"SlitMargin", kWhole, sc_nothing, Has<DtTrimUnit>(1)},
        {"Crease", kWhole, sc_nothing, Has<DtCreasingUnit>(1)},
        {"CreaseSide", kWhole, sc_nothing, Has<DtCreasingUnit>(1)},
        {"CreasePosition1Value", kWhole, sc_nothing, Has<DtCreasingUnit>(1)},
        {"CreasePosition2Value", kWhole, sc_nothing, Has<DtCreasingUnit>(1)},
        {"CreasePosition3Value", kWhole, sc_nothing, Has<DtCreasingUnit>(1)},
        {"CreasePosition4Value", kWhole, sc_nothing, Has<DtCreasingUnit>(1)},
        {"PerfectBindMode", kWhole, sc_nothing, Has<DtBinder>(1)},
        {"PerfectBindTrim", kWhole, sc_nothing, Has<DtBinder>(1)},
        {"PerfectBindTrimSpine", kWhole, sc_nothing, Has<DtBinder>(1)},
        {"PerfectBindDuplex", kWhole, sc_nothing, Has<DtBinder>(1)},
        {"PerfectBindPaperProfileIndex", kWhole, sc_nothing, Has<DtBinder>(1)},
        {"PerfectBindTray", kWhole, sc_nothing, Has<DtBinder>(1)},
        {"PerfectBindGlossy", kWhole, sc_nothing, Has<DtBinder>(1)},
        {"PerfectBindPaperSize", kWhole, sc_nothing, Has<DtBinder>(1)},
        {"PerfectBindSlit", kWhole, Has<DtBinder>(1), And(Has<DtBinder>(1), Has<DtTrimUnit>(1))},
        {"PerfectBindSlitPositionTop", kWhole, Has<DtTrimUnit>(1),
         And(Has<DtBinder>(1), Has<DtTrimUnit>(1))},
        {"PerfectBindSlitPositionBottom", kWhole, Has<DtBinder>(1),
         And(Has<DtBinder>(1), Has<DtTrimUnit>(1))},
        {"PerfectBindCrease", kWhole, Has<DtCreasingUnit>(1),
         And(Has<DtBinder>(1), Has<DtCreasingUnit>(1))},
        {"PIFrontCoverTray", kWhole, sc_nothing, Has<DtPostInserter>(1)},
        {"PIFrontSheets", kWhole, sc_nothing, Has<DtMultiFolder>(2)},
        {"PIFrontCoverPaperProfileIndex", kWhole, sc_nothing, Has<DtMultiFolder>(1)},
        {"PIBackCoverTray", kWhole, sc_nothing, Has<DtPostInserter>(1)},
        {"PIBackSheets", kWhole, sc_nothing, Has<DtPostInserter>(1)},
        {"PIBackCoverPaperProfileIndex", kWhole, sc_nothing, Has<DtMultiFolder>(2)},
        {"ThirdPartyFinisherMode", kWhole, sc_nothing, Has<DtThirdPartyFinisher>(1)},
        {"RingBinding", kWhole, sc_nothing, Has<DtRingBinder>(1)},
        {"PrintedSideFirst", kWhole, sc_nothing, Has<DtRingBinder>(3)},
        {"PrintedSideLast", kWhole, sc_nothing, Has<DtRingBinder>(2)},
        {"OutputBin", kWhole, sc_nothing, Has<DtStacker>(1)},
        {"OutputBin", kWhole, And(Has<DtStapler>(1), Has<DtStacker>(3)), Has<DtStapler>(1)},
        {"OffsetCopies", kWhole, Has<DtBinder>(1), Has<DtStapler>(1)},
        {"OffsetPages", kWhole, Has<DtRingBinder>(1), Has<DtStacker>(1)},
        {"OffsetCopiesCount", kWhole, Has<DtMultiFolder>(1), Has<DtStapler>(2)},
        {"OffsetPagesCount", kWhole, Has<DtBinder>(1), Has<DtStacker>(2)},
        {"Pile", kWhole, Has<DtStapler>(1), Has<DtStacker>(1)},
        {"TonerSave", kWhole, sc_nothing, Has<DtTonerSaveMode>(1)},
        {"PITonerSave", kWhole, sc_nothing, Has<DtTonerSaveMode>(2)},
        {"PdfRip", kWhole, Has<DtAppeInterpreterEnabled>(1), Has<DtAppeInterpreterEnabled>(2)},
        {"UsePdfVt2FilePath", kWhole, Has<DtAppeInterpreterEnabled>(1), sc_nothing},

        {"MediaWeightAuto", 9, sc_nothing, Has<DtPaperSources>(1)},
        {"MediaWeightAuto", 10, Has<DtPaperSources>(7), Has<DtPaperSources>(2)},
        {"MediaWeightTray1", 9, Has<DtPaperSources>(2), nullptr},
        {"MediaWeightTray2", 10, Has<DtPaperSources>(2), nullptr},
        {"MediaWeightPITray2", 10, Has<DtPaperSources>(2), nullptr},
        {"MediaWeightTray1", 10, sc_nothing, nullptr},
        {"MediaWeightTray2", 9, sc_nothing, nullptr},
        {"MediaWeightPITray1", 10, sc_nothing, nullptr},
        {"MediaWeightTray3", 9, Has<DtPaperSources>(1), Has<DtPaperSources>(3)},
        {"MediaWeightTray3", 10, Has<DtPaperSources>(6), Has<DtPaperSources>(5)},
        {"MediaWeightTray4", 10, Has<DtPaperSources>(1), Has<DtPaperSources>(2)},
        {"MediaWeightMBT", 10, Has<DtPaperSources>(5), Has<DtPaperSources>(4)},
        {"MediaWeightPITray1", 8, Has<DtStapler>(3), Has<DtStapler>(2)},
        {"MediaWeightPITray1", 9, Has<DtStapler>(1), Has<DtStapler>(2)},
        {"MediaWeightPITray2", 8, Has<DtStapler>(3), Has<DtStapler>(2)},
        {"MediaWeightPITray2", 9, Has<DtStapler>(1), Has<DtStapler>(2)},
        {"Staple", 4, Has<DtStapler>(2), Has<DtStapler>(1)},
        {"Staple", 5, Has<DtStapler>(1), Has<DtStapler>(2)},
        {"Staple", 6, Has<DtStapler>(3), Has<DtStapler>(2)},
        {"Staple", 7, Has<DtStapler>(3), Has<DtStapler>(2)},
        {"Punch", 1, Has<DtPunchUnit>(8), Has<DtPunchUnit>(7)},
        {"Punch", 1, sc_nothing, Has<DtMultiFolder>(2)},
        {"Punch", 2, Has<DtMultiFolder>(2), Has<DtMultiFolder>(1)},
        {"Punch", 2, Has<DtPunchUnit>(4), Has<DtPunchUnit>(6)},
        {"Punch", 3, Has<DtMultiFolder>(1), Has<DtMultiFolder>(2)},
        {"Punch", 3, Has<DtPunchUnit>(6), Has<DtPunchUnit>(3)},
        {"Punch", 4, Has<DtPunchUnit>(1), Has<DtMultiHolePunch>(1)},
        {"Fold", 1, Has<DtSaddleStitcher>(1), Has<DtMultiFolder>(1)},
        {"Fold", 2, Has<DtSaddleStitcher>(1), Has<DtMultiFolder>(1)},
        {"Fold", 4, Has<DtSaddleStitcher>(1), Has<DtMultiFolder>(2)},
        {"Fold", 5, Has<DtSaddleStitcher>(1), Has<DtMultiFolder>(1)},
        {"Fold", 6, Has<DtStapler>(3), Has<DtMultiFolder>(2)},
        {"Fold", 3, Has<DtSaddleStitcher>(1), Has<DtStapler>(3)},
        {"Fold", 7, Has<DtStapler>(3), Has<DtSaddleUnit>(1)},
        {"Fold", 8, Has<DtMultiFolder>(1), Has<DtStapler>(3)},
        {"Stitch", 2, Has<DtSaddleStitcher>(1), Has<DtSaddleStitcher>(2)},
        {"Stitch", 2, Has<DtStapler>(3), Has<DtSaddleStitcher>(2)},
        {"PerfectBindTray", 2, Has<DtPaperSources>(5),
         And(Has<DtBinder>(1), Has<DtPaperSources>(6))},
        {"PerfectBindTray", 3, Has<DtPaperSources>(7),
         And(Has<DtBinder>(1), Has<DtPaperSources>(1))},
        {"PerfectBindTray", 4, Has<DtPaperSources>(1),
         And(Has<DtBinder>(1), Has<DtPaperSources>(2))},
        {"PerfectBindTray", 5, Has<DtPaperSources>(4),
         And(Has<DtBinder>(1), Has<DtPaperSources>(6))},
        {"PerfectBindTray", 6, Has<DtBinder>(1), And(Has<DtBinder>(1), Has<DtMultiFolder>(1))},
        {"PerfectBindTray", 7, Has<DtBinder>(1), And(Has<DtBinder>(1), Has<DtMultiFolder>(2))},
        {"FrontCoverTray", 3, Has<DtPaperSources>(5), Has<DtPaperSources>(3)},
        {"BackCoverTray", 4, Has<DtPaperSources>(3), Has<DtPaperSources>(1)},
        {"InputSlot", 5, Has<DtPaperSources>(6), Has<DtPaperSources>(2)},
        {"InputSlot", 6, Has<DtPaperSources>(2), Has<DtPaperSources>(7)},
        {"HeaderPage", 4, sc_nothing, Has<DtPaperSources>(4)},
        {"HeaderPage", 7, Has<DtPaperSources>(1), Has<DtPaperSources>(5)},
        {"Tab1Tray", 3, Has<DtPaperSources>(4), Has<DtPaperSources>(2)},
        {"Tab2Tray", 4, Has<DtPaperSources>(7), Has<DtPaperSources>(2)},
        {"Tab2Tray", 2, Has<DtPaperSources>(0), Has<DtPaperSources>(1)},
        {"OutputBin", 1, Has<DtStacker>(1), Has<DtStacker>(2)},
        {"OutputBin", 5, Has<DtStapler>(1), Has<DtStacker>(2)},
        {"OutputBin", 4, Has<DtStacker>(1), Has<DtStacker>(2)},
        {"OutputBin", 2, Has<DtStapler>(1), Has<DtStacker>(1)},
        {"OutputBin", 9, Has<DtStacker>(1), Has<DtStapler>(1)},
        {"OutputBin", 3, Has<DtStapler>(1), Has<DtStacker>(1)},
        {"OutputBin", 6, sc_nothing, Has<DtMultiFolder>(1)},
        {"OutputBin", 6, And(Has<DtMultiFolder>(1), Has<DtRingBinder>(1)),
         And(Has<DtMultiFolder>(1), Has<DtRingBinder>(2))},
        {"OutputBin", 6, And(Has<DtMultiFolder>(1), Has<DtStapler>(2)),
         And(Has<DtMultiFolder>(1), Has<DtStapler>(1))},
        {"OutputBin", 7, And(Has<DtMultiFolder>(1), Has<DtBinder>(1)),
         And(Has<DtMultiFolder>(1), And(Has<DtBinder>(1), Has<DtStacker>(1)))},
        {"OutputBin", 8, Has<DtStapler>(1), Has<DtSaddleStitcher>(1)},
        {"OutputBin", 10, Has<DtStacker>(1), Has<DtStapler>(2)},
        {"OutputBin", 11, Has<DtStacker>(1), Has<DtBinder>(1)},
        {"OutputBin", 12, Has<DtStacker>(1), And(Has<DtThirdPartyFinisher>(1), Has<DtStacker>(1))},
    };
    return s_cases;
}

// Each tray value of each tray setting with the first model that lacks the tray and the first
// that has it.
std::vector<Case> TrayCases() {
    std::vector<Case> cases;
    for (TraySetting const& s : TraySettings()) {
        for (std::size_t tray = 0; tray < 4; ++tray) {
            Options on, off;
            for (unsigned model = 0; model < kPaperSourceModels; ++model) {
                Options& first = sc_trayPresent[model][tray] ? off : on;
                if (!first) first = And(s.shown, Has<DtPaperSources>(model));
            }
            cases.push_back({s.setting, s.values[tray], on, off});
        }
    }
    return cases;
}

std::vector<Case> AllCases() {
    std::vector<Case> cases = Cases();
    std::vector<Case> const trays = TrayCases();
    cases.insert(cases.end(), trays.begin(), trays.end());
    return cases;
}

PdInstallableOptions Built(Options const& options) {
    PdInstallableOptionsBuilder builder;
    options(builder);
    return builder.Build();
}

TEST(InstallableOptionUiRules, EveryTraySettingHidesTheTraysThePaperSourcesLeaveOut) {
    for (TraySetting const& s : TraySettings()) {
        for (unsigned model = 0; model < kPaperSourceModels; ++model) {
            PdInstallableOptions const options = Built(And(s.shown, Has<DtPaperSources>(model)));
            for (std::size_t tray = 0; tray < 4; ++tray) {
                EXPECT_EQ(IsHidden(options, s.setting, s.values[tray]),
                          !sc_trayPresent[model][tray])
                    << s.setting << " " << s.values[tray] << " with paper sources " << model;
            }
        }
    }
}

TEST(InstallableOptionUiRules, EachRuleHidesOnlyWhenItsConditionHolds) {
    for (Case const& c : AllCases()) {
        EXPECT_TRUE(IsHidden(Built(c.on), c.setting, c.value)) << c.setting << " " << c.value;
        if (c.off) {
            EXPECT_FALSE(IsHidden(Built(c.off), c.setting, c.value)) << c.setting << " " << c.value;
        }
    }
}

TEST(InstallableOptionUiRules, EveryRowIsReachedByACase) {
    PdCoreData const record = PdGetCoreDefaults();
    PdUiStateParams const params;
    PdUiRowReach reach({PdInstallableOptionUiRuleTable(), PdInstallableOptionTrayUiRuleTable()});
    for (Case const& c : AllCases()) {
        PdInstallableOptions const on = Built(c.on);
        PdInstallableOptions const off = c.off ? Built(c.off) : PdInstallableOptions();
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
        EXPECT_TRUE(IsHidden(options, setting, kWhole)) << setting;
    EXPECT_FALSE(IsHidden(options, "PdfRip", kWhole));
    EXPECT_FALSE(IsHidden(options, "UsePdfVt2FilePath", kWhole));
    for (char const* tray : {"InputSlot", "FrontCoverTray", "BackCoverTray"})
        for (long value : {3, 4, 5, 6}) EXPECT_TRUE(IsHidden(options, tray, value)) << tray;
    EXPECT_FALSE(IsHidden(options, "InputSlot", 2));
}

TEST(InstallableOptionUiRules, AStaplerWithSaddleStitching) {
    PdInstallableOptions const options = PdInstallableOptionsBuilder().Set<DtStapler>(3).Build();
    EXPECT_FALSE(IsHidden(options, "Fold", kWhole));
    EXPECT_FALSE(IsHidden(options, "Stitch", kWhole));
    EXPECT_TRUE(IsHidden(options, "Stitch", 2));
    for (long value : {5, 6, 7}) EXPECT_TRUE(IsHidden(options, "Staple", value));
    EXPECT_FALSE(IsHidden(options, "Staple", 4));
}

}  // namespace
