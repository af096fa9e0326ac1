/*
 * Checks bound drop-down choices from filling to destruction, on live windows in a test frame. A
 * test fills or binds a choice, changes something at one end, such as a pick, an installed option
 * or the language, and reads the effect at the other: the record, the items on show, the undo
 * steps or the registered entries. The record and the application come from the base fixture and
 * serve all controls of a test, so a pick in one choice can show in another. The helpers work with
 * option values rather than item positions, because the two part as soon as a value is hidden.
 */
#include "wxUI/binding/choice.h"

#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "core/features/feature_definitions.h"
#include "core/features/option_label.h"
#include "wxUI/binding/binding_test_support.h"
#include "wxUI/binding/check_box.h"

namespace {

// Controls are created as children of the panel, which owns them, so a test holds plain pointers
// and frees nothing.
class BoundChoice : public BoundFrameTest {
protected:
    PdCcChoice* NewChoice(wxPoint at) {
        auto* choice = new PdCcChoice;
        choice->Create(Panel(), wxID_ANY, at, wxSize(220, -1));
        return choice;
    }
    // The user's pick of a value, as the control sends it.
    static void Pick(PdCcChoice* choice, unsigned long value) {
        // The search covers the items on show, so a hidden value gives a negative index. The
        // failed assertion leaves only this helper; the calling test runs on.
        int const index = choice->FindIndexByValue(value);
        ASSERT_GE(index, 0) << "value " << value << " is not offered";
        // The second argument asks for the event, without which the binding would not hear of the
        // pick.
        choice->SetSelection(index, true);
    }
    // Without a selection the result is ~0ul, which matches no option index, so a comparison with
    // an expected value fails instead of passing by chance.
    static unsigned long SelectedValue(PdCcChoice* choice) {
        int const index = choice->GetSelection();
        return index < 0
                   ? ~0ul
                   : static_cast<unsigned long>(choice->GetItemValue(static_cast<unsigned>(index)));
    }
    // Values in the order of the list; hidden ones are absent, so the result can be shorter than
    // the feature's option count.
    static std::vector<unsigned long> ItemValues(PdCcChoice* choice) {
        std::vector<unsigned long> values;
        for (unsigned k = 0; k < choice->GetCount(); ++k)
            values.push_back(static_cast<unsigned long>(choice->GetItemValue(k)));
        return values;
    }
    // The option labels of the values shown, in the current language.
    void ExpectLabels(PdCcChoice* choice, PdEnumFeature const& feature) {
        for (unsigned k = 0; k < choice->GetCount(); ++k) {
            // The label is looked up by the item's value, not by its position: with 0, 1 and 7 on
            // show, item 2 must carry the label of option 7.
            auto const value = static_cast<unsigned long>(choice->GetItemValue(k));
            EXPECT_EQ(choice->GetString(k), app.LocalizeFeature(feature.options[value].labelId))
                << "value " << value;
        }
    }
    // Changes the installed option through the application, so a test can bring hidden values back
    // without binding a second choice.
    void SetPaperSources(PdPaperSources_e sources) {
        app.SetInstallableOption<DtPaperSources>(static_cast<unsigned char>(sources), 0);
    }
};

using Values = std::vector<unsigned long>;

TEST_F(BoundChoice, FillsTheOptionsInTheLanguageAndShowsTheValue) {
    PdCcChoice* const choice = NewChoice(wxPoint(10, 10));
    wxStaticText* const label = NewLabel(wxPoint(240, 10));
    choice->BindToSetting(Record().Member<DtStaple>(), &app, label);
    ASSERT_EQ(choice->GetCount(), gc_dfStaple.optionCount);
    for (unsigned k = 0; k < choice->GetCount(); ++k) {
        EXPECT_EQ(choice->GetItemValue(k), k);
        char const* const keyword = PdGetOptionKeyword(gc_dfStaple, k);
        // An option may have no keyword; the definition then gives null while the item holds an
        // empty string.
        EXPECT_EQ(choice->GetItemKeyword(k), keyword != nullptr ? keyword : "");
    }
    ExpectLabels(choice, gc_dfStaple);
    EXPECT_EQ(label->GetLabel(), app.LocalizeFeature(gc_dfStaple.labelId));
    EXPECT_EQ(SelectedValue(choice), PdNumberOf(ValueOf<DtStaple>()));
    EXPECT_EQ(ListenersOf(choice), 1u);
}

TEST_F(BoundChoice, APickSetsTheRecordAndTheRulesShowInAnotherChoice) {
    // A change of the imposition quality moves the layout with it.
    PdCcChoice* const quality = NewChoice(wxPoint(10, 10));
    PdCcChoice* const layout = NewChoice(wxPoint(10, 60));
    quality->BindToSetting(Record().Member<DtImposQuality>(), &app, nullptr);
    layout->BindToSetting(Record().Member<DtLayout>(), &app, nullptr);
    std::shared_ptr<int> const layoutEvents = CountEvents(*layout, wxEVT_CHOICE);
    PdLayout_e const layoutBefore = ValueOf<DtLayout>();
    // The pick has to differ from the stored quality, or nothing would change: normal picks 1,
    // anything else picks 0.
    Pick(quality, ValueOf<DtImposQuality>() == PdImposQuality_e::kNormal ? 1 : 0);
    EXPECT_EQ(SelectedValue(quality), PdNumberOf(ValueOf<DtImposQuality>()));
    // If the layout had not moved, the next comparison would hold even for a choice that never
    // follows the record.
    ASSERT_NE(ValueOf<DtLayout>(), layoutBefore);
    EXPECT_EQ(SelectedValue(layout), PdNumberOf(ValueOf<DtLayout>()));
    // The layout choice follows without a choice event of its own, which would count as a second
    // pick. Both changes therefore form one undo step.
    EXPECT_EQ(*layoutEvents, 0);
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);
}

