/*
 * Drives the Shifting panel through its controls and checks the record, the undo steps and the
 * windows that result. Tests that need a certain start write it straight into the record before
 * Open(), which leaves no undo step, and then act through controls or the application object.
 * Where a test loops over a table of cases it opens the panel once, so the state one case leaves
 * is where the next begins. Tests that count paints or take pictures also show the host window
 * first.
 */
#include "wxUI/panels/shifting/shifting_panel.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_testing/sized_copy.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/panels/testing/command_events.h"
#include "wxUI/panels/testing/panel_fixture.h"

namespace {

constexpr int kMostShift = 2500000;  // 250 mm in 1/10,000 mm

// The helpers add the page's name prefixes and read the record, so a test can compare what a
// control shows with what is stored.
class ShiftingPanelTest : public PdPanelTest<ShiftingPanel> {
protected:
    // Takes the name without its prefix: "VERTICALSHIFT" finds SHIFTING_SPIN_VERTICALSHIFT.
    PdCcSpinCtrl* Spin(char const* name) {
        return Find<PdCcSpinCtrl>(wxString("SHIFTING_SPIN_") + name);
    }
    PdCcRadioButton* Button(char const* name) {
        return Find<PdCcRadioButton>(wxString("SHIFTING_RB_") + name);
    }
    template <typename Dt>
    long long Value() {
        // One wide type for shifts and enumerations lets both be compared with plain numbers,
        // including an enumeration value that has no name.
        return static_cast<long long>(Record().Member<Dt>().Val());
    }
    // The four shifts, front horizontal, front vertical, back horizontal, back vertical.
    std::vector<long long> Shifts() {
        // The order matters: the index column of the write test counts into this list.
        return {Value<DtHorizontalShift>(), Value<DtVerticalShift>(),
                Value<DtHorizontalShiftBack>(), Value<DtVerticalShiftBack>()};
    }
};

// The shift type and the print position are one candidate for the page and one for the General
// panel each.
TEST_F(ShiftingPanelTest, BothKindsListTheShiftTypeAndThePrintPositionTwice) {
    // The panel's six settings, once each; the comparison of vectors also fixes their order.
    std::vector<unsigned long> const kEither = {384, 385, 386, 387, 388, 389};
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Listed(kPanelFeaturesCustomizable), kEither);
    EXPECT_EQ(Listed(kPanelFeaturesBound), kEither);
    // Here the two settings with a candidate per place, 384 and 389, appear twice: six settings
    // and two repeats make eight entries.
    EXPECT_EQ(Listed(kPanelFeaturesAll),
              (std::vector<unsigned long>{384, 384, 385, 386, 387, 388, 389, 389}));
    EXPECT_TRUE(Listed(kPanelFeaturesNone).empty());
}

