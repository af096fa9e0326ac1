// The fold rule on its own: every other rule body holds to the generic body, so each case reads
// only what the fold rule itself decides.

#include <gtest/gtest.h>

#include <string>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/fold_test_support.h"
#include "core/model/testing/case_value.h"
#include "core/model/testing/value_text.h"

namespace {

using namespace pd_fold_test;

// Chooses fold `kind` on a record of `start`; with `bOnStack` the first setting of `start` is
// being set further up the chain.
PdCoreData FoldChooseFold(PdFoldSettings const& start, PdFold_e kind, Options options,
                          bool bOnStack = false) {
    // Each call builds its own record, so what one fold kind changes cannot leak into the next
    // kind or the next row.
    PdCoreData core = PdA4PortraitRecord(start);
    // The snapshot has to be taken before the wrapper runs, because the checker compares the
    // record's two states and core is changed in place.
    PdCoreData const before = core;
    // Filled through params during the set and read by the checker afterwards, so it is declared
    // ahead of params and outlives it.
    PdFoldTraits changed;
    // PdFoldOptionsOf gives a null pointer for kUnknown and otherwise a pointer into a static
    // array, so the options stay valid for as long as params needs them.
    PdConstrainedSetExParams params(changed, PdFoldOptionsOf(options), core);
    // The depth is fixed here instead of being read from params.m_stack after the call, so an
    // entry left behind by the rule could not alter the number handed to the checker.
    std::size_t const nStack = bOnStack ? 1 : 0;
    // The entry must be on the stack before the fold is set, since that is how the rule learns
    // that the setting may not be touched. Only the first element of start is pushed; the other
    // settings stay free to change. This relies on start not being empty, as front() on an empty
    // vector is undefined.
    if (bOnStack)
        params.m_stack.push_back(PdDataTraitReference(start.front().Member().trait(core)));
    PdConstrainedSetWrapper<DtFold>(core, kind, params);
    // An empty string means that the checker found nothing to report. EXPECT is used because the
    // ASSERT macros return without a value and so do not compile in a function that returns a
    // record; after a failure the caller still gets the record and makes its own checks.
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, nStack), "");
    return core;
}

// One setting's value before a fold is chosen, and the fold kinds (digits) that change it.
struct Probe {
    // Read only for failure messages, where it tells which row of the table failed.
    char const* what;
    // Must hold at least one pair, because the tests take front() as the probed setting. The order
    // of the rest carries no such meaning. The later pairs pin down what the outcome depends on: a
    // stitch is removed by fold 8 when the direction is inside but survives it when the direction
    // is outside.
    PdFoldSettings start;  // the probed setting first, then what the rows look at
    // The same start can give different results under different options. Grouped collation is
    // changed by folds 7 and 8 with kUnknown, and also by fold 3 with kStapler3. kUnknown and
    // kNothing are distinct cases too: offset copies survive fold 2 under the first and not under
    // the second.
    Options options;
    // A digit left out is a claim as well: that fold must leave the value as it was. An empty
    // string therefore says that no kind changes the setting, as in the row for the third-party
    // finisher bin.
    char const* kinds;
    // One value serves every digit in kinds, so a setting that moves to different values needs a
    // row for each. The direction has one row where fold 0 turns it inside and others where folds
    // 1 and 8 turn it outside. Where kinds is empty, this value is never expected in a record, but
    // it must still name the probed setting.
    PdCaseValue after;  // the probed setting's value where a kind changes it
};

