/*
 * Drives a real Screen panel through its windows and checks three things together: the document
 * record, the undo list and what the controls show. A test first prepares the record, the
 * installable options or the launch flags, then opens the panel, and from there acts by control
 * events, real mouse clicks or the application's setters. Controls are found by their layout
 * names, and settings are read back from the record as plain numbers. Several tests also bind a
 * second control for the same setting on another parent, because both copies have to follow one
 * change. Screen names and captions are compared with text localized at the moment of the check.
 */
#include "wxUI/panels/screen/screen_panel.h"

#include <wx/statbox.h>

#include <string>
#include <vector>

#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_testing/sized_copy.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/testing/command_events.h"
#include "wxUI/panels/testing/panel_fixture.h"
#include "wxUI/testing/layout_check.h"

namespace {

// Stored option numbers, not line counts: a frequency put as k133 reads back as 21 through Value.
// Code that compares a record value with 100 or 120 directly would match nothing meant here.
constexpr unsigned char kFreq100 = 18;
constexpr unsigned char kFreq120 = 20;
constexpr unsigned char kFreq133 = 21;

// Reduces settings of different enumeration types to plain numbers, so that one table row or one
// vector can hold expected values for any of them. The setting is named by its type, as in
// Value<DtResolution>().
class ScreenPanelTest : public PdPanelTest<ScreenPanel> {
protected:
    PdCcRadioButton* Button(char const* name) { return Find<PdCcRadioButton>(name); }
    // Another parent, as the General panel's area is.
    wxWindow* OtherParent() {
        // The panel area is the parent and destroys the new window with itself, so no test deletes
        // it. Each call creates a further window, so a test that wants several copies on one
        // parent must keep the pointer.
        return new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(600, 40));
    }
    template <typename Dt>
    unsigned Value() {
        return static_cast<unsigned>(Record().Member<Dt>().Val());
    }
    template <typename Dt>
    void Put(typename Dt::ConstMember_t value) {
        // Writes to the record without going through the application's undoable setter. Tests that
        // count steps depend on this: three values are put before the click on 600 dpi, and
        // exactly one step is expected afterwards.
        Record().Member<Dt>().Set(value);
    }
    // A stored number outside the setting's options, as a record read from outside may hold.
    template <typename Dt>
    void PutStored(unsigned char stored) {
        // Takes the raw number instead of an enumerator, which lets a test store 200 for a dot
        // shape or 7 for the resolution without naming an option that does not exist.
        Record().Member<Dt>().SetVal(stored);
    }
    // The four frequencies, cyan, magenta, yellow, black.
    std::vector<unsigned> Frequencies() {
        // The order cyan, magenta, yellow, black is the one the before and after vectors of the
        // resolution tests use. Changing it here means changing those tables too.
        return {Value<DtScreenFreqCyan>(), Value<DtScreenFreqMagenta>(),
                Value<DtScreenFreqYellow>(), Value<DtScreenFreqBlack>()};
    }
    void SelectChoice(PdCcChoice* choice, unsigned value) {
        // A failed assertion in a helper leaves only the helper, and the calling test goes on.
        // Callers therefore still have to check the setting themselves after the call.
        ASSERT_NE(choice, nullptr);
        // The item's position is looked up from its value because the two need not be equal.
        // Passing the value straight to SetSelection would pick a wrong item wherever they differ.
        int const index = choice->FindIndexByValue(value);
        ASSERT_GE(index, 0) << value;
        choice->SetSelection(index, true);
    }
    // The option's label in the current language, with the screen name when there is one.
    wxString Named(PdEnumFeature const& feature, unsigned option, long addition) {
        // The text is localized in the language current at the call, so an expectation for English
        // has to be built before switching to German. With an addition the result has the form
        // "label (name)"; with -1 it is the label alone. The option number serves as an index into
        // the feature's options and must lie within them.
        wxString text =
            app.LocalizeFeature(static_cast<unsigned long>(feature.options[option].labelId));
        if (addition != -1)
            text << " (" << app.LocalizeFeature(static_cast<unsigned long>(addition)) << ")";
        return text;
    }
};

// Of the 28 candidates the screening mode is offered to the General panel only and the outline
// mode is one candidate for the page, then one for the General panel.
TEST_F(ScreenPanelTest, BothKindsListAllCandidatesWithTheOutlineModeTwice) {
    // Vectors compare element by element, so the order is checked as well as the content: 352, 353
    // and 356 come before 354, 355 and 351. The counts fit together: 27 entries here, 26 in the
    // bound list, which lacks 336, and 28 in the full list, where 351 stands twice.
    std::vector<unsigned long> const kCustomizable = {335, 336, 337, 338, 339, 340, 341, 342, 343,
                                                      344, 345, 346, 347, 348, 349, 350, 352, 353,
                                                      356, 354, 355, 351, 357, 358, 359, 360, 361};
    std::vector<unsigned long> const kBound = {335, 337, 338, 339, 340, 341, 342, 343, 344,
                                               345, 346, 347, 348, 349, 350, 352, 353, 356,
                                               354, 355, 351, 357, 358, 359, 360, 361};
    std::vector<unsigned long> const kBoth = {335, 336, 337, 338, 339, 340, 341, 342, 343, 344,
                                              345, 346, 347, 348, 349, 350, 352, 353, 356, 354,
                                              355, 351, 351, 357, 358, 359, 360, 361};
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Listed(kPanelFeaturesCustomizable), kCustomizable);
    EXPECT_EQ(Listed(kPanelFeaturesBound), kBound);
    EXPECT_EQ(Listed(kPanelFeaturesAll), kBoth);
}

