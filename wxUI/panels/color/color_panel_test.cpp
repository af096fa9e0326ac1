/*
 * Opens the panel in a host window and checks it against the application's record: which settings
 * it lists, what its controls show, and what a user's action writes. A test usually prepares the
 * record or the launch flags, opens the panel, acts through events, clicks or keys, then compares
 * control, record and undo steps. Several tests also bind a setting on a second parent and expect
 * page and copy to follow one another through the record. Values set before opening show how the
 * panel loads them; later changes show how it follows. Keys, clicks and measurements need the host
 * on screen first.
 */
#include "wxUI/panels/color/color_panel.h"

#include <wx/statbox.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/update_flags.h"
#include "core/features/l10n_ids.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/constraint_icon.h"
#include "wxUI/binding/exclamation_bitmap.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_testing/sized_copy.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/controls/bell.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/testing/command_events.h"
#include "wxUI/panels/testing/panel_fixture.h"

namespace {

// Fixture of the tests below. It adds typed access to the record and finders by control name;
// opening, closing and binding come from the base fixture. The finders search the open panel, so
// they are called after Open, and a test that reopens the panel has to find its controls again.
class ColorPanelTest : public PdPanelTest<ColorPanel> {
protected:
    // The job information on, so that the rules leave the printed items enabled.
    void PrepareRecord(PdCoreData& record) override {
        // A test that needs the job information off overwrites this through Record() before it
        // opens the panel, or changes the choice afterwards.
        record.Member<DtJobInfo>().Set(PdJobInfo_e::kBottom);
    }
    // The rows the panel binds on its page.
    std::vector<PdPanelRow> PageRows() const {
        std::vector<PdPanelRow> rows;
        // A row may serve only another parent, as the colour mode's choice does; the filter leaves
        // those out, since the page has no control for them.
        for (PdPanelRow const& row : Rows())
            if (row.lists.IsSet(kPanelFeaturesBound)) rows.push_back(row);
        return rows;
    }
    template <typename Dt>
    PdPanelRow const& RowOf() const {
        return *PdFindPanelRow(Rows(), PdFeatureIdOf<Dt>(), kPanelFeaturesBound);
    }
    template <typename Dt>
    std::string TextOf() {
        // The result is a copy of the stored bytes, so a later edit of the record doesn't alter
        // it, and comparisons are made in UTF-8 bytes, not characters.
        return Record().Member<Dt>().Val();
    }
    // The page on screen, the cyan colour name enabled by its switch.
    bool OpenWithCyanName() {
        // The switch is set before Open, so the name's field is already enabled when the panel
        // first shows; a disabled field would take no keys. Open must also come before ShowAt,
        // which needs the host.
        Record().Member<DtCyanMapping>().Set(PdCyanMapping_e::kTrue);
        return Open() != nullptr && guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768));
    }
    // The comment's field or the cyan colour name's.
    PdCcTextCtrl* TextField(bool comment) const {
        return Find<PdCcTextCtrl>(comment ? "COLOR_TXT_PICOMMENT" : "COLOR_TXT_CYANMAPPINGCOLOR");
    }
    std::string StoredText(bool comment) {
        return comment ? TextOf<DtPIComment>() : TextOf<DtCyanMappingColor>();
    }
    // The box turned over through its check-box event, which reaches it off screen too.
    static void Toggle(PdCcCheckBox* box) { SendCheckEvent(box, !box->GetValue()); }
    PdCcRadioButton* ColorModeButton(char const* option) const {
        // The buttons' names end in their option: "AUTO" finds COLOR_RB_COLORMODE_AUTO.
        return Find<PdCcRadioButton>(wxString("COLOR_RB_COLORMODE_") + option);
    }
};

// The colour mode's radio buttons lead the panel's own list, its choice the General panel's;
// the mapping colours come only with their switches; both kinds list the colour mode first twice.
TEST_F(ColorPanelTest, BothKindsListTheColourModeTwiceAtTheFront) {
    // The 24 settings after the mapping block, in table order rather than by number: 289 and 297
    // stand before 288 because the table follows the columns of the printed items' grid. Sorting
    // them would break the comparison.
    std::vector<unsigned long> const kItems = {279, 280, 281, 282, 283, 284, 285, 286,
                                               287, 289, 297, 288, 290, 291, 292, 295,
                                               296, 293, 294, 298, 299, 300, 301, 302};
    // Takes the front by value and appends the common tail, so the expectations below differ only
    // in the colour mode and mapping entries.
    auto const listing = [&](std::vector<unsigned long> ids) {
        ids.insert(ids.end(), kItems.begin(), kItems.end());
        return ids;
    };
    ASSERT_NE(Open(), nullptr);
    // On the page a switch is followed by its colour name: 271 by 275, 272 by 276, up to 274 by
    // 278. With 270 in front and the 24 items behind, that makes 33 entries.
    EXPECT_EQ(Listed(kPanelFeaturesBound), listing({270, 271, 275, 272, 276, 273, 277, 274, 278}));
    // The customizable list drops 275 to 278, because on another parent the switch brings the name
    // with it; listing both would offer the same field twice.
    EXPECT_EQ(Listed(kPanelFeaturesCustomizable), listing({270, 271, 272, 273, 274}));
    // The full list holds 270 twice, once for the radio buttons and once for the choice, so it has
    // 34 entries for 33 settings.
    EXPECT_EQ(Listed(kPanelFeaturesAll),
              listing({270, 270, 271, 275, 272, 276, 273, 277, 274, 278}));
}

