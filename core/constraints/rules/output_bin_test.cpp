// The output bin rule: what each tray takes back, the page-size and media repairs of the trays
// that limit them, and the post-inserter covers and the external finisher.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/finishing_test_support.h"
#include "core/constraints/rules/remedy_test_support.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using OutputBinHold = PdHoldOtherRuleBodies<DtOutputBin>;

// Every option the bin rules look at: a punch kit of the first four, the ring binder behind the
// multi folder, a stacker, a saddle stitcher and the post inserter.
PdInstallableOptions const kEverything = PdInstallableOptionsBuilder()
                                             .Set<DtPunchUnit>(PdPunchUnit_e::kCV_PK10_2H)
                                             .Set<DtRingBinder>(PdRingBinder_e::kCV_MF10_RB10)
                                             .Set<DtStacker>(PdStacker_e::kCV_LS10)
                                             .Set<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10)
                                             .Set<DtPostInserter>(PdPostInserter_e::kCV_PI10)
                                             .Build();
// Options that are present but name nothing, which is not the same as passing no options: the
// binder tray's stacker condition is false here and true there.
PdInstallableOptions const sc_nothing = PdInstallableOptionsBuilder().Build();

// Every kind of finishing a tray may refuse, on at once; the rules of the others are held.
PdCoreData AllFinishingOn() {
    // Each setting starts at a value some tray takes back. The inline mode is the exception in
    // direction: it starts off because the external finisher turns it on. The punch is a plain
    // hole pattern, so whether it goes depends on the punch unit.
    return PdCoreDataBuilder()
        .Set<DtOutputBin>(PdOutputBin_e::kAuto)
        .Set<DtStaple>(PdStaple_e::k2Staples)
        .Set<DtSlit>(PdSlit_e::kAll)
        .Set<DtCrease>(PdCrease_e::k2Pieces)
        .Set<DtRingBinding>(PdRingBinding_e::kTrue)
        .Set<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank)
        .Set<DtOffsetPages>(PdOffsetPages_e::kTrue)
        .Set<DtOffsetCopies>(PdOffsetCopies_e::kTrue)
        .Set<DtPile>(PdPile_e::kTrue)
        .Set<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kFalse)
        .Set<DtPunch>(PdPunch_e::k3Holes)
        .Set<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1)
        .Set<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2)
        .Set<DtFold>(PdFold_e::kCenterFold)
        .Build();
}

// What the trays force, in short: which settings a tray gives up (1) or keeps (0); the punch and
// the covers only with options installed; the centre fold without and with options.
struct TrayCase {
    // The bin that is set; the start record has "Auto", so the "Auto" line of the table is a
    // change to the same value and must leave the record as it was.
    PdOutputBin_e bin;
    // The punch and cover flags count only in the run with options, since the rows behind them ask
    // for a punch unit or the post-inserter. The offsets flag covers pages and copies together, as
    // the slit flag covers the creases.
    bool staple, slitAndCrease, ring, perfectBind, offsets, pile, inlineOn, punch, covers;
    // The two differ for the stapler trays, which give up the centre fold only when the ring
    // binder stands behind the multi folder.
    PdFold_e foldWithout, foldWith;
};

constexpr PdFold_e C = PdFold_e::kCenterFold;
constexpr PdFold_e N = PdFold_e::kNone;
constexpr PdFold_e L = PdFold_e::kLetterFold;

