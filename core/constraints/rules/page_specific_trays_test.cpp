// Storing the per-page tray list: the job's settings give way to each page range, the list stays
// as stored.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/generic_body_hold.h"
#include "core/constraints/per_page_check_test_support.h"
#include "core/constraints/rules/perfect_bind_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/constraints/testing/rule_paths.h"
#include "core/model/testing/case_value.h"
#include "core/model/tray_lists.h"

namespace {

using PageSpecificTraysHold = PdHoldOtherRuleBodies<DtPageSpecificTrays>;
using Expected = std::vector<PdCaseValue>;
using Entries = std::vector<PdRangeOf<PdTrayData>>;

// The encoded list of `entries`.
std::vector<unsigned char> Encoded(Entries const& entries) {
    // The buffer has the full size of the setting, since the record stores the list as a block of
    // that size. A failed encoding is reported, but the bytes are returned all the same and the
    // test goes on.
    PdTrayRanges_t const list(entries.begin(), entries.end());
    std::vector<unsigned char> bytes(DtPageSpecificTrays::kSize);
    EXPECT_TRUE(PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr));
    return bytes;
}

// Stores `entries` through the list's rule on `start`; checks that the list is stored as given.
void ExpectListChange(bool unit, PdCoreData const& start, Entries const& entries,
                      Expected const& expected, PdFinishingContext const& context = {}) {
    // Encoded once, so that the bytes handed to the rule and the bytes compared at the end are the
    // same.
    std::vector<unsigned char> const bytes = Encoded(entries);
    PdExpectChange<DtPageSpecificTrays>(unit, start, bytes.data(), expected, context);
    // The change is run a second time because the helper above hands back no record to look at.
    PdCoreData const after =
        PdRunFinishingChange<DtPageSpecificTrays>(start, bytes.data(), context);
    // Compares the whole block, unused tail included, so a rule that merely wrote the same entries
    // in another form would fail as well.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), after.Member<DtPageSpecificTrays>().Val()))
        << "the list is stored as given";
}

// Takes a plain function pointer, which suits the lambdas below because they capture nothing; one
// with a capture would not compile.
PdRangeOf<PdTrayData> EntryWith(void (*change)(PdTrayData&)) {
    PdRangeOf<PdTrayData> entry = PpsA4Entry();
    // The size follows the body before the change is applied, so a change can still give the range
    // a size of its own.
    entry.m_value.SetPageSizeToSameAsBody(PdTrayData::DeselectPaperProfile);
    change(entry.m_value);
    return entry;
}

// Options that are known but name no device. This differs from a null pointer, which stands for
// unknown options, and the cases below use both.
PdInstallableOptions const sc_none = PdInstallableOptionsBuilder().Build();
PdInstallableOptions const sc_binder =
    PdInstallableOptionsBuilder().Set<DtBinder>(PdBinder_e::kCV_PB10).Build();
// Three devices at once, so that a single post-inserter case reaches the rules for stacking bins,
// multi-folds and ring binding.
PdInstallableOptions const kPostInserterSaddle =
    PdInstallableOptionsBuilder()
        .Set<DtPostInserter>(PdPostInserter_e::kCV_PI10)
        .Set<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10)
        .Set<DtRingBinder>(PdRingBinder_e::kCV_RB10)
        .Build();
// Lets the rule for bins that cannot take holes run, which asks for an installed punch unit.
PdInstallableOptions const sc_punchUnit =
    PdInstallableOptionsBuilder().Set<DtPunchUnit>(PdPunchUnit_e::kCV_PK10_2H).Build();
// With a stapler present, the finish-stapling rule finds its first choice, k2Staples, available.
PdInstallableOptions const sc_stapler =
    PdInstallableOptionsBuilder().Set<DtStapler>(PdStapler_e::kCV_FS10).Build();

