#include "wxUI/panels/forms/forms_panel.h"

#include <wx/button.h>

#include <functional>
#include <string>
#include <vector>

#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"
#include "core/model/feature_id.h"
#include "device/device_access_settings.h"
#include "wxUI/binding/panel_testing/sized_copy.h"
#include "wxUI/binding/panels.h"
#include "wxUI/binding/radio_button.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/panels/forms/forms_panel_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/testing/gui_harness.h"
#include "wxUI/testing/tool_tips.h"

namespace {

using formstest::FormsPanelTest;

// 7 fits the job (1200 dpi, fixed, colour in an Auto job); 8 is 600 dpi; 9 is grey scale.
constexpr char kThreeForms[] =
    "9\tGrey\t2\tA4\t1200\t8\tGray\r\n"
    "7\tLetterhead\t3\tA4\t1200\t8\tColor\r\n"
    "8\tLow\t1\tA5\t600\t8\tColor\r\n";

struct FormGroup {
    char const* choice;
    PdCoreDataMember const& id;
    PdCoreDataMember const& pages;
    PdCoreDataMember const& resolution;
    PdCoreDataMember const& screening;
    PdCoreDataMember const& colour;
};

FormGroup const kGroups[] = {
    {"FORMS_CH_JOBFORM", PdGetCoreDataMember<DtJobForm>(),
     PdGetCoreDataMember<DtJobFormPageCount>(), PdGetCoreDataMember<DtJobFormResolution>(),
     PdGetCoreDataMember<DtJobFormScreeningMode>(), PdGetCoreDataMember<DtJobFormColorMode>()},
    {"FORMS_CH_PREPEND", PdGetCoreDataMember<DtPrepend>(),
     PdGetCoreDataMember<DtPrependPageCount>(), PdGetCoreDataMember<DtPrependResolution>(),
     PdGetCoreDataMember<DtPrependScreeningMode>(), PdGetCoreDataMember<DtPrependColorMode>()},
    {"FORMS_CH_APPEND", PdGetCoreDataMember<DtAppend>(), PdGetCoreDataMember<DtAppendPageCount>(),
     PdGetCoreDataMember<DtAppendResolution>(), PdGetCoreDataMember<DtAppendScreeningMode>(),
     PdGetCoreDataMember<DtAppendColorMode>()},
};

class FormChoicesTest : public FormsPanelTest {
protected:
    unsigned long long Stored(PdCoreDataMember const& member) {
        return PdBoundSetting::Record(member).GetNumber(app);
    }
    std::vector<unsigned long long> Group(FormGroup const& group) {
        return {Stored(group.id), Stored(group.pages), Stored(group.resolution),
                Stored(group.screening), Stored(group.colour)};
    }
    static std::vector<unsigned long long> NoForm() { return {0xFFFFFFFFull, 0, 2, 2, 3}; }
    static void Pick(PdCcFormChoice* choice, unsigned index) {
        choice->SetSelection(static_cast<int>(index), true);
    }
};

TEST_F(FormChoicesTest, EveryChoiceListsTheStoredFormsInIdOrderAndGreysThoseTheJobCannotUse) {
    ServeList(kThreeForms);
    ASSERT_NE(Open(), nullptr);
    EXPECT_GE(formstest::FormsPanelTest::RequestsTo(formstest::kListPath), 2u)
        << "fetched when made and when shown";
    auto* result = Find<PdCcSuccessFailurePanel>("FORMS_PNL_RESULT");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetState(), TvCcSuccessFailurePanel::kSuccess);
    for (FormGroup const& group : kGroups) {
        SCOPED_TRACE(group.choice);
        PdCcFormChoice* choice = Choice(group.choice);
        ASSERT_NE(choice, nullptr);
        ASSERT_EQ(choice->GetCount(), 4u);
        EXPECT_EQ(choice->GetString(0), "Off");
        EXPECT_EQ(choice->GetSelection(), 0) << "no form stored";
        EXPECT_EQ(choice->GetString(1), "Letterhead");
        EXPECT_EQ(choice->GetString(2), "Low");
        EXPECT_EQ(choice->GetString(3), "Grey");
        EXPECT_FALSE(choice->IsValueDisabled(7));
        EXPECT_TRUE(choice->IsValueDisabled(8)) << "600 dpi";
        EXPECT_TRUE(choice->IsValueDisabled(9)) << "grey scale in an Auto job";
        EXPECT_EQ(choice->GetItemToolTip(1).ToStdString(wxConvUTF8),
                  "Pages: 3\nPage Size: A4\nResolution: 1200 dpi\nOutput Color: Color\n"
                  "Screen Type: Fixed Screen");
    }
}