// clang-format off
constexpr TrayCase sc_trays[] = {
    //  bin                   stpl slit ring pbm  offs pile inl  pnch cov  fold w/o, with
    {PdOutputBin_e::kAuto,               0,   0,   0,   0,   0,   0,   0,   0,   0,   C, C},
    {PdOutputBin_e::kStackerAuto,        1,   1,   0,   1,   0,   0,   0,   1,   1,   C, C},
    {PdOutputBin_e::kStacker1Main,       1,   1,   1,   1,   0,   0,   0,   1,   1,   N, N},
    {PdOutputBin_e::kStacker1Sub,        1,   1,   1,   1,   1,   1,   0,   1,   1,   C, C},
    {PdOutputBin_e::kStacker2Main,       1,   1,   1,   1,   0,   0,   0,   1,   1,   N, N},
    {PdOutputBin_e::kStacker2Sub,        1,   1,   1,   1,   1,   1,   0,   1,   1,   C, C},
    {PdOutputBin_e::kMultiFoldMain,      0,   0,   0,   0,   0,   0,   0,   0,   1,   C, C},
    {PdOutputBin_e::kMultiFoldSub,       1,   0,   1,   1,   1,   1,   0,   0,   1,   L, L},
    {PdOutputBin_e::kSaddleSub,          1,   0,   1,   1,   1,   1,   0,   1,   1,   C, C},
    {PdOutputBin_e::kStaplerMain,        0,   0,   1,   1,   0,   1,   0,   0,   0,   C, N},
    {PdOutputBin_e::kStaplerSub,         1,   0,   1,   1,   1,   1,   0,   1,   0,   C, N},
    {PdOutputBin_e::kBinderSub,          1,   0,   1,   1,   1,   1,   0,   1,   1,   N, N},
    {PdOutputBin_e::kThirdPartyFinisher, 0,   0,   0,   0,   0,   1,   1,   0,   0,   C, C},
};
// clang-format on

PdCoreData OutputBinExpected(PdCoreData const& start, TrayCase const& c, bool bOptions) {
    // Starts from the record before the change, so a setting the table does not flag is expected
    // to be untouched.
    PdCoreDataBuilder b(start);
    b.Set<DtOutputBin>(c.bin);
    if (c.staple) b.Set<DtStaple>(PdStaple_e::kNone);
    if (c.slitAndCrease) b.Set<DtSlit>(PdSlit_e::kOff).Set<DtCrease>(PdCrease_e::kOff);
    if (c.ring) b.Set<DtRingBinding>(PdRingBinding_e::kFalse);
    if (c.perfectBind) b.Set<DtPerfectBindMode>(PdPerfectBindMode_e::kNone);
    if (c.offsets) {
        b.Set<DtOffsetPages>(PdOffsetPages_e::kFalse).Set<DtOffsetCopies>(PdOffsetCopies_e::kFalse);
    }
    if (c.pile) b.Set<DtPile>(PdPile_e::kFalse);
    if (c.inlineOn) b.Set<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kTrue);
    // Without options the punch unit checks fail and the holes stay, even on a tray that refuses
    // them.
    if (bOptions && c.punch) b.Set<DtPunch>(PdPunch_e::kNone);
    if (bOptions && c.covers) {
        b.Set<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone)
            .Set<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone);
    }
    // Set without a flag because the table names the final fold outright. For the multi folder's
    // sub tray that is a letter fold: the centre fold is replaced, not removed.
    b.Set<DtFold>(bOptions ? c.foldWith : c.foldWithout);
    return b.Build();
}

// Runs each tray of the table twice, with no options and with all of them, and compares the whole
// record, so a row that touches a setting it should not is noticed as well as a missing one.
PD_RULE_TEST(OutputBinRule, WhatTheTraysForce, OutputBinHold) {
    // Keeps the page-size and media repairs out of the picture, so the differences come from the
    // finishing rows and the covers. It has to stay in scope for as long as the changes run.
    PdAllowEverySizeAndMedium const allowed;
    for (bool const bOptions : {false, true}) {
        for (TrayCase const& c : sc_trays) {
            SCOPED_TRACE(std::to_string(PdNumberOf(c.bin)) +
                         (bOptions ? " with options" : " without options"));
            PdCoreData const start = AllFinishingOn();
            // A null pointer stands for "no options known". It is not replaced by an empty options
            // record, because the binder tray's fold rows treat the two differently.
            PdCoreData const after = PdRunFinishingChange<DtOutputBin>(
                start, c.bin, {bOptions ? &kEverything : nullptr});
            // The table describes the bin rule on its own, so the exact comparison is limited to
            // this mode; rules of other settings could add changes that the table does not list.
            if (unit) {
                EXPECT_EQ(PdDescribeDifferences(OutputBinExpected(start, c, bOptions), after), "");
            }
        }
    }
}

