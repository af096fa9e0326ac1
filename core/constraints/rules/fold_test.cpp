// The fold rule on its own: every other rule body holds to the generic body, so each case reads
// only what the fold rule itself decides.

#include <gtest/gtest.h>

#include <string>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/fold_test_support.h"
#include "core/model/testing/case_value.h"

namespace {

using namespace pd_fold_test;

// Chooses fold `kind` on a record of `start`; with `bOnStack` the first setting of `start` is
// being set further up the chain.
PdCoreData FoldChooseFold(PdFoldSettings const& start, PdFold_e kind, Options options,
                          bool bOnStack = false) {
    PdCoreData core = PdFoldRecord(start);
    PdCoreData const before = core;
    PdFoldTraits changed;
    PdConstrainedSetExParams params(changed, PdFoldOptionsOf(options), core);
    std::size_t const nStack = bOnStack ? 1 : 0;
    if (bOnStack)
        params.m_stack.push_back(PdDataTraitReference(start.front().Member().trait(core)));
    PdConstrainedSetWrapper<DtFold>(core, kind, params);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, nStack), "");
    return core;
}

// One setting's value before a fold is chosen, and the fold kinds (digits) that change it.
struct Probe {
    char const* what;
    PdFoldSettings start;  // the probed setting first, then what the rows look at
    Options options;
    char const* kinds;
    PdCaseNumber after;
};

