#include <gtest/gtest.h>

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/testing/case_number.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/core_data_members.h"

namespace {

// The rules these cases were worked out against; every other rule body is held to the generic
// body (it stores what it is given and changes nothing else), so the cases keep their meaning as
// the other rules land. The chain tests below run the same changes through every rule.
using LayoutHold = PdHoldOtherRuleBodies<DtLayout, DtFeedDir, DtTargetPaperSize>;

using Traits = std::list<PdDataTraitReference>;
using Values = std::vector<std::pair<PdCoreDataMember const*, PdCaseNumber>>;

template <typename Dt>
std::pair<PdCoreDataMember const*, PdCaseNumber> LayoutV(PdCaseNumber value) {
    return {&PdGetCoreDataMember<Dt>(), value};
}

PdCoreData LayoutStart(Values const& values) {
    PdCoreData core = PdCoreDataBuilder()
                          .Set<DtPageSize>(PdPageSize_e::kA4)
                          .Set<DtOrientation>(PdOrientation_e::kPort)
                          .Build();
    for (auto const& [member, value] : values) PdSetMemberNumber(core, *member, value);
    return core;
}

// Chooses layout `layout` on a record with `start`; returns the record after the change, and
// checks what every change must leave behind.
PdCoreData ChooseLayout(Values const& start, unsigned int layout,
                        PdInstallableOptions const* options = nullptr) {
    PdCoreData core = LayoutStart(start);
    PdCoreData const before = core;
    Traits changed;
    PdConstrainedSetExParams params(changed, options, core);
    PdConstrainedSetWrapper<DtLayout>(core, PdRuleValue<DtLayout>(layout), params);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
    return core;
}

std::string LayoutDescribe(PdCoreData const& core, Values const& values) {
    std::string text;
    for (auto const& [member, value] : values) {
        text += std::string(member->name) + "=" + std::to_string(PdGetMemberNumber(core, *member)) +
                " ";
    }
    return text;
}

struct LayoutCase {
    char const* what;
    unsigned int layout;
    Values start;
    Values expected;
};

// Rules reached here that still run the generic body store what they are given and change
// nothing else; the expectations below read only what this rule itself decides.
PD_RULE_TEST(LayoutRule, SwitchesOffWhatCannotGoWithTheLayout, LayoutHold) {
    const LayoutCase kCases[] = {
        {"booklet: duplex on, staples off, centre fold kept, one cover sheet each",
         2,
         {LayoutV<DtDuplex>(PdDuplex_e::kFalse), LayoutV<DtStaple>(PdStaple_e::k2Staples),
          LayoutV<DtFold>(PdFold_e::kCenterFold), LayoutV<DtFrontSheets>(3),
          LayoutV<DtBackSheets>(2)},
         {LayoutV<DtDuplex>(PdDuplex_e::kTrue), LayoutV<DtStaple>(PdStaple_e::kNone),
          LayoutV<DtFold>(PdFold_e::kCenterFold), LayoutV<DtFrontSheets>(1),
          LayoutV<DtBackSheets>(1)}},
        {"booklet: multi centre fold kept and folded outside",
         2,
         {LayoutV<DtFold>(PdFold_e::kMultiCenterFold),
          LayoutV<DtFoldDirection>(PdFoldDirection_e::kInside)},
         {LayoutV<DtFold>(PdFold_e::kMultiCenterFold),
          LayoutV<DtFoldDirection>(PdFoldDirection_e::kOutside)}},
        {"booklet: z-fold off",
         2,
         {LayoutV<DtFold>(PdFold_e::kZFold)},
         {LayoutV<DtFold>(PdFold_e::kNone)}},
        {"booklet with 4-up: no scale to fit, zoom back to 100",
         2,
         {LayoutV<DtNUpCount>(PdNUpCount_e::k4), LayoutV<DtScaleToFit>(PdScaleToFit_e::kTrue),
          LayoutV<DtZoom>(150)},
         {LayoutV<DtNUpCount>(PdNUpCount_e::k4), LayoutV<DtScaleToFit>(PdScaleToFit_e::kFalse),
          LayoutV<DtZoom>(100)}},
        {"booklet with 2-up: no scale to fit",
         2,
         {LayoutV<DtNUpCount>(PdNUpCount_e::k2), LayoutV<DtScaleToFit>(PdScaleToFit_e::kTrue)},
         {LayoutV<DtScaleToFit>(PdScaleToFit_e::kFalse)}},
        {"booklet with 16-up keeps scale to fit",
         2,
         {LayoutV<DtNUpCount>(PdNUpCount_e::k16), LayoutV<DtScaleToFit>(PdScaleToFit_e::kTrue)},
         {LayoutV<DtScaleToFit>(PdScaleToFit_e::kTrue)}},
        {"booklet with face-up output in page order",
         2,
         {LayoutV<DtFaceUp>(PdFaceUp_e::kTrue), LayoutV<DtNTo1>(PdNTo1_e::kFalse),
          LayoutV<DtPrintPosition>(PdPrintPosition_e::kRight),
          LayoutV<DtCrease>(PdCrease_e::k3Pieces)},
         {LayoutV<DtNTo1>(PdNTo1_e::kTrue), LayoutV<DtPrintPosition>(PdPrintPosition_e::kMiddle),
          LayoutV<DtCrease>(PdCrease_e::kOff)}},
        {"adhesive binding: N-up and front cover off, centre fold kept",
         1,
         {LayoutV<DtNUpCount>(PdNUpCount_e::k2),
          LayoutV<DtFrontCoverTray>(PdFrontCoverTray_e::kTray2),
          LayoutV<DtFold>(PdFold_e::kCenterFold), LayoutV<DtDuplex>(PdDuplex_e::kFalse)},
         {LayoutV<DtNUpCount>(PdNUpCount_e::k1),
          LayoutV<DtFrontCoverTray>(PdFrontCoverTray_e::kNone),
          LayoutV<DtFold>(PdFold_e::kCenterFold), LayoutV<DtDuplex>(PdDuplex_e::kTrue)}},
        {"adhesive binding: multi centre fold off",
         1,
         {LayoutV<DtFold>(PdFold_e::kMultiCenterFold)},
         {LayoutV<DtFold>(PdFold_e::kNone)}},
        {"2in1 in normal quality: gutter off",
         3,
         {LayoutV<DtImposQuality>(PdImposQuality_e::kNormal), LayoutV<DtGutter>(50000)},
         {LayoutV<DtGutter>(0), LayoutV<DtImposQuality>(PdImposQuality_e::kNormal)}},
        {"2in1 in high quality keeps gutter and quality",
         3,
         {LayoutV<DtImposQuality>(PdImposQuality_e::kHigh), LayoutV<DtGutter>(50000)},
         {LayoutV<DtGutter>(50000), LayoutV<DtImposQuality>(PdImposQuality_e::kHigh)}},
        {"4in1: date stamp and its colour off",
         4,
         {LayoutV<DtDateStamp>(PdDateStamp_e::kAll), LayoutV<DtDateColor>(PdDateColor_e::kRed)},
         {LayoutV<DtDateStamp>(PdDateStamp_e::kOff), LayoutV<DtDateColor>(PdDateColor_e::kBlack)}},
        {"2Repeat leaves the stamp",
         6,
         {LayoutV<DtDateStamp>(PdDateStamp_e::kAll), LayoutV<DtDateColor>(PdDateColor_e::kRed)},
         {LayoutV<DtDateStamp>(PdDateStamp_e::kAll), LayoutV<DtDateColor>(PdDateColor_e::kRed)}},
        {"4Repeat: page numbering off too",
         11,
         {LayoutV<DtPageNumberingMode>(PdPageNumberingMode_e::kNotFrontBackCover)},
         {LayoutV<DtPageNumberingMode>(PdPageNumberingMode_e::kOff)}},
        {"4in1 keeps page numbering",
         4,
         {LayoutV<DtPageNumberingMode>(PdPageNumberingMode_e::kNotFrontBackCover)},
         {LayoutV<DtPageNumberingMode>(PdPageNumberingMode_e::kNotFrontBackCover)}},
        {"2in1: all covers off",
         3,
         {LayoutV<DtBackCoverTray>(PdBackCoverTray_e::kMBT),
          LayoutV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1)},
         {LayoutV<DtBackCoverTray>(PdBackCoverTray_e::kNone),
          LayoutV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone)}},
        {"2Repeat: only the post-inserter covers off",
         6,
         {LayoutV<DtBackCoverTray>(PdBackCoverTray_e::kMBT),
          LayoutV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1)},
         {LayoutV<DtBackCoverTray>(PdBackCoverTray_e::kMBT),
          LayoutV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone)}},
        {"2RepeatReverseTop turns portrait to landscape",
         9,
         {LayoutV<DtOrientation>(PdOrientation_e::kPort)},
         {LayoutV<DtOrientation>(PdOrientation_e::kLand)}},
        {"2RepeatReverseLeft turns landscape to portrait",
         7,
         {LayoutV<DtOrientation>(PdOrientation_e::kLand)},
         {LayoutV<DtOrientation>(PdOrientation_e::kPort)}},
        {"any layout: prepend, append and poster off",
         3,
         {LayoutV<DtPrepend>(5), LayoutV<DtAppend>(0),
          LayoutV<DtPosterPrint>(PdPosterPrint_e::kCentral)},
         {LayoutV<DtPrepend>(4294967295), LayoutV<DtAppend>(4294967295),
          LayoutV<DtPosterPrint>(PdPosterPrint_e::kOff)}},
        {"none leaves prepend, append and poster",
         0,
         {LayoutV<DtLayout>(PdLayout_e::k2in1), LayoutV<DtPrepend>(5), LayoutV<DtAppend>(0),
          LayoutV<DtPosterPrint>(PdPosterPrint_e::kCentral)},
         {LayoutV<DtPrepend>(5), LayoutV<DtAppend>(0),
          LayoutV<DtPosterPrint>(PdPosterPrint_e::kCentral)}},
        {"none: gutter, creep, booklet options and mixed size off",
         0,
         {LayoutV<DtLayout>(PdLayout_e::kBooklet), LayoutV<DtGutter>(50000),
          LayoutV<DtCreep>(30000), LayoutV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets),
          LayoutV<DtBookletSplitting>(PdBookletSplitting_e::kTrue),
          LayoutV<DtBookletBlankInsertion>(PdBookletBlankInsertion_e::kTrue),
          LayoutV<DtImposQuality>(PdImposQuality_e::kHigh),
          LayoutV<DtMixedSize>(PdMixedSize_e::kTrue),
          LayoutV<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kTrue)},
         {LayoutV<DtGutter>(0), LayoutV<DtCreep>(0),
          LayoutV<DtCreepInputUnit>(PdCreepInputUnit_e::kPerSheet),
          LayoutV<DtBookletSplitting>(PdBookletSplitting_e::kFalse),
          LayoutV<DtBookletBlankInsertion>(PdBookletBlankInsertion_e::kFalse),
          LayoutV<DtImposQuality>(PdImposQuality_e::kNormal),
          LayoutV<DtMixedSize>(PdMixedSize_e::kFalse),
          LayoutV<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kFalse)}},
        {"none with ring binding keeps printing outside",
         0,
         {LayoutV<DtRingBinding>(PdRingBinding_e::kTrue),
          LayoutV<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kTrue)},
         {LayoutV<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kTrue)}},
        {"booklet keeps mixed size",
         2,
         {LayoutV<DtMixedSize>(PdMixedSize_e::kTrue)},
         {LayoutV<DtMixedSize>(PdMixedSize_e::kTrue)}},
    };
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(c.what);
        PdCoreData const after = ChooseLayout(c.start, c.layout);
        if (unit) {
            EXPECT_EQ(LayoutDescribe(after, c.expected),
                      LayoutDescribe(LayoutStart(c.expected), c.expected));
        }
    }
}