// Bin values past the last tray match no row.
PD_RULE_TEST(OutputBinRule, UnknownBinsMatchNoRow, OutputBinHold) {
    // The start has nearly everything a tray could refuse switched on, so a row that matched by
    // mistake would show up as an extra name beside the bin.
    PdAllowEverySizeAndMedium const allowed;
    // Given as plain numbers because the enumeration has no names for them: 13 lies directly past
    // the last tray, 255 far beyond it.
    for (unsigned int const bin : {13U, 255U}) {
        PdCoreData const start = AllFinishingOn();
        PdCoreData const after = PdRunFinishingChange<DtOutputBin>(start, bin, {&kEverything});
        if (unit) {
            // The unknown value itself is still stored, so the bin is the one expected difference;
            // it is neither rejected nor replaced by "Auto".
            EXPECT_EQ(PdDescribeDifferences(start, after), "OutputBin") << bin;
        }
    }
}

// Another bin before the change; a fold that no tray touches and the external finisher's
// inline mode, unless the case is about them.
PdCoreData OutputBinStartOf(PdRowCase<DtOutputBin> const& c) {
    // Asks which setting the case is about, so that the defaults below do not get in the way of
    // the value under test.
    bool const bFoldCase = c.from.Is<DtFold>();
    // True for external finisher cases about something else, such as the pile. The mode then
    // starts on, and the row that would turn it on finds nothing to do.
    bool const bInline =
        c.value == PdOutputBin_e::kThirdPartyFinisher && !c.from.Is<DtThirdPartyFinisherMode>();
    // The case's own value is applied last and so wins over the defaults. For the "Auto" case the
    // start is the stacker's automatic tray, so that the bin really changes. On the multi folder's
    // sub tray a missing fold would become a letter fold and add a second difference; a zigzag is
    // kept there, so a staple case shows the staple alone.
    return PdWithValues(
        PdCoreDataBuilder()
            .Set<DtOutputBin>(c.value == PdOutputBin_e::kAuto ? PdOutputBin_e::kStackerAuto
                                                              : PdOutputBin_e::kAuto)
            .Set<DtFold>(c.value == PdOutputBin_e::kMultiFoldSub && !bFoldCase ? PdFold_e::kZigZag
                                                                               : PdFold_e::kNone)
            .Set<DtThirdPartyFinisherMode>(bInline ? PdThirdPartyFinisherMode_e::kTrue
                                                   : PdThirdPartyFinisherMode_e::kFalse)
            .Build(),
        {c.from});
}

// Counts as a punch unit but not as one of the first kits: the stacker's main tray loses its holes
// with it, the stapler's sub tray does not.
PdInstallableOptions const kPunchKit5 =
    PdInstallableOptionsBuilder().Set<DtPunchUnit>(PdPunchUnit_e::kCV_PK20_2H).Build();
// One of the first kits, so it meets both punch conditions and the stapler's sub tray gives up its
// holes.
PdInstallableOptions const kPunchKit4 =
    PdInstallableOptionsBuilder().Set<DtPunchUnit>(PdPunchUnit_e::kCV_PK10_4H).Build();
// No stacker and no first saddle stitcher, so a fold taken from the binder tray can only come from
// the third row of its fold rules.
PdInstallableOptions const kSecondSaddleStitcher =
    PdInstallableOptionsBuilder().Set<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD20).Build();
// A ring binder that is not the one behind the multi folder. It shows that the stapler's fold rows
// ask for that exact value and not for just any ring binder.
PdInstallableOptions const kRingBinderAlone =
    PdInstallableOptionsBuilder().Set<DtRingBinder>(PdRingBinder_e::kCV_RB10).Build();