TEST_F(BoundChoice, ARefillSendsNoEventAndKeepsEventHandlingAsItWas) {
    PdCcChoice* const choice = NewChoice(wxPoint(10, 10));
    choice->BindToSetting(Record().Member<DtStaple>(), &app, nullptr);
    std::shared_ptr<int> const events = CountEvents(*choice, wxEVT_CHOICE);
    // Taken after the first binding, which has already registered the option labels; the refills
    // below must leave this count as it is.
    std::size_t const localized = app.GetLocalizationEntries().size();
    choice->SetOptions(gc_dfStaple, &app, 2);
    EXPECT_EQ(SelectedValue(choice), 2u);
    EXPECT_TRUE(choice->GetEvtHandlerEnabled());
    // With handling already off, BeginFill returns false inside the refill, and EndFill then has
    // nothing to turn back on.
    choice->SetEvtHandlerEnabled(false);
    choice->SetOptionsByKeyword(gc_dfStaple, &app, PdGetOptionKeyword(gc_dfStaple, 1));
    EXPECT_EQ(SelectedValue(choice), 1u);
    EXPECT_FALSE(choice->GetEvtHandlerEnabled()) << "off before the fill, off after it";
    choice->SetEvtHandlerEnabled(true);
    EXPECT_EQ(*events, 0);
    EXPECT_TRUE(app.GetUndoSteps().empty());
    EXPECT_EQ(app.GetLocalizationEntries().size(), localized) << "refills register nothing new";

    // Without a matching value item 0 is selected; an unknown keyword takes the default.
    choice->SetOptionsByKeyword(gc_dfStaple, &app, "NoSuchStaple");
    EXPECT_EQ(SelectedValue(choice), gc_dfStaple.defaultOption);
    // Handling was on, hence true. Mode 1 empties the list, and the choice stays frozen until
    // EndFill thaws it.
    EXPECT_TRUE(choice->BeginFill(1));
    EXPECT_EQ(choice->GetCount(), 0u);
    // Value 99 lies past the options, so the index of the default option's item comes back.
    // Appending selects nothing yet.
    EXPECT_EQ(choice->AppendFeatureOptions(gc_dfStaple, &app, 99),
              static_cast<int>(gc_dfStaple.defaultOption));
    // -1 names no item and the emptied list has no selection, so EndFill falls back to item 0.
    choice->EndFill(-1, true);
    EXPECT_EQ(choice->GetSelection(), 0);
    EXPECT_TRUE(choice->GetEvtHandlerEnabled());
}

TEST_F(BoundChoice, ADisabledValueIsGreyedAndAPickOfItPutsTheRecordBack) {
    // The default record disables one media type of the automatic tray.
    PdCcChoice* const choice = NewChoice(wxPoint(10, 10));
    choice->BindToSetting(Record().Member<DtMediaTypeAuto>(), &app, nullptr);
    // Brings the freshly filled list up to the record's current state, so that the search below
    // finds the greyed value.
    app.RefreshControl(static_cast<wxWindow*>(choice));
    unsigned long disabled = ~0ul;
    for (unsigned long value = 0; value < gc_dfMediaTypeAuto.optionCount; ++value)
        if (choice->IsValueDisabled(value)) disabled = value;
    ASSERT_NE(disabled, ~0ul) << "no value is disabled";
    // The pick is made by program and so reaches an item that the user could not choose. The
    // record, the selection and the undo steps must all end as they were before it.
    unsigned long const before = ValueOf<DtMediaTypeAuto>();
    Pick(choice, disabled);
    EXPECT_EQ(ValueOf<DtMediaTypeAuto>(), before);
    EXPECT_EQ(SelectedValue(choice), before);
    EXPECT_TRUE(app.GetUndoSteps().empty());
}

