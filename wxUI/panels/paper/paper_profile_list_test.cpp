// The paper-profile list under Xvfb with the real application: cells in the measuring unit,
// profiles without a size, the Show boxes that every profile choice follows, the profile used as
// the main paper, and its size registered as a custom paper under a free name.

#include "app/custom_papers_added.h"
#include "core/model/paper_conversions.h"
#include "wxUI/binding/paper_profile_choice.h"
#include "wxUI/panels/paper/custom_size_name.h"
#include "wxUI/panels/paper/paper_panel_fixture.h"

namespace {

using P = PaperPanel;

// Looks the controls and rows up anew on every call and keeps no pointer or row number, so a list
// that was refilled or sorted between two checks cannot leave a test with a stale row. The panel
// must be open before the helpers are used.
class ProfileListTest : public PaperPanelTest {
protected:
    PdCcPaperProfileChoice* MainChoice() const {
        return dynamic_cast<PdCcPaperProfileChoice*>(
            m_panel->FindWindow("PAPER_CH_MAINPAPERPROFILEINDEX"));
    }
    bool Offered(unsigned short index) const { return MainChoice()->FindIndexByValue(index) >= 0; }
    // Compares the number shown in the cell and takes the first match. Of two profiles with the
    // same number only the upper row can be reached this way, so a test with such a pair has to
    // address its rows by position.
    std::uint64_t ProfileRow(unsigned short index) const {
        for (std::uint64_t row = 0; row < Profiles()->GetRowCount(); ++row)
            if (Profiles()->GetCellText(row, ProfileColumn(P::kProfileNumber)) ==
                std::to_string(index))
                return row;
        return TvCcListModel::kNone;
    }
    // Meant for profiles the test has added itself: for another index the row passed on is kNone.
    std::string Cell(unsigned short index, P::ProfileColumn_e column) const {
        return Profiles()->GetCellText(ProfileRow(index), ProfileColumn(column)).utf8_string();
    }
    // Clicks the name cell because a click on the Show cell would flip its box and change the
    // profile.
    void SelectProfile(unsigned short index) {
        guitest::Click(Profiles(),
                       CellCentre(Profiles(), ProfileRow(index), ProfileColumn(P::kProfileName)));
        guitest::WaitForIdle();
        // Waits for the row and for the button, since the panel enables the button in answer to
        // the selection. A timeout is recorded as a failure, but the calling test goes on.
        EXPECT_TRUE(guitest::WaitUntil([this, index] {
            return Profiles()->IsRowSelected(ProfileRow(index)) &&
                   Button("PAPER_BTN_SELECT")->IsEnabled();
        }));
    }
};

// Sides are stored in micrometres. 210000 is 210.0 mm; in hundredths of an inch, rounded half up,
// it is 827, shown as 8.27, and 297000 gives 1169, shown as 11.69.
TEST_F(ProfileListTest, CellsFollowTheMeasuringUnitAndAProfileWithoutSizeSaysSo) {
    AddProfile(1, "Coated A4", 210000, 297000);
    AddProfile(2, "Any size", 0, 0);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Cell(1, P::kProfileName), "Coated A4");
    EXPECT_EQ(Cell(1, P::kProfileSize), "Custom");
    EXPECT_EQ(Cell(1, P::kProfileWidthMm), "210.0");
    EXPECT_EQ(Cell(1, P::kProfileHeightMm), "297.0");
    EXPECT_EQ(Cell(1, P::kProfileWidthInch), "8.27");
    EXPECT_EQ(Cell(1, P::kProfileHeightInch), "11.69");
    EXPECT_EQ(Cell(1, P::kProfilePrepunched), "Off");
    // A profile with both sides 0 has no size at all, so the feed direction too reads "No Setting"
    // and not a default label.
    for (auto column : {P::kProfileSize, P::kProfileFeedDir, P::kProfileWidthMm,
                        P::kProfileHeightMm, P::kProfileWidthInch, P::kProfileHeightInch})
        EXPECT_EQ(Cell(2, column), "No Setting") << column;

