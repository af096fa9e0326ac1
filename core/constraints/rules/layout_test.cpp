/*
 * Chooses layouts on A4 portrait records and checks which other settings move and which stay. The
 * first tests name single effects and compare only the settings they list. The later ones run from
 * TheLayoutLists, a second account of the rule tables written out by hand, and compare the whole
 * record, once for what a layout takes back and once for what it keeps. All changes pass through
 * the constrained set and its general check; exact values are compared only where the other rule
 * bodies are held, which the flag unit tells.
 */
#include <gtest/gtest.h>

#include <list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/generic_body_hold.h"
#include "core/constraints/testing/case_record.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/core_data_members.h"
#include "core/model/testing/case_value.h"
#include "core/model/testing/value_text.h"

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
    // The start values go straight into the record and are not run through the rules, so a case
    // can begin with combinations that the rules would not leave behind.
    PdCoreData core = PdA4PortraitRecord(start);
    // Copied before the change, because the wrapper alters core in place and the check below needs
    // both states.
    PdCoreData const before = core;
    Traits changed;
    // With the default null options the date-stamp condition of the reverse repeats fails, so a
    // case about that limit has to pass options of its own.
    PdConstrainedSetExParams params(changed, options, core);
    PdConstrainedSetWrapper<DtLayout>(core, PdRuleValue<DtLayout>(layout), params);
    // An empty text means that the check found nothing to report. It runs in the chain tests too,
    // where no exact values are compared. The last argument is 0 because no stack entry is held
    // here; SettingsOnTheStackAreLeftAlone holds one and passes 1.
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
    return core;
}

// The list expected names the settings to compare, not the full outcome. A setting that also moves
// but is not listed goes unnoticed here; ExpectLayoutChange is the stricter comparison.
struct LayoutCase {
    char const* what;
    PdLayout_e layout;
    Values start;
    Values expected;
};

// Rules reached here that still run the generic body store what they are given and change
// nothing else; the expectations below read only what this rule itself decides.
PD_RULE_TEST(LayoutRule, SwitchesOffWhatCannotGoWithTheLayout, LayoutHold) {
    // Many cases come in pairs that mark a border between layouts or conditions. Scaling to fit
    // ends for a booklet with 2-up or 4-up but stays with 16-up, and a date stamp ends under 4in1
    // but stays under 2Repeat. A change to a shared group of rows should therefore break one side
    // of a pair.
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
        // Called outside the test of unit, so that its general check covers the chain tests as
        // well.
        PdCoreData const after = ChooseLayout(c.start, c.layout);
        if (unit) {
            // Both sides describe only the settings listed in c.expected, the right one read from
            // a fresh record holding those values. A mismatch thus shows as readable text for all
            // the listed settings at once.
            EXPECT_EQ(PdDescribeCaseValues(after, c.expected),
                      PdDescribeCaseValues(PdA4PortraitRecord(c.expected), c.expected));
        }
    }
}

PD_RULE_TEST(LayoutRule, BindingFollowsTheOrientationForBookletAndAdhesiveBinding, LayoutHold) {
    // The side depends on how the pages lie on the sheet. A portrait booklet with two pages a side
    // is bound at the top, one with four at the left, and an adhesive binding in portrait at the
    // side. 2in1 is neither, so a top binding stays.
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
    // All three values are needed: the condition asks for both numberings, and the row takes the
    // stamp only from a value that is on. The set numbering and page numbering chosen are the
    // first of the six pairs in kDateStampLayouts.
    Values const start = {PdV<DtSetNumberingMode>(PdSetNumberingMode_e::kStampFor1stPage),
                          PdV<DtPageNumberingMode>(PdPageNumberingMode_e::kAllPages),
                          PdV<DtDateStamp>(PdDateStamp_e::kFrontOnly)};
    // Options that exist but do not report the lifting option. This differs from having no options
    // at all, where the limit is not applied.
    PdInstallableOptions const limited = PdInstallableOptionsBuilder().Build();
    PdInstallableOptions const lifted =
        PdInstallableOptionsBuilder()
            .Set<DtNo2RRStampConstraints>(PdNo2RRStampConstraints_e::kInstalled)
            .Build();
    // A null pointer in options is a case of its own and reaches the rule unchanged through
    // ChooseLayout.
    struct StampCase {
        char const* what;
        PdInstallableOptions const* options;
        PdDateStamp_e stamp;
    };
    // The same start record gives three outcomes that depend on the options alone: the stamp goes
    // under the limit, and stays both when the printer lifts it and when nothing is known about
    // the printer.
    const StampCase kCases[] = {
        {"limit in force", &limited, PdDateStamp_e::kOff},
        {"limit lifted by the printer", &lifted, PdDateStamp_e::kFrontOnly},
        {"no installed options known", nullptr, PdDateStamp_e::kFrontOnly},
    };
    for (const StampCase& c : kCases) {
        SCOPED_TRACE(c.what);
        PdCoreData const after = ChooseLayout(start, PdLayout_e::k2RepeatReverseLeft, c.options);
        if (unit) {
            EXPECT_EQ(after.Member<DtDateStamp>().Enum(), c.stamp);
        }
    }
}