PD_RULE_TEST(LayoutRule, BindingFollowsTheOrientationForBookletAndAdhesiveBinding, LayoutHold) {
    const LayoutCase kCases[] = {
        {"adhesive binding in portrait: top binding goes to the side",
         1,
         {LayoutV<DtBinding>(PdBinding_e::kTop), LayoutV<DtStaple>(PdStaple_e::kNone)},
         {LayoutV<DtBinding>(PdBinding_e::kLeft)}},
        {"booklet 2-up in portrait: left binding goes to the top",
         2,
         {LayoutV<DtNUpCount>(PdNUpCount_e::k2), LayoutV<DtBinding>(PdBinding_e::kLeft)},
         {LayoutV<DtBinding>(PdBinding_e::kTop)}},
        {"booklet 4-up in portrait keeps the left binding",
         2,
         {LayoutV<DtNUpCount>(PdNUpCount_e::k4), LayoutV<DtBinding>(PdBinding_e::kLeft)},
         {LayoutV<DtBinding>(PdBinding_e::kLeft)}},
        {"2in1 leaves the binding",
         3,
         {LayoutV<DtBinding>(PdBinding_e::kTop)},
         {LayoutV<DtBinding>(PdBinding_e::kTop)}},
    };
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(c.what);
        PdCoreData const after = ChooseLayout(c.start, c.layout);
        if (unit) {
            EXPECT_EQ(LayoutDescribe(after, c.expected),
                      LayoutDescribe(LayoutStart(c.expected), c.expected));
        }
    }
}

