// The paper-profile choice on the real application, rules and localisation, with profiles made
// by the tests.

#include "wxUI/binding/paper_profile_choice.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/features/feature_definitions.h"
#include "wxUI/binding/binding_test_support.h"

namespace {

// Drives PdCcPaperProfileChoice through an application whose profile list the fixture fills with
// four profiles, one of them hidden. Bound ties a new control to a record member, Pick selects by
// profile number with an event, and the tests then read the record, the undo steps, the labels and
// the tooltip. A test that edits the list after binding calls SetPaperProfileShown next, which
// announces the change to the control; profiles added before Bound need no such call. Profile
// lengths are thousandths of a millimetre, and the record holds ten times that number.
constexpr auto kA4 = PdPageSize_e::kA4;

PdPaperProfileData Profile(unsigned short index, char const* name, PdPageSize_e pageSize,
                           unsigned int width, unsigned int height) {
    // Members not set below keep what the type's own initialisation gives them; tests that need a
    // custom colour name or the hidden mark set it on the returned copy.
    PdPaperProfileData profile;
    profile.m_nIndex = index;
    // strncpy fills the rest of the field with zeros, but a name as long as the field would end up
    // without a terminator.
    std::strncpy(profile.m_szName, name, sizeof profile.m_szName);
    profile.m_nPageSize = pageSize;
    profile.m_nWidth = width;
    profile.m_nHeight = height;
    profile.m_nFeedDir = PdFeedDir_e::kLongEdge;
    profile.m_nMediaType = PdMediaTypeAuto_e::kColorCopy;
    profile.m_nMediaWeight = PdMediaWeightAuto_e::kNormal;
    profile.m_nWeightUnit = PdWeightUnitAuto_e::kGm2;
    profile.m_nMediaColor = PdMediaColorAuto_e::kNoSet;
    profile.m_nPrepunched = PdMediaPrepunchedAuto_e::kTrue;
    return profile;
}

class PaperProfileChoice : public BoundFrameTest {
protected:
    // The base SetUp comes first because it provides the application used here. The unit is fixed
    // to metric so that the size texts the tests compare are predictable.
    void SetUp() override {
        BoundFrameTest::SetUp();
        app.GetPreferences().measureUnit.Set(PdMeasureUnit_e::kMetric);
        PdPaperProfiles_t& profiles = app.GetPaperProfiles();
        profiles.push_back(Profile(3, "Plain", kA4, 210000, 297000));
        // Number 5 sits between 3 and 7 in the list but is not offered, so item positions and list
        // positions differ: profile 7 is item 2 in the control and element 2 here only because "No
        // Setting" takes item 0.
        PdPaperProfileData hidden = Profile(5, "Secret", kA4, 210000, 297000);
        hidden.m_nHidden = 1;
        profiles.push_back(hidden);
        // The two profiles without a page size differ in their dimensions: 330.2 x 472 mm is large
        // enough for the perfect-binding cover, 100 x 100 mm is not.
        profiles.push_back(Profile(7, "Thick & heavy", kNoPageSize, 330200, 472000));
        profiles.push_back(Profile(8, "Small", kNoPageSize, 100000, 100000));
    }
    PdCcPaperProfileChoice* Bound(PdDataTrait const& setting) {
        // The panel, as the parent window, owns the control and deletes it, so the tests hold
        // plain pointers. The window is created before it is bound.
        auto* choice = new PdCcPaperProfileChoice;
        choice->Create(Panel(), wxID_ANY, wxPoint(10, 10), wxSize(200, -1));
        choice->BindToSetting(setting, &app, nullptr);
        return choice;
    }
    static std::vector<std::string> Labels(PdCcChoice* choice) {
        std::vector<std::string> labels;
        for (unsigned k = 0; k < choice->GetCount(); ++k)
            labels.push_back(choice->GetString(k).utf8_string());
        return labels;
    }
    // Selects by value, so a test need not know the item's position. The function returns void
    // because ASSERT_GE needs that; a failed assertion leaves only this helper, and the calling
    // test goes on.
    static void Pick(PdCcChoice* choice, unsigned long value) {
        int const index = choice->FindIndexByValue(value);
        ASSERT_GE(index, 0) << "profile " << value << " is not offered";
        // The second argument asks for the selection event, without which the record would not
        // follow.
        choice->SetSelection(index, true);
    }
    wxString Description(unsigned short index) {
        return PdCcPaperProfileChoice::MakeProfileDescription(app.GetPaperProfiles().find(index),
                                                              &app);
    }
};

TEST_F(PaperProfileChoice, OffersTheProfilesTheGroupMayUse) {
    auto* main = Bound(Record().Member<DtMainPaperProfileIndex>());
    std::string const none =
        app.LocalizeFeature(gc_dfMainPaperProfileIndex.options[0].labelId).utf8_string();
    // Items keep the order of the profile list, with the hidden profile 5 left out. The ampersand
    // in the label comes back as it was given, not as a mnemonic mark.
    EXPECT_EQ(Labels(main), (std::vector<std::string>{none, "Plain", "Thick & heavy", "Small"}));
    EXPECT_EQ(main->GetItemValue(1), 3u);
    EXPECT_EQ(main->GetItemKeyword(2), "Thick & heavy");
    EXPECT_EQ(main->GetItemToolTip(1), Description(3));
    EXPECT_TRUE(main->GetToolTipText().empty()) << "No Setting has no description";

    auto* cover = Bound(Record().Member<DtPerfectBindPaperProfileIndex>());
    // "No Setting" and profile 7 remain: profile 3 has a standard page size and profile 8 is too
    // small.
    EXPECT_EQ(cover->GetCount(), 2u) << "only cover-sized custom profiles";
    EXPECT_EQ(cover->GetItemValue(1), 7u);

    // The input tray binds as a plain choice.
    auto* tray = Bound(Record().Member<DtInputSlot>());
    EXPECT_EQ(tray->GetCount(), gc_dfInputSlot.optionCount);
}

TEST_F(PaperProfileChoice, APickAppliesTheWholeGroupInOneChange) {
    auto* main = Bound(Record().Member<DtMainPaperProfileIndex>());
    Pick(main, 3);
    PdCoreData const& r = Record();
    EXPECT_EQ(r.Member<DtMainPaperProfileIndex>().Enum(),
              PdValueOfNumber<DtMainPaperProfileIndex>(3));
    // 210000 in the profile becomes 2100000 in the record, ten times the number.
    EXPECT_EQ(r.Member<DtMainPaperProfileWidth>().Val(), 2100000u);
    EXPECT_EQ(r.Member<DtMainPaperProfileHeight>().Val(), 2970000u);
    EXPECT_EQ(r.Member<DtMainPaperProfileFeedDir>().Enum(),
              PdValueOfNumber<DtMainPaperProfileFeedDir>(1));
    // Index, width, height and feed direction changed together, yet a single undo takes them all
    // back.
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);
    EXPECT_EQ(main->GetToolTipText(), Description(3));

