#include "core/constraints/page_size_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/remedy_test_support.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/numbered_entries.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/core_data_members.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/testing/case_value.h"

namespace {

// The rules these cases were worked out against; every other rule body is held to the generic
// body (it stores what it is given and changes nothing else), so the cases keep their meaning as
// the other rules land. Their chain variants run the same changes through every rule and end
// with the same values: on these A4 records no rule reached adds a change of its own.
using PageSizeCheckHold = PdHoldOtherRuleBodies<DtFeedDir, DtTargetPaperSize>;

using Traits = std::list<PdDataTraitReference>;
using Values = std::vector<PdCaseValue>;

// An A4 job, fed automatically, without a target size.
PdCoreData Start(Values const& values) {
    PdCoreData core = PdCoreDataBuilder()
                          .Set<DtPageSize>(PdPageSize_e::kA4)
                          .Set<DtOrientation>(PdOrientation_e::kPort)
                          .Set<DtFeedDir>(PdFeedDir_e::kAuto)
                          .Set<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)
                          .Build();
    for (PdCaseValue const& v : values) {
        PdSetMemberNumber(core, v.Member(), v.Number());
    }
    return core;
}

PdPageSizeData CustomPaper() {
    PdPageSizeData d;
    d.pageSize = kNoPageSize;
    d.type = PdPageSizeType_e::kFromEngine;
    d.width = 210000;
    d.height = 297000;
    std::strcpy(d.name, "Reported");
    return d;
}

struct PageSizeCheckCase {
    char const* what;
    Values start;
    std::optional<PdPaperSizeConstraint_e> limited;  // forbids A4 (target 3) outright
    PdCoreDataMember const* beingSet;
    bool bPrinterData;
    std::string differences;
};

PD_RULE_TEST(PageSizeCheck, RepairsInTheOrderFeedBindingGiveWayTarget, PageSizeCheckHold) {
    PdCoreDataMember const* const none = nullptr;
    const PageSizeCheckCase kCases[] = {
        {"within all limits", {}, std::nullopt, none, false, ""},
        {"automatic tray: a target size that fits",
         {PdV<DtInputSlot>(PdInputSlot_e::kAuto)},
         PdPaperSizeConstraintAutoTray,
         none,
         false,
         "TargetPaperSize"},
        {"no target size while the page size is being set",
         {PdV<DtInputSlot>(PdInputSlot_e::kAuto)},
         PdPaperSizeConstraintAutoTray,
         &PdGetCoreDataMember<DtPageSize>(),
         false,
         ""},
        // The list does not depend on duplex: after it gave way a target size is still chosen.
        {"duplex gives way",
         {PdV<DtDuplex>(PdDuplex_e::kTrue)},
         PdPaperSizeConstraintDuplex,
         none,
         false,
         "Duplex TargetPaperSize"},
        {"duplex being set: a target size instead",
         {PdV<DtDuplex>(PdDuplex_e::kTrue)},
         PdPaperSizeConstraintDuplex,
         &PdGetCoreDataMember<DtDuplex>(),
         false,
         "TargetPaperSize"},
        {"envelope in the automatic tray gives way",
         {PdV<DtInputSlot>(PdInputSlot_e::kAuto),
          PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kEnvelope)},
         PdPaperSizeConstraintEnvelope,
         none,
         false,
         "MediaTypeAuto"},
        {"envelope kept: the printer's custom paper as target",
         {PdV<DtInputSlot>(PdInputSlot_e::kAuto),
          PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kEnvelope)},
         PdPaperSizeConstraintEnvelope,
         &PdGetCoreDataMember<DtMediaTypeAuto>(),
         true,
         "TargetPaperSize CustomTargetPaperSizeWidth CustomTargetPaperSizeHeight "
         "TargetPaperSizeType TargetPaperSizeName"},
        {"envelope kept, no custom paper known: target left alone",
         {PdV<DtInputSlot>(PdInputSlot_e::kAuto),
          PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kEnvelope)},
         PdPaperSizeConstraintEnvelope,
         &PdGetCoreDataMember<DtMediaTypeAuto>(),
         false,
         ""},
        {"full bleed on a page without room for it",
         {PdV<DtFullBleed>(PdFullBleed_e::kTrue)},
         std::nullopt,
         none,
         false,
         "FullBleed"},
        {"full bleed in high imposition quality",
         {PdV<DtFullBleed>(PdFullBleed_e::kTrue), PdV<DtImposQuality>(PdImposQuality_e::kHigh)},
         std::nullopt,
         none,
         false,
         ""},
        {"full bleed being set",
         {PdV<DtFullBleed>(PdFullBleed_e::kTrue)},
         std::nullopt,
         &PdGetCoreDataMember<DtFullBleed>(),
         false,
         ""},
    };
    for (const PageSizeCheckCase& c : kCases) {
        SCOPED_TRACE(c.what);
        std::optional<PdPaperSizeCatalogueOverride> limits;
        if (c.limited) limits.emplace(*c.limited, std::vector{PdForbiddenSize(3)});
        PdCoreData core = Start(c.start);
        PdCoreData const before = core;
        Traits changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        PdPrinterDataBuilder printer;
        printer.AddPageSize(CustomPaper());
        if (c.bPrinterData) params.m_pPrinterData = printer.Get();
        std::optional<PdSetStackEntry> entry;
        if (c.beingSet != nullptr) entry.emplace(params, c.beingSet->trait(core));
        std::size_t const depth = params.m_stack.size();
        CheckPageSizeConstraints(core, params);
        EXPECT_EQ(PdDescribeDifferences(before, core), c.differences);
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, depth), "");
    }
}