TEST_F(ColorPanelTest, ItemsTheRulesHideAreListedNotShown) {
    // Replaces the fixture's kBottom before the panel opens, so that the rules run with the job
    // information off.
    Record().Member<DtJobInfo>().Set(PdJobInfo_e::kOff);
    ASSERT_NE(Open(), nullptr);
    std::list<PanelFeatureEntry> features;
    m_panel->GetPanelFeatures(features, kPanelFeaturesCustomizable);
    // Hidden entries stay in the list and differ only in their flag. The expected flag is read
    // from the application's UI state, not from a fixed table, so the test holds whichever items
    // the rules hide.
    for (PanelFeatureEntry const& entry : features) {
        PdDataTrait const* setting = PdFindFeatureTrait(Record(), entry.featureId);
        // Ends the test on an id without a setting, before the pointer is dereferenced below.
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(entry.shown, app.GetUiState().IsShown(*setting)) << entry.featureId;
    }
}

TEST_F(ColorPanelTest, EveryPageControlShowsItsSettingAndAChangeIsOneUndoStepFollowedByItsCopy) {
    // Each mapping switch, turned on, enables the colour name that follows it in the table.
    ASSERT_NE(Open(), nullptr);
    // Typing and focus further down need real windows on screen; the check boxes alone would
    // manage with events.
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    // A second parent in the same host. Binding a setting there gives the copy that must follow
    // the page's control.
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(600, 40));
    // Rows run in table order and changes are kept from one row to the next, which the colour
    // names rely on: their switch has to be turned on before text can be typed into them.
    for (PdPanelRow const& row : PageRows()) {
        if (row.control == PdPanelControl::kRadio) continue;  // its own test
        SCOPED_TRACE(PdPanelRowControlName(*m_panel, row).ToStdString());
        wxWindow* const control = ControlOf(row);
        ASSERT_NE(control, nullptr);
        // Reads the setting from the record by number or text, independent of the control, so both
        // sides of the comparisons below come from different places.
        PdBoundSetting const setting = PdBoundSetting::Record(*PdFindFeatureMember(row.featureId));
        // The copy is bound before the change, so that it has to be told of the change and can't
        // merely load the new value when it is created.
        PanelControlData copy = PdSizedCopy(m_panel->BindFeature(row.featureId, other, {}));
        ASSERT_NE(copy.control, nullptr);
        // These items are handed over outside any sizer, which would otherwise own and delete
        // them, so the test has to free them.
        for (wxSizerItem* item : copy.extraItems) delete item;
        // Drops the steps of earlier rows; the count at the end of the loop then belongs to this
        // row alone.
        app.ClearUndoSteps();
        switch (row.control) {
            case PdPanelControl::kCheckBox: {
                auto* box = static_cast<PdCcCheckBox*>(control);
                // Only the number 1 counts as checked; other numbers show an empty box.
                EXPECT_EQ(box->GetValue(), setting.GetNumber(app) == 1);
                Toggle(box);
                // Compares with the record rather than with the opposite of the old state, so the
                // box and the setting are shown to agree after the event.
                EXPECT_EQ(box->GetValue(), setting.GetNumber(app) == 1);
                // A mapping switch's copy is its colour name's field: its box is the label.
                auto* copied = dynamic_cast<PdCcCheckBox*>(
                    copy.control->IsKindOf(wxCLASSINFO(PdCcCheckBox)) ? copy.control : copy.label);
                // The cast gives null for a window of another class, so this also proves that a
                // mapping switch really became the label of its copy.
                ASSERT_NE(copied, nullptr);
                EXPECT_EQ(copied->GetValue(), box->GetValue()) << "the copy follows";
                break;
            }
            case PdPanelControl::kChoice: {
                auto* choice = static_cast<PdCcChoice*>(control);
                unsigned long long const before = setting.GetNumber(app);
                EXPECT_EQ(choice->GetItemValue(static_cast<unsigned>(choice->GetSelection())),
                          before);
                // Picks a value that differs from the current one: 2 if the setting holds 1,
                // otherwise 1. Choosing the same value again would leave nothing to observe.
                choice->SetSelection(choice->FindIndexByValue(before == 1 ? 2 : 1), true);
                EXPECT_NE(setting.GetNumber(app), before);
                auto* copied = static_cast<PdCcChoice*>(copy.control);
                EXPECT_EQ(copied->GetItemValue(static_cast<unsigned>(copied->GetSelection())),
                          setting.GetNumber(app));
                break;
            }
            case PdPanelControl::kSpin: {
                auto* spin = static_cast<PdCcSpinCtrl*>(control);
                EXPECT_EQ(static_cast<unsigned long long>(spin->GetValue()),
                          setting.GetNumber(app));
                EXPECT_TRUE(guitest::FocusAndSelectAll(spin->GetTextCtrl()));
                // The old text is selected, so the digit replaces it instead of joining it. Return
                // then ends the entry before the record is read.
                guitest::TypeText("4");
                guitest::PressKey(WXK_RETURN);
                EXPECT_EQ(setting.GetNumber(app), 4u);
                EXPECT_EQ(static_cast<PdCcSpinCtrl*>(copy.control)->GetValue(), 4);
                break;
            }
            // The rows left over are text fields. Typed text reaches the record without Return or
            // a change of focus, hence the direct check after typing.
            default: {
                auto* text = static_cast<PdCcTextCtrl*>(control);
                EXPECT_EQ(text->GetValue(), wxString::FromUTF8(setting.GetText(app)));
                EXPECT_TRUE(guitest::FocusAndSelectAll(text));
                guitest::TypeText("Red");
                EXPECT_EQ(setting.GetText(app), "Red");
                EXPECT_EQ(static_cast<PdCcTextCtrl*>(copy.control)->GetValue(), "Red");
                break;
            }
        }
        // One step per row, also for text: "Red" takes three keystrokes but must be undone as a
        // whole. It also shows that updating the copy adds no step of its own.
        EXPECT_EQ(app.GetUndoSteps().size(), 1u);
    }
}

