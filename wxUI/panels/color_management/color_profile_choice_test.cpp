/*
 * Drives the profile choices through a real colour-management panel: each test fills the app's
 * profile list and the stored settings, opens the panel and looks at the items, the selection, the
 * stored keyword and the undo steps. Where the list changes while the panel is open, Refresh has
 * to follow, because editing the list alone tells no control. Between them the tests cover
 * listing, rebuilding, falling back to the options, and repairing a keyword that is not on offer.
 */
#include "wxUI/panels/color_management/color_profile_choice.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/model/color_profiles.h"
#include "wxUI/panels/color_management/color_management_panel.h"
#include "wxUI/panels/testing/panel_fixture.h"

namespace {

PdColorProfileData Preset(int number, int role, char const* name) {
    PdColorProfileData entry;
    entry.InitColorPreset(number, role, name);
    return entry;
}
PdColorProfileData Source(std::string const& name) {
    PdColorProfileData entry;
    entry.InitRgbSourceProfile(name.c_str());
    return entry;
}

class ColorProfileChoiceTest : public PdPanelTest<ColorManagementPanel> {
protected:
    PdCcColorProfileChoice* Choice(char const* stem) {
        return Find<PdCcColorProfileChoice>(wxString("COLORMANAGEMENT_CH_") + stem);
    }
    // Every item as "label=value:keyword".
    static std::vector<std::string> Items(PdCcColorProfileChoice* choice) {
        // Label, value and keyword together let one comparison catch a wrong order, a wrong
        // numbering and a wrong stored text.
        std::vector<std::string> items;
        for (unsigned k = 0; k < choice->GetItemCount(); ++k)
            items.push_back(choice->GetString(k).utf8_string() + "=" +
                            std::to_string(choice->GetItemValue(k)) + ":" +
                            choice->GetItemKeyword(k));
        return items;
    }
    // Tells the profile settings' controls that the printer's lists changed, as a gather does.
    void Refresh() {
        // One setting for each of three kinds is told: presets, RGB source profiles and tone
        // curves. A test about another kind would have to add its setting here.
        PdCoreData const& core = Record();
        app.DispatchCoreDataUpdate(
            {core.Member<DtColorConfigurationPresets>(), core.Member<DtRGBSourceProfile>(),
             core.Member<DtToneCurveImage>()},
            kCoreDataRefreshOnly, nullptr);
    }
    PdColorProfiles_t& Profiles() { return app.GetColorProfiles(); }
};

TEST_F(ColorProfileChoiceTest, WithoutProfilesTheChoiceOffersItsOptionsAndChangesNothing) {
    // Stored before the panel opens, so that the binding itself meets a keyword that no option
    // has.
    Record().Member<DtRGBSourceProfile>().SetVal("gone");
    ASSERT_NE(Open(), nullptr);
    PdCcColorProfileChoice* const source = Choice("RGBSOURCEPROFILE");
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->AreProfilesListed());
    EXPECT_EQ(source->GetItemCount(), 2u);
    EXPECT_EQ(source->GetSelection(), 0) << "the default option for an unknown keyword";
    EXPECT_STREQ(Record().Member<DtRGBSourceProfile>().Val(), "gone");
    Profiles().emplace_back();  // the placeholder of an empty answer lists nothing
    Refresh();
    EXPECT_FALSE(source->AreProfilesListed());
    EXPECT_TRUE(app.GetUndoSteps().empty());
}

TEST_F(ColorProfileChoiceTest, ProfilesOfTheKindFollowTheFirstOptionWithValuesPastTheOptions) {
    ASSERT_NE(Open(), nullptr);
    // The kinds are mixed on purpose: "B" must become the second source profile although a preset
    // stands between the two.
    Profiles().push_back(Source("A"));
    Profiles().push_back(Preset(2, kColorPresetSelectable, "Office"));
    Profiles().push_back(Source("B"));
    Profiles().push_back(Preset(5, kColorPresetCustomMode, "Custom"));
    Record().Member<DtRGBSourceProfile>().SetVal("B");
    Refresh();
    // The setting has two options, so the numbering of profiles starts at 2 + 1 = 3. The second
    // option has left the items, while the first keeps value 0 and an empty keyword.
    EXPECT_EQ(Items(Choice("RGBSOURCEPROFILE")),
              (std::vector<std::string>{"No Setting=0:", "A=3:A", "B=4:B"}));
    EXPECT_EQ(Choice("RGBSOURCEPROFILE")->GetSelection(), 2);
    EXPECT_TRUE(Choice("RGBSOURCEPROFILE")->IsValueHidden(1)) << "the printer default waits";
    std::vector<std::string> const presets = Items(Choice("COLORCONFIGURATIONPRESETS"));
    ASSERT_EQ(presets.size(), 2u) << "the custom mode's preset is neither listed nor counted";
    EXPECT_EQ(presets[1], "Office=3:2");
    EXPECT_EQ(Items(Choice("TONECURVEIMAGE")).size(), 1u) << "no tone curves: the one option";
}