TEST_F(ScreenPanelTest, AnEntryIsShownUnlessTheInstalledOptionsHideItsWholeSetting) {
    struct Case {
        char const* name;
        unsigned char tonerSaveMode;
        // The PDF RIP needs two things at once, the value 2 here and a plug-in host. The third row
        // breaks the first condition and the fourth row the second, so each is seen to hide the
        // setting by itself.
        unsigned char appe;
        bool plugIn;  // the PDF RIP exists only for a plug-in host
        bool tonerSaveShown;
        bool pdfRipShown;
    };
    Case const kCases[] = {
        {"both installed", 1, 2, true, true, true},
        {"no toner save", 0, 2, true, false, true},
        {"no PDF interpreter", 1, 1, true, true, false},
        {"stand-alone", 1, 2, false, true, false},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        // The previous case's panel goes before flags and options change, so every case examines a
        // panel built under its own conditions. In the first pass none has been opened yet.
        Close();
        app.SetLaunchFlags(c.plugIn ? PdLaunchFlags(kLaunchVask) : PdLaunchFlags(kLaunchNone));
        app.SetInstallableOption<DtTonerSaveMode>(c.tonerSaveMode, 2);
        app.SetInstallableOption<DtAppeInterpreterEnabled>(c.appe, 2);
        ASSERT_NE(Open(), nullptr);
        std::list<PanelFeatureEntry> features;
        m_panel->GetPanelFeatures(features, kPanelFeaturesCustomizable);
        for (PanelFeatureEntry const& entry : features) {
            // Every other entry has to stay shown in all four cases. A rule that hid a
            // neighbouring setting along with toner saving or the PDF RIP would fail here, and the
            // message gives its id.
            bool expected = true;
            if (entry.featureId == PdFeatureIdOf<DtTonerSave>()) expected = c.tonerSaveShown;
            if (entry.featureId == PdFeatureIdOf<DtPdfRip>()) expected = c.pdfRipShown;
            EXPECT_EQ(entry.shown, expected) << entry.featureId;
            EXPECT_EQ(entry.panelName, PdPanelName::kScreen);
        }
        // Control and label are separate windows, so hiding one does not prove the other hidden. A
        // label left standing alone would go unnoticed without its own check.
        EXPECT_EQ(Find("SCREEN_CH_TONERSAVE")->IsShown(), c.tonerSaveShown);
        EXPECT_EQ(Find("SCREEN_LBL_TONERSAVE")->IsShown(), c.tonerSaveShown);
        EXPECT_EQ(Find("SCREEN_PNL_PDFRIP")->IsShown(), c.pdfRipShown);
        EXPECT_EQ(Find("SCREEN_LBL_PDFRIP")->IsShown(), c.pdfRipShown);
    }
    // Installed while the panel is open.
    app.SetInstallableOption<DtTonerSaveMode>(0, 0);
    // The last case left toner saving shown, so setting 0 has to hide it and setting 1 has to
    // bring it back, both without reopening the panel.
    EXPECT_FALSE(Find("SCREEN_CH_TONERSAVE")->IsShown());
    app.SetInstallableOption<DtTonerSaveMode>(1, 0);
    EXPECT_TRUE(Find("SCREEN_CH_TONERSAVE")->IsShown());
}

TEST_F(ScreenPanelTest, EachFormOfAFeatureBindsItsOwnControlKind) {
    struct Case {
        char const* name;
        unsigned long featureId;
        // The two columns differ where a setting takes another form away from its page. The
        // outline mode is a radio panel here but a choice elsewhere, and the screening mode has no
        // single control here because two separate buttons serve it.
        wxClassInfo const* own;    // null: nothing on the panel itself
        wxClassInfo const* other;  // on the General panel
    };
    Case const kCases[] = {
        {"resolution", PdFeatureIdOf<DtResolution>(), wxCLASSINFO(PdCcRadioPanel),
         wxCLASSINFO(PdCcRadioPanel)},
        {"screening mode", PdFeatureIdOf<DtScreeningMode>(), nullptr, wxCLASSINFO(PdCcChoice)},
        {"outline mode", PdFeatureIdOf<DtOutlineMode>(), wxCLASSINFO(PdCcRadioPanel),
         wxCLASSINFO(PdCcChoice)},
        {"thinning", PdFeatureIdOf<DtThinning>(), wxCLASSINFO(PdCcCheckBox),
         wxCLASSINFO(PdCcCheckBox)},
        {"PDF RIP", PdFeatureIdOf<DtPdfRip>(), wxCLASSINFO(PdCcRadioPanel),
         wxCLASSINFO(PdCcRadioPanel)},
    };
    ASSERT_NE(Open(), nullptr);
    wxWindow* const other = OtherParent();
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        // A null parent asks for the control already on the panel, while a parent asks for a copy
        // placed on that window. The same id can thus give two kinds of control, which the two
        // halves of the loop compare.
        PanelControlData own = m_panel->BindFeature(c.featureId, nullptr, {});
        if (c.own == nullptr)
            EXPECT_EQ(own.control, nullptr);
        else
            ASSERT_TRUE(own.control != nullptr && own.control->IsKindOf(c.own));
        PanelControlData copy = PdSizedCopy(m_panel->BindFeature(c.featureId, other, {}));
        ASSERT_NE(copy.control, nullptr);
        EXPECT_TRUE(copy.control->IsKindOf(c.other));
        EXPECT_EQ(copy.control->GetParent(), other);
        EXPECT_EQ(copy.extraWindows.size(), 1u) << "its constraint icon";
        // Label text and the minimum width of 200 are examined for radio panels and choices; the
        // thinning row, a check box in both forms, skips them.
        if (c.other != wxCLASSINFO(PdCcCheckBox)) {
            ASSERT_NE(copy.label, nullptr);
            EXPECT_EQ(copy.label->GetLabel(), app.LocalizeFeature(static_cast<unsigned long>(
                                                  app.GetFeatureLabelId(c.featureId))));
            EXPECT_GE(copy.control->GetMinSize().GetWidth(), 200);
        }
        // These sizer items were never added to a sizer, and a sizer would have been what deletes
        // them. Until then they belong to the caller, so each test that binds a copy has to free
        // them.
        for (wxSizerItem* item : copy.extraItems) delete item;
    }
    // Ids that do not belong to the panel: 4, the one just before the resolution and the one just
    // after the PDF RIP. The binding has to come back with a null control, which catches a range
    // that is one too wide at either end.
    for (unsigned long id : {4ul, PdFeatureIdOf<DtResolution>() - 1, PdFeatureIdOf<DtPdfRip>() + 1})
        EXPECT_EQ(m_panel->BindFeature(id, nullptr, {}).control, nullptr) << id;
}