TEST_F(ColorPanelTest, TheColourModeIsOneRadioButtonPerOptionAndAChoiceElsewhere) {
    // Chooses the middle option, so that a checked button can't be explained by the first one
    // being checked by default.
    Record().Member<DtColorMode>().Set(PdColorMode_e::kColor);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    guitest::SaveScreenshot("color-panel-en", m_host);
    EXPECT_EQ(Find<wxWindow>("COLOR_LBL_COLORMODE")->GetLabel(), "Output Color");
    struct Case {
        char const* option;
        PdColorMode_e value;
    };
    // The options' name endings with their values. The table's size also serves as the expected
    // number of items in the choice further down.
    Case const kCases[] = {{"AUTO", PdColorMode_e::kAuto},
                           {"COLOR", PdColorMode_e::kColor},
                           {"GRAYSCALE", PdColorMode_e::kGrayScale}};
    for (Case const& c : kCases) {
        PdCcRadioButton* const button = ColorModeButton(c.option);
        ASSERT_NE(button, nullptr) << c.option;
        EXPECT_EQ(button->GetOptionValue(), static_cast<unsigned long>(c.value));
        // True for COLOR alone; the other two buttons must be unchecked, since the group shows one
        // value.
        EXPECT_EQ(button->GetValue(), c.value == PdColorMode_e::kColor) << c.option;
    }
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(600, 40));
    PanelControlData copy =
        PdSizedCopy(m_panel->BindFeature(PdFeatureIdOf<DtColorMode>(), other, {}));
    // The cast tells a choice from radio buttons: the same setting gets another kind of control on
    // a foreign parent.
    auto* choice = dynamic_cast<PdCcChoice*>(copy.control);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetParent(), other);
    EXPECT_EQ(choice->GetMinSize().GetWidth(), 200);
    EXPECT_EQ(choice->GetCount(), std::size(kCases));
    ASSERT_NE(copy.label, nullptr);
    EXPECT_EQ(copy.label->GetLabel(), "Output Color");

    app.ClearUndoSteps();
    // First direction: a click on the page writes the setting once, and the copy then selects the
    // item of the same value.
    guitest::Click(ColorModeButton("GRAYSCALE"));
    EXPECT_EQ(ValueOf<DtColorMode>(), PdColorMode_e::kGrayScale);
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);
    EXPECT_EQ(choice->GetItemValue(static_cast<unsigned>(choice->GetSelection())),
              PdNumberOf(PdColorMode_e::kGrayScale));
    app.ClearUndoSteps();
    // Second direction: the copy writes and the page's button follows. The steps were cleared
    // again, so the count of one is for this change only.
    choice->SetSelection(choice->FindIndexByValue(PdNumberOf(PdColorMode_e::kAuto)), true);
    EXPECT_EQ(ValueOf<DtColorMode>(), PdColorMode_e::kAuto);
    EXPECT_TRUE(ColorModeButton("AUTO")->GetValue()) << "the page follows its copy";
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);
}

TEST_F(ColorPanelTest, OnAnotherParentEachRowGivesItsControlLabelAndIcon) {
    // Extends the common expectations by the label and the icon. As an aggregate with a base, it
    // takes the base's values in the inner braces of an entry and its own two after them.
    struct Case : PdGeneralForm {
        char const* label;
        PdIconPlacement icon;
    };
    PdIconPlacement const leftCentred = kIconLeftCentred;
    PdIconPlacement const rightCentred = kIconRightCentred;
    Case const kCases[] = {
        {{PdFeatureIdOf<DtCyanMapping>(), wxCLASSINFO(PdCcTextCtrl), true, 1, 0},
         "(2-Color Printing) Cyan",
         rightCentred},
        {{PdFeatureIdOf<DtBlackMapping>(), wxCLASSINFO(PdCcTextCtrl), true, 1, 0},
         "(2-Color Printing) Black",
         rightCentred},
        {{PdFeatureIdOf<DtSeparation>(), wxCLASSINFO(PdCcCheckBox), true, 1, 0},
         "Separation Output",
         rightCentred},
        {{PdFeatureIdOf<DtJobInfo>(), wxCLASSINFO(PdCcChoice), false, 1, 0},
         "Color Settings Information",
         leftCentred},
        // The spin control's unit.
        {{PdFeatureIdOf<DtJobCharSize>(), wxCLASSINFO(PdCcSpinCtrl), false, 1, 1},
         "(Color Settings Information) Font Size",
         leftCentred},
        {{PdFeatureIdOf<DtPIDocumentId>(), wxCLASSINFO(PdCcCheckBox), true, 1, 0},
         "(Printed Items) DocumentID",
         rightCentred},
        {{PdFeatureIdOf<DtPIComment>(), wxCLASSINFO(PdCcTextCtrl), false, 1, 0},
         "Comment",
         leftCentred},
        {{PdFeatureIdOf<DtCyanMappingColor>(), wxCLASSINFO(PdCcTextCtrl), false, 1, 0},
         "",
         leftCentred},
    };
    ASSERT_NE(Open(), nullptr);
    // The helper runs through the common part of the forms and hands over each case with what was
    // bound for it; the lambda adds the checks that only this panel's table knows.
    ExpectGeneralForms(kCases, [](Case const& c, PanelControlData const& data) {
        EXPECT_EQ(data.label->GetLabel(), c.label);
        // The icon is the first extra window. The spin control's unit comes on top of it, so the
        // order matters to this test.
        auto* icon = dynamic_cast<PdCcConstraintIcon*>(data.extraWindows.front());
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetPlacement().Get(), c.icon.Get());
    });
    wxPanel* const other = OtherParent();
    // The panel's ids run without a gap from 270 to 302, so 269 and 303 are the nearest foreign
    // ones. A foreign id must give empty data, not the control of a neighbouring row.
    for (unsigned long id : {PdFeatureIdOf<DtColorMode>() - 1, PdFeatureIdOf<DtPIComment>() + 1})
        EXPECT_EQ(PdSizedCopy(m_panel->BindFeature(id, other, {})).control, nullptr) << id;
}

