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
#include "core/constraints/testing/case_number.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/constraints/testing/rule_paths.h"
#include "core/model/tray_lists.h"

namespace {

using PageSpecificTraysHold = PdHoldOtherRuleBodies<DtPageSpecificTrays>;
using Expected = std::vector<std::pair<char const*, PdCaseNumber>>;
using Entries = std::vector<PdRangeOf<PdTrayData>>;

// The encoded list of `entries`.
std::vector<unsigned char> Encoded(Entries const& entries) {
    PdTrayRanges_t const list(entries.begin(), entries.end());
    std::vector<unsigned char> bytes(DtPageSpecificTrays::kSize);
    EXPECT_TRUE(PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr));
    return bytes;
}

// Stores `entries` through the list's rule on `start`; checks that the list is stored as given.
void ExpectListChange(bool unit, PdCoreData const& start, Entries const& entries,
                      Expected const& expected, PdFinishingContext const& context = {}) {
    std::vector<unsigned char> const bytes = Encoded(entries);
    PdExpectChange<DtPageSpecificTrays>(unit, start, bytes.data(), expected, context);
    PdCoreData const after =
        PdRunFinishingChange<DtPageSpecificTrays>(start, bytes.data(), context);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), after.Member<DtPageSpecificTrays>().Val()))
        << "the list is stored as given";
}

PdRangeOf<PdTrayData> EntryWith(void (*change)(PdTrayData&)) {
    PdRangeOf<PdTrayData> entry = PpsA4Entry();
    entry.m_value.SetPageSizeToSameAsBody(PdTrayData::DeselectPaperProfile);
    change(entry.m_value);
    return entry;
}

PdInstallableOptions const sc_none = PdInstallableOptionsBuilder().Build();
PdInstallableOptions const sc_binder =
    PdInstallableOptionsBuilder().Set<DtBinder>(PdBinder_e::kCV_PB10).Build();
PdInstallableOptions const kPostInserterSaddle =
    PdInstallableOptionsBuilder()
        .Set<DtPostInserter>(PdPostInserter_e::kCV_PI10)
        .Set<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10)
        .Set<DtRingBinder>(PdRingBinder_e::kCV_RB10)
        .Build();
PdInstallableOptions const sc_punchUnit =
    PdInstallableOptionsBuilder().Set<DtPunchUnit>(PdPunchUnit_e::kCV_PK10_2H).Build();
PdInstallableOptions const sc_stapler =
    PdInstallableOptionsBuilder().Set<DtStapler>(PdStapler_e::kCV_FS10).Build();

