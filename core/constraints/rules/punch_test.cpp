// The punch rule on its own: every other rule body runs the generic body, so each case shows
// what this rule decides.

#include <gtest/gtest.h>

#include <string>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/finishing_test_support.h"
#include "core/constraints/testing/record_builder.h"

namespace {

PdInstallableOptions const kNothingInstalled = PdPunchUnitAndStapler(0, 0);
PdInstallableOptions const kPunch8Finisher2 = PdPunchUnitAndStapler(8, 2);
PdInstallableOptions const kPunch8Finisher3 = PdPunchUnitAndStapler(8, 3);
PdInstallableOptions const kPunch1 = PdPunchUnitAndStapler(1, 0);
PdInstallableOptions const kPunch4 = PdPunchUnitAndStapler(4, 0);
PdInstallableOptions const kPunch5 = PdPunchUnitAndStapler(5, 0);
// Models outside the definitions' lists.
PdInstallableOptions const kUnknownModels = PdPunchUnitAndStapler(200, 201);

// Punched otherwise (or not) before the change, the target at `from`.
PdCoreData PunchStartOf(PdRowCase<DtPunch> const& c) {
    return PdWithValues(
        PdCoreDataBuilder()
            .Set<DtPunch>(c.value == PdPunch_e::kNone ? PdPunch_e::k2Holes : PdPunch_e::kNone)
            .Set<DtBinding>(PdBinding_e::kLeft)
            .Build(),
        {c.from});
}

TEST(PunchRule, RowsTakeBackWhatPunchingExcludes) {
    PdHoldOtherRuleBodies<DtPunch> const hold;
    PdAllowEverySizeAndMedium const allowed;
    PdRowCase<DtPunch> const cases[] = {
        // Four holes widening staples, and what a streampunch clears, first.
        {"no holes keep the booklet", PdPunch_e::kNone, PdV<DtLayout>(PdLayout_e::kBooklet),
         PdV<DtLayout>(PdLayout_e::kBooklet)},
        {"four holes widen narrow+ staples on punch kit 8 and finisher 2", PdPunch_e::k4Holes,
         PdV<DtStaple>(PdStaple_e::k2StaplesNarrow), PdV<DtStaple>(PdStaple_e::k2StaplesWide),
         &kPunch8Finisher2},
        {"four holes widen narrow staples", PdPunch_e::k4Holes,
         PdV<DtStaple>(PdStaple_e::k2StaplesNormal), PdV<DtStaple>(PdStaple_e::k2StaplesWide),
         &kPunch8Finisher2},
        {"without installed options the staple stays", PdPunch_e::k4Holes,
         PdV<DtStaple>(PdStaple_e::k2StaplesNarrow), PdV<DtStaple>(PdStaple_e::k2StaplesNarrow)},
        {"another finisher keeps the staple", PdPunch_e::k4Holes,
         PdV<DtStaple>(PdStaple_e::k2StaplesNormal), PdV<DtStaple>(PdStaple_e::k2StaplesNormal),
         &kPunch8Finisher3},
        {"streampunch clears the corner staple", PdPunch_e::kGBCStreampunch,
         PdV<DtStaple>(PdStaple_e::k1Staple), PdV<DtStaple>(PdStaple_e::kNone)},
        {"streampunch clears two staples", PdPunch_e::kGBCStreampunch,
         PdV<DtStaple>(PdStaple_e::k2Staples), PdV<DtStaple>(PdStaple_e::kNone)},
        {"streampunch clears the right corner", PdPunch_e::kGBCStreampunch,
         PdV<DtStaple>(PdStaple_e::k1StapleRight), PdV<DtStaple>(PdStaple_e::kNone)},
        {"streampunch drops the Z-fold", PdPunch_e::kGBCStreampunch, PdV<DtFold>(PdFold_e::kZFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"holes keep the Z-fold", PdPunch_e::k3Holes, PdV<DtFold>(PdFold_e::kZFold),
         PdV<DtFold>(PdFold_e::kZFold)},
        {"streampunch leaves the stacker", PdPunch_e::kGBCStreampunch,
         PdV<DtOutputBin>(PdOutputBin_e::kStackerAuto),
         PdV<DtOutputBin>(PdOutputBin_e::kStackerAuto), &kPunch1},
        {"streampunch leaves the inline finisher", PdPunch_e::kGBCStreampunch,
         PdV<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kTrue),
         PdV<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kTrue)},
        // Every further row.
        {"booklet off", PdPunch_e::k2Holes, PdV<DtLayout>(PdLayout_e::kBooklet),
         PdV<DtLayout>(PdLayout_e::kNone)},
        {"adhesive binding off", PdPunch_e::kGBCStreampunch, PdV<DtLayout>(PdLayout_e::kAdhBinding),
         PdV<DtLayout>(PdLayout_e::kNone)},
        {"centre fold off", PdPunch_e::k4Holes, PdV<DtFold>(PdFold_e::kCenterFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"letter fold off", PdPunch_e::k2Holes, PdV<DtFold>(PdFold_e::kLetterFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"zigzag off", PdPunch_e::k3Holes, PdV<DtFold>(PdFold_e::kZigZag),
         PdV<DtFold>(PdFold_e::kNone)},
        {"double parallel off", PdPunch_e::kGBCStreampunch, PdV<DtFold>(PdFold_e::kDoubleParallel),
         PdV<DtFold>(PdFold_e::kNone)},
        {"gate fold off", PdPunch_e::k2Holes, PdV<DtFold>(PdFold_e::kGateFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"multi letter fold off", PdPunch_e::k4Holes, PdV<DtFold>(PdFold_e::kMultiLetterFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"multi centre fold off", PdPunch_e::k3Holes, PdV<DtFold>(PdFold_e::kMultiCenterFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"ring binding off", PdPunch_e::k2Holes, PdV<DtRingBinding>(PdRingBinding_e::kTrue),
         PdV<DtRingBinding>(PdRingBinding_e::kFalse)},
        {"N-to-1 off", PdPunch_e::kGBCStreampunch, PdV<DtNTo1>(PdNTo1_e::kTrue),
         PdV<DtNTo1>(PdNTo1_e::kFalse)},
        {"face-up off", PdPunch_e::k3Holes, PdV<DtFaceUp>(PdFaceUp_e::kTrue),
         PdV<DtFaceUp>(PdFaceUp_e::kFalse)},
        {"perfect binding off with two holes", PdPunch_e::k2Holes,
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
        {"perfect binding off with three holes", PdPunch_e::k3Holes,
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k3In1),
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
        {"perfect binding off with four holes", PdPunch_e::k4Holes,
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Land),
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
        {"perfect binding off with the streampunch", PdPunch_e::kGBCStreampunch,
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Port),
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
        {"multi-folder sub tray to auto with the streampunch", PdPunch_e::kGBCStreampunch,
         PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldSub), PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
        {"multi-folder sub tray kept with holes", PdPunch_e::k2Holes,
         PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldSub),
         PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldSub), &kPunch1},
        {"post-inserter front cover off", PdPunch_e::kGBCStreampunch,
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray2),
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone)},
        {"post-inserter back cover off", PdPunch_e::kGBCStreampunch,
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray1),
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone)},
        {"post-inserter cover kept with holes", PdPunch_e::k3Holes,
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray1),
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray1)},
        {"slit off with two holes", PdPunch_e::k2Holes, PdV<DtSlit>(PdSlit_e::kAll),
         PdV<DtSlit>(PdSlit_e::kOff)},
        {"cover slit off with three holes", PdPunch_e::k3Holes, PdV<DtSlit>(PdSlit_e::kFirstOnly),
         PdV<DtSlit>(PdSlit_e::kOff)},
        {"slit off with four holes", PdPunch_e::k4Holes, PdV<DtSlit>(PdSlit_e::kAll),
         PdV<DtSlit>(PdSlit_e::kOff)},
        {"slit off with the streampunch", PdPunch_e::kGBCStreampunch,
         PdV<DtSlit>(PdSlit_e::kFirstOnly), PdV<DtSlit>(PdSlit_e::kOff)},
        {"one crease off", PdPunch_e::k2Holes, PdV<DtCrease>(PdCrease_e::k1Piece),
         PdV<DtCrease>(PdCrease_e::kOff)},
        {"two creases off", PdPunch_e::k3Holes, PdV<DtCrease>(PdCrease_e::k2Pieces),
         PdV<DtCrease>(PdCrease_e::kOff)},
        {"three creases off", PdPunch_e::k4Holes, PdV<DtCrease>(PdCrease_e::k3Pieces),
         PdV<DtCrease>(PdCrease_e::kOff)},
        {"four creases off", PdPunch_e::kGBCStreampunch, PdV<DtCrease>(PdCrease_e::k4Pieces),
         PdV<DtCrease>(PdCrease_e::kOff)},
        {"stacker auto to auto with a punch unit", PdPunch_e::k2Holes,
         PdV<DtOutputBin>(PdOutputBin_e::kStackerAuto), PdV<DtOutputBin>(PdOutputBin_e::kAuto),
         &kPunch5},
        {"stacker 1 main to auto", PdPunch_e::k3Holes,
         PdV<DtOutputBin>(PdOutputBin_e::kStacker1Main), PdV<DtOutputBin>(PdOutputBin_e::kAuto),
         &kPunch5},
        {"stacker 1 sub to auto", PdPunch_e::k4Holes, PdV<DtOutputBin>(PdOutputBin_e::kStacker1Sub),
         PdV<DtOutputBin>(PdOutputBin_e::kAuto), &kPunch5},
        {"stacker 2 main to auto", PdPunch_e::k2Holes,
         PdV<DtOutputBin>(PdOutputBin_e::kStacker2Main), PdV<DtOutputBin>(PdOutputBin_e::kAuto),
         &kPunch1},
        {"stacker 2 sub to auto", PdPunch_e::k3Holes, PdV<DtOutputBin>(PdOutputBin_e::kStacker2Sub),
         PdV<DtOutputBin>(PdOutputBin_e::kAuto), &kPunch1},
        {"saddle sub to auto", PdPunch_e::k4Holes, PdV<DtOutputBin>(PdOutputBin_e::kSaddleSub),
         PdV<DtOutputBin>(PdOutputBin_e::kAuto), &kPunch1},
        {"binder sub to auto", PdPunch_e::k2Holes, PdV<DtOutputBin>(PdOutputBin_e::kBinderSub),
         PdV<DtOutputBin>(PdOutputBin_e::kAuto), &kPunch1},
        {"stacker kept without a punch unit", PdPunch_e::k2Holes,
         PdV<DtOutputBin>(PdOutputBin_e::kStacker1Main),
         PdV<DtOutputBin>(PdOutputBin_e::kStacker1Main), &kNothingInstalled},
        {"stacker kept without installed options", PdPunch_e::k2Holes,
         PdV<DtOutputBin>(PdOutputBin_e::kStacker1Main),
         PdV<DtOutputBin>(PdOutputBin_e::kStacker1Main)},
        {"stapler sub to auto with punch kit 4", PdPunch_e::k3Holes,
         PdV<DtOutputBin>(PdOutputBin_e::kStaplerSub), PdV<DtOutputBin>(PdOutputBin_e::kAuto),
         &kPunch4},
        {"stapler sub kept with punch kit 5", PdPunch_e::k3Holes,
         PdV<DtOutputBin>(PdOutputBin_e::kStaplerSub), PdV<DtOutputBin>(PdOutputBin_e::kStaplerSub),
         &kPunch5},
        {"stapler main kept", PdPunch_e::k3Holes, PdV<DtOutputBin>(PdOutputBin_e::kStaplerMain),
         PdV<DtOutputBin>(PdOutputBin_e::kStaplerMain), &kPunch1},
        {"inline finisher off", PdPunch_e::k2Holes,
         PdV<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kTrue),
         PdV<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kFalse)},
        // Bad input: holes beyond the list match no row, unknown models compare unequal.
        {"punch 5 keeps the booklet", pd_enum_Punch::kOnePastTheOptions,
         PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtLayout>(PdLayout_e::kBooklet)},
        {"punch 255 keeps the centre fold", PdValueOfNumber<DtPunch>(255),
         PdV<DtFold>(PdFold_e::kCenterFold), PdV<DtFold>(PdFold_e::kCenterFold)},
        {"unknown models keep the staple", PdPunch_e::k4Holes,
         PdV<DtStaple>(PdStaple_e::k2StaplesNarrow), PdV<DtStaple>(PdStaple_e::k2StaplesNarrow),
         &kUnknownModels},
        {"unknown punch unit still counts as installed", PdPunch_e::k2Holes,
         PdV<DtOutputBin>(PdOutputBin_e::kStackerAuto), PdV<DtOutputBin>(PdOutputBin_e::kAuto),
         &kUnknownModels},
        {"unknown punch unit keeps the stapler sub tray", PdPunch_e::k2Holes,
         PdV<DtOutputBin>(PdOutputBin_e::kStaplerSub), PdV<DtOutputBin>(PdOutputBin_e::kStaplerSub),
         &kUnknownModels},
    };
    for (PdRowCase<DtPunch> const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCheckRowCase<DtPunch>(PunchStartOf(c), c.value, c.from, c.to, c.options);
    }
}

}  // namespace