PD_RULE_TEST(PageSizeCheck, OnlyTheAutomaticTrayLimitOfTheMediaWeightIsTested, PageSizeCheckHold) {
    // Thick9 forbids A4; the lighter weights' limit would also refuse the A3 chosen for it.
    PdPaperSizeCatalogueOverride const thick9(PdPaperSizeConstraintAutoTrayThick9,
                                              {PdForbiddenSize(3)});
    PdPaperSizeCatalogueOverride const light(PdPaperSizeConstraintAutoTray,
                                             {PdForbiddenSize(3), PdForbiddenSize(2)});
    PdCoreData core = Start({PdV<DtInputSlot>(PdInputSlot_e::kAuto),
                             PdV<DtMediaWeightAuto>(PdMediaWeightAuto_e::kThick9)});
    PdCoreData const before = core;
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    CheckPageSizeConstraints(core, params);
    EXPECT_EQ(core.Member<DtTargetPaperSize>().Enum(), PdTargetPaperSize_e::kA3);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
}

PD_RULE_TEST(PageSizeCheck, FixedFeedGoesToAutomaticAndNothingElse, PageSizeCheckHold) {
    PdPaperSizeCatalogueOverride const limits(PdPaperSizeConstraintFeedDirection,
                                              {PdForbiddenSize(3, 1)});
    PdCoreData core = Start({PdV<DtFeedDir>(PdFeedDir_e::kLongEdge)});
    PdCoreData const before = core;
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    CheckPageSizeConstraints(core, params);
    EXPECT_EQ(PdDescribeDifferences(before, core), "FeedDir");
    EXPECT_EQ(core.Member<DtFeedDir>().Enum(), PdFeedDir_e::kAuto);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
}