TEST_F(FormChoicesTest, APickStoresTheFormsFiveSettingsInOneUndoStepAndOffStoresNoForm) {
    ServeList(kThreeForms);
    ASSERT_NE(Open(), nullptr);
    for (FormGroup const& group : kGroups) {
        SCOPED_TRACE(group.choice);
        PdCcFormChoice* choice = Choice(group.choice);
        ASSERT_NE(choice, nullptr);
        app.ClearUndoSteps();
        Pick(choice, 1);
        EXPECT_EQ(Group(group), (std::vector<unsigned long long>{7, 3, 1, 0, 1}));
        EXPECT_EQ(app.GetUndoSteps().size(), 1u);
        EXPECT_EQ(m_panel->GetPreview().pForm != nullptr ? m_panel->GetPreview().pForm->id : -1, 7)
            << "the pick is previewed";

        // The form's details changed on the printer: picking it again takes them.
        ServeList("7\tLetterhead\t5\tA3\t1200\t8\tColor\n");
        m_panel->RefreshForms(true);
        ASSERT_EQ(choice->GetSelection(), 1);
        Pick(choice, 1);
        EXPECT_EQ(Group(group), (std::vector<unsigned long long>{7, 5, 1, 0, 1}));

        Pick(choice, 0);
        EXPECT_EQ(Group(group), NoForm());
        ServeList(kThreeForms);
        m_panel->RefreshForms(true);
    }
}

TEST_F(FormChoicesTest, AChangedResolutionOrColourReappliesTheListWithoutAskingThePrinter) {
    ServeList(kThreeForms);
    ASSERT_NE(Open(), nullptr);
    PdCcFormChoice* choice = Choice("FORMS_CH_JOBFORM");
    ASSERT_NE(choice, nullptr);
    Pick(choice, 1);
    ASSERT_EQ(Stored(kGroups[0].id), 7u);
    Web().ClearRequests();

    app.SetValueWithUndo<DtColorMode>(PdColorMode_e::kGrayScale);
    EXPECT_FALSE(choice->IsValueDisabled(9)) << "a grey form fits a grey job";
    EXPECT_TRUE(choice->IsValueDisabled(7)) << "a colour form does not";
    EXPECT_EQ(choice->GetSelection(), 0);
    EXPECT_EQ(Stored(kGroups[0].id), 0xFFFFFFFFull) << "the unusable form is no longer stored";

    app.SetValueWithUndo<DtColorMode>(PdColorMode_e::kAuto);
    app.SetValueWithUndo<DtResolution>(PdResolution_e::k600dpi);
    EXPECT_FALSE(choice->IsValueDisabled(8));
    EXPECT_TRUE(choice->IsValueDisabled(7));
    EXPECT_EQ(RequestsTo(formstest::kListPath), 0u);
}

TEST_F(FormChoicesTest, ARefetchedShorterListFollowsIdsAndDropsADeletedForm) {
    ServeList(kThreeForms);
    ASSERT_NE(Open(), nullptr);
    PdCcFormChoice* choice = Choice("FORMS_CH_PREPEND");
    ASSERT_NE(choice, nullptr);
    Pick(choice, 1);
    ServeList("3\tCover\t1\tA4\t1200\t8\tColor\n7\tLetterhead\t3\tA4\t1200\t8\tColor\n");
    auto* gather = Find<wxButton>("FORMS_BTN_GATHER");
    ASSERT_NE(gather, nullptr);
    EXPECT_EQ(gather->GetLabel(), "Acquire Form Data");
    guitest::Click(gather);
    EXPECT_TRUE(guitest::WaitUntil([&] { return choice->GetCount() == 3u; }));
    EXPECT_EQ(choice->GetString(1), "Cover");
    EXPECT_EQ(choice->GetSelection(), 2) << "the selection follows the id";
    EXPECT_EQ(Stored(kGroups[1].id), 7u);

    ServeList("3\tCover\t1\tA4\t1200\t8\tColor\n");
    m_panel->RefreshForms(true);
    EXPECT_EQ(choice->GetCount(), 2u);
    EXPECT_EQ(choice->GetSelection(), 0);
    EXPECT_EQ(Group(kGroups[1]), NoForm()) << "the deleted form is no longer stored";
}