PD_RULE_TEST(LayoutRule, DateStampGivesWayToBothNumberingsOnReverseRepeats, LayoutHold) {
    Values const start = {LayoutV<DtSetNumberingMode>(PdSetNumberingMode_e::kStampFor1stPage),
                          LayoutV<DtPageNumberingMode>(PdPageNumberingMode_e::kAllPages),
                          LayoutV<DtDateStamp>(PdDateStamp_e::kFrontOnly)};
    PdInstallableOptions const limited = PdInstallableOptionsBuilder().Build();
    PdInstallableOptions const lifted =
        PdInstallableOptionsBuilder()
            .Set<DtNo2RRStampConstraints>(PdNo2RRStampConstraints_e::kInstalled)
            .Build();
    struct StampCase {
        char const* what;
        PdInstallableOptions const* options;
        PdCaseNumber stamp;
    };
    const StampCase kCases[] = {
        {"limit in force", &limited, 0},
        {"limit lifted by the printer", &lifted, 1},
        {"no installed options known", nullptr, 1},
    };
    for (const StampCase& c : kCases) {
        SCOPED_TRACE(c.what);
        PdCoreData const after = ChooseLayout(start, 7, c.options);
        if (unit) {
            EXPECT_EQ(after.Member<DtDateStamp>().Val(), c.stamp);
        }
    }
}

PD_RULE_TEST(LayoutRule, SettingsOnTheStackAreLeftAlone, LayoutHold) {
    PdCoreData core = LayoutStart(
        {LayoutV<DtDuplex>(PdDuplex_e::kFalse), LayoutV<DtStaple>(PdStaple_e::k2Staples)});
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