TEST_F(BoundChoice, HiddenValuesFollowTheInstalledOptionsInOrder) {
    // Without paper sources the trays 3 to 6 are not offered; a bound option choice installs
    // them.
    PdCcChoice* const slot = NewChoice(wxPoint(10, 10));
    slot->BindToSetting(Record().Member<DtInputSlot>(), &app, nullptr);
    PdCcChoice* const sources = NewChoice(wxPoint(10, 60));
    // The paper sources belong to the installed options, not to the record, so the setting is
    // named by its type instead of by a record member.
    sources->BindToSetting(PdBoundSetting::Of<DtPaperSources>(), &app, nullptr);
    app.RefreshControl(static_cast<wxWindow*>(slot));
    // The list without any source installed; removing the sources at the end must give back
    // exactly these values.
    Values const few = ItemValues(slot);
    EXPECT_LT(few.size(), gc_dfInputSlot.optionCount);
    EXPECT_TRUE(slot->IsValueHidden(3));

    Pick(sources, static_cast<unsigned long>(PdPaperSources_e::kCV_LU20_MB10));
    EXPECT_TRUE(app.GetInstallableOptions().Member<DtPaperSources>() ==
                PdPaperSources_e::kCV_LU20_MB10);
    Values const more = ItemValues(slot);
    EXPECT_GT(more.size(), few.size());
    // Ascending values mean that the returning ones went back to their place. Value 3 appended to
    // 0, 1, 7 would give 0, 1, 7, 3 and fail here.
    EXPECT_TRUE(std::is_sorted(more.begin(), more.end()));
    EXPECT_GE(slot->FindIndexByValue(3), 0);

    Pick(sources, static_cast<unsigned long>(PdPaperSources_e::kNone));
    EXPECT_EQ(ItemValues(slot), few);
}

TEST_F(BoundChoice, SwitchingToJapaneseRelabelsEveryItemHiddenOnesToo) {
    PdCcChoice* const slot = NewChoice(wxPoint(10, 10));
    wxStaticText* const slotLabel = NewLabel(wxPoint(240, 14));
    slot->BindToSetting(Record().Member<DtInputSlot>(), &app, slotLabel);
    // A second kind of control, to show that the language switch is not confined to choices.
    auto* box = new PdCcCheckBox;
    box->Create(Panel(), wxID_ANY, wxString(), wxPoint(10, 60), wxSize(300, -1));
    box->BindToSetting(Record().Member<DtRotate180>(), &app, nullptr);
    app.RefreshControl(static_cast<wxWindow*>(slot));
    // Value 3 has to be hidden during the switch; otherwise its label further down would prove
    // nothing about hidden items.
    ASSERT_TRUE(slot->IsValueHidden(3));
    wxString const english = slot->GetString(0);

    app.ChangeLanguage(PdLanguage_Japanese);
    ASSERT_EQ(app.GetLanguage(), PdLanguage_Japanese);
    EXPECT_NE(slot->GetString(0), english);
    // Any other language would also differ from the English text; characters outside ASCII narrow
    // it down.
    EXPECT_FALSE(slot->GetString(0).IsAscii());
    ExpectLabels(slot, gc_dfInputSlot);
    EXPECT_EQ(SelectedValue(slot), ValueOf<DtInputSlot>());
    EXPECT_EQ(slotLabel->GetLabel(), app.LocalizeFeature(gc_dfInputSlot.labelId));
    EXPECT_EQ(box->GetLabel(), app.LocalizeFeature(gc_dfRotate180.labelId));
    // Puts the hidden trays back after the switch, so their labels are read for the first time in
    // the new language.
    SetPaperSources(PdPaperSources_e::kCV_LU20_MB10);
    ASSERT_GE(slot->FindIndexByValue(3), 0);
    ExpectLabels(slot, gc_dfInputSlot);

    // The new texts change the width needed, so the choice is given its best size and the label is
    // moved 12 pixels past its right edge for the picture.
    slot->SetMinSize(slot->GetBestSize());
    slotLabel->SetPosition(wxPoint(slot->GetRect().GetRight() + 12, 14));
    ASSERT_TRUE(guitest::WaitForPaint(slot));
    guitest::SaveScreenshot("bound-controls-japanese", Panel());
}

