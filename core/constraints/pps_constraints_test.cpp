/*
 * Tests the repair of the per-page list from outside: a list is encoded into a record,
 * CheckPpsConstraints runs, and the list is decoded and compared as lines of text. Store and Load
 * do the conversion, and RunCheck supplies the parameters and tells whether the list was reported
 * as changed. Most rules are rows of one table. Separate tests cover what a row cannot express:
 * tab colours, the binder option, printer data, lists that cannot be read or written back, and a
 * call made while the list itself is being set.
 */
#include "core/constraints/pps_constraints.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/constraints/per_page_check_test_support.h"
#include "core/constraints/rule_bodies.h"
#include "core/model/color_profiles.h"
#include "core/model/tray_lists.h"

namespace {

using PpsConstraintsEntries = std::vector<PdRangeOf<PdTrayData>>;

// A failed ASSERT leaves only this helper, not the test that called it, but the test is still
// marked as failed.
void Store(PdCoreData& core, PpsConstraintsEntries const& entries) {
    PdTrayRanges_t const list(entries.begin(), entries.end());
    std::vector<unsigned char> bytes(DtPageSpecificTrays::kSize);
    ASSERT_TRUE(PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr));
    // Sets the bytes directly, past the rules, so a test can store entries that the rules would
    // have refused.
    core.Member<DtPageSpecificTrays>().Set(bytes.data());
}

// One line for each entry, in list order, so an expected vector also fixes the order and the
// number of entries.
std::vector<std::string> Load(PdCoreData const& core) {
    PdTrayRanges_t list;
    EXPECT_TRUE(PdDecodeToList(core.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::kSize,
                               list, false, false));
    std::vector<std::string> lines;
    for (auto const& entry : list) lines.push_back(PpsDescribe(entry));
    return lines;
}

// Takes a plain function pointer, so only lambdas without captures fit. Each starts from the same
// A4 entry and changes just the fields its case is about.
PdRangeOf<PdTrayData> PpsConstraintsEntry(void (*change)(PdTrayData&)) {
    PdRangeOf<PdTrayData> entry = PpsA4Entry();
    change(entry.m_value);
    return entry;
}

// The entry and its one inserted sheet get the same colour, so a test can see whether both were
// reached.
PdRangeOf<PdTrayData> PpsConstraintsTab(unsigned char colour) {
    PdRangeOf<PdTrayData> entry = PpsA4Entry();
    entry.m_value.m_nPrintType = PdPPSPrintType_e::kTab;
    entry.m_value.m_tabData.m_nTextColor = colour;
    PdTrayData sheet;
    sheet.m_nPrintType = PdPPSPrintType_e::kTab;
    sheet.m_tabData.m_nTextColor = colour;
    entry.m_value.m_insertedSheets.push_back(sheet);
    return entry;
}

// Runs the check on `core` as a rule of the chain would; true when the list was stored again.
bool RunCheck(PdCoreData& core, PdInstallableOptions const* options,
              BruFoPrinterData* printerData = nullptr) {
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, options, core);
    params.m_pPrinterData = printerData;
    CheckPpsConstraints(core, params);
    // Asks the collected changes rather than comparing bytes: a store that went past the list's
    // rule would not be noticed here.
    return PdIsTraitInTraits(changed, core.Member<DtPageSpecificTrays>());
}

// `body` alters the job before the list is stored. `noType3` names the media test whose catalogue
// is replaced for this case; without it the catalogue stays as opened.
struct PpsConstraintsCase {
    char const* name;
    void (*body)(PdCoreData&);
    PpsConstraintsEntries entries;
    std::vector<std::string> expected;
    std::optional<PdMediaDataConstraint_e> noType3 = std::nullopt;
};

// An entry that needs no repair. In these lines pt is the print type, slot the tray, p the punch
// and s the staple, with 0 in p and s for "as the job". Several cases end with this line because
// their repair takes the entry back to the job's values.
const char kA4[] = "pt0 slot0 sheets0 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1";