namespace {

struct AlignmentCase {
    char const* what;
    unsigned int punch, staple, feedDir, orientation, binding;
    bool bProfile;
    unsigned int feedDirAfter, bindingAfter;
};

}  // namespace

// Holes make the binding side matter: a fixed feed against the binding goes back to automatic,
// on a paper profile the binding follows the feed instead.
TEST(PunchRule, BindingSideAlignedWithTheFinalPage) {
    PdHoldOtherRuleBodies<DtPunch> const hold;
    PdAllowEverySizeAndMedium const allowed;
    AlignmentCase const cases[] = {
        // Aligned without holes, and a profile moving the binding but never the feed, first.
        {"no holes, two staples: still aligned", 0, 4, 1, 0, 2, false, 0, 2},
        {"no holes, no staple: nothing", 0, 0, 1, 0, 2, false, 1, 2},
        {"profile: the binding moves, never the feed", 1, 0, 2, 1, 2, true, 2, 0},
        // Every further line.
        {"long edge, portrait, top", 1, 0, 1, 0, 2, false, 0, 2},
        {"short edge, portrait, left", 2, 0, 2, 0, 0, false, 0, 0},
        {"short edge, portrait, right", 3, 0, 2, 0, 1, false, 0, 1},
        {"short edge, landscape, top", 4, 0, 2, 1, 2, false, 0, 2},
        {"long edge, landscape, left", 1, 0, 1, 1, 0, false, 0, 0},
        {"long edge, landscape, right", 2, 0, 1, 1, 1, false, 0, 1},
        {"short edge, portrait, top: agreed", 1, 0, 2, 0, 2, false, 2, 2},
        {"profile, long edge, portrait: top to the side", 2, 0, 1, 0, 2, true, 1, 0},
        {"profile, short edge, portrait: side to the top", 3, 0, 2, 0, 1, true, 2, 2},
        {"profile, long edge, landscape: side to the top", 1, 0, 1, 1, 0, true, 1, 2},
        {"profile, short edge, landscape: side stays", 1, 0, 2, 1, 0, true, 2, 0},
    };
    for (AlignmentCase const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData start = PdCoreDataBuilder()
                               .Set<DtPageSize>(PdPageSize_e::kA4)
                               .Set<DtOrientation>(PdValueOfNumber<DtOrientation>(c.orientation))
                               .Set<DtPunch>(PdValueOfNumber<DtPunch>(c.punch == 0 ? 1 : 0))
                               .Set<DtStaple>(PdValueOfNumber<DtStaple>(c.staple))
                               .Set<DtBinding>(PdValueOfNumber<DtBinding>(c.binding))
                               .Set<DtFeedDir>(PdValueOfNumber<DtFeedDir>(c.feedDir))
                               .Build();
        if (c.bProfile) start = PdOnMainPaperProfile(start, c.feedDir, c.orientation);
        PdCoreData const after = PdRunFinishingChange<DtPunch>(start, c.punch);
        EXPECT_EQ(after.Member<DtFeedDir>().Enum(), PdValueOfNumber<DtFeedDir>(c.feedDirAfter));
        EXPECT_EQ(after.Member<DtBinding>().Enum(), PdValueOfNumber<DtBinding>(c.bindingAfter));
    }
}