// Every rule family, one entry kind at a time, on a sorted, unbound, unfinished A4 job.
PD_RULE_TEST(PageSpecificTraysRules, EachEntryKindTakesBackWhatItContradicts,
             PageSpecificTraysHold) {
    // With sizes and media allowed, the face-up and duplex rules find nothing to object to and add
    // no change to the cases below.
    PdAllowEverySizeAndMedium const allowed;
    PdCoreData const base = PdUnboundRecord();
    // The entries differ from the plain one in a field or two, so a change in the job can be
    // traced to that field.
    auto const tab = EntryWith([](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kTab; });
    // Tray 3 lies within the range up to kMBT, which the front cover rule asks for.
    auto const blank = EntryWith([](PdTrayData& t) {
        t.m_nPrintType = PdPPSPrintType_e::kInsertBlankBeforeFstPage;
        t.m_nTray = PdPPSInputSlot_e::kTray3;
    });
    auto const postInserter =
        EntryWith([](PdTrayData& t) { t.m_nTray = PdPPSInputSlot_e::kPITray1; });
    // The entry's own holes, not the body's: a value of kSameAsBody would leave ring binding and
    // the bins alone.
    auto const holes = EntryWith([](PdTrayData& t) { t.m_nPunch = PdPPSPunch_e::k3Holes; });
    auto const streampunch =
        EntryWith([](PdTrayData& t) { t.m_nPunch = PdPPSPunch_e::kGBCStreampunch; });
    auto const staples = EntryWith([](PdTrayData& t) { t.m_nStaple = PdPPSStaple_e::k2Staples; });
    auto const finishStapling =
        EntryWith([](PdTrayData& t) { t.m_nFinishStapling = PdPPSFinishStapling_e::kOn; });
    // One-sided and two-sided are named by the range itself, which the imposition rule needs; a
    // range that follows the body would not lower the quality.
    auto const oneSided =
        EntryWith([](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kPrintSingleSided; });
    auto const twoSided =
        EntryWith([](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kPrintDoubleSided; });
    auto const shortEdge =
        EntryWith([](PdTrayData& t) { t.m_nFeedDir = PdPPSFeedDir_e::kShortEdge; });
    // This entry and the next differ only in the tray, and together they cover both outcomes of
    // moving the binder's cover tray.
    auto const trayOnly = EntryWith([](PdTrayData& t) { t.m_nTray = PdPPSInputSlot_e::kTray2; });
    auto const coverTray = EntryWith([](PdTrayData& t) { t.m_nTray = PdPPSInputSlot_e::kTray1; });
    // The start values are laid over the base record. The expected values are the changes alone,
    // not the final state, so an empty list means that no setting of the job may move.
    struct Case {
        char const* what;
        PdRangeOf<PdTrayData> entry;
        Expected start;
        PdInstallableOptions const* options;
        Expected expected;
    };
    // A skipped entry needs a witness: the tab beside a crease starts from kGroup and expects no
    // change, where a counted entry would have sorted the job. The two tray rows at the end swap:
    // a range on tray 2 sends the cover to tray 1, and a range on tray 1 sends it to tray 2. In
    // the row with a binder and a tab, the spine width goes from 50000 to the rule's fixed value,
    // 100000.
    Case const cases[] = {
        {"any entry sorts",
         trayOnly,
         {PdV<DtCollate>(PdCollate_e::kGroup)},
         nullptr,
         {PdV<DtCollate>(PdCollate_e::kSort)}},
        {"a tab while creasing is skipped",
         tab,
         {PdV<DtCrease>(PdCrease_e::k2Pieces), PdV<DtCollate>(PdCollate_e::kGroup)},
         nullptr,
         {}},
        {"a tab while binding is skipped",
         tab,
         {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Port)},
         nullptr,
         {}},
        {"a tab keeps the Z-fold", tab, {PdV<DtFold>(PdFold_e::kZFold)}, nullptr, {}},
        {"a tab with a binder: no trim, printed back or spine width",
         tab,
         {PdV<DtPerfectBindTrim>(PdPerfectBindTrim_e::kTrue),
          PdV<DtPerfectBindDuplex>(PdPerfectBindDuplex_e::kTrue),
          PdV<DtPerfectBindTrimSpine>(50000)},
         &sc_binder,
         {PdV<DtPerfectBindTrim>(PdPerfectBindTrim_e::kFalse),
          PdV<DtPerfectBindDuplex>(PdPerfectBindDuplex_e::kFalse),
          PdV<DtPerfectBindTrimSpine>(100000)}},
        {"a tab without a binder keeps them",
         tab,
         {PdV<DtPerfectBindTrim>(PdPerfectBindTrim_e::kTrue), PdV<DtPerfectBindTrimSpine>(50000)},
         &sc_none,
         {}},
        {"a blank sheet: covers and poster off, a printed cover blank",
         blank,
         {PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kTray2),
          PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k2In1),
          PdV<DtPosterPrint>(PdPosterPrint_e::kCentral)},
         nullptr,
         {PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kNone),
          PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
          PdV<DtPosterPrint>(PdPosterPrint_e::kOff)}},
        {"a blank sheet with a binder: the binder's cover tray",
         blank,
         {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray4)},
         &sc_binder,
         {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPBTray)}},
        {"a post-inserter sheet with a post inserter",
         postInserter,
         {PdV<DtCrease>(PdCrease_e::k1Piece), PdV<DtSlit>(PdSlit_e::kFirstOnly),
          PdV<DtOutputBin>(PdOutputBin_e::kStacker1Main), PdV<DtFold>(PdFold_e::kMultiLetterFold),
          PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
          PdV<DtRingBinding>(PdRingBinding_e::kTrue)},
         &kPostInserterSaddle,
         {PdV<DtCrease>(PdCrease_e::kOff), PdV<DtSlit>(PdSlit_e::kOff),
          PdV<DtOutputBin>(PdOutputBin_e::kAuto), PdV<DtFold>(PdFold_e::kNone),
          PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
          PdV<DtRingBinding>(PdRingBinding_e::kFalse)}},
        {"a post-inserter sheet without known options",
         postInserter,
         {PdV<DtCrease>(PdCrease_e::k1Piece), PdV<DtOutputBin>(PdOutputBin_e::kStacker1Main),
          PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank)},
         nullptr,
         {}},
        {"three holes: the body's holes follow, no binding, crease, slit, fold or ring",
         holes,
         {PdV<DtPunch>(PdPunch_e::k2Holes), PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Land),
          PdV<DtCrease>(PdCrease_e::k3Pieces), PdV<DtSlit>(PdSlit_e::kAll),
          PdV<DtFold>(PdFold_e::kLetterFold), PdV<DtRingBinding>(PdRingBinding_e::kTrue),
          PdV<DtOutputBin>(PdOutputBin_e::kStacker1Main)},
         &sc_punchUnit,
         {PdV<DtPunch>(PdPunch_e::k3Holes), PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
          PdV<DtCrease>(PdCrease_e::kOff), PdV<DtSlit>(PdSlit_e::kOff),
          PdV<DtFold>(PdFold_e::kNone), PdV<DtRingBinding>(PdRingBinding_e::kFalse),
          PdV<DtOutputBin>(PdOutputBin_e::kAuto)}},
        {"three holes: a body without holes stays so", holes, {}, nullptr, {}},
        {"the streampunch: no fold, staple, multi-fold sub tray or post-inserter covers",
         streampunch,
         {PdV<DtFold>(PdFold_e::kZFold), PdV<DtStaple>(PdStaple_e::k1StapleLeft),
          PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldSub),
          PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1),
          PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2)},
         nullptr,
         {PdV<DtFold>(PdFold_e::kNone), PdV<DtStaple>(PdStaple_e::kNone),
          PdV<DtOutputBin>(PdOutputBin_e::kAuto),
          PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone),
          PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone)}},
        {"staples: no binding, crease, slit, fold, ring or stacker",
         staples,
         {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k3In1), PdV<DtCrease>(PdCrease_e::k4Pieces),
          PdV<DtSlit>(PdSlit_e::kFirstOnly), PdV<DtFold>(PdFold_e::kMultiCenterFold),
          PdV<DtRingBinding>(PdRingBinding_e::kTrue),
          PdV<DtOutputBin>(PdOutputBin_e::kStackerAuto)},
         nullptr,
         {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone), PdV<DtCrease>(PdCrease_e::kOff),
          PdV<DtSlit>(PdSlit_e::kOff), PdV<DtFold>(PdFold_e::kNone),
          PdV<DtRingBinding>(PdRingBinding_e::kFalse), PdV<DtOutputBin>(PdOutputBin_e::kAuto)}},
        {"finish stapling staples the body twice",
         finishStapling,
         {PdV<DtFold>(PdFold_e::kCenterFold), PdV<DtOutputBin>(PdOutputBin_e::kStaplerSub)},
         &sc_stapler,
         {PdV<DtStaple>(PdStaple_e::k2Staples), PdV<DtFold>(PdFold_e::kNone),
          PdV<DtOutputBin>(PdOutputBin_e::kAuto)}},
        {"finish stapling without known options", finishStapling, {}, nullptr, {}},
        {"one-sided pages: normal imposition",
         oneSided,
         {PdV<DtImposQuality>(PdImposQuality_e::kHigh)},
         nullptr,
         {PdV<DtImposQuality>(PdImposQuality_e::kNormal)}},
        {"two-sided pages: no separation",
         twoSided,
         {PdV<DtSeparation>(PdSeparation_e::kTrue)},
         nullptr,
         {PdV<DtSeparation>(PdSeparation_e::kFalse)}},
        {"a short-edge range: no ring binding",
         shortEdge,
         {PdV<DtRingBinding>(PdRingBinding_e::kTrue)},
         nullptr,
         {PdV<DtRingBinding>(PdRingBinding_e::kFalse)}},
        {"the binder's cover tray moves to tray 1",
         trayOnly,
         {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray2)},
         &sc_binder,
         {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray1)}},
        {"a range on tray 1 moves it to tray 2",
         coverTray,
         {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray1)},
         &sc_binder,
         {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray2)}},
    };
    // The trace names the row, as the checks inside the helper would otherwise report the same
    // place for each of them.
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // The row's options fill the first member of the context; the rest keeps its defaults.
        ExpectListChange(unit, PdWithValues(base, c.start), {c.entry}, c.expected, {c.options});
    }
}