TEST_F(ColorPanelTest, IconsSitAsTheControlKindSaysOnThePage) {
    struct Case {
        char const* control;
        PdIconPlacement placement;
    };
    // The colour mode is looked up by its label, because its icon belongs there and not to the
    // buttons. The comment's icon is at the top left on the page, level with the first of several
    // lines, while on another parent it is centred.
    Case const kCases[] = {
        {"COLOR_LBL_COLORMODE", kIconRightCentredApart},
        {"COLOR_CHK_CYANMAPPING", kIconRightCentred},
        {"COLOR_TXT_CYANMAPPINGCOLOR", kIconLeftCentred},
        {"COLOR_CH_COLORPATCH", kIconLeftCentred},
        {"COLOR_SPIN_NUMLINES", kIconLeftCentred},
        {"COLOR_CHK_PITONERSAVE", kIconRightCentred},
        {"COLOR_TXT_PICOMMENT", PdIconPlacement(kConstraintIconLeft)},
    };
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        wxWindow* const control = Find<wxWindow>(c.control);
        ASSERT_NE(control, nullptr) << c.control;
        PdCcConstraintIcon* const found = PdConstraintIconOf(m_panel, control);
        // Stops here if a control has no icon, since its placement is read next.
        ASSERT_NE(found, nullptr) << c.control;
        EXPECT_EQ(found->GetPlacement().Get(), c.placement.Get()) << c.control;
    }
}

// The gap the page keeps between its controls and their texts.
constexpr int kPageSpacing = 5;