TEST_F(ColorProfileChoiceTest, AnUnchangedListKeepsItsItemsAndAChangedOneIsRebuilt) {
    ASSERT_NE(Open(), nullptr);
    Profiles().push_back(Source("A"));
    Profiles().push_back(Source("B"));
    Refresh();
    PdCcColorProfileChoice* const source = Choice("RGBSOURCEPROFILE");
    // The address of the item's data serves as its identity: a rebuild would delete this item and
    // append another in its place.
    TvCcValueContainer const* const first = source->GetItemContainer(1);
    Refresh();
    EXPECT_EQ(source->GetItemContainer(1), first) << "neither deleted nor appended";
    // The entry is renamed in place, so the number of items stays the same and only the comparison
    // of keywords and labels can notice the change.
    Profiles().back().InitRgbSourceProfile("C");
    Refresh();
    // The rebuild numbers from the start again, so "C" takes the value 4 that "B" had.
    EXPECT_EQ(Items(source), (std::vector<std::string>{"No Setting=0:", "A=3:A", "C=4:C"}));
    Record().Member<DtRGBSourceProfile>().SetVal("C");
    Profiles().clear();
    // The printer's list is not empty, yet it holds nothing of the RGB source kind; it is the
    // filtered list that decides.
    Profiles().push_back(Preset(2, kColorPresetSelectable, "Office"));
    Refresh();
    EXPECT_EQ(source->GetItemCount(), 2u) << "profiles gone: every option again";
    EXPECT_FALSE(source->AreProfilesListed());
    EXPECT_EQ(source->GetSelection(), 0) << "the default option while the setting keeps C";
    EXPECT_STREQ(Record().Member<DtRGBSourceProfile>().Val(), "C");
}

// The stored preset is not on offer: the printer's value, else the first preset, is written as
// a repair (no undo step of its own, no event); a value the user chose on the panel stays.
TEST_F(ColorProfileChoiceTest, AStoredValueNotOnOfferIsRepairedWithoutUndoStepOrEvent) {
    struct Case {
        char const* what;
        char const* reported;
        bool userChanged;
        char const* expected;
    };
    // Items 1 and 2 will have the keywords "2" and "9". The last two cases report the same "9" and
    // differ only in the user's flag, which shows that the flag alone holds back the repair.
    Case const kCases[] = {
        {"no printer value: the first preset", nullptr, false, "2"},
        {"the printer's preset", "9", false, "9"},
        {"the user's own value", "9", true, "DEVICE"},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.what);
        // Set anew in every round, since a repair in the round before has replaced it.
        Record().Member<DtColorConfigurationPresets>().SetVal("DEVICE");
        // Clears what the former case reported, or its value and state would decide this one.
        app.GetColorManagementRecord().Reset(nullptr);
        if (c.reported != nullptr)
            app.GetColorManagementRecord().SetColorConfigurationPresets(c.reported);
        if (c.userChanged)
            app.GetColorManagementRecord().ColorConfigurationPresets.state.Set(
                PdColorFieldChangedByUser);
        Profiles().clear();
        Profiles().push_back(Preset(2, kColorPresetSelectable, "Office"));
        Profiles().push_back(Preset(9, kColorPresetSelectable, "Proof"));
        // The profiles are in place before the panel opens. The event counter is attached
        // afterwards and so counts only what Refresh brings about.
        ASSERT_NE(Open(), nullptr);
        int events = 0;
        Choice("COLORCONFIGURATIONPRESETS")->Bind(wxEVT_CHOICE, [&](wxCommandEvent& event) {
            ++events;
            // Skipping lets the control's own handlers still receive the event, so the counter
            // does not alter the behaviour under test.
            event.Skip();
        });
        // Drops whatever opening the panel recorded; the check for no undo steps then speaks for
        // the refresh alone.
        app.ClearUndoSteps();
        Refresh();
        EXPECT_STREQ(Record().Member<DtColorConfigurationPresets>().Val(), c.expected);
        EXPECT_TRUE(app.GetUndoSteps().empty());
        EXPECT_EQ(events, 0);
        Close();
    }
}