PD_RULE_TEST(PageSizeCheck, CustomTargetTakesThePrintersSizeInTenThousandthsOfAMillimetre,
             PageSizeCheckHold) {
    PdPaperSizeCatalogueOverride const limits(PdPaperSizeConstraintEnvelope, {PdForbiddenSize(3)});
    PdCoreData core = Start({PdV<DtInputSlot>(PdInputSlot_e::kAuto),
                             PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kEnvelope)});
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdPrinterDataBuilder printer;
    printer.AddPageSize(CustomPaper());
    params.m_pPrinterData = printer.Get();
    PdSetStackEntry const envelope(params, core.Member<DtMediaTypeAuto>());
    CheckPageSizeConstraints(core, params);
    EXPECT_EQ(core.Member<DtTargetPaperSize>().Enum(), PdValueOfNumber<DtTargetPaperSize>(28));
    EXPECT_EQ(core.Member<DtCustomTargetPaperSizeWidth>().Val(), 2100000u);
    EXPECT_EQ(core.Member<DtCustomTargetPaperSizeHeight>().Val(), 2970000u);
    EXPECT_EQ(core.Member<DtTargetPaperSizeType>().Enum(), PdTargetPaperSizeType_e::kFromEngine);
    EXPECT_STREQ(core.Member<DtTargetPaperSizeName>().Val(), "Reported");
}

// The guarded checks as the table of the final page-size check gives them: entry `first` onwards,
// one for each of `each`, while `also` holds (and the media of `media` are in use); list c
// forbidding the A4 page sends the give-way setting to its value, then picks a target size (for
// the envelope entries the printer's custom paper). Each of `turned` turns the entry's guard the
// other way: its other condition fails, or its group's earlier entry is chosen, and the entry
// does not act.
struct GuardedEntries {
    int first;
    Values each;
    Values also;
    PdPaperSizeConstraint_e c;
    std::optional<PdCaseValue> giveWay;
    bool bCustomTarget = false;
    Values media = {};
    std::vector<Values> turned = {};
};

using GuardedEntry = PdNumberedEntry<GuardedEntries>;

Values Staples(std::initializer_list<PdStaple_e> staples) { return PdVs<DtStaple>(staples); }

const Values kAllStaples =
    Staples({PdStaple_e::k1Staple, PdStaple_e::k1StapleLeft, PdStaple_e::k1StapleRight,
             PdStaple_e::k2Staples, PdStaple_e::k2StaplesNarrow, PdStaple_e::k2StaplesNormal,
             PdStaple_e::k2StaplesWide});
const Values kOneStaple =
    Staples({PdStaple_e::k1Staple, PdStaple_e::k1StapleLeft, PdStaple_e::k1StapleRight});
const Values kTwoStaples = Staples({PdStaple_e::k2Staples, PdStaple_e::k2StaplesNarrow,
                                    PdStaple_e::k2StaplesNormal, PdStaple_e::k2StaplesWide});
const Values kCreases = PdVs<DtCrease>(
    {PdCrease_e::k1Piece, PdCrease_e::k2Pieces, PdCrease_e::k3Pieces, PdCrease_e::k4Pieces});