// Every control of the page and a General-panel copy of each feature follow one user change,
// which makes one undo step.
TEST_F(ScreenPanelTest, EveryControlWritesItsSettingInOneUndoStepAndTheCopiesFollow) {
    // The grid and the outline mode enabled.
    Put<DtScreeningMode>(PdScreeningMode_e::kCustom);
    // One outline processing setting switched on is enough to enable the outline mode, which a
    // later row operates.
    Put<DtThinning>(PdThinning_e::kTrue);
    app.SetInstallableOption<DtTonerSaveMode>(1, 2);
    app.SetInstallableOption<DtAppeInterpreterEnabled>(2, 2);
    struct Case {
        char const* control;
        unsigned long featureId;
        unsigned value;
    };
    // The order of the rows matters. Screening starts as custom, so the fixed button makes a real
    // change and also enables the image screen type for the next row. The custom button then
    // enables the grid again for the dot, frequency and angle rows. Moving a row can leave its
    // control disabled.
    Case const kCases[] = {
        {"SCREEN_RB_RESOLUTION_600DPI", PdFeatureIdOf<DtResolution>(), 0},
        {"SCREEN_RB_SCREENINGMODE_FIXED", PdFeatureIdOf<DtScreeningMode>(), 0},
        {"SCREEN_CH_SCREENTYPEIMAGE", PdFeatureIdOf<DtScreenTypeImage>(), 2},
        {"SCREEN_RB_SCREENINGMODE_CUSTOM", PdFeatureIdOf<DtScreeningMode>(), 1},
        {"SCREEN_CH_SCREENDOTMAGENTA", PdFeatureIdOf<DtScreenDotMagenta>(), 3},
        {"SCREEN_CH_SCREENFREQBLACK", PdFeatureIdOf<DtScreenFreqBlack>(), 5},
        {"SCREEN_CH_SCREENANGLEYELLOW", PdFeatureIdOf<DtScreenAngleYellow>(), 7},
        {"SCREEN_CHK_GLOSSY", PdFeatureIdOf<DtGlossy>(), 1},
        {"SCREEN_CHK_SMOOTHING", PdFeatureIdOf<DtSmoothing>(), 1},
        {"SCREEN_RB_OUTLINEMODE_ALL", PdFeatureIdOf<DtOutlineMode>(), 1},
        {"SCREEN_CH_TONERSAVE", PdFeatureIdOf<DtTonerSave>(), 2},
        {"SCREEN_RB_PDFRIP_CPSI", PdFeatureIdOf<DtPdfRip>(), 1},
    };
    app.SetLaunchFlags(kLaunchVask);  // the PDF RIP is a plug-in host's
    ASSERT_NE(Open(), nullptr);
    wxWindow* const other = OtherParent();
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.control);
        PdBoundSetting const setting = PdBoundSetting::Record(*PdFindFeatureMember(c.featureId));
        // The copy is bound before the change, so its state at the end shows that it followed.
        // Bound afterwards, it would simply have loaded the new value. Its spare sizer items are
        // freed at once because only the windows are needed.
        PanelControlData copy = PdSizedCopy(m_panel->BindFeature(c.featureId, other, {}));
        for (wxSizerItem* item : copy.extraItems) delete item;
        wxWindow* const control = Find(c.control);
        ASSERT_NE(control, nullptr);
        // The setting must not hold the target value yet. Otherwise the value check would pass
        // without any effect of the event, and the step count would prove nothing either, since
        // repeating a value also opens a step.
        ASSERT_NE(setting.GetNumber(app), c.value);
        // Steps of earlier rows are dropped, so the count of one below belongs to this change
        // alone.
        app.ClearUndoSteps();
        // The control is one of three kinds, so one of these branches acts. Supporting a further
        // kind needs its own branch, or the row would send no event and fail at the value check.
        if (auto* button = dynamic_cast<PdCcRadioButton*>(control)) SendRadioEvent(button);
        if (auto* box = dynamic_cast<PdCcCheckBox*>(control)) SendCheckEvent(box, c.value == 1);
        if (auto* choice = dynamic_cast<PdCcChoice*>(control)) SelectChoice(choice, c.value);
        EXPECT_EQ(setting.GetNumber(app), c.value);
        EXPECT_EQ(app.GetUndoSteps().size(), 1u);
        if (auto* choice = dynamic_cast<PdCcChoice*>(copy.control)) {
            EXPECT_EQ(choice->GetItemValue(static_cast<unsigned>(choice->GetSelection())), c.value);
        }
        if (auto* box = dynamic_cast<PdCcCheckBox*>(copy.control)) {
            EXPECT_EQ(box->GetValue(), c.value == 1);
        }
        if (auto* radio = dynamic_cast<PdCcRadioPanel*>(copy.control)) {
            // The option number is used as the position among the radio panel's children, so the
            // buttons must be created in option order. For the resolution, value 0 means the first
            // child; for the PDF RIP, value 1 means the second.
            auto* on = dynamic_cast<PdCcRadioButton*>(radio->GetChildren()[c.value]);
            ASSERT_NE(on, nullptr);
            EXPECT_TRUE(on->GetValue()) << "the General panel's copy";
        }
    }
}