TEST_F(ColorProfileChoiceTest, ARepairDuringTheUsersChangeJoinsItsStep) {
    Profiles().push_back(Source("A"));
    Profiles().push_back(Source("B"));
    // "B" is on offer, so opening the panel has nothing to repair and the step below starts from a
    // known value.
    Record().Member<DtRGBSourceProfile>().SetVal("B");
    ASSERT_NE(Open(), nullptr);
    app.ClearUndoSteps();
    // A change to a keyword no item has: the choice repairs it to the first profile while the
    // change is being told, and the repair joins the change's step.
    PdBoundSetting::Record(PdGetCoreDataMember<DtRGBSourceProfile>()).SetText(app, "Z");
    EXPECT_STREQ(Record().Member<DtRGBSourceProfile>().Val(), "A");
    EXPECT_EQ(Choice("RGBSOURCEPROFILE")->GetSelection(), 1);
    // One step for two writes, "Z" and then "A".
    ASSERT_EQ(app.GetUndoSteps().size(), 1u);
    // The step's snapshot holds the value from before the user's change, so undoing leads back to
    // "B" and never to the passing "Z".
    EXPECT_STREQ(app.GetUndoSteps().back().snapshot.Member<DtRGBSourceProfile>().Val(), "B");
}

// Names from the printer are shown bounded: keywords cut on a character boundary to the
// setting's field, names that are not UTF-8 shown with replacement characters, numbers too long
// for the preset field cut, duplicates and a thousand entries all listed.
TEST_F(ColorProfileChoiceTest, BadNamesAndNumbersAreShownBounded) {
    // The accented letter takes two bytes, the 124th and 125th, and the cut falls inside it; the
    // whole letter has to go, leaving 123 bytes.
    std::string const wide = std::string(123, 'a') + "\xC3\xA9" + "tail";  // é across byte 124
    Profiles().push_back(Source(wide));
    // As a stored list may hold it: bytes that are not UTF-8.
    Profiles().push_back(Source(""));
    // Copied straight into the field, past the initialiser. The ten bytes are three letters, two
    // bad bytes, four letters and the terminator.
    std::memcpy(Profiles().back().name, "bad\xFF\xFEname", 10);
    // Ten digits do not fit the preset's field, and both entries are cut to the same six, so their
    // keywords collide while their labels differ.
    Profiles().push_back(Preset(2147483646, kColorPresetSelectable, "Huge"));
    Profiles().push_back(Preset(2147483646, kColorPresetSelectable, "Twin"));
    for (int k = 0; k < 1000; ++k) Profiles().push_back(Source("Profile " + std::to_string(k)));
    ASSERT_NE(Open(), nullptr);
    PdCcColorProfileChoice* const source = Choice("RGBSOURCEPROFILE");
    // One option, two odd names and a thousand plain ones: 1 + 2 + 1000.
    ASSERT_EQ(source->GetItemCount(), 1003u);
    EXPECT_EQ(source->GetItemKeyword(1), std::string(123, 'a')) << "cut before the é";
    EXPECT_EQ(source->GetString(1), wxString::FromUTF8(wide));
    // Each bad byte gives one "?" in the keyword, while the label below shows a replacement
    // character for each.
    EXPECT_EQ(source->GetItemKeyword(2), "bad??name");
    EXPECT_EQ(source->GetString(2), wxString::FromUTF8("bad\uFFFD\uFFFDname"));
    PdCcColorProfileChoice* const presets = Choice("COLORCONFIGURATIONPRESETS");
    ASSERT_EQ(presets->GetItemCount(), 3u);
    EXPECT_EQ(presets->GetItemKeyword(1), "214748");
    EXPECT_EQ(presets->GetItemKeyword(2), "214748");
    EXPECT_EQ(presets->FindIndexByKeyword("214748"), 1) << "the first of two alike";
    // Opening the panel repaired the setting to the first preset, so the cut keyword is what is
    // stored, again without an undo step.
    EXPECT_STREQ(Record().Member<DtColorConfigurationPresets>().Val(), "214748");
    EXPECT_TRUE(app.GetUndoSteps().empty());
}

}  // namespace