const PpsConstraintsCase kPpsConstraintsCases[] = {
    {"nothing to repair", [](PdCoreData&) {}, {PpsA4Entry()}, {kA4}},
    {"empty list", [](PdCoreData&) {}, {}, {}},
    {"2-up layout: no per-page settings",
     [](PdCoreData& c) { PpsSet<DtLayout>(c, PdLayout_e::k2in1); },
     {PpsConstraintsEntry([](PdTrayData& t) { t.m_nTray = PdPPSInputSlot_e::kPITray1; })},
     {"pt0 slot7 sheets0 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1"}},
    {"booklet examines only blank sheets before the first page",
     [](PdCoreData& c) { PpsSet<DtLayout>(c, PdLayout_e::kBooklet); },
     {PpsConstraintsEntry([](PdTrayData& t) {
          // The blank sheet loses its own staple and holes and moves from slot 0 to slot 1. The
          // second entry is an ordinary one, which a booklet skips, so its staple survives as s4.
          t.m_nPrintType = PdPPSPrintType_e::kInsertBlankBeforeFstPage;
          t.m_nStaple = PdPPSStaple_e::k1Staple;
          t.m_nPunch = PdPPSPunch_e::k2Holes;
      }),
      PpsConstraintsEntry([](PdTrayData& t) { t.m_nStaple = PdPPSStaple_e::k1Staple; })},
     {"pt1 slot1 sheets1 size1/A4 prof0 p0 s0 fs0 feed0 g0 r0",
      "pt0 slot0 sheets0 size1/A4 prof0 p0 s4 fs0 feed0 g0 r1"}},
    {"job punch pattern replaces another pattern",
     [](PdCoreData& c) { PpsSet<DtPunch>(c, PdPunch_e::k3Holes); },
     {PpsConstraintsEntry([](PdTrayData& t) { t.m_nPunch = PdPPSPunch_e::k2Holes; }),
      PpsConstraintsEntry([](PdTrayData& t) { t.m_nPunch = PdPPSPunch_e::kNone; }), PpsA4Entry()},
     {"pt0 slot0 sheets0 size1/A4 prof0 p3 s0 fs0 feed0 g0 r1",
      "pt0 slot0 sheets0 size1/A4 prof0 p1 s0 fs0 feed0 g0 r1", kA4}},
    {"fold removes per-page staples and punches",
     [](PdCoreData& c) { PpsSet<DtFold>(c, PdFold_e::kCenterFold); },
     {PpsConstraintsEntry([](PdTrayData& t) {
         // Both are patterns of the entry's own, and a centre fold takes both back: p2 and s4
         // become p0 and s0.
         t.m_nStaple = PdPPSStaple_e::k1Staple;
         t.m_nPunch = PdPPSPunch_e::k2Holes;
     })},
     {kA4}},
    {"separation makes double-sided pages follow the job",
     [](PdCoreData& c) { PpsSet<DtSeparation>(c, PdSeparation_e::kTrue); },
     {PpsConstraintsEntry(
         [](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kPrintDoubleSided; })},
     {kA4}},
    {"ring binding feeds long edge first",
     [](PdCoreData& c) { PpsSet<DtRingBinding>(c, PdRingBinding_e::kTrue); },
     {PpsConstraintsEntry([](PdTrayData& t) { t.m_nFeedDir = PdPPSFeedDir_e::kShortEdge; })},
     {"pt0 slot0 sheets0 size1/A4 prof0 p0 s0 fs0 feed1 g0 r1"}},
    {"high quality imposition: sides follow the job",
     [](PdCoreData& c) { PpsSet<DtImposQuality>(c, PdImposQuality_e::kHigh); },
     {PpsConstraintsEntry(
         [](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kPrintSingleSided; })},
     {kA4}},
    {"face-down media refused: automatic tray",
     [](PdCoreData& c) { PpsSet<DtMediaTypeTray1>(c, PdMediaTypeTray1_e::kFine); },
     {PpsConstraintsEntry([](PdTrayData& t) { t.m_nTray = PdPPSInputSlot_e::kTray1; })},
     {kA4},
     PdMediaDataConstraintFaceDown},
    {"face-down media refused everywhere: blank sheet",
     [](PdCoreData& c) {
         // With the same media in the automatic tray, moving the entry there does not help. It
         // stays on slot 1 and becomes a blank sheet, pt2, unlike in the case above where slot 0
         // was accepted.
         PpsSet<DtMediaTypeTray1>(c, PdMediaTypeTray1_e::kFine);
         PpsSet<DtMediaTypeAuto>(c, PdMediaTypeAuto_e::kFine);
     },
     {PpsConstraintsEntry([](PdTrayData& t) { t.m_nTray = PdPPSInputSlot_e::kTray1; })},
     {"pt2 slot1 sheets1 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1"},
     PdMediaDataConstraintFaceDown},
    {"face up: no face-down media test",
     [](PdCoreData& c) {
         // The same refused media as in the case above, yet the entry keeps pt0 and slot 1,
         // because a face-up job never reaches the face-down media test.
         PpsSet<DtFaceUp>(c, PdFaceUp_e::kTrue);
         PpsSet<DtMediaTypeTray1>(c, PdMediaTypeTray1_e::kFine);
         PpsSet<DtMediaTypeAuto>(c, PdMediaTypeAuto_e::kFine);
     },
     {PpsConstraintsEntry([](PdTrayData& t) { t.m_nTray = PdPPSInputSlot_e::kTray1; })},
     {"pt0 slot1 sheets0 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1"},
     PdMediaDataConstraintFaceDown},
    {"front cover tray takes over blank sheets before the first page",
     [](PdCoreData& c) { PpsSet<DtFrontCoverTray>(c, PdFrontCoverTray_e::kTray1); },
     {PpsConstraintsEntry(
          [](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kInsertBlankBeforeFstPage; }),
      PpsConstraintsEntry(
          [](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kInsertBlankBeforeFstPage; }),
      PpsConstraintsEntry([](PdTrayData& t) {
          // A blank sheet from a PI tray is not replaced by the cover and stays as slot 7, while
          // the two before it are removed. The last entry is no blank sheet; it stays too, but its
          // tray goes back to automatic.
          t.m_nPrintType = PdPPSPrintType_e::kInsertBlankBeforeFstPage;
          t.m_nTray = PdPPSInputSlot_e::kPITray1;
      }),
      PpsConstraintsEntry([](PdTrayData& t) { t.m_nTray = PdPPSInputSlot_e::kPITray1; })},
     {"pt1 slot7 sheets1 size1/A4 prof0 p0 s0 fs0 feed0 g0 r0", kA4}},
    {"repeated per-page settings have no tab pages",
     [](PdCoreData& c) { PpsSet<DtPageSpecificRepeatMode>(c, PdPageSpecificRepeatMode_e::kOn); },
     {PpsConstraintsTab(0)},
     {kA4}},
};