    // Imperial comes first, so each pass has to change the columns if the panel opened in metric,
    // and the loop ends in metric: the screenshot shows the millimetre columns.
    struct Case {
        PdMeasureUnit_e unit;
        bool millimetres;
    } const kCases[] = {{PdMeasureUnit_e::kImperial, false}, {PdMeasureUnit_e::kMetric, true}};
    for (Case const& c : kCases) {
        SCOPED_TRACE(int(c.unit));
        app.SetMeasureUnit(c.unit);
        guitest::WaitForIdle();
        EXPECT_EQ(Profiles()->IsColumnShown(ProfileColumn(P::kProfileWidthMm)), c.millimetres);
        EXPECT_EQ(Profiles()->IsColumnShown(ProfileColumn(P::kProfileHeightMm)), c.millimetres);
        EXPECT_EQ(Profiles()->IsColumnShown(ProfileColumn(P::kProfileWidthInch)), !c.millimetres);
        EXPECT_EQ(Profiles()->IsColumnShown(ProfileColumn(P::kProfileHeightInch)), !c.millimetres);
    }
    guitest::SaveScreenshot("pd-paper-profiles", m_panel);
}

// Both profiles carry number 3 and must still get a row each, which is why the checks use rows 0
// and 1 and not ProfileRow(). The value 250 lies past the options of each feature it is put into.
TEST_F(ProfileListTest, BadProfilesShowDefaultLabelsCutOnCharacterBoundaries) {
    // All writes through this reference come before the second AddProfile(), so the test does not
    // depend on the reference staying valid after another profile is added.
    PdPaperProfileData& odd = AddProfile(3, "", 0xFFFFFFFFu, 1);
    // "é" over the whole field, no terminator: the last byte starts a character that is cut.
    for (std::size_t k = 0; k < sizeof odd.m_szName; ++k)
        odd.m_szName[k] = static_cast<char>(k % 2 == 0 ? 0xC3 : 0xA9);
    // No terminator here either: the field's last byte counts as the terminator's place and is not
    // shown, which leaves the 20 letters expected below.
    std::memset(odd.m_szCustomMediaColorName, 'x', sizeof odd.m_szCustomMediaColorName);
    odd.m_nMediaType = PdEnumOfNumber<PdMediaTypeAuto_e>(250);
    odd.m_nMediaWeight = PdEnumOfNumber<PdMediaWeightAuto_e>(250);
    odd.m_nWeightUnit = static_cast<PdWeightUnitAuto_e>(250);
    odd.m_nMediaColor = PdEnumOfNumber<PdMediaColorAuto_e>(250);
    odd.m_nFeedDir = PdEnumOfNumber<PdFeedDir_e>(250);
    PdPaperProfileData& bad = AddProfile(3, "\xff\xfe name", 10, 0);
    bad.m_nPageSize = PdEnumOfNumber<PdPageSize_e>(250);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Profiles()->GetRowCount(), 2u);
    std::string const name =
        Profiles()->GetCellText(0, ProfileColumn(P::kProfileName)).utf8_string();
    std::string accents;
    // 100 characters of two bytes make 200 bytes. The one byte still read after them is a lone
    // 0xC3, which must vanish and not turn into a "?".
    for (int k = 0; k < 100; ++k) accents += "\xC3\xA9";
    EXPECT_EQ(name, accents) << "whole characters only";
    EXPECT_EQ(Profiles()->GetCellText(0, ProfileColumn(P::kProfileColorName)).utf8_string(),
              std::string(20, 'x'));
    EXPECT_EQ(Profiles()->GetCellText(0, ProfileColumn(P::kProfileMediaType)).utf8_string(),
              OptionText(gc_dfMediaTypeAuto, gc_dfMediaTypeAuto.defaultOption));
    // 0xFF and 0xFE occur nowhere in UTF-8, so each of them becomes one "?" while the rest of the
    // name survives.
    EXPECT_EQ(Profiles()->GetCellText(1, ProfileColumn(P::kProfileName)).utf8_string(), "?? name");
    EXPECT_EQ(Profiles()->GetCellText(1, ProfileColumn(P::kProfileSize)).utf8_string(),
              OptionText(gc_dfPageSize, gc_dfPageSize.defaultOption));
}