TEST_F(ScreenPanelTest, ScreeningAndColourModeEnableTheGridAndItsLabels) {
    struct Case {
        char const* name;
        // Fixed screening leaves the whole grid disabled, whatever the colour mode. With custom
        // screening, gray scale takes away cyan, magenta and yellow but keeps black. The two
        // screen-type choices do the opposite of custom screening and ignore the colour mode.
        unsigned screening;  // 0 fixed, 1 custom
        bool grayScale;
        bool cmyEnabled;
        bool blackEnabled;
        bool screenTypesEnabled;
    };
    Case const kCases[] = {
        {"fixed", 0, false, false, false, true},
        {"custom", 1, false, true, true, false},
        {"custom, gray scale", 1, true, false, true, false},
        {"fixed, gray scale", 0, true, false, false, true},
    };
    ASSERT_NE(Open(), nullptr);
    char const* const kCmy[] = {"CYAN", "MAGENTA", "YELLOW"};
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        // The colour mode is set through the application while the panel is open, so the panel has
        // to react to a change that none of its own controls made.
        app.SetValueWithUndo<DtColorMode>(c.grayScale ? PdColorMode_e::kGrayScale
                                                      : PdColorMode_e::kAuto);
        SendRadioEvent(Button(c.screening == 0 ? "SCREEN_RB_SCREENINGMODE_FIXED"
                                               : "SCREEN_RB_SCREENINGMODE_CUSTOM"));
        ASSERT_EQ(Value<DtScreeningMode>(), c.screening);
        for (char const* kind : {"DOT", "FREQ", "ANGLE"}) {
            for (char const* colour : kCmy)
                EXPECT_EQ(Find(wxString("SCREEN_CH_SCREEN") + kind + colour)->IsEnabled(),
                          c.cmyEnabled)
                    << kind << colour;
            EXPECT_EQ(Find(wxString("SCREEN_CH_SCREEN") + kind + "BLACK")->IsEnabled(),
                      c.blackEnabled)
                << kind;
            // A row label follows the black choice because black is enabled whenever anything in
            // the row is. In custom gray scale the cyan, magenta and yellow choices are off, yet
            // the row is still in use and its label stays enabled.
            EXPECT_EQ(Find(wxString("SCREEN_LBL_SCREEN") + kind)->IsEnabled(), c.blackEnabled)
                << "row label " << kind;
        }
        for (char const* colour : kCmy)
            EXPECT_EQ(Find(wxString("SCREEN_LBL_") + colour)->IsEnabled(), c.cmyEnabled) << colour;
        EXPECT_EQ(Find("SCREEN_LBL_BLACK")->IsEnabled(), c.blackEnabled);
        EXPECT_EQ(Find("SCREEN_CH_SCREENTYPEIMAGE")->IsEnabled(), c.screenTypesEnabled);
        EXPECT_EQ(Find("SCREEN_CH_SCREENTYPETEXTGRAPHICS")->IsEnabled(), c.screenTypesEnabled);
    }
}

TEST_F(ScreenPanelTest, OutlineModeFollowsTheOutlineProcessingBoxes) {
    // All five settings are given explicitly, so no default can keep the outline mode enabled.
    // Thinning is the single one on, and switching it off leaves none.
    Put<DtThinning>(PdThinning_e::kTrue);
    Put<DtSmoothing>(PdSmoothing_e::kFalse);
    Put<DtEnhancement>(PdEnhancement_e::kFalse);
    Put<DtAutoTrapping>(PdAutoTrapping_e::kFalse);
    Put<DtBlurPrevention>(PdBlurPrevention_e::kFalse);
    ASSERT_NE(Open(), nullptr);
    auto* outline = Find("SCREEN_PNL_OUTLINEMODE");
    EXPECT_TRUE(outline->IsEnabled());
    SendCheckEvent(Find<PdCcCheckBox>("SCREEN_CHK_THINNING"), false);
    EXPECT_FALSE(outline->IsEnabled()) << "all five boxes off";
    EXPECT_FALSE(Find("SCREEN_LBL_OUTLINEMODE")->IsEnabled());
    // A different box from the one switched off is used, which shows that the rule looks at the
    // whole group and is not tied to thinning.
    SendCheckEvent(Find<PdCcCheckBox>("SCREEN_CHK_BLURPREVENTION"), true);
    EXPECT_TRUE(outline->IsEnabled());
}

