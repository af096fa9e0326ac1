/*
 * Drives the Marks panel through its controls and compares the outcome with the record, the list
 * of undo steps and the texts on screen. The tests prepare launch flags, record or unit before
 * opening the panel where the starting state matters, then run tables of cases under a trace name.
 * The General panel is played by a second parent window, on which BindFeature builds copies of the
 * controls. The sizer items returned with such a copy belong to the test and are deleted through
 * Release, while the windows stay with their parent. Where nothing may be written, the whole
 * record is compared byte by byte with an earlier copy.
 */
#include "wxUI/panels/marks/marks_panel.h"

#include <cstring>
#include <string>

#include "app/size_texts.h"
#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/panel_testing/sized_copy.h"
#include "wxUI/panels/marks/marks_panel_fixture.h"
#include "wxUI/panels/shared/paper_extensions_dialog.h"
#include "wxUI/panels/testing/command_events.h"

namespace {

// The record counts 10,000 units to the millimetre and the dialog's fields 5,000, so 300 mm is
// 3,000,000 in the record but 1,500,000 in the field.
constexpr int kPerMillimetre = 10000;
constexpr int kDialogUnitsPerMillimetre = 5000;

// Outside a plug-in call the UI state hides the trim-box setting: its box and its list entry.
TEST_F(MarksPanelTest, UsePdfTrimBoxIsShownAndListedShownOnlyInAPlugInCall) {
    // The panel is opened and closed once per launch flag, so its UI state is worked out with the
    // flag already in place.
    for (bool plugIn : {false, true}) {
        SCOPED_TRACE(plugIn ? "plug-in call" : "print dialog");
        app.SetLaunchFlags(plugIn ? kLaunchVask : kLaunchNone);
        // The trim line has to be on, because with it off the box would be disabled even in a
        // plug-in call and the launch flag would make no difference.
        Record().Member<DtTrimLine>().Set(PdTrimLine_e::kSolidLine);
        ASSERT_NE(Open(), nullptr);
        auto* box = Find<PdCcCheckBox>("MARKS_CHK_TRIMUSEPDFTRIMBOX");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->IsShown(), plugIn);
        for (PanelFeatureListFlags_e request : {kPanelFeaturesCustomizable, kPanelFeaturesBound}) {
            std::list<PanelFeatureEntry> features;
            m_panel->GetPanelFeatures(features, request);
            // For the trim-box entry the expected value comes down to plugIn; for any other entry
            // the first comparison is already true, so it must be listed as shown in both rounds.
            for (PanelFeatureEntry const& entry : features)
                EXPECT_EQ(entry.shown,
                          entry.featureId != PdFeatureIdOf<DtTrimUsePdfTrimBox>() || plugIn)
                    << entry.featureId;
        }
        // The event is sent straight to the box because a hidden box cannot be clicked. In the
        // print dialog it must leave the setting false, in a plug-in call it must set it.
        SendCheckEvent(box, true);
        EXPECT_EQ(Record().Member<DtTrimUsePdfTrimBox>() == PdTrimUsePdfTrimBox_e::kTrue, plugIn)
            << "locked outside plug-in calls";
        Close();
    }
}

// Either kind lists the thirteen settings once; both kinds list the cut-mark type twice in a row,
// its radio buttons' entry and its choice's.
TEST_F(MarksPanelTest, BothKindsListTheCutMarkTypeTwiceInARow) {
    // The ids follow the order of the panel's rows. The step from 399 to 404 passes over settings
    // that have no row on this page.
    std::vector<unsigned long> const kEither = {390, 391, 392, 393, 394, 395, 396,
                                                397, 398, 399, 404, 405, 406};
    // Differs from the list above by the second 393 alone, the cut-mark type, which must directly
    // follow the first.
    std::vector<unsigned long> const kBoth = {390, 391, 392, 393, 393, 394, 395,
                                              396, 397, 398, 399, 404, 405, 406};
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Listed(kPanelFeaturesCustomizable), kEither);
    EXPECT_EQ(Listed(kPanelFeaturesBound), kEither);
    EXPECT_EQ(Listed(kPanelFeaturesAll), kBoth);
}

