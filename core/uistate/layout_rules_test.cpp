#include "core/uistate/layout_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/constraints/testing/case_number.h"
#include "core/constraints/testing/record_builder.h"
#include "core/uistate/testing/ui_state_test_support.h"

namespace {

constexpr long kLayoutRulesWhole = kPdUiWhole;

bool LayoutRulesIsOff(PdCoreData const& record, PdUiStateParams const& params, PdUiRuleForm_e form,
                      char const* setting, long value) {
    PdInstallableOptions const options = PdInstallableOptionsBuilder().Build();
    PdUiState state;
    PdApplyLayoutUiRules(state, PdUiRuleContext{record, options, params});
    return PdUiIsOff(state, form, PdUiSettingByName(record, setting), value);
}

struct ImpositionRow {
    char const* setting;
    PdCaseNumber value;
    char const* marks;  // DtLayout 0 1 2 3 4 5 6 7 8 9 10 11 12
};

// The imposition table: a mark where the setting (value) is disabled for DtLayout 0 to 12. The
// other settings are such that no other rule disables these.
std::vector<ImpositionRow> const& ImpositionRows() {
    static std::vector<ImpositionRow> const s_rows = {
        {"Gutter", kLayoutRulesWhole, "x...xx.....xx"},
        {"CutMarkScope", kLayoutRulesWhole, "x............"},
        {"Fold", PdFold_e::kZFold, ".xx.........."},
        {"Fold", PdFold_e::kLetterFold, ".xx.........."},
        {"Fold", PdFold_e::kZigZag, ".xx.........."},
        {"Fold", PdFold_e::kDoubleParallel, ".xx.........."},
        {"Fold", PdFold_e::kGateFold, ".xx.........."},
        {"Fold", PdFold_e::kMultiLetterFold, ".xx.........."},
        {"Fold", PdFold_e::kMultiCenterFold, ".x..........."},
        {"FoldDirection", kLayoutRulesWhole, ".xx.........."},
        {"Staple", kLayoutRulesWhole, ".xx.........."},
        {"Punch", kLayoutRulesWhole, ".xx.........."},
        {"Duplex", kLayoutRulesWhole, ".xx.........."},
        {"Crease", kLayoutRulesWhole, ".xx.........."},
        {"RingBinding", kLayoutRulesWhole, ".xx.........."},
        {"Stitch", kLayoutRulesWhole, ".x..........."},
        {"Trim", kLayoutRulesWhole, ".x..........."},
        {"SquareFold", kLayoutRulesWhole, ".x..........."},
        {"FrontSheets", kLayoutRulesWhole, "..x.........."},
        {"BackSheets", kLayoutRulesWhole, "..x.........."},
        {"FrontCoverTray", kLayoutRulesWhole, ".x.xxx......."},
        {"BackCoverTray", kLayoutRulesWhole, ".x.xxx......."},
        {"PIFrontCoverTray", kLayoutRulesWhole, ".x.xxxxxxxxxx"},
        {"PIBackCoverTray", kLayoutRulesWhole, ".x.xxxxxxxxxx"},
        {"NUpCount", kLayoutRulesWhole, ".x.xxxxxxxxxx"},
        {"PerfectBindMode", kLayoutRulesWhole, ".xxxxxxxxxxxx"},
        {"PrintPosition", kLayoutRulesWhole, ".xxxxxxxxxxxx"},
        {"Separation", kLayoutRulesWhole, ".xxxxxxxxxxxx"},
        {"PosterPrint", kLayoutRulesWhole, ".xxxxxxxxxxxx"},
        {"MixedSize", kLayoutRulesWhole, "x..xxxxxxxxxx"},
        {"DateStamp", kLayoutRulesWhole, "....xx.....xx"},
        {"SetNumberingMode", kLayoutRulesWhole, "....xx.....xx"},
        {"PageNumberingMode", kLayoutRulesWhole, "...........xx"},
        {"ImposQuality", kLayoutRulesWhole, "x...xxx....xx"},
        {"Collate", kLayoutRulesWhole, "...xxxxxxxxxx"},
        {"ChapterMode", kLayoutRulesWhole, "...xxxxxxxxxx"},
        {"ChapterPages", kLayoutRulesWhole, "...xxxxxxxxxx"},
        {"BookletSplitting", kLayoutRulesWhole, "xx.xxxxxxxxxx"},
        {"BookletSplittingPages", kLayoutRulesWhole, "xx.xxxxxxxxxx"},
        {"CreepInputUnit", kLayoutRulesWhole, "xx.xxxxxxxxxx"},
        {"Creep", kLayoutRulesWhole, "xx.xxxxxxxxxx"},
        {"BookletBlankInsertion", kLayoutRulesWhole, "xx.xxxxxxxxxx"},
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
            EXPECT_EQ(
                LayoutRulesIsOff(record, params, PdUiRuleForm_e::Disable, row.setting, row.value),
                row.marks[layout] == 'x')
                << row.setting << " " << row.value << " with layout " << layout;
        }
    }
}