// Each case sets one value that a row names, changes the bin and states what the value must be
// afterwards. Values from the middle and the end of the shared lists are included, so that a list
// which lost an entry is noticed.
TEST(OutputBinRule, RowsTakeBackTheValuesTheyName) {
    // Must outlive the loop: while it is in scope the rules of the other settings stay out, and a
    // changed fold or staple cannot set off further changes that would blur a case.
    OutputBinHold const hold;
    PdAllowEverySizeAndMedium const allowed;
    // Cases with the same value twice check that a tray keeps it. A case that ends without an
    // options pointer runs without options, which is why the binder tray drops a centre fold
    // there, while the gate fold case passes the empty options to keep it.
    PdRowCase<DtOutputBin> const cases[] = {
        // The fold each multi folder and binder tray takes, and holes by punch kit, first.
        {"multi folder sub tray: no fold becomes a letter fold", PdOutputBin_e::kMultiFoldSub,
         PdV<DtFold>(PdFold_e::kNone), PdV<DtFold>(PdFold_e::kLetterFold)},
        {"multi folder sub tray keeps the zigzag", PdOutputBin_e::kMultiFoldSub,
         PdV<DtFold>(PdFold_e::kZigZag), PdV<DtFold>(PdFold_e::kZigZag)},
        {"binder tray without options: centre fold off", PdOutputBin_e::kBinderSub,
         PdV<DtFold>(PdFold_e::kCenterFold), PdV<DtFold>(PdFold_e::kNone)},
        {"stapler sub tray, punch kit 4: holes off", PdOutputBin_e::kStaplerSub,
         PdV<DtPunch>(PdPunch_e::k3Holes), PdV<DtPunch>(PdPunch_e::kNone), &kPunchKit4},
        {"stapler sub tray, punch kit 5: holes stay", PdOutputBin_e::kStaplerSub,
         PdV<DtPunch>(PdPunch_e::k3Holes), PdV<DtPunch>(PdPunch_e::k3Holes), &kPunchKit5},
        {"stacker main, punch kit 5: holes off", PdOutputBin_e::kStacker1Main,
         PdV<DtPunch>(PdPunch_e::k3Holes), PdV<DtPunch>(PdPunch_e::kNone), &kPunchKit5},
        {"stacker main without options: holes stay", PdOutputBin_e::kStacker1Main,
         PdV<DtPunch>(PdPunch_e::k3Holes), PdV<DtPunch>(PdPunch_e::k3Holes)},
        {"stapler main, ring binder alone: centre fold stays", PdOutputBin_e::kStaplerMain,
         PdV<DtFold>(PdFold_e::kCenterFold), PdV<DtFold>(PdFold_e::kCenterFold), &kRingBinderAlone},
        {"stacker 2 main: Z-fold off", PdOutputBin_e::kStacker2Main, PdV<DtFold>(PdFold_e::kZFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"external finisher: pile off", PdOutputBin_e::kThirdPartyFinisher,
         PdV<DtPile>(PdPile_e::kTrue), PdV<DtPile>(PdPile_e::kFalse)},
        {"external finisher: inline mode on", PdOutputBin_e::kThirdPartyFinisher,
         PdV<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kFalse),
         PdV<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kTrue)},
        // Every further row.
        {"corner staple off", PdOutputBin_e::kStackerAuto, PdV<DtStaple>(PdStaple_e::k1Staple),
         PdV<DtStaple>(PdStaple_e::kNone)},
        {"left staple off", PdOutputBin_e::kSaddleSub, PdV<DtStaple>(PdStaple_e::k1StapleLeft),
         PdV<DtStaple>(PdStaple_e::kNone)},
        {"right staple off", PdOutputBin_e::kBinderSub, PdV<DtStaple>(PdStaple_e::k1StapleRight),
         PdV<DtStaple>(PdStaple_e::kNone)},
        {"narrow staples off", PdOutputBin_e::kStaplerSub,
         PdV<DtStaple>(PdStaple_e::k2StaplesNarrow), PdV<DtStaple>(PdStaple_e::kNone)},
        {"normal staples off", PdOutputBin_e::kMultiFoldSub,
         PdV<DtStaple>(PdStaple_e::k2StaplesNormal), PdV<DtStaple>(PdStaple_e::kNone)},
        {"wide staples off", PdOutputBin_e::kStacker2Sub, PdV<DtStaple>(PdStaple_e::k2StaplesWide),
         PdV<DtStaple>(PdStaple_e::kNone)},
        {"stapler main keeps staples", PdOutputBin_e::kStaplerMain,
         PdV<DtStaple>(PdStaple_e::k2Staples), PdV<DtStaple>(PdStaple_e::k2Staples)},
        {"streampunch off on the multi folder sub tray", PdOutputBin_e::kMultiFoldSub,
         PdV<DtPunch>(PdPunch_e::kGBCStreampunch), PdV<DtPunch>(PdPunch_e::kNone)},
        {"streampunch stays on the stacker", PdOutputBin_e::kStacker1Main,
         PdV<DtPunch>(PdPunch_e::kGBCStreampunch), PdV<DtPunch>(PdPunch_e::kGBCStreampunch),
         &kPunchKit5},
        {"stapler sub tray, ring binder behind the folder: Z-fold off", PdOutputBin_e::kStaplerSub,
         PdV<DtFold>(PdFold_e::kZFold), PdV<DtFold>(PdFold_e::kNone), &kEverything},
        {"cover slit off", PdOutputBin_e::kStacker2Sub, PdV<DtSlit>(PdSlit_e::kFirstOnly),
         PdV<DtSlit>(PdSlit_e::kOff)},
        {"one crease off", PdOutputBin_e::kStackerAuto, PdV<DtCrease>(PdCrease_e::k1Piece),
         PdV<DtCrease>(PdCrease_e::kOff)},
        {"three creases off", PdOutputBin_e::kStacker1Sub, PdV<DtCrease>(PdCrease_e::k3Pieces),
         PdV<DtCrease>(PdCrease_e::kOff)},
        {"four creases off", PdOutputBin_e::kStacker2Main, PdV<DtCrease>(PdCrease_e::k4Pieces),
         PdV<DtCrease>(PdCrease_e::kOff)},
        {"saddle tray keeps the slit", PdOutputBin_e::kSaddleSub, PdV<DtSlit>(PdSlit_e::kAll),
         PdV<DtSlit>(PdSlit_e::kAll)},
        {"letter fold off on the stacker", PdOutputBin_e::kStackerAuto,
         PdV<DtFold>(PdFold_e::kLetterFold), PdV<DtFold>(PdFold_e::kNone)},
        {"gate fold off on the stapler", PdOutputBin_e::kStaplerMain,
         PdV<DtFold>(PdFold_e::kGateFold), PdV<DtFold>(PdFold_e::kNone)},
        {"multi letter fold off on the folder's main tray", PdOutputBin_e::kMultiFoldMain,
         PdV<DtFold>(PdFold_e::kMultiLetterFold), PdV<DtFold>(PdFold_e::kNone)},
        {"folder's main tray keeps the letter fold", PdOutputBin_e::kMultiFoldMain,
         PdV<DtFold>(PdFold_e::kLetterFold), PdV<DtFold>(PdFold_e::kLetterFold)},
        {"multi centre fold to a letter fold on the sub tray", PdOutputBin_e::kMultiFoldSub,
         PdV<DtFold>(PdFold_e::kMultiCenterFold), PdV<DtFold>(PdFold_e::kLetterFold)},
        {"multi centre fold off on the binder tray", PdOutputBin_e::kBinderSub,
         PdV<DtFold>(PdFold_e::kMultiCenterFold), PdV<DtFold>(PdFold_e::kNone)},
        {"binder tray, nothing installed: gate fold stays", PdOutputBin_e::kBinderSub,
         PdV<DtFold>(PdFold_e::kGateFold), PdV<DtFold>(PdFold_e::kGateFold), &sc_nothing},
        {"binder tray, second saddle stitcher: zigzag off", PdOutputBin_e::kBinderSub,
         PdV<DtFold>(PdFold_e::kZigZag), PdV<DtFold>(PdFold_e::kNone), &kSecondSaddleStitcher},
        {"binder tray keeps the Z-fold", PdOutputBin_e::kBinderSub, PdV<DtFold>(PdFold_e::kZFold),
         PdV<DtFold>(PdFold_e::kZFold)},
        {"3-in-1 perfect binding off", PdOutputBin_e::kStaplerSub,
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k3In1),
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
        {"the stacker auto tray keeps ring binding", PdOutputBin_e::kStackerAuto,
         PdV<DtRingBinding>(PdRingBinding_e::kTrue), PdV<DtRingBinding>(PdRingBinding_e::kTrue)},
        {"back cover off on a stacker sub tray", PdOutputBin_e::kStacker2Sub,
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray1),
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone), &kEverything},
        {"front cover stays without the post inserter", PdOutputBin_e::kSaddleSub,
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray2),
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray2), &sc_nothing},
        {"auto changes nothing", PdOutputBin_e::kAuto, PdV<DtFold>(PdFold_e::kNone),
         PdV<DtFold>(PdFold_e::kNone)},
    };
    // The expected record is derived from the same start as the actual one, so each case needs to
    // name just the one setting it is about.
    for (PdRowCase<DtOutputBin> const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCheckRowCase<DtOutputBin>(OutputBinStartOf(c), c.value, c.from, c.to, c.options);
    }
}