// The combination each fold kind leaves: "what stages 2 and 4 require of each fold kind".
const Probe kProbes[] = {
    {"no fold turns the direction inside",
     {PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
     Options::kUnknown,
     "0",
     PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
    {"centre fold with adhesive binding folds outside",
     {PdV<DtFoldDirection>(PdFoldDirection_e::kInside), PdV<DtLayout>(PdLayout_e::kAdhBinding)},
     Options::kUnknown,
     "1",
     PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
    {"multi centre fold with a booklet folds outside",
     {PdV<DtFoldDirection>(PdFoldDirection_e::kInside), PdV<DtLayout>(PdLayout_e::kBooklet)},
     Options::kUnknown,
     "8",
     PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
    {"adhesive binding",
     {PdV<DtLayout>(PdLayout_e::kAdhBinding)},
     Options::kUnknown,
     "2345678",
     PdV<DtLayout>(PdLayout_e::kNone)},
    {"booklet",
     {PdV<DtLayout>(PdLayout_e::kBooklet)},
     Options::kUnknown,
     "234567",
     PdV<DtLayout>(PdLayout_e::kNone)},
    {"separation",
     {PdV<DtSeparation>(PdSeparation_e::kTrue)},
     Options::kUnknown,
     "12345678",
     PdV<DtSeparation>(PdSeparation_e::kFalse)},
    {"grouped collation",
     {PdV<DtCollate>(PdCollate_e::kGroup)},
     Options::kUnknown,
     "78",
     PdV<DtCollate>(PdCollate_e::kSort)},
    {"grouped collation with stapler model 3",
     {PdV<DtCollate>(PdCollate_e::kGroup)},
     Options::kStapler3,
     "378",
     PdV<DtCollate>(PdCollate_e::kSort)},
    {"one corner staple",
     {PdV<DtStaple>(PdStaple_e::k1Staple)},
     Options::kUnknown,
     "1345678",
     PdV<DtStaple>(PdStaple_e::kNone)},
    {"two staples",
     {PdV<DtStaple>(PdStaple_e::k2Staples)},
     Options::kUnknown,
     "1345678",
     PdV<DtStaple>(PdStaple_e::kNone)},
    {"two wide staples",
     {PdV<DtStaple>(PdStaple_e::k2StaplesWide)},
     Options::kUnknown,
     "1345678",
     PdV<DtStaple>(PdStaple_e::kNone)},
    {"two holes",
     {PdV<DtPunch>(PdPunch_e::k2Holes)},
     Options::kUnknown,
     "1345678",
     PdV<DtPunch>(PdPunch_e::kNone)},
    {"four holes",
     {PdV<DtPunch>(PdPunch_e::k4Holes)},
     Options::kUnknown,
     "1345678",
     PdV<DtPunch>(PdPunch_e::kNone)},
    {"comb punch",
     {PdV<DtPunch>(PdPunch_e::kGBCStreampunch)},
     Options::kUnknown,
     "12345678",
     PdV<DtPunch>(PdPunch_e::kNone)},
    {"trim",
     {PdV<DtTrim>(PdTrim_e::kTrue)},
     Options::kUnknown,
     "01234567",
     PdV<DtTrim>(PdTrim_e::kFalse)},
    {"stitch folded inside",
     {PdV<DtStitch>(PdStitch_e::k2Positions), PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
     Options::kUnknown,
     "012345678",
     PdV<DtStitch>(PdStitch_e::kNone)},
    {"stitch folded outside",
     {PdV<DtStitch>(PdStitch_e::k4Positions), PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
     Options::kUnknown,
     "01234567",
     PdV<DtStitch>(PdStitch_e::kNone)},
    {"ring binding",
     {PdV<DtRingBinding>(PdRingBinding_e::kTrue)},
     Options::kUnknown,
     "12345678",
     PdV<DtRingBinding>(PdRingBinding_e::kFalse)},
    {"offset copies without options",
     {PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue)},
     Options::kUnknown,
     "345678",
     PdV<DtOffsetCopies>(PdOffsetCopies_e::kFalse)},
    {"offset copies with options but no stapler model 2",
     {PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue)},
     Options::kNothing,
     "2345678",
     PdV<DtOffsetCopies>(PdOffsetCopies_e::kFalse)},
    {"offset copies with stapler model 2",
     {PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue)},
     Options::kStapler2,
     "345678",
     PdV<DtOffsetCopies>(PdOffsetCopies_e::kFalse)},
    {"offset pages",
     {PdV<DtOffsetPages>(PdOffsetPages_e::kTrue)},
     Options::kNothing,
     "345678",
     PdV<DtOffsetPages>(PdOffsetPages_e::kFalse)},
    {"N-to-1 folded outside",
     {PdV<DtNTo1>(PdNTo1_e::kTrue), PdV<DtFoldDirection>(PdFoldDirection_e::kOutside),
      PdV<DtFaceUp>(PdFaceUp_e::kTrue)},
     Options::kUnknown,
     "1245678",
     PdV<DtNTo1>(PdNTo1_e::kFalse)},
    {"N-to-1 with multi-folder model 1",
     {PdV<DtNTo1>(PdNTo1_e::kTrue), PdV<DtFoldDirection>(PdFoldDirection_e::kInside),
      PdV<DtFaceUp>(PdFaceUp_e::kTrue)},
     Options::kMultiFolder1,
     "123456",
     PdV<DtNTo1>(PdNTo1_e::kFalse)},
    {"N-to-1 with multi-folder model 2",
     {PdV<DtNTo1>(PdNTo1_e::kTrue), PdV<DtFoldDirection>(PdFoldDirection_e::kInside),
      PdV<DtFaceUp>(PdFaceUp_e::kTrue)},
     Options::kMultiFolder2,
     "123456",
     PdV<DtNTo1>(PdNTo1_e::kFalse)},
    {"N-to-1 outside with stapler model 3",
     {PdV<DtNTo1>(PdNTo1_e::kTrue), PdV<DtFoldDirection>(PdFoldDirection_e::kOutside),
      PdV<DtFaceUp>(PdFaceUp_e::kTrue)},
     Options::kStapler3,
     "12345678",
     PdV<DtNTo1>(PdNTo1_e::kFalse)},
    {"normal order folded inside",
     {PdV<DtNTo1>(PdNTo1_e::kFalse), PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
     Options::kUnknown,
     "78",
     PdV<DtNTo1>(PdNTo1_e::kTrue)},
    {"normal order inside with stapler model 3",
     {PdV<DtNTo1>(PdNTo1_e::kFalse), PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
     Options::kStapler3,
     "378",
     PdV<DtNTo1>(PdNTo1_e::kTrue)},
    {"face-down folded inside",
     {PdV<DtFaceUp>(PdFaceUp_e::kFalse), PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
     Options::kUnknown,
     "1345678",
     PdV<DtFaceUp>(PdFaceUp_e::kTrue)},
    {"face-up folded outside",
     {PdV<DtFaceUp>(PdFaceUp_e::kTrue), PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
     Options::kUnknown,
     "12345678",
     PdV<DtFaceUp>(PdFaceUp_e::kFalse)},
    {"face-up folded inside",
     {PdV<DtFaceUp>(PdFaceUp_e::kTrue), PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
     Options::kUnknown,
     "2",
     PdV<DtFaceUp>(PdFaceUp_e::kFalse)},
    {"perfect binding",
     {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k2In1)},
     Options::kUnknown,
     "1345678",
     PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
    {"perfect binding crease",
     {PdV<DtPerfectBindCrease>(PdPerfectBindCrease_e::kBoth)},
     Options::kUnknown,
     "2",
     PdV<DtPerfectBindCrease>(PdPerfectBindCrease_e::kNone)},
    {"perfect binding slit",
     {PdV<DtPerfectBindSlit>(PdPerfectBindSlit_e::kTrue)},
     Options::kUnknown,
     "2",
     PdV<DtPerfectBindSlit>(PdPerfectBindSlit_e::kFalse)},
    {"stacker automatic",
     {PdV<DtOutputBin>(PdOutputBin_e::kStackerAuto)},
     Options::kUnknown,
     "345678",
     PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
    {"stacker 1 main",
     {PdV<DtOutputBin>(PdOutputBin_e::kStacker1Main)},
     Options::kUnknown,
     "12345678",
     PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
    {"multi-folder main",
     {PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldMain)},
     Options::kUnknown,
     "78",
     PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
    {"multi-folder sub",
     {PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldSub)},
     Options::kUnknown,
     "01278",
     PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
    {"saddle sub",
     {PdV<DtOutputBin>(PdOutputBin_e::kSaddleSub)},
     Options::kUnknown,
     "345678",
     PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
    {"stapler main",
     {PdV<DtOutputBin>(PdOutputBin_e::kStaplerMain)},
     Options::kUnknown,
     "345678",
     PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
    {"stapler sub with ring-binder model 3",
     {PdV<DtOutputBin>(PdOutputBin_e::kStaplerSub)},
     Options::kRingBinder3,
     "12345678",
     PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
    {"binder sub without options",
     {PdV<DtOutputBin>(PdOutputBin_e::kBinderSub)},
     Options::kUnknown,
     "1345678",
     PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
    {"binder sub with nothing installed",
     {PdV<DtOutputBin>(PdOutputBin_e::kBinderSub)},
     Options::kNothing,
     "78",
     PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
    {"binder sub with a stacker",
     {PdV<DtOutputBin>(PdOutputBin_e::kBinderSub)},
     Options::kStacker,
     "1345678",
     PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
    {"binder sub with saddle stitcher model 1",
     {PdV<DtOutputBin>(PdOutputBin_e::kBinderSub)},
     Options::kSaddle1,
     "1345678",
     PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
    {"binder sub with saddle stitcher model 2",
     {PdV<DtOutputBin>(PdOutputBin_e::kBinderSub)},
     Options::kSaddle2,
     "1345678",
     PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
    {"third-party finisher bin",
     {PdV<DtOutputBin>(PdOutputBin_e::kThirdPartyFinisher)},
     Options::kUnknown,
     "",
     PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
    {"one crease",
     {PdV<DtCrease>(PdCrease_e::k1Piece)},
     Options::kUnknown,
     "1234567",
     PdV<DtCrease>(PdCrease_e::kOff)},
    {"two creases",
     {PdV<DtCrease>(PdCrease_e::k2Pieces)},
     Options::kUnknown,
     "1234568",
     PdV<DtCrease>(PdCrease_e::kOff)},
    {"four creases",
     {PdV<DtCrease>(PdCrease_e::k4Pieces)},
     Options::kUnknown,
     "12345678",
     PdV<DtCrease>(PdCrease_e::kOff)},
    {"front crease side, no crease, inside",
     {PdV<DtCreaseSide>(PdCreaseSide_e::kFront), PdV<DtCrease>(PdCrease_e::kOff),
      PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
     Options::kUnknown,
     "78",
     PdV<DtCreaseSide>(PdCreaseSide_e::kBack)},
    {"back crease side, one crease, inside",
     {PdV<DtCreaseSide>(PdCreaseSide_e::kBack), PdV<DtCrease>(PdCrease_e::k1Piece),
      PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
     Options::kUnknown,
     "8",
     PdV<DtCreaseSide>(PdCreaseSide_e::kFront)},
    {"back crease side, two creases, inside",
     {PdV<DtCreaseSide>(PdCreaseSide_e::kBack), PdV<DtCrease>(PdCrease_e::k2Pieces),
      PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
     Options::kUnknown,
     "7",
     PdV<DtCreaseSide>(PdCreaseSide_e::kFront)},
    {"front crease side, one crease, outside",
     {PdV<DtCreaseSide>(PdCreaseSide_e::kFront), PdV<DtCrease>(PdCrease_e::k1Piece),
      PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
     Options::kUnknown,
     "78",
     PdV<DtCreaseSide>(PdCreaseSide_e::kBack)},
    {"slit of the first sheet",
     {PdV<DtSlit>(PdSlit_e::kFirstOnly)},
     Options::kUnknown,
     "1234567",
     PdV<DtSlit>(PdSlit_e::kOff)},
    {"slit of every sheet",
     {PdV<DtSlit>(PdSlit_e::kAll)},
     Options::kUnknown,
     "123456",
     PdV<DtSlit>(PdSlit_e::kOff)},
    {"post-inserter front cover without options",
     {PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1)},
     Options::kUnknown,
     "",
     PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone)},
    {"post-inserter front cover with saddle stitcher model 1",
     {PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1)},
     Options::kPostInserterSaddle1,
     "78",
     PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone)},
    {"post-inserter back cover with saddle stitcher model 2",
     {PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2)},
     Options::kPostInserterSaddle2,
     "78",
     PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone)},
    {"third-party finisher",
     {PdV<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kTrue)},
     Options::kUnknown,
     "123456",
     PdV<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kFalse)},
    {"poster",
     {PdV<DtPosterPrint>(PdPosterPrint_e::kDivided)},
     Options::kUnknown,
     "12345678",
     PdV<DtPosterPrint>(PdPosterPrint_e::kOff)},
};

// Runs every row against every fold kind and checks both outcomes: the listed kinds produce the
// row's new value, and the others keep the starting one. A rule that changes too much fails here
// just as one that changes too little does.
TEST(FoldRule, EachKindLeavesTheCombinationItsRowsRequire) {
    // Needs a name: an unnamed temporary would be destroyed at the end of this statement, and the
    // loops below would run without it.
    PdHoldOtherRuleBodies<DtFold> const hold;
    // Replaces the fold, crease, staple and stitch catalogues with empty lists while it lives, so
    // the paper and media of the A4 record cannot decide any case.
    PdFoldCataloguesAllowAll const anything;
    for (Probe const& p : kProbes) {
        // kNone belongs in the range because choosing no fold has effects of its own: the trim row
        // and both stitch rows list the digit 0.
        for (PdFold_e const kind : PdEnumRange(PdFold_e::kNone, PdFold_e::kMultiCenterFold)) {
            PdCoreData const after = FoldChooseFold(p.start, kind, p.options);
            // Turns the kind's number into its digit and looks it up. Kind 3 becomes '3', which is
            // found in "378" but not in "78". This works for the numbers 0 to 9 only; a kind
            // numbered 10 would become ':', match no row and be expected to change nothing.
            bool const bChanged =
                std::string(p.kinds).find(char('0' + PdNumberOf(kind))) != std::string::npos;
            // Guards the table itself. Numbers of two different settings could agree by chance, so
            // a row whose new value names another setting than its first start value must fail.
            // The comparison is by address, which relies on Member() returning the same object for
            // the same setting.
            EXPECT_EQ(&p.after.Member(), &p.start.front().Member()) << p.what;
            // For the row "two creases" with kinds "1234568", fold 8 must leave kOff while fold 7
            // must leave k2Pieces. Only the probed setting is compared here; the record as a whole
            // goes through the checker inside FoldChooseFold.
            EXPECT_EQ(PdGetMemberNumber(after, p.start.front().Member()),
                      bChanged ? p.after.Number() : p.start.front().Number())
                << p.what << ", fold " << PdEnumText(kind);
        }
    }
}

// Reuses the same table with the probed setting marked as being set further up the chain. The fold
// rule must then leave it alone for every kind, so the kinds and after columns play no part.
TEST(FoldRule, SettingsBeingSetKeepTheirValues) {
    PdHoldOtherRuleBodies<DtFold> const hold;
    PdFoldCataloguesAllowAll const anything;
    for (Probe const& p : kProbes) {
        for (PdFold_e const kind : PdEnumRange(PdFold_e::kNone, PdFold_e::kMultiCenterFold)) {
            // The final argument puts the probed setting on the stack. In a row such as centre
            // fold with adhesive binding, the direction is held in this way while the layout may
            // still be changed by the rule.
            PdCoreData const after = FoldChooseFold(p.start, kind, p.options, true);
            // The starting number is expected even for kinds the row lists. Fold 1 clears the trim
            // in the test above, but here the trim has to remain kTrue.
            EXPECT_EQ(PdGetMemberNumber(after, p.start.front().Member()), p.start.front().Number())
                << p.what << ", fold " << PdEnumText(kind);
        }
    }
}

// Choosing the value already held must not be a shortcut: the rule still has to repair settings
// that do not go with the fold, without reporting the fold itself as changed.
TEST(FoldRule, TheSameFoldAgainRunsEveryStageAndLeavesNoChange) {
    PdHoldOtherRuleBodies<DtFold> const hold;
    PdFoldCataloguesAllowAll const anything;
    // Starts from a pair the rule does not leave behind: the "two holes" row lists digit 1, the
    // centre fold, among the kinds that remove the punch.
    PdCoreData core =
        PdA4PortraitRecord({PdV<DtFold>(PdFold_e::kCenterFold), PdV<DtPunch>(PdPunch_e::k2Holes)});
    PdCoreData const before = core;
    // The steps of FoldChooseFold are spelled out in this test because it has to read the list of
    // changes, which that function keeps to itself.
    PdFoldTraits changed;
    // The null pointer is the same case as Options::kUnknown, under which the "two holes" row was
    // written.
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdConstrainedSetWrapper<DtFold>(core, PdFold_e::kCenterFold, params);
    // The punch can only have gone through the rule's own stages, as the fold was set to the value
    // it already had.
    EXPECT_EQ(core.Member<DtPunch>().Enum(), PdPunch_e::kNone);
    // The list names settings that really changed, so the fold must be missing from it although it
    // was the setting asked for.
    EXPECT_EQ(PdCountInTraits(changed, core.Member<DtFold>()), 0);
    // The depth is 0 because nothing was pushed on the stack before the call.
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
}

// Values beyond the fold's options come only from a record that was not verified.
TEST(FoldRule, UnknownFoldsMatchNoRow) {
    PdHoldOtherRuleBodies<DtFold> const hold;
    PdFoldCataloguesAllowAll const anything;
    // Separation is changed by folds 1 to 8 and trim by folds 0 to 7, so an unknown number wrongly
    // handled as any known kind would show up as an extra difference. The other settings widen the
    // net to more of the rule's rows.
    PdFoldSettings const start = {PdV<DtFoldDirection>(PdFoldDirection_e::kOutside),
                                  PdV<DtSeparation>(PdSeparation_e::kTrue),
                                  PdV<DtTrim>(PdTrim_e::kTrue),
                                  PdV<DtStitch>(PdStitch_e::k2Positions),
                                  PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldSub),
                                  PdV<DtPosterPrint>(PdPosterPrint_e::kCentral),
                                  PdV<DtCrease>(PdCrease_e::k1Piece)};
    // The value 9 comes directly after the last digit used in the table, which catches a bound
    // that is off by one; 200 and 255 lie far beyond it.
    for (unsigned const kind : {9u, 200u, 255u}) {
        // Covers a null options pointer, options with nothing installed, and an installed stapler,
        // since some rows of the rule apply only with certain equipment.
        for (Options const options : {Options::kUnknown, Options::kNothing, Options::kStapler3}) {
            PdCoreData const after = FoldChooseFold(start, PdEnumOfNumber<PdFold_e>(kind), options);
            // Exactly one difference is expected: the unknown number is stored as the fold, and
            // nothing else moves. The starting record is built afresh for the comparison because
            // FoldChooseFold returns only the changed one.
            EXPECT_EQ(PdDescribeDifferences(PdA4PortraitRecord(start), after), "Fold") << kind;
        }
    }
}

}  // namespace