// The colour mode's icon stands right of the mode's label, in the room the page keeps there, over
// no border or control, the page's gap from the label and from the buttons: left of the buttons it
// read as the first button's.
TEST_F(ColorPanelTest, TheColourModesIconStandsBesideItsLabelOverNothingElse) {
    // The short circuit keeps ShowAt from running if the panel failed to open.
    ASSERT_TRUE(Open() != nullptr && guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    wxWindow* const label = Find<wxWindow>("COLOR_LBL_COLORMODE");
    wxWindow* const buttons = Find<wxWindow>("COLOR_PNL_COLORMODE");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(PdConstraintIconOf(m_panel, buttons), nullptr) << "none beside the buttons";
    PdCcConstraintIcon* const icon = PdConstraintIconOf(m_panel, label);
    ASSERT_NE(icon, nullptr);
    // Positions are final only after the layout has run; measured earlier, the rectangles could be
    // those of an unfinished page.
    ASSERT_TRUE(guitest::WaitForLayout(m_panel));
    // Works out where the icon will stand instead of asking the window, because it isn't
    // necessarily shown. The position is relative to the icon's parent and is turned into screen
    // coordinates, in which all rectangles here are compared; the size is the bitmap's.
    wxRect const place(icon->GetParent()->ClientToScreen(icon->CalculatePosition()),
                       PdCcGetExclamationBitmap().GetSize());
    wxRect const text = label->GetScreenRect();
    // GetRight is the last pixel inside a rectangle, so one is added to reach the first free one.
    // A label 50 wide at x = 10 ends at 59, and the icon must start at 60 + 5 = 65.
    EXPECT_EQ(place.GetLeft(), text.GetRight() + 1 + kPageSpacing)
        << "right of the label, the page's gap between";
    // Here the gap is a minimum: with the icon's last pixel at 80, the buttons may begin at 86 or
    // further right.
    EXPECT_LE(place.GetRight() + 1 + kPageSpacing, buttons->GetScreenRect().GetLeft())
        << "before the buttons, the page's gap between";
    EXPECT_TRUE(m_panel->GetScreenRect().Contains(place));
    std::vector<wxWindow*> windows{m_panel};
    // Walks the window tree breadth first; the vector is both the queue and the result. It grows
    // during the loop, so it is read by index, as iterators would be invalidated by push_back.
    for (std::size_t k = 0; k < windows.size(); ++k)
        for (wxWindow* child : windows[k]->GetChildren()) windows.push_back(child);
    for (wxWindow* other : windows) {
        // Leaves out the icon itself, hidden windows and plain containers, which naturally lie
        // under it. Group boxes are controls too, but the icon may lie inside one, so their
        // borders are checked separately below.
        if (other == icon || !other->IsShown() || wxDynamicCast(other, wxControl) == nullptr ||
            wxDynamicCast(other, wxStaticBox) != nullptr)
            continue;
        EXPECT_FALSE(place.Intersects(other->GetScreenRect())) << other->GetName();
    }
    for (wxWindow* other : windows) {
        auto* const box = wxDynamicCast(other, wxStaticBox);
        if (box == nullptr || !box->IsShown()) continue;
        // The icon must be wholly inside the box, at least 4 pixels from its edge, or wholly
        // outside. For a box covering 0 to 99 the inner range is 4 to 95: an icon starting at 2
        // fails both conditions. Deflate works on a temporary, so the box keeps its size.
        EXPECT_TRUE(wxRect(box->GetScreenRect()).Deflate(4).Contains(place) ||
                    !box->GetScreenRect().Intersects(place))
            << "over the border of " << box->GetLabel();
    }
    // Shown only for the screenshot; the measurements above don't depend on it.
    icon->Show();
    ASSERT_TRUE(guitest::WaitForPaint(m_panel));
    guitest::SaveScreenshot("color-mode-icon", m_panel);
}

TEST_F(ColorPanelTest, UpdateWordsActPerControlKindAndCombinedWordsChangeNothing) {
    ASSERT_NE(Open(), nullptr);
    // The word is announced with the listed option values; words for the whole control carry an
    // empty list. The last two members are the state expected afterwards.
    struct Case {
        char const* control;
        unsigned word;
        std::list<unsigned long> values;
        bool enabled;
        bool shown;
    };
    // Two bits in one word. The table expects such a word to change nothing for any of the five
    // control kinds, so an update must carry one word at a time to take effect.
    unsigned const kCombined = kCoreDataDisabled | kCoreDataHidden;
    // Each case starts from an enabled, shown control.
    Case const kCases[] = {
        {"COLOR_CHK_SEPARATION", kCoreDataOptionsDisabled, {1}, false, true},
        {"COLOR_CHK_SEPARATION", kCoreDataOptionsHidden, {1}, true, true},
        {"COLOR_CHK_SEPARATION", kCoreDataHidden, {}, true, false},
        {"COLOR_CHK_SEPARATION", kCombined, {}, true, true},
        {"COLOR_CH_COLORPATCH", kCoreDataOptionsDisabled, {1}, true, true},
        {"COLOR_CH_COLORPATCH", kCoreDataDisabled, {}, false, true},
        {"COLOR_CH_COLORPATCH", kCombined, {}, true, true},
        {"COLOR_SPIN_JOBCHARSIZE", kCoreDataOptionsDisabled, {1}, true, true},
        {"COLOR_SPIN_JOBCHARSIZE", kCoreDataDisabled, {}, false, true},
        {"COLOR_SPIN_JOBCHARSIZE", kCoreDataHidden, {}, true, false},
        {"COLOR_SPIN_JOBCHARSIZE", kCombined, {}, true, true},
        {"COLOR_TXT_PICOMMENT", kCoreDataOptionsDisabled, {}, false, true},
        {"COLOR_TXT_PICOMMENT", kCoreDataOptionsHidden, {}, true, false},
        {"COLOR_TXT_PICOMMENT", kCombined, {}, true, true},
        {"COLOR_RB_COLORMODE_COLOR", kCoreDataOptionsDisabled, {1}, false, true},
        {"COLOR_RB_COLORMODE_AUTO", kCoreDataOptionsDisabled, {1}, true, true},
        {"COLOR_RB_COLORMODE_AUTO", kCoreDataDisabled, {}, false, true},
        {"COLOR_RB_COLORMODE_AUTO", kCombined, {}, true, true},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.control << " " << c.word);
        wxWindow* const control = Find<wxWindow>(c.control);
        ASSERT_NE(control, nullptr);
        // The cases reuse the same controls and leave some disabled or hidden, so the state is
        // reset first. The two words are sent apart, and the direct calls then make the starting
        // state certain.
        Announce(control, kCoreDataEnabled);
        Announce(control, kCoreDataShown);
        control->Enable();
        control->Show();
        Announce(control, c.word, c.values);
        // For a radio button an option word acts only on the button of that value: 1 greys COLOR
        // and leaves AUTO enabled. A check box is greyed by option 1 but not hidden by it. A
        // choice or spin control as a whole ignores the option word, whereas a text field obeys it
        // without any value.
        EXPECT_EQ(control->IsEnabled(), c.enabled);
        EXPECT_EQ(control->IsShown(), c.shown);
    }
    // The colour mode's label goes with the whole group.
    wxWindow* const group = Find<wxWindow>("COLOR_PNL_COLORMODE");
    // A word for the group window reaches the label as well as the buttons, which single button
    // words needn't do.
    Announce(group, kCoreDataDisabled);
    EXPECT_FALSE(Find<wxWindow>("COLOR_LBL_COLORMODE")->IsEnabled());
    EXPECT_FALSE(ColorModeButton("GRAYSCALE")->IsEnabled());
}

TEST_F(ColorPanelTest, DependentControlsFollowTheirSwitches) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    auto* cyan = Find<PdCcCheckBox>("COLOR_CHK_CYANMAPPING");
    auto* name = Find<wxWindow>("COLOR_TXT_CYANMAPPINGCOLOR");
    // The click below turns the box over, so the test only means something if mapping starts off.
    ASSERT_FALSE(cyan->GetValue());
    EXPECT_FALSE(name->IsEnabled()) << "no name without mapping";
    // The name is enabled by the rules that run after the setting has changed, not by the box
    // directly; the record is therefore checked before the field.
    guitest::Click(cyan);
    EXPECT_EQ(ValueOf<DtCyanMapping>(), PdCyanMapping_e::kTrue);
    EXPECT_TRUE(name->IsEnabled());

    auto* jobInfo = Find<PdCcChoice>("COLOR_CH_JOBINFO");
    auto* date = Find<wxWindow>("COLOR_CHK_PIDATETIME");
    // Enabled thanks to the fixture's kBottom. Without this check, the later disabled state could
    // have been there from the start.
    EXPECT_TRUE(date->IsEnabled());
    // One choice must reach dependants of different kinds: a check box, a text field and a spin
    // control.
    jobInfo->SetSelection(jobInfo->FindIndexByValue(PdNumberOf(PdJobInfo_e::kOff)), true);
    EXPECT_FALSE(date->IsEnabled());
    EXPECT_FALSE(Find<wxWindow>("COLOR_TXT_PICOMMENT")->IsEnabled());
    EXPECT_FALSE(Find<wxWindow>("COLOR_SPIN_NUMLINES")->IsEnabled());
}