// Binds the same setting twice, once for the page and once for another parent, and compares the
// kind of control and what comes with it. Rows without a special rule for the General panel keep
// their control class there.
TEST_F(MarksPanelTest, OnTheGeneralPanelTheTypeIsAChoiceAndTheSizeCarriesItsButton) {
    struct Case {
        char const* name;
        unsigned long featureId;
        // The class expected on the page, followed by the one expected under another parent. In
        // the table the two differ for the cut-mark type alone, radio buttons here and a choice
        // there.
        wxClassInfo const* own;
        wxClassInfo const* other;
        std::size_t extraItems;  // the unit label of a spin control, the size's button
        char const* label;       // on the General panel
    };
    Case const kCases[] = {
        {"type", PdFeatureIdOf<DtCutMarkType>(), wxCLASSINFO(PdCcRadioPanel),
         wxCLASSINFO(PdCcChoice), 0, "Corner Crop Mark Type"},
        {"scope", PdFeatureIdOf<DtCutMarkScope>(), wxCLASSINFO(PdCcRadioPanel),
         wxCLASSINFO(PdCcRadioPanel), 0, "Setting for Imposition"},
        {"cut length", PdFeatureIdOf<DtCutLength>(), wxCLASSINFO(PdCcSpinCtrl),
         wxCLASSINFO(PdCcSpinCtrl), 1, "(Crop Mark) Trim Margin"},
        {"size", PdFeatureIdOf<DtTrimLineSize>(), wxCLASSINFO(PdCcTrimLineSizeChoice),
         wxCLASSINFO(PdCcTrimLineSizeChoice), 1, "Trim Line Size"},
        {"colour", PdFeatureIdOf<DtTrimLineColor>(), wxCLASSINFO(PdCcChoice),
         wxCLASSINFO(PdCcChoice), 0, "(Trim Line) Color"},
        {"width", PdFeatureIdOf<DtTrimLineWidth>(), wxCLASSINFO(PdCcSpinCtrl),
         wxCLASSINFO(PdCcSpinCtrl), 1, "Line Width"},
    };
    ASSERT_NE(Open(), nullptr);
    wxWindow* const other = OtherParent();
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        // A null parent asks for the control that already stands on the page, so there is nothing
        // extra left for the caller to lay out.
        PanelControlData const own = m_panel->BindFeature(c.featureId, nullptr, {});
        ASSERT_NE(own.control, nullptr);
        EXPECT_TRUE(own.control->IsKindOf(c.own));
        EXPECT_TRUE(own.extraItems.empty());
        // A different parent makes a second control, which arrives with its label, its constraint
        // icon and, depending on the row, a unit label or a button.
        PanelControlData const copy = PdSizedCopy(m_panel->BindFeature(c.featureId, other, {}));
        ASSERT_NE(copy.control, nullptr);
        EXPECT_EQ(copy.control->GetParent(), other);
        EXPECT_TRUE(copy.control->IsKindOf(c.other));
        EXPECT_EQ(copy.extraItems.size(), c.extraItems);
        EXPECT_EQ(copy.extraWindows.size(), 1u) << "its constraint icon";
        ASSERT_NE(copy.label, nullptr);
        EXPECT_EQ(copy.label->GetLabel(), c.label);
        // Spin controls are exempt from the limit. The size choice is not, although its row asks
        // for the width of its widest item.
        if (!copy.control->IsKindOf(wxCLASSINFO(PdCcSpinCtrl))) {
            EXPECT_LE(copy.control->GetMaxSize().GetWidth(), 200);
        }
        if (c.featureId == PdFeatureIdOf<DtCutMarkType>()) {
            // One item for each cut-mark type, so the choice offers as many values as the radio
            // buttons on the page.
            EXPECT_EQ(static_cast<PdCcChoice*>(copy.control)->GetCount(), 3u);
        }
        if (c.featureId == PdFeatureIdOf<DtTrimLineSize>()) {
            // The size's single extra item wraps the custom-size button; the window is reached
            // through the item, so this has to come before the items are released.
            auto* button = dynamic_cast<wxButton*>(copy.extraItems.front()->GetWindow());
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->GetParent(), other);
            EXPECT_EQ(button->GetLabel(), wxString::FromUTF8("Custom Size…"));
            EXPECT_EQ(copy.extraItems.front()->GetBorder(), 0);
        }
        // These items were never added to a sizer that would own them, so they would leak if not
        // deleted here. Deleting an item leaves its window alive.
        Release(copy);
    }
}