    // "No Setting" carries the value 0, and picking it also clears the dimensions the earlier pick
    // wrote.
    Pick(main, 0);
    EXPECT_EQ(r.Member<DtMainPaperProfileIndex>().Enum(), PdMainPaperProfileIndex_e::kNone);
    EXPECT_EQ(r.Member<DtMainPaperProfileWidth>().Val(), 0u);
    EXPECT_TRUE(main->GetToolTipText().empty());
}

TEST_F(PaperProfileChoice, TheWheelOverTheChoiceAppliesTheNextProfile) {
    auto* main = Bound(Record().Member<DtMainPaperProfileIndex>());
    // Simulated input needs a control that is already on screen.
    ASSERT_TRUE(guitest::WaitForPaint(main));
    guitest::Wheel(main, wxPoint(main->GetClientSize().x / 2, main->GetClientSize().y / 2), -1);
    // The wheel event is handled later by the event loop, so the record is polled. From item 0 one
    // notch goes to item 1, which is profile 3.
    EXPECT_TRUE(guitest::WaitUntil([this] {
        return Record().Member<DtMainPaperProfileIndex>().Val() == 3;
    })) << "selection "
        << main->GetSelection();
    EXPECT_EQ(Record().Member<DtMainPaperProfileWidth>().Val(), 2100000u);
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);
    EXPECT_EQ(main->GetToolTipText(), Description(3));
}