// Two options under one label: the relabelled selection stays on its own item, not on the
// first item of the same text.
TEST_F(BoundChoice, ARelabelKeepsTheSelectedItemAmongEqualLabels) {
    // Works on a copy cut to three options, of which 0 and 1 share a label. Value 1 is selected
    // because a search by text would end on item 0.
    PdEnumFeature feature = gc_dfStaple;
    feature.optionCount = 3;
    feature.options[1].labelId = feature.options[0].labelId;
    PdCcChoice* const choice = NewChoice(wxPoint(10, 10));
    choice->SetOptions(feature, &app, 1);
    ASSERT_EQ(SelectedValue(choice), 1u);
    app.ChangeLanguage(PdLanguage_Japanese);
    ASSERT_EQ(choice->GetString(1), app.LocalizeFeature(feature.options[0].labelId));
    EXPECT_EQ(SelectedValue(choice), 1u);
}

TEST_F(BoundChoice, UpdatesComeShowFirstValueThenHide) {
    auto log = std::make_shared<std::vector<unsigned>>();
    PdCcChoice* const choice = NewChoice(wxPoint(10, 10));
    choice->BindToSetting(Record().Member<DtInputSlot>(), &app, nullptr);
    // The probe listens to the same setting as the choice and logs the flags of the updates in the
    // order they arrive.
    app.AddCoreDataListener(Record().Member<DtInputSlot>(),
                            TvSharedPointer<CoreDataListener>(new ProbeListener(log)));
    Pick(choice, 1);
    // Position of the first entry equal to the flag, or the log's size when there is none; hence
    // the two presence checks before positions are compared.
    auto const at = [&log](unsigned flag) {
        return std::find(log->begin(), log->end(), flag) - log->begin();
    };
    ASSERT_LT(at(kCoreDataValueChanged), static_cast<long>(log->size()));
    ASSERT_LT(at(kCoreDataOptionsHidden), static_cast<long>(log->size()));
    EXPECT_LT(at(kCoreDataValueChanged), at(kCoreDataOptionsHidden));
    // These updates need not occur: a missing one counts as -1 and passes. One that occurs must
    // come before the value, as in shown 0, value 1, hidden 2.
    for (unsigned show : {kCoreDataShown, kCoreDataOptionsShown, kCoreDataEnabled})
        EXPECT_LT(at(show) < static_cast<long>(log->size()) ? at(show) : -1,
                  at(kCoreDataValueChanged));
}

TEST_F(BoundChoice, AStoredValueOutsideTheOptionsShowsTheDefault) {
    // Written straight into the record before the binding, so the first fill already meets a value
    // that has no option.
    Record().Member<DtStaple>().SetVal(200);
    PdCcChoice* const choice = NewChoice(wxPoint(10, 10));
    choice->BindToSetting(Record().Member<DtStaple>(), &app, nullptr);
    EXPECT_EQ(SelectedValue(choice), gc_dfStaple.defaultOption);
    // Showing the default is a matter of display only; the stored 200 stays until something is
    // picked.
    EXPECT_EQ(PdNumberOf(ValueOf<DtStaple>()), 200u);
    // A value notification of a value without item leaves the selection.
    app.RefreshControl(static_cast<wxWindow*>(choice));
    EXPECT_EQ(SelectedValue(choice), gc_dfStaple.defaultOption);
}

TEST_F(BoundChoice, ATextSettingIsBoundByKeyword) {
    PdEnumFeature const& feature = gc_dfToneCurveTextGraphics;
    PdCcChoice* const choice = NewChoice(wxPoint(10, 10));
    auto const& member = Record().Member<DtToneCurveTextGraphics>();
    choice->BindToSetting(member, &app, nullptr);
    ASSERT_EQ(choice->GetCount(), feature.optionCount);
    EXPECT_EQ(choice->GetItemKeyword(static_cast<unsigned>(choice->GetSelection())), member.Val());
    // Picks an option other than the selected one: 1 if 0 is selected, otherwise 0.
    unsigned long const other = SelectedValue(choice) == 0 ? 1 : 0;
    Pick(choice, other);
    // The record receives the option's keyword as text, not its index.
    EXPECT_STREQ(member.Val(), PdGetOptionKeyword(feature, other));
    EXPECT_EQ(SelectedValue(choice), other);
}