// Each control on the page and its General-panel copy: a user's change reaches the record in
// one undo step and both controls show it.
TEST_F(MarksPanelTest, EveryRowReachesTheRecordWithOneUndoStepAndTheGeneralPanelsCopy) {
    // Everything is enabled before the panel opens, since a disabled control would ignore the
    // simulated clicks and keys.
    EnableAll();
    // The unit is fixed because the text typed below is read in it: 0.4 has to mean millimetres
    // for the lengths.
    app.SetMeasureUnit(PdMeasureUnit_e::kMetric);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    wxWindow* const other = OtherParent();
    for (PdPanelRow const& row : m_panel->GetPanelRows()) {
        if (!row.lists.IsSet(kPanelFeaturesBound)) continue;
        SCOPED_TRACE(PdPanelRowControlName(*m_panel, row).ToStdString());
        // Reads the setting as a plain number, whatever its type, so one loop can compare enums,
        // flags and lengths alike.
        PdBoundSetting const setting = PdBoundSetting::Record(*PdFindFeatureMember(row.featureId));
        wxWindow* const control = m_panel->BindFeature(row.featureId, nullptr, {}).control;
        ASSERT_NE(control, nullptr);
        PanelControlData const copy = PdSizedCopy(m_panel->BindFeature(row.featureId, other, {}));
        ASSERT_NE(copy.control, nullptr);
        // Only the sizer items go here. The copied control lives on as a child of the other parent
        // and is compared at the end of the round.
        Release(copy);
        // Cleared after both controls are bound, so the single step expected below can come only
        // from the change made in this round.
        app.ClearUndoSteps();
        unsigned long long const before = setting.GetNumber(app);
        if (auto* radio = dynamic_cast<PdCcRadioPanel*>(control)) {
            // The second option, which the rules allow with the first.
            std::vector<wxWindow*> buttons;
            TvCcCollectWindows(radio, wxCLASSINFO(PdCcRadioButton), buttons);
            ASSERT_GE(buttons.size(), 2u);
            guitest::Click(buttons[1]);
        } else if (auto* choice = dynamic_cast<PdCcChoice*>(control)) {
            // Takes the last item, or item 1 if the last is selected already: with three items and
            // index 2 selected it picks 1. Choosing the selected item again would leave the record
            // as it was and the wait below would fail.
            unsigned const last = choice->GetCount() - 1;
            choice->SetSelection(static_cast<int>(choice->GetSelection() == int(last) ? 1 : last),
                                 true);
        } else if (auto* box = dynamic_cast<PdCcCheckBox*>(control)) {
            guitest::Click(box);
        } else if (auto* spin = dynamic_cast<PdCcSpinCtrl*>(control)) {
            // The keys go to whichever window has the focus, so the test waits for it first.
            // Ctrl+A selects the old number so that the typed one replaces it, and Return ends the
            // entry.
            guitest::Click(spin->GetTextCtrl());
            ASSERT_TRUE(guitest::WaitUntil([spin] { return spin->GetTextCtrl()->HasFocus(); }));
            guitest::PressKey('A', wxMOD_CONTROL);
            guitest::TypeText("0.4");
            guitest::PressKey(WXK_RETURN);
        }
        // Simulated input is handled by the event loop, so the record is polled until it differs
        // from the value read before the change.
        EXPECT_TRUE(guitest::WaitUntil([&] { return setting.GetNumber(app) != before; }));
        EXPECT_EQ(app.GetUndoSteps().size(), 1u);
        // Turns what a window displays into the number the record uses: the selected item's value,
        // 1 or 0 for a box, or the spin's value. A radio panel matches none of the branches and
        // answers with the setting's own number.
        auto const shown = [&](wxWindow* window) -> unsigned long long {
            if (auto* choice = dynamic_cast<PdCcChoice*>(window))
                return choice->GetItemValue(static_cast<unsigned>(choice->GetSelection()));
            if (auto* box = dynamic_cast<PdCcCheckBox*>(window)) return box->GetValue() ? 1 : 0;
            if (auto* spin = dynamic_cast<PdCcSpinCtrl*>(window))
                return static_cast<unsigned long long>(static_cast<long long>(spin->GetValue()));
            return setting.GetNumber(app);
        };
        // A size choice's items carry the sizes of the size list, not the setting's values.
        if (!control->IsKindOf(wxCLASSINFO(PdCcTrimLineSizeChoice))) {
            EXPECT_EQ(shown(control), setting.GetNumber(app));
            EXPECT_EQ(shown(copy.control), setting.GetNumber(app)) << "the General panel's copy";
        }
        // Back to the size setting, which the trim box turned off.
        if (row.featureId == PdFeatureIdOf<DtTrimUsePdfTrimBox>())
            app.SetValueWithUndo<DtTrimUsePdfTrimBox>(PdTrimUsePdfTrimBox_e::kFalse);
    }
    // The spins took 0.4 in their unit.
    EXPECT_EQ(Record().Member<DtCutLength>().Val(), 4 * kPerMillimetre / 10);
    // Line widths are stored in tenths of a point, so the same typed 0.4 gives 4 here and 4,000
    // for the cut length in millimetres.
    EXPECT_EQ(Record().Member<DtTrimLineWidth>().Val(), 4);
}