TEST(PpsConstraints, RepairsEveryEntryAndStoresTheListOnce) {
    for (PpsConstraintsCase const& c : kPpsConstraintsCases) {
        SCOPED_TRACE(c.name);
        PpsOpenCatalogues const open;
        // Declared in the loop body, so a replaced catalogue lasts for one case only and does not
        // leak into the next.
        std::optional<PdMediaCatalogueOverride> media;
        if (c.noType3) media.emplace(*c.noType3, std::vector<MediaDataConstraint>{{3, 11, 14, 2}});
        PdCoreData core = PpsBody();
        // The job is altered before the list is stored, as a user would leave a list behind that
        // no longer fits.
        c.body(core);
        Store(core, c.entries);
        // Read back from the record rather than taken from the case, so that both sides of the
        // comparison below have gone through the same encoding.
        std::vector<std::string> before = Load(core);
        bool const stored = RunCheck(core, nullptr);
        EXPECT_EQ(Load(core), c.expected);
        // Fails in both directions: for a repair that was not reported, and for a store although
        // nothing differs. "nothing to repair" expects false, "job punch pattern replaces another
        // pattern" expects true.
        EXPECT_EQ(stored, before != c.expected);
    }
}

TEST(PpsConstraints, GreyscaleTurnsEveryTabTextBlack) {
    PpsOpenCatalogues const open;
    PdCoreData core = PpsBody();
    PpsSet<DtColorMode>(core, PdColorMode_e::kGrayScale);
    // The first tab and its sheet need the change from 3 to 0; the second pair is black already
    // and must stay so.
    Store(core, {PpsConstraintsTab(3), PpsConstraintsTab(0)});
    EXPECT_TRUE(RunCheck(core, nullptr));
    // Decoded here instead of through Load, whose lines do not show the tab colour.
    PdTrayRanges_t list;
    ASSERT_TRUE(PdDecodeToList(core.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::kSize,
                               list, false, false));
    // Fatal, because the loop takes the front of each sheet list and is of use only if both tabs
    // came back.
    ASSERT_EQ(list.size(), 2u);
    for (auto const& entry : list) {
        EXPECT_EQ(entry.m_value.m_tabData.m_nTextColor, 0);
        EXPECT_EQ(entry.m_value.m_insertedSheets.front().m_tabData.m_nTextColor, 0);
    }
}

