#include "core/uistate/layout_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/constraints/testing/record_builder.h"
#include "core/uistate/testing/ui_state_test_support.h"

namespace {

constexpr long kWhole = kPdUiWhole;

bool IsOff(PdCoreData const& record, PdUiStateParams const& params, PdUiRuleForm_e form,
           char const* setting, long value) {
    PdInstallableOptions const options = PdInstallableOptionsBuilder().Build();
    PdUiState state;
    PdApplyLayoutUiRules(state, PdUiRuleContext{record, options, params});
    return PdUiIsOff(state, form, PdUiSettingByName(record, setting), value);
}

struct ImpositionRow {
    char const* setting;
    long value;
    char const* marks;  // DtLayout 0 1 2 3 4 5 6 7 8 9 10 11 12
};

// The imposition table: a mark where the setting (value) is disabled for DtLayout 0 to 12. The
// other settings are such that no other rule disables these.
std::vector<ImpositionRow> const& ImpositionRows() {
    static std::vector<ImpositionRow> const s_rows = {
        {"Gutter", kWhole, "x...xx.....xx"},
        {"CutMarkScope", kWhole, "x............"},
        {"Fold", 2, ".xx.........."},
        {"Fold", 3, ".xx.........."},
        {"Fold", 4, ".xx.........."},
        {"Fold", 5, ".xx.........."},
        {"Fold", 6, ".xx.........."},
        {"Fold", 7, ".xx.........."},
        {"Fold", 8, ".x..........."},
        {"FoldDirection", kWhole, ".xx.........."},
        {"Staple", kWhole, ".xx.........."},
        {"Punch", kWhole, ".xx.........."},
        {"Duplex", kWhole, ".xx.........."},
        {"Crease", kWhole, ".xx.........."},
        {"RingBinding", kWhole, ".xx.........."},
        {"Stitch", kWhole, ".x..........."},
        {"Trim", kWhole, ".x..........."},
        {"SquareFold", kWhole, ".x..........."},
        {"FrontSheets", kWhole, "..x.........."},
        {"BackSheets", kWhole, "..x.........."},
        {"FrontCoverTray", kWhole, ".x.xxx......."},
        {"BackCoverTray", kWhole, ".x.xxx......."},
        {"PIFrontCoverTray", kWhole, ".x.xxxxxxxxxx"},
        {"PIBackCoverTray", kWhole, ".x.xxxxxxxxxx"},
        {"NUpCount", kWhole, ".x.xxxxxxxxxx"},
        {"PerfectBindMode", kWhole, ".xxxxxxxxxxxx"},
        {"PrintPosition", kWhole, ".xxxxxxxxxxxx"},
        {"Separation", kWhole, ".xxxxxxxxxxxx"},
        {"PosterPrint", kWhole, ".xxxxxxxxxxxx"},
        {"MixedSize", kWhole, "x..xxxxxxxxxx"},
        {"DateStamp", kWhole, "....xx.....xx"},
        {"SetNumberingMode", kWhole, "....xx.....xx"},
        {"PageNumberingMode", kWhole, "...........xx"},
        {"ImposQuality", kWhole, "x...xxx....xx"},
        {"Collate", kWhole, "...xxxxxxxxxx"},
        {"ChapterMode", kWhole, "...xxxxxxxxxx"},
        {"ChapterPages", kWhole, "...xxxxxxxxxx"},
        {"BookletSplitting", kWhole, "xx.xxxxxxxxxx"},
        {"BookletSplittingPages", kWhole, "xx.xxxxxxxxxx"},
        {"CreepInputUnit", kWhole, "xx.xxxxxxxxxx"},
        {"Creep", kWhole, "xx.xxxxxxxxxx"},
        {"BookletBlankInsertion", kWhole, "xx.xxxxxxxxxx"},
    };
    return s_rows;
}

constexpr unsigned kLayouts = 13;

PdCoreData ImpositionRecord(unsigned layout) {
    return PdCoreDataBuilder()
        .Set<DtLayout>(layout)
        .Set<DtImposQuality>(PdImposQuality_e::kHigh)
        .Set<DtChapterMode>(PdChapterMode_e::kTrue)
        .Set<DtBookletSplitting>(PdBookletSplitting_e::kTrue)
        .Set<DtFold>(PdFold_e::kLetterFold)
        .Set<DtFrontCoverTray>(PdFrontCoverTray_e::kTray1)
        .Set<DtBackCoverTray>(PdBackCoverTray_e::kTray1)
        .Build();
}

TEST(LayoutUiRules, ImpositionTable) {
    PdUiStateParams const params;
    for (unsigned layout = 0; layout < kLayouts; ++layout) {
        PdCoreData const record = ImpositionRecord(layout);
        for (ImpositionRow const& row : ImpositionRows()) {
            EXPECT_EQ(IsOff(record, params, PdUiRuleForm_e::Disable, row.setting, row.value),
                      row.marks[layout] == 'x')
                << row.setting << " " << row.value << " with layout " << layout;
        }
    }
}

using Change = std::function<void(PdCoreDataBuilder&)>;

template <typename Dt>
Change Is(unsigned value) {
    return [value](PdCoreDataBuilder& b) { b.Set<Dt>(value); };
}

Change Both(Change first, Change second) {
    return [first, second](PdCoreDataBuilder& b) { first(b), second(b); };
}

Change Booklet(unsigned nUp) {
    return Both(Is<DtLayout>(PdLayout_e::kBooklet), Is<DtNUpCount>(nUp));
}

struct Case {
    char const* setting;
    long value;
    PdUiRuleForm_e form;
    Change on;
    Change off;
};

// Each rule of the other tables, once with its condition true and once false.
std::vector<Case> const& OtherCases() {
    using L = PdLayout_e;
    auto const disable = PdUiRuleForm_e::Disable;
    auto const hide = PdUiRuleForm_e::Hide;
    auto const gutterQuality = [](unsigned quality) {
        return Both(Is<DtLayout>(L::k2in1), Is<DtImposQuality>(quality));
    };
    static std::vector<Case> const s_cases = {
        {"Gutter", kWhole, disable, gutterQuality(0), gutterQuality(1)},
        {"CreepInputUnit", kWhole, disable, Booklet(1), Booklet(0)},
        {"Creep", kWhole, disable, Booklet(12), Booklet(0)},
        {"BookletBlankInsertion", kWhole, disable, Booklet(5), Booklet(0)},
        {"ScaleToFit", kWhole, disable, Booklet(3), Is<DtLayout>(L::k2in1)},
        {"Zoom", kWhole, disable, Booklet(3), Booklet(0)},
        {"ChapterPages", kWhole, disable, Is<DtChapterMode>(0), Is<DtChapterMode>(1)},
        {"DivideOutput", kWhole, disable, Is<DtStaple>(0), Is<DtStaple>(4)},
        {"DivideOutput", kWhole, disable, Both(Is<DtStaple>(4), Is<DtSquareFold>(1)),
         Is<DtStaple>(4)},
        {"DivideOutputPages", kWhole, disable, Both(Is<DtStaple>(4), Is<DtDivideOutput>(0)),
         Both(Is<DtStaple>(4), Is<DtDivideOutput>(1))},
        {"BookletSplittingPages", kWhole, disable,
         Both(Is<DtLayout>(L::kBooklet), Is<DtBookletSplitting>(0)),
         Both(Is<DtLayout>(L::kBooklet), Is<DtBookletSplitting>(1))},
        {"FoldDirection", kWhole, disable, Is<DtFold>(2), Is<DtFold>(3)},
        {"CutMarkDuplex", kWhole, disable, Is<DtDuplex>(0), Is<DtDuplex>(1)},
        {"FaceUp", kWhole, disable, Is<DtThirdPartyFinisherMode>(1),
         Is<DtThirdPartyFinisherMode>(0)},
        {"NTo1", kWhole, disable, Is<DtThirdPartyFinisherMode>(1), Is<DtThirdPartyFinisherMode>(0)},
        {"OffsetCopiesCount", kWhole, disable, Is<DtOffsetCopies>(0), Is<DtOffsetCopies>(1)},
        {"OffsetPagesCount", kWhole, disable, Is<DtOffsetPages>(0), Is<DtOffsetPages>(1)},
        {"PrintedSideFirst", kWhole, disable, Is<DtRingBinding>(0), Is<DtRingBinding>(1)},
        {"PrintedSideLast", kWhole, disable, Is<DtRingBinding>(0), Is<DtRingBinding>(1)},
        {"HorizontalOverlap", kWhole, disable, Is<DtPosterPrint>(2), Is<DtPosterPrint>(4)},
        {"VerticalOverlap", kWhole, disable, Is<DtPosterPrint>(4), Is<DtPosterPrint>(3)},
        {"FrontSheets", kWhole, disable, Is<DtFrontCoverTray>(0), Is<DtFrontCoverTray>(1)},
        {"FrontCoverPaperProfileIndex", kWhole, disable, Is<DtFrontCoverTray>(0),
         Is<DtFrontCoverTray>(2)},
        {"FrontCoverPrinted", kWhole, disable, Is<DtFrontCoverTray>(0), Is<DtFrontCoverTray>(4)},
        {"FrontCoverGlossy", kWhole, disable, Is<DtFrontCoverTray>(0), Is<DtFrontCoverTray>(3)},
        {"BackSheets", kWhole, disable, Is<DtBackCoverTray>(0), Is<DtBackCoverTray>(1)},
        {"BackCoverPaperProfileIndex", kWhole, disable, Is<DtBackCoverTray>(0),
         Is<DtBackCoverTray>(3)},
        {"BackCoverPrinted", kWhole, disable, Is<DtBackCoverTray>(0), Is<DtBackCoverTray>(2)},
        {"BackCoverGlossy", kWhole, disable, Is<DtBackCoverTray>(0), Is<DtBackCoverTray>(6)},
        {"PIFrontSheets", kWhole, disable, Is<DtPIFrontCoverTray>(0), Is<DtPIFrontCoverTray>(2)},
        {"PIFrontCoverPaperProfileIndex", kWhole, disable, Is<DtPIFrontCoverTray>(0),
         Is<DtPIFrontCoverTray>(1)},
        {"PIBackSheets", kWhole, disable, Is<DtPIBackCoverTray>(0), Is<DtPIBackCoverTray>(1)},
        {"PIBackCoverPaperProfileIndex", kWhole, disable, Is<DtPIBackCoverTray>(0),
         Is<DtPIBackCoverTray>(2)},
        {"PerfectBindTrim", kWhole, disable, Is<DtPerfectBindMode>(0), Is<DtPerfectBindMode>(2)},
        {"PerfectBindTray", kWhole, disable, Is<DtPerfectBindMode>(0), Is<DtPerfectBindMode>(1)},
        {"PerfectBindPaperProfileIndex", kWhole, disable, Is<DtPerfectBindMode>(0),
         Is<DtPerfectBindMode>(3)},
        {"PerfectBindPaperSize", kWhole, disable, Is<DtPerfectBindMode>(0),
         Is<DtPerfectBindMode>(4)},
        {"PerfectBindCrease", kWhole, disable, Is<DtPerfectBindMode>(0), Is<DtPerfectBindMode>(1)},
        {"PerfectBindSlit", kWhole, disable, Is<DtPerfectBindMode>(0), Is<DtPerfectBindMode>(2)},
        {"PerfectBindDuplex", kWhole, disable, Is<DtPerfectBindMode>(1), Is<DtPerfectBindMode>(2)},
        {"PerfectBindGlossy", kWhole, disable, Is<DtPerfectBindMode>(1), Is<DtPerfectBindMode>(2)},
        {"PerfectBindTrimSpine", kWhole, disable,
         Both(Is<DtPerfectBindMode>(3), Is<DtPerfectBindCrease>(0)),
         Both(Is<DtPerfectBindMode>(3), Is<DtPerfectBindCrease>(1))},
        {"PerfectBindTrimSpine", kWhole, disable, Is<DtPerfectBindMode>(0),
         Both(Is<DtPerfectBindMode>(4), Is<DtPerfectBindCrease>(0))},
        {"PerfectBindSlitPositionTop", kWhole, disable,
         Both(Is<DtPerfectBindMode>(1), Is<DtPerfectBindSlit>(0)),
         Both(Is<DtPerfectBindMode>(1), Is<DtPerfectBindSlit>(1))},
        {"PerfectBindSlitPositionBottom", kWhole, disable,
         Both(Is<DtPerfectBindMode>(1), Is<DtPerfectBindSlit>(0)),
         Both(Is<DtPerfectBindMode>(1), Is<DtPerfectBindSlit>(1))},
        {"SlitMargin", kWhole, disable, Is<DtSlit>(2), Is<DtSlit>(1)},
        {"SlitPositionTop", kWhole, disable, Is<DtSlit>(0), Is<DtSlit>(1)},
        {"SlitPositionBottom", kWhole, disable, Is<DtSlit>(0), Is<DtSlit>(2)},
        {"SquareFoldStrength", kWhole, disable, Is<DtSquareFold>(0), Is<DtSquareFold>(1)},
        {"CreaseSide", kWhole, disable, Both(Is<DtCrease>(4), Is<DtFold>(8)),
         Both(Is<DtCrease>(4), Is<DtFold>(6))},
        {"CreasePosition1Value", kWhole, disable, Both(Is<DtCrease>(1), Is<DtFold>(7)),
         Is<DtCrease>(1)},
        {"CreasePosition2Value", kWhole, disable, Is<DtCrease>(1), Is<DtCrease>(2)},
        {"CreasePosition3Value", kWhole, disable, Is<DtCrease>(2), Is<DtCrease>(3)},
        {"CreasePosition4Value", kWhole, disable, Is<DtCrease>(3), Is<DtCrease>(4)},
        {"ImageShiftType", 2, disable, Is<DtDuplex>(0), Is<DtDuplex>(1)},
        {"Binding", 2, disable, Is<DtLayout>(L::kAdhBinding),
         Both(Is<DtLayout>(L::kAdhBinding), Is<DtOrientation>(1))},
        {"Binding", 0, disable, Both(Is<DtLayout>(L::kAdhBinding), Is<DtOrientation>(1)),
         Is<DtLayout>(L::kAdhBinding)},
        {"Binding", 1, disable, Both(Booklet(2), Is<DtOrientation>(0)),
         Both(Booklet(2), Is<DtOrientation>(1))},
        {"Binding", 2, disable, Both(Booklet(9), Is<DtOrientation>(0)),
         Both(Is<DtLayout>(L::k2in1), Is<DtOrientation>(0))},
        {"Binding", 0, disable, Both(Booklet(0), Is<DtOrientation>(1)),
         Both(Booklet(7), Is<DtOrientation>(1))},
        {"Layout", 9, hide, Is<DtOrientation>(0), Is<DtOrientation>(1)},
        {"Layout", 10, hide, Both(Is<DtLayout>(10), Is<DtOrientation>(0)), Is<DtOrientation>(1)},
        {"Layout", 7, hide, Is<DtOrientation>(1), Is<DtOrientation>(0)},
        {"Layout", 8, hide, Is<DtOrientation>(1), Is<DtOrientation>(0)},
        {"Staple", 1, hide, Is<DtBinding>(1), Is<DtBinding>(2)},
        {"Staple", 2, hide, Is<DtBinding>(0), Is<DtBinding>(2)},
        {"Staple", 3, hide, Is<DtBinding>(2), Is<DtBinding>(0)},
    };
    return s_cases;
}

TEST(LayoutUiRules, RulesOfOtherSettings) {
    PdUiStateParams const params;
    for (Case const& c : OtherCases()) {
        PdCoreDataBuilder on;
        c.on(on);
        PdCoreDataBuilder off;
        c.off(off);
        EXPECT_TRUE(IsOff(on.Build(), params, c.form, c.setting, c.value))
            << c.setting << " " << c.value;
        EXPECT_FALSE(IsOff(off.Build(), params, c.form, c.setting, c.value))
            << c.setting << " " << c.value;
    }
}

PdCoreData Built(Change const& change) {
    PdCoreDataBuilder builder;
    change(builder);
    return builder.Build();
}

TEST(LayoutUiRules, EveryRowIsReachedByACase) {
    PdInstallableOptions const options = PdInstallableOptionsBuilder().Build();
    PdUiStateParams const params;
    PdUiRowReach reach({PdLayoutUiRuleTable(), PdLayoutBindingUiRuleTable()});
    for (ImpositionRow const& row : ImpositionRows()) {
        for (unsigned on = 0; on < kLayouts; ++on) {
            for (unsigned off = 0; off < kLayouts; ++off) {
                if (row.marks[on] != 'x' || row.marks[off] == 'x') continue;
                PdCoreData const onRecord = ImpositionRecord(on);
                PdCoreData const offRecord = ImpositionRecord(off);
                PdUiRuleContext const offContext{offRecord, options, params};
                reach.Mark(row.setting, row.value, {onRecord, options, params}, &offContext);
            }
        }
    }
    for (Case const& c : OtherCases()) {
        PdCoreData const on = Built(c.on);
        PdCoreData const off = Built(c.off);
        PdUiRuleContext const offContext{off, options, params};
        reach.Mark(c.setting, c.value, {on, options, params}, &offContext);
    }
    PdCoreData const record = PdCoreDataBuilder().Build();
    EXPECT_EQ(reach.Unreached({record, options, params}), "");
}

// A plug-in host lays out the document: no binding side is disabled for it.
TEST(LayoutUiRules, BindingRulesAreNotEvaluatedInPlugInMode) {
    PdCoreData const record = PdCoreDataBuilder()
                                  .Set<DtLayout>(PdLayout_e::kBooklet)
                                  .Set<DtOrientation>(PdOrientation_e::kLand)
                                  .Build();
    PdInstallableOptions const options = PdInstallableOptionsBuilder().Build();
    PdUiStateParams const params{.bPlugInMode = true};
    PdUiState state;
    PdApplyLayoutUiRules(state, PdUiRuleContext{record, options, params});
    for (auto const& list : {state.GetEnableList(), state.GetDisableList()})
        for (PdUiStateEntry const& entry : list)
            EXPECT_FALSE(entry.setting == PdDataTraitReference(record.Member<DtBinding>()));
}

}  // namespace