TEST_F(PaperProfileChoice, AProfileThatGoesFallsBackToNoSettingThroughAPick) {
    auto* main = Bound(Record().Member<DtMainPaperProfileIndex>());
    Pick(main, 7);
    ASSERT_EQ(Record().Member<DtMainPaperProfileIndex>().Enum(),
              PdValueOfNumber<DtMainPaperProfileIndex>(7));
    // Counting starts after the pick of 7, so only events caused by later list changes are
    // counted.
    std::shared_ptr<int> const events = CountEvents(*main, wxEVT_CHOICE);

    // An unchanged list only renews the tooltip.
    app.SetPaperProfileShown(5, true);
    // While shown, profile 5 stands before 7 and moves it to item 3; hiding it brings 7 back to
    // item 2. Profile 7 stays on offer throughout, so it is reselected without an event.
    app.SetPaperProfileShown(5, false);
    EXPECT_EQ(*events, 0);
    EXPECT_EQ(main->GetSelection(), 2);

    // The selected profile itself leaves the list, so item 0 is selected with an event and the
    // record follows through the usual handler. Items 0, 3 and 8 are left.
    app.SetPaperProfileShown(7, false);
    EXPECT_EQ(*events, 1) << "the fallback is a pick";
    EXPECT_EQ(main->GetSelection(), 0);
    EXPECT_EQ(Record().Member<DtMainPaperProfileIndex>().Enum(), PdMainPaperProfileIndex_e::kNone);
    EXPECT_EQ(Labels(main).size(), 3u);
    EXPECT_TRUE(main->GetToolTipText().empty());
}

TEST_F(PaperProfileChoice, RenamingAProfileRebuildsAndKeepsItsNumber) {
    auto* main = Bound(Record().Member<DtMainPaperProfileIndex>());
    Pick(main, 8);
    PdPaperProfiles_t& profiles = app.GetPaperProfiles();
    // Element 3 is profile 8, because the hidden profile counts here. Writing the name directly
    // tells the control nothing until the next call.
    std::strcpy(std::next(profiles.begin(), 3)->m_szName, "Tiny");
    app.SetPaperProfileShown(5, true);  // any announced change of the profiles
    EXPECT_EQ(main->GetStringSelection(), "Tiny");
    EXPECT_EQ(Record().Member<DtMainPaperProfileIndex>().Enum(),
              PdValueOfNumber<DtMainPaperProfileIndex>(8));
}

