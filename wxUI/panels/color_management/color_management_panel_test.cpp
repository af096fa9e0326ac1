/*
 * Drives the colour-management panel through its own controls and checks what reaches the settings
 * record, the printer's record, the panel's copy and the undo steps. A test sets up the settings
 * and the printer's data, opens the panel, sends the events of a user's click or pick, and then
 * reads those places back. The order matters: data written after Open() raises no event by itself,
 * so the test must click, dispatch or ask for a comparison before the panel takes it in. The long
 * tables turn each setting's type into plain function pointers, so that one loop can run over
 * settings of different types. The last two tests open the whole main dialog instead, since
 * clipping and icon positions depend on the real layout.
 */
#include "wxUI/panels/color_management/color_management_panel.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

#include "core/features/l10n_ids.h"
#include "core/model/feature_id.h"
#include "device/host_manager.h"
#include "device/snmp_test_support.h"
#include "wxUI/binding/mismatch_panel.h"
#include "wxUI/binding/panels.h"
#include "wxUI/panels/color_management/color_profile_choice.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/testing/command_events.h"
#include "wxUI/panels/testing/panel_fixture.h"

namespace {

using namespace snmptest;

// The printer's colour data on the snmpd fixture: a tone curve, the selectable configuration 7
// ("Office") whose pure black is `pureBlackCode`, an RGB source profile, and the printer's own
// paper simulation, RGB conversion and source profile.
SnmpdConfig ColorPrinter(int pureBlackCode) {
    SnmpdConfig config = BaseConfig();
    // The two helpers append to this prefix, so the lines below give only the end of each object's
    // identifier. Both capture by reference and fill `config` in place.
    std::string const p = "1.3.6.1.4.1.8817253.1.1.1.1.6.";
    auto number = [&](std::string const& oid, long long value) {
        config.objects.push_back(SnmpdInteger(p + oid, value));
    };
    auto text = [&](std::string const& oid, std::string const& value) {
        config.objects.push_back(SnmpdText(p + oid, value));
    };
    number("16.1.1.1.1.1", 1);
    text("16.1.1.2.1.1", "Curve");
    // The 7 given as a value here is the last index of the four lines that follow, which is what
    // ties the name "Office" and `pureBlackCode` to one configuration. The source profile is tied
    // together by a last index of 5 in the same way.
    number("5.16.1.1.1.1", 7);
    number("5.16.1.2.1.7", 1);
    number("5.16.1.3.1.7", 1);
    text("5.16.1.4.1.7", "Office");
    number("5.17.1.3.1.7", pureBlackCode);
    number("13.1.1.1.1.1", 5);
    text("13.1.1.3.1.5", "sRGB");
    number("13.1.1.5.1.5", 1);
    number("13.1.1.6.1.5", 6);
    number("5.6.1.1.1", 2);
    number("5.8.1.5.1", 3);
    text("5.8.1.1.1", "sRGB");
    text("5.11.1.1.1", "Office");
    return config;
}

// The helpers look controls up by window name, so renaming a window in the panel breaks them at
// run time, not at compile time. Those that return a state or a value read it anew at each call
// and can be compared before and after an event.
class ColorManagementPanelTest : public PdPanelTest<ColorManagementPanel> {
protected:
    // A reference into the application's own record: what a test writes here is what the panel
    // reads at its next re-application or comparison, and the panel's marks show up here.
    PdColorManagementRecord& Printer() { return app.GetColorManagementRecord(); }
    wxNotebook* Notebook() { return Find<wxNotebook>("COLORMANAGEMENT_NTB_COLORMANAGEMENT"); }
    PdCcSuccessFailurePanel* ResultMark() {
        return Find<PdCcSuccessFailurePanel>("COLORMANAGEMENT_PNL_RESULT");
    }
    wxStaticText* ResultLine() { return Find<wxStaticText>("COLORMANAGEMENT_LBL_RESULT"); }
    // A missing indicator gives -1, which matches neither 0 (dark) nor 1 (lit), so a misspelt
    // keyword fails the expectation and does not pass for a dark indicator.
    int Indicator(char const* keyword) {
        auto* panel = Find<PdCcMismatchPanel>(wxString("COLORMANAGEMENT_PNL_MISMATCH_") + keyword);
        return panel != nullptr ? panel->GetState() : -1;
    }
    void Click(char const* radio) { SendRadioEvent(Find<wxRadioButton>(radio)); }
    // The event is handed to the button's handlers directly and they have finished when this
    // returns, so the result mark can be read in the next line.
    void ClickGather() {
        auto* button = Find<wxButton>("COLORMANAGEMENT_BTN_GATHER");
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
    }
    // The printer offers configuration 7, whose black overprint is on.
    void OfferOffice() {
        // Called before Open() in these tests: the panel then comes up with configuration 7
        // selected, which several of them assert before going on. Black overprint is the one value
        // the configuration supplies; its other settings stay without a value.
        PdColorProfileData office;
        office.InitColorPreset(7, kColorPresetSelectable, "Office");
        app.GetColorProfiles().push_back(office);
        Printer().ProfileSettings[7].SetBlackOverprint(1);
    }
    // Reads the settings record and not the control, so it shows whether a value was really
    // applied.
    PdRGBRenderingIntentText_e Text() { return Record().Member<DtRGBRenderingIntentText>().Enum(); }
    // Moved on past the time a printer that did not answer is left alone.
    HostManager::Clock::duration m_later{};
    // The lambda reads `m_later` at each call, so raising it in the middle of a test moves the
    // clock on at once. It is declared after `m_later` and is therefore destroyed before the value
    // it reads.
    HostManager::ScopedClockForTesting m_clock{
        [this] { return HostManager::Clock::now() + m_later; }};
};

TEST_F(ColorManagementPanelTest, PagesGroupsAndTheButtonSpeakTheLanguageAndUnbackedWindowsHide) {
    // `pages` may be empty: the loop over it then checks nothing, and that language is held only
    // to the localised texts. German uses this, while English also has its four captions written
    // out.
    struct Case {
        PdLanguage_e language;
        std::vector<wxString> pages;
        char const* screenshot;
    };
    Case const kCases[] = {
        {PdLanguage_USEnglish, {"RGB", "CMYK", "Printer Profile", "Optional Settings"}, "en"},
        {PdLanguage_German, {}, "de"},
    };
    ASSERT_NE(Open(), nullptr);
    wxNotebook* const notebook = Notebook();
    ASSERT_NE(notebook, nullptr);
    ASSERT_EQ(notebook->GetPageCount(), 4u);
    for (char const* hidden :
         {"COLORMANAGEMENT_LBL_ALTERNATIVECOLORTABLE", "COLORMANAGEMENT_CH_ALTERNATIVECOLORTABLE",
          "COLORMANAGEMENT_PNL_MISMATCH_ALTERNATIVECOLORTABLE"})
        EXPECT_FALSE(Find(hidden)->IsShown()) << hidden;
    EXPECT_FALSE(ResultLine()->IsShown()) << "the printer's record holds nothing yet";
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    // The panel stays open through the language changes, so this checks that its texts are
    // replaced in place and not only set when it is built.
    for (Case const& c : kCases) {
        app.ChangeLanguage(c.language);
        EXPECT_EQ(notebook->GetPageText(0), app.LocalizeFeature(L10N_COLORMANAGEMENT_PNL_RGBPANEL));
        EXPECT_EQ(notebook->GetPageText(3),
                  app.LocalizeFeature(L10N_COLORMANAGEMENT_PNL_GENERALPANEL));
        for (std::size_t k = 0; k < c.pages.size(); ++k)
            EXPECT_EQ(notebook->GetPageText(k), c.pages[k]);
        EXPECT_EQ(Find("COLORMANAGEMENT_BTN_GATHER")->GetLabel(),
                  app.LocalizeFeature(L10N_COLORMANAGEMENT_BTN_GATHER));
        EXPECT_EQ(Find("COLORMANAGEMENT_GRP_DESTINATIONPROFILE")->GetLabel(), "")
            << "the printer profile's group has no caption";
        EXPECT_EQ(Find("COLORMANAGEMENT_GRP_GRAYREPLACEMENT")->GetLabel(),
                  app.LocalizeFeature(L10N_COLORMANAGEMENT_GRP_GRAYREPLACEMENT));
        for (std::size_t page = 0; page < notebook->GetPageCount(); ++page) {
            // ChangeSelection() turns the page without sending page events, unlike SetSelection().
            // The layout is then redone, so the screenshot shows the page in the current language.
            notebook->ChangeSelection(page);
            m_panel->Layout();
            EXPECT_TRUE(guitest::WaitForPaint(notebook->GetPage(page)));
            guitest::SaveScreenshot(
                "color-management-panel-" + std::to_string(page + 1) + "-" + c.screenshot, m_host);
        }
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
}

TEST_F(ColorManagementPanelTest, ColorConfigurationTurnsToOptionalSettingsWithoutAPageEvent) {
    // Starts in Manual mode, so that the click on the other radio button is a real change of the
    // setting.
    Record().Member<DtColorManagement>().Set(PdColorManagement_e::kManual);
    ASSERT_NE(Open(), nullptr);
    wxNotebook* const notebook = Notebook();
    int pageEvents = 0;
    notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [&](wxBookCtrlEvent& event) {
        ++pageEvents;
        // Skipping lets the notebook's other handlers see the event too; the counter only listens.
        event.Skip();
    });
    // The first page is chosen, so that a selection of 3 after the click can only come from the
    // panel's own turn.
    notebook->ChangeSelection(0);
    Click("COLORMANAGEMENT_RB_COLORMANAGEMENT_BYPROFILE");
    EXPECT_TRUE(Record().Member<DtColorManagement>() == PdColorManagement_e::kByProfile);
    EXPECT_EQ(notebook->GetSelection(), 3);
    notebook->ChangeSelection(1);
    Click("COLORMANAGEMENT_RB_COLORMANAGEMENT_MANUAL");
    EXPECT_EQ(notebook->GetSelection(), 1) << "Manual Settings keeps the page";
    Record().Member<DtColorManagement>().Set(PdColorManagement_e::kByProfile);
    // The record was set directly, without a control, so this dispatch is what tells the panel. It
    // takes the path of a refresh, where no user event is involved.
    app.DispatchCoreDataUpdate({Record().Member<DtColorManagement>()}, kCoreDataRefreshOnly,
                               nullptr);
    EXPECT_EQ(notebook->GetSelection(), 3) << "a refresh turns it too";
    // Covers the whole test: neither the panel's two turns nor the test's own ChangeSelection()
    // calls may have raised an event.
    EXPECT_EQ(pageEvents, 0);
}

// The user's change is kept where the table says: the printer's field marked (only one the
// printer supplied) and the panel's copy given the value, both marked.
TEST_F(ColorManagementPanelTest, TheUsersChangesAreKeptInBothRecords) {
    OfferOffice();
    // Supplied before the page opens, because a printer's field is marked only if it holds a
    // value. Spot colour is left without one for the opposite case.
    Printer().SetPaperSimulation(0);
    ASSERT_NE(Open(), nullptr);
    ASSERT_STREQ(Record().Member<DtColorConfigurationPresets>().Val(), "7");
    // Sends the opposite of what the box shows, so each call is a change whatever value the box
    // started with.
    auto check = [&](char const* name) {
        auto* box = Find<wxCheckBox>(wxString("COLORMANAGEMENT_CHK_") + name);
        SendCheckEvent(box, !box->GetValue());
    };
    // In Color Configuration mode an optional setting goes to the configuration's entry.
    check("SPOTCOLOR");
    EXPECT_FALSE(Printer().ProfileSettings[7].SpotColor.IsChangedByUser())
        << "the printer gave no value";
    // at() throws if there is no entry 7, so this line also needs the panel's copy to have the
    // entry already, with an empty spot colour field.
    EXPECT_FALSE(m_panel->GetUserRecord().ProfileSettings.at(7).SpotColor.HasValue());
    check("BLACKOVERPRINT");
    EXPECT_TRUE(Printer().ProfileSettings[7].BlackOverprint.IsChangedByUser());
    PdColorField<DtBlackOverprint> const& kept =
        m_panel->GetUserRecord().ProfileSettings.at(7).BlackOverprint;
    EXPECT_TRUE(kept.HasValue() && kept.IsChangedByUser());
    // The field keeps the setting as a small number, so the record's value is narrowed to the same
    // type before the two are compared.
    EXPECT_EQ(kept.value.Val(),
              static_cast<unsigned char>(Record().Member<DtBlackOverprint>().Val()));
    // Its own field: paper simulation, which the printer supplied.
    check("PAPERSIMULATION");
    EXPECT_TRUE(Printer().PaperSimulation.IsChangedByUser());
    EXPECT_TRUE(m_panel->GetUserRecord().PaperSimulation.IsChangedByUser());
    // Without a selected configuration nothing is kept.
    Record().Member<DtColorConfigurationPresets>().SetVal("OFF");
    // The printer now does supply a spot colour, so a missing mark below comes from the preset
    // being "OFF" and not from an empty field, as it did in the first check.
    Printer().ProfileSettings[7].SetSpotColor(0);
    check("SPOTCOLOR");
    EXPECT_FALSE(Printer().ProfileSettings[7].SpotColor.IsChangedByUser());
    // The use of the configuration's settings in Manual mode marks nothing but re-applies.
    Record().Member<DtColorManagement>().Set(PdColorManagement_e::kManual);
    // Written to the printer's own field, not to the configuration's entry, as that is the one
    // that counts in Manual mode. The 2 comes back as kTextGraphics once it is re-applied.
    Printer().SetPureBlack(2);
    // Earlier clicks left steps of their own; with these gone, a count of one means that the box's
    // change and the re-application share a step.
    app.ClearUndoSteps();
    check("USECOLORCONFIGURATIONSETTINGS");
    EXPECT_FALSE(Printer().ProfileSettings[7].UseColorConfigurationSettings.IsChangedByUser());
    EXPECT_EQ(Record().Member<DtPureBlack>().Enum(), PdPureBlack_e::kTextGraphics) << "re-applied";
    EXPECT_EQ(app.GetUndoSteps().size(), 1u) << "in the check box's step";
}

// The configuration's value of the setting, other than the record's.
template <typename Dt>
void Differ(PdColorProfileSettings& entry, PdCoreData const& record) {
    // A type with `kSize` holds text, and a prefix makes it differ from any value. Other types
    // step to the next option and wrap round: with three options, 1 becomes 2 and 2 becomes 0.
    // This needs at least two options, or the value would equal the record's.
    if constexpr (requires { Dt::kSize; })
        PdSetColorTextField(entry.Field<Dt>(), std::string("Other") + record.Member<Dt>().Val());
    else
        PdSetColorEnumField(entry.Field<Dt>(),
                            static_cast<unsigned char>((record.Member<Dt>().Val() + 1) %
                                                       PdGetFeature<Dt>().optionCount));
}

// Where the user's change of each setting of the page is kept, and whether it re-applies the
// printer's record, written out for each setting.
enum class KeptIn { kNowhere, kOwnField, kEntry, kByMode };
// One row of the table. kOwnField is a field of the record itself, kEntry the field in the
// selected configuration's entry, and kByMode picks the first in Manual mode and the second in
// Color Configuration mode.
struct KeepCase {
    char const* name;  // the setting's name in its controls' names
    KeptIn kept;
    bool leads;
    char const* radio;  // the option the user picks among radio buttons; null: a choice or box
    // A plain function pointer, since each setting has its own type and the rows must share one.
    void (*supply)(PdColorManagementRecord& printer, PdCoreData const& record);
};

// True when the owner's type has a field for the setting. Not every setting has one in both
// places, and this lets one template compile for all of them.
template <typename Owner, typename Dt>
constexpr bool kHoldsField = requires {
    PdColorFieldOf<Owner, Dt>::kField;
};

// The printer supplies the record's own value in both places, so that keeping it marks it.
template <typename Owner, typename Dt>
void SupplyIn(Owner& owner, PdCoreData const& record) {
    // The discarded branch is not instantiated, so a setting without a field here compiles and is
    // simply left unsupplied.
    if constexpr (kHoldsField<Owner, Dt>) {
        auto& field = owner.template Field<Dt>();
        if constexpr (requires { Dt::kSize; })
            PdSetColorTextField(field, record.Member<Dt>().Val());
        else
            PdSetColorEnumField(field, static_cast<unsigned char>(record.Member<Dt>().Val()));
    }
}
template <typename Dt>
void Supply(PdColorManagementRecord& printer, PdCoreData const& record) {
    SupplyIn<PdColorManagementRecord, Dt>(printer, record);
    // The index operator creates entry 7 if the record was reset and has none, so a case does not
    // depend on what the one before it left.
    SupplyIn<PdColorProfileSettings, Dt>(printer.ProfileSettings[7], record);
}
template <typename Owner, typename Dt>
bool MarkedIn(Owner const& owner) {
    // A setting with no field in this place counts as unmarked, which is what the table expects of
    // it there.
    if constexpr (kHoldsField<Owner, Dt>)
        return owner.template Field<Dt>().IsChangedByUser();
    else
        return false;
}

template <typename Dt>
struct Marks {
    static bool Own(PdColorManagementRecord const& record) {
        return MarkedIn<PdColorManagementRecord, Dt>(record);
    }
    // Looks the entry up without creating it, as the record is const. A copy that has no
    // configuration 7 counts as unmarked.
    static bool Entry(PdColorManagementRecord const& record) {
        auto const entry = record.ProfileSettings.find(7);
        return entry != record.ProfileSettings.end() &&
               MarkedIn<PdColorProfileSettings, Dt>(entry->second);
    }
};

struct KeepCheck {
    KeepCase c;
    bool (*own)(PdColorManagementRecord const&);
    bool (*entry)(PdColorManagementRecord const&);
};
// Derives the supplier and both readers from the one type, so they cannot disagree within a row.
// Only the name has to be matched to the type by hand, and a wrong one finds no control or the
// wrong one.
template <typename Dt>
KeepCheck Keeps(char const* name, KeptIn kept, bool leads = false, char const* radio = nullptr) {
    return {{name, kept, leads, radio, Supply<Dt>}, Marks<Dt>::Own, Marks<Dt>::Entry};
}

TEST_F(ColorManagementPanelTest, EachSettingsChangeIsKeptWhereItBelongsAndLeadsReapply) {
    using enum KeptIn;
    // Exactly five rows have `leads` set; a row that leaves it out expects the printer's values to
    // stay out of the record. A new setting on the page needs a row here, or nothing in this test
    // covers it.
    KeepCheck const kCases[] = {
        Keeps<DtColorManagement>("COLORMANAGEMENT", kNowhere, true, "MANUAL"),
        Keeps<DtColorConfigurationPresets>("COLORCONFIGURATIONPRESETS", kOwnField, true),
        Keeps<DtRGBConversion>("RGBCONVERSION", kOwnField, true, "SOURCE"),
        Keeps<DtRGBDeviceLinkProfileImage>("RGBDEVICELINKPROFILEIMAGE", kOwnField),
        Keeps<DtRGBDeviceLinkProfileGraphics>("RGBDEVICELINKPROFILEGRAPHICS", kOwnField),
        Keeps<DtRGBDeviceLinkProfileText>("RGBDEVICELINKPROFILETEXT", kOwnField),
        Keeps<DtRGBSourceProfile>("RGBSOURCEPROFILE", kOwnField),
        Keeps<DtRGBRenderingIntentImage>("RGBRENDERINGINTENTIMAGE", kOwnField),
        Keeps<DtRGBRenderingIntentGraphics>("RGBRENDERINGINTENTGRAPHICS", kOwnField),
        Keeps<DtRGBRenderingIntentText>("RGBRENDERINGINTENTTEXT", kOwnField),
        Keeps<DtCMYKConversion>("CMYKCONVERSION", kOwnField, true, "SIMULATION"),
        Keeps<DtCMYKDeviceLinkProfileImage>("CMYKDEVICELINKPROFILEIMAGE", kOwnField),
        Keeps<DtCMYKDeviceLinkProfileGraphics>("CMYKDEVICELINKPROFILEGRAPHICS", kOwnField),
        Keeps<DtCMYKDeviceLinkProfileText>("CMYKDEVICELINKPROFILETEXT", kOwnField),
        Keeps<DtCMYKSimulationProfile>("CMYKSIMULATIONPROFILE", kOwnField),
        Keeps<DtPaperSimulation>("PAPERSIMULATION", kOwnField),
        Keeps<DtDestinationProfile>("DESTINATIONPROFILE", kOwnField),
        Keeps<DtPaperTypeLink>("PAPERTYPELINK", kOwnField),
        Keeps<DtUseColorConfigurationSettings>("USECOLORCONFIGURATIONSETTINGS", kEntry, true),
        Keeps<DtToneCurveImage>("TONECURVEIMAGE", kByMode),
        Keeps<DtToneCurveTextGraphics>("TONECURVETEXTGRAPHICS", kByMode),
        Keeps<DtPureBlack>("PUREBLACK", kByMode),
        Keeps<DtBlackOverprint>("BLACKOVERPRINT", kByMode),
        Keeps<DtGrayReplacementRgb>("GRAYREPLACEMENTRGB", kByMode),
        Keeps<DtGrayReplacementCmyk>("GRAYREPLACEMENTCMYK", kByMode),
        Keeps<DtCompositeOverprint>("COMPOSITEOVERPRINT", kByMode),
        Keeps<DtSpotColor>("SPOTCOLOR", kByMode),
        Keeps<DtAlternativeColor>("ALTERNATIVECOLOR", kByMode),
        Keeps<DtUseEmbeddedProfileRgb>("USEEMBEDDEDPROFILERGB", kByMode),
        Keeps<DtUseEmbeddedProfileCmyk>("USEEMBEDDEDPROFILECMYK", kByMode),
        Keeps<DtRGBSimulation>("RGBSIMULATION", kByMode),
        Keeps<DtPdfxOutputIntent>("PDFXOUTPUTINTENT", kByMode),
    };
    // A plug-in call shows the PDF settings.
    app.SetLaunchFlags(kLaunchVask);
    OfferOffice();
    // A copy, not a reference: every case changes the live record, and each starts again from this
    // one.
    PdCoreData const start = Record();
    for (KeepCheck const& check : kCases) {
        KeepCase const& c = check.c;
        SCOPED_TRACE(c.name);
        // In Color Configuration mode with configuration 7 selected, the printer supplying the
        // setting, and a pure black of the printer's own (in its record and the configuration)
        // that only a re-application brings into the record.
        Close();
        // The record is put back while the panel is closed, and the printer's record is emptied as
        // well, so the marks and values of the last case cannot satisfy this one. The offered
        // configuration survives the reset, as the assertion on "7" confirms.
        Record() = start;
        Printer().Reset(nullptr);
        ASSERT_NE(Open(), nullptr);
        ASSERT_STREQ(Record().Member<DtColorConfigurationPresets>().Val(), "7");
        c.supply(Printer(), Record());
        // The next option after the record's own, wrapping at the end, so the two differ at the
        // start of each case. In the pure black case the two lines below replace what `supply` has
        // just written.
        auto const pureBlack = static_cast<unsigned char>(
            (Record().Member<DtPureBlack>().Val() + 1) % gc_dfPureBlack.optionCount);
        Printer().SetPureBlack(pureBlack);
        Printer().ProfileSettings[7].SetPureBlack(pureBlack);
        // A row that names a radio option is clicked. Otherwise a check box is looked for first
        // and a choice second, so the table need not say which of the two a setting has.
        if (c.radio != nullptr) {
            Click((std::string("COLORMANAGEMENT_RB_") + c.name + "_" + c.radio).c_str());
        } else if (auto* box = Find<wxCheckBox>(std::string("COLORMANAGEMENT_CHK_") + c.name)) {
            SendCheckEvent(box, !box->GetValue());
        } else {
            auto* choice = Find<PdCcChoice>(std::string("COLORMANAGEMENT_CH_") + c.name);
            ASSERT_NE(choice, nullptr) << "no control on the page";
            // Picks the entry that is already selected: the value stays the same, yet it counts as
            // the user's change and has to be marked.
            choice->SetSelection(choice->GetSelection(), true);
        }
        // By mode: as the mode stands after the change (the output intent turns it to Manual).
        bool const manual = Record().Member<DtColorManagement>() == PdColorManagement_e::kManual;
        // Spot colour in Color Configuration mode gives false here and true for the entry. The
        // output intent has turned the mode to Manual by now and gives the reverse. With kNowhere
        // both are false, so neither place may be marked.
        bool const inOwn = c.kept == kOwnField || (c.kept == kByMode && manual);
        bool const inEntry = c.kept == kEntry || (c.kept == kByMode && !manual);
        EXPECT_EQ(check.own(Printer()), inOwn) << "marked in the printer's field";
        EXPECT_EQ(check.own(m_panel->GetUserRecord()), inOwn) << "marked in the panel's field";
        EXPECT_EQ(check.entry(Printer()), inEntry) << "marked in the printer's configuration";
        EXPECT_EQ(check.entry(m_panel->GetUserRecord()), inEntry)
            << "marked in the panel's configuration";
        // Compared in both directions: a lead setting must bring the printer's pure black into the
        // record, and any other setting must leave the record's own.
        EXPECT_EQ(Record().Member<DtPureBlack>().Val() == pureBlack, c.leads)
            << "the printer's record re-applied";
    }
}

// Each of the thirteen optional settings whose value differs from the selected configuration's
// lights its own indicator and no other.
TEST_F(ColorManagementPanelTest, EachDifferingOptionalSettingLightsItsOwnIndicator) {
    // `differ` writes into the configuration's entry a value that is not the record's, and leaves
    // the record alone.
    struct Case {
        char const* name;
        void (*differ)(PdColorProfileSettings& entry, PdCoreData const& record);
    };
    Case const kCases[] = {
        {"BLACKOVERPRINT", Differ<DtBlackOverprint>},
        {"PUREBLACK", Differ<DtPureBlack>},
        {"COMPOSITEOVERPRINT", Differ<DtCompositeOverprint>},
        {"TONECURVEIMAGE", Differ<DtToneCurveImage>},
        {"TONECURVETEXTGRAPHICS", Differ<DtToneCurveTextGraphics>},
        {"GRAYREPLACEMENTRGB", Differ<DtGrayReplacementRgb>},
        {"GRAYREPLACEMENTCMYK", Differ<DtGrayReplacementCmyk>},
        {"SPOTCOLOR", Differ<DtSpotColor>},
        {"ALTERNATIVECOLOR", Differ<DtAlternativeColor>},
        {"USEEMBEDDEDPROFILERGB", Differ<DtUseEmbeddedProfileRgb>},
        {"USEEMBEDDEDPROFILECMYK", Differ<DtUseEmbeddedProfileCmyk>},
        {"RGBSIMULATION", Differ<DtRGBSimulation>},
        {"PDFXOUTPUTINTENT", Differ<DtPdfxOutputIntent>},
    };
    // The output intent counts in a plug-in call only.
    app.SetLaunchFlags(kLaunchVask);
    OfferOffice();
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        // An empty entry first: settings without a value are not compared, so the one written next
        // is the only possible difference. This also drops the black overprint that OfferOffice()
        // supplied.
        Printer().ProfileSettings[7] = PdColorProfileSettings();
        c.differ(Printer().ProfileSettings[7], Record());
        // The printer's record was changed directly, which sends the panel nothing, so the
        // comparison is asked for here.
        m_panel->UpdateDefaultsMatch();
        // Looks at all the indicators for each case, which would catch two that are swapped. Both
        // loops take references into the same array; with copies the addresses would never be
        // equal.
        for (Case const& other : kCases)
            EXPECT_EQ(Indicator(other.name), &other == &c ? 1 : 0) << other.name;
    }
}