// Chooses each kind of cut marks under a given layout and duplex setting and checks which of the
// dependent controls can be used.
TEST_F(MarksPanelTest, TheCutMarksKindEnablesItsDependents) {
    struct Case {
        char const* name;
        PdCutMarks_e marks;
        bool imposition;
        bool twoSided;
        bool scope;
        bool frontOnly;
        bool corner;  // type, length and the two shifts
    };
    // In these cases the scope needs corner marks together with an imposition, the front-only box
    // needs marks of some kind and two-sided printing, and the type, length and shifts need corner
    // marks. Centre marks on a two-sided booklet therefore enable the front-only box alone.
    Case const kCases[] = {
        {"off", PdCutMarks_e::kOff, true, true, false, false, false},
        {"centre, two-sided", PdCutMarks_e::kCenter, true, true, false, true, false},
        {"corner, imposed, two-sided", PdCutMarks_e::kCorner, true, true, true, true, true},
        {"corner and centre, one-sided", PdCutMarks_e::kCornerCenter, false, false, false, false,
         true},
        {"corner, no imposition, two-sided", PdCutMarks_e::kCorner, false, true, false, true, true},
    };
    ASSERT_NE(Open(), nullptr);
    auto* marks = Find<PdCcChoice>("MARKS_CH_CUTMARKS");
    ASSERT_NE(marks, nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        // Layout and duplex are set before the marks are chosen, and their undo steps are cleared,
        // so the count below covers the choice alone.
        app.SetValueWithUndo<DtLayout>(c.imposition ? PdLayout_e::kBooklet : PdLayout_e::kNone);
        app.SetValueWithUndo<DtDuplex>(c.twoSided ? PdDuplex_e::kTrue : PdDuplex_e::kFalse);
        app.ClearUndoSteps();
        marks->SetSelection(marks->FindIndexByValue(static_cast<unsigned long>(c.marks)), true);
        EXPECT_EQ(Record().Member<DtCutMarks>(), c.marks);
        // The bound is at most one rather than exactly one, because choosing the kind that is
        // already set need not add a step.
        EXPECT_LE(app.GetUndoSteps().size(), 1u);
        EXPECT_EQ(Find("MARKS_PNL_CUTMARKSCOPE")->IsEnabled(), c.scope);
        EXPECT_EQ(Find("MARKS_LBL_CUTMARKSCOPE")->IsEnabled(), c.scope);
        EXPECT_EQ(Find("MARKS_CHK_CUTMARKDUPLEX")->IsEnabled(), c.frontOnly);
        for (char const* name :
             {"MARKS_PNL_CUTMARKTYPE", "MARKS_SPIN_CUTLENGTH", "MARKS_SPIN_CUTMARKHORISHIFT",
              "MARKS_SPIN_CUTMARKVERTSHIFT", "MARKS_LBL_CUTLENGTH"})
            EXPECT_EQ(Find(name)->IsEnabled(), c.corner) << name;
    }
}