using LayoutRulesChange = std::function<void(PdCoreDataBuilder&)>;

template <typename Dt>
LayoutRulesChange LayoutRulesIs(PdValue_t<Dt> value) {
    return [value](PdCoreDataBuilder& b) { b.Set<Dt>(value); };
}

LayoutRulesChange LayoutRulesBoth(LayoutRulesChange first, LayoutRulesChange second) {
    return [first, second](PdCoreDataBuilder& b) { first(b), second(b); };
}

LayoutRulesChange Booklet(unsigned nUp) {
    return LayoutRulesBoth(LayoutRulesIs<DtLayout>(PdLayout_e::kBooklet),
                           LayoutRulesIs<DtNUpCount>(PdValueOfNumber<DtNUpCount>(nUp)));
}

struct LayoutRulesCase {
    char const* setting;
    PdCaseNumber value;
    PdUiRuleForm_e form;
    LayoutRulesChange on;
    LayoutRulesChange off;
};

// Each rule of the other tables, once with its condition true and once false.
std::vector<LayoutRulesCase> const& OtherCases() {
    using L = PdLayout_e;
    auto const disable = PdUiRuleForm_e::Disable;
    auto const hide = PdUiRuleForm_e::Hide;
    auto const gutterQuality = [](unsigned quality) {
        return LayoutRulesBoth(
            LayoutRulesIs<DtLayout>(L::k2in1),
            LayoutRulesIs<DtImposQuality>(PdValueOfNumber<DtImposQuality>(quality)));
    };
    static std::vector<LayoutRulesCase> const s_cases = {
        {"Gutter", kLayoutRulesWhole, disable, gutterQuality(0), gutterQuality(1)},
        {"CreepInputUnit", kLayoutRulesWhole, disable, Booklet(1), Booklet(0)},
        {"Creep", kLayoutRulesWhole, disable, Booklet(12), Booklet(0)},
        {"BookletBlankInsertion", kLayoutRulesWhole, disable, Booklet(5), Booklet(0)},
        {"ScaleToFit", kLayoutRulesWhole, disable, Booklet(3), LayoutRulesIs<DtLayout>(L::k2in1)},
        {"Zoom", kLayoutRulesWhole, disable, Booklet(3), Booklet(0)},
        {"ChapterPages", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtChapterMode>(PdChapterMode_e::kFalse),
         LayoutRulesIs<DtChapterMode>(PdChapterMode_e::kTrue)},
        {"DivideOutput", kLayoutRulesWhole, disable, LayoutRulesIs<DtStaple>(PdStaple_e::kNone),
         LayoutRulesIs<DtStaple>(PdStaple_e::k2Staples)},
        {"DivideOutput", kLayoutRulesWhole, disable,
         LayoutRulesBoth(LayoutRulesIs<DtStaple>(PdStaple_e::k2Staples),
                         LayoutRulesIs<DtSquareFold>(PdSquareFold_e::kTrue)),
         LayoutRulesIs<DtStaple>(PdStaple_e::k2Staples)},
        {"DivideOutputPages", kLayoutRulesWhole, disable,
         LayoutRulesBoth(LayoutRulesIs<DtStaple>(PdStaple_e::k2Staples),
                         LayoutRulesIs<DtDivideOutput>(PdDivideOutput_e::kFalse)),
         LayoutRulesBoth(LayoutRulesIs<DtStaple>(PdStaple_e::k2Staples),
                         LayoutRulesIs<DtDivideOutput>(PdDivideOutput_e::kTrue))},
        {"BookletSplittingPages", kLayoutRulesWhole, disable,
         LayoutRulesBoth(LayoutRulesIs<DtLayout>(L::kBooklet),
                         LayoutRulesIs<DtBookletSplitting>(PdBookletSplitting_e::kFalse)),
         LayoutRulesBoth(LayoutRulesIs<DtLayout>(L::kBooklet),
                         LayoutRulesIs<DtBookletSplitting>(PdBookletSplitting_e::kTrue))},
        {"FoldDirection", kLayoutRulesWhole, disable, LayoutRulesIs<DtFold>(PdFold_e::kZFold),
         LayoutRulesIs<DtFold>(PdFold_e::kLetterFold)},
        {"CutMarkDuplex", kLayoutRulesWhole, disable, LayoutRulesIs<DtDuplex>(PdDuplex_e::kFalse),
         LayoutRulesIs<DtDuplex>(PdDuplex_e::kTrue)},
        {"FaceUp", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kTrue),
         LayoutRulesIs<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kFalse)},
        {"NTo1", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kTrue),
         LayoutRulesIs<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kFalse)},
        {"OffsetCopiesCount", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtOffsetCopies>(PdOffsetCopies_e::kFalse),
         LayoutRulesIs<DtOffsetCopies>(PdOffsetCopies_e::kTrue)},
        {"OffsetPagesCount", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtOffsetPages>(PdOffsetPages_e::kFalse),
         LayoutRulesIs<DtOffsetPages>(PdOffsetPages_e::kTrue)},
        {"PrintedSideFirst", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtRingBinding>(PdRingBinding_e::kFalse),
         LayoutRulesIs<DtRingBinding>(PdRingBinding_e::kTrue)},
        {"PrintedSideLast", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtRingBinding>(PdRingBinding_e::kFalse),
         LayoutRulesIs<DtRingBinding>(PdRingBinding_e::kTrue)},
        {"HorizontalOverlap", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtPosterPrint>(PdPosterPrint_e::kPartial),
         LayoutRulesIs<DtPosterPrint>(PdPosterPrint_e::kCentralDivided)},
        {"VerticalOverlap", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtPosterPrint>(PdPosterPrint_e::kCentralDivided),
         LayoutRulesIs<DtPosterPrint>(PdPosterPrint_e::kDivided)},
        {"FrontSheets", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtFrontCoverTray>(PdFrontCoverTray_e::kNone),
         LayoutRulesIs<DtFrontCoverTray>(PdFrontCoverTray_e::kTray1)},
        {"FrontCoverPaperProfileIndex", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtFrontCoverTray>(PdFrontCoverTray_e::kNone),
         LayoutRulesIs<DtFrontCoverTray>(PdFrontCoverTray_e::kTray2)},
        {"FrontCoverPrinted", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtFrontCoverTray>(PdFrontCoverTray_e::kNone),
         LayoutRulesIs<DtFrontCoverTray>(PdFrontCoverTray_e::kTray4)},
        {"FrontCoverGlossy", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtFrontCoverTray>(PdFrontCoverTray_e::kNone),
         LayoutRulesIs<DtFrontCoverTray>(PdFrontCoverTray_e::kTray3)},
        {"BackSheets", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtBackCoverTray>(PdBackCoverTray_e::kNone),
         LayoutRulesIs<DtBackCoverTray>(PdBackCoverTray_e::kTray1)},
        {"BackCoverPaperProfileIndex", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtBackCoverTray>(PdBackCoverTray_e::kNone),
         LayoutRulesIs<DtBackCoverTray>(PdBackCoverTray_e::kTray3)},
        {"BackCoverPrinted", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtBackCoverTray>(PdBackCoverTray_e::kNone),
         LayoutRulesIs<DtBackCoverTray>(PdBackCoverTray_e::kTray2)},
        {"BackCoverGlossy", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtBackCoverTray>(PdBackCoverTray_e::kNone),
         LayoutRulesIs<DtBackCoverTray>(PdBackCoverTray_e::kMBT)},
        {"PIFrontSheets", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone),
         LayoutRulesIs<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray2)},
        {"PIFrontCoverPaperProfileIndex", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone),
         LayoutRulesIs<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1)},
        {"PIBackSheets", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone),
         LayoutRulesIs<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray1)},
        {"PIBackCoverPaperProfileIndex", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone),
         LayoutRulesIs<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2)},
        {"PerfectBindTrim", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Port)},
        {"PerfectBindTray", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank)},
        {"PerfectBindPaperProfileIndex", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Land)},
        {"PerfectBindPaperSize", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::k2In1)},
        {"PerfectBindCrease", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank)},
        {"PerfectBindSlit", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Port)},
        {"PerfectBindDuplex", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Port)},
        {"PerfectBindGlossy", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Port)},
        {"PerfectBindTrimSpine", kLayoutRulesWhole, disable,
         LayoutRulesBoth(LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Land),
                         LayoutRulesIs<DtPerfectBindCrease>(PdPerfectBindCrease_e::kNone)),
         LayoutRulesBoth(LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Land),
                         LayoutRulesIs<DtPerfectBindCrease>(PdPerfectBindCrease_e::kSpine))},
        {"PerfectBindTrimSpine", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         LayoutRulesBoth(LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::k2In1),
                         LayoutRulesIs<DtPerfectBindCrease>(PdPerfectBindCrease_e::kNone))},
        {"PerfectBindSlitPositionTop", kLayoutRulesWhole, disable,
         LayoutRulesBoth(LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
                         LayoutRulesIs<DtPerfectBindSlit>(PdPerfectBindSlit_e::kFalse)),
         LayoutRulesBoth(LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
                         LayoutRulesIs<DtPerfectBindSlit>(PdPerfectBindSlit_e::kTrue))},
        {"PerfectBindSlitPositionBottom", kLayoutRulesWhole, disable,
         LayoutRulesBoth(LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
                         LayoutRulesIs<DtPerfectBindSlit>(PdPerfectBindSlit_e::kFalse)),
         LayoutRulesBoth(LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
                         LayoutRulesIs<DtPerfectBindSlit>(PdPerfectBindSlit_e::kTrue))},
        {"SlitMargin", kLayoutRulesWhole, disable, LayoutRulesIs<DtSlit>(PdSlit_e::kFirstOnly),
         LayoutRulesIs<DtSlit>(PdSlit_e::kAll)},
        {"SlitPositionTop", kLayoutRulesWhole, disable, LayoutRulesIs<DtSlit>(PdSlit_e::kOff),
         LayoutRulesIs<DtSlit>(PdSlit_e::kAll)},
        {"SlitPositionBottom", kLayoutRulesWhole, disable, LayoutRulesIs<DtSlit>(PdSlit_e::kOff),
         LayoutRulesIs<DtSlit>(PdSlit_e::kFirstOnly)},
        {"SquareFoldStrength", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtSquareFold>(PdSquareFold_e::kFalse),
         LayoutRulesIs<DtSquareFold>(PdSquareFold_e::kTrue)},
        {"CreaseSide", kLayoutRulesWhole, disable,
         LayoutRulesBoth(LayoutRulesIs<DtCrease>(PdCrease_e::k4Pieces),
                         LayoutRulesIs<DtFold>(PdFold_e::kMultiCenterFold)),
         LayoutRulesBoth(LayoutRulesIs<DtCrease>(PdCrease_e::k4Pieces),
                         LayoutRulesIs<DtFold>(PdFold_e::kGateFold))},
        {"CreasePosition1Value", kLayoutRulesWhole, disable,
         LayoutRulesBoth(LayoutRulesIs<DtCrease>(PdCrease_e::k1Piece),
                         LayoutRulesIs<DtFold>(PdFold_e::kMultiLetterFold)),
         LayoutRulesIs<DtCrease>(PdCrease_e::k1Piece)},
        {"CreasePosition2Value", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtCrease>(PdCrease_e::k1Piece),
         LayoutRulesIs<DtCrease>(PdCrease_e::k2Pieces)},
        {"CreasePosition3Value", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtCrease>(PdCrease_e::k2Pieces),
         LayoutRulesIs<DtCrease>(PdCrease_e::k3Pieces)},
        {"CreasePosition4Value", kLayoutRulesWhole, disable,
         LayoutRulesIs<DtCrease>(PdCrease_e::k3Pieces),
         LayoutRulesIs<DtCrease>(PdCrease_e::k4Pieces)},
        {"ImageShiftType", PdImageShiftType_e::kSeparateFrontBack, disable,
         LayoutRulesIs<DtDuplex>(PdDuplex_e::kFalse), LayoutRulesIs<DtDuplex>(PdDuplex_e::kTrue)},
        {"Binding", PdBinding_e::kTop, disable, LayoutRulesIs<DtLayout>(L::kAdhBinding),
         LayoutRulesBoth(LayoutRulesIs<DtLayout>(L::kAdhBinding),
                         LayoutRulesIs<DtOrientation>(PdOrientation_e::kLand))},
        {"Binding", PdBinding_e::kLeft, disable,
         LayoutRulesBoth(LayoutRulesIs<DtLayout>(L::kAdhBinding),
                         LayoutRulesIs<DtOrientation>(PdOrientation_e::kLand)),
         LayoutRulesIs<DtLayout>(L::kAdhBinding)},
        {"Binding", PdBinding_e::kRight, disable,
         LayoutRulesBoth(Booklet(2), LayoutRulesIs<DtOrientation>(PdOrientation_e::kPort)),
         LayoutRulesBoth(Booklet(2), LayoutRulesIs<DtOrientation>(PdOrientation_e::kLand))},
        {"Binding", PdBinding_e::kTop, disable,
         LayoutRulesBoth(Booklet(9), LayoutRulesIs<DtOrientation>(PdOrientation_e::kPort)),
         LayoutRulesBoth(LayoutRulesIs<DtLayout>(L::k2in1),
                         LayoutRulesIs<DtOrientation>(PdOrientation_e::kPort))},
        {"Binding", PdBinding_e::kLeft, disable,
         LayoutRulesBoth(Booklet(0), LayoutRulesIs<DtOrientation>(PdOrientation_e::kLand)),
         LayoutRulesBoth(Booklet(7), LayoutRulesIs<DtOrientation>(PdOrientation_e::kLand))},
        {"Layout", PdLayout_e::k2RepeatReverseTop, hide,
         LayoutRulesIs<DtOrientation>(PdOrientation_e::kPort),
         LayoutRulesIs<DtOrientation>(PdOrientation_e::kLand)},
        {"Layout", PdLayout_e::k2RepeatReverseBottom, hide,
         LayoutRulesBoth(LayoutRulesIs<DtLayout>(PdLayout_e::k2RepeatReverseBottom),
                         LayoutRulesIs<DtOrientation>(PdOrientation_e::kPort)),
         LayoutRulesIs<DtOrientation>(PdOrientation_e::kLand)},
        {"Layout", PdLayout_e::k2RepeatReverseLeft, hide,
         LayoutRulesIs<DtOrientation>(PdOrientation_e::kLand),
         LayoutRulesIs<DtOrientation>(PdOrientation_e::kPort)},
        {"Layout", PdLayout_e::k2RepeatReverseRight, hide,
         LayoutRulesIs<DtOrientation>(PdOrientation_e::kLand),
         LayoutRulesIs<DtOrientation>(PdOrientation_e::kPort)},
        {"Staple", PdStaple_e::k1StapleLeft, hide, LayoutRulesIs<DtBinding>(PdBinding_e::kRight),
         LayoutRulesIs<DtBinding>(PdBinding_e::kTop)},
        {"Staple", PdStaple_e::k1StapleRight, hide, LayoutRulesIs<DtBinding>(PdBinding_e::kLeft),
         LayoutRulesIs<DtBinding>(PdBinding_e::kTop)},
        {"Staple", PdStaple_e::k1Staple, hide, LayoutRulesIs<DtBinding>(PdBinding_e::kTop),
         LayoutRulesIs<DtBinding>(PdBinding_e::kLeft)},
    };
    return s_cases;
}

TEST(LayoutUiRules, RulesOfOtherSettings) {
    PdUiStateParams const params;
    for (LayoutRulesCase const& c : OtherCases()) {
        PdCoreDataBuilder on;
        c.on(on);
        PdCoreDataBuilder off;
        c.off(off);
        EXPECT_TRUE(LayoutRulesIsOff(on.Build(), params, c.form, c.setting, c.value))
            << c.setting << " " << c.value;
        EXPECT_FALSE(LayoutRulesIsOff(off.Build(), params, c.form, c.setting, c.value))
            << c.setting << " " << c.value;
    }
}

PdCoreData LayoutRulesBuilt(LayoutRulesChange const& change) {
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
    for (LayoutRulesCase const& c : OtherCases()) {
        PdCoreData const on = LayoutRulesBuilt(c.on);
        PdCoreData const off = LayoutRulesBuilt(c.off);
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