// Binds each setting twice, once for the page itself and once for a foreign parent, and compares
// the kind of control each place gets.
TEST_F(ShiftingPanelTest, OnTheGeneralPanelTheModesAreChoicesAndTheShiftsCarryTheirUnit) {
    struct Case {
        char const* name;
        unsigned long featureId;
        wxClassInfo const* own;
        wxClassInfo const* other;
        std::size_t extraItems;  // the unit label behind a spin control
    };
    Case const kCases[] = {
        {"image shift", PdFeatureIdOf<DtImageShiftType>(), wxCLASSINFO(PdCcRadioPanel),
         wxCLASSINFO(PdCcChoice), 0},
        {"horizontal", PdFeatureIdOf<DtHorizontalShift>(), wxCLASSINFO(PdCcSpinCtrl),
         wxCLASSINFO(PdCcSpinCtrl), 1},
        {"vertical back", PdFeatureIdOf<DtVerticalShiftBack>(), wxCLASSINFO(PdCcSpinCtrl),
         wxCLASSINFO(PdCcSpinCtrl), 1},
        {"print position", PdFeatureIdOf<DtPrintPosition>(), wxCLASSINFO(PdCcRadioPanel),
         wxCLASSINFO(PdCcChoice), 0},
    };
    ASSERT_NE(Open(), nullptr);
    // A child of the host's panel area, so wx destroys it, and the copies bound on it, along with
    // that parent.
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(600, 40));
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        // A null parent asks for the page's own control.
        PanelControlData own = m_panel->BindFeature(c.featureId, nullptr, {});
        ASSERT_NE(own.control, nullptr);
        EXPECT_TRUE(own.control->IsKindOf(c.own));
        PanelControlData copy = PdSizedCopy(m_panel->BindFeature(c.featureId, other, {}));
        ASSERT_NE(copy.control, nullptr);
        EXPECT_TRUE(copy.control->IsKindOf(c.other));
        EXPECT_EQ(copy.extraItems.size(), c.extraItems);
        EXPECT_EQ(copy.extraWindows.size(), 1u) << "its constraint icon";
        ASSERT_NE(copy.label, nullptr);
        // The copy's label must be the feature's localized text, looked up by the same id the
        // application uses.
        EXPECT_EQ(
            copy.label->GetLabel(),
            app.LocalizeFeature(static_cast<unsigned long>(app.GetFeatureLabelId(c.featureId))));
        // Runs for the two mode settings only; a copied shift is a spin control, so the cast gives
        // null.
        if (auto* choice = dynamic_cast<PdCcChoice*>(copy.control)) {
            EXPECT_EQ(choice->GetItemCount(), 3u) << "the three mode texts";
            // The General page's width, or more where its widest item needs it.
            int widest = 0;
            // Measured in the choice's own font, because the texts' widths depend on the font and
            // the language.
            for (unsigned i = 0; i < choice->GetItemCount(); ++i)
                widest = std::max(widest, choice->GetTextExtent(choice->GetString(i)).x);
            EXPECT_GE(choice->GetMinSize().GetWidth(), 200);
            // Strictly greater, since the control needs room for its frame and arrow beside the
            // text.
            EXPECT_GT(choice->GetMinSize().GetWidth(), widest);
        }
        // The items were never added to a sizer, so nothing else frees them. Deleting an item that
        // holds a window leaves the window to its parent.
        for (wxSizerItem* item : copy.extraItems) delete item;
    }
}

// Front shifts need a type other than off, back shifts the separate type, and the separate type's
// button needs two-sided printing.
TEST_F(ShiftingPanelTest, TheShiftControlsFollowTheShiftTypeAndDuplex) {
    struct Case {
        char const* name;
        char const* button;  // the type chosen
        bool duplex;
        bool frontEnabled;
        bool backEnabled;
        bool separateEnabled;
    };
    // The third case sends the same button as the second with duplex now on: the front stays
    // enabled, the back stays disabled, and only the separate button changes.
    Case const kCases[] = {
        {"off, one-sided", "IMAGESHIFTTYPE_OFF", false, false, false, false},
        {"evenly, one-sided", "IMAGESHIFTTYPE_ALLEQUAL", false, true, false, false},
        {"evenly, two-sided", "IMAGESHIFTTYPE_ALLEQUAL", true, true, false, true},
        {"separately, two-sided", "IMAGESHIFTTYPE_SEPARATEFRONTBACK", true, true, true, true},
        {"off, two-sided", "IMAGESHIFTTYPE_OFF", true, false, false, true},
    };
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        app.SetValueWithUndo<DtDuplex>(c.duplex ? PdDuplex_e::kTrue : PdDuplex_e::kFalse);
        // Drops the step the duplex change left, so the count below covers the radio event alone.
        app.ClearUndoSteps();
        SendRadioEvent(Button(c.button));
        // One click must be undone by one undo, even though it may change the state of several
        // controls.
        EXPECT_EQ(app.GetUndoSteps().size(), 1u);
        for (char const* front : {"HORIZONTALSHIFT", "VERTICALSHIFT"}) {
            EXPECT_EQ(Spin(front)->IsEnabled(), c.frontEnabled) << front;
            // The label has to be greyed with its spin control, so both are checked against the
            // same flag.
            wxWindow* const label = Spin(front)->GetLabelWindow();
            ASSERT_NE(label, nullptr) << front << ": the binding gives the label";
            EXPECT_EQ(label->IsEnabled(), c.frontEnabled) << front;
        }
        for (char const* back : {"HORIZONTALSHIFTBACK", "VERTICALSHIFTBACK"})
            EXPECT_EQ(Spin(back)->IsEnabled(), c.backEnabled) << back;
        EXPECT_EQ(Button("IMAGESHIFTTYPE_SEPARATEFRONTBACK")->IsEnabled(), c.separateEnabled);
    }
}