// Follows profile 4 through hiding and use: unticking its box takes it out of the main paper
// choice, and using it as the main paper brings it back. Profile 6 is there to show that the
// others are left alone.
TEST_F(ProfileListTest, ShowBoxesDecideWhatTheChoicesOfferAndUseMakesTheMainPaper) {
    AddProfile(4, "Gloss", 210000, 297000);
    AddProfile(6, "Matte", 297000, 420000);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Offered(4));
    EXPECT_FALSE(Button("PAPER_BTN_SELECT")->IsEnabled()) << "nothing selected";

    guitest::Click(Profiles(),
                   CellCentre(Profiles(), ProfileRow(4), ProfileColumn(P::kProfileShow)));
    guitest::WaitForIdle();
    // The field is the opposite of the box: an unticked Show box is stored as 1.
    EXPECT_EQ(app.GetPaperProfiles().find(4)->m_nHidden, 1);
    EXPECT_FALSE(Offered(4)) << "a hidden profile leaves the choice";
    EXPECT_TRUE(Offered(6));

    // Hiding removes a profile from the choices only; its row stays in the list and can still be
    // selected.
    SelectProfile(4);
    // Drops the step left by hiding the profile, so that the count below covers the button alone.
    app.ClearUndoSteps();
    guitest::Click(Button("PAPER_BTN_SELECT"));
    guitest::WaitForIdle();
    // Using a hidden profile shows it again, as the choice could not display a selection it does
    // not offer.
    EXPECT_EQ(app.GetPaperProfiles().find(4)->m_nHidden, 0);
    EXPECT_TRUE(Profiles()->GetCellCheck(ProfileRow(4), ProfileColumn(P::kProfileShow)));
    EXPECT_TRUE(Offered(4));
    EXPECT_EQ(ValueOf<DtMainPaperProfileIndex>(), PdEnumOfNumber<PdMainPaperProfileIndex_e>(4));
    EXPECT_EQ(ValueOf<DtMainPaperProfileSize>(), PdEnumOfNumber<PdMainPaperProfileSize_e>(26));
    // Showing the profile again and setting both index and size must be undone together, so they
    // may leave one entry between them.
    EXPECT_EQ(app.GetUndoSteps().size(), 1u) << "the main paper profile in one step";
    // The selection is a position in the choice; GetItemValue() turns it into the profile's
    // number.
    EXPECT_EQ(MainChoice()->GetItemValue(static_cast<unsigned>(MainChoice()->GetSelection())), 4u);
}

// The flag is set before Open(), so this covers a panel created read-only, not one that is
// switched while open.
TEST_F(ProfileListTest, ReadOnlyShowBoxesAreDisabled) {
    AddProfile(4, "Gloss", 210000, 297000);
    app.SetLaunchFlags(PdLaunchFlags(kLaunchReadOnly));
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Profiles()->IsCellEnabled(ProfileRow(4), ProfileColumn(P::kProfileShow)));
    EXPECT_FALSE(Button("PAPER_BTN_GATHER")->IsEnabled());
}

// Sides are in micrometres. Type and page size number are the same for each paper built here, so
// papers differ by name and sides alone. At most size - 1 bytes of the name are copied.
PdPageSizeData Paper(char const* name, unsigned width, unsigned height) {
    PdPageSizeData paper;
    paper.type = PdPageSizeType_e::kFromEngine;
    paper.pageSize = PdEnumOfNumber<PdPageSize_e>(26);
    paper.width = width;
    paper.height = height;
    std::strncpy(paper.name, name, sizeof paper.name - 1);
    return paper;
}

// Covers both outcomes for a taken name: with the same size there is nothing to register, with
// another size the new paper gets a suffix. 210040 x 296960 rounds to 210.0 x 297.0 mm and so
// equals the listed "Coated".
TEST_F(ProfileListTest, RegisteringASizeTakesAFreeNameAndNeverReplacesAPaper) {
    ASSERT_TRUE(AddCustomPaper(&app, Paper("Coated", 210000, 297000)));
    ASSERT_TRUE(AddCustomPaper(&app, Paper("Board", 100000, 100000)));
    app.ResetPageSizes();
    AddProfile(1, "Coated", 210040, 296960);  // the same size to a tenth of a millimetre
    AddProfile(2, "Board", 200000, 300000);
    ASSERT_NE(Open(), nullptr);

    SelectProfile(1);
    EXPECT_FALSE(Button("PAPER_BTN_REGISTERASCUSTOM")->IsEnabled()) << "registered already";
    // The next click lands in the same list; within the double-click time it could be taken for
    // the second half of a double click.
    ASSERT_TRUE(guitest::WaitPastDoubleClick(Profiles())) << "the X server's clock stood still";
    SelectProfile(2);
    ASSERT_TRUE(Button("PAPER_BTN_REGISTERASCUSTOM")->IsEnabled());
    guitest::Click(Button("PAPER_BTN_REGISTERASCUSTOM"));
    guitest::WaitForIdle();
    // "Board" belongs to a paper of 100 x 100 mm while the profile measures 200 x 300 mm, so the
    // name moves on to the first suffix.
    EXPECT_TRUE(IsCustomPaperAddedInSession("Board (2)"));
    EXPECT_FALSE(Button("PAPER_BTN_REGISTERASCUSTOM")->IsEnabled()) << "the size is listed now";
    // Stays false when the paper is gone and turns false when its width was overwritten, so one
    // check covers both.
    bool board = false;
    for (PdPageSizeData const& paper : app.GetPageSizes())
        if (PdEntryName(paper) == "Board") board = paper.width == 100000;
    EXPECT_TRUE(board) << "the earlier paper of the name stays";
}