TEST_F(ScreenPanelTest, AResolutionChangeMovesThe100And120LpiFrequenciesInItsUndoStep) {
    struct Case {
        char const* name;
        char const* button;
        std::vector<unsigned> before;  // cyan, magenta, yellow, black
        std::vector<unsigned> after;
    };
    // In stored numbers, the first row goes from 20, 21, 18, 20 to 18, 21, 18, 18: the 120s drop
    // to 100, while 133 and the existing 100 stay. The second row is the reverse move. In the
    // third, neither 0, 21, 26 nor 20 is the 18 that a change to 1200 dpi would move, so nothing
    // changes although the resolution does.
    Case const kCases[] = {
        {"to 600 dpi: 120 becomes 100",
         "SCREEN_RB_RESOLUTION_600DPI",
         {kFreq120, kFreq133, kFreq100, kFreq120},
         {kFreq100, kFreq133, kFreq100, kFreq100}},
        {"to 1200 dpi: 100 becomes 120",
         "SCREEN_RB_RESOLUTION_1200DPI",
         {kFreq100, kFreq133, kFreq100, kFreq100},
         {kFreq120, kFreq133, kFreq120, kFreq120}},
        {"to 1200 dpi: others stay",
         "SCREEN_RB_RESOLUTION_1200DPI",
         {0, kFreq133, 26, kFreq120},
         {0, kFreq133, 26, kFreq120}},
    };
    Put<DtScreeningMode>(PdScreeningMode_e::kCustom);
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        bool const to1200 = std::string(c.button).ends_with("1200DPI");
        // The opposite resolution is set first so that the button causes a real change. The
        // frequencies follow last, and the assertion below confirms that they hold the row's
        // starting values when the event is sent.
        app.SetValueWithUndo<DtResolution>(to1200 ? PdResolution_e::k600dpi
                                                  : PdResolution_e::k1200dpi);
        app.SetValueWithUndo<DtScreenFreqCyan>(static_cast<PdScreenFreqCyan_e>(c.before[0]));
        app.SetValueWithUndo<DtScreenFreqMagenta>(static_cast<PdScreenFreqMagenta_e>(c.before[1]));
        app.SetValueWithUndo<DtScreenFreqYellow>(static_cast<PdScreenFreqYellow_e>(c.before[2]));
        app.SetValueWithUndo<DtScreenFreqBlack>(static_cast<PdScreenFreqBlack_e>(c.before[3]));
        ASSERT_EQ(Frequencies(), c.before);
        // The preparations above used the undoable setter and made steps of their own, so the test
        // compares with this count and not with zero.
        std::size_t const steps = app.GetUndoSteps().size();
        SendRadioEvent(Button(c.button));
        EXPECT_EQ(Value<DtResolution>(), to1200 ? 1u : 0u);
        EXPECT_EQ(Frequencies(), c.after);
        // The record alone is not enough: the choice has to show the moved frequency too. The
        // selected position is turned back into an item value before comparing.
        EXPECT_EQ(Find<PdCcChoice>("SCREEN_CH_SCREENFREQCYAN")
                      ->GetItemValue(static_cast<unsigned>(
                          Find<PdCcChoice>("SCREEN_CH_SCREENFREQCYAN")->GetSelection())),
                  c.after[0]);
        ASSERT_EQ(app.GetUndoSteps().size(), steps + 1) << "one step";
        // Undoing the step brings its snapshot back: resolution and frequencies together.
        PdUndoStep const& step = app.GetUndoSteps().back();
        // The snapshot holds the state before the step, hence the old resolution and the
        // frequencies of the before column. If the move had been recorded apart from the
        // resolution, undoing once would bring back only part of this.
        EXPECT_EQ(step.snapshot.Member<DtResolution>().Enum(),
                  to1200 ? PdResolution_e::k600dpi : PdResolution_e::k1200dpi);
        EXPECT_EQ(step.snapshot.Member<DtScreenFreqCyan>().Enum(),
                  PdValueOfNumber<DtScreenFreqCyan>(c.before[0]));
        EXPECT_EQ(step.snapshot.Member<DtScreenFreqBlack>().Enum(),
                  PdValueOfNumber<DtScreenFreqBlack>(c.before[3]));
        // Cyan and black move in the first two rows and must both be listed as changed; in the
        // third neither moves and neither may be listed. The casts give two members of different
        // types the common base that an initializer list needs.
        for (PdDataTrait const* moved :
             {static_cast<PdDataTrait const*>(&Record().Member<DtScreenFreqCyan>()),
              static_cast<PdDataTrait const*>(&Record().Member<DtScreenFreqBlack>())})
            EXPECT_EQ(PdIsTraitInTraits(step.changed, *moved), c.before != c.after)
                << "the moved frequencies joined the step";
    }
}

// As the user meets it: a real click on the 600 dpi button of the panel on screen.
TEST_F(ScreenPanelTest, AClickOn600DpiMovesThe120LpiFrequencies) {
    Put<DtScreeningMode>(PdScreeningMode_e::kCustom);
    Put<DtResolution>(PdResolution_e::k1200dpi);
    Put<DtScreenFreqMagenta>(PdScreenFreqMagenta_e::k120);
    Put<DtScreenFreqYellow>(PdScreenFreqYellow_e::k133);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    PdCcRadioButton* const button = Button("SCREEN_RB_RESOLUTION_600DPI");
    guitest::Click(button, wxPoint(8, button->GetSize().GetHeight() / 2));
    // A real click travels through the event loop, so the test waits for the resolution to change
    // instead of reading it straight away.
    ASSERT_TRUE(guitest::WaitUntil([this] { return Value<DtResolution>() == 0; }));
    EXPECT_EQ(Value<DtScreenFreqMagenta>(), kFreq100);
    EXPECT_EQ(Value<DtScreenFreqYellow>(), kFreq133);
    // Exactly one step shows that the moved frequency joined the resolution's step. The values put
    // beforehand added none.
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);
}

