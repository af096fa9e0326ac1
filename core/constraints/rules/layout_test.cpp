#include <gtest/gtest.h>

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/testing/case_record.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/core_data_members.h"
#include "core/model/testing/case_value.h"

namespace {

// The rules these cases were worked out against; every other rule body is held to the generic
// body (it stores what it is given and changes nothing else), so the cases keep their meaning as
// the other rules land. The chain tests below run the same changes through every rule.
using LayoutHold = PdHoldOtherRuleBodies<DtLayout, DtFeedDir, DtTargetPaperSize>;

using Traits = std::list<PdDataTraitReference>;
using Values = std::vector<PdCaseValue>;

// Chooses layout `layout` on a record with `start`; returns the record after the change, and
// checks what every change must leave behind.
PdCoreData ChooseLayout(Values const& start, PdLayout_e layout,
                        PdInstallableOptions const* options = nullptr) {
    PdCoreData core = PdA4PortraitRecord(start);
    PdCoreData const before = core;
    Traits changed;
    PdConstrainedSetExParams params(changed, options, core);
    PdConstrainedSetWrapper<DtLayout>(core, PdRuleValue<DtLayout>(layout), params);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
    return core;
}

struct LayoutCase {
    char const* what;
    PdLayout_e layout;
    Values start;
    Values expected;
};

// Rules reached here that still run the generic body store what they are given and change
// nothing else; the expectations below read only what this rule itself decides.
PD_RULE_TEST(LayoutRule, SwitchesOffWhatCannotGoWithTheLayout, LayoutHold) {
    const LayoutCase kCases[] = {
        {"booklet: duplex on, staples off, centre fold kept, one cover sheet each",
         PdLayout_e::kBooklet,
         {PdV<DtDuplex>(PdDuplex_e::kFalse), PdV<DtStaple>(PdStaple_e::k2Staples),
          PdV<DtFold>(PdFold_e::kCenterFold), PdV<DtFrontSheets>(3), PdV<DtBackSheets>(2)},
         {PdV<DtDuplex>(PdDuplex_e::kTrue), PdV<DtStaple>(PdStaple_e::kNone),
          PdV<DtFold>(PdFold_e::kCenterFold), PdV<DtFrontSheets>(1), PdV<DtBackSheets>(1)}},
        {"booklet: multi centre fold kept and folded outside",
         PdLayout_e::kBooklet,
         {PdV<DtFold>(PdFold_e::kMultiCenterFold),
          PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
         {PdV<DtFold>(PdFold_e::kMultiCenterFold),
          PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)}},
        {"booklet: z-fold off",
         PdLayout_e::kBooklet,
         {PdV<DtFold>(PdFold_e::kZFold)},
         {PdV<DtFold>(PdFold_e::kNone)}},
        {"booklet with 4-up: no scale to fit, zoom back to 100",
         PdLayout_e::kBooklet,
         {PdV<DtNUpCount>(PdNUpCount_e::k4), PdV<DtScaleToFit>(PdScaleToFit_e::kTrue),
          PdV<DtZoom>(150)},
         {PdV<DtNUpCount>(PdNUpCount_e::k4), PdV<DtScaleToFit>(PdScaleToFit_e::kFalse),
          PdV<DtZoom>(100)}},
        {"booklet with 2-up: no scale to fit",
         PdLayout_e::kBooklet,
         {PdV<DtNUpCount>(PdNUpCount_e::k2), PdV<DtScaleToFit>(PdScaleToFit_e::kTrue)},
         {PdV<DtScaleToFit>(PdScaleToFit_e::kFalse)}},
        {"booklet with 16-up keeps scale to fit",
         PdLayout_e::kBooklet,
         {PdV<DtNUpCount>(PdNUpCount_e::k16), PdV<DtScaleToFit>(PdScaleToFit_e::kTrue)},
         {PdV<DtScaleToFit>(PdScaleToFit_e::kTrue)}},
        {"booklet with face-up output in page order",
         PdLayout_e::kBooklet,
         {PdV<DtFaceUp>(PdFaceUp_e::kTrue), PdV<DtNTo1>(PdNTo1_e::kFalse),
          PdV<DtPrintPosition>(PdPrintPosition_e::kRight), PdV<DtCrease>(PdCrease_e::k3Pieces)},
         {PdV<DtNTo1>(PdNTo1_e::kTrue), PdV<DtPrintPosition>(PdPrintPosition_e::kMiddle),
          PdV<DtCrease>(PdCrease_e::kOff)}},
        {"adhesive binding: N-up and front cover off, centre fold kept",
         PdLayout_e::kAdhBinding,
         {PdV<DtNUpCount>(PdNUpCount_e::k2), PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kTray2),
          PdV<DtFold>(PdFold_e::kCenterFold), PdV<DtDuplex>(PdDuplex_e::kFalse)},
         {PdV<DtNUpCount>(PdNUpCount_e::k1), PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kNone),
          PdV<DtFold>(PdFold_e::kCenterFold), PdV<DtDuplex>(PdDuplex_e::kTrue)}},
        {"adhesive binding: multi centre fold off",
         PdLayout_e::kAdhBinding,
         {PdV<DtFold>(PdFold_e::kMultiCenterFold)},
         {PdV<DtFold>(PdFold_e::kNone)}},
        {"2in1 in normal quality: gutter off",
         PdLayout_e::k2in1,
         {PdV<DtImposQuality>(PdImposQuality_e::kNormal), PdV<DtGutter>(50000)},
         {PdV<DtGutter>(0), PdV<DtImposQuality>(PdImposQuality_e::kNormal)}},
        {"2in1 in high quality keeps gutter and quality",
         PdLayout_e::k2in1,
         {PdV<DtImposQuality>(PdImposQuality_e::kHigh), PdV<DtGutter>(50000)},
         {PdV<DtGutter>(50000), PdV<DtImposQuality>(PdImposQuality_e::kHigh)}},
        {"4in1: date stamp and its colour off",
         PdLayout_e::k4in1Horizontal,
         {PdV<DtDateStamp>(PdDateStamp_e::kAll), PdV<DtDateColor>(PdDateColor_e::kRed)},
         {PdV<DtDateStamp>(PdDateStamp_e::kOff), PdV<DtDateColor>(PdDateColor_e::kBlack)}},
        {"2Repeat leaves the stamp",
         PdLayout_e::k2Repeat,
         {PdV<DtDateStamp>(PdDateStamp_e::kAll), PdV<DtDateColor>(PdDateColor_e::kRed)},
         {PdV<DtDateStamp>(PdDateStamp_e::kAll), PdV<DtDateColor>(PdDateColor_e::kRed)}},
        {"4Repeat: page numbering off too",
         PdLayout_e::k4Repeat,
         {PdV<DtPageNumberingMode>(PdPageNumberingMode_e::kNotFrontBackCover)},
         {PdV<DtPageNumberingMode>(PdPageNumberingMode_e::kOff)}},
        {"4in1 keeps page numbering",
         PdLayout_e::k4in1Horizontal,
         {PdV<DtPageNumberingMode>(PdPageNumberingMode_e::kNotFrontBackCover)},
         {PdV<DtPageNumberingMode>(PdPageNumberingMode_e::kNotFrontBackCover)}},
        {"2in1: all covers off",
         PdLayout_e::k2in1,
         {PdV<DtBackCoverTray>(PdBackCoverTray_e::kMBT),
          PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1)},
         {PdV<DtBackCoverTray>(PdBackCoverTray_e::kNone),
          PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone)}},
        {"2Repeat: only the post-inserter covers off",
         PdLayout_e::k2Repeat,
         {PdV<DtBackCoverTray>(PdBackCoverTray_e::kMBT),
          PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1)},
         {PdV<DtBackCoverTray>(PdBackCoverTray_e::kMBT),
          PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone)}},
        {"2RepeatReverseTop turns portrait to landscape",
         PdLayout_e::k2RepeatReverseTop,
         {PdV<DtOrientation>(PdOrientation_e::kPort)},
         {PdV<DtOrientation>(PdOrientation_e::kLand)}},
        {"2RepeatReverseLeft turns landscape to portrait",
         PdLayout_e::k2RepeatReverseLeft,
         {PdV<DtOrientation>(PdOrientation_e::kLand)},
         {PdV<DtOrientation>(PdOrientation_e::kPort)}},
        {"any layout: prepend, append and poster off",
         PdLayout_e::k2in1,
         {PdV<DtPrepend>(PdValueOfNumber<DtPrepend>(5)),
          PdV<DtAppend>(PdValueOfNumber<DtAppend>(0)),
          PdV<DtPosterPrint>(PdPosterPrint_e::kCentral)},
         {PdV<DtPrepend>(PdValueOfNumber<DtPrepend>(4294967295)),
          PdV<DtAppend>(PdValueOfNumber<DtAppend>(4294967295)),
          PdV<DtPosterPrint>(PdPosterPrint_e::kOff)}},
        {"none leaves prepend, append and poster",
         PdLayout_e::kNone,
         {PdV<DtLayout>(PdLayout_e::k2in1), PdV<DtPrepend>(PdValueOfNumber<DtPrepend>(5)),
          PdV<DtAppend>(PdValueOfNumber<DtAppend>(0)),
          PdV<DtPosterPrint>(PdPosterPrint_e::kCentral)},
         {PdV<DtPrepend>(PdValueOfNumber<DtPrepend>(5)),
          PdV<DtAppend>(PdValueOfNumber<DtAppend>(0)),
          PdV<DtPosterPrint>(PdPosterPrint_e::kCentral)}},
        {"none: gutter, creep, booklet options and mixed size off",
         PdLayout_e::kNone,
         {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtGutter>(50000), PdV<DtCreep>(30000),
          PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets),
          PdV<DtBookletSplitting>(PdBookletSplitting_e::kTrue),
          PdV<DtBookletBlankInsertion>(PdBookletBlankInsertion_e::kTrue),
          PdV<DtImposQuality>(PdImposQuality_e::kHigh), PdV<DtMixedSize>(PdMixedSize_e::kTrue),
          PdV<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kTrue)},
         {PdV<DtGutter>(0), PdV<DtCreep>(0), PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kPerSheet),
          PdV<DtBookletSplitting>(PdBookletSplitting_e::kFalse),
          PdV<DtBookletBlankInsertion>(PdBookletBlankInsertion_e::kFalse),
          PdV<DtImposQuality>(PdImposQuality_e::kNormal), PdV<DtMixedSize>(PdMixedSize_e::kFalse),
          PdV<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kFalse)}},
        {"none with ring binding keeps printing outside",
         PdLayout_e::kNone,
         {PdV<DtRingBinding>(PdRingBinding_e::kTrue),
          PdV<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kTrue)},
         {PdV<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kTrue)}},
        {"booklet keeps mixed size",
         PdLayout_e::kBooklet,
         {PdV<DtMixedSize>(PdMixedSize_e::kTrue)},
         {PdV<DtMixedSize>(PdMixedSize_e::kTrue)}},
    };
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(c.what);
        PdCoreData const after = ChooseLayout(c.start, c.layout);
        if (unit) {
            EXPECT_EQ(PdDescribeCaseValues(after, c.expected),
                      PdDescribeCaseValues(PdA4PortraitRecord(c.expected), c.expected));
        }
    }
}