std::vector<GuardedEntries> const& TheGuardedEntries() {
    auto const slot = [](PdInputSlot_e t) { return PdV<DtInputSlot>(t); };
    auto const autoWeight = [](PdMediaWeightAuto_e w) { return PdV<DtMediaWeightAuto>(w); };
    auto const fold = [](PdFold_e f) { return PdV<DtFold>(f); };
    auto const punch = [](PdPunch_e p) { return PdV<DtPunch>(p); };
    PdCaseValue const slotAuto = slot(PdInputSlot_e::kAuto);
    PdCaseValue const slotTray3 = slot(PdInputSlot_e::kTray3);
    PdCaseValue const duplexOn = PdV<DtDuplex>(PdDuplex_e::kTrue);
    PdCaseValue const duplexOff = PdV<DtDuplex>(PdDuplex_e::kFalse);
    PdCaseValue const faceUp = PdV<DtFaceUp>(PdFaceUp_e::kTrue);
    PdCaseValue const faceDown = PdV<DtFaceUp>(PdFaceUp_e::kFalse);
    PdCaseValue const ringOn = PdV<DtRingBinding>(PdRingBinding_e::kTrue);
    PdCaseValue const stapleOff = PdV<DtStaple>(PdStaple_e::kNone);
    PdCaseValue const foldOff = fold(PdFold_e::kNone);
    PdCaseValue const stitchOff = PdV<DtStitch>(PdStitch_e::kNone);
    PdCaseValue const stitch4 = PdV<DtStitch>(PdStitch_e::k4Positions);
    PdCaseValue const punchOff = punch(PdPunch_e::kNone);
    PdCaseValue const ringOff = PdV<DtRingBinding>(PdRingBinding_e::kFalse);
    PdCaseValue const binAuto = PdV<DtOutputBin>(PdOutputBin_e::kAuto);
    Values const slits = PdVs<DtSlit>({PdSlit_e::kAll, PdSlit_e::kFirstOnly});
    // The weight classes of entries 93 to 96, each with the nearest weight outside it.
    Values const midHeavy = {slotAuto, autoWeight(PdMediaWeightAuto_e::kThick5)};
    PdCaseValue const belowMidHeavy = autoWeight(PdMediaWeightAuto_e::kThick4);
    Values const thick9 = {slotAuto, autoWeight(PdMediaWeightAuto_e::kThick9)};
    PdCaseValue const belowThick9 = autoWeight(PdMediaWeightAuto_e::kThick8);
    static std::vector<GuardedEntries> const entries = {
        // The automatic tray's group: the heaviest weight that holds chooses the entry.
        {1,
         {autoWeight(PdMediaWeightAuto_e::kThick9)},
         {slotAuto},
         PdPaperSizeConstraintAutoTrayThick9,
         std::nullopt,
         false,
         {},
         {{slotTray3}}},
        {2,
         {autoWeight(PdMediaWeightAuto_e::kThick8)},
         {slotAuto},
         PdPaperSizeConstraintAutoTrayThick8,
         std::nullopt,
         false,
         {},
         {{autoWeight(PdMediaWeightAuto_e::kThick9)}, {slotTray3}}},
        {3,
         {autoWeight(PdMediaWeightAuto_e::kThick7)},
         {slotAuto},
         PdPaperSizeConstraintAutoTrayThick7,
         std::nullopt,
         false,
         {},
         {{autoWeight(PdMediaWeightAuto_e::kThick8)}, {slotTray3}}},
        {4,
         {slotAuto},
         {},
         PdPaperSizeConstraintAutoTray,
         std::nullopt,
         false,
         {},
         {{autoWeight(PdMediaWeightAuto_e::kThick9)},
          {autoWeight(PdMediaWeightAuto_e::kThick8)},
          {autoWeight(PdMediaWeightAuto_e::kThick7)}}},
        // Tray 1's and tray 2's groups: Thick7, else the tray.
        {5,
         {PdV<DtMediaWeightTray1>(PdMediaWeightTray1_e::kThick7)},
         {slot(PdInputSlot_e::kTray1)},
         PdPaperSizeConstraintTray1Thick7,
         slotAuto,
         false,
         {},
         {{PdV<DtMediaWeightTray1>(PdMediaWeightTray1_e::kThick8)}, {slot(PdInputSlot_e::kTray2)}}},
        {6,
         {slot(PdInputSlot_e::kTray1)},
         {},
         PdPaperSizeConstraintTray1,
         slotAuto,
         false,
         {},
         {{PdV<DtMediaWeightTray1>(PdMediaWeightTray1_e::kThick7)}}},
        {7,
         {PdV<DtMediaWeightTray2>(PdMediaWeightTray2_e::kThick7)},
         {slot(PdInputSlot_e::kTray2)},
         PdPaperSizeConstraintTray2Thick7,
         slotAuto,
         false,
         {},
         {{PdV<DtMediaWeightTray2>(PdMediaWeightTray2_e::kThick8)}, {slot(PdInputSlot_e::kTray1)}}},
        {8,
         {slot(PdInputSlot_e::kTray2)},
         {},
         PdPaperSizeConstraintTray2,
         slotAuto,
         false,
         {},
         {{PdV<DtMediaWeightTray2>(PdMediaWeightTray2_e::kThick7)}}},
        {9, {slotTray3}, {}, PdPaperSizeConstraintTray3, slotAuto},
        {10, {slot(PdInputSlot_e::kTray4)}, {}, PdPaperSizeConstraintTray4, slotAuto},
        {11, {slot(PdInputSlot_e::kTray5)}, {}, PdPaperSizeConstraintTray5, slotAuto},
        {12, {slot(PdInputSlot_e::kMBT)}, {}, PdPaperSizeConstraintMBT, slotAuto},
        {13,
         kAllStaples,
         {duplexOn},
         PdPaperSizeConstraintStapleDuplex,
         stapleOff,
         false,
         {},
         {{duplexOff}}},
        {20,
         kAllStaples,
         {duplexOff},
         PdPaperSizeConstraintStapleSimplex,
         stapleOff,
         false,
         {},
         {{duplexOn}}},
        {27, {fold(PdFold_e::kCenterFold)}, {}, PdPaperSizeConstraintCenterFold, foldOff},
        {28, {fold(PdFold_e::kZFold)}, {}, PdPaperSizeConstraintZFold, foldOff},
        {29, {fold(PdFold_e::kZigZag)}, {}, PdPaperSizeConstraintZigZag, foldOff},
        {30, {fold(PdFold_e::kLetterFold)}, {}, PdPaperSizeConstraintLetterFold, foldOff},
        {31, {fold(PdFold_e::kDoubleParallel)}, {}, PdPaperSizeConstraintDoubleParallel, foldOff},
        {32, {fold(PdFold_e::kGateFold)}, {}, PdPaperSizeConstraintGateFold, foldOff},
        {33, {fold(PdFold_e::kMultiLetterFold)}, {}, PdPaperSizeConstraintMultiLetterFold, foldOff},
        {34, {fold(PdFold_e::kMultiCenterFold)}, {}, PdPaperSizeConstraintMultiCenterFold, foldOff},
        {35,
         {PdV<DtStitch>(PdStitch_e::k2Positions)},
         {},
         PdPaperSizeConstraintStitch2Positions,
         stitchOff},
        {36,
         {stitch4},
         {PdV<DtSlit>(PdSlit_e::kOff)},
         PdPaperSizeConstraintStitch4Positions,
         stitchOff,
         false,
         {},
         {{PdV<DtSlit>(PdSlit_e::kAll)}}},
        {37,
         slits,
         {stitch4},
         PdPaperSizeConstraintStitch4PositionsSlit,
         stitchOff,
         false,
         {},
         {{PdV<DtStitch>(PdStitch_e::k2Positions)}}},
        {39,
         {PdV<DtSquareFold>(PdSquareFold_e::kTrue)},
         {},
         PdPaperSizeConstraintSquareFold,
         PdV<DtSquareFold>(PdSquareFold_e::kFalse)},
        {40, slits, {}, PdPaperSizeConstraintSlit, PdV<DtSlit>(PdSlit_e::kOff)},
        {42, kCreases, {}, PdPaperSizeConstraintCrease, PdV<DtCrease>(PdCrease_e::kOff)},
        {46,
         {PdV<DtTrim>(PdTrim_e::kTrue)},
         {},
         PdPaperSizeConstraintTrim,
         PdV<DtTrim>(PdTrim_e::kFalse)},
        {47,
         kAllStaples,
         {fold(PdFold_e::kZFold)},
         PdPaperSizeConstraintStapleZFold,
         foldOff,
         false,
         {},
         {{fold(PdFold_e::kCenterFold)}}},
        {54,
         {punch(PdPunch_e::k2Holes)},
         {duplexOn},
         PdPaperSizeConstraintPunch2HolesDuplex,
         punchOff,
         false,
         {},
         {{duplexOff}}},
        {55,
         {punch(PdPunch_e::k2Holes)},
         {duplexOff},
         PdPaperSizeConstraintPunch2HolesSimplex,
         punchOff,
         false,
         {},
         {{duplexOn}}},
        {56, {punch(PdPunch_e::k3Holes)}, {}, PdPaperSizeConstraintPunch3Holes, punchOff},
        {57, {punch(PdPunch_e::k4Holes)}, {}, PdPaperSizeConstraintPunch4Holes, punchOff},
        {58,
         kAllStaples,
         {punch(PdPunch_e::k2Holes)},
         PdPaperSizeConstraintPunch2HolesStaple,
         stapleOff,
         false,
         {},
         {{punch(PdPunch_e::k3Holes)}}},
        {65,
         kOneStaple,
         {punch(PdPunch_e::k3Holes)},
         PdPaperSizeConstraintPunch3Holes1Staple,
         stapleOff,
         false,
         {},
         {{punch(PdPunch_e::k4Holes)}}},
        {68,
         kTwoStaples,
         {punch(PdPunch_e::k3Holes)},
         PdPaperSizeConstraintPunch3Holes2Staples,
         stapleOff,
         false,
         {},
         {{punch(PdPunch_e::k4Holes)}}},
        {72,
         kOneStaple,
         {punch(PdPunch_e::k4Holes)},
         PdPaperSizeConstraintPunch4Holes1Staple,
         stapleOff,
         false,
         {},
         {{punch(PdPunch_e::k3Holes)}}},
        {75,
         kTwoStaples,
         {punch(PdPunch_e::k4Holes)},
         PdPaperSizeConstraintPunch4Holes2Staples,
         stapleOff,
         false,
         {},
         {{punch(PdPunch_e::k3Holes)}}},
        {79,
         {punch(PdPunch_e::kGBCStreampunch)},
         {},
         PdPaperSizeConstraintGBCStreampunch,
         punchOff},
        {80,
         {PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue)},
         {},
         PdPaperSizeConstraintOffset,
         PdV<DtOffsetCopies>(PdOffsetCopies_e::kFalse)},
        {81,
         {PdV<DtOffsetPages>(PdOffsetPages_e::kTrue)},
         {},
         PdPaperSizeConstraintOffset,
         PdV<DtOffsetPages>(PdOffsetPages_e::kFalse)},
        {82,
         PdVs<DtPerfectBindMode>({PdPerfectBindMode_e::kBlank, PdPerfectBindMode_e::k1In1Port,
                                  PdPerfectBindMode_e::k1In1Land, PdPerfectBindMode_e::k2In1,
                                  PdPerfectBindMode_e::k3In1}),
         {},
         PdPaperSizeConstraintPerfectBind,
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
        {87,
         PdVs<DtFeedDir>({PdFeedDir_e::kLongEdge, PdFeedDir_e::kShortEdge}),
         {},
         PdPaperSizeConstraintFeedDirection,
         std::nullopt},
        {89, {duplexOn}, {}, PdPaperSizeConstraintDuplex, duplexOff},
        {90,
         {faceUp},
         {duplexOn},
         PdPaperSizeConstraintDuplexFaceUp,
         duplexOff,
         false,
         {},
         {{duplexOff}}},
        {91,
         {faceDown},
         {duplexOn},
         PdPaperSizeConstraintDuplexFaceDown,
         duplexOff,
         false,
         {},
         {{duplexOff}}},
        {92,
         {duplexOff},
         {faceDown},
         PdPaperSizeConstraintSimplexFaceDown,
         faceUp,
         false,
         {},
         {{faceUp}, {duplexOn}}},
        {93,
         {faceDown},
         {duplexOn},
         PdPaperSizeConstraintDuplexFaceDownMidHeavy,
         duplexOff,
         false,
         midHeavy,
         {{duplexOff}, {belowMidHeavy}}},
        {94,
         {faceUp},
         {duplexOn},
         PdPaperSizeConstraintDuplexFaceUpThick9,
         duplexOff,
         false,
         thick9,
         {{duplexOff}, {belowThick9}}},
        {95,
         {faceDown},
         {duplexOn},
         PdPaperSizeConstraintDuplexFaceDownThick9,
         duplexOff,
         false,
         thick9,
         {{duplexOff}, {belowThick9}}},
        {96,
         {duplexOff},
         {faceDown},
         PdPaperSizeConstraintSimplexFaceDownThick9,
         faceUp,
         false,
         thick9,
         {{faceUp}, {duplexOn}, {belowThick9}}},
        {97,
         {PdV<DtPrintedSideFirst>(PdPrintedSideFirst_e::kInside)},
         {ringOn},
         PdPaperSizeConstraintRingBindingFirstInside,
         ringOff,
         false,
         {},
         {{ringOff}}},
        {98,
         {PdV<DtPrintedSideLast>(PdPrintedSideLast_e::kOutside)},
         {ringOn},
         PdPaperSizeConstraintRingBindingLastOutside,
         ringOff,
         false,
         {},
         {{ringOff}}},
        {99,
         {PdV<DtPrintedSideFirst>(PdPrintedSideFirst_e::kOutside)},
         {ringOn},
         PdPaperSizeConstraintRingBindingFirstOutside,
         ringOff,
         false,
         {},
         {{ringOff}}},
        {100,
         {PdV<DtPrintedSideLast>(PdPrintedSideLast_e::kInside)},
         {ringOn},
         PdPaperSizeConstraintRingBindingLastInside,
         ringOff,
         false,
         {},
         {{ringOff}}},
        {101,
         PdVs<DtOutputBin>({PdOutputBin_e::kStacker1Main, PdOutputBin_e::kStacker2Main}),
         {},
         PdPaperSizeConstraintOutputBinStacker,
         binAuto},
        {103,
         {PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldSub)},
         {},
         PdPaperSizeConstraintOutputBinMultiFoldSub,
         binAuto},
        {104,
         {PdV<DtOutputBin>(PdOutputBin_e::kStaplerMain)},
         {},
         PdPaperSizeConstraintOutputBinStapler,
         binAuto},
        {105,
         {PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kEnvelope)},
         {slotAuto},
         PdPaperSizeConstraintEnvelope,
         PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kNoSet),
         true,
         {},
         {{slot(PdInputSlot_e::kTray1)}}},
        {106,
         {PdV<DtMediaTypeTray1>(PdMediaTypeTray1_e::kEnvelope)},
         {slot(PdInputSlot_e::kTray1)},
         PdPaperSizeConstraintEnvelope,
         slotAuto,
         true,
         {},
         {{slot(PdInputSlot_e::kTray2)}}},
        {107,
         {PdV<DtMediaTypeTray2>(PdMediaTypeTray2_e::kEnvelope)},
         {slot(PdInputSlot_e::kTray2)},
         PdPaperSizeConstraintEnvelope,
         slotAuto,
         true,
         {},
         {{slot(PdInputSlot_e::kTray1)}}},
        {108,
         {PdV<DtMediaTypeTray3>(PdMediaTypeTray3_e::kEnvelope)},
         {slotTray3},
         PdPaperSizeConstraintEnvelope,
         slotAuto,
         true,
         {},
         {{slot(PdInputSlot_e::kTray1)}}},
        {109,
         {PdV<DtMediaTypeTray4>(PdMediaTypeTray4_e::kEnvelope)},
         {slot(PdInputSlot_e::kTray4)},
         PdPaperSizeConstraintEnvelope,
         slotAuto,
         true,
         {},
         {{slot(PdInputSlot_e::kTray1)}}},
        {110,
         {PdV<DtMediaTypeTray5>(PdMediaTypeTray5_e::kEnvelope)},
         {slot(PdInputSlot_e::kTray5)},
         PdPaperSizeConstraintEnvelope,
         slotAuto,
         true,
         {},
         {{slot(PdInputSlot_e::kTray1)}}},
        {111,
         {PdV<DtMediaTypeMBT>(PdMediaTypeMBT_e::kEnvelope)},
         {slot(PdInputSlot_e::kMBT)},
         PdPaperSizeConstraintEnvelope,
         slotAuto,
         true,
         {},
         {{slot(PdInputSlot_e::kTray1)}}},
    };
    return entries;
}

