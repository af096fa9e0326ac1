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
    PdCoreData core = PdCoreDataBuilder().Set<DtPageSize>(1).Set<DtOrientation>(0).Build();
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
         {V<DtDuplex>(0), V<DtStaple>(4), V<DtFold>(1), V<DtFrontSheets>(3), V<DtBackSheets>(2)},
         {V<DtDuplex>(1), V<DtStaple>(0), V<DtFold>(1), V<DtFrontSheets>(1), V<DtBackSheets>(1)}},
        {"booklet: multi centre fold kept and folded outside",
         2,
         {V<DtFold>(8), V<DtFoldDirection>(0)},
         {V<DtFold>(8), V<DtFoldDirection>(1)}},
        {"booklet: z-fold off", 2, {V<DtFold>(2)}, {V<DtFold>(0)}},
        {"booklet with 4-up: no scale to fit, zoom back to 100",
         2,
         {V<DtNUpCount>(3), V<DtScaleToFit>(1), V<DtZoom>(150)},
         {V<DtNUpCount>(3), V<DtScaleToFit>(0), V<DtZoom>(100)}},
        {"booklet with 2-up: no scale to fit",
         2,
         {V<DtNUpCount>(1), V<DtScaleToFit>(1)},
         {V<DtScaleToFit>(0)}},
        {"booklet with 16-up keeps scale to fit",
         2,
         {V<DtNUpCount>(11), V<DtScaleToFit>(1)},
         {V<DtScaleToFit>(1)}},
        {"booklet with face-up output in page order",
         2,
         {V<DtFaceUp>(1), V<DtNTo1>(0), V<DtPrintPosition>(2), V<DtCrease>(3)},
         {V<DtNTo1>(1), V<DtPrintPosition>(1), V<DtCrease>(0)}},
        {"adhesive binding: N-up and front cover off, centre fold kept",
         1,
         {V<DtNUpCount>(1), V<DtFrontCoverTray>(2), V<DtFold>(1), V<DtDuplex>(0)},
         {V<DtNUpCount>(0), V<DtFrontCoverTray>(0), V<DtFold>(1), V<DtDuplex>(1)}},
        {"adhesive binding: multi centre fold off", 1, {V<DtFold>(8)}, {V<DtFold>(0)}},
        {"2in1 in normal quality: gutter off",
         3,
         {V<DtImposQuality>(0), V<DtGutter>(50000)},
         {V<DtGutter>(0), V<DtImposQuality>(0)}},
        {"2in1 in high quality keeps gutter and quality",
         3,
         {V<DtImposQuality>(1), V<DtGutter>(50000)},
         {V<DtGutter>(50000), V<DtImposQuality>(1)}},
        {"4in1: date stamp and its colour off",
         4,
         {V<DtDateStamp>(2), V<DtDateColor>(1)},
         {V<DtDateStamp>(0), V<DtDateColor>(0)}},
        {"2Repeat leaves the stamp",
         6,
         {V<DtDateStamp>(2), V<DtDateColor>(1)},
         {V<DtDateStamp>(2), V<DtDateColor>(1)}},
        {"4Repeat: page numbering off too",
         11,
         {V<DtPageNumberingMode>(3)},
         {V<DtPageNumberingMode>(0)}},
        {"4in1 keeps page numbering", 4, {V<DtPageNumberingMode>(3)}, {V<DtPageNumberingMode>(3)}},
        {"2in1: all covers off",
         3,
         {V<DtBackCoverTray>(6), V<DtPIFrontCoverTray>(1)},
         {V<DtBackCoverTray>(0), V<DtPIFrontCoverTray>(0)}},
        {"2Repeat: only the post-inserter covers off",
         6,
         {V<DtBackCoverTray>(6), V<DtPIFrontCoverTray>(1)},
         {V<DtBackCoverTray>(6), V<DtPIFrontCoverTray>(0)}},
        {"2RepeatReverseTop turns portrait to landscape",
         9,
         {V<DtOrientation>(0)},
         {V<DtOrientation>(1)}},
        {"2RepeatReverseLeft turns landscape to portrait",
         7,
         {V<DtOrientation>(1)},
         {V<DtOrientation>(0)}},
        {"any layout: prepend, append and poster off",
         3,
         {V<DtPrepend>(5), V<DtAppend>(0), V<DtPosterPrint>(1)},
         {V<DtPrepend>(4294967295), V<DtAppend>(4294967295), V<DtPosterPrint>(0)}},
        {"none leaves prepend, append and poster",
         0,
         {V<DtLayout>(3), V<DtPrepend>(5), V<DtAppend>(0), V<DtPosterPrint>(1)},
         {V<DtPrepend>(5), V<DtAppend>(0), V<DtPosterPrint>(1)}},
        {"none: gutter, creep, booklet options and mixed size off",
         0,
         {V<DtLayout>(2), V<DtGutter>(50000), V<DtCreep>(30000), V<DtCreepInputUnit>(1),
          V<DtBookletSplitting>(1), V<DtBookletBlankInsertion>(1), V<DtImposQuality>(1),
          V<DtMixedSize>(1), V<DtDatePrintOnOutside>(1)},
         {V<DtGutter>(0), V<DtCreep>(0), V<DtCreepInputUnit>(0), V<DtBookletSplitting>(0),
          V<DtBookletBlankInsertion>(0), V<DtImposQuality>(0), V<DtMixedSize>(0),
          V<DtDatePrintOnOutside>(0)}},
        {"none with ring binding keeps printing outside",
         0,
         {V<DtRingBinding>(1), V<DtDatePrintOnOutside>(1)},
         {V<DtDatePrintOnOutside>(1)}},
        {"booklet keeps mixed size", 2, {V<DtMixedSize>(1)}, {V<DtMixedSize>(1)}},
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
         {V<DtBinding>(2), V<DtStaple>(0)},
         {V<DtBinding>(0)}},
        {"booklet 2-up in portrait: left binding goes to the top",
         2,
         {V<DtNUpCount>(1), V<DtBinding>(0)},
         {V<DtBinding>(2)}},
        {"booklet 4-up in portrait keeps the left binding",
         2,
         {V<DtNUpCount>(3), V<DtBinding>(0)},
         {V<DtBinding>(0)}},
        {"2in1 leaves the binding", 3, {V<DtBinding>(2)}, {V<DtBinding>(2)}},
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
    Values const start = {V<DtSetNumberingMode>(1), V<DtPageNumberingMode>(1), V<DtDateStamp>(1)};
    PdInstallableOptions const limited = PdInstallableOptionsBuilder().Build();
    PdInstallableOptions const lifted =
        PdInstallableOptionsBuilder().Set<DtNo2RRStampConstraints>(1).Build();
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
    PdCoreData core = Start({V<DtDuplex>(0), V<DtStaple>(4)});
    PdCoreData const before = core;
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdSetStackEntry const staple(params, core.Member<DtStaple>());
    PdConstrainedSetWrapper<DtLayout>(core, PdRuleValue<DtLayout>(2), params);
    if (unit) {
        EXPECT_EQ(core.Member<DtStaple>().Val(), 4);
        EXPECT_EQ(core.Member<DtDuplex>().Val(), 1);
    }
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 1), "");
}

}  // namespace