// Coloured tab text prints in colour; a tab in the range ends repeating; an empty list too.
PD_RULE_TEST(PageSpecificTraysRules, ColourAndRepeat, PageSpecificTraysHold) {
    PdAllowEverySizeAndMedium const allowed;
    // The entry's own text colour is left alone and only the inserted sheet is coloured, so the
    // change has to come from the loop over the sheets.
    auto const colouredSheet = EntryWith([](PdTrayData& t) {
        t.m_nPrintType = PdPPSPrintType_e::kInsertTabBefore;
        PdTrayData sheet;
        sheet.m_nPrintType = PdPPSPrintType_e::kInsertTabBefore;
        // The rule asks only whether this number differs from that of black.
        sheet.m_tabData.m_nTextColor = 3;
        t.m_insertedSheets.push_back(sheet);
    });
    auto const tab = EntryWith([](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kTab; });
    // Grayscale is the one colour mode that the rule changes, so the job has to start there.
    PdCoreData const grey =
        PdWithValues(PdUnboundRecord(), {PdV<DtColorMode>(PdColorMode_e::kGrayScale)});
    ExpectListChange(unit, grey, {colouredSheet}, {PdV<DtColorMode>(PdColorMode_e::kAuto)});
    // The counterpart: a tab with its text colour untouched leaves the job grey.
    ExpectListChange(unit, grey, {tab}, {});
    PdCoreData const repeating = PdWithValues(
        PdUnboundRecord(), {PdV<DtPageSpecificRepeatMode>(PdPageSpecificRepeatMode_e::kOn)});
    ExpectListChange(unit, repeating, {tab},
                     {PdV<DtPageSpecificRepeatMode>(PdPageSpecificRepeatMode_e::kOff)});
    // This entry inserts a tab before a page and is not of the kTab type itself, so repeating
    // stays on.
    ExpectListChange(unit, repeating, {colouredSheet}, {});
    // No entry rule runs for an empty list. The change comes from the list rule's own check after
    // its loop.
    ExpectListChange(unit, repeating, {},
                     {PdV<DtPageSpecificRepeatMode>(PdPageSpecificRepeatMode_e::kOff)});
    // The name in the context keeps the setting from being changed, so repeating stays on even
    // though the list is empty.
    ExpectListChange(unit, repeating, {}, {}, {nullptr, {"PageSpecificRepeatMode"}});
}