TEST_F(ShiftingPanelTest, EachShiftControlWritesOnlyItsSettingAndOffClearsThemAll) {
    struct Case {
        char const* spin;
        std::size_t index;  // in Shifts()
        int value;
    };
    // The back shifts take the two ends of the range, 250 mm and -250 mm; the vertical front shift
    // is -200 mm.
    Case const kCases[] = {
        {"HORIZONTALSHIFT", 0, 12345},
        {"VERTICALSHIFT", 1, -2000000},
        {"HORIZONTALSHIFTBACK", 2, kMostShift},
        {"VERTICALSHIFTBACK", 3, -kMostShift},
    };
    // Two-sided printing with separate shifts is the state in which all four spin controls are
    // enabled.
    Record().Member<DtDuplex>().Set(PdDuplex_e::kTrue);
    Record().Member<DtImageShiftType>().Set(PdImageShiftType_e::kSeparateFrontBack);
    ASSERT_NE(Open(), nullptr);
    // Starts from what the record holds and changes one entry per case, so earlier values must
    // survive: after the second case the list begins with 12345, -2000000 and its last two entries
    // are still the starting ones.
    std::vector<long long> expected = Shifts();
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.spin);
        app.ClearUndoSteps();
        Spin(c.spin)->SetValue(c.value, true);
        expected[c.index] = c.value;
        EXPECT_EQ(Shifts(), expected);
        EXPECT_EQ(app.GetUndoSteps().size(), 1u);
    }
    // Choosing off must zero the stored shifts and also the values the controls show.
    SendRadioEvent(Button("IMAGESHIFTTYPE_OFF"));
    EXPECT_EQ(Shifts(), std::vector<long long>(4, 0));
    for (char const* spin :
         {"HORIZONTALSHIFT", "VERTICALSHIFT", "HORIZONTALSHIFTBACK", "VERTICALSHIFTBACK"})
        EXPECT_EQ(Spin(spin)->GetValue(), 0) << spin;
}

// The unit is a display format: a switch reformats every shift and writes nothing.
TEST_F(ShiftingPanelTest, AUnitSwitchReformatsTheShiftsAndNeverWrites) {
    struct Case {
        char const* name;
        PdMeasureUnit_e unit;
        char const* text;
        PdL10nId unitText;
        char const* screenshot;
    };
    // Inches come first because the panel opens in millimetres, so both cases are real switches.
    // 250 mm / 25.4 = 9.84 inches.
    Case const kCases[] = {
        {"inches", PdMeasureUnit_e::kImperial, "9.84", L10N_LBL_HORIZONTALSHIFTUNITINCH,
         "shifting-panel-inch"},
        {"millimetres", PdMeasureUnit_e::kMetric, "250.0", L10N_LBL_HORIZONTALSHIFTUNIT,
         "shifting-panel-mm"},
    };
    Record().Member<DtImageShiftType>().Set(PdImageShiftType_e::kAllEqual);
    Record().Member<DtHorizontalShift>().Set(kMostShift);
    // -12.3456 mm has more digits than a text with one decimal can show. A value read back from
    // the text and stored would differ, and the check in the loop would catch it.
    Record().Member<DtVerticalShift>().Set(-123456);
    app.SetMeasureUnit(PdMeasureUnit_e::kMetric);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    EXPECT_EQ(Spin("HORIZONTALSHIFT")->GetTextCtrl()->GetValue(), "250.0");
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        app.ClearUndoSteps();
        app.SetMeasureUnit(c.unit);
        EXPECT_EQ(Spin("HORIZONTALSHIFT")->GetTextCtrl()->GetValue(), c.text);
        EXPECT_EQ(Find("SHIFTING_LBL_HORIZONTALSHIFTUNIT")->GetLabel(),
                  app.LocalizeFeature(c.unitText));
        EXPECT_EQ(Value<DtHorizontalShift>(), kMostShift);
        EXPECT_EQ(Value<DtVerticalShift>(), -123456);
        // A unit switch may leave steps of its own, but none may belong to the horizontal shift,
        // and the snapshots must hold the shift unchanged.
        for (PdUndoStep const& step : app.GetUndoSteps()) {
            // Settings are compared by address: a member of the record is its own identity, so
            // equal values do not matter.
            EXPECT_NE(&step.setting.Trait(),
                      static_cast<PdDataTrait const*>(&Record().Member<DtHorizontalShift>()));
            EXPECT_EQ(step.snapshot.Member<DtHorizontalShift>().Val(), kMostShift);
        }
        // The new unit texts can differ in width, so the page is laid out again before the picture
        // is taken.
        m_panel->Layout();
        guitest::SaveScreenshot(c.screenshot, m_host);
    }
}