// The four frequencies the click moves from 120 to 100 lpi show their icons, each beside its
// own choice in the gap before it and over no other control, Dot Shape's choices among them.
TEST_F(ScreenPanelTest, TheIconsOfTheMovedFrequenciesStandOverNoOtherControl) {
    Put<DtScreeningMode>(PdScreeningMode_e::kCustom);
    Put<DtResolution>(PdResolution_e::k1200dpi);
    Put<DtScreenFreqCyan>(PdScreenFreqCyan_e::k120);
    Put<DtScreenFreqMagenta>(PdScreenFreqMagenta_e::k120);
    Put<DtScreenFreqYellow>(PdScreenFreqYellow_e::k120);
    Put<DtScreenFreqBlack>(PdScreenFreqBlack_e::k120);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    PdCcRadioButton* const button = Button("SCREEN_RB_RESOLUTION_600DPI");
    guitest::Click(button, wxPoint(8, button->GetSize().GetHeight() / 2));
    ASSERT_TRUE(guitest::WaitUntil([this] { return Value<DtResolution>() == 0; }));
    // The geometry below has meaning only if all four frequencies really moved, as an unmoved one
    // would have no reason to show an icon.
    ASSERT_EQ(Frequencies(), std::vector<unsigned>(4, kFreq100));
    // Showing icons can shift windows, so rectangles are read after the layout has settled.
    ASSERT_TRUE(guitest::WaitForLayout(m_host));
    for (char const* name : {"SCREEN_CH_SCREENFREQCYAN", "SCREEN_CH_SCREENFREQMAGENTA",
                             "SCREEN_CH_SCREENFREQYELLOW", "SCREEN_CH_SCREENFREQBLACK"}) {
        SCOPED_TRACE(name);
        PdCcChoice* const choice = Find<PdCcChoice>(name);
        ASSERT_NE(choice, nullptr);
        PdCcConstraintIcon* const icon = PdConstraintIconOf(m_panel, choice);
        ASSERT_NE(icon, nullptr);
        ASSERT_TRUE(icon->IsShown());
        wxRect const at = icon->GetScreenRect();
        wxRect const beside = choice->GetScreenRect();
        // wxRect's right edge is the last pixel inside, so the strict comparison means no shared
        // column. With a choice starting at x 200, an icon ending at 199 stands beside it, while
        // one ending at 200 touches it.
        EXPECT_TRUE(at.GetRight() < beside.x || at.x > beside.GetRight()) << "beside its choice";
        // Sharing part of the height is enough. Icon and choice may differ in height, so their
        // tops and bottoms are not required to match.
        EXPECT_TRUE(at.y < beside.GetBottom() && at.GetBottom() > beside.y) << "on its row";
    }
    EXPECT_EQ(guitest::FindLayoutFaults(m_host), std::vector<std::string>());
}

// The handler hears every event of the resolution buttons; only the one whose own set changed
// the resolution moves frequencies. Any other changes no frequency and merges nothing, also with
// an unrelated step on top that a merge would join. Cyan at 100 lpi under 1200 dpi is what a
// wrong adjustment would move.
TEST_F(ScreenPanelTest, AResolutionEventThatChangedNothingMovesNoFrequency) {
    struct Case {
        char const* name;
        char const* button;
        bool turnOn;
        // A repeated value still opens the set's own empty step, as every set of a value
        // already held does.
        std::size_t newSteps;
    };
    // The first row sends an event from the 600 dpi button with the button off, so no value is
    // set. The second sends the resolution already held. A handler that looked only at the clicked
    // button would move frequencies in the first, and one that merged regardless would join the
    // wrong step.
    Case const kCases[] = {
        {"a button not checked after the event", "SCREEN_RB_RESOLUTION_600DPI", false, 0},
        {"the current value repeated", "SCREEN_RB_RESOLUTION_1200DPI", true, 1},
    };
    Put<DtScreeningMode>(PdScreeningMode_e::kCustom);
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        app.SetValueWithUndo<DtResolution>(PdResolution_e::k1200dpi);
        app.SetValueWithUndo<DtScreenFreqCyan>(PdScreenFreqCyan_e::k100);
        app.SetValueWithUndo<DtScreenFreqBlack>(PdScreenFreqBlack_e::k120);
        // Glossy is flipped from its present value because the loop runs twice: a fixed value
        // would be a real change in the first pass and a mere repeat in the second.
        app.SetValueWithUndo<DtGlossy>(Value<DtGlossy>() == 0 ? PdGlossy_e::kTrue
                                                              : PdGlossy_e::kFalse);
        ASSERT_TRUE(Button("SCREEN_RB_RESOLUTION_1200DPI")->GetValue());
        std::vector<unsigned> const before = Frequencies();
        std::size_t const steps = app.GetUndoSteps().size();
        // This points at the glossy step, on top at this moment. The second row adds a step while
        // the pointer is in use, so the check relies on the undo container leaving existing
        // elements where they are when it grows.
        PdUndoStep const* const unrelated = &app.GetUndoSteps().back();
        unsigned long long const unrelatedChanges = unrelated->nChangeCount;
        SendRadioEvent(Button(c.button), c.turnOn);
        EXPECT_EQ(Value<DtResolution>(), 1u);
        EXPECT_EQ(Frequencies(), before);
        ASSERT_EQ(app.GetUndoSteps().size(), steps + c.newSteps);
        EXPECT_EQ(unrelated->nChangeCount, unrelatedChanges) << "nothing merged into it";
        // A resolution merge would list the moved frequencies in this step. Empty here, together
        // with an unchanged count, means that the step on top was left alone.
        EXPECT_TRUE(unrelated->changed.empty());
        // Without a new step the glossy step is still the last one, and the checks below are meant
        // for the empty step of a repeated value.
        if (c.newSteps == 0) continue;
        EXPECT_EQ(app.GetUndoSteps().back().nChangeCount, 0u) << "the repeat changed nothing";
        EXPECT_TRUE(app.GetUndoSteps().back().changed.empty());
    }
}

// Has to equal the value that Named compares with, or an unnamed screen would be expected with
// empty or wrong text in brackets.
constexpr long kNoName = -1;