TEST_F(ColorManagementPanelTest, ALeadChangeReappliesThePrintersValuesInTheSameStep) {
    Record().Member<DtColorManagement>().Set(PdColorManagement_e::kManual);
    Record().Member<DtRGBConversion>().Set(PdRGBConversion_e::kOff);
    // Not the configuration's own settings: the user's values win over the printer's.
    Record().Member<DtUseColorConfigurationSettings>().Set(
        PdUseColorConfigurationSettings_e::kFalse);
    Printer().SetRGBConversion(2);
    Printer().SetRGBRenderingIntentText(2);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(app.GetUndoSteps().empty()) << "opening the page adds no step";
    // A full copy from before the click, needed because the re-application overwrites the live
    // record.
    PdCoreData const before = Record();
    // If the record already held the printer's value, the check after the click would pass without
    // any re-application.
    ASSERT_NE(Text(), PdRGBRenderingIntentText_e::kSaturation);
    Click("COLORMANAGEMENT_RB_RGBCONVERSION_SOURCE");
    EXPECT_EQ(Text(), PdRGBRenderingIntentText_e::kSaturation) << "the printer's value";
    ASSERT_EQ(app.GetUndoSteps().size(), 1u);
    // The step holds the record as it was before the click, so undoing it restores the conversion
    // and the re-applied intent together.
    PdCoreData const& undone = app.GetUndoSteps().back().snapshot;
    EXPECT_TRUE(undone.Member<DtRGBConversion>() == PdRGBConversion_e::kOff);
    EXPECT_EQ(undone.Member<DtRGBRenderingIntentText>().Enum(),
              before.Member<DtRGBRenderingIntentText>().Enum())
        << "one step takes both back";
    EXPECT_TRUE(Printer().RGBConversion.IsChangedByUser()) << "the printer's value was left";
    // The user's own value is kept through the next re-application.
    Find<PdCcChoice>("COLORMANAGEMENT_CH_RGBRENDERINGINTENTTEXT")->SetSelection(1, true);
    EXPECT_TRUE(Printer().RGBRenderingIntentText.IsChangedByUser());
    // Two lead changes, each of which re-applies the printer's record. The printer's intent was 2
    // (kSaturation); the user's kPerceptual survives only because its field is marked.
    Click("COLORMANAGEMENT_RB_RGBCONVERSION_OFF");
    Click("COLORMANAGEMENT_RB_RGBCONVERSION_SOURCE");
    EXPECT_EQ(Text(), PdRGBRenderingIntentText_e::kPerceptual);
}

