// The rule of slitting: in the unit tests every other rule body holds to the generic body, so
// each case shows what this rule decides; the chain tests run them through every rule.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/crease_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/setting_values.h"

namespace {

using SlittingHold = PdHoldOtherRuleBodies<DtSlit>;

PdInstallableOptions const kSlitting_postInserter =
    PdInstallableOptionsBuilder().Set<DtPostInserter>(PdPostInserter_e::kCV_PI10).Build();
PdInstallableOptions const kSlitting_nothingInstalled = PdInstallableOptionsBuilder().Build();

PD_RULE_TEST(SlitRule, RowsTakeBackWhatSlittingExcludes, SlittingHold) {
    PdAllowEverySizeAndMedium const allowed;
    PdRowCaseOf<PdSlit_e> const cases[] = {
        // The Part's edge cases first.
        {"all sheets keep the multi letter fold", PdSlit_e::kAll, "Fold",
         PdFold_e::kMultiLetterFold, PdFold_e::kMultiLetterFold},
        {"cover only takes back the multi letter fold", PdSlit_e::kFirstOnly, "Fold",
         PdFold_e::kMultiLetterFold, PdFold_e::kNone},
        {"stacker 1 main goes", PdSlit_e::kAll, "OutputBin", PdOutputBin_e::kStacker1Main,
         PdOutputBin_e::kAuto},
        {"the multi folder's main tray stays", PdSlit_e::kAll, "OutputBin",
         PdOutputBin_e::kMultiFoldMain, PdOutputBin_e::kMultiFoldMain},
        {"no post inserter: its front cover stays", PdSlit_e::kAll, "PIFrontCoverTray",
         PdPIFrontCoverTray_e::kPITray1, PdPIFrontCoverTray_e::kPITray1,
         &kSlitting_nothingInstalled},
        {"options unknown: the back cover stays", PdSlit_e::kFirstOnly, "PIBackCoverTray",
         PdPIBackCoverTray_e::kPITray2, PdPIBackCoverTray_e::kPITray2},
        // Every further row.
        {"two holes off", PdSlit_e::kAll, "Punch", PdPunch_e::k2Holes, PdPunch_e::kNone},
        {"streampunch off for the cover", PdSlit_e::kFirstOnly, "Punch", PdPunch_e::kGBCStreampunch,
         PdPunch_e::kNone},
        {"left staple off", PdSlit_e::kAll, "Staple", PdStaple_e::k1StapleLeft, PdStaple_e::kNone},
        {"corner staple off", PdSlit_e::kAll, "Staple", PdStaple_e::k1Staple, PdStaple_e::kNone},
        {"narrow staples off for the cover", PdSlit_e::kFirstOnly, "Staple",
         PdStaple_e::k2StaplesNarrow, PdStaple_e::kNone},
        {"ring binding off", PdSlit_e::kAll, "RingBinding", PdRingBinding_e::kTrue,
         PdRingBinding_e::kFalse},
        {"ring binding off for the cover", PdSlit_e::kFirstOnly, "RingBinding",
         PdRingBinding_e::kTrue, PdRingBinding_e::kFalse},
        {"centre fold off", PdSlit_e::kAll, "Fold", PdFold_e::kCenterFold, PdFold_e::kNone},
        {"gate fold off for the cover", PdSlit_e::kFirstOnly, "Fold", PdFold_e::kGateFold,
         PdFold_e::kNone},
        {"multi centre fold stays", PdSlit_e::kAll, "Fold", PdFold_e::kMultiCenterFold,
         PdFold_e::kMultiCenterFold},
        {"perfect binding off", PdSlit_e::kAll, "PerfectBindMode", PdPerfectBindMode_e::kBlank,
         PdPerfectBindMode_e::kNone},
        {"perfect binding off for the cover", PdSlit_e::kFirstOnly, "PerfectBindMode",
         PdPerfectBindMode_e::k3In1, PdPerfectBindMode_e::kNone},
        {"stacker 2 sub goes for the cover", PdSlit_e::kFirstOnly, "OutputBin",
         PdOutputBin_e::kStacker2Sub, PdOutputBin_e::kAuto},
        {"post inserter front cover off", PdSlit_e::kAll, "PIFrontCoverTray",
         PdPIFrontCoverTray_e::kPITray2, PdPIFrontCoverTray_e::kNone, &kSlitting_postInserter},
        {"post inserter front cover off for the cover", PdSlit_e::kFirstOnly, "PIFrontCoverTray",
         PdPIFrontCoverTray_e::kPITray1, PdPIFrontCoverTray_e::kNone, &kSlitting_postInserter},
        {"post inserter back cover off", PdSlit_e::kAll, "PIBackCoverTray",
         PdPIBackCoverTray_e::kPITray1, PdPIBackCoverTray_e::kNone, &kSlitting_postInserter},
        {"post inserter back cover off for the cover", PdSlit_e::kFirstOnly, "PIBackCoverTray",
         PdPIBackCoverTray_e::kPITray2, PdPIBackCoverTray_e::kNone, &kSlitting_postInserter},
        {"off keeps the staple", PdSlit_e::kOff, "Staple", PdStaple_e::k2Staples,
         PdStaple_e::k2Staples},
        // Bad input: slit values beyond the options match no row.
        {"slit 3 keeps the punch", PdEnumOfNumber<PdSlit_e>(3), "Punch", PdPunch_e::k3Holes,
         PdPunch_e::k3Holes},
        {"slit 255 keeps the stacker", PdEnumOfNumber<PdSlit_e>(255), "OutputBin",
         PdOutputBin_e::kStackerAuto, PdOutputBin_e::kStackerAuto},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData const start = PdWithNamedValue(
            PdA4Job()
                .Set<DtSlit>(c.value == PdSlit_e::kOff ? PdSlit_e::kAll : PdSlit_e::kOff)
                .Build(),
            c.target, c.from);
        PdCheckRowCaseOrChain<DtSlit>(unit, start, c.value, c.target, c.from, c.to, c.options);
    }
}

PD_RULE_TEST(SlitRule, PaperSizesSlittingTakes, SlittingHold) {
    PdAllowEverySizeAndMedium const allowed;
    PdCheckSizeRepairs<DtSlit>(unit, PdPaperSizeConstraintSlit, PdA4Job().Build(),
                               {PdSlit_e::kAll, PdSlit_e::kFirstOnly});
}

// Four-position stitching is held to its list without slitting (also when slitting goes off)
// and to its list with slitting; turning the stitch off is tried before the target size.
PD_RULE_TEST(SlitRule, FourPositionStitchingFitsItsList, SlittingHold) {
    PdAllowEverySizeAndMedium const allowed;
    struct Group {
        char const* what;
        PdSlit_e slit;
        PdPaperSizeConstraint_e kind;
    };
    Group const groups[] = {
        {"off, without slitting", PdSlit_e::kOff, PdPaperSizeConstraintStitch4Positions},
        {"all sheets, with slitting", PdSlit_e::kAll, PdPaperSizeConstraintStitch4PositionsSlit},
        {"cover only, with slitting", PdSlit_e::kFirstOnly,
         PdPaperSizeConstraintStitch4PositionsSlit},
    };
    for (Group const& g : groups) {
        SCOPED_TRACE(g.what);
        PdCheckSizeRepairs<DtSlit>(unit, g.kind,
                                   PdA4Job().Set<DtStitch>(PdStitch_e::k4Positions).Build(),
                                   {g.slit}, PdV<DtStitch>(PdStitch_e::kNone));
    }
    // The other list does not apply.
    PdPaperSizeCatalogueOverride const slitList(PdPaperSizeConstraintStitch4PositionsSlit,
                                                {PdForbiddenSize(kTargetA4)});
    PdCoreData const start = PdA4Job().Set<DtStitch>(PdStitch_e::k4Positions).Build();
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const after = PdRunOnPath<DtSlit>(path, start, PdSlit_e::kOff);
        if (unit) {
            EXPECT_EQ(PdDescribeDifferences(start, after), "");
        }
    }
}

