// The crease rule: in the unit tests every other rule body holds to the generic body, so each
// case shows what this rule decides; the chain tests run the same cases through every rule.

#include <gtest/gtest.h>

#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/crease_test_support.h"
#include "core/constraints/rules/remedy_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/setting_values.h"
#include "core/model/testing/case_value.h"

namespace {

using CreaseHold = PdHoldOtherRuleBodies<DtCrease>;

// Names the post inserter as installed. The two rows that expect a cover tray to go to kNone point
// here; the same kind of cover stays in the rows that use kNothingInstalled or no options at all.
PdInstallableOptions const sc_postInserter =
    PdInstallableOptionsBuilder().Set<DtPostInserter>(PdPostInserter_e::kCV_PI10).Build();
// Options that are known but hold no post inserter, which is a different case from a null options
// pointer. Keep both: one row checks the front cover under known options, another the back cover
// under unknown ones, and in each the cover must stay.
PdInstallableOptions const kNothingInstalled = PdInstallableOptionsBuilder().Build();

// A row: crease `value` on a record with `with`, the target from `from` to `to`.
struct CreaseRowCase {
    // Goes into SCOPED_TRACE, so a failure in the shared check below names its row.
    char const* what;
    // The count being set. The count the record holds beforehand is not part of the row, because
    // StartOf derives it from this one.
    PdCrease_e value;
    // Further members the row depends on, such as a fold direction. They go in after the base job
    // and before `from`, so `from` wins if both name the same member.
    PdValues with;
    // Both name the same member. Equal values mean that the change must leave it alone: one crease
    // with a multi centre fold has kMultiCenterFold on both sides, while two creases have kNone in
    // `to`.
    PdCaseValue from, to;
    // Null stands for installed options that are not known. The row only points at the options, so
    // they must outlive the table; the constants above do.
    PdInstallableOptions const* options = nullptr;
};

// Creasing off before a change that switches it on (on before one that switches it off), with
// the crease side, face-up output and N-to-1 that the new value allows without a fold.
PdCoreData StartOf(CreaseRowCase const& c) {
    // The old count always differs from the new one, so no row sets a value the record already
    // holds. Setting kOff starts from one crease with N-to-1 off; any other value, 5 and 255
    // included, starts from kOff with N-to-1 on.
    bool const bOff = c.value == PdCrease_e::kOff;
    // The back side is the default because creasing without a fold, or with an outside fold,
    // expects it. A row about the side itself overrides it through `from`: "creasing off: the back
    // side" starts at kFront and must end at kBack.
    PdCoreData const start =
        PdWith(PdA4Job()
                   .Set<DtCrease>(bOff ? PdCrease_e::k1Piece : PdCrease_e::kOff)
                   .Set<DtCreaseSide>(PdCreaseSide_e::kBack)
                   .Set<DtNTo1>(bOff ? PdNTo1_e::kFalse : PdNTo1_e::kTrue)
                   .Build(),
               c.with);
    // Goes in last so that neither the base job nor `with` can hide the value the row is about.
    return PdWithValues(start, {c.from});
}

// Each row follows one target member through one change of the crease count. In the chain tests
// `to` is not compared, since other rules may then move the target too; PdCheckRowCaseOrChain
// instead runs the change twice, first with the target free and then with it on the stack.
PD_RULE_TEST(CreaseRule, RowsTakeBackWhatCreasingExcludes, CreaseHold) {
    // A named object, so it lasts to the end of the test and covers every row; an unnamed
    // temporary would be gone after this statement.
    PdAllowEverySizeAndMedium const allowed;
    // Fold and direction are set together because the expected side depends on both: one crease
    // with this fold outside ends on the back side, and inside on the front side.
    auto const mcf = [](PdFoldDirection_e direction) {
        return PdValues{PdV<DtFold>(PdFold_e::kMultiCenterFold), PdV<DtFoldDirection>(direction)};
    };
    // The same pair for the multi letter fold, used with two creases, the one count that keeps
    // this fold.
    auto const mlf = [](PdFoldDirection_e direction) {
        return PdValues{PdV<DtFold>(PdFold_e::kMultiLetterFold), PdV<DtFoldDirection>(direction)};
    };
    // The multi centre fold survives one crease and the multi letter fold survives two; the other
    // counts tried here take the fold back to kNone. The rows that keep a fold set its direction
    // to outside, which agrees with the back side from StartOf, so the side gives no cause for a
    // further change.
    CreaseRowCase const cases[] = {
        // How many creases each multi fold takes, and the side it creases, first.
        {"one crease keeps the multi centre fold",
         PdCrease_e::k1Piece,
         {PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
         PdV<DtFold>(PdFold_e::kMultiCenterFold),
         PdV<DtFold>(PdFold_e::kMultiCenterFold)},
        {"two creases take back the multi centre fold",
         PdCrease_e::k2Pieces,
         {},
         PdV<DtFold>(PdFold_e::kMultiCenterFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"two creases keep the multi letter fold",
         PdCrease_e::k2Pieces,
         {PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
         PdV<DtFold>(PdFold_e::kMultiLetterFold),
         PdV<DtFold>(PdFold_e::kMultiLetterFold)},
        {"one crease takes back the multi letter fold",
         PdCrease_e::k1Piece,
         {},
         PdV<DtFold>(PdFold_e::kMultiLetterFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"three creases take back the multi letter fold",
         PdCrease_e::k3Pieces,
         {},
         PdV<DtFold>(PdFold_e::kMultiLetterFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"four creases take back the multi letter fold",
         PdCrease_e::k4Pieces,
         {},
         PdV<DtFold>(PdFold_e::kMultiLetterFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"multi centre fold outside: the back side", PdCrease_e::k1Piece,
         mcf(PdFoldDirection_e::kOutside), PdV<DtCreaseSide>(PdCreaseSide_e::kFront),
         PdV<DtCreaseSide>(PdCreaseSide_e::kBack)},
        {"multi centre fold inside: the front side", PdCrease_e::k1Piece,
         mcf(PdFoldDirection_e::kInside), PdV<DtCreaseSide>(PdCreaseSide_e::kBack),
         PdV<DtCreaseSide>(PdCreaseSide_e::kFront)},
        {"creasing off: the back side",
         PdCrease_e::kOff,
         {},
         PdV<DtCreaseSide>(PdCreaseSide_e::kFront),
         PdV<DtCreaseSide>(PdCreaseSide_e::kBack)},
        {"a stacker sub tray goes",
         PdCrease_e::k3Pieces,
         {},
         PdV<DtOutputBin>(PdOutputBin_e::kStacker1Sub),
         PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
        {"the multi folder's main tray stays",
         PdCrease_e::k3Pieces,
         {},
         PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldMain),
         PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldMain)},
        {"no post inserter: its front cover stays",
         PdCrease_e::k1Piece,
         {},
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1),
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1),
         &kNothingInstalled},
        {"options unknown: the back cover stays",
         PdCrease_e::k1Piece,
         {},
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2),
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2)},
        // Every further row.
        {"adhesive binding off",
         PdCrease_e::k4Pieces,
         {},
         PdV<DtLayout>(PdLayout_e::kAdhBinding),
         PdV<DtLayout>(PdLayout_e::kNone)},
        {"booklet off",
         PdCrease_e::k2Pieces,
         {},
         PdV<DtLayout>(PdLayout_e::kBooklet),
         PdV<DtLayout>(PdLayout_e::kNone)},
        {"two holes off",
         PdCrease_e::k1Piece,
         {},
         PdV<DtPunch>(PdPunch_e::k2Holes),
         PdV<DtPunch>(PdPunch_e::kNone)},
        {"streampunch off",
         PdCrease_e::k3Pieces,
         {},
         PdV<DtPunch>(PdPunch_e::kGBCStreampunch),
         PdV<DtPunch>(PdPunch_e::kNone)},
        {"left staple off",
         PdCrease_e::k1Piece,
         {},
         PdV<DtStaple>(PdStaple_e::k1StapleLeft),
         PdV<DtStaple>(PdStaple_e::kNone)},
        {"corner staple off",
         PdCrease_e::k2Pieces,
         {},
         PdV<DtStaple>(PdStaple_e::k1Staple),
         PdV<DtStaple>(PdStaple_e::kNone)},
        {"narrow staples off",
         PdCrease_e::k4Pieces,
         {},
         PdV<DtStaple>(PdStaple_e::k2StaplesNarrow),
         PdV<DtStaple>(PdStaple_e::kNone)},
        {"centre fold off",
         PdCrease_e::k1Piece,
         {},
         PdV<DtFold>(PdFold_e::kCenterFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"Z-fold off",
         PdCrease_e::k2Pieces,
         {},
         PdV<DtFold>(PdFold_e::kZFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"gate fold off",
         PdCrease_e::k4Pieces,
         {},
         PdV<DtFold>(PdFold_e::kGateFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"double parallel fold off",
         PdCrease_e::k3Pieces,
         {},
         PdV<DtFold>(PdFold_e::kDoubleParallel),
         PdV<DtFold>(PdFold_e::kNone)},
        {"four creases take back the multi centre fold",
         PdCrease_e::k4Pieces,
         {},
         PdV<DtFold>(PdFold_e::kMultiCenterFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"multi letter fold inside: the front side", PdCrease_e::k2Pieces,
         mlf(PdFoldDirection_e::kInside), PdV<DtCreaseSide>(PdCreaseSide_e::kBack),
         PdV<DtCreaseSide>(PdCreaseSide_e::kFront)},
        {"multi letter fold outside: the back side", PdCrease_e::k2Pieces,
         mlf(PdFoldDirection_e::kOutside), PdV<DtCreaseSide>(PdCreaseSide_e::kFront),
         PdV<DtCreaseSide>(PdCreaseSide_e::kBack)},
        {"multi centre fold inside: the front side stays", PdCrease_e::k1Piece,
         mcf(PdFoldDirection_e::kInside), PdV<DtCreaseSide>(PdCreaseSide_e::kFront),
         PdV<DtCreaseSide>(PdCreaseSide_e::kFront)},
        {"ring binding off",
         PdCrease_e::k3Pieces,
         {},
         PdV<DtRingBinding>(PdRingBinding_e::kTrue),
         PdV<DtRingBinding>(PdRingBinding_e::kFalse)},
        {"square folding off",
         PdCrease_e::k2Pieces,
         {},
         PdV<DtSquareFold>(PdSquareFold_e::kTrue),
         PdV<DtSquareFold>(PdSquareFold_e::kFalse)},
        {"perfect binding off",
         PdCrease_e::k1Piece,
         {},
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k3In1),
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
        {"stacker auto goes",
         PdCrease_e::k1Piece,
         {},
         PdV<DtOutputBin>(PdOutputBin_e::kStackerAuto),
         PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
        {"stacker 2 main goes",
         PdCrease_e::k4Pieces,
         {},
         PdV<DtOutputBin>(PdOutputBin_e::kStacker2Main),
         PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
        {"post inserter front cover off",
         PdCrease_e::k2Pieces,
         {},
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray2),
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone),
         &sc_postInserter},
        {"post inserter back cover off",
         PdCrease_e::k4Pieces,
         {},
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray1),
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone),
         &sc_postInserter},
        {"creasing off keeps the staple",
         PdCrease_e::kOff,
         {},
         PdV<DtStaple>(PdStaple_e::k2Staples),
         PdV<DtStaple>(PdStaple_e::k2Staples)},
        // Bad input: crease counts beyond the options match no row.
        {"five creases keep the booklet",
         PdEnumOfNumber<PdCrease_e>(5),
         {},
         PdV<DtLayout>(PdLayout_e::kBooklet),
         PdV<DtLayout>(PdLayout_e::kBooklet)},
        {"255 creases keep the staple",
         PdEnumOfNumber<PdCrease_e>(255),
         {},
         PdV<DtStaple>(PdStaple_e::k2Staples),
         PdV<DtStaple>(PdStaple_e::k2Staples)},
    };
    for (CreaseRowCase const& c : cases) {
        SCOPED_TRACE(c.what);
        // StartOf builds a fresh record for each row, so no row sees what an earlier one changed
        // and rows can be added or reordered freely.
        PdCheckRowCaseOrChain<DtCrease>(unit, StartOf(c), c.value, c.from, c.to, c.options);
    }
}

// Step 6 works below the highest position the given count uses, on the record's positions.
PD_RULE_TEST(CreaseRule, PositionsMoveBelowTheHighestInUse, CreaseHold) {
    PdAllowEverySizeAndMedium const allowed;
    struct Case {
        char const* what;
        PdCrease_e value;
        // Positions 1 to 4 in 1/10000 mm, so 10000 is the one millimetre gap and 100000 is 10.0
        // mm. `after` lists all four, including those that the count does not use and that must
        // stay as they were.
        PdCreasePositions before, after;
    };
    // One gap below this value is 4294957295, still far beyond the sheet. Position 1 in the
    // two-crease row is therefore expected at 2900000 and not merely one gap lower.
    constexpr unsigned int kCrease_nTop = 0xFFFFFFFFu;
    // The expected values follow from working downwards: the highest position in use stays, and
    // each lower one is brought to at most one gap below its neighbour, within its own range. With
    // four creases all at 2900000, position 3 becomes 2890000, then position 2 becomes 2880000 and
    // position 1 becomes 2870000. The order matters, as each limit comes from the neighbour's new
    // value. With position 4 at 0, unsigned 0 - 10000 would wrap to 4294957296 and leave position
    // 3 at 95000; the row expects its minimum, 90000.
    Case const cases[] = {
        // Positions at both ends of the sheet and positions that collide first.
        {"four creases, positions 3 and 4 at 10.0 mm",
         PdCrease_e::k4Pieces,
         {70000, 80000, 100000, 100000},
         {70000, 80000, 90000, 100000}},
        {"four creases, all at 290.0 mm",
         PdCrease_e::k4Pieces,
         {2900000, 2900000, 2900000, 2900000},
         {2870000, 2880000, 2890000, 2900000}},
        {"two creases: only position 1 moves, position 3 below position 2 stays",
         PdCrease_e::k2Pieces,
         {150000, 120000, 90000, 100000},
         {110000, 120000, 90000, 100000}},
        {"four creases, position 3 at 9.5 mm: its minimum, one millimetre below 4",
         PdCrease_e::k4Pieces,
         {70000, 80000, 95000, 100000},
         {70000, 80000, 90000, 100000}},
        {"creasing off moves nothing",
         PdCrease_e::kOff,
         {150000, 120000, 90000, 100000},
         {150000, 120000, 90000, 100000}},
        // The rest of the paths.
        {"three creases: positions 1 and 2 below position 3",
         PdCrease_e::k3Pieces,
         {200000, 200000, 200000, 100000},
         {180000, 190000, 200000, 100000}},
        {"one crease moves nothing",
         PdCrease_e::k1Piece,
         {150000, 120000, 90000, 100000},
         {150000, 120000, 90000, 100000}},
        {"in order with a millimetre between: nothing",
         PdCrease_e::k4Pieces,
         {70000, 80000, 90000, 100000},
         {70000, 80000, 90000, 100000}},
        // Bad input: from a position below the gap no position wraps to the top.
        {"four creases, position 4 at 0",
         PdCrease_e::k4Pieces,
         {70000, 80000, 95000, 0},
         {70000, 80000, 90000, 0}},
        {"three creases, position 3 below a millimetre",
         PdCrease_e::k3Pieces,
         {75000, 85000, 5000, 100000},
         {70000, 80000, 5000, 100000}},
        {"four creases, position 4 at the top of the type",
         PdCrease_e::k4Pieces,
         {70000, 80000, 90000, kCrease_nTop},
         {70000, 80000, 90000, kCrease_nTop}},
        {"two creases, positions 1 and 2 at the top of the type",
         PdCrease_e::k2Pieces,
         {kCrease_nTop, kCrease_nTop, 90000, 100000},
         {2900000, kCrease_nTop, 90000, 100000}},
        {"five creases match no step",
         PdEnumOfNumber<PdCrease_e>(5),
         {150000, 120000, 90000, 100000},
         {150000, 120000, 90000, 100000}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // The side and N-to-1 are values that creasing without a fold accepts, so the positions
        // are what these cases vary.
        PdCoreData const start = PdWithCreasePositions(
            PdA4Job().Set<DtCreaseSide>(PdCreaseSide_e::kBack).Set<DtNTo1>(PdNTo1_e::kTrue).Build(),
            c.before);
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<DtCrease>(path, start, c.value);
            // Runs in the unit and the chain tests alike. The 0 says that the change itself gave
            // no position, so all four are checked; a position that did not move is passed over,
            // which lets position 4 stay at 0 or at the top of the type.
            EXPECT_EQ(PdCreasePositionsMovedOutOfRange(start, after, 0), "");
            if (unit) {
                // Compares the four positions as text, so a failure prints them all at once. Other
                // members are not compared, and the chain tests skip this because other rules may
                // move positions as well.
                EXPECT_EQ(PdDescribeCreasePositions(after),
                          PdDescribeCreasePositions(PdWithCreasePositions(start, c.after)));
            }
        }
    }
}

// A media rule that switches creasing off runs this rule again with 0; the positions of the
// outer run still follow the count it was given.
PD_RULE_TEST(CreaseRule, MediaGiveUpTheFoldTheStitchOrTheCreases, CreaseHold) {
    PdAllowEverySizeAndMedium const allowed;
    // The medium as a plain number, because it is used twice: in the catalogue entry and as tray
    // 1's medium in the record. The two must agree, or the entry would not concern the medium in
    // use.
    constexpr unsigned int gloss = PdNumberOf(PdMediaTypeTray1_e::kGlossLaser);
    // Putting the input slot on the stack bars the rule from moving to the automatic tray, so it
    // has to give up the fold, the stitch or the creases instead.
    PdCoreDataMember const* const slot = &PdGetCoreDataMember<DtInputSlot>();
    // The opposite case: with the fold on the stack the fold must stay, and the tray goes to
    // automatic.
    PdCoreDataMember const* const foldBeingSet = &PdGetCoreDataMember<DtFold>();
    struct Case {
        char const* what;
        PdCrease_e value;
        PdValues with;
        // The media constraint that gets the glossy entry for this case. Which one applies depends
        // on count and fold together: the multi letter fold has one kind without creases and
        // another with two.
        PdMediaDataConstraint_e kind;
        // Members that count as being set during the run and so may not be changed as a remedy. An
        // empty list leaves the tray free to change.
        std::vector<PdCoreDataMember const*> beingSet;
        // Only the members listed here are checked, so a case must also name what has to stay, as
        // the two-crease case does with DtCrease.
        PdValues expected;
    };
    // The three-crease case without a fold shows the nested run: creasing ends at kOff, yet
    // position 2 still moves from 200000 to 190000, one gap below position 3, because the outer
    // run works with the three creases it was given. When the tray is free, creasing stays at
    // three and the tray changes instead.
    Case const cases[] = {
        {"no creases, multi letter fold: the fold goes",
         PdCrease_e::kOff,
         {PdV<DtFold>(PdFold_e::kMultiLetterFold)},
         PdMediaDataConstraintMultiLetterFold,
         {slot},
         {PdV<DtFold>(PdFold_e::kNone)}},
        {"no creases, multi letter fold being set: the automatic tray",
         PdCrease_e::kOff,
         {PdV<DtFold>(PdFold_e::kMultiLetterFold)},
         PdMediaDataConstraintMultiLetterFold,
         {foldBeingSet},
         {PdV<DtFold>(PdFold_e::kMultiLetterFold), PdV<DtInputSlot>(PdInputSlot_e::kAuto)}},
        {"no creases, multi centre fold: no media rule",
         PdCrease_e::kOff,
         {PdV<DtFold>(PdFold_e::kMultiCenterFold)},
         PdMediaDataConstraintMultiCenterFoldCrease,
         {slot},
         {PdV<DtFold>(PdFold_e::kMultiCenterFold), PdV<DtInputSlot>(PdInputSlot_e::kTray1)}},
        {"two creases, multi letter fold: the fold goes",
         PdCrease_e::k2Pieces,
         {PdV<DtFold>(PdFold_e::kMultiLetterFold)},
         PdMediaDataConstraintMultiLetterFoldCrease,
         {slot},
         {PdV<DtFold>(PdFold_e::kNone), PdV<DtCrease>(PdCrease_e::k2Pieces)}},
        {"two-position stitch goes",
         PdCrease_e::k1Piece,
         {PdV<DtStitch>(PdStitch_e::k2Positions)},
         PdMediaDataConstraintStitchCrease,
         {slot},
         {PdV<DtStitch>(PdStitch_e::kNone)}},
        {"four-position stitch goes",
         PdCrease_e::k4Pieces,
         {PdV<DtStitch>(PdStitch_e::k4Positions)},
         PdMediaDataConstraintStitchCrease,
         {slot},
         {PdV<DtStitch>(PdStitch_e::kNone)}},
        {"multi centre fold: creasing off",
         PdCrease_e::k1Piece,
         {PdV<DtFold>(PdFold_e::kMultiCenterFold)},
         PdMediaDataConstraintMultiCenterFoldCrease,
         {slot},
         {PdV<DtCrease>(PdCrease_e::kOff), PdV<DtFold>(PdFold_e::kMultiCenterFold)}},
        {"no fold: creasing off, the positions still follow three creases",
         PdCrease_e::k3Pieces,
         {PdV<DtCreasePosition2Value>(200000), PdV<DtCreasePosition3Value>(200000)},
         PdMediaDataConstraintCreaseWithoutFold,
         {slot},
         {PdV<DtCrease>(PdCrease_e::kOff), PdV<DtCreasePosition2Value>(190000)}},
        {"no fold, the tray may change: the automatic tray, creasing stays",
         PdCrease_e::k3Pieces,
         {},
         PdMediaDataConstraintCreaseWithoutFold,
         {},
         {PdV<DtCrease>(PdCrease_e::k3Pieces), PdV<DtInputSlot>(PdInputSlot_e::kAuto)}},
        {"the automatic tray's glossy wish goes too",
         PdCrease_e::k3Pieces,
         {PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kGlossLaser)},
         PdMediaDataConstraintCreaseWithoutFold,
         {},
         {PdV<DtCrease>(PdCrease_e::k3Pieces), PdV<DtInputSlot>(PdInputSlot_e::kAuto),
          PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kNoSet)}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case and kept until the end of the loop body, so it is in place for
        // every path below and gone before the next case brings its own kind.
        PdMediaCatalogueOverride const noGloss(c.kind, {{gloss, 11, 14, 2}});
        // Tray 1 is chosen explicitly and loaded with the glossy medium, so the catalogue entry
        // concerns the tray in use. The case's own values go in last and may override the base
        // job.
        PdCoreData const start =
            PdWith(PdA4Job()
                       .Set<DtInputSlot>(PdInputSlot_e::kTray1)
                       .Set<DtMediaTypeTray1>(PdValueOfNumber<DtMediaTypeTray1>(gloss))
                       .Set<DtCreaseSide>(PdCreaseSide_e::kBack)
                       .Set<DtNTo1>(PdNTo1_e::kTrue)
                       .Build(),
                   c.with);
        PdRuleRunInputs inputs;
        inputs.beingSet = c.beingSet;
        for (PdRulePath const path : kRulePaths) {
            // Every path starts from the same unchanged record and must meet the same expectation,
            // so a difference between the paths shows up as a failure on one of them.
            PdCoreData const after = PdRunOnPath<DtCrease>(path, start, c.value, inputs);
            if (unit) {
                // Lays the expected values over the result and compares that with the result
                // itself. If they are already there, nothing differs and the text is empty;
                // otherwise it tells which members differ.
                EXPECT_EQ(PdDescribeDifferences(PdWith(after, c.expected), after), "");
            }
        }
    }
}

// Kind 23 for each crease count: automatic feed, then a larger target size; the custom target
// size takes the printer's custom paper.
PD_RULE_TEST(CreaseRule, PaperSizesCreasingTakes, CreaseHold) {
    PdAllowEverySizeAndMedium const allowed;
    // No fallback setting is passed, so each count goes through three steps: a forbidden long-edge
    // feed returns to automatic, a target size being set stays at kAuto, and otherwise the target
    // becomes A3. The four counts thus give 12 cases, each run on every path. In the chain tests
    // the changes still run, but these results are not compared.
    PdCheckSizeRepairs<DtCrease>(
        unit, PdPaperSizeConstraintCrease,
        PdA4Job().Set<DtCreaseSide>(PdCreaseSide_e::kBack).Set<DtNTo1>(PdNTo1_e::kTrue).Build(),
        {PdCrease_e::k1Piece, PdCrease_e::k2Pieces, PdCrease_e::k3Pieces, PdCrease_e::k4Pieces});
}

}  // namespace