TEST_F(FormChoicesTest, AnUnreachablePrinterKeepsTheStoredFormsUntilItAnswers) {
    Record().Member<DtJobForm>().Set(static_cast<PdJobForm_e>(7));
    Record().Member<DtJobFormPageCount>().Set(3);
    PdFormRanges_t entries(1);
    entries.front().m_value = 12;
    entries.front().m_ranges = {PdPageRange(2, 4)};
    ASSERT_TRUE(PdEncodeFromList(entries, Record().Member<DtPageSpecificForms>().Data(),
                                 DtPageSpecificForms::kSize, nullptr));
    StopPrinter();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Find<PdCcSuccessFailurePanel>("FORMS_PNL_RESULT")->GetState(),
              TvCcSuccessFailurePanel::kFailure);
    PdCcFormChoice* choice = Choice("FORMS_CH_JOBFORM");
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND) << "a form not known to be missing";
    EXPECT_EQ(Stored(kGroups[0].id), 7u);
    EXPECT_EQ(Stored(kGroups[0].pages), 3u);
    m_panel->PageFormsChanged();
    PdFormRanges_t kept;
    ASSERT_TRUE(PdDecodeToList(Record().Member<DtPageSpecificForms>().Val(),
                               DtPageSpecificForms::kSize, kept));
    ASSERT_EQ(kept.size(), 1u) << "an edit keeps entries of forms not known yet";
    EXPECT_EQ(kept.front().m_value, 12u);

    FailList();
    RestartPrinter();
    m_panel->RefreshForms(true);
    EXPECT_EQ(Stored(kGroups[0].id), 7u) << "an error page is no list";

    ServeList(kThreeForms);
    m_panel->RefreshForms(true);
    EXPECT_EQ(choice->GetSelection(), 1);
    EXPECT_EQ(Stored(kGroups[0].id), 7u);
    ServeList("8\tLow\t1\tA5\t600\t8\tColor\n");
    m_panel->RefreshForms(true);
    EXPECT_EQ(Group(kGroups[0]), NoForm()) << "the answer shows the form missing";
}

// The cross after a failed fetch says under the pointer, in the window's language, what failed
// and where to act; an answer takes the reason away with the cross.
TEST_F(FormChoicesTest, AFailedFetchSaysWhyUnderThePointer) {
    ServeList(kThreeForms);
    ASSERT_NE(Open(), nullptr);
    app.ChangeLanguage(PdLanguage_German);
    auto* const gather = Find<wxButton>("FORMS_BTN_GATHER");
    auto* const result = Find<PdCcSuccessFailurePanel>("FORMS_PNL_RESULT");
    ASSERT_NE(gather, nullptr);
    ASSERT_NE(result, nullptr);
    auto const text = [this](unsigned long id) { return app.LocalizeFeature(id).utf8_string(); };
    struct Case {
        char const* name;
        std::function<void()> printer;
        std::vector<std::string> said;  // parts of the reason
    };
    Case const cases[] = {
        {"no address",
         [this] { app.GetDeviceAccessSettings() = DeviceAccessSettings(); },
         {text(L10N_MAIN_BTN_OPTIONS) + " > " + text(L10N_OPTIONS_PNL_DRIVER),
          text(L10N_OPT_TARGETRIPMODE_MANUAL), "Druckers ein."}},
        {"no answer", [this] { StopPrinter(); }, {"127.0.0.1", "nicht geantwortet"}},
    };
    for (Case const& c : cases) {
        c.printer();
        guitest::Click(gather);
        ASSERT_TRUE(guitest::WaitUntil([&] {
            return result->GetState() == TvCcSuccessFailurePanel::kFailure;
        })) << c.name;
        std::string const shown = guitest::HoverToolTip(result);
        EXPECT_EQ(shown, result->GetToolTipText().utf8_string()) << c.name;
        for (std::string const& part : c.said)
            EXPECT_NE(shown.find(part), std::string::npos) << c.name << ": " << shown;
        guitest::SaveScreenshot(std::string("forms-failure-") + c.name, m_panel);
        guitest::MoveMouse(m_panel, wxPoint(1, 1));
        RestartPrinter();
        ServeList(kThreeForms);
        guitest::Click(gather);
        ASSERT_TRUE(guitest::WaitUntil([&] {
            return result->GetState() == TvCcSuccessFailurePanel::kSuccess;
        })) << c.name;
        EXPECT_TRUE(result->GetToolTipText().empty()) << c.name << ": a success has no reason";
    }
}