TEST(PpsConstraints, PerfectBinderRemovesBlankSheetsBeforeTheFirstPage) {
    PpsOpenCatalogues const open;
    PdCoreData core = PpsBody();
    // A cover tray other than the binder's own is enough for the rule, whatever the binding mode
    // is.
    PpsSet<DtPerfectBindTray>(core, PdPerfectBindTray_e::kTray1);
    PdInstallableOptions options;
    options.Member<DtBinder>().Set(PdBinder_e::kCV_PB10);
    // Two blank sheets in a row check that removing one does not make the walk skip its neighbour.
    // The third entry is no blank sheet and stays, with its tray back to automatic.
    Store(core,
          {PpsConstraintsEntry(
               [](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kInsertBlankBeforeFstPage; }),
           PpsConstraintsEntry(
               [](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kInsertBlankBeforeFstPage; }),
           PpsConstraintsEntry([](PdTrayData& t) { t.m_nTray = PdPPSInputSlot_e::kPITray1; })});
    EXPECT_TRUE(RunCheck(core, &options));
    EXPECT_EQ(Load(core), std::vector<std::string>{kA4});
    // Without the binder's data the entries stay.
    Store(core, {PpsConstraintsEntry([](PdTrayData& t) {
              t.m_nPrintType = PdPPSPrintType_e::kInsertBlankBeforeFstPage;
          })});
    EXPECT_FALSE(RunCheck(core, nullptr) && Load(core).empty());
}

TEST(PpsConstraints, UnknownPaperProfileIsDroppedOnlyWithPrinterData) {
    PpsOpenCatalogues const open;
    PdCoreData core = PpsBody();
    PpsConstraintsEntries const withProfile = {
        PpsConstraintsEntry([](PdTrayData& t) { t.m_nPaperProfile = 4; })};
    Store(core, withProfile);
    // Without printer data the profile cannot be looked up, so profile 4 stays and nothing is
    // stored.
    EXPECT_FALSE(RunCheck(core, nullptr));
    EXPECT_EQ(Load(core),
              std::vector<std::string>{"pt0 slot0 sheets0 size1/A4 prof4 p0 s0 fs0 feed0 g0 r1"});

    std::list<PdPageSizeData> const sizes;
    PdPaperProfiles_t const profiles;
    PdColorProfiles_t const colourProfiles;
    // Printer data with an empty profile list: profile 4 is now known to be missing. The entry
    // loses it and goes to the job's page size, hence prof0 and the changed size below.
    BruFoPrinterData printerData(sizes, profiles, colourProfiles, false);
    EXPECT_TRUE(RunCheck(core, nullptr, &printerData));
    EXPECT_EQ(Load(core),
              std::vector<std::string>{"pt0 slot0 sheets0 size26/ff prof0 p0 s0 fs0 feed0 g0 r1"});
}