TEST_F(ColorManagementPanelTest, TheResultLineAndIndicatorsShowWhereTheSettingsDiffer) {
    OfferOffice();
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(ResultLine(), nullptr);
    // Replaced after the page was opened, so pure black is now the only value to compare and it
    // has not been applied to the record.
    Printer().ProfileSettings[7] = PdColorProfileSettings();
    Printer().ProfileSettings[7].SetPureBlack(2);
    m_panel->UpdateDefaultsMatch();
    EXPECT_TRUE(ResultLine()->IsShown());
    EXPECT_EQ(ResultLine()->GetLabel(),
              "The current settings do not match the Image Controller defaults.");
    EXPECT_EQ(ResultLine()->GetForegroundColour(), wxColour(255, 128, 0));
    EXPECT_EQ(Indicator("PUREBLACK"), 1);
    EXPECT_EQ(Indicator("BLACKOVERPRINT"), 0);
    // The user picks the very value the printer holds, 2. The change handler compares again by
    // itself, so the line turns to a match with no call to UpdateDefaultsMatch().
    Find<PdCcChoice>("COLORMANAGEMENT_CH_PUREBLACK")->SetSelection(2, true);
    EXPECT_EQ(ResultLine()->GetLabel(),
              "The current settings match the Image Controller defaults.");
    EXPECT_EQ(ResultLine()->GetForegroundColour(), wxColour(0, 211, 0));
    EXPECT_EQ(Indicator("PUREBLACK"), 0);
    Printer().ProfileSettings[7].SetSpotColor(1);
    Click("COLORMANAGEMENT_RB_COLORMANAGEMENT_MANUAL");
    EXPECT_EQ(Indicator("SPOTCOLOR"), 0) << "Manual mode shows no indicator";
    // Empties the printer's record without telling the panel; the click after it is what brings
    // the comparison about.
    Printer().Reset(nullptr);
    Click("COLORMANAGEMENT_RB_COLORMANAGEMENT_BYPROFILE");
    EXPECT_FALSE(ResultLine()->IsShown()) << "nothing to compare with";
}