// Entries that do not count: tabs while tabs are off, anything but a blank first sheet in a
// booklet; and a list that cannot be read, which is not an empty list.
PD_RULE_TEST(PageSpecificTraysRules, EntriesThatDoNotCount, PageSpecificTraysHold) {
    PdAllowEverySizeAndMedium const allowed;
    auto const tab = EntryWith([](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kTab; });
    auto const trayOnly = EntryWith([](PdTrayData& t) { t.m_nTray = PdPPSInputSlot_e::kTray2; });
    auto const blankFirst = EntryWith(
        [](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kInsertBlankBeforeFstPage; });
    // Collation is the witness throughout this test: the job starts at kGroup, and an entry that
    // counts turns it to kSort.
    PdCoreData const twoUp = PdWithValues(
        PdUnboundRecord(), {PdV<DtCollate>(PdCollate_e::kGroup), PdV<DtNUpCount>(PdNUpCount_e::k2),
                            PdV<DtCrease>(PdCrease_e::k1Piece)});
    ExpectListChange(unit, twoUp, {tab}, {});
    // The same record with an entry that is no tab. It does sort, which shows that the tab above
    // was skipped for being a tab and not because of the job.
    ExpectListChange(unit, twoUp, {trayOnly}, {PdV<DtCollate>(PdCollate_e::kSort)});
    PdCoreData const booklet =
        PdWithValues(PdUnboundRecord(),
                     {PdV<DtCollate>(PdCollate_e::kGroup), PdV<DtLayout>(PdLayout_e::kBooklet)});
    // In a booklet even a plain tray change is passed over, so collation stays at kGroup.
    ExpectListChange(unit, booklet, {trayOnly}, {});
    // The blank sheet before the first page is the one kind of entry that still counts here.
    ExpectListChange(unit, booklet, {blankFirst}, {PdV<DtCollate>(PdCollate_e::kSort)});

    // Starts from a valid list and damages only its first two bytes, so the failure lies in
    // reading it and not in what the entry asks for.
    std::vector<unsigned char> unreadable = Encoded({trayOnly});
    unreadable[0] = 0xFF;
    unreadable[1] = 0xFF;
    // Two witnesses: kGroup would turn to kSort if the entry were applied, and repeating would go
    // off if the list were taken for an empty one.
    PdCoreData const repeating = PdWithValues(
        PdUnboundRecord(), {PdV<DtPageSpecificRepeatMode>(PdPageSpecificRepeatMode_e::kOn),
                            PdV<DtCollate>(PdCollate_e::kGroup)});
    // Calls the check directly, because ExpectListChange encodes its entries itself and cannot
    // pass on damaged bytes.
    PdExpectChange<DtPageSpecificTrays>(unit, repeating, unreadable.data(), {});
}