TEST_F(ScreenPanelTest, ScreenTypeChoicesNameThePrintersScreens) {
    struct Case {
        char const* name;
        // Installed names: text/graphics dot 1 and 2, image dot 1 and 2, error diffusion.
        unsigned char options[5];
        long image[3];
        long textGraphics[2];  // the third, Same as Image, never has a name
    };
    // The first row traced: image dot 1 holds 3, which gives DOT190; image dot 2 holds 0 and gets
    // no name; error diffusion holds 2, which gives FM2. Limits differ by setting: error diffusion
    // names 3 but not 4, while text/graphics dot 1 still names 9 on another row's dot 2 and
    // neither takes 10 or 12. A number past its limit shows the plain label.
    Case const kCases[] = {
        {"some names",
         {7, 0, 3, 0, 2},
         {L10N_LBL_SCREENTYPEADDITION_DOT190, kNoName, L10N_LBL_SCREENTYPEADDITION_FM2},
         {L10N_LBL_SCREENTYPEADDITION_LINE200, kNoName}},
        {"no names", {0, 0, 0, 0, 0}, {kNoName, kNoName, kNoName}, {kNoName, kNoName}},
        {"names beyond their options",
         {10, 12, 10, 255, 4},
         {kNoName, kNoName, kNoName},
         {kNoName, kNoName}},
        {"other names",
         {1, 9, 6, 8, 3},
         {L10N_LBL_SCREENTYPEADDITION_DOT130, L10N_LBL_SCREENTYPEADDITION_LINE180,
          L10N_LBL_SCREENTYPEADDITION_FM3},
         {L10N_LBL_SCREENTYPEADDITION_DOT270, L10N_LBL_SCREENTYPEADDITION_LINE150}},
    };
    ASSERT_NE(Open(), nullptr);
    // The copy exists before any name is loaded, so it has to be relabelled along with the panel's
    // own choice on each pass.
    PanelControlData copy =
        PdSizedCopy(m_panel->BindFeature(PdFeatureIdOf<DtScreenTypeImage>(), OtherParent(), {}));
    for (wxSizerItem* item : copy.extraItems) delete item;
    auto* image = Find<PdCcChoice>("SCREEN_CH_SCREENTYPEIMAGE");
    auto* textGraphics = Find<PdCcChoice>("SCREEN_CH_SCREENTYPETEXTGRAPHICS");
    auto* copied = static_cast<PdCcChoice*>(copy.control);
    PdInstallableOptions& options = app.GetInstallableOptions();
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        // Loaded as they stand, in range or not; the language listeners relabel.
        options.Member<DtScreenTypeNameTextGraphicsDot1>().Set(
            static_cast<PdScreenTypeNameTextGraphicsDot1_e>(c.options[0]));
        options.Member<DtScreenTypeNameTextGraphicsDot2>().Set(
            static_cast<PdScreenTypeNameTextGraphicsDot2_e>(c.options[1]));
        options.Member<DtScreenTypeNameImageDot1>().Set(
            static_cast<PdScreenTypeNameImageDot1_e>(c.options[2]));
        options.Member<DtScreenTypeNameImageDot2>().Set(
            static_cast<PdScreenTypeNameImageDot2_e>(c.options[3]));
        options.Member<DtScreenTypeNameImageError>().Set(
            static_cast<PdScreenTypeNameImageError_e>(c.options[4]));
        // English is set on every pass. The call matters for the listeners it runs, which read the
        // names just loaded, and not for a change of language.
        app.ChangeLanguage(PdLanguage_USEnglish);
        for (unsigned k = 0; k < 3; ++k) {
            EXPECT_EQ(image->GetString(k), Named(gc_dfScreenTypeImage, k, c.image[k])) << k;
            EXPECT_EQ(copied->GetString(k), image->GetString(k)) << "the General panel's copy";
            // The condition also guards the table: textGraphics has two elements, and index 2
            // would read past its end.
            EXPECT_EQ(textGraphics->GetString(k),
                      Named(gc_dfScreenTypeTextGraphics, k, k < 2 ? c.textGraphics[k] : kNoName))
                << k;
        }
    }
    // An option changed through the application's setter rebuilds both choices at once.
    app.SetInstallableOption<DtScreenTypeNameTextGraphicsDot2>(4, 0);
    // No language change comes between the setter and this check, so the new name has to arrive
    // through the option's own listener.
    EXPECT_EQ(textGraphics->GetString(1),
              Named(gc_dfScreenTypeTextGraphics, 1, L10N_LBL_SCREENTYPEADDITION_DOT175));
    app.SetInstallableOption<DtScreenTypeNameImageError>(1, 0);
    EXPECT_EQ(image->GetString(2), Named(gc_dfScreenTypeImage, 2, L10N_LBL_SCREENTYPEADDITION_FM1));
    // Image dot 2 still carries the name for 8 from the last row. Rebuilding the list for one
    // option must keep the names of the others.
    EXPECT_EQ(image->GetString(1),
              Named(gc_dfScreenTypeImage, 1, L10N_LBL_SCREENTYPEADDITION_LINE180));
}

TEST_F(ScreenPanelTest, ALanguageChangeRebuildsTheNamesInTheNewLanguage) {
    app.SetInstallableOption<DtScreenTypeNameImageDot1>(3, 2);
    app.SetInstallableOption<DtScreenTypeNameImageError>(2, 2);
    ASSERT_NE(Open(), nullptr);
    auto* image = Find<PdCcChoice>("SCREEN_CH_SCREENTYPEIMAGE");
    // Item 2 is selected beforehand because rebuilding a list can lose its selection. The check of
    // the selected text further down depends on it.
    image->SetSelection(image->FindIndexByValue(2), false);
    wxString const english = Named(gc_dfScreenTypeImage, 2, L10N_LBL_SCREENTYPEADDITION_FM2);
    EXPECT_EQ(image->GetString(2), english);
    app.ChangeLanguage(PdLanguage_German);
    wxString const german = Named(gc_dfScreenTypeImage, 2, L10N_LBL_SCREENTYPEADDITION_FM2);
    // If both languages gave the same text, a list that was never rebuilt would pass the checks
    // that follow.
    EXPECT_NE(german, english);
    EXPECT_EQ(image->GetString(0),
              Named(gc_dfScreenTypeImage, 0, L10N_LBL_SCREENTYPEADDITION_DOT190));
    EXPECT_EQ(image->GetString(2), german);
    EXPECT_EQ(image->GetStringSelection(), german) << "the shown text follows";
    m_panel->Layout();
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    guitest::SaveScreenshot("screen-panel-de", m_host);
    app.ChangeLanguage(PdLanguage_USEnglish);
    EXPECT_EQ(image->GetString(2), english);
}