// Media slitting cannot take move the job to the automatic tray, or give slitting up through a
// nested run with 0, which still checks four-position stitching without slitting.
PD_RULE_TEST(SlitRule, MediaSlittingCannotTake, SlittingHold) {
    PdAllowEverySizeAndMedium const allowed;
    constexpr unsigned int gloss = PdNumberOf(PdMediaTypeTray1_e::kGlossLaser);
    PdMediaCatalogueOverride const noGloss(PdMediaDataConstraintSlit, {{gloss, 11, 14, 2}});
    PdPaperSizeCatalogueOverride const unslitStitch(PdPaperSizeConstraintStitch4Positions,
                                                    {PdForbiddenSize(kTargetA4)});
    PdCoreData const start = PdA4Job()
                                 .Set<DtInputSlot>(PdInputSlot_e::kTray1)
                                 .Set<DtMediaTypeTray1>(PdValueOfNumber<DtMediaTypeTray1>(gloss))
                                 .Set<DtStitch>(PdStitch_e::k4Positions)
                                 .Build();
    for (PdSlit_e const value : {PdSlit_e::kAll, PdSlit_e::kFirstOnly}) {
        for (bool const bSlotOnStack : {false, true}) {
            SCOPED_TRACE(std::string(bSlotOnStack ? "tray being set" : "tray free") + ", slit " +
                         std::to_string(PdNumberOf(value)));
            PdRuleRunInputs inputs;
            if (bSlotOnStack) inputs.beingSet = {&PdGetCoreDataMember<DtInputSlot>()};
            // Given up, the nested run finds A4 outside the unslit stitch list and turns the
            // stitch off, which keeps the size.
            PdValues const expected =
                bSlotOnStack
                    ? PdValues{PdV<DtSlit>(PdSlit_e::kOff), PdV<DtInputSlot>(PdInputSlot_e::kTray1),
                               PdV<DtStitch>(PdStitch_e::kNone),
                               PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)}
                    : PdValues{PdV<DtSlit>(value), PdV<DtInputSlot>(PdInputSlot_e::kAuto),
                               PdV<DtStitch>(PdStitch_e::k4Positions)};
            for (PdRulePath const path : kRulePaths) {
                PdCoreData const after = PdRunOnPath<DtSlit>(path, start, value, inputs);
                if (unit) {
                    EXPECT_EQ(PdDescribeDifferences(PdWith(after, expected), after), "");
                }
            }
        }
    }
}

}  // namespace
