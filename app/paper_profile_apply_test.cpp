// The six paper-profile groups' apply operations on the real rule engine.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/testing/headless_ui.h"
#include "app/testing/set_checker.h"
#include "core/model/member_by_name.h"

namespace {

using Apply = void (PrinterDriverApp::*)(unsigned short, PdPaperProfileData const*, PdSetMode_e);

// Runs the same checks over six paper-profile groups, pairing a group's name with a pointer to the
// app method that applies it. The name serves to build setting names, so the results are read back
// by lookup and not through the types the setters use. Tests apply a sample profile or none, then
// compare the group's ten settings, the announcements and the undo steps. The fixture first
// installs the options that groups depend on, since a group whose option is absent is refused.
struct Group {
    char const* name;
    Apply apply;
};

// The order counts: the last test takes the entry at position 3 as PIFrontCover.
Group const kGroups[] = {
    {"Main", &PrinterDriverApp::SetMainPaperProfile},
    {"FrontCover", &PrinterDriverApp::SetFrontCoverPaperProfile},
    {"BackCover", &PrinterDriverApp::SetBackCoverPaperProfile},
    {"PIFrontCover", &PrinterDriverApp::SetPIFrontCoverPaperProfile},
    {"PIBackCover", &PrinterDriverApp::SetPIBackCoverPaperProfile},
    {"PerfectBind", &PrinterDriverApp::SetPerfectBindPaperProfile},
};

// Endings of the ten setting names. With a group they make a full name, such as "Main" +
// "PaperProfile" + "Width".
char const* const kFields[] = {
    "Index",           "FeedDir", "MediaType", "MediaWeight", "MediaColor", "CustomMediaColorName",
    "MediaPrepunched", "Width",   "Height",    "Size"};

// Lengths are micrometres. The values differ from 0, so the test that applies no profile can see
// them being cleared.
PdPaperProfileData Profile() {
    PdPaperProfileData profile;
    profile.m_nIndex = 7;
    profile.m_nPageSize = PdPageSize_e::kA4;
    profile.m_nWidth = 210000;
    profile.m_nHeight = 297000;
    profile.m_nFeedDir = PdFeedDir_e::kShortEdge;
    profile.m_nMediaType = PdMediaTypeAuto_e::kFine;
    profile.m_nMediaWeight = PdMediaWeightAuto_e::kThick3;
    profile.m_nMediaColor = PdMediaColorAuto_e::kGreen;
    profile.m_nPrepunched = PdMediaPrepunchedAuto_e::kTrue;
    std::strcpy(profile.m_szCustomMediaColorName, "Ivory");
    return profile;
}

class PaperProfileApply : public ::testing::Test {
protected:
    void SetUp() override {
        // Without the inserter the PIFrontCover index is refused, as the last test shows, so the
        // optional devices are installed before any group is applied.
        app.SetInstallableOption<DtPostInserter>(1, 2);
        app.SetInstallableOption<DtBinder>(1, 2);
        // Undo steps are counted from here, without whatever the installation left behind.
        app.ClearUndoSteps();
    }
    PdCoreDataMember const& Field(Group const& group, char const* field) {
        std::string const name = std::string(group.name) + "PaperProfile" + field;
        PdCoreDataMember const* member = PdFindCoreDataMember(name);
        if (member == nullptr) ADD_FAILURE() << "no setting " << name;
        // An unknown name is reported as a failure, yet the function must still return a
        // reference. The first setting stands in for it so that the test can go on.
        return member != nullptr ? *member : PdGetCoreDataMembers().front();
    }
    long long Number(PdCoreData const& record, Group const& group, char const* field) {
        return PdGetMemberNumber(record, Field(group, field));
    }
    std::string Text(Group const& group) {
        PdCoreDataMember const& member = Field(group, "CustomMediaColorName");
        auto const* bytes = reinterpret_cast<char const*>(PdGetMemberBytes(Record(), member));
        // The read is bounded by the field's size, so it ends even where the field holds no
        // terminator.
        return std::string(bytes, strnlen(bytes, member.size));
    }
    PdCoreData& Record() { return app.GetCoreData(); }