// The function answers two questions: its result tells whether a listed paper has both the name
// and the size, and its last argument receives a name that is still free.
TEST(MakeUniqueCustomSizeName, BuildsTheStoredFormAndTriesSuffixes) {
    std::string const long200(200, 'a');
    std::string const long127(127, 'a');
    // 128 bytes are one more than the stored form holds. Cutting at 127 would split the last
    // character, so 126 bytes remain; with the four bytes of " (2)" the limit is 123, which again
    // falls inside a character and leaves 122.
    std::string const accents = [] {
        std::string text;
        for (int k = 0; k < 64; ++k) text += "\xC3\xA9";  // 128 bytes
        return text;
    }();
    struct Case {
        char const* name;
        std::string profile;
        unsigned width;
        std::vector<PdPageSizeData> listed;
        std::string expected;
        // The expected result. In tenths of a millimetre 210040 rounds to 2100 like 210000, while
        // 210060 gives 2101 and counts as another size.
        bool sameSize;
    } const kCases[] = {
        {"a free name stays", "Plain", 210000, {Paper("Other", 1, 1)}, "Plain", false},
        {"the same size to a tenth",
         "Plain",
         210000,
         {Paper("Plain", 210040, 297000)},
         "Plain (2)",
         true},
        {"another size", "Plain", 210000, {Paper("Plain", 210060, 297000)}, "Plain (2)", false},
        {"names compare exactly",
         "Plain",
         210000,
         {Paper("plain", 210000, 297000)},
         "Plain",
         false},
        {"the next free suffix",
         "Plain",
         210000,
         {Paper("Plain", 1, 1), Paper("Plain (2)", 1, 1)},
         "Plain (3)",
         false},
        {"a long name is stored as 127 bytes", long200, 210000, {}, long127, false},
        {"a suffix fits the stored form",
         long200,
         210000,
         {Paper(long127.c_str(), 1, 1)},
         std::string(123, 'a') + " (2)",
         false},
        {"cut on a character boundary", accents, 210000, {}, accents.substr(0, 126), false},
        {"the suffix cuts a whole character",
         accents,
         210000,
         {Paper(accents.substr(0, 126).c_str(), 1, 1)},
         accents.substr(0, 122) + " (2)",
         false},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        PdPaperProfileData profile;
        std::strncpy(profile.m_szName, c.profile.c_str(), sizeof profile.m_szName - 1);
        profile.m_nWidth = c.width;
        // The same height in every case, so the width decides whether two sizes are equal.
        profile.m_nHeight = 297000;
        std::list<PdPageSizeData> const papers(c.listed.begin(), c.listed.end());
        std::string name;
        EXPECT_EQ(MakeUniqueCustomSizeName(&profile, papers, name), c.sameSize);
        EXPECT_EQ(name, c.expected);
        EXPECT_LE(name.size(), kPdCustomSizeNameBytes);
    }
    // Starts with text in it to prove that a null profile clears the name and does not just leave
    // it alone.
    std::string name = "x";
    EXPECT_FALSE(MakeUniqueCustomSizeName(nullptr, {}, name));
    EXPECT_TRUE(name.empty());
}

// The plain name and the suffixes 2 to 9999 are all taken by papers of another size. The result is
// false as it is for a free name, so a caller has to recognise this case by the empty name.
TEST(MakeUniqueCustomSizeName, EverySuffixTakenGivesNoName) {
    PdPaperProfileData profile;
    std::strncpy(profile.m_szName, "P", sizeof profile.m_szName - 1);
    profile.m_nWidth = 210000;
    profile.m_nHeight = 297000;
    std::list<PdPageSizeData> papers{Paper("P", 1, 1)};
    for (int n = 2; n <= 9999; ++n)
        papers.push_back(Paper(("P (" + std::to_string(n) + ")").c_str(), 1, 1));
    std::string name;
    EXPECT_FALSE(MakeUniqueCustomSizeName(&profile, papers, name));
    EXPECT_TRUE(name.empty());
}

}  // namespace
