#include <gtest/gtest.h>

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/core_data_members.h"

namespace {

// The rules these cases were worked out against; every other rule body is held to the generic
// body (it stores what it is given and changes nothing else), so the cases keep their meaning as
// the other rules land. The chain tests below run the same changes through every rule.
using Hold = PdHoldOtherRuleBodies<DtLayout, DtFeedDir, DtTargetPaperSize>;

using Traits = std::list<PdDataTraitReference>;
using Values = std::vector<std::pair<PdCoreDataMember const*, long long>>;

template <typename Dt>
std::pair<PdCoreDataMember const*, long long> V(long long value) {
    return {&PdGetCoreDataMember<Dt>(), value};
}

PdCoreData Start(Values const& values) {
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
    PdCoreData core = Start(start);
    PdCoreData const before = core;
    Traits changed;
    PdConstrainedSetExParams params(changed, options, core);
    PdConstrainedSetWrapper<DtLayout>(core, PdRuleValue<DtLayout>(layout), params);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
    return core;
}

std::string Describe(PdCoreData const& core, Values const& values) {
    std::string text;
    for (auto const& [member, value] : values) {
        text += std::string(member->name) + "=" + std::to_string(PdGetMemberNumber(core, *member)) +
                " ";
    }
    return text;
}

struct Case {
    char const* what;
    unsigned int layout;
    Values start;
    Values expected;
};

// Rules reached here that still run the generic body store what they are given and change
// nothing else; the expectations below read only what this rule itself decides.
PD_RULE_TEST(LayoutRule, SwitchesOffWhatCannotGoWithTheLayout, Hold) {
    const Case kCases[] = {
        {"booklet: duplex on, staples off, centre fold kept, one cover sheet each",
         2,
         {V<DtDuplex>(PdDuplex_e::kFalse), V<DtStaple>(PdStaple_e::k2Staples),
          V<DtFold>(PdFold_e::kCenterFold), V<DtFrontSheets>(3), V<DtBackSheets>(2)},
         {V<DtDuplex>(PdDuplex_e::kTrue), V<DtStaple>(PdStaple_e::kNone),
          V<DtFold>(PdFold_e::kCenterFold), V<DtFrontSheets>(1), V<DtBackSheets>(1)}},
        {"booklet: multi centre fold kept and folded outside",
         2,
         {V<DtFold>(PdFold_e::kMultiCenterFold), V<DtFoldDirection>(PdFoldDirection_e::kInside)},
         {V<DtFold>(PdFold_e::kMultiCenterFold), V<DtFoldDirection>(PdFoldDirection_e::kOutside)}},
        {"booklet: z-fold off", 2, {V<DtFold>(PdFold_e::kZFold)}, {V<DtFold>(PdFold_e::kNone)}},
        {"booklet with 4-up: no scale to fit, zoom back to 100",
         2,
         {V<DtNUpCount>(PdNUpCount_e::k4), V<DtScaleToFit>(PdScaleToFit_e::kTrue), V<DtZoom>(150)},
         {V<DtNUpCount>(PdNUpCount_e::k4), V<DtScaleToFit>(PdScaleToFit_e::kFalse),
          V<DtZoom>(100)}},
        {"booklet with 2-up: no scale to fit",
         2,
         {V<DtNUpCount>(PdNUpCount_e::k2), V<DtScaleToFit>(PdScaleToFit_e::kTrue)},
         {V<DtScaleToFit>(PdScaleToFit_e::kFalse)}},
        {"booklet with 16-up keeps scale to fit",
         2,
         {V<DtNUpCount>(PdNUpCount_e::k16), V<DtScaleToFit>(PdScaleToFit_e::kTrue)},
         {V<DtScaleToFit>(PdScaleToFit_e::kTrue)}},
        {"booklet with face-up output in page order",
         2,
         {V<DtFaceUp>(PdFaceUp_e::kTrue), V<DtNTo1>(PdNTo1_e::kFalse),
          V<DtPrintPosition>(PdPrintPosition_e::kRight), V<DtCrease>(PdCrease_e::k3Pieces)},
         {V<DtNTo1>(PdNTo1_e::kTrue), V<DtPrintPosition>(PdPrintPosition_e::kMiddle),
          V<DtCrease>(PdCrease_e::kOff)}},
        {"adhesive binding: N-up and front cover off, centre fold kept",
         1,
         {V<DtNUpCount>(PdNUpCount_e::k2), V<DtFrontCoverTray>(PdFrontCoverTray_e::kTray2),
          V<DtFold>(PdFold_e::kCenterFold), V<DtDuplex>(PdDuplex_e::kFalse)},
         {V<DtNUpCount>(PdNUpCount_e::k1), V<DtFrontCoverTray>(PdFrontCoverTray_e::kNone),
          V<DtFold>(PdFold_e::kCenterFold), V<DtDuplex>(PdDuplex_e::kTrue)}},
        {"adhesive binding: multi centre fold off",
         1,
         {V<DtFold>(PdFold_e::kMultiCenterFold)},
         {V<DtFold>(PdFold_e::kNone)}},
        {"2in1 in normal quality: gutter off",
         3,
         {V<DtImposQuality>(PdImposQuality_e::kNormal), V<DtGutter>(50000)},
         {V<DtGutter>(0), V<DtImposQuality>(PdImposQuality_e::kNormal)}},
        {"2in1 in high quality keeps gutter and quality",
         3,
         {V<DtImposQuality>(PdImposQuality_e::kHigh), V<DtGutter>(50000)},
         {V<DtGutter>(50000), V<DtImposQuality>(PdImposQuality_e::kHigh)}},
        {"4in1: date stamp and its colour off",
         4,
         {V<DtDateStamp>(PdDateStamp_e::kAll), V<DtDateColor>(PdDateColor_e::kRed)},
         {V<DtDateStamp>(PdDateStamp_e::kOff), V<DtDateColor>(PdDateColor_e::kBlack)}},
        {"2Repeat leaves the stamp",
         6,
         {V<DtDateStamp>(PdDateStamp_e::kAll), V<DtDateColor>(PdDateColor_e::kRed)},
         {V<DtDateStamp>(PdDateStamp_e::kAll), V<DtDateColor>(PdDateColor_e::kRed)}},
        {"4Repeat: page numbering off too",
         11,
         {V<DtPageNumberingMode>(PdPageNumberingMode_e::kNotFrontBackCover)},
         {V<DtPageNumberingMode>(PdPageNumberingMode_e::kOff)}},
        {"4in1 keeps page numbering",
         4,
         {V<DtPageNumberingMode>(PdPageNumberingMode_e::kNotFrontBackCover)},
         {V<DtPageNumberingMode>(PdPageNumberingMode_e::kNotFrontBackCover)}},
        {"2in1: all covers off",
         3,
         {V<DtBackCoverTray>(PdBackCoverTray_e::kMBT),
          V<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1)},
         {V<DtBackCoverTray>(PdBackCoverTray_e::kNone),
          V<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone)}},
        {"2Repeat: only the post-inserter covers off",
         6,
         {V<DtBackCoverTray>(PdBackCoverTray_e::kMBT),
          V<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1)},
         {V<DtBackCoverTray>(PdBackCoverTray_e::kMBT),
          V<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone)}},
        {"2RepeatReverseTop turns portrait to landscape",
         9,
         {V<DtOrientation>(PdOrientation_e::kPort)},
         {V<DtOrientation>(PdOrientation_e::kLand)}},
        {"2RepeatReverseLeft turns landscape to portrait",
         7,
         {V<DtOrientation>(PdOrientation_e::kLand)},
         {V<DtOrientation>(PdOrientation_e::kPort)}},
        {"any layout: prepend, append and poster off",
         3,
         {V<DtPrepend>(5), V<DtAppend>(0), V<DtPosterPrint>(PdPosterPrint_e::kCentral)},
         {V<DtPrepend>(4294967295), V<DtAppend>(4294967295),
          V<DtPosterPrint>(PdPosterPrint_e::kOff)}},
        {"none leaves prepend, append and poster",
         0,
         {V<DtLayout>(PdLayout_e::k2in1), V<DtPrepend>(5), V<DtAppend>(0),
          V<DtPosterPrint>(PdPosterPrint_e::kCentral)},
         {V<DtPrepend>(5), V<DtAppend>(0), V<DtPosterPrint>(PdPosterPrint_e::kCentral)}},
        {"none: gutter, creep, booklet options and mixed size off",
         0,
         {V<DtLayout>(PdLayout_e::kBooklet), V<DtGutter>(50000), V<DtCreep>(30000),
          V<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets),
          V<DtBookletSplitting>(PdBookletSplitting_e::kTrue),
          V<DtBookletBlankInsertion>(PdBookletBlankInsertion_e::kTrue),
          V<DtImposQuality>(PdImposQuality_e::kHigh), V<DtMixedSize>(PdMixedSize_e::kTrue),
          V<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kTrue)},
         {V<DtGutter>(0), V<DtCreep>(0), V<DtCreepInputUnit>(PdCreepInputUnit_e::kPerSheet),
          V<DtBookletSplitting>(PdBookletSplitting_e::kFalse),
          V<DtBookletBlankInsertion>(PdBookletBlankInsertion_e::kFalse),
          V<DtImposQuality>(PdImposQuality_e::kNormal), V<DtMixedSize>(PdMixedSize_e::kFalse),
          V<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kFalse)}},
        {"none with ring binding keeps printing outside",
         0,
         {V<DtRingBinding>(PdRingBinding_e::kTrue),
          V<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kTrue)},
         {V<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kTrue)}},
        {"booklet keeps mixed size",
         2,
         {V<DtMixedSize>(PdMixedSize_e::kTrue)},
         {V<DtMixedSize>(PdMixedSize_e::kTrue)}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        PdCoreData const after = ChooseLayout(c.start, c.layout);
        if (unit) {
            EXPECT_EQ(Describe(after, c.expected), Describe(Start(c.expected), c.expected));
        }
    }
}