TEST_F(PaperProfileChoice, DuplicatesLongNamesAndAThousandProfiles) {
    PdPaperProfiles_t& profiles = app.GetPaperProfiles();
    // A second profile with number 3 but other dimensions, so the width in the record reveals
    // which of the two was applied.
    profiles.push_back(Profile(3, "Plain again", kA4, 100000, 100000));
    PdPaperProfileData full = Profile(9, "", kA4, 210000, 297000);
    // Every byte of the name is filled, leaving no terminator; a reader that looks for one would
    // run into the members behind it.
    std::memset(full.m_szName, 'x', sizeof full.m_szName);
    profiles.push_back(full);
    auto* main = Bound(Record().Member<DtMainPaperProfileIndex>());
    // "No Setting", 3, 7, 8, the second 3 and 9: duplicates are listed, not merged.
    ASSERT_EQ(main->GetCount(), 6u);
    EXPECT_EQ(main->GetString(5), wxString(std::string(sizeof full.m_szName, 'x')))
        << "a name without terminator ends with its field";
    // Item 4 is "Plain again". Its own width would give 1000000; 2100000 comes from "Plain", the
    // first profile with number 3.
    main->SetSelection(4, true);
    EXPECT_EQ(Record().Member<DtMainPaperProfileWidth>().Val(), 2100000u)
        << "an index names its first profile";

    for (unsigned short k = 100; k < 1100; ++k)
        profiles.push_back(Profile(k, "Many", kA4, 210000, 297000));
    // The six items, the 1000 new profiles 100 to 1099 and the now visible profile 5 make 1007.
    app.SetPaperProfileShown(5, true);
    EXPECT_EQ(main->GetCount(), 1007u);
}

TEST_F(PaperProfileChoice, Descriptions) {
    PdPaperProfileData bare = Profile(4, "Bare", kA4, 210000, 297000);
    // Three numbers that have no text. Each one drops its line from the description, so seven
    // lines become four, joined by three line breaks.
    bare.m_nFeedDir = PdEnumOfNumber<PdFeedDir_e>(3);
    bare.m_nMediaType = PdEnumOfNumber<PdMediaTypeAuto_e>(9);
    bare.m_nPrepunched = PdEnumOfNumber<PdMediaPrepunchedAuto_e>(2);
    PdPaperProfileData letter = Profile(6, "Letter", kNoPageSize, 215900, 279400);
    letter.m_nWeightUnit = PdWeightUnitAuto_e::kKg1;
    // With the custom colour the description takes its name from the profile's own text field.
    letter.m_nMediaColor = PdMediaColorAuto_e::kCustom;
    std::strcpy(letter.m_szCustomMediaColorName, "Sky");
    PdPaperProfileData const a4 = Profile(3, "Plain", kA4, 210000, 297000);

    std::string const plain =
        PdCcPaperProfileChoice::MakeProfileDescription(&a4, &app).utf8_string();
    EXPECT_EQ(plain.rfind("No.: 3\nSize: A4\n", 0), 0u) << plain;
    // Line breaks only separate the lines, so seven lines have six of them and the text does not
    // end with one.
    EXPECT_EQ(std::count(plain.begin(), plain.end(), '\n'), 6) << "seven lines";
    EXPECT_NE(plain.find("Pre-Punched: On"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("(g/m"), std::string::npos) << "no bracketed unit in g/m2: " << plain;
    EXPECT_NE(plain.back(), '\n');

    std::string const lines =
        PdCcPaperProfileChoice::MakeProfileDescription(&bare, &app).utf8_string();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3) << "four lines: " << lines;

    std::string const custom =
        PdCcPaperProfileChoice::MakeProfileDescription(&letter, &app).utf8_string();
    EXPECT_NE(custom.find("Size: Custom (215.9x279.4 mm)"), std::string::npos) << custom;
    EXPECT_NE(custom.find("(Duodecimo)"), std::string::npos) << custom;
    EXPECT_NE(custom.find("Color: Sky ("), std::string::npos) << custom;
    // The unit is read at each call, so the same profile now reads in inches: 215900 / 25400 =
    // 8.50 and 279400 / 25400 = 11.00.
    app.GetPreferences().measureUnit.Set(PdMeasureUnit_e::kImperial);
    EXPECT_NE(PdCcPaperProfileChoice::MakeProfileDescription(&letter, &app)
                  .utf8_string()
                  .find("Size: Custom (8.50x11.00 inch)"),
              std::string::npos);
    EXPECT_TRUE(PdCcPaperProfileChoice::MakeProfileDescription(nullptr, &app).empty());
    EXPECT_TRUE(PdCcPaperProfileChoice::MakeProfileDescription(&a4, nullptr).empty());
}

}  // namespace