// The record of an entry: its media, its other condition, its value, then what turns its guard.
Values EntryStart(GuardedEntry const& entry) {
    Values start = entry.row->media;
    start.insert(start.end(), entry.row->also.begin(), entry.row->also.end());
    start.push_back(entry.value);
    start.insert(start.end(), entry.turned.begin(), entry.turned.end());
    return start;
}

class GuardedEntryTest : public ::testing::TestWithParam<GuardedEntry> {};

TEST_P(GuardedEntryTest, ItsListForbiddingTheSizeSendsTheGiveWaySettingToItsValue) {
    PageSizeCheckHold const hold;
    GuardedEntry const& entry = GetParam();
    GuardedEntries const& row = *entry.row;
    PdPaperSizeCatalogueOverride const limits(row.c, {PdForbiddenSize(PdTargetPaperSize_e::kA4)});
    PdCoreData core = Start(EntryStart(entry));
    PdCoreData const before = core;
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdPrinterDataBuilder printer;
    printer.AddPageSize(CustomPaper());
    params.m_pPrinterData = printer.Get();

    CheckPageSizeConstraints(core, params);

    PdCoreData expected = before;
    if (row.giveWay) PdSetMemberNumber(expected, row.giveWay->Member(), row.giveWay->Number());
    if (row.bCustomTarget) {
        expected.Member<DtTargetPaperSize>().Set(kCustomTargetPaperSize);
        expected.Member<DtCustomTargetPaperSizeWidth>().Set(2100000);
        expected.Member<DtCustomTargetPaperSizeHeight>().Set(2970000);
        expected.Member<DtTargetPaperSizeType>().Set(PdTargetPaperSizeType_e::kFromEngine);
        expected.Member<DtTargetPaperSizeName>().Set("Reported");
    } else {
        expected.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_e::kA3);
    }
    // The target size's rule runs the check again, which may move a stapled job's binding to
    // its default side.
    expected.Member<DtBinding>().Set(core.Member<DtBinding>().Enum());
    EXPECT_EQ(PdDescribeDifferences(before, core), PdDescribeDifferences(before, expected));
    EXPECT_EQ(PdDescribeDifferences(expected, core), "");
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
}