// The combination each fold kind leaves: "what stages 2 and 4 require of each fold kind".
const Probe kProbes[] = {
    {"no fold turns the direction inside",
     {PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
     Options::kUnknown,
     "0",
     PdFoldDirection_e::kInside},
    {"centre fold with adhesive binding folds outside",
     {PdV<DtFoldDirection>(PdFoldDirection_e::kInside), PdV<DtLayout>(PdLayout_e::kAdhBinding)},
     Options::kUnknown,
     "1",
     PdFoldDirection_e::kOutside},
    {"multi centre fold with a booklet folds outside",
     {PdV<DtFoldDirection>(PdFoldDirection_e::kInside), PdV<DtLayout>(PdLayout_e::kBooklet)},
     Options::kUnknown,
     "8",
     PdFoldDirection_e::kOutside},
    {"adhesive binding",
     {PdV<DtLayout>(PdLayout_e::kAdhBinding)},
     Options::kUnknown,
     "2345678",
     PdLayout_e::kNone},
    {"booklet",
     {PdV<DtLayout>(PdLayout_e::kBooklet)},
     Options::kUnknown,
     "234567",
     PdLayout_e::kNone},
    {"separation", {PdV<DtSeparation>(PdSeparation_e::kTrue)}, Options::kUnknown, "12345678", 0},
    {"grouped collation",
     {PdV<DtCollate>(PdCollate_e::kGroup)},
     Options::kUnknown,
     "78",
     PdCollate_e::kSort},
    {"grouped collation with stapler model 3",
     {PdV<DtCollate>(PdCollate_e::kGroup)},
     Options::kStapler3,
     "378",
     PdCollate_e::kSort},
    {"one corner staple",
     {PdV<DtStaple>(PdStaple_e::k1Staple)},
     Options::kUnknown,
     "1345678",
     PdStaple_e::kNone},
    {"two staples",
     {PdV<DtStaple>(PdStaple_e::k2Staples)},
     Options::kUnknown,
     "1345678",
     PdStaple_e::kNone},
    {"two wide staples",
     {PdV<DtStaple>(PdStaple_e::k2StaplesWide)},
     Options::kUnknown,
     "1345678",
     PdStaple_e::kNone},
    {"two holes",
     {PdV<DtPunch>(PdPunch_e::k2Holes)},
     Options::kUnknown,
     "1345678",
     PdPunch_e::kNone},
    {"four holes",
     {PdV<DtPunch>(PdPunch_e::k4Holes)},
     Options::kUnknown,
     "1345678",
     PdPunch_e::kNone},
    {"comb punch",
     {PdV<DtPunch>(PdPunch_e::kGBCStreampunch)},
     Options::kUnknown,
     "12345678",
     PdPunch_e::kNone},
    {"trim", {PdV<DtTrim>(PdTrim_e::kTrue)}, Options::kUnknown, "01234567", 0},
    {"stitch folded inside",
     {PdV<DtStitch>(PdStitch_e::k2Positions), PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
     Options::kUnknown,
     "012345678",
     PdStitch_e::kNone},
    {"stitch folded outside",
     {PdV<DtStitch>(PdStitch_e::k4Positions), PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
     Options::kUnknown,
     "01234567",
     PdStitch_e::kNone},
    {"ring binding",
     {PdV<DtRingBinding>(PdRingBinding_e::kTrue)},
     Options::kUnknown,
     "12345678",
     0},
    {"offset copies without options",
     {PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue)},
     Options::kUnknown,
     "345678",
     0},
    {"offset copies with options but no stapler model 2",
     {PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue)},
     Options::kNothing,
     "2345678",
     0},
    {"offset copies with stapler model 2",
     {PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue)},
     Options::kStapler2,
     "345678",
     0},
    {"offset pages", {PdV<DtOffsetPages>(PdOffsetPages_e::kTrue)}, Options::kNothing, "345678", 0},
    {"N-to-1 folded outside",
     {PdV<DtNTo1>(PdNTo1_e::kTrue), PdV<DtFoldDirection>(PdFoldDirection_e::kOutside),
      PdV<DtFaceUp>(PdFaceUp_e::kTrue)},
     Options::kUnknown,
     "1245678",
     0},
    {"N-to-1 with multi-folder model 1",
     {PdV<DtNTo1>(PdNTo1_e::kTrue), PdV<DtFoldDirection>(PdFoldDirection_e::kInside),
      PdV<DtFaceUp>(PdFaceUp_e::kTrue)},
     Options::kMultiFolder1,
     "123456",
     0},
    {"N-to-1 with multi-folder model 2",
     {PdV<DtNTo1>(PdNTo1_e::kTrue), PdV<DtFoldDirection>(PdFoldDirection_e::kInside),
      PdV<DtFaceUp>(PdFaceUp_e::kTrue)},
     Options::kMultiFolder2,
     "123456",
     0},
    {"N-to-1 outside with stapler model 3",
     {PdV<DtNTo1>(PdNTo1_e::kTrue), PdV<DtFoldDirection>(PdFoldDirection_e::kOutside),
      PdV<DtFaceUp>(PdFaceUp_e::kTrue)},
     Options::kStapler3,
     "12345678",
     0},
    {"normal order folded inside",
     {PdV<DtNTo1>(PdNTo1_e::kFalse), PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
     Options::kUnknown,
     "78",
     1},
    {"normal order inside with stapler model 3",
     {PdV<DtNTo1>(PdNTo1_e::kFalse), PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
     Options::kStapler3,
     "378",
     1},
    {"face-down folded inside",
     {PdV<DtFaceUp>(PdFaceUp_e::kFalse), PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
     Options::kUnknown,
     "1345678",
     1},
    {"face-up folded outside",
     {PdV<DtFaceUp>(PdFaceUp_e::kTrue), PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
     Options::kUnknown,
     "12345678",
     0},
    {"face-up folded inside",
     {PdV<DtFaceUp>(PdFaceUp_e::kTrue), PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
     Options::kUnknown,
     "2",
     0},
    {"perfect binding",
     {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k2In1)},
     Options::kUnknown,
     "1345678",
     PdPerfectBindMode_e::kNone},
    {"perfect binding crease",
     {PdV<DtPerfectBindCrease>(PdPerfectBindCrease_e::kBoth)},
     Options::kUnknown,
     "2",
     PdPerfectBindCrease_e::kNone},
    {"perfect binding slit",
     {PdV<DtPerfectBindSlit>(PdPerfectBindSlit_e::kTrue)},
     Options::kUnknown,
     "2",
     0},
    {"stacker automatic",
     {PdV<DtOutputBin>(PdOutputBin_e::kStackerAuto)},
     Options::kUnknown,
     "345678",
     PdOutputBin_e::kAuto},
    {"stacker 1 main",
     {PdV<DtOutputBin>(PdOutputBin_e::kStacker1Main)},
     Options::kUnknown,
     "12345678",
     PdOutputBin_e::kAuto},
    {"multi-folder main",
     {PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldMain)},
     Options::kUnknown,
     "78",
     PdOutputBin_e::kAuto},
    {"multi-folder sub",
     {PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldSub)},
     Options::kUnknown,
     "01278",
     PdOutputBin_e::kAuto},
    {"saddle sub",
     {PdV<DtOutputBin>(PdOutputBin_e::kSaddleSub)},
     Options::kUnknown,
     "345678",
     PdOutputBin_e::kAuto},
    {"stapler main",
     {PdV<DtOutputBin>(PdOutputBin_e::kStaplerMain)},
     Options::kUnknown,
     "345678",
     PdOutputBin_e::kAuto},
    {"stapler sub with ring-binder model 3",
     {PdV<DtOutputBin>(PdOutputBin_e::kStaplerSub)},
     Options::kRingBinder3,
     "12345678",
     PdOutputBin_e::kAuto},
    {"binder sub without options",
     {PdV<DtOutputBin>(PdOutputBin_e::kBinderSub)},
     Options::kUnknown,
     "1345678",
     PdOutputBin_e::kAuto},
    {"binder sub with nothing installed",
     {PdV<DtOutputBin>(PdOutputBin_e::kBinderSub)},
     Options::kNothing,
     "78",
     PdOutputBin_e::kAuto},
    {"binder sub with a stacker",
     {PdV<DtOutputBin>(PdOutputBin_e::kBinderSub)},
     Options::kStacker,
     "1345678",
     PdOutputBin_e::kAuto},
    {"binder sub with saddle stitcher model 1",
     {PdV<DtOutputBin>(PdOutputBin_e::kBinderSub)},
     Options::kSaddle1,
     "1345678",
     PdOutputBin_e::kAuto},
    {"binder sub with saddle stitcher model 2",
     {PdV<DtOutputBin>(PdOutputBin_e::kBinderSub)},
     Options::kSaddle2,
     "1345678",
     PdOutputBin_e::kAuto},
    {"third-party finisher bin",
     {PdV<DtOutputBin>(PdOutputBin_e::kThirdPartyFinisher)},
     Options::kUnknown,
     "",
     PdOutputBin_e::kAuto},
    {"one crease", {PdV<DtCrease>(PdCrease_e::k1Piece)}, Options::kUnknown, "1234567", 0},
    {"two creases", {PdV<DtCrease>(PdCrease_e::k2Pieces)}, Options::kUnknown, "1234568", 0},
    {"four creases", {PdV<DtCrease>(PdCrease_e::k4Pieces)}, Options::kUnknown, "12345678", 0},
    {"front crease side, no crease, inside",
     {PdV<DtCreaseSide>(PdCreaseSide_e::kFront), PdV<DtCrease>(PdCrease_e::kOff),
      PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
     Options::kUnknown,
     "78",
     1},
    {"back crease side, one crease, inside",
     {PdV<DtCreaseSide>(PdCreaseSide_e::kBack), PdV<DtCrease>(PdCrease_e::k1Piece),
      PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
     Options::kUnknown,
     "8",
     0},
    {"back crease side, two creases, inside",
     {PdV<DtCreaseSide>(PdCreaseSide_e::kBack), PdV<DtCrease>(PdCrease_e::k2Pieces),
      PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
     Options::kUnknown,
     "7",
     0},
    {"front crease side, one crease, outside",
     {PdV<DtCreaseSide>(PdCreaseSide_e::kFront), PdV<DtCrease>(PdCrease_e::k1Piece),
      PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
     Options::kUnknown,
     "78",
     1},
    {"slit of the first sheet",
     {PdV<DtSlit>(PdSlit_e::kFirstOnly)},
     Options::kUnknown,
     "1234567",
     PdSlit_e::kOff},
    {"slit of every sheet",
     {PdV<DtSlit>(PdSlit_e::kAll)},
     Options::kUnknown,
     "123456",
     PdSlit_e::kOff},
    {"post-inserter front cover without options",
     {PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1)},
     Options::kUnknown,
     "",
     0},
    {"post-inserter front cover with saddle stitcher model 1",
     {PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1)},
     Options::kPostInserterSaddle1,
     "78",
     0},
    {"post-inserter back cover with saddle stitcher model 2",
     {PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2)},
     Options::kPostInserterSaddle2,
     "78",
     0},
    {"third-party finisher",
     {PdV<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kTrue)},
     Options::kUnknown,
     "123456",
     0},
    {"poster",
     {PdV<DtPosterPrint>(PdPosterPrint_e::kDivided)},
     Options::kUnknown,
     "12345678",
     PdPosterPrint_e::kOff},
};

TEST(FoldRule, EachKindLeavesTheCombinationItsRowsRequire) {
    PdHoldOtherRuleBodies<DtFold> const hold;
    PdFoldCataloguesAllowAll const anything;
    for (Probe const& p : kProbes) {
        for (PdFold_e const kind : PdEnumRange(PdFold_e::kNone, PdFold_e::kMultiCenterFold)) {
            PdCoreData const after = FoldChooseFold(p.start, kind, p.options);
            bool const bChanged =
                std::string(p.kinds).find(char('0' + PdNumberOf(kind))) != std::string::npos;
            EXPECT_EQ(PdGetMemberNumber(after, p.start.front().Member()),
                      bChanged ? static_cast<long long>(p.after) : p.start.front().Number())
                << p.what << ", fold " << PdNumberOf(kind);
        }
    }
}

TEST(FoldRule, SettingsBeingSetKeepTheirValues) {
    PdHoldOtherRuleBodies<DtFold> const hold;
    PdFoldCataloguesAllowAll const anything;
    for (Probe const& p : kProbes) {
        for (PdFold_e const kind : PdEnumRange(PdFold_e::kNone, PdFold_e::kMultiCenterFold)) {
            PdCoreData const after = FoldChooseFold(p.start, kind, p.options, true);
            EXPECT_EQ(PdGetMemberNumber(after, p.start.front().Member()), p.start.front().Number())
                << p.what << ", fold " << PdNumberOf(kind);
        }
    }
}

TEST(FoldRule, TheSameFoldAgainRunsEveryStageAndLeavesNoChange) {
    PdHoldOtherRuleBodies<DtFold> const hold;
    PdFoldCataloguesAllowAll const anything;
    PdCoreData core =
        PdFoldRecord({PdV<DtFold>(PdFold_e::kCenterFold), PdV<DtPunch>(PdPunch_e::k2Holes)});
    PdCoreData const before = core;
    PdFoldTraits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdConstrainedSetWrapper<DtFold>(core, PdFold_e::kCenterFold, params);
    EXPECT_EQ(core.Member<DtPunch>().Enum(), PdPunch_e::kNone);
    EXPECT_EQ(PdCountInTraits(changed, core.Member<DtFold>()), 0);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
}

// Values beyond the fold's options come only from a record that was not verified.
TEST(FoldRule, UnknownFoldsMatchNoRow) {
    PdHoldOtherRuleBodies<DtFold> const hold;
    PdFoldCataloguesAllowAll const anything;
    PdFoldSettings const start = {PdV<DtFoldDirection>(PdFoldDirection_e::kOutside),
                                  PdV<DtSeparation>(PdSeparation_e::kTrue),
                                  PdV<DtTrim>(PdTrim_e::kTrue),
                                  PdV<DtStitch>(PdStitch_e::k2Positions),
                                  PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldSub),
                                  PdV<DtPosterPrint>(PdPosterPrint_e::kCentral),
                                  PdV<DtCrease>(PdCrease_e::k1Piece)};
    for (unsigned const kind : {9u, 200u, 255u}) {
        for (Options const options : {Options::kUnknown, Options::kNothing, Options::kStapler3}) {
            PdCoreData const after = FoldChooseFold(start, PdEnumOfNumber<PdFold_e>(kind), options);
            EXPECT_EQ(PdDescribeDifferences(PdFoldRecord(start), after), "Fold") << kind;
        }
    }
}

}  // namespace