TEST_F(ScreenPanelTest, TheGroupsAndGridLabelsAreCaptioned) {
    struct Case {
        char const* window;
        PdL10nId textId;
    };
    Case const kCases[] = {
        {"SCREEN_GRP_SCREEN", L10N_SCREEN_GRP_SCREEN},
        {"SCREEN_GRP_SCREENING", L10N_SCREEN_GRP_SCREENING},
        {"SCREEN_GRP_OUTLINE", L10N_SCREEN_GRP_OUTLINE},
        {"SCREEN_LBL_SCREENDOT", L10N_SCREEN_LBL_SCREENDOT},
        {"SCREEN_LBL_SCREENFREQ", L10N_SCREEN_LBL_SCREENFREQ},
        {"SCREEN_LBL_SCREENANGLE", L10N_SCREEN_LBL_SCREENANGLE},
        {"SCREEN_LBL_CYAN", L10N_SCREEN_LBL_CYAN},
        {"SCREEN_LBL_MAGENTA", L10N_SCREEN_LBL_MAGENTA},
        {"SCREEN_LBL_YELLOW", L10N_SCREEN_LBL_YELLOW},
        {"SCREEN_LBL_BLACK", L10N_SCREEN_LBL_BLACK},
    };
    Put<DtScreeningMode>(PdScreeningMode_e::kCustom);
    app.SetInstallableOption<DtTonerSaveMode>(1, 2);
    app.SetInstallableOption<DtAppeInterpreterEnabled>(2, 2);
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        ASSERT_NE(Find(c.window), nullptr) << c.window;
        // Both sides come from the same localizer, so a text missing there could make them agree
        // on an empty string. The next check rules that out.
        EXPECT_EQ(Find(c.window)->GetLabel(), app.LocalizeFeature(c.textId)) << c.window;
        EXPECT_FALSE(Find(c.window)->GetLabel().empty()) << c.window;
    }
    // This button takes its caption from the feature's option and not from a panel text, so it is
    // compared with the label of option 1, custom.
    EXPECT_EQ(
        Button("SCREEN_RB_SCREENINGMODE_CUSTOM")->GetLabel(),
        app.LocalizeFeature(static_cast<unsigned long>(gc_dfScreeningMode.options[1].labelId)));
    m_panel->Layout();
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    guitest::SaveScreenshot("screen-panel-en", m_host);
}

TEST_F(ScreenPanelTest, StoredValuesOutsideTheirOptionsShowNoneUnwritten) {
    PutStored<DtScreenDotCyan>(200);
    PutStored<DtScreenFreqBlack>(27);
    PutStored<DtScreenAngleYellow>(99);
    PutStored<DtResolution>(7);
    ASSERT_NE(Open(), nullptr);
    for (char const* name :
         {"SCREEN_CH_SCREENDOTCYAN", "SCREEN_CH_SCREENFREQBLACK", "SCREEN_CH_SCREENANGLEYELLOW"}) {
        auto* choice = Find<PdCcChoice>(name);
        ASSERT_NE(choice, nullptr) << name;
        int const selection = choice->GetSelection();
        // Either nothing is selected or the selected item has an ordinary value. An extra item
        // standing for the stored 200 would fail, unless the list had more than 200 items.
        EXPECT_TRUE(selection == wxNOT_FOUND ||
                    choice->GetItemValue(static_cast<unsigned>(selection)) < choice->GetItemCount())
            << name;
    }
    // One button or none may be on for the stored 7; what is ruled out is both at once.
    EXPECT_FALSE(Button("SCREEN_RB_RESOLUTION_600DPI")->GetValue() &&
                 Button("SCREEN_RB_RESOLUTION_1200DPI")->GetValue());
    // Opening the panel must not correct the record. The odd numbers stay until the user picks
    // something, and the empty undo list confirms that loading wrote nothing undoably.
    EXPECT_EQ(Value<DtScreenDotCyan>(), 200u);
    EXPECT_EQ(Value<DtScreenFreqBlack>(), 27u);
    EXPECT_EQ(Value<DtScreenAngleYellow>(), 99u);
    EXPECT_EQ(Value<DtResolution>(), 7u);
    EXPECT_TRUE(app.GetUndoSteps().empty());
}

TEST_F(ScreenPanelTest, DestroyedWindowsLeaveNoListenerBehind) {
    // Counts are taken before opening and compared afterwards, since listeners that do not belong
    // to the panel may already be registered.
    std::size_t const registered = app.GetCoreDataListenerEntries().size();
    std::size_t const secondary = app.GetSecondaryListenerEntries().size();
    ASSERT_NE(Open(), nullptr);
    // Shows that the open panel did register secondary listeners. Without this, returning to the
    // old count would prove nothing.
    EXPECT_GT(app.GetSecondaryListenerEntries().size(), secondary);
    Close();
    EXPECT_EQ(app.GetCoreDataListenerEntries().size(), registered);
    EXPECT_EQ(app.GetSecondaryListenerEntries().size(), secondary);
    // Once the windows are gone, a screen name, the language and the resolution change in turn. A
    // listener left behind for any of them would now reach a destroyed window.
    app.SetInstallableOption<DtScreenTypeNameImageDot1>(4, 2);
    app.ChangeLanguage(PdLanguage_German);
    app.SetValueWithUndo<DtResolution>(PdResolution_e::k600dpi);
}

}  // namespace