PD_RULE_TEST(LayoutRule, BindingFollowsTheOrientationForBookletAndAdhesiveBinding, LayoutHold) {
    const LayoutCase kCases[] = {
        {"adhesive binding in portrait: top binding goes to the side",
         PdLayout_e::kAdhBinding,
         {PdV<DtBinding>(PdBinding_e::kTop), PdV<DtStaple>(PdStaple_e::kNone)},
         {PdV<DtBinding>(PdBinding_e::kLeft)}},
        {"booklet 2-up in portrait: left binding goes to the top",
         PdLayout_e::kBooklet,
         {PdV<DtNUpCount>(PdNUpCount_e::k2), PdV<DtBinding>(PdBinding_e::kLeft)},
         {PdV<DtBinding>(PdBinding_e::kTop)}},
        {"booklet 4-up in portrait keeps the left binding",
         PdLayout_e::kBooklet,
         {PdV<DtNUpCount>(PdNUpCount_e::k4), PdV<DtBinding>(PdBinding_e::kLeft)},
         {PdV<DtBinding>(PdBinding_e::kLeft)}},
        {"2in1 leaves the binding",
         PdLayout_e::k2in1,
         {PdV<DtBinding>(PdBinding_e::kTop)},
         {PdV<DtBinding>(PdBinding_e::kTop)}},
    };
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(c.what);
        PdCoreData const after = ChooseLayout(c.start, c.layout);
        if (unit) {
            EXPECT_EQ(PdDescribeCaseValues(after, c.expected),
                      PdDescribeCaseValues(PdA4PortraitRecord(c.expected), c.expected));
        }
    }
}