// An A4 job whose size kind `forbidding` refuses; the tray decides whether a repair runs.
PD_RULE_TEST(OutputBinRule, PageSizeRepairsOfTheLimitingTrays, OutputBinHold) {
    // The check is whether the size moves away from A4, not which size it moves to, so the choice
    // of a replacement can change without touching this test.
    struct Case {
        char const* what;
        PdOutputBin_e bin;
        PdPaperSizeConstraint_e forbidding;
        bool bRepaired;
    };
    // The last entry refuses A4 for the stapler while a stacker tray is chosen: a tray must answer
    // to its own kind of limit and ignore those of the others. The two entries before it refuse A4
    // for the stacker on stacker trays that have no limit.
    Case const cases[] = {
        {"stacker 1 main", PdOutputBin_e::kStacker1Main, PdPaperSizeConstraintOutputBinStacker,
         true},
        {"stacker 2 main", PdOutputBin_e::kStacker2Main, PdPaperSizeConstraintOutputBinStacker,
         true},
        {"multi folder sub", PdOutputBin_e::kMultiFoldSub,
         PdPaperSizeConstraintOutputBinMultiFoldSub, true},
        {"stapler main", PdOutputBin_e::kStaplerMain, PdPaperSizeConstraintOutputBinStapler, true},
        {"stacker auto has no limit", PdOutputBin_e::kStackerAuto,
         PdPaperSizeConstraintOutputBinStacker, false},
        {"stacker sub has no limit", PdOutputBin_e::kStacker1Sub,
         PdPaperSizeConstraintOutputBinStacker, false},
        {"another tray's kind", PdOutputBin_e::kStacker1Main, PdPaperSizeConstraintOutputBinStapler,
         false},
    };
    PdAllowEverySizeAndMedium const allowed;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop, so the refusal of one case is gone before the next begins. It
        // is created after the general permission, whose scope encloses it, and makes an exception
        // for this one kind and size.
        PdPaperSizeCatalogueOverride const noA4(c.forbidding, {PdForbiddenSize(kTargetA4)});
        // A letter fold is one the multi folder's sub tray keeps, so in that case the fold does
        // not change along with the size.
        PdCoreData const start =
            PdA4Job().Set<DtTargetPaperSize>(kTargetA4).Set<DtFold>(PdFold_e::kLetterFold).Build();
        PdCoreData const after = PdRunFinishingChange<DtOutputBin>(start, c.bin);
        if (unit) {
            // Compares two truth values, so one line covers both outcomes: a size that should have
            // moved but stayed fails, and so does one that moved on a tray without a limit.
            EXPECT_EQ(after.Member<DtTargetPaperSize>().Enum() != kTargetA4, c.bRepaired);
            // A page-size repair must not cost the user the tray, in contrast to the media repairs
            // tested below.
            EXPECT_EQ(after.Member<DtOutputBin>().Enum(), c.bin);
        }
    }
}