// Face-up output and duplex for the range's paper, with the catalogue lists of each use.
PD_RULE_TEST(PageSpecificTraysRules, FaceUpAndDuplexForTheRangesPaper, PageSpecificTraysHold) {
    // Opens the catalogue first. The blocks below then close one list at a time, and each override
    // ends with its block.
    PdAllowEverySizeAndMedium const allowed;
    // A4 is the size of the job, and the ranges follow the body, so this single row is enough to
    // make their paper fail.
    std::vector<PdPaperSizeConstraint> const noA4 = {PdForbiddenSize(PdTargetPaperSize_e::kA4)};
    auto const oneSided =
        EntryWith([](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kPrintSingleSided; });
    auto const twoSided =
        EntryWith([](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kPrintDoubleSided; });
    PdCoreData const faceDown = PdUnboundRecord();
    // The same job with the face turned up, for the checks that start from the other side.
    PdCoreData const faceUp = PdWithValues(faceDown, {PdV<DtFaceUp>(PdFaceUp_e::kTrue)});
    {
        PdPaperSizeCatalogueOverride const simplex(PdPaperSizeConstraintSimplexFaceDown, noA4);
        ExpectListChange(unit, faceDown, {oneSided}, {PdV<DtFaceUp>(PdFaceUp_e::kTrue)});
        // A two-sided range is not judged by the simplex list, so nothing moves.
        ExpectListChange(unit, faceDown, {twoSided}, {});
        // With the face held fixed, a one-sided range has no other setting to take back and the
        // job stays as it is.
        ExpectListChange(unit, faceDown, {oneSided}, {}, {nullptr, {"FaceUp"}});
    }
    {
        // Here the size passes and the medium is what fails: the third reason for one-sided output
        // to turn face up.
        PdMediaCatalogueOverride const faceDownMedia(PdMediaDataConstraintFaceDown,
                                                     {PdForbiddenMedium(PdMediaTypeAuto_e::kFine)});
        auto const fine = EntryWith([](PdTrayData& t) {
            t.m_nPrintType = PdPPSPrintType_e::kPrintSingleSided;
            // The range draws from tray 2, whose media type is set to fine in the job below, so
            // the rule has to look up the medium through the range's tray.
            t.m_nTray = PdPPSInputSlot_e::kTray2;
        });
        ExpectListChange(unit,
                         PdWithValues(faceDown, {PdV<DtMediaTypeTray2>(PdMediaTypeTray2_e::kFine)}),
                         {fine}, {PdV<DtFaceUp>(PdFaceUp_e::kTrue)});
    }
    {
        PdPaperSizeCatalogueOverride const duplex(PdPaperSizeConstraintDuplexFaceDown, noA4);
        // Turning the output face up is the first remedy and is enough here, as the face-up list
        // still allows A4. Duplex stays on.
        ExpectListChange(unit, faceDown, {twoSided}, {PdV<DtFaceUp>(PdFaceUp_e::kTrue)});
        // With the face held fixed, the two-sided print is given up instead.
        ExpectListChange(unit, faceDown, {twoSided}, {PdV<DtDuplex>(PdDuplex_e::kFalse)},
                         {nullptr, {"FaceUp"}});
        PdPaperSizeCatalogueOverride const duplexUp(PdPaperSizeConstraintDuplexFaceUp, noA4);
        // Face up is tried and taken back: two-sided face-up output cannot take the size either.
        ExpectListChange(unit, faceDown, {twoSided}, {});
    }
    {
        PdPaperSizeCatalogueOverride const duplexUp(PdPaperSizeConstraintDuplexFaceUp, noA4);
        // The mirror image: the job starts face up, the face-up list forbids A4, and the output
        // turns face down, where the size is allowed.
        ExpectListChange(unit, faceUp, {twoSided}, {PdV<DtFaceUp>(PdFaceUp_e::kFalse)});
        // Again the face may not move, so duplex gives way.
        ExpectListChange(unit, faceUp, {twoSided}, {PdV<DtDuplex>(PdDuplex_e::kFalse)},
                         {nullptr, {"FaceUp"}});
    }
}