TEST_F(FormChoicesTest, HostileListsGiveFormsOnlyForWholeLinesWithinRange) {
    struct Case {
        char const* name;
        std::string list;
        std::vector<unsigned> ids;  // as the job-form choice lists them
    };
    Case const kCases[] = {
        {"missing fields; runs of tabs are one", "12\tLogo\n14\t\t\t2\n13\tLogo\t\t3\n", {13}},
        {"ids of 2^32 and beyond and the no-form id",
         "4294967296\tWrap\t1\n4294967297\tWrap\t1\n4294967295\tNone\t1\n5\tFive\t1\n",
         {5}},
        {"duplicates keep the first", "5\tFirst\t1\n5\tSecond\t2\n", {5}},
        {"a megabyte line", std::string(1 << 20, 'x') + "\n6\tSix\t1\n", {6}},
        {"negative page counts", "7\tMinus\t-2\n", {}},
    };
    ASSERT_NE(Open(), nullptr);
    PdCcFormChoice* choice = Choice("FORMS_CH_JOBFORM");
    ASSERT_NE(choice, nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        ServeList(c.list);
        m_panel->RefreshForms(true);
        std::vector<unsigned> ids;
        for (unsigned k = 1; k < choice->GetCount(); ++k)
            ids.push_back(PdFormId(choice->GetForm(k)));
        EXPECT_EQ(ids, c.ids);
    }
    ServeList("5\tFirst\t1\n5\tSecond\t2\n");
    m_panel->RefreshForms(true);
    EXPECT_EQ(choice->GetString(1), "First");
}

TEST_F(FormChoicesTest, TheGeneralPanelsCopyHasTheRefreshButtonAndFollowsThePanel) {
    ServeList(kThreeForms);
    ASSERT_NE(Open(), nullptr);
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(600, 40));
    PanelControlData copy =
        PdSizedCopy(m_panel->BindFeature(PdFeatureIdOf<DtJobForm>(), other, {}));
    auto* choice = dynamic_cast<PdCcFormChoice*>(copy.control);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetMinSize().GetWidth(), 200);
    ASSERT_EQ(choice->GetCount(), 4u);
    ASSERT_EQ(copy.extraItems.size(), 1u);
    for (wxSizerItem* item : copy.extraItems) {
        delete item;
    }
    wxWindow* button = wxWindow::FindWindowByName("button", other);
    ASSERT_NE(button, nullptr);

    Pick(choice, 1);
    EXPECT_EQ(Stored(kGroups[0].id), 7u);
    EXPECT_EQ(Choice("FORMS_CH_JOBFORM")->GetSelection(), 1) << "the panel's own follows";

    ServeList("3\tCover\t1\tA4\t1200\t8\tColor\n7\tLetterhead\t3\tA4\t1200\t8\tColor\n");
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    EXPECT_EQ(choice->GetCount(), 3u) << "the button fetches and refills every choice";
    EXPECT_EQ(Choice("FORMS_CH_APPEND")->GetCount(), 3u);
    EXPECT_EQ(choice->GetSelection(), 2);
}

TEST_F(FormChoicesTest, TheRepeatModeIsButtonsOnThePanelAndAChoiceWithItsRangeElsewhere) {
    ServeList(kThreeForms);
    ASSERT_NE(Open(), nullptr);
    for (char const* name :
         {"FORMS_RB_FORMREPEATMODE_OFF", "FORMS_RB_FORMREPEATMODE_ON",
          "FORMS_RB_FORMPRINTPATTERN_REPEATED", "FORMS_RB_FORMPRINTPATTERN_ONCE"})
        EXPECT_NE(Find<PdCcRadioButton>(name), nullptr) << name;
    unsigned long const repeat = PdFeatureIdOf<DtFormRepeatMode>();
    struct Case {
        PanelFeatureListFlags_e request;
        bool listed;
    };
    for (Case const c :
         {Case{kPanelFeaturesCustomizable, true}, Case{kPanelFeaturesBound, false}}) {
        std::list<PanelFeatureEntry> features;
        m_panel->GetPanelFeatures(features, c.request);
        bool const listed =
            std::any_of(features.begin(), features.end(),
                        [&](PanelFeatureEntry const& e) { return e.featureId == repeat; });
        EXPECT_EQ(listed, c.listed) << c.request;
    }
    Record().Member<DtFormRepeatToPage>().SetVal(60000);
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(600, 40));
    PanelControlData copy = PdSizedCopy(m_panel->BindFeature(repeat, other, {}));
    EXPECT_NE(dynamic_cast<PdCcChoice*>(copy.control), nullptr);
    // The range's spin, with its label where the range's label has a text (a page count has no
    // unit text, so no unit); the mode's icon and the range's own.
    bool const labelled = !app.LocalizeFeature(static_cast<unsigned long>(app.GetFeatureLabelId(
                                                   PdFeatureIdOf<DtFormRepeatToPage>())))
                               .empty();
    ASSERT_EQ(copy.extraItems.size(), labelled ? 2u : 1u);
    EXPECT_NE(dynamic_cast<PdCcSpinCtrl*>(copy.extraItems.back()->GetWindow()), nullptr);
    EXPECT_EQ(copy.extraWindows.size(), 2u);
    PdCcSpinCtrl* spin = nullptr;
    for (wxWindow* child : other->GetChildren())
        if (auto* found = dynamic_cast<PdCcSpinCtrl*>(child)) spin = found;
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->GetValue(), static_cast<int>(gc_dfFormRepeatToPage.defaultValue))
        << "a stored range outside the feature's shows its default";
    EXPECT_EQ(spin->GetUnitLabelWindow(), nullptr) << "a page count has no unit text";
    for (wxSizerItem* item : copy.extraItems) delete item;
}