// "Fine" paper in tray 2 and as the automatic tray's wish; the tray's media kind refuses it. A
// repair that gives the tray up runs the rule again with "Auto": the covers then stay.
PD_RULE_TEST(OutputBinRule, MediaRepairsMoveTheTrayOrGiveUpTheBin, OutputBinHold) {
    // One number serves the tray's medium, the automatic tray's wish and the refused entry, so the
    // refusal is sure to hit both settings.
    constexpr unsigned int kOutput_bin_nFine = PdNumberOf(PdMediaTypeAuto_e::kFine);
    // The stack names settings that are already being changed when the bin rule runs, which a
    // repair may not move again. The expected differences are one string of setting names, and an
    // empty string means the record ended as it began.
    struct Case {
        char const* what;
        PdOutputBin_e bin;
        PdMediaDataConstraint_e forbidding;
        std::vector<char const*> onStack;
        char const* changed;
    };
    // With an empty stack the input slot leaves tray 2, the automatic medium changes and the bin
    // stays, so the front cover goes too. With the input slot on the stack the bin falls back to
    // "Auto", its value at the start, and nothing differs. The multi folder's sub tray still shows
    // "Fold" in that case: its missing fold had become a letter fold before the media repair ran,
    // and giving up the tray does not undo it.
    Case const cases[] = {
        {"stacker 1 main: automatic tray",
         PdOutputBin_e::kStacker1Main,
         PdMediaDataConstraintOutputBinStacker,
         {},
         "InputSlot OutputBin MediaTypeAuto PIFrontCoverTray"},
        {"stacker 1 main, tray being chosen: bin gives way",
         PdOutputBin_e::kStacker1Main,
         PdMediaDataConstraintOutputBinStacker,
         {"InputSlot"},
         ""},
        {"stacker 2 main, tray media being set: bin gives way",
         PdOutputBin_e::kStacker2Main,
         PdMediaDataConstraintOutputBinStacker,
         {"MediaTypeTray2"},
         ""},
        {"multi folder main: automatic tray",
         PdOutputBin_e::kMultiFoldMain,
         PdMediaDataConstraintOutputBinMultiFoldMain,
         {},
         "InputSlot OutputBin MediaTypeAuto PIFrontCoverTray"},
        {"multi folder sub, tray being chosen: bin gives way",
         PdOutputBin_e::kMultiFoldSub,
         PdMediaDataConstraintOutputBinMultiFoldSub,
         {"InputSlot"},
         "Fold"},
        {"stacker auto has no media limit",
         PdOutputBin_e::kStackerAuto,
         PdMediaDataConstraintOutputBinStacker,
         {},
         "OutputBin PIFrontCoverTray"},
        {"multi folder main ignores the stacker's kind",
         PdOutputBin_e::kMultiFoldMain,
         PdMediaDataConstraintOutputBinStacker,
         {},
         "OutputBin PIFrontCoverTray"},
    };
    PdAllowEverySizeAndMedium const allowed;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // The refusal is tied to one kind, so the last case can offer the stacker's kind to the
        // multi folder's main tray and expect the media settings to stay as they were.
        PdMediaCatalogueOverride const noFine(c.forbidding, {{kOutput_bin_nFine, 11, 14, 2}});
        // The bin starts at "Auto", the same value a repair falls back to; that is why a bin that
        // gives way is missing from the list of differences. The front cover is there to tell
        // whether the cover rows still found a limiting tray.
        PdCoreData const start =
            PdCoreDataBuilder()
                .Set<DtOutputBin>(PdOutputBin_e::kAuto)
                .Set<DtInputSlot>(PdInputSlot_e::kTray2)
                .Set<DtMediaTypeTray2>(PdValueOfNumber<DtMediaTypeTray2>(kOutput_bin_nFine))
                .Set<DtMediaTypeAuto>(PdValueOfNumber<DtMediaTypeAuto>(kOutput_bin_nFine))
                .Set<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1)
                .Build();
        // All options are installed because the cover rows need the post-inserter; without it the
        // front cover would stay in each case and could not show which path was taken.
        PdCoreData const after =
            PdRunFinishingChange<DtOutputBin>(start, c.bin, {&kEverything, c.onStack});
        if (unit) {
            // Comparing the full list also catches a repair that moves the right setting but
            // leaves a trace in another.
            EXPECT_EQ(PdDescribeDifferences(start, after), c.changed);
        }
    }
}

