// The crease rule: in the unit tests every other rule body holds to the generic body, so each
// case shows what this rule decides; the chain tests run the same cases through every rule.

#include <gtest/gtest.h>

#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/crease_test_support.h"
#include "core/constraints/rules/remedy_test_support.h"
#include "core/constraints/testing/case_number.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/setting_values.h"

namespace {

using CreaseHold = PdHoldOtherRuleBodies<DtCrease>;

namespace bin = pd_enum_OutputBin;
namespace crease = pd_enum_Crease;
namespace dir = pd_enum_FoldDirection;
namespace fold = pd_enum_Fold;
namespace side = pd_enum_CreaseSide;
namespace staple = pd_enum_Staple;
namespace stitch = pd_enum_Stitch;

PdInstallableOptions const sc_postInserter =
    PdInstallableOptionsBuilder().Set<DtPostInserter>(PdPostInserter_e::kCV_PI10).Build();
PdInstallableOptions const kNothingInstalled = PdInstallableOptionsBuilder().Build();

// A row: crease `value` on a record with `with`, the target from `from` to `to`.
struct CreaseRowCase {
    char const* what;
    PdCrease_e value;
    PdValues with;
    char const* target;
    PdCaseNumber from, to;
    PdInstallableOptions const* options = nullptr;
};

// Creasing off before a change that switches it on (on before one that switches it off), with
// the crease side, face-up output and N-to-1 that the new value allows without a fold.
PdCoreData StartOf(CreaseRowCase const& c) {
    bool const bOff = c.value == crease::kOff;
    PdCoreData const start = PdWith(PdA4Job()
                                        .Set<DtCrease>(bOff ? crease::k1Piece : crease::kOff)
                                        .Set<DtCreaseSide>(side::kBack)
                                        .Set<DtNTo1>(bOff ? PdNTo1_e::kFalse : PdNTo1_e::kTrue)
                                        .Build(),
                                    c.with);
    return PdWithValues(start, {{c.target, c.from}});
}

PD_RULE_TEST(CreaseRule, RowsTakeBackWhatCreasingExcludes, CreaseHold) {
    PdAllowEverySizeAndMedium const allowed;
    auto const mcf = [](PdFoldDirection_e direction) {
        return PdValues{PdV<DtFold>(fold::kMultiCenterFold), PdV<DtFoldDirection>(direction)};
    };
    auto const mlf = [](PdFoldDirection_e direction) {
        return PdValues{PdV<DtFold>(fold::kMultiLetterFold), PdV<DtFoldDirection>(direction)};
    };
    CreaseRowCase const cases[] = {
        // The Part's edge cases first.
        {"one crease keeps the multi centre fold",
         crease::k1Piece,
         {PdV<DtFoldDirection>(dir::kOutside)},
         "Fold",
         fold::kMultiCenterFold,
         fold::kMultiCenterFold},
        {"two creases take back the multi centre fold",
         crease::k2Pieces,
         {},
         "Fold",
         fold::kMultiCenterFold,
         fold::kNone},
        {"two creases keep the multi letter fold",
         crease::k2Pieces,
         {PdV<DtFoldDirection>(dir::kOutside)},
         "Fold",
         fold::kMultiLetterFold,
         fold::kMultiLetterFold},
        {"one crease takes back the multi letter fold",
         crease::k1Piece,
         {},
         "Fold",
         fold::kMultiLetterFold,
         fold::kNone},
        {"three creases take back the multi letter fold",
         crease::k3Pieces,
         {},
         "Fold",
         fold::kMultiLetterFold,
         fold::kNone},
        {"four creases take back the multi letter fold",
         crease::k4Pieces,
         {},
         "Fold",
         fold::kMultiLetterFold,
         fold::kNone},
        {"multi centre fold outside: the back side", crease::k1Piece, mcf(dir::kOutside),
         "CreaseSide", side::kFront, side::kBack},
        {"multi centre fold inside: the front side", crease::k1Piece, mcf(dir::kInside),
         "CreaseSide", side::kBack, side::kFront},
        {"creasing off: the back side", crease::kOff, {}, "CreaseSide", side::kFront, side::kBack},
        {"a stacker sub tray goes",
         crease::k3Pieces,
         {},
         "OutputBin",
         bin::kStacker1Sub,
         bin::kAuto},
        {"the multi folder's main tray stays",
         crease::k3Pieces,
         {},
         "OutputBin",
         bin::kMultiFoldMain,
         bin::kMultiFoldMain},
        {"no post inserter: its front cover stays",
         crease::k1Piece,
         {},
         "PIFrontCoverTray",
         PdPIFrontCoverTray_e::kPITray1,
         PdPIFrontCoverTray_e::kPITray1,
         &kNothingInstalled},
        {"options unknown: the back cover stays",
         crease::k1Piece,
         {},
         "PIBackCoverTray",
         PdPIBackCoverTray_e::kPITray2,
         PdPIBackCoverTray_e::kPITray2},
        // Every further row.
        {"adhesive binding off",
         crease::k4Pieces,
         {},
         "Layout",
         PdLayout_e::kAdhBinding,
         PdLayout_e::kNone},
        {"booklet off", crease::k2Pieces, {}, "Layout", PdLayout_e::kBooklet, PdLayout_e::kNone},
        {"two holes off", crease::k1Piece, {}, "Punch", PdPunch_e::k2Holes, PdPunch_e::kNone},
        {"streampunch off",
         crease::k3Pieces,
         {},
         "Punch",
         PdPunch_e::kGBCStreampunch,
         PdPunch_e::kNone},
        {"left staple off", crease::k1Piece, {}, "Staple", staple::k1StapleLeft, staple::kNone},
        {"corner staple off", crease::k2Pieces, {}, "Staple", staple::k1Staple, staple::kNone},
        {"narrow staples off",
         crease::k4Pieces,
         {},
         "Staple",
         staple::k2StaplesNarrow,
         staple::kNone},
        {"centre fold off", crease::k1Piece, {}, "Fold", fold::kCenterFold, fold::kNone},
        {"Z-fold off", crease::k2Pieces, {}, "Fold", fold::kZFold, fold::kNone},
        {"gate fold off", crease::k4Pieces, {}, "Fold", fold::kGateFold, fold::kNone},
        {"double parallel fold off",
         crease::k3Pieces,
         {},
         "Fold",
         fold::kDoubleParallel,
         fold::kNone},
        {"four creases take back the multi centre fold",
         crease::k4Pieces,
         {},
         "Fold",
         fold::kMultiCenterFold,
         fold::kNone},
        {"multi letter fold inside: the front side", crease::k2Pieces, mlf(dir::kInside),
         "CreaseSide", side::kBack, side::kFront},
        {"multi letter fold outside: the back side", crease::k2Pieces, mlf(dir::kOutside),
         "CreaseSide", side::kFront, side::kBack},
        {"multi centre fold inside: the front side stays", crease::k1Piece, mcf(dir::kInside),
         "CreaseSide", side::kFront, side::kFront},
        {"ring binding off",
         crease::k3Pieces,
         {},
         "RingBinding",
         PdRingBinding_e::kTrue,
         PdRingBinding_e::kFalse},
        {"square folding off",
         crease::k2Pieces,
         {},
         "SquareFold",
         PdSquareFold_e::kTrue,
         PdSquareFold_e::kFalse},
        {"perfect binding off",
         crease::k1Piece,
         {},
         "PerfectBindMode",
         PdPerfectBindMode_e::k3In1,
         PdPerfectBindMode_e::kNone},
        {"stacker auto goes", crease::k1Piece, {}, "OutputBin", bin::kStackerAuto, bin::kAuto},
        {"stacker 2 main goes", crease::k4Pieces, {}, "OutputBin", bin::kStacker2Main, bin::kAuto},
        {"post inserter front cover off",
         crease::k2Pieces,
         {},
         "PIFrontCoverTray",
         PdPIFrontCoverTray_e::kPITray2,
         PdPIFrontCoverTray_e::kNone,
         &sc_postInserter},
        {"post inserter back cover off",
         crease::k4Pieces,
         {},
         "PIBackCoverTray",
         PdPIBackCoverTray_e::kPITray1,
         PdPIBackCoverTray_e::kNone,
         &sc_postInserter},
        {"creasing off keeps the staple",
         crease::kOff,
         {},
         "Staple",
         staple::k2Staples,
         staple::k2Staples},
        // Bad input: crease counts beyond the options match no row.
        {"five creases keep the booklet",
         PdEnumOfNumber<PdCrease_e>(5),
         {},
         "Layout",
         PdLayout_e::kBooklet,
         PdLayout_e::kBooklet},
        {"255 creases keep the staple",
         PdEnumOfNumber<PdCrease_e>(255),
         {},
         "Staple",
         staple::k2Staples,
         staple::k2Staples},
    };
    for (CreaseRowCase const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCheckRowCaseOrChain<DtCrease>(unit, StartOf(c), c.value, c.target, c.from, c.to,
                                        c.options);
    }
}

// Step 6 works below the highest position the given count uses, on the record's positions.
PD_RULE_TEST(CreaseRule, PositionsMoveBelowTheHighestInUse, CreaseHold) {
    PdAllowEverySizeAndMedium const allowed;
    struct Case {
        char const* what;
        PdCrease_e value;
        PdCreasePositions before, after;
    };
    constexpr unsigned int kCrease_nTop = 0xFFFFFFFFu;
    Case const cases[] = {
        // The Part's edge cases first.
        {"four creases, positions 3 and 4 at 10.0 mm",
         crease::k4Pieces,
         {70000, 80000, 100000, 100000},
         {70000, 80000, 90000, 100000}},
        {"four creases, all at 290.0 mm",
         crease::k4Pieces,
         {2900000, 2900000, 2900000, 2900000},
         {2870000, 2880000, 2890000, 2900000}},
        {"two creases: only position 1 moves, position 3 below position 2 stays",
         crease::k2Pieces,
         {150000, 120000, 90000, 100000},
         {110000, 120000, 90000, 100000}},
        {"four creases, position 3 at 9.5 mm: its minimum, one millimetre below 4",
         crease::k4Pieces,
         {70000, 80000, 95000, 100000},
         {70000, 80000, 90000, 100000}},
        {"creasing off moves nothing",
         crease::kOff,
         {150000, 120000, 90000, 100000},
         {150000, 120000, 90000, 100000}},
        // The rest of the paths.
        {"three creases: positions 1 and 2 below position 3",
         crease::k3Pieces,
         {200000, 200000, 200000, 100000},
         {180000, 190000, 200000, 100000}},
        {"one crease moves nothing",
         crease::k1Piece,
         {150000, 120000, 90000, 100000},
         {150000, 120000, 90000, 100000}},
        {"in order with a millimetre between: nothing",
         crease::k4Pieces,
         {70000, 80000, 90000, 100000},
         {70000, 80000, 90000, 100000}},
        // Bad input: from a position below the gap no position wraps to the top.
        {"four creases, position 4 at 0",
         crease::k4Pieces,
         {70000, 80000, 95000, 0},
         {70000, 80000, 90000, 0}},
        {"three creases, position 3 below a millimetre",
         crease::k3Pieces,
         {75000, 85000, 5000, 100000},
         {70000, 80000, 5000, 100000}},
        {"four creases, position 4 at the top of the type",
         crease::k4Pieces,
         {70000, 80000, 90000, kCrease_nTop},
         {70000, 80000, 90000, kCrease_nTop}},
        {"two creases, positions 1 and 2 at the top of the type",
         crease::k2Pieces,
         {kCrease_nTop, kCrease_nTop, 90000, 100000},
         {2900000, kCrease_nTop, 90000, 100000}},
        {"five creases match no step",
         PdEnumOfNumber<PdCrease_e>(5),
         {150000, 120000, 90000, 100000},
         {150000, 120000, 90000, 100000}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData const start = PdWithCreasePositions(
            PdA4Job().Set<DtCreaseSide>(side::kBack).Set<DtNTo1>(PdNTo1_e::kTrue).Build(),
            c.before);
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<DtCrease>(path, start, c.value);
            EXPECT_EQ(PdCreasePositionsMovedOutOfRange(start, after, 0), "");
            if (unit) {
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
    constexpr unsigned int gloss = PdNumberOf(PdMediaTypeTray1_e::kGlossLaser);
    PdCoreDataMember const* const slot = &PdGetCoreDataMember<DtInputSlot>();
    PdCoreDataMember const* const foldBeingSet = &PdGetCoreDataMember<DtFold>();
    struct Case {
        char const* what;
        PdCrease_e value;
        PdValues with;
        PdMediaDataConstraint_e kind;
        std::vector<PdCoreDataMember const*> beingSet;
        PdValues expected;
    };
    Case const cases[] = {
        {"no creases, multi letter fold: the fold goes",
         crease::kOff,
         {PdV<DtFold>(fold::kMultiLetterFold)},
         PdMediaDataConstraintMultiLetterFold,
         {slot},
         {PdV<DtFold>(fold::kNone)}},
        {"no creases, multi letter fold being set: the automatic tray",
         crease::kOff,
         {PdV<DtFold>(fold::kMultiLetterFold)},
         PdMediaDataConstraintMultiLetterFold,
         {foldBeingSet},
         {PdV<DtFold>(fold::kMultiLetterFold), PdV<DtInputSlot>(PdInputSlot_e::kAuto)}},
        {"no creases, multi centre fold: no media rule",
         crease::kOff,
         {PdV<DtFold>(fold::kMultiCenterFold)},
         PdMediaDataConstraintMultiCenterFoldCrease,
         {slot},
         {PdV<DtFold>(fold::kMultiCenterFold), PdV<DtInputSlot>(PdInputSlot_e::kTray1)}},
        {"two creases, multi letter fold: the fold goes",
         crease::k2Pieces,
         {PdV<DtFold>(fold::kMultiLetterFold)},
         PdMediaDataConstraintMultiLetterFoldCrease,
         {slot},
         {PdV<DtFold>(fold::kNone), PdV<DtCrease>(crease::k2Pieces)}},
        {"two-position stitch goes",
         crease::k1Piece,
         {PdV<DtStitch>(stitch::k2Positions)},
         PdMediaDataConstraintStitchCrease,
         {slot},
         {PdV<DtStitch>(stitch::kNone)}},
        {"four-position stitch goes",
         crease::k4Pieces,
         {PdV<DtStitch>(stitch::k4Positions)},
         PdMediaDataConstraintStitchCrease,
         {slot},
         {PdV<DtStitch>(stitch::kNone)}},
        {"multi centre fold: creasing off",
         crease::k1Piece,
         {PdV<DtFold>(fold::kMultiCenterFold)},
         PdMediaDataConstraintMultiCenterFoldCrease,
         {slot},
         {PdV<DtCrease>(crease::kOff), PdV<DtFold>(fold::kMultiCenterFold)}},
        {"no fold: creasing off, the positions still follow three creases",
         crease::k3Pieces,
         {PdV<DtCreasePosition2Value>(200000), PdV<DtCreasePosition3Value>(200000)},
         PdMediaDataConstraintCreaseWithoutFold,
         {slot},
         {PdV<DtCrease>(crease::kOff), PdV<DtCreasePosition2Value>(190000)}},
        {"no fold, the tray may change: the automatic tray, creasing stays",
         crease::k3Pieces,
         {},
         PdMediaDataConstraintCreaseWithoutFold,
         {},
         {PdV<DtCrease>(crease::k3Pieces), PdV<DtInputSlot>(PdInputSlot_e::kAuto)}},
        {"the automatic tray's glossy wish goes too",
         crease::k3Pieces,
         {PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kGlossLaser)},
         PdMediaDataConstraintCreaseWithoutFold,
         {},
         {PdV<DtCrease>(crease::k3Pieces), PdV<DtInputSlot>(PdInputSlot_e::kAuto),
          PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kNoSet)}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdMediaCatalogueOverride const noGloss(c.kind, {{gloss, 11, 14, 2}});
        PdCoreData const start =
            PdWith(PdA4Job()
                       .Set<DtInputSlot>(PdInputSlot_e::kTray1)
                       .Set<DtMediaTypeTray1>(PdValueOfNumber<DtMediaTypeTray1>(gloss))
                       .Set<DtCreaseSide>(side::kBack)
                       .Set<DtNTo1>(PdNTo1_e::kTrue)
                       .Build(),
                   c.with);
        PdRuleRunInputs inputs;
        inputs.beingSet = c.beingSet;
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<DtCrease>(path, start, c.value, inputs);
            if (unit) {
                EXPECT_EQ(PdDescribeDifferences(PdWith(after, c.expected), after), "");
            }
        }
    }
}

// Kind 23 for each crease count: automatic feed, then a larger target size; the custom target
// size takes the printer's custom paper.
PD_RULE_TEST(CreaseRule, PaperSizesCreasingTakes, CreaseHold) {
    PdAllowEverySizeAndMedium const allowed;
    PdCheckSizeRepairs<DtCrease>(
        unit, PdPaperSizeConstraintCrease,
        PdA4Job().Set<DtCreaseSide>(side::kBack).Set<DtNTo1>(PdNTo1_e::kTrue).Build(),
        {crease::k1Piece, crease::k2Pieces, crease::k3Pieces, crease::k4Pieces});
}

}  // namespace