    PdHeadlessUi ui;
    PrinterDriverApp app{ui};
    PdSetChecker checker{app};
};

TEST_F(PaperProfileApply, AProfileIsTenSettingsInOneUserChange) {
    PdPaperProfileData const profile = Profile();
    for (Group const& group : kGroups) {
        SCOPED_TRACE(group.name);
        app.ClearUndoSteps();
        checker.Begin();
        (app.*group.apply)(7, &profile, PdSetMode_e::NewAction);
        EXPECT_EQ(checker.Check(), "");
        EXPECT_EQ(Number(Record(), group, "Index"), 7);
        // 210000 micrometres become 2100000, as the record counts 10000 units to the millimetre.
        EXPECT_EQ(Number(Record(), group, "Width"), 2100000) << "ten times the micrometres";
        EXPECT_EQ(Number(Record(), group, "Height"), 2970000);
        EXPECT_EQ(Number(Record(), group, "FeedDir"), 2);
        EXPECT_EQ(Number(Record(), group, "MediaType"), 3);
        EXPECT_EQ(Number(Record(), group, "MediaWeight"), 4);
        EXPECT_EQ(Number(Record(), group, "MediaColor"), 5);
        EXPECT_EQ(Number(Record(), group, "MediaPrepunched"), 1);
        EXPECT_EQ(Number(Record(), group, "Size"), 1);
        EXPECT_EQ(Text(group), "Ivory");
        EXPECT_EQ(app.GetUndoSteps().size(), 1u) << "one undo step";
        // The announced set holds addresses of settings in the live record, so the lookup has to
        // go through that same record.
        for (char const* field : kFields)
            EXPECT_TRUE(checker.Announced().count(&Field(group, field).trait(Record())) == 1)
                << field;
    }
}

// A full profile is applied first, so the zeros and the empty name afterwards are the work of the
// second call. The index takes the new number 9 even though no profile comes with it.
TEST_F(PaperProfileApply, WithoutAProfileTheIndexStaysWithZerosAndNoName) {
    PdPaperProfileData const profile = Profile();
    for (Group const& group : kGroups) {
        SCOPED_TRACE(group.name);
        (app.*group.apply)(7, &profile, PdSetMode_e::NewAction);
        (app.*group.apply)(9, nullptr, PdSetMode_e::NewAction);
        EXPECT_EQ(Number(Record(), group, "Index"), 9);
        for (char const* field : kFields) {
            // These two have checks of their own: the index is 9 and the name is text.
            if (std::strcmp(field, "Index") == 0 || std::strcmp(field, "CustomMediaColorName") == 0)
                continue;
            EXPECT_EQ(Number(Record(), group, field), 0) << field;
        }
        EXPECT_EQ(Text(group), "");
    }
}

TEST_F(PaperProfileApply, ModeTwoWritesEverySnapshotAndAddsNoStep) {
    PdPaperProfileData const profile = Profile();
    // Two unrelated changes provide the snapshots. Both must then carry the profile, while the
    // number of steps stays at two.
    app.SetValueWithUndo<DtStaple>(PdStaple_e::k1StapleLeft);
    app.SetValueWithUndo<DtPunch>(PdPunch_e::k2Holes);
    ASSERT_EQ(app.GetUndoSteps().size(), 2u);
    for (Group const& group : kGroups) {
        SCOPED_TRACE(group.name);
        (app.*group.apply)(7, &profile, PdSetMode_e::Everywhere);
        EXPECT_EQ(app.GetUndoSteps().size(), 2u);
        EXPECT_EQ(Number(Record(), group, "Index"), 7);
        for (PrinterDriverApp::UndoStep const& step : app.GetUndoSteps()) {
            EXPECT_EQ(Number(step.snapshot, group, "Index"), 7);
            EXPECT_EQ(Number(step.snapshot, group, "Width"), 2100000);
        }
    }
}

TEST_F(PaperProfileApply, LengthsAndNamesFromThePrinterStayWithinTheirFields) {
    PdPaperProfileData profile = Profile();
    // Wrapped to 32 bits, the product would be 4294967286, so it has to be limited before it is
    // narrowed.
    profile.m_nWidth = 4294967295u;  // ten times this is past 32 bits
    profile.m_nHeight = 0;
    // 21 bytes and no terminator: "A" and ten two-byte characters.
    std::string name = "A";
    // Makes 1 + 10 * 2 = 21 bytes. A cut at 20 would split the tenth character, so nine are kept
    // and 1 + 9 * 2 = 19 bytes remain.
    for (int k = 0; k < 10; ++k) name += "\xC3\x84";
    std::memcpy(profile.m_szCustomMediaColorName, name.data(),
                sizeof profile.m_szCustomMediaColorName);
    for (Group const& group : kGroups) {
        SCOPED_TRACE(group.name);
        (app.*group.apply)(7, &profile, PdSetMode_e::NewAction);
        EXPECT_EQ(Number(Record(), group, "Width"), 600000000) << "the definition's maximum";
        EXPECT_EQ(Number(Record(), group, "Height"), 0);
        EXPECT_EQ(Text(group), name.substr(0, 19)) << "cut to whole characters in 20 bytes";
    }
}

TEST_F(PaperProfileApply, AnIndexThatTheOptionsExcludeAppliesNoneOfThePlace) {
    app.SetInstallableOption<DtPostInserter>(0, 2);
    // Removing the inserter may itself leave a step, and the test ends by expecting none.
    app.ClearUndoSteps();
    PdPaperProfileData const profile = Profile();
    // Must be the group whose method is called on the next line, because the checks read their
    // settings through it.
    Group const& group = kGroups[3];
    app.SetPIFrontCoverPaperProfile(7, &profile, PdSetMode_e::NewAction);
    EXPECT_EQ(Number(Record(), group, "Index"), 0);
    EXPECT_EQ(Number(Record(), group, "Width"), 0)
        << "the nine land with their index or not at all";
    EXPECT_EQ(Number(Record(), group, "FeedDir"), 0);
    EXPECT_TRUE(app.GetUndoSteps().empty());
}

}  // namespace