// With every rule in force: the external finisher's inline mode takes back what the sheets
// cannot have on their way out, and nothing reaches the depth limit.
TEST(OutputBinRuleChain, ExternalFinisherTakesBackOffsetsHolesFoldsAndRotation) {
    // No hold is taken here, unlike in the tests above, so a change made by the bin rule sets off
    // the rules of the settings it changes.
    PdAllowEverySizeAndMedium const allowed;
    // The bin rule has rows for just two of these settings on the external finisher's tray, the
    // pile and the inline mode. The offsets, holes, Z-fold and rotation are set so that the rules
    // further along the chain have something to take back.
    PdCoreData const start = PdCoreDataBuilder()
                                 .Set<DtOutputBin>(PdOutputBin_e::kAuto)
                                 .Set<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kFalse)
                                 .Set<DtOffsetCopies>(PdOffsetCopies_e::kTrue)
                                 .Set<DtPunch>(PdPunch_e::k2Holes)
                                 .Set<DtFold>(PdFold_e::kZFold)
                                 .Set<DtRotate180>(PdRotate180_e::kTrue)
                                 .Set<DtPile>(PdPile_e::kTrue)
                                 .Build();
    // Starts the chain: the bin rule turns the inline mode on, and that change in turn runs the
    // mode's own rule, nested inside this one.
    PdCoreData const after = PdRunFinishingChange<DtOutputBin>(
        start, PdOutputBin_e::kThirdPartyFinisher, {&kEverything});
    // The tray must survive its own consequences: none of the nested rules may answer by sending
    // the bin back to "Auto".
    EXPECT_EQ(after.Member<DtOutputBin>().Enum(), PdOutputBin_e::kThirdPartyFinisher);
    EXPECT_EQ(after.Member<DtThirdPartyFinisherMode>().Enum(), PdThirdPartyFinisherMode_e::kTrue);
    // This and the holes, fold and rotation below cannot come from the bin's own rows, which do
    // not name this tray for them, so they prove that the change of the inline mode was passed on.
    EXPECT_EQ(after.Member<DtOffsetCopies>().Enum(), PdOffsetCopies_e::kFalse);
    EXPECT_EQ(after.Member<DtPunch>().Enum(), PdPunch_e::kNone);
    EXPECT_EQ(after.Member<DtFold>().Enum(), PdFold_e::kNone);
    EXPECT_EQ(after.Member<DtRotate180>().Enum(), PdRotate180_e::kFalse);
    // Comes from the bin rule's own row for this tray, and must still hold after the nested
    // changes.
    EXPECT_EQ(after.Member<DtPile>().Enum(), PdPile_e::kFalse);
}

}  // namespace