// Opening the panel must not repair the record: the controls fall back to zero, while the stored
// values stay as they were.
TEST_F(ShiftingPanelTest, StoredShiftsOutsideTheRangeShowZeroUnwritten) {
    Record().Member<DtImageShiftType>().Set(PdImageShiftType_e::kSeparateFrontBack);
    // One unit, 1/10,000 mm, beyond each end: 2500001 here and -2500001 for the back.
    Record().Member<DtHorizontalShift>().Set(kMostShift + 1);
    Record().Member<DtVerticalShiftBack>().Set(-kMostShift - 1);
    Record().Member<DtPrintPosition>().Set(static_cast<PdPrintPosition_e>(9));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Spin("HORIZONTALSHIFT")->GetValue(), 0);
    EXPECT_EQ(Spin("VERTICALSHIFTBACK")->GetValue(), 0);
    // A radio group of this toolkit always has one button on; the record keeps its value.
    EXPECT_EQ(Value<DtHorizontalShift>(), kMostShift + 1);
    EXPECT_EQ(Value<DtVerticalShiftBack>(), -kMostShift - 1);
    EXPECT_EQ(Value<DtPrintPosition>(), 9);
    // A correction written while the controls were being bound would show up here as a step.
    EXPECT_TRUE(app.GetUndoSteps().empty());
}

// Each preview repaints for the settings its picture is drawn from, and only for them.
TEST_F(ShiftingPanelTest, EachPreviewRepaintsOnItsOwnSettingsOnly) {
    // The two flags say which preview must repaint after the change; the other must not.
    struct Case {
        char const* name;
        std::function<void(PrinterDriverApp&)> change;
        bool shift;
        bool position;
    };
    Case const kCases[] = {
        {"the horizontal shift",
         [](PrinterDriverApp& a) { a.SetValueWithUndo<DtHorizontalShift>(50000); }, true, false},
        {"N-up on another panel",
         [](PrinterDriverApp& a) { a.SetValueWithUndo<DtNUpCount>(PdNUpCount_e(2)); }, true, false},
        {"the print position",
         [](PrinterDriverApp& a) {
             a.SetValueWithUndo<DtPrintPosition>(PdPrintPosition_e::kRight);
         },
         false, true},
        {"a setting neither reads",
         [](PrinterDriverApp& a) { a.SetValueWithUndo<DtGlossy>(PdGlossy_e::kTrue); }, false,
         false},
    };
    Record().Member<DtImageShiftType>().Set(PdImageShiftType_e::kAllEqual);
    ASSERT_NE(Open(), nullptr);
    // A hidden window gets no paint events, so the counters would stay still.
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    wxWindow* const shift = Find("SHIFTING_IMG_PREVIEW");
    wxWindow* const position = Find("SHIFTING_IMG_PRINTPOSITION");
    ASSERT_TRUE(shift != nullptr && position != nullptr);
    std::shared_ptr<int> const shiftPaints = PdCountPaints(shift);
    std::shared_ptr<int> const positionPaints = PdCountPaints(position);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        // Lets paints still pending from the opening or the previous case finish, so they are not
        // counted for this one.
        ASSERT_TRUE(guitest::WaitForPaint(m_host));
        int const shiftBefore = *shiftPaints;
        int const positionBefore = *positionPaints;
        c.change(app);
        ASSERT_TRUE(guitest::WaitForPaint(m_host));
        // Asks whether there was a paint, not how many, since one change can cause several.
        EXPECT_EQ(*shiftPaints > shiftBefore, c.shift);
        EXPECT_EQ(*positionPaints > positionBefore, c.position);
    }
}