// Each two-repeat-reverse layout, each set numbering with each page numbering, each date stamp;
// with only one of the numberings the stamp stays.
PD_RULE_TEST(LayoutRule, EachReverseRepeatTakesTheDateStampFromBothNumberings, LayoutHold) {
    // Fixed to options with the limit in force; otherwise the cases with both numberings would
    // keep the stamp as well.
    PdInstallableOptions const limited = PdInstallableOptionsBuilder().Build();
    Values const sets = PdVs<DtSetNumberingMode>(
        {PdSetNumberingMode_e::kStampFor1stPage, PdSetNumberingMode_e::kStampForAllPages});
    Values const pages = PdVs<DtPageNumberingMode>({PdPageNumberingMode_e::kAllPages,
                                                    PdPageNumberingMode_e::kNotFrontCover,
                                                    PdPageNumberingMode_e::kNotFrontBackCover});
    PdCaseValue const noSet = PdV<DtSetNumberingMode>(PdSetNumberingMode_e::kOff);
    PdCaseValue const noPages = PdV<DtPageNumberingMode>(PdPageNumberingMode_e::kOff);
    // Four layouts, two stamps, two set numberings and three page numberings make 48 combinations,
    // each with the three cases below, so 144 changes in all.
    for (PdLayout_e const layout :
         {PdLayout_e::k2RepeatReverseLeft, PdLayout_e::k2RepeatReverseRight,
          PdLayout_e::k2RepeatReverseTop, PdLayout_e::k2RepeatReverseBottom}) {
        for (PdDateStamp_e const stamp : {PdDateStamp_e::kFrontOnly, PdDateStamp_e::kAll}) {
            for (PdCaseValue const& set : sets) {
                for (PdCaseValue const& page : pages) {
                    struct Case {
                        Values numberings;
                        PdDateStamp_e after;
                    };
                    // The first case has both numberings on and loses the stamp. The other two
                    // switch one numbering off and expect the starting stamp back, which shows
                    // that neither numbering is enough by itself.
                    Case const kCases[] = {{{set, page}, PdDateStamp_e::kOff},
                                           {{set, noPages}, stamp},
                                           {{noSet, page}, stamp}};
                    for (Case const& c : kCases) {
                        // Built from all the loop values, since a failure in the innermost loop
                        // would otherwise not tell which of the combinations it belongs to.
                        SCOPED_TRACE(testing::Message()
                                     << "layout " << PdEnumText(layout) << ", stamp "
                                     << PdEnumText(stamp) << ", numberings "
                                     << c.numberings[0].Number() << " and "
                                     << c.numberings[1].Number());
                        // A copy, so that the stamp added next does not end up in the case itself.
                        Values start = c.numberings;
                        start.push_back(PdV<DtDateStamp>(stamp));
                        PdCoreData const after = ChooseLayout(start, layout, &limited);
                        if (unit) {
                            EXPECT_EQ(after.Member<DtDateStamp>().Enum(), c.after);
                        }
                    }
                }
            }
        }
    }
}

PD_RULE_TEST(LayoutRule, SettingsOnTheStackAreLeftAlone, LayoutHold) {
    // Both settings would be changed by choosing a booklet: duplex is switched on and the staples
    // are removed. Only one of them is put on the stack, so the other shows that the rule still
    // ran.
    PdCoreData core = PdA4PortraitRecord(
        {PdV<DtDuplex>(PdDuplex_e::kFalse), PdV<DtStaple>(PdStaple_e::k2Staples)});
    PdCoreData const before = core;
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    // Must exist before the layout is chosen and stay in scope during the change, because it marks
    // the staple setting as already being set. It is a named object for that reason; a temporary
    // would be gone at the end of the line.
    PdSetStackEntry const staple(params, core.Member<DtStaple>());
    PdConstrainedSetWrapper<DtLayout>(core, PdRuleValue<DtLayout>(PdLayout_e::kBooklet), params);
    if (unit) {
        // The booklet's own list would take the two staples to none; the entry on the stack holds
        // them.
        EXPECT_EQ(core.Member<DtStaple>().Enum(), PdStaple_e::k2Staples);
        EXPECT_EQ(core.Member<DtDuplex>().Enum(), PdDuplex_e::kTrue);
    }
    // The 1 matches the entry above, which is still alive when the check runs.
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 1), "");
}

// One row of a layout's list: the setting at each of `froms` goes to `to` while one of `whens`
// holds; with `turned` instead its condition fails and the setting keeps its value.
struct SwitchOffRow {
    // A label for the trace and for CaseText, in words and not in digits.
    char const* number;
    // Tried one at a time, each on a record of its own, not set together.
    Values froms;
    // Where it equals the old value the row states that the layout keeps the setting. Such rows
    // are used for gutter, quality, mixed size and posters.
    PdCaseValue to;
    // The default is one empty condition, not an empty list: the test loops over the conditions,
    // so an empty list would run no case at all, while one empty condition runs the case once with
    // nothing added.
    std::vector<Values> whens = {{}};
    // Empty for a row without a condition, and the test then skips the opposite case.
    Values turned = {};
    // What a layout that keeps the setting starts with besides `froms`.
    Values keptWith = {};
};

using SwitchOffRows = std::vector<SwitchOffRow>;

// Takes pointers so that the braces at the call do not copy each group; the rows themselves are
// copied into the result. The order of the groups is kept.
SwitchOffRows Join(std::initializer_list<SwitchOffRows const*> groups) {
    SwitchOffRows rows;
    for (SwitchOffRows const* group : groups) rows.insert(rows.end(), group->begin(), group->end());
    return rows;
}