PD_RULE_TEST(LayoutRule, BindingFollowsTheOrientationForBookletAndAdhesiveBinding, Hold) {
    const Case kCases[] = {
        {"adhesive binding in portrait: top binding goes to the side",
         1,
         {V<DtBinding>(PdBinding_e::kTop), V<DtStaple>(PdStaple_e::kNone)},
         {V<DtBinding>(PdBinding_e::kLeft)}},
        {"booklet 2-up in portrait: left binding goes to the top",
         2,
         {V<DtNUpCount>(PdNUpCount_e::k2), V<DtBinding>(PdBinding_e::kLeft)},
         {V<DtBinding>(PdBinding_e::kTop)}},
        {"booklet 4-up in portrait keeps the left binding",
         2,
         {V<DtNUpCount>(PdNUpCount_e::k4), V<DtBinding>(PdBinding_e::kLeft)},
         {V<DtBinding>(PdBinding_e::kLeft)}},
        {"2in1 leaves the binding",
         3,
         {V<DtBinding>(PdBinding_e::kTop)},
         {V<DtBinding>(PdBinding_e::kTop)}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        PdCoreData const after = ChooseLayout(c.start, c.layout);
        if (unit) {
            EXPECT_EQ(Describe(after, c.expected), Describe(Start(c.expected), c.expected));
        }
    }
}

PD_RULE_TEST(LayoutRule, DateStampGivesWayToBothNumberingsOnReverseRepeats, Hold) {
    Values const start = {V<DtSetNumberingMode>(PdSetNumberingMode_e::kStampFor1stPage),
                          V<DtPageNumberingMode>(PdPageNumberingMode_e::kAllPages),
                          V<DtDateStamp>(PdDateStamp_e::kFrontOnly)};
    PdInstallableOptions const limited = PdInstallableOptionsBuilder().Build();
    PdInstallableOptions const lifted =
        PdInstallableOptionsBuilder()
            .Set<DtNo2RRStampConstraints>(PdNo2RRStampConstraints_e::kInstalled)
            .Build();
    struct StampCase {
        char const* what;
        PdInstallableOptions const* options;
        long long stamp;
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

PD_RULE_TEST(LayoutRule, SettingsOnTheStackAreLeftAlone, Hold) {
    PdCoreData core = Start({V<DtDuplex>(PdDuplex_e::kFalse), V<DtStaple>(PdStaple_e::k2Staples)});
    PdCoreData const before = core;
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdSetStackEntry const staple(params, core.Member<DtStaple>());
    PdConstrainedSetWrapper<DtLayout>(core, PdRuleValue<DtLayout>(PdLayout_e::kBooklet), params);
    if (unit) {
        EXPECT_EQ(core.Member<DtStaple>().Val(), PdStaple_e::k2Staples);
        EXPECT_EQ(core.Member<DtDuplex>().Val(), PdDuplex_e::kTrue);
    }
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 1), "");
}

}  // namespace
