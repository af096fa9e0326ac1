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
PdCoreData PunchStartOf(PdRowCase const& c) {
    return PdWithNamedValue(PdCoreDataBuilder()
                                .Set<DtPunch>(PdValueOfNumber<DtPunch>(c.value == 0 ? 1 : 0))
                                .Set<DtBinding>(PdBinding_e::kLeft)
                                .Build(),
                            c.target, c.from);
}

TEST(PunchRule, RowsTakeBackWhatPunchingExcludes) {
    PdHoldOtherRuleBodies<DtPunch> const hold;
    PdAllowEverySizeAndMedium const allowed;
    PdRowCase const cases[] = {
        // The Part's edge cases first.
        {"no holes keep the booklet", 0, "Layout", 2, 2},
        {"four holes widen narrow+ staples on punch kit 8 and finisher 2", 3, "Staple", 7, 5,
         &kPunch8Finisher2},
        {"four holes widen narrow staples", 3, "Staple", 6, 5, &kPunch8Finisher2},
        {"without installed options the staple stays", 3, "Staple", 7, 7},
        {"another finisher keeps the staple", 3, "Staple", 6, 6, &kPunch8Finisher3},
        {"streampunch clears the corner staple", 4, "Staple", 3, 0},
        {"streampunch clears two staples", 4, "Staple", 4, 0},
        {"streampunch clears the right corner", 4, "Staple", 2, 0},
        {"streampunch drops the Z-fold", 4, "Fold", 2, 0},
        {"holes keep the Z-fold", 2, "Fold", 2, 2},
        {"streampunch leaves the stacker", 4, "OutputBin", 1, 1, &kPunch1},
        {"streampunch leaves the inline finisher", 4, "ThirdPartyFinisherMode", 1, 1},
        // Every further row.
        {"booklet off", 1, "Layout", 2, 0},
        {"adhesive binding off", 4, "Layout", 1, 0},
        {"centre fold off", 3, "Fold", 1, 0},
        {"letter fold off", 1, "Fold", 3, 0},
        {"zigzag off", 2, "Fold", 4, 0},
        {"double parallel off", 4, "Fold", 5, 0},
        {"gate fold off", 1, "Fold", 6, 0},
        {"multi letter fold off", 3, "Fold", 7, 0},
        {"multi centre fold off", 2, "Fold", 8, 0},
        {"ring binding off", 1, "RingBinding", 1, 0},
        {"N-to-1 off", 4, "NTo1", 1, 0},
        {"face-up off", 2, "FaceUp", 1, 0},
        {"perfect binding off with two holes", 1, "PerfectBindMode", 1, 0},
        {"perfect binding off with three holes", 2, "PerfectBindMode", 5, 0},
        {"perfect binding off with four holes", 3, "PerfectBindMode", 3, 0},
        {"perfect binding off with the streampunch", 4, "PerfectBindMode", 2, 0},
        {"multi-folder sub tray to auto with the streampunch", 4, "OutputBin", 7, 0},
        {"multi-folder sub tray kept with holes", 1, "OutputBin", 7, 7, &kPunch1},
        {"post-inserter front cover off", 4, "PIFrontCoverTray", 2, 0},
        {"post-inserter back cover off", 4, "PIBackCoverTray", 1, 0},
        {"post-inserter cover kept with holes", 2, "PIBackCoverTray", 1, 1},
        {"slit off with two holes", 1, "Slit", 1, 0},
        {"cover slit off with three holes", 2, "Slit", 2, 0},
        {"slit off with four holes", 3, "Slit", 1, 0},
        {"slit off with the streampunch", 4, "Slit", 2, 0},
        {"one crease off", 1, "Crease", 1, 0},
        {"two creases off", 2, "Crease", 2, 0},
        {"three creases off", 3, "Crease", 3, 0},
        {"four creases off", 4, "Crease", 4, 0},
        {"stacker auto to auto with a punch unit", 1, "OutputBin", 1, 0, &kPunch5},
        {"stacker 1 main to auto", 2, "OutputBin", 2, 0, &kPunch5},
        {"stacker 1 sub to auto", 3, "OutputBin", 3, 0, &kPunch5},
        {"stacker 2 main to auto", 1, "OutputBin", 4, 0, &kPunch1},
        {"stacker 2 sub to auto", 2, "OutputBin", 5, 0, &kPunch1},
        {"saddle sub to auto", 3, "OutputBin", 8, 0, &kPunch1},
        {"binder sub to auto", 1, "OutputBin", 11, 0, &kPunch1},
        {"stacker kept without a punch unit", 1, "OutputBin", 2, 2, &kNothingInstalled},
        {"stacker kept without installed options", 1, "OutputBin", 2, 2},
        {"stapler sub to auto with punch kit 4", 2, "OutputBin", 10, 0, &kPunch4},
        {"stapler sub kept with punch kit 5", 2, "OutputBin", 10, 10, &kPunch5},
        {"stapler main kept", 2, "OutputBin", 9, 9, &kPunch1},
        {"inline finisher off", 1, "ThirdPartyFinisherMode", 1, 0},
        // Bad input: holes beyond the list match no row, unknown models compare unequal.
        {"punch 5 keeps the booklet", 5, "Layout", 2, 2},
        {"punch 255 keeps the centre fold", 255, "Fold", 1, 1},
        {"unknown models keep the staple", 3, "Staple", 7, 7, &kUnknownModels},
        {"unknown punch unit still counts as installed", 1, "OutputBin", 1, 0, &kUnknownModels},
        {"unknown punch unit keeps the stapler sub tray", 1, "OutputBin", 10, 10, &kUnknownModels},
    };
    for (PdRowCase const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCheckRowCase<DtPunch>(PunchStartOf(c), c.value, c.target, c.from, c.to, c.options);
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
        // The Part's edge cases first.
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
        EXPECT_EQ(after.Member<DtFeedDir>().Val(), c.feedDirAfter);
        EXPECT_EQ(after.Member<DtBinding>().Val(), c.bindingAfter);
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