// The binding side that agrees with the orientation of a booklet or an adhesive binding on a
// record of `start`: the top of the sheet for an adhesive binding in landscape or a booklet of
// one, four, nine or sixteen pages a side in landscape, and for the other booklets in portrait.
PdCaseValue BindingThatAgrees(PdLayout_e layout, Values const& start) {
    // Works on a full record and not on the list itself, so a setting that start does not mention
    // is read with the value the A4 portrait record gives it.
    PdCoreData const record = PdA4PortraitRecord(start);
    bool const bLandscape = record.Member<DtOrientation>().Enum() == PdOrientation_e::kLand;
    PdNUpCount_e const n = record.Member<DtNUpCount>().Enum();
    // Two, six or eight pages a side turn the booklet's sheet against the page, so for these the
    // rule about the orientation is reversed.
    bool const bTurnedBooklet =
        layout == PdLayout_e::kBooklet &&
        PdIsOneOf(n, PdNUpCount_e::k2, PdNUpCount_e::k2Reverse, PdNUpCount_e::k6,
                  PdNUpCount_e::k6Reverse, PdNUpCount_e::k8, PdNUpCount_e::k8Reverse);
    bool const bBound = PdIsOneOf(layout, PdLayout_e::kBooklet, PdLayout_e::kAdhBinding);
    // The comparison binds before the logical and, so this reads as bound and exactly one of
    // landscape or turned. A 2-up booklet in portrait gives false against true, hence the top; in
    // landscape it gives true against true, hence not. A 4-up booklet in landscape goes to the
    // top.
    bool const bTop = bBound && bLandscape != bTurnedBooklet;
    // When the top is not called for, the record's own binding is returned, so adding the result
    // to a start list changes nothing there.
    return PdV<DtBinding>(bTop ? PdBinding_e::kTop : record.Member<DtBinding>().Enum());
}