// Checks two levels of dependence: some controls follow the trim line itself, others also need its
// size to come from the size setting. The copy of the button on the other parent has to follow the
// same rule as the page's.
TEST_F(MarksPanelTest, TheTrimLineAndThePdfTrimBoxEnableTheirDependents) {
    struct Case {
        char const* name;
        PdTrimLine_e line;
        bool trimBox;
        bool lineOn;    // trim box, colour, width
        bool fromSize;  // size, its button, margin
    };
    // A line that is on enables the first group; the second also needs the trim box unchecked. In
    // the last case the box stays checked while the line is off, and both groups must be disabled.
    Case const kCases[] = {
        {"off", PdTrimLine_e::kOff, false, false, false},
        {"solid", PdTrimLine_e::kSolidLine, false, true, true},
        {"broken, from the PDF trim box", PdTrimLine_e::kBrokenLine, true, true, false},
        {"off with the trim box", PdTrimLine_e::kOff, true, false, false},
    };
    // Needed for the trim box to be usable, since outside a plug-in call the check events below
    // would change nothing.
    app.SetLaunchFlags(kLaunchVask);
    ASSERT_NE(Open(), nullptr);
    auto* line = Find<PdCcChoice>("MARKS_CH_TRIMLINE");
    auto* box = Find<PdCcCheckBox>("MARKS_CHK_TRIMUSEPDFTRIMBOX");
    ASSERT_TRUE(line != nullptr && box != nullptr);
    wxWindow* const other = OtherParent();
    PanelControlData const copy =
        PdSizedCopy(m_panel->BindFeature(PdFeatureIdOf<DtTrimLineSize>(), other, {}));
    wxWindow* const otherButton = copy.extraItems.front()->GetWindow();
    Release(copy);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        // The line is first set to solid, whatever the previous case left, because the box accepts
        // a change only while a line is on. The kind under test is chosen last, so a case can end
        // with the line off and the box still checked.
        app.SetValueWithUndo<DtTrimLine>(PdTrimLine_e::kSolidLine);
        SendCheckEvent(box, c.trimBox);
        line->SetSelection(line->FindIndexByValue(static_cast<unsigned long>(c.line)), true);
        EXPECT_EQ(Record().Member<DtTrimLine>(), c.line);
        for (char const* name :
             {"MARKS_CHK_TRIMUSEPDFTRIMBOX", "MARKS_CH_TRIMLINECOLOR", "MARKS_SPIN_TRIMLINEWIDTH"})
            EXPECT_EQ(Find(name)->IsEnabled(), c.lineOn) << name;
        for (char const* name : {"MARKS_CH_TRIMLINESIZE", "MARKS_BTN_TRIMLINECUSTOMSIZE",
                                 "MARKS_SPIN_TRIMLINEMARGIN", "MARKS_LBL_TRIMLINEMARGINUNIT"})
            EXPECT_EQ(Find(name)->IsEnabled(), c.fromSize) << name;
        EXPECT_EQ(otherButton->IsEnabled(), c.fromSize) << "the General panel's button";
    }
}

// The button on the page and its copy on the General panel open the trim line's page; OK sets
// the size with its width and height in one undo step, Cancel sets nothing.
TEST_F(MarksPanelTest, TheCustomSizeButtonsOpenTheTrimLinePageAndOkSetsTheSizeInOneStep) {
    struct Case {
        char const* name;
        bool onGeneralPanel;
        bool confirm;
        int width;  // millimetres
    };
    // The cancelled case comes last, when the record holds 250 by 400 mm from the case before, so
    // a width of 111 that slipped through would show.
    Case const kCases[] = {
        {"page, OK", false, true, 300},
        {"General panel, OK", true, true, 250},
        {"page, Cancel", false, false, 111},
    };
    app.SetMeasureUnit(PdMeasureUnit_e::kMetric);
    Record().Member<DtTrimLine>().Set(PdTrimLine_e::kSolidLine);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    wxWindow* const other = OtherParent();
    PanelControlData const copy =
        PdSizedCopy(m_panel->BindFeature(PdFeatureIdOf<DtTrimLineSize>(), other, {}));
    auto* const otherButton = copy.extraItems.front()->GetWindow();
    Release(copy);
    other->Show();
    otherButton->SetSize(wxRect(300, 5, 150, 30));
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        app.ClearUndoSteps();
        // A full copy of the record from before the click, against which the cancelled case is
        // compared.
        PdCoreData const before = Record();
        bool opened = false;
        // The script runs while the dialog is modal, when the code after the click has to wait.
        // Its checks use EXPECT because a failing ASSERT would return from the lambda before OK or
        // Cancel is clicked and leave the dialog open.
        guitest::ModalScript script([&](wxDialog* dialog) {
            opened = true;
            EXPECT_NE(wxDynamicCast(dialog, PaperExtensionsDialog), nullptr);
            EXPECT_TRUE(guitest::WaitUntil([dialog] { return dialog->IsShownOnScreen(); }));
            wxWindow* const page = dialog->FindWindow("CUSTOMSIZE_PNL_TRIMLINE");
            EXPECT_TRUE(page != nullptr && page->IsShownOnScreen());
            // Typing into these fields is the dialog's own tests' part.
            for (auto [field, millimetres] : {std::pair{"TRIMLINE_SPIN_WIDTH", c.width},
                                              std::pair{"TRIMLINE_SPIN_HEIGHT", 400}}) {
                auto* spin = dynamic_cast<TvCcSpinCtrl*>(dialog->FindWindow(field));
                EXPECT_NE(spin, nullptr) << field;
                // The field takes the dialog's own units, so a width of 250 mm is entered as
                // 1,250,000.
                if (spin != nullptr) spin->SetValue(millimetres * kDialogUnitsPerMillimetre, true);
            }
            guitest::Click(dialog->FindWindow(c.confirm ? "wxID_OK" : "wxID_CANCEL"));
            EXPECT_TRUE(guitest::WaitUntil([dialog] { return !dialog->IsModal(); }));
            // If the click did not close the dialog, it is ended here as cancelled, so that a
            // failure cannot leave the test waiting in it.
            if (dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
        });
        guitest::Click(c.onGeneralPanel ? otherButton : Find("MARKS_BTN_TRIMLINECUSTOMSIZE"));
        EXPECT_TRUE(guitest::WaitUntil([&] { return opened; }));
        // Cancel must leave every byte of the record as it was and add no undo step. The checks
        // after this block apply to OK alone.
        if (!c.confirm) {
            EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0);
            EXPECT_TRUE(app.GetUndoSteps().empty());
            continue;
        }
        EXPECT_EQ(Record().Member<DtTrimLineSize>(), PdTrimLineSize_e::kCustomSize);
        // The entered size arrives in the record's finer units: 250 mm becomes 2,500,000 and the
        // height of 400 mm becomes 4,000,000.
        EXPECT_EQ(Record().Member<DtTrimLineCustomPageSizeWidth>().Val(),
                  static_cast<unsigned>(c.width * kPerMillimetre));
        EXPECT_EQ(Record().Member<DtTrimLineCustomPageSizeHeight>().Val(), 400u * kPerMillimetre);
        // Size, width and height change together, so a single undo has to take all three back.
        EXPECT_EQ(app.GetUndoSteps().size(), 1u);
        // The choice on the page must follow as well, also when the dialog was opened from the
        // other parent's button.
        auto* choice = Find<PdCcChoice>("MARKS_CH_TRIMLINESIZE");
        EXPECT_EQ(choice->GetItemValue(static_cast<unsigned>(choice->GetSelection())),
                  static_cast<unsigned long>(PdTrimLineSize_e::kCustomSize));
    }
}