TEST_F(ColorManagementPanelTest, GatherReadsThePrinterMarksTheResultAndAddsNoStep) {
    SNMPTEST_START(snmpd, ColorPrinter(3));
    ASSERT_NE(Open(), nullptr);
    // Points the application at the fixture only after the page is open, so the values checked
    // below come from the button and not from opening.
    app.GetDeviceAccessSettings() = V1Settings(snmpd->Port());
    PdCcSuccessFailurePanel* const mark = ResultMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->GetState(), 0);
    ClickGather();
    EXPECT_EQ(mark->GetState(), TvCcSuccessFailurePanel::kSuccess);
    EXPECT_TRUE(app.GetUndoSteps().empty()) << "neither opening nor reading adds a step";
    EXPECT_STREQ(Record().Member<DtColorConfigurationPresets>().Val(), "7");
    // The code 3 sent by the printer arrives as kTextGraphics, the value that SetPureBlack(2)
    // gives in the other tests; the code 2 of the second printer arrives as kText. The codes on
    // the wire are thus not the record's own numbers.
    EXPECT_EQ(Record().Member<DtPureBlack>().Enum(), PdPureBlack_e::kTextGraphics)
        << "the printer's value";
    EXPECT_EQ(Find<PdCcColorProfileChoice>("COLORMANAGEMENT_CH_TONECURVEIMAGE")->GetItemCount(),
              2u);
    EXPECT_TRUE(ResultLine()->IsShown());
    EXPECT_EQ(ResultLine()->GetForegroundColour(), wxColour(0, 211, 0));
    // Taken after the first reading, so the later comparison counts what the pick adds and shows
    // that a failed reading adds nothing.
    std::size_t const steps = app.GetUndoSteps().size();
    m_panel->RefreshPanel(false);
    EXPECT_EQ(mark->GetState(), 0) << "a refresh clears the mark";

    // The user's value is kept until the next reading, which drops it.
    Find<PdCcChoice>("COLORMANAGEMENT_CH_PUREBLACK")->SetSelection(0, true);
    EXPECT_TRUE(m_panel->GetUserRecord().ProfileSettings.at(7).PureBlack.IsChangedByUser());
    // Stops the printer, so the next reading fails.
    snmpd.reset();
    ClickGather();
    EXPECT_EQ(mark->GetState(), TvCcSuccessFailurePanel::kFailure);
    // The user's values go even though nothing was read in their place; a failed Gather is not a
    // way to keep them.
    EXPECT_FALSE(m_panel->GetUserRecord().HasAnyValue()) << "dropped all the same";
    EXPECT_EQ(app.GetUndoSteps().size(), steps + 1) << "only the user's pick";

    SNMPTEST_START(changed, ColorPrinter(2));
    app.GetDeviceAccessSettings() = V1Settings(changed->Port());
    // The failed reading now lies an hour back on the test's clock, so the printer is asked again.
    // Without this the click could still fall in the time it is left alone.
    m_later = std::chrono::hours(1);
    ClickGather();
    EXPECT_EQ(mark->GetState(), TvCcSuccessFailurePanel::kSuccess);
    EXPECT_EQ(Record().Member<DtPureBlack>().Enum(), PdPureBlack_e::kText);
}