// Every rule family, one entry kind at a time, on a sorted, unbound, unfinished A4 job.
PD_RULE_TEST(PageSpecificTraysRules, EachEntryKindTakesBackWhatItContradicts,
             PageSpecificTraysHold) {
    PdAllowEverySizeAndMedium const allowed;
    PdCoreData const base = PdUnboundRecord();
    auto const tab = EntryWith([](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kTab; });
    auto const blank = EntryWith([](PdTrayData& t) {
        t.m_nPrintType = PdPPSPrintType_e::kInsertBlankBeforeFstPage;
        t.m_nTray = PdPPSInputSlot_e::kTray3;
    });
    auto const postInserter =
        EntryWith([](PdTrayData& t) { t.m_nTray = PdPPSInputSlot_e::kPITray1; });
    auto const holes = EntryWith([](PdTrayData& t) { t.m_nPunch = PdPPSPunch_e::k3Holes; });
    auto const streampunch =
        EntryWith([](PdTrayData& t) { t.m_nPunch = PdPPSPunch_e::kGBCStreampunch; });
    auto const staples = EntryWith([](PdTrayData& t) { t.m_nStaple = PdPPSStaple_e::k2Staples; });
    auto const finishStapling =
        EntryWith([](PdTrayData& t) { t.m_nFinishStapling = PdPPSFinishStapling_e::kOn; });
    auto const oneSided =
        EntryWith([](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kPrintSingleSided; });
    auto const twoSided =
        EntryWith([](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kPrintDoubleSided; });
    auto const shortEdge =
        EntryWith([](PdTrayData& t) { t.m_nFeedDir = PdPPSFeedDir_e::kShortEdge; });
    auto const trayOnly = EntryWith([](PdTrayData& t) { t.m_nTray = PdPPSInputSlot_e::kTray2; });
    auto const coverTray = EntryWith([](PdTrayData& t) { t.m_nTray = PdPPSInputSlot_e::kTray1; });
    struct Case {
        char const* what;
        PdRangeOf<PdTrayData> entry;
        Expected start;
        PdInstallableOptions const* options;
        Expected expected;
    };
    Case const cases[] = {
        {"any entry sorts", trayOnly, {{"Collate", 1}}, nullptr, {{"Collate", 0}}},
        {"a tab while creasing is skipped", tab, {{"Crease", 2}, {"Collate", 1}}, nullptr, {}},
        {"a tab while binding is skipped", tab, {{"PerfectBindMode", 2}}, nullptr, {}},
        {"a tab keeps the Z-fold", tab, {{"Fold", 2}}, nullptr, {}},
        {"a tab with a binder: no trim, printed back or spine width",
         tab,
         {{"PerfectBindTrim", 1}, {"PerfectBindDuplex", 1}, {"PerfectBindTrimSpine", 50000}},
         &sc_binder,
         {{"PerfectBindTrim", 0}, {"PerfectBindDuplex", 0}, {"PerfectBindTrimSpine", 100000}}},
        {"a tab without a binder keeps them",
         tab,
         {{"PerfectBindTrim", 1}, {"PerfectBindTrimSpine", 50000}},
         &sc_none,
         {}},
        {"a blank sheet: covers and poster off, a printed cover blank",
         blank,
         {{"FrontCoverTray", 2}, {"PerfectBindMode", 4}, {"PosterPrint", 1}},
         nullptr,
         {{"FrontCoverTray", 0}, {"PerfectBindMode", 1}, {"PosterPrint", 0}}},
        {"a blank sheet with a binder: the binder's cover tray",
         blank,
         {{"PerfectBindTray", 3}},
         &sc_binder,
         {{"PerfectBindTray", 8}}},
        {"a post-inserter sheet with a post inserter",
         postInserter,
         {{"Crease", 1},
          {"Slit", 2},
          {"OutputBin", 2},
          {"Fold", 7},
          {"PerfectBindMode", 1},
          {"RingBinding", 1}},
         &kPostInserterSaddle,
         {{"Crease", 0},
          {"Slit", 0},
          {"OutputBin", 0},
          {"Fold", 0},
          {"PerfectBindMode", 0},
          {"RingBinding", 0}}},
        {"a post-inserter sheet without known options",
         postInserter,
         {{"Crease", 1}, {"OutputBin", 2}, {"PerfectBindMode", 1}},
         nullptr,
         {}},
        {"three holes: the body's holes follow, no binding, crease, slit, fold or ring",
         holes,
         {{"Punch", 1},
          {"PerfectBindMode", 3},
          {"Crease", 3},
          {"Slit", 1},
          {"Fold", 3},
          {"RingBinding", 1},
          {"OutputBin", 2}},
         &sc_punchUnit,
         {{"Punch", 2},
          {"PerfectBindMode", 0},
          {"Crease", 0},
          {"Slit", 0},
          {"Fold", 0},
          {"RingBinding", 0},
          {"OutputBin", 0}}},
        {"three holes: a body without holes stays so", holes, {}, nullptr, {}},
        {"the streampunch: no fold, staple, multi-fold sub tray or post-inserter covers",
         streampunch,
         {{"Fold", 2},
          {"Staple", 1},
          {"OutputBin", 7},
          {"PIFrontCoverTray", 1},
          {"PIBackCoverTray", 2}},
         nullptr,
         {{"Fold", 0},
          {"Staple", 0},
          {"OutputBin", 0},
          {"PIFrontCoverTray", 0},
          {"PIBackCoverTray", 0}}},
        {"staples: no binding, crease, slit, fold, ring or stacker",
         staples,
         {{"PerfectBindMode", 5},
          {"Crease", 4},
          {"Slit", 2},
          {"Fold", 8},
          {"RingBinding", 1},
          {"OutputBin", 1}},
         nullptr,
         {{"PerfectBindMode", 0},
          {"Crease", 0},
          {"Slit", 0},
          {"Fold", 0},
          {"RingBinding", 0},
          {"OutputBin", 0}}},
        {"finish stapling staples the body twice",
         finishStapling,
         {{"Fold", 1}, {"OutputBin", 10}},
         &sc_stapler,
         {{"Staple", 4}, {"Fold", 0}, {"OutputBin", 0}}},
        {"finish stapling without known options", finishStapling, {}, nullptr, {}},
        {"one-sided pages: normal imposition",
         oneSided,
         {{"ImposQuality", 1}},
         nullptr,
         {{"ImposQuality", 0}}},
        {"two-sided pages: no separation",
         twoSided,
         {{"Separation", 1}},
         nullptr,
         {{"Separation", 0}}},
        {"a short-edge range: no ring binding",
         shortEdge,
         {{"RingBinding", 1}},
         nullptr,
         {{"RingBinding", 0}}},
        {"the binder's cover tray moves to tray 1",
         trayOnly,
         {{"PerfectBindTray", 1}},
         &sc_binder,
         {{"PerfectBindTray", 0}}},
        {"a range on tray 1 moves it to tray 2",
         coverTray,
         {{"PerfectBindTray", 0}},
         &sc_binder,
         {{"PerfectBindTray", 1}}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectListChange(unit, PdWithValues(base, c.start), {c.entry}, c.expected, {c.options});
    }
}

// Coloured tab text prints in colour; a tab in the range ends repeating; an empty list too.
PD_RULE_TEST(PageSpecificTraysRules, ColourAndRepeat, PageSpecificTraysHold) {
    PdAllowEverySizeAndMedium const allowed;
    auto const colouredSheet = EntryWith([](PdTrayData& t) {
        t.m_nPrintType = PdPPSPrintType_e::kInsertTabBefore;
        PdTrayData sheet;
        sheet.m_nPrintType = PdPPSPrintType_e::kInsertTabBefore;
        sheet.m_tabData.m_nTextColor = 3;
        t.m_insertedSheets.push_back(sheet);
    });
    auto const tab = EntryWith([](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kTab; });
    PdCoreData const grey = PdWithValues(PdUnboundRecord(), {{"ColorMode", 2}});
    ExpectListChange(unit, grey, {colouredSheet}, {{"ColorMode", 0}});
    ExpectListChange(unit, grey, {tab}, {});
    PdCoreData const repeating = PdWithValues(PdUnboundRecord(), {{"PageSpecificRepeatMode", 1}});
    ExpectListChange(unit, repeating, {tab}, {{"PageSpecificRepeatMode", 0}});
    ExpectListChange(unit, repeating, {colouredSheet}, {});
    ExpectListChange(unit, repeating, {}, {{"PageSpecificRepeatMode", 0}});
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
    PdCoreData const twoUp =
        PdWithValues(PdUnboundRecord(), {{"Collate", 1}, {"NUpCount", 1}, {"Crease", 1}});
    ExpectListChange(unit, twoUp, {tab}, {});
    ExpectListChange(unit, twoUp, {trayOnly}, {{"Collate", 0}});
    PdCoreData const booklet = PdWithValues(PdUnboundRecord(), {{"Collate", 1}, {"Layout", 2}});
    ExpectListChange(unit, booklet, {trayOnly}, {});
    ExpectListChange(unit, booklet, {blankFirst}, {{"Collate", 0}});

    std::vector<unsigned char> unreadable = Encoded({trayOnly});
    unreadable[0] = 0xFF;
    unreadable[1] = 0xFF;
    PdCoreData const repeating =
        PdWithValues(PdUnboundRecord(), {{"PageSpecificRepeatMode", 1}, {"Collate", 1}});
    PdExpectChange<DtPageSpecificTrays>(unit, repeating, unreadable.data(), {});
}

// Face-up output and duplex for the range's paper, with the catalogue lists of each use.
PD_RULE_TEST(PageSpecificTraysRules, FaceUpAndDuplexForTheRangesPaper, PageSpecificTraysHold) {
    PdAllowEverySizeAndMedium const allowed;
    std::vector<PdPaperSizeConstraint> const noA4 = {PdForbiddenSize(PdTargetPaperSize_e::kA4)};
    auto const oneSided =
        EntryWith([](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kPrintSingleSided; });
    auto const twoSided =
        EntryWith([](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kPrintDoubleSided; });
    PdCoreData const faceDown = PdUnboundRecord();
    PdCoreData const faceUp = PdWithValues(faceDown, {{"FaceUp", 1}});
    {
        PdPaperSizeCatalogueOverride const simplex(PdPaperSizeConstraintSimplexFaceDown, noA4);
        ExpectListChange(unit, faceDown, {oneSided}, {{"FaceUp", 1}});
        ExpectListChange(unit, faceDown, {twoSided}, {});
        ExpectListChange(unit, faceDown, {oneSided}, {}, {nullptr, {"FaceUp"}});
    }
    {
        PdMediaCatalogueOverride const faceDownMedia(PdMediaDataConstraintFaceDown,
                                                     {PdForbiddenMedium(PdMediaTypeAuto_e::kFine)});
        auto const fine = EntryWith([](PdTrayData& t) {
            t.m_nPrintType = PdPPSPrintType_e::kPrintSingleSided;
            t.m_nTray = PdPPSInputSlot_e::kTray2;
        });
        ExpectListChange(unit, PdWithValues(faceDown, {{"MediaTypeTray2", 3}}), {fine},
                         {{"FaceUp", 1}});
    }
    {
        PdPaperSizeCatalogueOverride const duplex(PdPaperSizeConstraintDuplexFaceDown, noA4);
        ExpectListChange(unit, faceDown, {twoSided}, {{"FaceUp", 1}});
        ExpectListChange(unit, faceDown, {twoSided}, {{"Duplex", 0}}, {nullptr, {"FaceUp"}});
        PdPaperSizeCatalogueOverride const duplexUp(PdPaperSizeConstraintDuplexFaceUp, noA4);
        // Face up is tried and taken back: two-sided face-up output cannot take the size either.
        ExpectListChange(unit, faceDown, {twoSided}, {});
    }
    {
        PdPaperSizeCatalogueOverride const duplexUp(PdPaperSizeConstraintDuplexFaceUp, noA4);
        ExpectListChange(unit, faceUp, {twoSided}, {{"FaceUp", 0}});
        ExpectListChange(unit, faceUp, {twoSided}, {{"Duplex", 0}}, {nullptr, {"FaceUp"}});
    }
}

// Through every rule: a punch change makes the per-page check store a rewritten list, whose rule
// makes the job's settings give way, whose rules run the check again. The chain ends well below
// the depth limit and leaves a record every change must leave.
TEST(PageSpecificTraysChains, ARewrittenListEndsItsChain) {
    PdAllowEverySizeAndMedium const allowed;
    auto const holesAndTab = EntryWith([](PdTrayData& t) {
        t.m_nPunch = PdPPSPunch_e::k2Holes;
        t.m_nStaple = PdPPSStaple_e::k2Staples;
    });
    auto const postInserter = EntryWith([](PdTrayData& t) {
        t.m_nTray = PdPPSInputSlot_e::kPITray1;
        t.m_nPrintType = PdPPSPrintType_e::kInsertBlankBeforeFstPage;
    });
    std::vector<unsigned char> const bytes = Encoded({holesAndTab, postInserter});
    PdCoreData start = PdWithValues(PdUnboundRecord(), {{"Punch", 1},
                                                        {"PerfectBindMode", 1},
                                                        {"OutputBin", 2},
                                                        {"Crease", 1},
                                                        {"PIFrontCoverTray", 1}});
    start.Member<DtPageSpecificTrays>().Set(bytes.data());
    PdInstallableOptions const options = PdInstallableOptionsBuilder()
                                             .Set<DtPostInserter>(PdPostInserter_e::kCV_PI10)
                                             .Set<DtPunchUnit>(PdPunchUnit_e::kCV_PK10_4H)
                                             .Set<DtStapler>(PdStapler_e::kCV_FS10)
                                             .Set<DtBinder>(PdBinder_e::kCV_PB10)
                                             .Build();
    for (PdRulePath const path : kRulePaths) {
        std::size_t const steps = PdGetConstrainedSetExCount();
        PdCoreData const after =
            PdRunOnPath<DtPunch>(path, start, PdPunch_e::k3Holes, {&options, nullptr, {}});
        EXPECT_LT(PdGetConstrainedSetExCount() - steps, std::size_t{5000});
        EXPECT_FALSE(
            std::equal(bytes.begin(), bytes.end(), after.Member<DtPageSpecificTrays>().Val()))
            << "the per-page check rewrote the list";
    }
}

}  // namespace