TEST_F(ColorPanelTest, TextFieldsKeepTheirLengthsAndFiltersAndBeepOnWhatTheyRefuse) {
    struct Case {
        char const* name;
        bool comment;
        std::string typed;
        std::string field;  // what the field and the record then hold
        std::size_t rings;
    };
    // The lengths are the limits of the panel's colour name and comment. One more character is
    // added in the table to test the first one refused.
    std::string const sixtyTwo(62, 'c');
    std::string const twoHundred(200, 'n');
    // A refused character rings once, however many bytes it has: "Sky/Blue~" keeps seven of nine
    // characters and rings twice, while the four-byte character rings once in a colour name and
    // not at all in a comment.
    Case const kCases[] = {
        {"a colour name refuses a slash and a tilde", false, "Sky/Blue~", "SkyBlue", 2},
        {"a colour name drops four-byte characters", false, "Rose\xF0\x9F\x8C\xB9", "Rose", 1},
        {"a colour name takes 62 characters, not the 63rd", false, sixtyTwo + "d", sixtyTwo, 1},
        {"the comment refuses double quotes", true, "say \"hi\"", "say hi", 2},
        {"the comment keeps four-byte characters", true, "Rose\xF0\x9F\x8C\xB9",
         "Rose\xF0\x9F\x8C\xB9", 0},
        {"the comment takes 200 characters, not the 201st", true, twoHundred + "m", twoHundred, 1},
    };
    // Both fields must accept keys: the name needs its switch on, and the comment the job
    // information that the fixture turns on.
    ASSERT_TRUE(OpenWithCyanName());
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        PdCcTextCtrl* const text = TextField(c.comment);
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(guitest::FocusAndSelectAll(text));
        // Empties the field first. Otherwise the previous case's text would count towards the
        // length limit and end up in the result.
        guitest::PressKey(WXK_DELETE);
        // The bell count is a running total, so it is taken after the deletion and just before
        // typing; the check then compares the difference.
        std::size_t const rings = TvCcBellCount();
        guitest::TypeText(c.typed.c_str());
        EXPECT_EQ(text->GetValue(), wxString::FromUTF8(c.field));
        EXPECT_EQ(TvCcBellCount(), rings + c.rings);
        // The record must hold the filtered text as well, so a refused character doesn't get there
        // even if the field hides it.
        EXPECT_EQ(StoredText(c.comment), c.field);
    }
}

TEST_F(ColorPanelTest, ARefusedCharacterInsideTheNameKeepsTheCaretWhereItWas) {
    ASSERT_TRUE(OpenWithCyanName());
    PdCcTextCtrl* const text = TextField(false);
    EXPECT_TRUE(guitest::FocusAndSelectAll(text));
    guitest::TypeText("Redd");
    // Two steps left from the end of "Redd" put the caret at 2, between "Re" and "dd". At the end
    // of the text a caret that jumped there would go unnoticed.
    guitest::PressKey(WXK_LEFT);
    guitest::PressKey(WXK_LEFT);
    std::size_t const rings = TvCcBellCount();
    guitest::TypeText(":");
    EXPECT_EQ(TvCcBellCount(), rings + 1);
    EXPECT_EQ(text->GetValue(), "Redd");
    // Waits for the caret instead of reading it once, since it may settle only after pending
    // events have run.
    ASSERT_TRUE(guitest::WaitUntil([text] { return text->GetInsertionPoint() == 2; }));
    // Proves the position by its effect: inserted at 2 the result is "Rexdd"; a caret sent to the
    // end would give "Reddx".
    guitest::TypeText("x");
    EXPECT_EQ(TextOf<DtCyanMappingColor>(), "Rexdd");
}

TEST_F(ColorPanelTest, TheTwoLockedItemsSnapBackOutsidePlugInCalls) {
    struct Case {
        char const* control;
        unsigned long featureId;
    };
    Case const kCases[] = {
        {"COLOR_CHK_PIDOCUMENTID", PdFeatureIdOf<DtPIDocumentId>()},
        {"COLOR_CHK_PIPDFCREATIONDATE", PdFeatureIdOf<DtPIPdfCreationDate>()},
    };
    for (bool plugIn : {false, true}) {
        // The flags are set before the panel opens, and each round opens a new one, so that both
        // visibility and locking are judged under the flags of that round.
        app.SetLaunchFlags(plugIn ? kLaunchVask : kLaunchNone);
        ASSERT_NE(Open(), nullptr);
        for (Case const& c : kCases) {
            SCOPED_TRACE(testing::Message() << c.control << (plugIn ? " in a plug-in call" : ""));
            auto* box = Find<PdCcCheckBox>(c.control);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->IsShown(), plugIn) << "hidden outside plug-in calls";
            PdBoundSetting const setting =
                PdBoundSetting::Record(*PdFindFeatureMember(c.featureId));
            unsigned long long const before = setting.GetNumber(app);
            // Goes through the event because the box is hidden in the first round and couldn't be
            // clicked.
            Toggle(box);
            // The record changes exactly when the call comes from a plug-in; both sides are
            // booleans, so one line covers both rounds.
            EXPECT_EQ(setting.GetNumber(app) != before, plugIn);
            // After a refused change the box has already been turned over on screen and must be
            // set back, or it would show a value the record doesn't hold.
            EXPECT_EQ(box->GetValue(), setting.GetNumber(app) == 1) << "the box shows the record";
        }
        Close();
    }
}