INSTANTIATE_TEST_SUITE_P(PageSizeCheck, GuardedEntryTest,
                         ::testing::ValuesIn(PdEachEntry(TheGuardedEntries())),
                         PdEntryTestName<GuardedEntries>);

class GuardTurnedTest : public ::testing::TestWithParam<GuardedEntry> {};

TEST_P(GuardTurnedTest, ItsListForbiddingTheSizeChangesNothing) {
    PageSizeCheckHold const hold;
    GuardedEntry const& entry = GetParam();
    // Every other list allows the page: only the entry's own list could act.
    std::list<PdPaperSizeCatalogueOverride> others;
    for (unsigned int kind = 0; kind < kPaperSizeConstraintKinds; ++kind) {
        others.emplace_back(static_cast<PdPaperSizeConstraint_e>(kind),
                            std::vector<PdPaperSizeConstraint>{});
    }
    PdPaperSizeCatalogueOverride const limits(entry.row->c,
                                              {PdForbiddenSize(PdTargetPaperSize_e::kA4)});
    PdCoreData core = Start(EntryStart(entry));
    PdCoreData const before = core;
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);

    CheckPageSizeConstraints(core, params);

    EXPECT_EQ(PdDescribeDifferences(before, core), "");
    EXPECT_TRUE(changed.empty());
}

INSTANTIATE_TEST_SUITE_P(PageSizeCheck, GuardTurnedTest,
                         ::testing::ValuesIn(PdEachTurnedEntry(TheGuardedEntries())),
                         PdEntryTestName<GuardedEntries>);

}  // namespace