// The layouts' lists of what they switch off.
std::vector<std::pair<PdLayout_e, SwitchOffRows>> TheLayoutLists() {
    using enum PdLayout_e;
    // The values here and below are spelled out and not taken from the rule's own lists, such as
    // kCreasesOn. If a value were dropped from such a list, the expectation would not shrink with
    // it and a case would fail.
    Values const creases = PdVs<DtCrease>(
        {PdCrease_e::k1Piece, PdCrease_e::k2Pieces, PdCrease_e::k3Pieces, PdCrease_e::k4Pieces});
    Values const staples =
        PdVs<DtStaple>({PdStaple_e::k1StapleLeft, PdStaple_e::k1StapleRight, PdStaple_e::k1Staple,
                        PdStaple_e::k2Staples, PdStaple_e::k2StaplesNarrow,
                        PdStaple_e::k2StaplesNormal, PdStaple_e::k2StaplesWide});
    Values const punches = PdVs<DtPunch>(
        {PdPunch_e::k2Holes, PdPunch_e::k3Holes, PdPunch_e::k4Holes, PdPunch_e::kGBCStreampunch});
    Values const perfectBinding = PdVs<DtPerfectBindMode>(
        {PdPerfectBindMode_e::kBlank, PdPerfectBindMode_e::k1In1Port,
         PdPerfectBindMode_e::k1In1Land, PdPerfectBindMode_e::k2In1, PdPerfectBindMode_e::k3In1});
    // All twelve values above one page per side, reversed ones included; each must go to one page
    // where a layout clears N-up.
    Values const ups = PdVs<DtNUpCount>(
        {PdNUpCount_e::k2, PdNUpCount_e::k2Reverse, PdNUpCount_e::k4, PdNUpCount_e::k4Reverse,
         PdNUpCount_e::k6, PdNUpCount_e::k6Reverse, PdNUpCount_e::k8, PdNUpCount_e::k8Reverse,
         PdNUpCount_e::k9, PdNUpCount_e::k9Reverse, PdNUpCount_e::k16, PdNUpCount_e::k16Reverse});
    // The N-up values under which a booklet takes full bleed and scaling to fit back; each with
    // the binding that a portrait booklet of it has, so that the binding keeps its side.
    std::vector<Values> bookletUps;
    // Ten values: both forms of 16-up are missing because a booklet keeps full bleed and scaling
    // to fit under them.
    for (PdNUpCount_e const n :
         {PdNUpCount_e::k2, PdNUpCount_e::k4, PdNUpCount_e::k6, PdNUpCount_e::k8, PdNUpCount_e::k9,
          PdNUpCount_e::k2Reverse, PdNUpCount_e::k4Reverse, PdNUpCount_e::k6Reverse,
          PdNUpCount_e::k8Reverse, PdNUpCount_e::k9Reverse}) {
        Values when = {PdV<DtNUpCount>(n)};
        // The binding is worked out from the N-up just put in the list. For 2-up it adds the top,
        // for 4-up the side the record already has. Without it the binding step would move the
        // binding and the comparison of the whole record would fail.
        when.push_back(BindingThatAgrees(PdLayout_e::kBooklet, when));
        bookletUps.push_back(when);
    }
    // In high imposition quality the page allows full bleed: only the booklet's own row takes it
    // back there.
    std::vector<Values> bookletUpsInHighQuality = bookletUps;
    // By reference, so that the quality is added to the stored conditions and not to copies.
    for (Values& when : bookletUpsInHighQuality) {
        when.push_back(PdV<DtImposQuality>(PdImposQuality_e::kHigh));
    }
    // Ten conditions without the quality and the same ten with it make twenty for full bleed.
    // Scaling to fit needs only the first ten.
    std::vector<Values> fullBleedWhens = bookletUps;
    fullBleedWhens.insert(fullBleedWhens.end(), bookletUpsInHighQuality.begin(),
                          bookletUpsInHighQuality.end());
    Values const trays = PdVs<DtFrontCoverTray>(
        {PdFrontCoverTray_e::kTray1, PdFrontCoverTray_e::kTray2, PdFrontCoverTray_e::kTray3,
         PdFrontCoverTray_e::kTray4, PdFrontCoverTray_e::kTray5, PdFrontCoverTray_e::kMBT});
    Values const backTrays = PdVs<DtBackCoverTray>(
        {PdBackCoverTray_e::kTray1, PdBackCoverTray_e::kTray2, PdBackCoverTray_e::kTray3,
         PdBackCoverTray_e::kTray4, PdBackCoverTray_e::kTray5, PdBackCoverTray_e::kMBT});
    Values const piTrays =
        PdVs<DtPIFrontCoverTray>({PdPIFrontCoverTray_e::kPITray1, PdPIFrontCoverTray_e::kPITray2});
    Values const piBackTrays =
        PdVs<DtPIBackCoverTray>({PdPIBackCoverTray_e::kPITray1, PdPIBackCoverTray_e::kPITray2});
    // Used in two roles: as conditions of the outside rows and, further down, as the old and new
    // value of the ring binding row.
    Values const ringOff = {PdV<DtRingBinding>(PdRingBinding_e::kFalse)};
    Values const ringOn = {PdV<DtRingBinding>(PdRingBinding_e::kTrue)};
    Values const faceUp = {PdV<DtFaceUp>(PdFaceUp_e::kTrue)};
    Values const faceDown = {PdV<DtFaceUp>(PdFaceUp_e::kFalse)};

    // The rows that several layouts share are named once here; those with a form of their own,
    // such as the fold rows, are written in the lists of their layouts.
    SwitchOffRow const duplexOn{
        "duplex", {PdV<DtDuplex>(PdDuplex_e::kFalse)}, PdV<DtDuplex>(PdDuplex_e::kTrue)};
    SwitchOffRow const stapleOff{"staple", staples, PdV<DtStaple>(PdStaple_e::kNone)};
    SwitchOffRow const punchOff{"punch", punches, PdV<DtPunch>(PdPunch_e::kNone)};
    // The list holding ring binding on serves as the old values, and the single element of the
    // other list as the new one.
    SwitchOffRow const ringBindingOff{"ring binding", ringOn, ringOff[0]};
    SwitchOffRow const perfectBindingOff{"perfect binding", perfectBinding,
                                         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)};
    // Carries both sides of the condition: face up, false goes to true; face down, it stays false.
    SwitchOffRow const outputInOrder{"n-to-1",
                                     {PdV<DtNTo1>(PdNTo1_e::kFalse)},
                                     PdV<DtNTo1>(PdNTo1_e::kTrue),
                                     {faceUp},
                                     faceDown};
    SwitchOffRow const separationOff{"separation",
                                     {PdV<DtSeparation>(PdSeparation_e::kTrue)},
                                     PdV<DtSeparation>(PdSeparation_e::kFalse)};
    SwitchOffRow const printPositionMiddle{
        "print position",
        PdVs<DtPrintPosition>({PdPrintPosition_e::kLeft, PdPrintPosition_e::kRight}),
        PdV<DtPrintPosition>(PdPrintPosition_e::kMiddle)};
    SwitchOffRow const creaseOff{"crease", creases, PdV<DtCrease>(PdCrease_e::kOff)};
    SwitchOffRow const nUpOff{"n-up", ups, PdV<DtNUpCount>(PdNUpCount_e::k1)};
    // Any amount other than 0 would do as the old value, since creep is forced and not matched
    // against a list.
    SwitchOffRow const creepOff{"creep", {PdV<DtCreep>(5000)}, PdV<DtCreep>(0)};
    SwitchOffRow const creepUnitOff{"creep unit",
                                    {PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets)},
                                    PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kPerSheet)};
    SwitchOffRow const splittingOff{"booklet splitting",
                                    {PdV<DtBookletSplitting>(PdBookletSplitting_e::kTrue)},
                                    PdV<DtBookletSplitting>(PdBookletSplitting_e::kFalse)};
    SwitchOffRow const blankInsertionOff{
        "booklet blank insertion",
        {PdV<DtBookletBlankInsertion>(PdBookletBlankInsertion_e::kTrue)},
        PdV<DtBookletBlankInsertion>(PdBookletBlankInsertion_e::kFalse)};
    SwitchOffRow const backCoverOff{"back cover", backTrays,
                                    PdV<DtBackCoverTray>(PdBackCoverTray_e::kNone)};
    SwitchOffRow const piBackCoverOff{"inserter back cover", piBackTrays,
                                      PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone)};
    SwitchOffRow const frontCoverOff{"front cover", trays,
                                     PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kNone)};
    SwitchOffRow const piFrontCoverOff{"inserter front cover", piTrays,
                                       PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone)};

    SwitchOffRows const creep = {creepOff, creepUnitOff};
    SwitchOffRows const bookletOptions = {splittingOff, blankInsertionOff};
    // These three mirror kOutsideRows. With ring binding on, the condition fails; that setting is
    // kept in a layout only if the layout does not remove ring binding itself, and none of the
    // lists that use this group does.
    SwitchOffRows const outside = {
        {"date outside",
         {PdV<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kTrue)},
         PdV<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kFalse),
         {ringOff},
         ringOn},
        {"page numbering outside",
         {PdV<DtPageNumberingPrintOnOutside>(PdPageNumberingPrintOnOutside_e::kTrue)},
         PdV<DtPageNumberingPrintOnOutside>(PdPageNumberingPrintOnOutside_e::kFalse),
         {ringOff},
         ringOn},
        {"set numbering outside",
         {PdV<DtSetNumberingPrintOnOutside>(PdSetNumberingPrintOnOutside_e::kTrue)},
         PdV<DtSetNumberingPrintOnOutside>(PdSetNumberingPrintOnOutside_e::kFalse),
         {ringOff},
         ringOn}};
    SwitchOffRows const nUp = {nUpOff};
    // Perfect binding and the two booklet options stand together because 2in1, 4in1 and the repeat
    // layouts take them one after the other. The booklet layout itself takes only the first of the
    // three.
    SwitchOffRows const booklet = {perfectBindingOff, splittingOff, blankInsertionOff};
    SwitchOffRows const output = {
        {"collate", {PdV<DtCollate>(PdCollate_e::kGroup)}, PdV<DtCollate>(PdCollate_e::kSort)},
        printPositionMiddle,
        separationOff,
        {"chapters",
         {PdV<DtChapterMode>(PdChapterMode_e::kTrue)},
         PdV<DtChapterMode>(PdChapterMode_e::kFalse)}};
    // A stamp and its colour are separate rows, because a colour must go back to black even when
    // the stamp is already off.
    SwitchOffRows const stamps = {
        {"date stamp", PdVs<DtDateStamp>({PdDateStamp_e::kAll, PdDateStamp_e::kFrontOnly}),
         PdV<DtDateStamp>(PdDateStamp_e::kOff)},
        {"date colour",
         PdVs<DtDateColor>({PdDateColor_e::kCyan, PdDateColor_e::kMagenta, PdDateColor_e::kYellow,
                            PdDateColor_e::kRed, PdDateColor_e::kGreen, PdDateColor_e::kBlue}),
         PdV<DtDateColor>(PdDateColor_e::kBlack)},
        {"set numbering",
         PdVs<DtSetNumberingMode>(
             {PdSetNumberingMode_e::kStampForAllPages, PdSetNumberingMode_e::kStampFor1stPage}),
         PdV<DtSetNumberingMode>(PdSetNumberingMode_e::kOff)},
        {"set numbering colour",
         PdVs<DtSetNumberingColor>({PdSetNumberingColor_e::kCyan, PdSetNumberingColor_e::kMagenta,
                                    PdSetNumberingColor_e::kYellow, PdSetNumberingColor_e::kRed,
                                    PdSetNumberingColor_e::kGreen, PdSetNumberingColor_e::kBlue}),
         PdV<DtSetNumberingColor>(PdSetNumberingColor_e::kBlack)}};
    // Starts as a copy of the stamps, so the list for 4in1 stays without page numbering while
    // 4Repeat and 8Repeat get both.
    SwitchOffRows stampsAndPageNumbering = stamps;
    stampsAndPageNumbering.push_back(
        {"page numbering",
         PdVs<DtPageNumberingMode>({PdPageNumberingMode_e::kAllPages,
                                    PdPageNumberingMode_e::kNotFrontCover,
                                    PdPageNumberingMode_e::kNotFrontBackCover}),
         PdV<DtPageNumberingMode>(PdPageNumberingMode_e::kOff)});
    stampsAndPageNumbering.push_back(
        {"page numbering colour",
         PdVs<DtPageNumberingColor>(
             {PdPageNumberingColor_e::kCyan, PdPageNumberingColor_e::kMagenta,
              PdPageNumberingColor_e::kYellow, PdPageNumberingColor_e::kRed,
              PdPageNumberingColor_e::kGreen, PdPageNumberingColor_e::kBlue}),
         PdV<DtPageNumberingColor>(PdPageNumberingColor_e::kBlack)});
    SwitchOffRows const toLandscape = {{"orientation",
                                        {PdV<DtOrientation>(PdOrientation_e::kPort)},
                                        PdV<DtOrientation>(PdOrientation_e::kLand)}};
    SwitchOffRows const toPortrait = {{"orientation",
                                       {PdV<DtOrientation>(PdOrientation_e::kLand)},
                                       PdV<DtOrientation>(PdOrientation_e::kPort)}};
    SwitchOffRows const covers = {backCoverOff, piBackCoverOff, frontCoverOff, piFrontCoverOff};
    // The two inserter rows alone, so that the tray covers count as kept under the repeat layouts.
    SwitchOffRows const inserter = {piBackCoverOff, piFrontCoverOff};

    SwitchOffRows const none = Join({&creep, &bookletOptions, &outside});
    // Three rows here carry more than old and new values. The fold direction turns for a multi
    // centre fold and stays for a centre fold. Full bleed and scaling to fit go under the ten N-up
    // values and stay with 16-up. Full bleed also has a zoom of 50 for the layouts that keep it,
    // as those are tested without the booklet's conditions.
    SwitchOffRows const bookletLayout = {
        duplexOn,
        {"fold",
         PdVs<DtFold>({PdFold_e::kDoubleParallel, PdFold_e::kGateFold, PdFold_e::kLetterFold,
                       PdFold_e::kZigZag, PdFold_e::kZFold, PdFold_e::kMultiLetterFold}),
         PdV<DtFold>(PdFold_e::kNone)},
        {"fold direction",
         {PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
         PdV<DtFoldDirection>(PdFoldDirection_e::kOutside),
         {{PdV<DtFold>(PdFold_e::kMultiCenterFold)}},
         {PdV<DtFold>(PdFold_e::kCenterFold)}},
        stapleOff,
        punchOff,
        ringBindingOff,
        perfectBindingOff,
        {"full bleed",
         {PdV<DtFullBleed>(PdFullBleed_e::kTrue)},
         PdV<DtFullBleed>(PdFullBleed_e::kFalse),
         fullBleedWhens,
         // With 16-up in high imposition quality the page itself allows full bleed.
         {PdV<DtNUpCount>(PdNUpCount_e::k16), PdV<DtImposQuality>(PdImposQuality_e::kHigh)},
         // At half size the page leaves room for full bleed.
         {PdV<DtZoom>(50)}},
        {"scale to fit",
         {PdV<DtScaleToFit>(PdScaleToFit_e::kTrue)},
         PdV<DtScaleToFit>(PdScaleToFit_e::kFalse),
         bookletUps,
         {PdV<DtNUpCount>(PdNUpCount_e::k16)}},
        outputInOrder,
        separationOff,
        printPositionMiddle,
        {"front sheets", {PdV<DtFrontSheets>(3)}, PdV<DtFrontSheets>(1)},
        {"back sheets", {PdV<DtBackSheets>(3)}, PdV<DtBackSheets>(1)},
        creaseOff};
    // Differs from the booklet in its folds: the multi centre fold is among those switched off,
    // and the direction turns for the plain centre fold. It also takes covers, N-up, creep and the
    // booklet options, but leaves full bleed, scaling to fit and the front and back sheets alone.
    SwitchOffRows const adhesiveBinding = {
        duplexOn,
        backCoverOff,
        piBackCoverOff,
        frontCoverOff,
        piFrontCoverOff,
        {"fold",
         PdVs<DtFold>({PdFold_e::kDoubleParallel, PdFold_e::kGateFold, PdFold_e::kLetterFold,
                       PdFold_e::kZigZag, PdFold_e::kMultiLetterFold, PdFold_e::kZFold,
                       PdFold_e::kMultiCenterFold}),
         PdV<DtFold>(PdFold_e::kNone)},
        {"fold direction",
         {PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
         PdV<DtFoldDirection>(PdFoldDirection_e::kOutside),
         {{PdV<DtFold>(PdFold_e::kCenterFold)}},
         {PdV<DtFold>(PdFold_e::kNone)}},
        stapleOff,
        punchOff,
        ringBindingOff,
        nUpOff,
        outputInOrder,
        creepOff,
        creepUnitOff,
        perfectBindingOff,
        splittingOff,
        blankInsertionOff,
        printPositionMiddle,
        separationOff,
        creaseOff};
    SwitchOffRows const twoInOne = Join({&nUp, &creep, &booklet, &output, &outside, &covers});
    // Creep stands before N-up here and after it for 2in1, following the order of the groups in
    // kLayoutRows.
    SwitchOffRows const fourInOne =
        Join({&creep, &nUp, &booklet, &output, &stamps, &outside, &covers});
    SwitchOffRows const twoRepeat = Join({&nUp, &creep, &booklet, &output, &outside, &inserter});
    // The lists for the side and the edge reverse repeats differ in the orientation group alone.
    SwitchOffRows const reverseLeftRight =
        Join({&nUp, &creep, &booklet, &output, &toPortrait, &outside, &inserter});
    SwitchOffRows const reverseTopBottom =
        Join({&nUp, &creep, &booklet, &output, &toLandscape, &outside, &inserter});
    SwitchOffRows const repeats =
        Join({&creep, &nUp, &booklet, &output, &stampsAndPageNumbering, &outside, &inserter});
    // Thirteen layouts, one entry each. Layouts of one kind, such as the two 4in1 layouts, get
    // copies of the same list, so the rows added in the loop below go to each layout separately.
    std::vector<std::pair<PdLayout_e, SwitchOffRows>> lists = {
        {kNone, none},
        {kBooklet, bookletLayout},
        {kAdhBinding, adhesiveBinding},
        {k2in1, twoInOne},
        {k4in1Horizontal, fourInOne},
        {k4in1Vertical, fourInOne},
        {k2Repeat, twoRepeat},
        {k2RepeatReverseLeft, reverseLeftRight},
        {k2RepeatReverseRight, reverseLeftRight},
        {k2RepeatReverseTop, reverseTopBottom},
        {k2RepeatReverseBottom, reverseTopBottom},
        {k4Repeat, repeats},
        {k8Repeat, repeats}};
    // Then imposition quality, mixed size and poster printing, each kept by the other layouts.
    PdCaseValue const highQuality = PdV<DtImposQuality>(PdImposQuality_e::kHigh);
    PdCaseValue const mixedSize = PdV<DtMixedSize>(PdMixedSize_e::kTrue);
    // The four poster modes apart from off. None keeps each of them, and the other layouts switch
    // each off.
    Values const posters =
        PdVs<DtPosterPrint>({PdPosterPrint_e::kCentral, PdPosterPrint_e::kPartial,
                             PdPosterPrint_e::kDivided, PdPosterPrint_e::kCentralDivided});
    PdCaseValue const gutter = PdV<DtGutter>(50000);
    PdCaseValue const noGutter = PdV<DtGutter>(0);
    // The reference matters: rows are added to the lists that are returned, not to copies.
    for (auto& [layout, rows] : lists) {
        // The gutter first, before the layout's own list.
        bool const bGutterOff =
            PdIsOneOf(layout, kNone, k4in1Horizontal, k4in1Vertical, k4Repeat, k8Repeat);
        // For a layout that keeps the gutter the new value is the old one, 50000 to 50000, so the
        // case expects no change of it. The row is still there, so a gutter switched off by
        // mistake fails under that layout.
        SwitchOffRow gutterRow{"gutter", {gutter}, bGutterOff ? noGutter : gutter};
        // 2in1 is in neither group, because its answer depends on the quality: 50000 goes to 0 in
        // normal quality and stays in high quality.
        if (layout == k2in1) {
            gutterRow = {"gutter",
                         {gutter},
                         noGutter,
                         {{PdV<DtImposQuality>(PdImposQuality_e::kNormal)}},
                         {PdV<DtImposQuality>(PdImposQuality_e::kHigh)}};
        }
        // Placed first to follow the order of LayoutRules. Each row is tried on a fresh record, so
        // the place in the list does not affect the result.
        rows.insert(rows.begin(), gutterRow);
        // Left out are booklet, adhesive binding, 2in1 and the four reverse repeats, which keep
        // high quality.
        bool const bQuality =
            PdIsOneOf(layout, kNone, k4in1Horizontal, k4in1Vertical, k2Repeat, k4Repeat, k8Repeat);
        rows.push_back({"imposition quality",
                        {highQuality},
                        bQuality ? PdV<DtImposQuality>(PdImposQuality_e::kNormal) : highQuality});
        // Stated the other way round from the quality, since only these two layouts keep mixed
        // size.
        bool const bMixed = !PdIsOneOf(layout, kBooklet, kAdhBinding);
        rows.push_back({"mixed size",
                        {mixedSize},
                        bMixed ? PdV<DtMixedSize>(PdMixedSize_e::kFalse) : mixedSize});
        // One row per mode and not one row with four old values: a row has a single new value, and
        // where the layout keeps posters each mode must end as itself.
        for (PdCaseValue const& poster : posters) {
            rows.push_back({"poster",
                            {poster},
                            layout != kNone ? PdV<DtPosterPrint>(PdPosterPrint_e::kOff) : poster});
        }
    }
    return lists;
}

// What choosing `layout` on the A4 portrait record changes besides what its list's rows take back:
// every layout but "None" sets the prepend and append jobs to none, a booklet and adhesive
// binding turn duplex on, the two top and bottom reverse repeats turn the portrait page.
Values WhatEveryChoiceOfTheLayoutChanges(PdLayout_e layout) {
    if (layout == PdLayout_e::kNone) return {};
    // The largest number of 32 bits stands for no job here, as the rule writes it; a 0 would be a
    // job number, which the earlier case for append starts from.
    Values always = {PdV<DtPrepend>(PdValueOfNumber<DtPrepend>(4294967295)),
                     PdV<DtAppend>(PdValueOfNumber<DtAppend>(4294967295))};
    // The tests compare the whole record, so this change has to be expected even in cases about
    // another setting, such as the staples.
    if (PdIsOneOf(layout, PdLayout_e::kBooklet, PdLayout_e::kAdhBinding)) {
        always.push_back(PdV<DtDuplex>(PdDuplex_e::kTrue));
    }
    // The reverse repeats at the left and right also set the orientation, but to portrait, which
    // the A4 portrait record has already.
    if (PdIsOneOf(layout, PdLayout_e::k2RepeatReverseTop, PdLayout_e::k2RepeatReverseBottom)) {
        always.push_back(PdV<DtOrientation>(PdOrientation_e::kLand));
    }
    return always;
}

// Chooses `layout` on a record of `start` and expects exactly the settings of `changed` (on what
// every choice of the layout changes) to end different, the layout itself besides.
void ExpectLayoutChange(PdLayout_e layout, Values const& start, Values const& changed, bool unit) {
    PdCoreData const before = PdA4PortraitRecord(start);
    PdCoreData const after = ChooseLayout(start, layout);
    // In the chain tests other rules may move further settings, so the exact comparison stops
    // here; the check inside ChooseLayout has been made by then.
    if (!unit) return;
    // The expected end is built as start, then what each choice of the layout changes, then the
    // case's own change. The order counts when a setting appears twice: a start with creep 5000
    // and a change to 0 must give 0.
    Values ends = start;
    for (Values const& more : {WhatEveryChoiceOfTheLayoutChanges(layout), changed}) {
        ends.insert(ends.end(), more.begin(), more.end());
    }
    PdCoreData expected = PdA4PortraitRecord(ends);
    // Set directly on the member and not through the rule, because running the rule here would
    // compare it with itself.
    expected.Member<DtLayout>().Set(layout);
    // Both sides describe the differences from the same start, so a setting that moved without
    // being expected, or failed to move, shows up by itself. This is why all side effects have to
    // be listed above.
    EXPECT_EQ(PdDescribeChange(before, after), PdDescribeChange(before, expected));
}

std::string LayoutText(PdLayout_e layout) { return PdCaseText(PdV<DtLayout>(layout)); }

// Each row of each layout's list, each of its values under each of its conditions, and with its
// condition turned the other way; each case expects the whole change, so that a row the list does
// not give, or a step that leaves a target alone, fails here.
PD_RULE_TEST(LayoutRule, EachLayoutSwitchesOffEachRowOfItsList, LayoutHold) {
    // The ring binding of the outside rows' conditions stays on every layout's page.
    std::list<PdPaperSizeCatalogueOverride> ringBindingPages;
    // An empty list of constraints for each of the four ring binding kinds replaces the
    // catalogue's entries. The overrides are kept in a std::list, which builds each in place and
    // does not move it, and they live until the end of the test.
    for (PdPaperSizeConstraint_e const kind :
         {PdPaperSizeConstraintRingBindingFirstInside, PdPaperSizeConstraintRingBindingLastOutside,
          PdPaperSizeConstraintRingBindingFirstOutside,
          PdPaperSizeConstraintRingBindingLastInside}) {
        ringBindingPages.emplace_back(kind, std::vector<PdPaperSizeConstraint>{});
    }
    // The lists are a temporary, but the loop binds it directly and so keeps it alive until the
    // last case.
    for (auto const& [layout, rows] : TheLayoutLists()) {
        for (SwitchOffRow const& row : rows) {
            for (PdCaseValue const& from : row.froms) {
                // Rows without a condition pass here once, with an empty list.
                for (Values const& when : row.whens) {
                    std::string whenText;
                    for (PdCaseValue const& v : when) whenText += " " + PdCaseText(v);
                    // Lives for one condition only, so the trace of the opposite case further down
                    // does not mention it.
                    SCOPED_TRACE(LayoutText(layout) + ", " + row.number + " " + PdCaseText(from) +
                                 (whenText.empty() ? "" : ", with" + whenText));
                    // The condition goes in first and the old value last, so that the value under
                    // test is the one the record ends with.
                    Values start = when;
                    start.push_back(from);
                    // Only the row's own new value is named. In a row that keeps its setting it
                    // equals the old value, and the case then expects nothing beyond what each
                    // choice of the layout changes.
                    ExpectLayoutChange(layout, start, {row.to}, unit);
                }
                // Reached after all conditions have been tried, once per old value.
                if (row.turned.empty()) continue;
                SCOPED_TRACE(LayoutText(layout) + ", " + row.number + " " + PdCaseText(from) +
                             " with its condition failing");
                Values start = row.turned;
                start.push_back(from);
                // The empty list says that the setting keeps its value when the condition fails.
                // For a booklet with a centre fold, the fold direction must stay inside.
                ExpectLayoutChange(layout, start, {}, unit);
            }
        }
    }
}

// Names a case by its row, old value and added settings. The result serves both as the trace and
// as the key by which repeated cases are recognised, so two cases with equal text count as one.
std::string CaseText(SwitchOffRow const& row, PdCaseValue const& from, Values const& when) {
    std::string text = std::string(row.number) + " " + PdCaseText(from);
    // Compares addresses, not values, to find the first element, which gets the word with; the
    // others are set off by a space.
    for (PdCaseValue const& v : when)
        text += (&v == &when.front() ? ", with " : " ") + PdCaseText(v);
    return text;
}

// Each layout keeps what the other layouts' lists take back and its own list does not: a row
// added to a list, or a step that acts where its list does not, fails here by its layout.
PD_RULE_TEST(LayoutRule, EachLayoutKeepsWhatItsListDoesNotTakeBack, LayoutHold) {
    // Every page allowed, so that the final page-size check keeps every finishing.
    std::list<PdPaperSizeCatalogueOverride> anyPage;
    // All kinds of constraint are emptied here, not just those for ring binding, because this test
    // combines each layout with finishings from the lists of all the others.
    for (unsigned int kind = 0; kind < kPaperSizeConstraintKinds; ++kind) {
        anyPage.emplace_back(static_cast<PdPaperSizeConstraint_e>(kind),
                             std::vector<PdPaperSizeConstraint>{});
    }
    // Stored because it is walked twice: once for the layout under test and, inside that, once for
    // the rows of all layouts.
    auto const lists = TheLayoutLists();
    for (auto const& [layout, rows] : lists) {
        // Settings are recognised by the address of their member description, so rows from
        // different lists match when they aim at the same setting.
        std::set<PdCoreDataMember const*> targets;
        for (SwitchOffRow const& row : rows) {
            for (PdCaseValue const& from : row.froms) {
                // Rows whose old and new value are equal do not count. Booklet has a quality row
                // from high to high, so quality is not a target there and is still tried as a
                // setting that booklet keeps.
                if (from.Number() != row.to.Number()) targets.insert(&row.to.Member());
            }
        }
        // Made anew for each layout. Many rows, such as creep, stand in most lists, and this lets
        // a case run once per layout instead of once per list it appears in.
        std::set<std::string> tried;
        for (auto const& [other, otherRows] : lists) {
            for (SwitchOffRow const& row : otherRows) {
                // Skips a setting that the layout changes in any of its rows, even if that row has
                // a condition; the test before this one covers those.
                if (targets.contains(&row.to.Member())) continue;
                for (PdCaseValue const& from : row.froms) {
                    // Uses keptWith and not the row's conditions, as those belong to the layout
                    // that takes the setting back. For full bleed this adds a zoom of 50.
                    std::string const text = CaseText(row, from, row.keptWith);
                    if (!tried.insert(text).second) continue;
                    SCOPED_TRACE(LayoutText(layout) + " keeps " + text);
                    Values start = row.keptWith;
                    start.push_back(from);
                    // Worked out after the old value is in the list, because that value may itself
                    // be the N-up or the orientation. A booklet that keeps 2-up needs the top
                    // binding; taken before, the answer would fit one page per side, and the
                    // binding step would then move it.
                    start.push_back(BindingThatAgrees(layout, start));
                    // No change is expected beyond those of each choice of the layout, so the
                    // setting under trial and all others must end as they started.
                    ExpectLayoutChange(layout, start, {}, unit);
                }
            }
        }
    }
}

}  // namespace