// The unit is a display format: the four measured values switch with their unit texts, the line
// width stays in points, and nothing is written.
TEST_F(MarksPanelTest, AUnitSwitchReformatsTheLengthsKeepsPointsAndNeverWrites) {
    struct Spin {
        char const* name;
        char const* millimetres;
        char const* inches;
        PdL10nId mmUnit;
        PdL10nId inchUnit;
    };
    // The shift of -127,000 in the record is -12.7 mm or -0.50 inch, and 20 mm is 0.787 inch,
    // shown as 0.79. The line width names the same unit text twice and expects 0.3 in both rounds,
    // because points do not switch.
    Spin const kSpins[] = {
        {"CUTLENGTH", "20.0", "0.79", L10N_LBL_CUTLENGTHUNIT, L10N_LBL_CUTLENGTHUNITINCH},
        {"CUTMARKHORISHIFT", "-12.7", "-0.50", L10N_LBL_CUTMARKHORISHIFTUNIT,
         L10N_LBL_CUTMARKHORISHIFTUNITINCH},
        {"CUTMARKVERTSHIFT", "0.0", "0.00", L10N_LBL_CUTMARKVERTSHIFTUNIT,
         L10N_LBL_CUTMARKVERTSHIFTUNITINCH},
        {"TRIMLINEMARGIN", "3.0", "0.12", L10N_LBL_TRIMLINEMARGINUNIT,
         L10N_LBL_TRIMLINEMARGINUNITINCH},
        {"TRIMLINEWIDTH", "0.3", "0.3", L10N_LBL_TRIMLINEWIDTHUNIT, L10N_LBL_TRIMLINEWIDTHUNIT},
    };
    EnableAll();
    Record().Member<DtCutLength>().Set(20 * kPerMillimetre);
    Record().Member<DtCutMarkHoriShift>().Set(-127000);
    Record().Member<DtTrimLineWidth>().Set(3);
    app.SetMeasureUnit(PdMeasureUnit_e::kMetric);
    // Copied after the test's own writes and before the panel opens, so a write made by opening it
    // or by a unit switch would be noticed.
    PdCoreData const before = Record();
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    // Starts with inches because the panel was opened in metric; the second round goes back and
    // shows that rounding to 0.79 inch has not altered the stored 20 mm.
    for (PdMeasureUnit_e const unit : {PdMeasureUnit_e::kImperial, PdMeasureUnit_e::kMetric}) {
        bool const inch = unit == PdMeasureUnit_e::kImperial;
        app.ClearUndoSteps();
        app.SetMeasureUnit(unit);
        for (Spin const& s : kSpins) {
            SCOPED_TRACE(std::string(s.name) + (inch ? " in inches" : " in millimetres"));
            auto* spin = Find<PdCcSpinCtrl>(wxString("MARKS_SPIN_") + s.name);
            ASSERT_NE(spin, nullptr);
            EXPECT_EQ(spin->GetTextCtrl()->GetValue(), inch ? s.inches : s.millimetres);
            EXPECT_EQ(Find(wxString("MARKS_LBL_") + s.name + "UNIT")->GetLabel(),
                      app.LocalizeFeature(inch ? s.inchUnit : s.mmUnit));
        }
        EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0);
        // The unit texts have just changed, so the page is laid out again before its picture is
        // saved.
        m_panel->Layout();
        guitest::SaveScreenshot(inch ? "marks-panel-inch" : "marks-panel-mm", m_host);
    }
}