// Through every rule: a punch change makes the per-page check store a rewritten list, whose rule
// makes the job's settings give way, whose rules run the check again. The chain ends well below
// the depth limit and leaves a record every change must leave.
TEST(PageSpecificTraysChains, ARewrittenListEndsItsChain) {
    // No other rule bodies are held back in this test, unlike in those above, so sets made by one
    // rule start the next.
    PdAllowEverySizeAndMedium const allowed;
    // Starts with the same two holes as the body. The punch change below moves the body to three,
    // which sets the two at odds.
    auto const holesAndTab = EntryWith([](PdTrayData& t) {
        t.m_nPunch = PdPPSPunch_e::k2Holes;
        t.m_nStaple = PdPPSStaple_e::k2Staples;
    });
    // A blank first sheet from the post inserter, which touches the cover, crease, bin and binding
    // settings chosen below.
    auto const postInserter = EntryWith([](PdTrayData& t) {
        t.m_nTray = PdPPSInputSlot_e::kPITray1;
        t.m_nPrintType = PdPPSPrintType_e::kInsertBlankBeforeFstPage;
    });
    std::vector<unsigned char> const bytes = Encoded({holesAndTab, postInserter});
    // The settings are picked to clash with the entries, so that the chain has several of them to
    // take back once the list is stored again.
    PdCoreData start = PdWithValues(
        PdUnboundRecord(),
        {PdV<DtPunch>(PdPunch_e::k2Holes), PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
         PdV<DtOutputBin>(PdOutputBin_e::kStacker1Main), PdV<DtCrease>(PdCrease_e::k1Piece),
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1)});
    // Written straight into the record without running the list's rule, so the clashes are still
    // there when the punch changes.
    start.Member<DtPageSpecificTrays>().Set(bytes.data());
    // Each device listed here opens rules that stay idle without it, which makes the chain longer.
    PdInstallableOptions const options = PdInstallableOptionsBuilder()
                                             .Set<DtPostInserter>(PdPostInserter_e::kCV_PI10)
                                             .Set<DtPunchUnit>(PdPunchUnit_e::kCV_PK10_4H)
                                             .Set<DtStapler>(PdStapler_e::kCV_FS10)
                                             .Set<DtBinder>(PdBinder_e::kCV_PB10)
                                             .Build();
    for (PdRulePath const path : kRulePaths) {
        // The counter keeps running across changes, so the cost of this one is the difference
        // between two readings.
        std::size_t const steps = PdGetConstrainedSetExCount();
        PdCoreData const after =
            PdRunOnPath<DtPunch>(path, start, PdPunch_e::k3Holes, {&options, nullptr, {}});
        // An upper bound, not an exact count: it catches a chain that keeps feeding itself and
        // leaves room for rules to be added.
        EXPECT_LT(PdGetConstrainedSetExCount() - steps, std::size_t{5000});
        // Makes sure the case does what it is for. Had the list stayed the same, its rule would
        // not have been started by a rewrite and the bound above would prove little.
        EXPECT_FALSE(
            std::equal(bytes.begin(), bytes.end(), after.Member<DtPageSpecificTrays>().Val()))
            << "the per-page check rewrote the list";
    }
}

}  // namespace