TEST_F(BoundChoice, AKeywordWithoutTerminatorIsReadWithinItsMember) {
    auto& member = Record().Member<DtToneCurveTextGraphics>();
    PdCoreDataMember const& entry = PdGetCoreDataMember<DtToneCurveTextGraphics>();
    // Fills every byte of the member, leaving no terminating zero. A plain string read would run
    // on into whatever follows it.
    std::memset(PdGetMemberBytes(Record(), entry), 'S', entry.size);
    PdCcChoice* const choice = NewChoice(wxPoint(10, 10));
    choice->BindToSetting(member, &app, nullptr);
    EXPECT_EQ(SelectedValue(choice), gc_dfToneCurveTextGraphics.defaultOption);
    // The text ends at the member's size, so exactly that many characters come back.
    EXPECT_EQ(PdBoundSetting::Of<DtToneCurveTextGraphics>().GetText(app),
              std::string(entry.size, 'S'));
}

TEST_F(BoundChoice, WithoutApplicationTheChoiceStaysEmptyAndInert) {
    PdCcChoice* const choice = NewChoice(wxPoint(10, 10));
    wxStaticText* const label = NewLabel(wxPoint(240, 10));
    // The application's own entries stay; the choice adds none.
    std::size_t const entries = app.GetLocalizationEntries().size();
    // Without an application there is nothing to localise with or listen to, so the label also
    // keeps the text it was created with.
    choice->BindToSetting(PdBoundSetting::Of<DtStaple>(), nullptr, label);
    EXPECT_EQ(choice->GetCount(), 0u);
    EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(label->GetLabel(), "label");
    EXPECT_EQ(ListenersOf(choice), 0u);
    EXPECT_EQ(app.GetLocalizationEntries().size(), entries);
}

TEST_F(BoundChoice, ADestroyedChoiceLeavesNothingRegistered) {
    PdCcChoice* const choice = NewChoice(wxPoint(10, 10));
    wxStaticText* const label = NewLabel(wxPoint(240, 10));
    std::size_t const entries = app.GetLocalizationEntries().size();
    choice->BindToSetting(Record().Member<DtStaple>(), &app, label);
    EXPECT_GT(app.GetLocalizationEntries().size(), entries);
    // Destroy deletes a child window at once; from here on the pointer may serve as an address but
    // must not be followed.
    choice->Destroy();
    label->Destroy();
    EXPECT_EQ(ListenersOf(choice), 0u);
    EXPECT_EQ(app.GetLocalizationEntries().size(), entries);
    EXPECT_EQ(ui.GetWatchedCount(), 0u);
    // Any entry left behind would now be asked to relabel a window that no longer exists.
    app.ChangeLanguage(PdLanguage_German);
}

TEST_F(BoundChoice, TheColourChoiceFillsAsTheChoiceAndBothComeFromLayouts) {
    guitest::MemoryResources resources;
    // The subclass attribute makes the resource loader create the named class through its dynamic
    // class information in place of a plain wxChoice.
    ASSERT_TRUE(resources.Load(
        "<object class=\"wxPanel\" name=\"CHOICES\">"
        "<object class=\"wxChoice\" name=\"LAYOUT_CH_LAYOUT\" subclass=\"PdCcChoice\"/>"
        "<object class=\"wxChoice\" name=\"TABSPPS_CH_TABTEXTCOLOR\" "
        "subclass=\"PdCcColorChoice\"/>"
        "</object>"));
    wxPanel* const panel = wxXmlResource::Get()->LoadPanel(Panel(), "CHOICES");
    ASSERT_NE(panel, nullptr);
    auto* plain = dynamic_cast<PdCcChoice*>(wxWindow::FindWindowByName("LAYOUT_CH_LAYOUT", panel));
    auto* colour = dynamic_cast<PdCcColorChoice*>(
        wxWindow::FindWindowByName("TABSPPS_CH_TABTEXTCOLOR", panel));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(colour, nullptr);
    // Both are bound to one setting, whatever their layout names say, so that their lists can be
    // compared item by item.
    plain->BindToSetting(Record().Member<DtDateColor>(), &app, nullptr);
    colour->BindToSetting(Record().Member<DtDateColor>(), &app, nullptr);
    ASSERT_EQ(colour->GetCount(), plain->GetCount());
    for (unsigned k = 0; k < plain->GetCount(); ++k) {
        EXPECT_EQ(colour->GetString(k), plain->GetString(k));
        EXPECT_EQ(colour->GetItemValue(k), plain->GetItemValue(k));
    }
    EXPECT_EQ(colour->GetSelection(), plain->GetSelection());
}

}  // namespace