// On the page the repeat mode is its two buttons, and the spin of the range carries the mode's
// constraint icon at its right.
TEST_F(FormChoicesTest, TheRepeatRangeOnThePanelHearsItsSettingsUnderTheModesIcon) {
    ServeList(kThreeForms);
    Record().Member<DtFormRepeatMode>().Set(PdFormRepeatMode_e::kOn);
    ASSERT_NE(Open(), nullptr);
    PdDataTrait const& mode = Record().Member<DtFormRepeatMode>();
    struct Case {
        char const* control;
        PdDataTrait const& heard;
    };
    Case const kCases[] = {
        {"FORMS_RB_FORMREPEATMODE_OFF", mode},
        {"FORMS_RB_FORMREPEATMODE_ON", mode},
        {"FORMS_SPIN_FORMREPEATTOPAGE", Record().Member<DtFormRepeatToPage>()},
    };
    for (Case const& c : kCases) {
        wxWindow* const control = Find(c.control);
        ASSERT_NE(control, nullptr) << c.control;
        EXPECT_TRUE(PdIsTraitInTraits(PdWatchedBy(app, control), c.heard)) << c.control;
    }
    auto* const spin = Find<PdCcSpinCtrl>("FORMS_SPIN_FORMREPEATTOPAGE");
    PdCcConstraintIcon const* const icon = PdConstraintIconOf(m_panel, spin);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetPlacement().Get(), kIconRightCentred.Get());
    ASSERT_EQ(icon->GetStates().size(), 1u);
    EXPECT_EQ(&icon->GetStates().begin()->first.Trait(), &mode) << "the mode's icon";
    ASSERT_TRUE(spin->IsEnabled()) << "the range follows a repeat that is on";
    app.ClearUndoSteps();
    TypeNumber(spin, "12");
    ASSERT_TRUE(
        guitest::WaitUntil([&] { return Record().Member<DtFormRepeatToPage>().Val() == 12; }));
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);
}

// For a plug-in host the page asks its host to hide its button, as the program; otherwise it
// asks nothing.
TEST_F(FormChoicesTest, APlugInHostIsAskedToHideTheButton) {
    using Asked = std::vector<PdPanelTestHost::ShownPanel>;
    struct Case {
        PdLaunchFlags_e flags;
        Asked asked;
    };
    Case const kCases[] = {
        {kLaunchNone, {}},
        {kLaunchVask, {{PdPanelName::kForms, false, PdPanelShownBy::kProgram}}},
    };
    ServeList(kThreeForms);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.flags);
        app.SetLaunchFlags(PdLaunchFlags(c.flags));
        ASSERT_NE(PdPanelTest::Open(Opening::kMade), nullptr);
        EXPECT_EQ(m_host->GetShownPanels(), c.asked);
    }
}

TEST_F(FormChoicesTest, TheOffItemFollowsTheLanguage) {
    ServeList(kThreeForms);
    ASSERT_NE(Open(), nullptr);
    app.ChangeLanguage(PdLanguage_German);
    for (FormGroup const& group : kGroups) {
        PdCcFormChoice* choice = Choice(group.choice);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->GetString(0), app.LocalizeFeature(choice->GetNoFormTextId()));
        EXPECT_NE(choice->GetString(0), "Off") << group.choice;
        EXPECT_EQ(choice->GetSelection(), 0);
    }
}

}  // namespace