TEST_F(ColorManagementPanelTest, ReadOnlyDisablesGatherAndALoadThatDiscardsDropsTheMarks) {
    // Set before the page opens, so that the button comes up disabled.
    app.SetLaunchFlags(PdLaunchFlags(kLaunchReadOnly));
    OfferOffice();
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Find("COLORMANAGEMENT_BTN_GATHER")->IsEnabled());
    // A native click on a disabled button would not arrive at all. This event goes straight to the
    // handlers, so the mark has to stay at 0 even then.
    ClickGather();
    EXPECT_EQ(ResultMark()->GetState(), 0) << "a click does nothing";
    app.SetLaunchFlags(PdLaunchFlags(kLaunchNone));

    Record().Member<DtColorManagement>().Set(PdColorManagement_e::kManual);
    Record().Member<DtRGBConversion>().Set(PdRGBConversion_e::kSource);
    // The printer's 2 is kSaturation, while the pick below takes entry 1. The value found at the
    // end therefore tells whose setting won.
    Printer().SetRGBRenderingIntentText(2);
    Find<PdCcChoice>("COLORMANAGEMENT_CH_RGBRENDERINGINTENTTEXT")->SetSelection(1, true);
    ASSERT_TRUE(Printer().RGBRenderingIntentText.IsChangedByUser());
    m_panel->OnCoreDataLoaded(false);
    EXPECT_TRUE(Printer().RGBRenderingIntentText.IsChangedByUser()) << "kept";
    // The marks have to go before the printer's values are applied again: a field still marked
    // would keep the user's value, and the intent would not return to kSaturation.
    m_panel->OnCoreDataLoaded(true);
    EXPECT_FALSE(Printer().RGBRenderingIntentText.IsChangedByUser());
    EXPECT_FALSE(m_panel->GetUserRecord().RGBRenderingIntentText.HasValue());
    EXPECT_EQ(Text(), PdRGBRenderingIntentText_e::kSaturation) << "re-applied";
}