// The hole patterns' own paper-size and media limits are repaired after the rows.
TEST(PunchRule, HolePatternsRepairPaperSizeAndMedia) {
    PdHoldOtherRuleBodies<DtPunch> const hold;
    PdAllowEverySizeAndMedium const allowed;
    PdCoreData const start = PdCoreDataBuilder()
                                 .Set<DtPageSize>(PdPageSize_e::kA4)
                                 .Set<DtInputSlot>(PdInputSlot_e::kTray2)
                                 .Set<DtMediaTypeTray2>(PdValueOfNumber<DtMediaTypeTray2>(
                                     PdNumberOf(PdMediaTypeAuto_e::kFine)))
                                 .Build();
    {
        SCOPED_TRACE("four holes on A4 they cannot take: a larger target size");
        PdPaperSizeCatalogueOverride const noA4(PdPaperSizeConstraintPunch4Holes,
                                                {PdForbiddenSize(PdTargetPaperSize_e::kA4)});
        PdCoreData const after = PdRunFinishingChange<DtPunch>(start, PdPunch_e::k4Holes);
        EXPECT_EQ(after.Member<DtTargetPaperSize>().Enum(), PdTargetPaperSize_e::kA3);
    }
    PdMediaCatalogueOverride const noFine(PdMediaDataConstraintPunch2Holes,
                                          {PdForbiddenMedium(PdMediaTypeAuto_e::kFine)});
    {
        SCOPED_TRACE("two holes on unsuitable media: the automatic tray");
        PdCoreData const after = PdRunFinishingChange<DtPunch>(start, PdPunch_e::k2Holes);
        EXPECT_EQ(PdDescribeDifferences(start, after), "InputSlot Punch");
    }
    {
        SCOPED_TRACE("two holes while the tray is chosen: the holes run again as none");
        PdCoreData const after =
            PdRunFinishingChange<DtPunch>(start, PdPunch_e::k2Holes, {nullptr, {"InputSlot"}});
        EXPECT_EQ(PdDescribeDifferences(start, after), "");
    }
}