TEST_F(ColorPanelTest, GroupsAreTitledInTheLanguageAndFollowItsChange) {
    struct Case {
        PdLanguage_e language;
        char const* screenshot;
    };
    // English stands at both ends, so the way back from Japanese is tested too: captions fixed at
    // the first change would fail in the third round.
    Case const kCases[] = {{PdLanguage_USEnglish, nullptr},
                           {PdLanguage_Japanese, "color-panel-ja"},
                           {PdLanguage_USEnglish, nullptr}};
    struct Group {
        char const* box;
        PdL10nId textId;
        char const* english;
    };
    Group const kGroups[] = {
        {"COLOR_GRP_COLOR", L10N_COLOR_GRP_COLOR, "Color Mode"},
        {"COLOR_GRP_COLORMAPPING", L10N_COLOR_GRP_COLORMAPPING, "2-Color Printing"},
        {"COLOR_GRP_CONTROLBAR", L10N_COLOR_GRP_CONTROLBAR, "Color Verification"},
        {"COLOR_GRP_PRINTEDITEMS", L10N_COLOR_GRP_PRINTEDITEMS, "Printed Items"},
    };
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        // The language changes while the panel is open; the captions must follow without a
        // reopening.
        app.ChangeLanguage(c.language);
        for (Group const& group : kGroups) {
            wxWindow* box = TvCcFindWindow(group.box, m_panel, wxCLASSINFO(wxStaticBox));
            ASSERT_NE(box, nullptr) << group.box;
            EXPECT_EQ(box->GetLabel(), app.LocalizeFeature(group.textId)) << group.box;
            if (c.language == PdLanguage_USEnglish) {
                EXPECT_EQ(box->GetLabel(), group.english);
            }
        }
        // The English rounds end here; the rest is for the language with a screenshot.
        if (c.screenshot == nullptr) continue;
        // The comparison with LocalizeFeature would also pass if the lookup fell back to English,
        // so the caption must differ from the English text as well.
        EXPECT_NE(TvCcFindWindow("COLOR_GRP_COLOR", m_panel, nullptr)->GetLabel(), "Color Mode");
        // Translated captions have other widths, so the page is laid out again before it is
        // captured.
        m_panel->Layout();
        ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
        guitest::SaveScreenshot(c.screenshot, m_host);
    }
}

TEST_F(ColorPanelTest, AHiddenItemOfTheLastTwoRowsLeavesItsCellEmpty) {
    struct Case {
        char const* hidden;
        char const* neighbour;
    };
    // Pairs of an item to hide and the neighbour that would slide into its column if the cell
    // closed up. An item can be hidden in one case and the neighbour in another.
    Case const kCases[] = {
        {"COLOR_CHK_PIROMVERSION", "COLOR_CHK_PIPUREBLACK"},
        {"COLOR_CHK_PIPUREBLACK", "COLOR_CHK_PIDOCUMENTID"},
        {"COLOR_CHK_PITONERSAVE", "COLOR_CHK_PIPDFCREATIONDATE"},
    };
    app.SetLaunchFlags(kLaunchVask);  // the document id and PDF date shown
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.hidden);
        wxWindow* const hidden = Find<wxWindow>(c.hidden);
        wxWindow* const neighbour = Find<wxWindow>(c.neighbour);
        ASSERT_TRUE(neighbour->IsShown());
        // Taken before hiding, as the reference for the comparison below.
        int const column = neighbour->GetPosition().x;
        Announce(hidden, kCoreDataHidden);
        // Hiding alone moves nothing; only a new layout could close the gap, so without this call
        // the check would pass for any sizer.
        m_panel->Layout();
        EXPECT_FALSE(hidden->IsShown());
        EXPECT_EQ(neighbour->GetPosition().x, column);
        // Brings the item back for the next case: COLOR_CHK_PIPUREBLACK, for instance, appears in
        // two of them.
        Announce(hidden, kCoreDataShown);
    }
}

TEST_F(ColorPanelTest, ALoadedTextLongerThanItsFieldShowsCutAndStaysStoredUntilEdited) {
    struct Case {
        char const* name;
        bool comment;
        std::string stored;
        std::string shown;
    };
    // 70 two-byte characters: 140 bytes fit the colour name's field, 62 characters the control.
    std::string longName;
    for (int k = 0; k < 70; ++k) longName += "\xC3\xA9";
    std::string cutName;
    // 62 characters are 124 bytes here. The cut is made by characters, so it can't split one of
    // the two-byte characters.
    for (int k = 0; k < 62; ++k) cutName += "\xC3\xA9";
    Case const kCases[] = {
        {"a colour name of 70 characters", false, longName, cutName},
        {"a comment of 300 characters", true, std::string(300, 'k'), std::string(200, 'k')},
    };
    ASSERT_TRUE(OpenWithCyanName());
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        PdCcTextCtrl* const text = TextField(c.comment);
        // An ordinary record first, then the long one, each loaded whole.
        PdCoreData loaded = Record();
        std::strcpy(c.comment ? loaded.Member<DtPIComment>().Data()
                              : loaded.Member<DtCyanMappingColor>().Data(),
                    "Plain");
        app.MergeCoreData(nullptr, &loaded, kMergeCoreDataAll);
        // With a known text in the field first, a load that failed to refresh the control would
        // show "Plain" rather than pass by chance.
        ASSERT_EQ(text->GetValue(), "Plain");
        char* const field = c.comment ? loaded.Member<DtPIComment>().Data()
                                      : loaded.Member<DtCyanMappingColor>().Data();
        // The record's fields hold at least four bytes for each character the controls allow, so
        // 140 and 300 bytes fit together with the closing zero.
        std::strcpy(field, c.stored.c_str());
        app.MergeCoreData(nullptr, &loaded, kMergeCoreDataAll);
        // Loading isn't the user's edit; the steps are cleared so that the counts below start from
        // nothing.
        app.ClearUndoSteps();
        // Reads the record anew at each call, because the checks below compare it before and after
        // the keys.
        auto stored = [&] { return StoredText(c.comment); };
        ASSERT_EQ(stored(), c.stored);
        EXPECT_EQ(text->GetValue(), wxString::FromUTF8(c.shown)) << "cut, not the old text";

        // Entering and leaving the field writes nothing; a refused character neither.
        EXPECT_TRUE(guitest::FocusAndSelectAll(text));
        // Moves to the end and drops the selection; otherwise the next key would replace the whole
        // text instead of meeting a full field.
        guitest::PressKey(WXK_END);
        std::size_t const rings = TvCcBellCount();
        // The field already shows as many characters as it allows, so this key is refused with one
        // ring. The refusal must not write the cut text over the longer stored one.
        guitest::TypeText("z");
        EXPECT_EQ(TvCcBellCount(), rings + 1);
        // Leaves the field, the moment at which a control might write its text back. The stored
        // text must still have its full length.
        guitest::PressKey(WXK_TAB);
        EXPECT_EQ(stored(), c.stored);
        EXPECT_TRUE(app.GetUndoSteps().empty());

        // The user's edit writes what the field shows.
        EXPECT_TRUE(guitest::FocusAndSelectAll(text));
        guitest::PressKey(WXK_END);
        guitest::PressKey(WXK_BACK);
        std::string edited = c.shown;
        // Backspace removes one character, which is two bytes in the name and one in the comment:
        // 124 becomes 122, and 200 becomes 199. The part beyond the cut is lost only now, with the
        // edit.
        edited.resize(edited.size() - (c.comment ? 1 : 2));
        EXPECT_EQ(stored(), edited);
        EXPECT_EQ(app.GetUndoSteps().size(), 1u);
    }
}