using ColorManagementInMainDialogTest = MainDialogTest;

TEST_F(ColorManagementInMainDialogTest, EveryPageFitsTheDialogInEnglishAndGerman) {
    struct Case {
        PdLanguage_e language;
        char const* name;
    };
    Case const kCases[] = {{PdLanguage_USEnglish, "en"}, {PdLanguage_German, "de"}};
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->SelectPanel(dialog->FindPanelEntry(PdPanelName::kColorManagement)));
    Base4Panels* const panel = dialog->GetCurrentPanel();
    // Confirms that the dialog's entry really opened this panel, before its notebook is looked up
    // by name.
    ASSERT_NE(dynamic_cast<ColorManagementPanel*>(panel), nullptr);
    auto* const notebook = dynamic_cast<wxNotebook*>(
        wxWindow::FindWindowByName("COLORMANAGEMENT_NTB_COLORMANAGEMENT", panel));
    ASSERT_NE(notebook, nullptr);
    for (Case const& c : kCases) {
        app.ChangeLanguage(c.language);
        for (std::size_t page = 0; page < notebook->GetPageCount(); ++page) {
            notebook->ChangeSelection(page);
            // The dialog is laid out again for each page and language, since the room a caption
            // needs changes with both.
            dialog->Layout();
            EXPECT_TRUE(guitest::WaitForLayout(notebook->GetPage(page)));
            std::vector<std::string> clipped;
            PdCollectClippedWindows(notebook->GetPage(page),
                                    notebook->GetPage(page)->GetScreenRect(), "", clipped);
            // Compares with an empty list instead of testing the size, so that a failure prints
            // the names of the clipped windows.
            EXPECT_EQ(clipped, std::vector<std::string>{}) << c.name << " page " << page;
            guitest::SaveScreenshot(
                "main-dialog-color-management-" + std::to_string(page + 1) + "-" + c.name, dialog);
        }
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
}