PD_RULE_TEST(LayoutRule, DateStampGivesWayToBothNumberingsOnReverseRepeats, LayoutHold) {
    Values const start = {PdV<DtSetNumberingMode>(PdSetNumberingMode_e::kStampFor1stPage),
                          PdV<DtPageNumberingMode>(PdPageNumberingMode_e::kAllPages),
                          PdV<DtDateStamp>(PdDateStamp_e::kFrontOnly)};
    PdInstallableOptions const limited = PdInstallableOptionsBuilder().Build();
    PdInstallableOptions const lifted =
        PdInstallableOptionsBuilder()
            .Set<DtNo2RRStampConstraints>(PdNo2RRStampConstraints_e::kInstalled)
            .Build();
    struct StampCase {
        char const* what;
        PdInstallableOptions const* options;
        PdDateStamp_e stamp;
    };
    const StampCase kCases[] = {
        {"limit in force", &limited, PdDateStamp_e::kOff},
        {"limit lifted by the printer", &lifted, PdDateStamp_e::kFrontOnly},
        {"no installed options known", nullptr, PdDateStamp_e::kFrontOnly},
    };
    for (const StampCase& c : kCases) {
        SCOPED_TRACE(c.what);
        PdCoreData const after = ChooseLayout(start, PdLayout_e::k2RepeatReverseLeft, c.options);
        if (unit) {
            EXPECT_EQ(after.Member<DtDateStamp>().Val(), PdNumberOf(c.stamp));
        }
    }
}

PD_RULE_TEST(LayoutRule, SettingsOnTheStackAreLeftAlone, LayoutHold) {
    PdCoreData core = PdA4PortraitRecord(
        {PdV<DtDuplex>(PdDuplex_e::kFalse), PdV<DtStaple>(PdStaple_e::k2Staples)});
    PdCoreData const before = core;
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdSetStackEntry const staple(params, core.Member<DtStaple>());
    PdConstrainedSetWrapper<DtLayout>(core, PdRuleValue<DtLayout>(PdLayout_e::kBooklet), params);
    if (unit) {
        EXPECT_EQ(core.Member<DtStaple>().Enum(), PdStaple_e::k2Staples);
        EXPECT_EQ(core.Member<DtDuplex>().Enum(), PdDuplex_e::kTrue);
    }
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 1), "");
}

}  // namespace