// Bad loaded values show the definitions' fallbacks; nothing reaches the record until the user
// edits, also through a language and a unit switch and a repaint of the preview. The one
// exception is the size choice's own: it brings the trim line's custom size into its range as a
// repair, without undo step.
TEST_F(MarksPanelTest, StoredValuesOutsideTheirRangesShowTheFallbackUnwritten) {
    EnableAll();
    // A reference to the live record rather than a copy, so later reads through it see whatever
    // the panel has written.
    PdCoreData& r = Record();
    r.Member<DtCutMarks>().Set(static_cast<PdCutMarks_e>(9));
    r.Member<DtCutMarkType>().Set(static_cast<PdCutMarkType_e>(7));
    r.Member<DtTrimLineColor>().Set(PdEnumOfNumber<PdTrimLineColor_e>(200));
    r.Member<DtTrimLine>().Set(PdEnumOfNumber<PdTrimLine_e>(5));
    r.Member<DtCutLength>().Set(300 * kPerMillimetre);
    r.Member<DtCutMarkHoriShift>().Set(-300 * kPerMillimetre);
    r.Member<DtTrimLineMargin>().Set(-1);
    r.Member<DtTrimLineWidth>().Set(0);
    r.Member<DtTrimLineSize>().Set(PdTrimLineSize_e::kCustomSize);
    // The width lies at the bottom of the number range and the height at the top, so the repair
    // has to raise one and lower the other.
    r.Member<DtTrimLineCustomPageSizeWidth>().Set(0);
    r.Member<DtTrimLineCustomPageSizeHeight>().Set(0xFFFFFFFFu);
    // Holds the bad values as stored; later comparisons expect them to be still there.
    PdCoreData before = r;
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    // The preview must have been painted once, because painting also reads the stored values,
    // among them the cut-mark type 7, which no option has.
    ASSERT_TRUE(guitest::WaitForPaint(Find("MARKS_IMG_CUTMARKS")));
    EXPECT_TRUE(app.GetUndoSteps().empty());
    unsigned const width = r.Member<DtTrimLineCustomPageSizeWidth>().Val();
    unsigned const height = r.Member<DtTrimLineCustomPageSizeHeight>().Val();
    // The width started at 0 and the height at the largest 32-bit value, so each is checked
    // against the limit it had crossed.
    EXPECT_GE(width, gc_dfTrimLineCustomPageSizeWidth.minimum);
    EXPECT_LE(height, gc_dfTrimLineCustomPageSizeHeight.maximum);
    // The two repaired numbers are carried over into the copy, so the byte comparison accepts them
    // and still catches a change to any other setting.
    before.Member<DtTrimLineCustomPageSizeWidth>().Set(width);
    before.Member<DtTrimLineCustomPageSizeHeight>().Set(height);
    EXPECT_EQ(std::memcmp(&before, &r, sizeof before), 0) << "nothing else repaired";
    struct Case {
        char const* spin;
        int shown;
    };
    // The spins are expected to show the default from the setting's definition, not the nearest
    // limit: a stored line width of 0 appears as the default width.
    Case const kCases[] = {
        {"MARKS_SPIN_CUTLENGTH", gc_dfCutLength.defaultValue},
        {"MARKS_SPIN_CUTMARKHORISHIFT", gc_dfCutMarkHoriShift.defaultValue},
        {"MARKS_SPIN_TRIMLINEMARGIN", gc_dfTrimLineMargin.defaultValue},
        {"MARKS_SPIN_TRIMLINEWIDTH", gc_dfTrimLineWidth.defaultValue},
    };
    // Each round switches language and unit together, German with inches and English with
    // millimetres, and repeats all checks after both.
    for (PdLanguage_e language : {PdLanguage_USEnglish, PdLanguage_German}) {
        app.ChangeLanguage(language);
        app.SetMeasureUnit(language == PdLanguage_German ? PdMeasureUnit_e::kImperial
                                                         : PdMeasureUnit_e::kMetric);
        for (Case const& c : kCases) EXPECT_EQ(Find<PdCcSpinCtrl>(c.spin)->GetValue(), c.shown);
        for (char const* name :
             {"MARKS_CH_CUTMARKS", "MARKS_CH_TRIMLINECOLOR", "MARKS_CH_TRIMLINE"}) {
            // A stored number that matches no item, such as 9 for the cut marks, must still leave
            // some item selected instead of an empty choice.
            auto* choice = Find<PdCcChoice>(name);
            EXPECT_NE(choice->GetSelection(), wxNOT_FOUND) << name;
        }
        m_panel->Refresh();
        EXPECT_TRUE(guitest::WaitForPaint(Find("MARKS_IMG_CUTMARKS")));
        EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0) << "record unchanged";
    }
    EXPECT_EQ(m_panel->GetCutMarksPreviewCaption().text, GetTrimLineSizeText(&app, 0))
        << "the line is not off";
    // The loop ends in German, so English is restored after the caption has been compared; both
    // sides of that comparison were built in the same language.
    app.ChangeLanguage(PdLanguage_USEnglish);
}