// The windows a user sees on the page, boxes and the windows that only hold others left out.
void CollectShownControls(wxWindow* window, std::vector<wxWindow*>& controls) {
    // Goes through the children depth first and adds to `controls`, which the caller supplies and
    // which is not cleared here.
    for (wxWindow* child : window->GetChildren()) {
        // A hidden child is skipped with everything below it. Top-level windows can be children of
        // a control too, but they do not lie on the page.
        if (!child->IsShownOnScreen() || child->IsTopLevel()) continue;
        // Only windows without children are taken. A static box is left out because its rectangle
        // surrounds other controls and would overlap the icon; the walk still goes into any
        // children it has.
        if (child->GetChildren().empty() && !child->IsKindOf(wxCLASSINFO(wxStaticBox)))
            controls.push_back(child);
        CollectShownControls(child, controls);
    }
}

// The rules fill the simulation and printer profiles while the RGB tab is open: once the user
// opens their tabs, each profile's icon sits on the profile's row (its middle on the choice's
// middle) and covers no other control, its label's end among them.
TEST_F(ColorManagementInMainDialogTest, AnIconOnATabOpenedAfterTheRuleSitsBesideItsRow) {
    struct Case {
        std::size_t tab;
        char const* choice;
    };
    Case const kCases[] = {{1, "COLORMANAGEMENT_CH_CMYKSIMULATIONPROFILE"},
                           {2, "COLORMANAGEMENT_CH_DESTINATIONPROFILE"}};
    app.ChangeLanguage(PdLanguage_German);
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->SelectPanel(dialog->FindPanelEntry(PdPanelName::kColorManagement)));
    Base4Panels* const panel = dialog->GetCurrentPanel();
    auto* const notebook = dynamic_cast<wxNotebook*>(
        wxWindow::FindWindowByName("COLORMANAGEMENT_NTB_COLORMANAGEMENT", panel));
    ASSERT_NE(notebook, nullptr);
    // Keeps the first tab in front while the rule runs, so both profile rows are on pages not
    // shown at that moment. That is the situation under test.
    notebook->ChangeSelection(0);
    EXPECT_TRUE(guitest::WaitForPaint(dialog));
    // The case depends on this setting being off, so it is asserted here and a changed default
    // fails at once with a clear cause.
    ASSERT_TRUE(app.GetCoreData().Member<DtPaperTypeLink>() == PdPaperTypeLink_e::kFalse);
    app.SetValueWithUndo<DtCMYKConversion>(PdCMYKConversion_e::kSimulation);
    guitest::WaitForIdle();
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.choice);
        notebook->ChangeSelection(c.tab);
        EXPECT_TRUE(guitest::WaitForPaint(dialog));
        guitest::WaitForIdle();
        wxWindow* const choice = wxWindow::FindWindowByName(c.choice, panel);
        // The icon is found through the choice's window name with "_ICON" added, so the two names
        // have to stay in step.
        wxWindow* const icon = wxWindow::FindWindowByName(wxString(c.choice) + "_ICON", panel);
        ASSERT_NE(choice, nullptr);
        ASSERT_NE(icon, nullptr);
        ASSERT_TRUE(icon->IsShownOnScreen()) << "the rules changed the profile";
        wxRect const row = choice->GetScreenRect();
        wxRect const shown = icon->GetScreenRect();
        // An icon at y 100 with height 16 has its middle at 108. A row at y 98 with height 21
        // reaches from 98 to 118 and has its middle at 108 too, so the difference is 0; up to 2
        // pixels are allowed for rounding.
        int const middle = shown.y + shown.height / 2;
        EXPECT_GE(middle, row.GetTop());
        EXPECT_LE(middle, row.GetBottom());
        EXPECT_NEAR(middle, row.y + row.height / 2, 2) << "centred on the row";
        std::vector<wxWindow*> controls;
        CollectShownControls(notebook->GetPage(c.tab), controls);
        for (wxWindow* const control : controls) {
            // The icon is among the collected controls and would overlap itself. Its own choice is
            // not skipped, so the icon must lie beside the choice and not on it.
            if (control == icon) continue;
            EXPECT_FALSE(shown.Intersects(control->GetScreenRect())) << control->GetName();
        }
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
}

}  // namespace
