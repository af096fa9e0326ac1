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
        .Set<DtLayout>(PdValueOfNumber<DtLayout>(layout))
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
Change Is(PdValue_t<Dt> value) {
    return [value](PdCoreDataBuilder& b) { b.Set<Dt>(value); };
}

Change Both(Change first, Change second) {
    return [first, second](PdCoreDataBuilder& b) { first(b), second(b); };
}

Change Booklet(unsigned nUp) {
    return Both(Is<DtLayout>(PdLayout_e::kBooklet),
                Is<DtNUpCount>(PdValueOfNumber<DtNUpCount>(nUp)));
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
        return Both(Is<DtLayout>(L::k2in1),
                    Is<DtImposQuality>(PdValueOfNumber<DtImposQuality>(quality)));
    };
    static std::vector<Case> const s_cases = {
        {"Gutter", kWhole, disable, gutterQuality(0), gutterQuality(1)},
        {"CreepInputUnit", kWhole, disable, Booklet(1), Booklet(0)},
        {"Creep", kWhole, disable, Booklet(12), Booklet(0)},
        {"BookletBlankInsertion", kWhole, disable, Booklet(5), Booklet(0)},
        {"ScaleToFit", kWhole, disable, Booklet(3), Is<DtLayout>(L::k2in1)},
        {"Zoom", kWhole, disable, Booklet(3), Booklet(0)},
        {"ChapterPages", kWhole, disable, Is<DtChapterMode>(PdChapterMode_e::kFalse),
         Is<DtChapterMode>(PdChapterMode_e::kTrue)},
        {"DivideOutput", kWhole, disable, Is<DtStaple>(PdStaple_e::kNone),
         Is<DtStaple>(PdStaple_e::k2Staples)},
        {"DivideOutput", kWhole, disable,
         Both(Is<DtStaple>(PdStaple_e::k2Staples), Is<DtSquareFold>(PdSquareFold_e::kTrue)),
         Is<DtStaple>(PdStaple_e::k2Staples)},
        {"DivideOutputPages", kWhole, disable,
         Both(Is<DtStaple>(PdStaple_e::k2Staples), Is<DtDivideOutput>(PdDivideOutput_e::kFalse)),
         Both(Is<DtStaple>(PdStaple_e::k2Staples), Is<DtDivideOutput>(PdDivideOutput_e::kTrue))},
        {"BookletSplittingPages", kWhole, disable,
         Both(Is<DtLayout>(L::kBooklet), Is<DtBookletSplitting>(PdBookletSplitting_e::kFalse)),
         Both(Is<DtLayout>(L::kBooklet), Is<DtBookletSplitting>(PdBookletSplitting_e::kTrue))},
        {"FoldDirection", kWhole, disable, Is<DtFold>(PdFold_e::kZFold),
         Is<DtFold>(PdFold_e::kLetterFold)},
        {"CutMarkDuplex", kWhole, disable, Is<DtDuplex>(PdDuplex_e::kFalse),
         Is<DtDuplex>(PdDuplex_e::kTrue)},
        {"FaceUp", kWhole, disable, Is<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kTrue),
         Is<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kFalse)},
        {"NTo1", kWhole, disable, Is<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kTrue),
         Is<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kFalse)},
        {"OffsetCopiesCount", kWhole, disable, Is<DtOffsetCopies>(PdOffsetCopies_e::kFalse),
         Is<DtOffsetCopies>(PdOffsetCopies_e::kTrue)},
        {"OffsetPagesCount", kWhole, disable, Is<DtOffsetPages>(PdOffsetPages_e::kFalse),
         Is<DtOffsetPages>(PdOffsetPages_e::kTrue)},
        {"PrintedSideFirst", kWhole, disable, Is<DtRingBinding>(PdRingBinding_e::kFalse),
         Is<DtRingBinding>(PdRingBinding_e::kTrue)},
        {"PrintedSideLast", kWhole, disable, Is<DtRingBinding>(PdRingBinding_e::kFalse),
         Is<DtRingBinding>(PdRingBinding_e::kTrue)},
        {"HorizontalOverlap", kWhole, disable, Is<DtPosterPrint>(PdPosterPrint_e::kPartial),
         Is<DtPosterPrint>(PdPosterPrint_e::kCentralDivided)},
        {"VerticalOverlap", kWhole, disable, Is<DtPosterPrint>(PdPosterPrint_e::kCentralDivided),
         Is<DtPosterPrint>(PdPosterPrint_e::kDivided)},
        {"FrontSheets", kWhole, disable, Is<DtFrontCoverTray>(PdFrontCoverTray_e::kNone),
         Is<DtFrontCoverTray>(PdFrontCoverTray_e::kTray1)},
        {"FrontCoverPaperProfileIndex", kWhole, disable,
         Is<DtFrontCoverTray>(PdFrontCoverTray_e::kNone),
         Is<DtFrontCoverTray>(PdFrontCoverTray_e::kTray2)},
        {"FrontCoverPrinted", kWhole, disable, Is<DtFrontCoverTray>(PdFrontCoverTray_e::kNone),
         Is<DtFrontCoverTray>(PdFrontCoverTray_e::kTray4)},
        {"FrontCoverGlossy", kWhole, disable, Is<DtFrontCoverTray>(PdFrontCoverTray_e::kNone),
         Is<DtFrontCoverTray>(PdFrontCoverTray_e::kTray3)},
        {"BackSheets", kWhole, disable, Is<DtBackCoverTray>(PdBackCoverTray_e::kNone),
         Is<DtBackCoverTray>(PdBackCoverTray_e::kTray1)},
        {"BackCoverPaperProfileIndex", kWhole, disable,
         Is<DtBackCoverTray>(PdBackCoverTray_e::kNone),
         Is<DtBackCoverTray>(PdBackCoverTray_e::kTray3)},
        {"BackCoverPrinted", kWhole, disable, Is<DtBackCoverTray>(PdBackCoverTray_e::kNone),
         Is<DtBackCoverTray>(PdBackCoverTray_e::kTray2)},
        {"BackCoverGlossy", kWhole, disable, Is<DtBackCoverTray>(PdBackCoverTray_e::kNone),
         Is<DtBackCoverTray>(PdBackCoverTray_e::kMBT)},
        {"PIFrontSheets", kWhole, disable, Is<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone),
         Is<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray2)},
        {"PIFrontCoverPaperProfileIndex", kWhole, disable,
         Is<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone),
         Is<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1)},
        {"PIBackSheets", kWhole, disable, Is<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone),
         Is<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray1)},
        {"PIBackCoverPaperProfileIndex", kWhole, disable,
         Is<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone),
         Is<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2)},
        {"PerfectBindTrim", kWhole, disable, Is<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         Is<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Port)},
        {"PerfectBindTray", kWhole, disable, Is<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         Is<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank)},
        {"PerfectBindPaperProfileIndex", kWhole, disable,
         Is<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         Is<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Land)},
        {"PerfectBindPaperSize", kWhole, disable, Is<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         Is<DtPerfectBindMode>(PdPerfectBindMode_e::k2In1)},
        {"PerfectBindCrease", kWhole, disable, Is<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         Is<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank)},
        {"PerfectBindSlit", kWhole, disable, Is<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         Is<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Port)},
        {"PerfectBindDuplex", kWhole, disable, Is<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
         Is<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Port)},
        {"PerfectBindGlossy", kWhole, disable, Is<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
         Is<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Port)},
        {"PerfectBindTrimSpine", kWhole, disable,
         Both(Is<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Land),
              Is<DtPerfectBindCrease>(PdPerfectBindCrease_e::kNone)),
         Both(Is<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Land),
              Is<DtPerfectBindCrease>(PdPerfectBindCrease_e::kSpine))},
        {"PerfectBindTrimSpine", kWhole, disable, Is<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         Both(Is<DtPerfectBindMode>(PdPerfectBindMode_e::k2In1),
              Is<DtPerfectBindCrease>(PdPerfectBindCrease_e::kNone))},
        {"PerfectBindSlitPositionTop", kWhole, disable,
         Both(Is<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
              Is<DtPerfectBindSlit>(PdPerfectBindSlit_e::kFalse)),
         Both(Is<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
              Is<DtPerfectBindSlit>(PdPerfectBindSlit_e::kTrue))},
        {"PerfectBindSlitPositionBottom", kWhole, disable,
         Both(Is<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
              Is<DtPerfectBindSlit>(PdPerfectBindSlit_e::kFalse)),
         Both(Is<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
              Is<DtPerfectBindSlit>(PdPerfectBindSlit_e::kTrue))},
        {"SlitMargin", kWhole, disable, Is<DtSlit>(PdSlit_e::kFirstOnly),
         Is<DtSlit>(PdSlit_e::kAll)},
        {"SlitPositionTop", kWhole, disable, Is<DtSlit>(PdSlit_e::kOff),
         Is<DtSlit>(PdSlit_e::kAll)},
        {"SlitPositionBottom", kWhole, disable, Is<DtSlit>(PdSlit_e::kOff),
         Is<DtSlit>(PdSlit_e::kFirstOnly)},
        {"SquareFoldStrength", kWhole, disable, Is<DtSquareFold>(PdSquareFold_e::kFalse),
         Is<DtSquareFold>(PdSquareFold_e::kTrue)},
        {"CreaseSide", kWhole, disable,
         Both(Is<DtCrease>(PdCrease_e::k4Pieces), Is<DtFold>(PdFold_e::kMultiCenterFold)),
         Both(Is<DtCrease>(PdCrease_e::k4Pieces), Is<DtFold>(PdFold_e::kGateFold))},
        {"CreasePosition1Value", kWhole, disable,
         Both(Is<DtCrease>(PdCrease_e::k1Piece), Is<DtFold>(PdFold_e::kMultiLetterFold)),
         Is<DtCrease>(PdCrease_e::k1Piece)},
        {"CreasePosition2Value", kWhole, disable, Is<DtCrease>(PdCrease_e::k1Piece),
         Is<DtCrease>(PdCrease_e::k2Pieces)},
        {"CreasePosition3Value", kWhole, disable, Is<DtCrease>(PdCrease_e::k2Pieces),
         Is<DtCrease>(PdCrease_e::k3Pieces)},
        {"CreasePosition4Value", kWhole, disable, Is<DtCrease>(PdCrease_e::k3Pieces),
         Is<DtCrease>(PdCrease_e::k4Pieces)},
        {"ImageShiftType", 2, disable, Is<DtDuplex>(PdDuplex_e::kFalse),
         Is<DtDuplex>(PdDuplex_e::kTrue)},
        {"Binding", 2, disable, Is<DtLayout>(L::kAdhBinding),
         Both(Is<DtLayout>(L::kAdhBinding), Is<DtOrientation>(PdOrientation_e::kLand))},
        {"Binding", 0, disable,
         Both(Is<DtLayout>(L::kAdhBinding), Is<DtOrientation>(PdOrientation_e::kLand)),
         Is<DtLayout>(L::kAdhBinding)},
        {"Binding", 1, disable, Both(Booklet(2), Is<DtOrientation>(PdOrientation_e::kPort)),
         Both(Booklet(2), Is<DtOrientation>(PdOrientation_e::kLand))},
        {"Binding", 2, disable, Both(Booklet(9), Is<DtOrientation>(PdOrientation_e::kPort)),
         Both(Is<DtLayout>(L::k2in1), Is<DtOrientation>(PdOrientation_e::kPort))},
        {"Binding", 0, disable, Both(Booklet(0), Is<DtOrientation>(PdOrientation_e::kLand)),
         Both(Booklet(7), Is<DtOrientation>(PdOrientation_e::kLand))},
        {"Layout", 9, hide, Is<DtOrientation>(PdOrientation_e::kPort),
         Is<DtOrientation>(PdOrientation_e::kLand)},
        {"Layout", 10, hide,
         Both(Is<DtLayout>(PdLayout_e::k2RepeatReverseBottom),
              Is<DtOrientation>(PdOrientation_e::kPort)),
         Is<DtOrientation>(PdOrientation_e::kLand)},
        {"Layout", 7, hide, Is<DtOrientation>(PdOrientation_e::kLand),
         Is<DtOrientation>(PdOrientation_e::kPort)},
        {"Layout", 8, hide, Is<DtOrientation>(PdOrientation_e::kLand),
         Is<DtOrientation>(PdOrientation_e::kPort)},
        {"Staple", 1, hide, Is<DtBinding>(PdBinding_e::kRight), Is<DtBinding>(PdBinding_e::kTop)},
        {"Staple", 2, hide, Is<DtBinding>(PdBinding_e::kLeft), Is<DtBinding>(PdBinding_e::kTop)},
        {"Staple", 3, hide, Is<DtBinding>(PdBinding_e::kTop), Is<DtBinding>(PdBinding_e::kLeft)},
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