TEST_F(MarksPanelTest, GroupsAndThePreviewAreCaptionedInTheLanguage) {
    struct Case {
        char const* window;
        PdL10nId textId;
    };
    // The button takes its text from its row and the other windows from the panel's caption list,
    // so both routes are covered.
    Case const kCases[] = {
        {"MARKS_GRP_PREVIEW", L10N_MARKS_GRP_PREVIEW},
        {"MARKS_GRP_CUTMARKS", L10N_MARKS_GRP_CUTMARKS},
        {"MARKS_LBL_PRVCUTMARKS", L10N_MARKS_LBL_PRVCUTMARKS},
        {"MARKS_GRP_TRIMLINE", L10N_MARKS_GRP_TRIMLINE},
        {"MARKS_BTN_TRIMLINECUSTOMSIZE", L10N_MARKS_BTN_TRIMLINECUSTOMSIZE},
    };
    EnableAll();
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    // German comes first, so the labels have to be replaced twice while the panel is open, and the
    // page ends in English for the fixed text checked at the end.
    for (PdLanguage_e language : {PdLanguage_German, PdLanguage_USEnglish}) {
        app.ChangeLanguage(language);
        for (Case const& c : kCases) {
            ASSERT_NE(Find(c.window), nullptr) << c.window;
            EXPECT_EQ(Find(c.window)->GetLabel(), app.LocalizeFeature(c.textId)) << c.window;
        }
        // The screenshot and the check of the edges run for German alone.
        if (language != PdLanguage_German) continue;
        m_panel->Layout();
        guitest::SaveScreenshot("marks-panel-de", m_host);
        // Every control lies inside the page, none cut off at its right or bottom edge.
        for (PdPanelRow const& row : m_panel->GetPanelRows()) {
            if (!row.lists.IsSet(kPanelFeaturesBound)) continue;
            wxWindow* const control = Find(PdPanelRowControlName(*m_panel, row));
            // Page and control are compared in screen coordinates, because a control's own
            // position is relative to its direct parent, which need not be the page.
            wxRect const page(m_panel->GetScreenPosition(), m_panel->GetSize());
            EXPECT_TRUE(page.Contains(wxRect(control->GetScreenPosition(), control->GetSize())))
                << control->GetName();
        }
    }
    // Compares with a literal text, since the checks above take their expected value from the same
    // lookup of texts that the panel depends on.
    EXPECT_EQ(Find("MARKS_GRP_CUTMARKS")->GetLabel(), "Crop Marks");
}

// Asks for settings that exist but have no row here, such as the trim line's custom width and size
// name, and for the number after the last feature id. Each must come back with a null control.
TEST_F(MarksPanelTest, IdsOutsideTheTableBindNothing) {
    ASSERT_NE(Open(), nullptr);
    // Settings no row of the page holds, and an id of none.
    for (unsigned long id :
         {PdFeatureIdOf<DtPageSize>(), PdFeatureIdOf<DtPrintPosition>(),
          PdFeatureIdOf<DtTrimLineCustomPageSizeWidth>(), PdFeatureIdOf<DtTrimLineSizeName>(),
          PdFeatureIdOf<DtDateStamp>(), kPdLastFeatureId + 1})
        EXPECT_EQ(m_panel->BindFeature(id, nullptr, {}).control, nullptr) << id;
}

}  // namespace