TEST_F(ColorPanelTest, BadStoredValuesShowTheirFallbackAndNothingIsWrittenUntilTheUserActs) {
    // Stored before the panel opens, so these values take the loading path, without the range
    // checks a control applies to input.
    Record().Member<DtSeparation>().Set(static_cast<PdSeparation_e>(2));
    Record().Member<DtNumLines>().Set(0);
    Record().Member<DtJobCharSize>().Set(37);
    Record().Member<DtColorPatch>().Set(static_cast<PdColorPatch_e>(9));
    Record().Member<DtColorMode>().Set(PdEnumOfNumber<PdColorMode_e>(7));
    Record().Member<DtCyanMapping>().Set(PdCyanMapping_e::kTrue);
    // The literal is split because a hex escape would take the following "d" as another digit. The
    // five bytes are the four of the text and its closing zero.
    std::memcpy(Record().Member<DtCyanMappingColor>().Data(),
                "Re\xFF"
                "d",
                5);
    // A copy of the whole record, so that the comparison below would notice a correction written
    // to any setting, not just to the ones above.
    PdCoreData const before = Record();
    ASSERT_NE(Open(), nullptr);
    // The stored 2 isn't 1, so the box shows empty; the record keeps the 2.
    EXPECT_FALSE(Find<PdCcCheckBox>("COLOR_CHK_SEPARATION")->GetValue());
    // A spin control shows the setting's default for a number out of range, not the nearest limit.
    EXPECT_EQ(Find<PdCcSpinCtrl>("COLOR_SPIN_NUMLINES")->GetValue(),
              static_cast<int>(gc_dfNumLines.defaultValue));
    EXPECT_EQ(Find<PdCcSpinCtrl>("COLOR_SPIN_JOBCHARSIZE")->GetValue(),
              static_cast<int>(gc_dfJobCharSize.defaultValue));
    EXPECT_EQ(Find<PdCcChoice>("COLOR_CH_COLORPATCH")->GetSelection(), 0)
        << "the choice falls back to its first item";
    // GTK checks a group's first button by itself; the binding checks none.
    for (char const* option : {"COLOR", "GRAYSCALE"})
        EXPECT_FALSE(ColorModeButton(option)->GetValue()) << option;
    // The byte that isn't valid UTF-8 shows as one replacement character and the letters around it
    // survive; the stored bytes stay as they were.
    EXPECT_EQ(Find<PdCcTextCtrl>("COLOR_TXT_CYANMAPPINGCOLOR")->GetValue(), L"Re\uFFFDd");
    EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0) << "nothing written";
    EXPECT_TRUE(app.GetUndoSteps().empty());

    auto* separation = Find<PdCcCheckBox>("COLOR_CHK_SEPARATION");
    // The empty box stands for a stored 2, so the first toggle checks it and writes 1, and the
    // second writes 0. From then on the setting holds a valid value.
    Toggle(separation);
    EXPECT_EQ(ValueOf<DtSeparation>(), PdSeparation_e::kTrue) << "the first click sets 1";
    Toggle(separation);
    EXPECT_EQ(ValueOf<DtSeparation>(), PdSeparation_e::kFalse);
}

TEST_F(ColorPanelTest, DestroyedControlsLeaveNoListenerBehind) {
    // Counted before the panel opens, since the application may have listeners of its own.
    std::size_t const registered = app.GetCoreDataListenerEntries().size();
    ASSERT_NE(Open(), nullptr);
    // At least one listener for each row of the page. It is a lower bound because a row can need
    // more, such as one for each radio button.
    EXPECT_GE(app.GetCoreDataListenerEntries().size(), registered + PageRows().size());
    Close();
    // The exact count of the start: a control that is destroyed has to take its listener off the
    // list.
    EXPECT_EQ(app.GetCoreDataListenerEntries().size(), registered);
    // Both changes are announced with the panel gone. A listener left behind would be called for a
    // destroyed control here, so the test passes by getting through these two lines.
    app.SetValueWithUndo<DtColorMode>(PdColorMode_e::kGrayScale);
    app.SetValueWithUndo<DtPIComment>("after");
}

}  // namespace