TEST(PpsConstraints, LeavesTheStoredBytesWhenTheyCannotBeReadOrRewritten) {
    PpsOpenCatalogues const open;
    PdCoreData core = PpsBody();
    PpsSet<DtPunch>(core, PdPunch_e::k3Holes);
    // Two holes in a three-hole job would be repaired if the list could be read, so unchanged
    // bytes show that the check gave up and not that it had nothing to do.
    Store(core, {PpsConstraintsEntry([](PdTrayData& t) { t.m_nPunch = PdPPSPunch_e::k2Holes; })});
    // A count beyond the stored entries: the list cannot be read completely.
    std::vector<unsigned char> bytes(
        core.Member<DtPageSpecificTrays>().Val(),
        core.Member<DtPageSpecificTrays>().Val() + DtPageSpecificTrays::kSize);
    // Both bytes of the count are set, which makes it 65535 in either byte order, far more entries
    // than were stored.
    bytes[0] = 0xFF;
    bytes[1] = 0xFF;
    core.Member<DtPageSpecificTrays>().Set(bytes.data());
    EXPECT_FALSE(RunCheck(core, nullptr));
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), core.Member<DtPageSpecificTrays>().Val()));

    // A full list whose repair makes it longer than the setting holds.
    PpsSet<DtPunch>(core, PdPunch_e::kNone);
    // The entries below take the job's size, and the replaced catalogue refuses that size for
    // single-sided face-down output. So each of them needs a new size, and the list grows.
    PpsSet<DtPageSize>(core, PdPageSize_e::kLetter);
    PdPaperSizeCatalogueOverride const noLetter(PdPaperSizeConstraintSimplexFaceDown,
                                                {PpsForbidden(21)});
    auto const sameAsBody = PpsConstraintsEntry(
        [](PdTrayData& t) { t.SetPageSizeToSameAsBody(PdTrayData::DeselectPaperProfile); });
    // As many entries as fit: each grows by the longer name of its new size.
    PdTrayRanges_t many(2000, sameAsBody);
    std::vector<unsigned char> buffer(DtPageSpecificTrays::kSize);
    // Ends up at the first entry that did not fit, so the range in front of it is the fullest list
    // the setting can hold. The return value is ignored because running out of room is intended.
    PdTrayRanges_t::const_iterator unwritten;
    // `unwritten` marks the entries that did not fit.
    (void)PdEncodeFromList(many, buffer.data(), buffer.size(), &unwritten);
    // cbegin and not begin: the vector's range constructor needs both iterators to have one type,
    // and `unwritten` is a const_iterator.
    PpsConstraintsEntries const full(many.cbegin(), unwritten);
    Store(core, full);
    std::vector<unsigned char> const stored(
        core.Member<DtPageSpecificTrays>().Val(),
        core.Member<DtPageSpecificTrays>().Val() + DtPageSpecificTrays::kSize);
    // The entries were repaired in memory, but the longer list no longer fits, so the check
    // returns without storing and reports no change.
    EXPECT_FALSE(RunCheck(core, nullptr));
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), core.Member<DtPageSpecificTrays>().Val()));
}

TEST(PpsConstraints, NothingWhileTheListItselfIsBeingSet) {
    PpsOpenCatalogues const open;
    PdCoreData core = PpsBody();
    PpsSet<DtPunch>(core, PdPunch_e::k3Holes);
    Store(core, {PpsConstraintsEntry([](PdTrayData& t) { t.m_nPunch = PdPPSPunch_e::k2Holes; })});
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    // Puts the list on the stack of settings being set, which makes it untouchable for this call.
    // RunCheck cannot be used here, as it builds parameters of its own.
    params.m_stack.push_back(PdDataTraitReference(core.Member<DtPageSpecificTrays>()));
    CheckPpsConstraints(core, params);
    // The job has three holes and the entry two, so a check that did run would have stored p3; the
    // expected p2 shows that it returned at once.
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(Load(core),
              std::vector<std::string>{"pt0 slot0 sheets0 size1/A4 prof0 p2 s0 fs0 feed0 g0 r1"});
}

}  // namespace