// The pictures come from the record: a shift to the right moves the shift preview's content,
// a print position at the rear edge moves the sheet in its preview.
TEST_F(ShiftingPanelTest, ThePreviewsDrawTheRecordsShiftAndPosition) {
    Record().Member<DtImageShiftType>().Set(PdImageShiftType_e::kAllEqual);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    struct Case {
        char const* window;
        std::function<void(PrinterDriverApp&)> change;
    };
    Case const kCases[] = {
        {"SHIFTING_IMG_PREVIEW",
         [](PrinterDriverApp& a) { a.SetValueWithUndo<DtHorizontalShift>(100000); }},
        {"SHIFTING_IMG_PRINTPOSITION",
         [](PrinterDriverApp& a) {
             a.SetValueWithUndo<DtPrintPosition>(PdPrintPosition_e::kRight);
         }},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.window);
        wxWindow* const window = Find(c.window);
        ASSERT_NE(window, nullptr);
        // Taken inside the loop, just before the change, so what an earlier case did is already
        // part of the picture.
        wxImage const before = guitest::CaptureWindow(window);
        ASSERT_TRUE(before.IsOk());
        // Counts pixels that differ from white by more than the tolerance of 8. Without this, two
        // blank captures could not be told from a preview that fails to draw.
        EXPECT_GT(guitest::CountPixels(before, wxRect(wxPoint(0, 0), before.GetSize()),
                                       [](wxColour const& colour) {
                                           return !guitest::ColourNear(colour, *wxWHITE, 8);
                                       }),
                  100)
            << "a picture, not a blank window";
        c.change(app);
        wxImage const after = guitest::CaptureWindow(window);
        ASSERT_TRUE(after.IsOk());
        // Must stop the test on a mismatch: the comparison below reads as many bytes from both
        // images, three per pixel, so a 100 by 50 picture means 15,000.
        ASSERT_EQ(after.GetSize(), before.GetSize());
        EXPECT_NE(std::memcmp(before.GetData(), after.GetData(),
                              static_cast<std::size_t>(before.GetWidth() * before.GetHeight() * 3)),
                  0);
    }
}

TEST_F(ShiftingPanelTest, TheGroupsAndPreviewsAreCaptioned) {
    struct Case {
        char const* window;
        PdL10nId textId;
    };
    Case const kCases[] = {
        {"SHIFTING_GRP_IMAGESHIFT", L10N_SHIFTING_GRP_IMAGESHIFT},
        {"SHIFTING_GRP_PREVIEW", L10N_SHIFTING_GRP_PREVIEW},
        {"SHIFTING_LBL_PRVSHIFTING", L10N_SHIFTING_LBL_PRVSHIFTING},
        {"SHIFTING_LBL_PRVPRINTPOSITION", L10N_SHIFTING_LBL_PRVPRINTPOSITION},
    };
    ASSERT_NE(Open(), nullptr);
    // The panel stays open across the switch, so this also shows that captions follow a language
    // change and are not set only once.
    for (PdLanguage_e language : {PdLanguage_USEnglish, PdLanguage_German}) {
        app.ChangeLanguage(language);
        for (Case const& c : kCases) {
            ASSERT_NE(Find(c.window), nullptr) << c.window;
            EXPECT_EQ(Find(c.window)->GetLabel(), app.LocalizeFeature(c.textId)) << c.window;
        }
    }
    // The loop ends in German; the test leaves the application in US English.
    app.ChangeLanguage(PdLanguage_USEnglish);
}

}  // namespace
