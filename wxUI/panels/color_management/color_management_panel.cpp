/*
 * Binds the colour management settings to their controls and remembers in m_record which values
 * the user changed, so that applying the printer's record again keeps them. The kColorRows table
 * drives the work: the base class binds its rows, AttachHandlers adds the handlers a row's keeping
 * asks for, and flagged rows get mismatch indicators. OnSettingChanged records a change, and
 * OnSettingReapply applies the printer's record again after a lead setting. Both can lead to
 * UpdateDefaultsMatch, which compares the settings with the printer's record. While OnGather reads
 * the printer, m_nUpdating holds back the recording and the comparison.
 */
#include "wxUI/panels/color_management/color_management_panel.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/mismatch_panel.h"
#include "wxUI/binding/notebook.h"
#include "wxUI/binding/panel_controls.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panels.h"
#include "wxUI/binding/printer_read_result.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/color_management/color_management_marks.h"
#include "wxUI/panels/color_management/color_profile_choice.h"

wxIMPLEMENT_DYNAMIC_CLASS(ColorManagementPanel, Base4Panels);

namespace {

template <typename Dt>
constexpr PdPanelRow Profile() {
    return PdChoiceRow<Dt, PdCcColorProfileChoice>();
}

// A row of the page with what the panel does beside binding it: how it keeps the user's change,
// and whether a mismatch indicator ("COLORMANAGEMENT_PNL_MISMATCH_<NAME>") marks the setting
// where it differs from the printer's configuration.
struct ColorRow {
    PdPanelRow row;
    PdColorKeeping keeping{};
    bool indicated = false;

    constexpr ColorRow Indicated() const {
        ColorRow marked = *this;
        marked.indicated = true;
        return marked;
    }
};

// The row of Dt's setting with its keeping; a row of another setting does not compile.
template <typename Dt>
constexpr ColorRow Kept(PdPanelRow row, PdColorKeeping keeping) {
    // A throw that is reached in a constant expression is an error, so a wrong pairing in the
    // constexpr table stops the build. Own for DtSpotColor around a row for DtPureBlack would
    // reach it, because the two feature ids differ.
    if (row.featureId != PdFeatureIdOf<Dt>()) throw "the row is not the setting's";
    return {row, keeping};
}
template <typename Dt>
constexpr ColorRow Own(PdPanelRow row) {
    return Kept<Dt>(row, PdKeptInOwnField<Dt>());
}
template <typename Dt>
constexpr ColorRow ByMode(PdPanelRow row) {
    return Kept<Dt>(row, PdKeptByMode<Dt>());
}
template <typename Dt>
constexpr ColorRow Lead(ColorRow row) {
    // Passing the row's keeping on preserves the keep function set by Own; the default argument
    // would replace it with null. Dt must name the row's own setting, since the ids are compared
    // in Kept and not here.
    row.keeping = PdLeadKeeping<Dt>(row.keeping);
    return row;
}

// The mode and the two conversions are radio buttons here (bound by Initialize) and choices on
// another parent; black overprint is listed between pure black and grey replacement.
constexpr ColorRow kColorRows[] = {
    Lead<DtColorManagement>(Kept<DtColorManagement>(
        PdChoiceRow<DtColorManagement>().Lists(kPanelFeaturesCustomizable), {})),
    Lead<DtColorConfigurationPresets>(
        Own<DtColorConfigurationPresets>(Profile<DtColorConfigurationPresets>())),
    Lead<DtRGBConversion>(
        Own<DtRGBConversion>(PdChoiceRow<DtRGBConversion>().Lists(kPanelFeaturesCustomizable))),
    Own<DtRGBDeviceLinkProfileImage>(Profile<DtRGBDeviceLinkProfileImage>()),
    Own<DtRGBDeviceLinkProfileGraphics>(Profile<DtRGBDeviceLinkProfileGraphics>()),
    Own<DtRGBDeviceLinkProfileText>(Profile<DtRGBDeviceLinkProfileText>()),
    Own<DtRGBSourceProfile>(Profile<DtRGBSourceProfile>()),
    Own<DtRGBRenderingIntentImage>(PdChoiceRow<DtRGBRenderingIntentImage>()),
    Own<DtRGBRenderingIntentGraphics>(PdChoiceRow<DtRGBRenderingIntentGraphics>()),
    Own<DtRGBRenderingIntentText>(PdChoiceRow<DtRGBRenderingIntentText>()),
    Lead<DtCMYKConversion>(
        Own<DtCMYKConversion>(PdChoiceRow<DtCMYKConversion>().Lists(kPanelFeaturesCustomizable))),
    Own<DtCMYKDeviceLinkProfileImage>(Profile<DtCMYKDeviceLinkProfileImage>()),
    Own<DtCMYKDeviceLinkProfileGraphics>(Profile<DtCMYKDeviceLinkProfileGraphics>()),
    Own<DtCMYKDeviceLinkProfileText>(Profile<DtCMYKDeviceLinkProfileText>()),
    Own<DtCMYKSimulationProfile>(Profile<DtCMYKSimulationProfile>()),
    Own<DtPaperSimulation>(PdCheckBoxRow<DtPaperSimulation>()),
    Own<DtDestinationProfile>(Profile<DtDestinationProfile>()),
    Own<DtPaperTypeLink>(PdCheckBoxRow<DtPaperTypeLink>()),
    Lead<DtUseColorConfigurationSettings>(
        Kept<DtUseColorConfigurationSettings>(PdCheckBoxRow<DtUseColorConfigurationSettings>(),
                                              PdKeptInAnyEntry<DtUseColorConfigurationSettings>())),
    // Profile names are the user's own: each tone curve takes its longest, and no more, so that
    // the two columns of the optional settings share the page in every language.
    ByMode<DtToneCurveImage>(Profile<DtToneCurveImage>().FitWidestItem()).Indicated(),
    ByMode<DtToneCurveTextGraphics>(Profile<DtToneCurveTextGraphics>().FitWidestItem()).Indicated(),
    // Some translations of their items are wider than the layout's choices.
    ByMode<DtPureBlack>(PdChoiceRow<DtPureBlack>().FitWidestItem()).Indicated(),
    ByMode<DtBlackOverprint>(PdCheckBoxRow<DtBlackOverprint>()).Indicated(),
    ByMode<DtGrayReplacementRgb>(PdChoiceRow<DtGrayReplacementRgb>().FitWidestItem()).Indicated(),
    ByMode<DtGrayReplacementCmyk>(PdChoiceRow<DtGrayReplacementCmyk>().FitWidestItem()).Indicated(),
    ByMode<DtCompositeOverprint>(PdChoiceRow<DtCompositeOverprint>().FitWidestItem()).Indicated(),
    ByMode<DtSpotColor>(PdCheckBoxRow<DtSpotColor>()).Indicated(),
    ByMode<DtAlternativeColor>(PdCheckBoxRow<DtAlternativeColor>()).Indicated(),
    ByMode<DtUseEmbeddedProfileRgb>(PdCheckBoxRow<DtUseEmbeddedProfileRgb>()).Indicated(),
    ByMode<DtUseEmbeddedProfileCmyk>(PdCheckBoxRow<DtUseEmbeddedProfileCmyk>()).Indicated(),
    ByMode<DtRGBSimulation>(PdCheckBoxRow<DtRGBSimulation>()).Indicated(),
    ByMode<DtPdfxOutputIntent>(PdCheckBoxRow<DtPdfxOutputIntent>()).Indicated(),
};

// The base class takes plain PdPanelRow entries, so they are drawn from kColorRows and the two
// tables cannot drift apart. GetPanelRows hands out a span over this array, which therefore needs
// static storage.
constexpr auto kRows = PdPanelRowsOf(kColorRows);

// An id outside the table gives an empty keeping, so callers test the two pointers and not the
// row. The mode has reapply alone, DtRGBSourceProfile has keep alone, and DtRGBConversion has
// both.
PdColorKeeping KeepingOf(unsigned long featureId) {
    ColorRow const* const row = PdFindRowEntry(kColorRows, featureId);
    return row != nullptr ? row->keeping : PdColorKeeping{};
}

constexpr PdPanelCaption kCaptions[] = {
    {"COLORMANAGEMENT_GRP_COLORMANAGEMENT", L10N_COLORMANAGEMENT_GRP_COLORMANAGEMENT},
    {"COLORMANAGEMENT_GRP_RGBCONVERSION", L10N_COLORMANAGEMENT_GRP_RGBCONVERSION},
    {"COLORMANAGEMENT_GRP_RENDERINGINTENT", L10N_COLORMANAGEMENT_GRP_RENDERINGINTENT},
    {"COLORMANAGEMENT_GRP_CMYKCONVERSION", L10N_COLORMANAGEMENT_GRP_CMYKCONVERSION},
    {"COLORMANAGEMENT_GRP_DESTINATIONPROFILE", L10N_COLORMANAGEMENT_GRP_DESTINATIONPROFILE},
    {"COLORMANAGEMENT_GRP_GENERAL", L10N_COLORMANAGEMENT_GRP_GENERAL},
    {"COLORMANAGEMENT_GRP_TONECURVE", L10N_COLORMANAGEMENT_GRP_TONECURVE},
    {"COLORMANAGEMENT_GRP_GRAYREPLACEMENT", L10N_COLORMANAGEMENT_GRP_GRAYREPLACEMENT},
};

// The notebook's pages by window name, with their texts; the last is the Optional Settings page.
struct Page {
    char const* window;
    PdL10nId textId;
};
// The position of the last entry matters: OnColorManagementUpdate selects the page at
// std::size(kPages) - 1, here 4 - 1 = 3. A new page has to go in before it, or Color Configuration
// mode would open the new page.
constexpr Page kPages[] = {
    {"COLORMANAGEMENT_PNL_RGBPANEL", L10N_COLORMANAGEMENT_PNL_RGBPANEL},
    {"COLORMANAGEMENT_PNL_CMYKPANEL", L10N_COLORMANAGEMENT_PNL_CMYKPANEL},
    {"COLORMANAGEMENT_PNL_DESTINATIONPROFILEPANEL",
     L10N_COLORMANAGEMENT_PNL_DESTINATIONPROFILEPANEL},
    {"COLORMANAGEMENT_PNL_GENERALPANEL", L10N_COLORMANAGEMENT_PNL_GENERALPANEL},
};

// The windows of the alternative colour table, which no setting backs.
constexpr char const* kAlternativeColorTable[] = {
    "COLORMANAGEMENT_LBL_ALTERNATIVECOLORTABLE",
    "COLORMANAGEMENT_CH_ALTERNATIVECOLORTABLE",
    "COLORMANAGEMENT_PNL_MISMATCH_ALTERNATIVECOLORTABLE",
};

// The result line's colours: matching, differing.
wxColour const kMatchColour(0, 211, 0, 255);
wxColour const kMismatchColour(255, 128, 0, 255);

// One of the panel's handlers of a control's event, behind the control's own binding.
class PanelHandler final : public PdCcBindable::EventListener {
public:
    using Member = void (ColorManagementPanel::*)(wxEvent&, unsigned long);
    PanelHandler(ColorManagementPanel* panel, Member member, unsigned long featureId)
        : m_pPanel(panel), m_member(member), m_nFeatureId(featureId) {}
    void OnEvent(wxEvent& event) override { (m_pPanel->*m_member)(event, m_nFeatureId); }

private:
    ColorManagementPanel* m_pPanel;
    Member m_member;
    unsigned long m_nFeatureId;
};

// Shared by BindFeature and BindRadioGroup, so a setting is kept the same way whether it is shown
// as a choice, a check box or radio buttons.
void AttachHandlers(ColorManagementPanel* panel, PdCcBindable* bindable, unsigned long featureId) {
    if (bindable == nullptr) return;
    PdColorKeeping const keeping = KeepingOf(featureId);
    // The two handlers are independent: a conversion's control gets both, a plain setting's
    // control gets this one, and the mode's control gets just the one below.
    if (keeping.keep != nullptr)
        PanelBindAllEvents(panel, bindable,
                           TvSharedPointer<PdCcBindable::EventListener>(new PanelHandler(
                               panel, &ColorManagementPanel::OnSettingChanged, featureId)));
    if (keeping.reapply != nullptr)
        PanelBindAllEvents(panel, bindable,
                           TvSharedPointer<PdCcBindable::EventListener>(new PanelHandler(
                               panel, &ColorManagementPanel::OnSettingReapply, featureId)));
}

}  // namespace

ColorManagementPanel::ColorManagementPanel() { m_record.Reset(nullptr); }

std::span<PdPanelRow const> ColorManagementPanel::GetPanelRows() const { return kRows; }

PanelControlData ColorManagementPanel::BindFeature(unsigned long featureId, wxWindow* otherParent,
                                                   std::list<PanelFeatureEntry> const& features) {
    // The base class goes first because its result holds the control to attach to. otherParent
    // plays no part in attaching, so a choice placed on another parent records and re-applies like
    // the controls of this panel.
    PanelControlData data = Base4Panels::BindFeature(featureId, otherParent, features);
    AttachHandlers(this, data.bindable, featureId);
    return data;
}

void ColorManagementPanel::BindRadioGroup(char const* name, PdDataTrait const& setting,
                                          unsigned long options, unsigned long featureId) {
    for (unsigned long option = 0; option < options; ++option) {
        PdCcRadioButton* const button = GetOrCreatePanelRadioButton(this, name, setting, option);
        if (button == nullptr) continue;
        button->EnableWrapping(false);
        AttachHandlers(this, button, featureId);
        AddPanelRadioButtonIcon(button, setting, GetApp(), option);
    }
}

void ColorManagementPanel::Initialize() {
    Base4Panels::Initialize();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    PdCoreData& record = app->GetCoreData();
    // The count gives the option numbers to bind: 2 means options 0 and 1, and the 3 used for the
    // conversions means 0 to 2. An option added to one of these settings gets no button here until
    // its count is raised.
    BindRadioGroup("COLORMANAGEMENT", record.Member<DtColorManagement>(), 2,
                   PdFeatureIdOf<DtColorManagement>());
    // Listening to the setting and not to its buttons lets the notebook follow a change of mode
    // that came from elsewhere.
    app->AddSecondaryCoreDataListener(
        record.Member<DtColorManagement>(),
        TvSharedPointer<SecondaryCoreDataListener>(
            new SecondaryCoreDataMemberListener<ColorManagementPanel,
                                                void (ColorManagementPanel::*)(PdUpdateFlags)>(
                this, &ColorManagementPanel::OnColorManagementUpdate)));
    BindRadioGroup("RGBCONVERSION", record.Member<DtRGBConversion>(), 3,
                   PdFeatureIdOf<DtRGBConversion>());
    BindRadioGroup("CMYKCONVERSION", record.Member<DtCMYKConversion>(), 3,
                   PdFeatureIdOf<DtCMYKConversion>());

    // Found before UpdatePageTexts is registered as a listener, since that method does nothing
    // while the pointer is null.
    m_pNotebook = static_cast<PdCcNotebook*>(
        TvCcFindWindow("COLORMANAGEMENT_NTB_COLORMANAGEMENT", this, wxCLASSINFO(PdCcNotebook)));
    PdCaptionPanelBoxes(*this, kCaptions);

    m_pGatherButton = FindWindow("COLORMANAGEMENT_BTN_GATHER");
    if (m_pGatherButton != nullptr) {
        app->LocalizeWindow(m_pGatherButton, L10N_COLORMANAGEMENT_BTN_GATHER);
        m_pGatherButton->Bind(wxEVT_BUTTON, &ColorManagementPanel::OnGather, this);
        m_pGatherButton->Enable(!app->IsReadOnly());
    }
    for (char const* window : kAlternativeColorTable) TvCcShow(FindWindow(window), false);
    m_pResultIndicator =
        dynamic_cast<PdCcSuccessFailurePanel*>(FindWindow("COLORMANAGEMENT_PNL_RESULT"));
    // A missing window, or one of another class, gives null. UpdateDefaultsMatch then returns at
    // once, so the mismatch indicators are not updated either.
    m_pResultLabel = dynamic_cast<wxStaticText*>(FindWindow("COLORMANAGEMENT_LBL_RESULT"));
    app->AddLocalizationListener(
        TvSharedPointer<LocalizationListener>(
            new LocalizationMemberListener<ColorManagementPanel,
                                           void (ColorManagementPanel::*)(PrinterDriverApp*,
                                                                          unsigned long)>(
                this, &ColorManagementPanel::UpdatePageTexts)),
        true, static_cast<unsigned long>(-1));
    UpdateDefaultsMatch();
    // Done last, since the captions, the hidden windows and the result line set up above affect
    // the pages' best sizes.
    if (m_pNotebook != nullptr) m_pNotebook->FitPagesToBestSize();
}

void ColorManagementPanel::UpdatePageTexts(PrinterDriverApp* app, unsigned long) {
    if (m_pNotebook == nullptr || app == nullptr) return;
    // Pages are matched by name, so a notebook that lacks one, say the CMYK page, still gives the
    // others their right texts. A page with a name outside kPages keeps the text it has.
    for (std::size_t page = 0; page < m_pNotebook->GetPageCount(); ++page) {
        wxWindow const* const window = m_pNotebook->GetPage(page);
        for (Page const& known : kPages)
            if (window != nullptr && window->GetName() == known.window)
                m_pNotebook->SetPageText(page, app->LocalizeFeature(known.textId));
    }
}

void ColorManagementPanel::OnColorManagementUpdate(PdUpdateFlags flags) {
    // A refresh counts as well as a real change, so the page is also selected when the mode is
    // shown again without a new value.
    if (!flags.IsSet(kCoreDataValueChanged) && !flags.IsSet(kCoreDataRefreshOnly)) return;
    PrinterDriverApp* const app = GetApp();
    // Entering Color Configuration mode brings up the optional settings; a change to another mode
    // leaves the user's current page alone.
    if (app == nullptr || m_pNotebook == nullptr ||
        app->GetCoreData().Member<DtColorManagement>().Enum() != PdColorManagement_e::kByProfile)
        return;
    for (std::size_t page = 0; page < m_pNotebook->GetPageCount(); ++page) {
        wxWindow const* const window = m_pNotebook->GetPage(page);
        if (window == nullptr || window->GetName() != kPages[std::size(kPages) - 1].window)
            continue;
        // ChangeSelection, unlike SetSelection, sends no page-change events.
        if (m_pNotebook->GetSelection() != static_cast<int>(page))
            m_pNotebook->ChangeSelection(page);
        return;
    }
}

void ColorManagementPanel::OnSettingChanged(wxEvent& event, unsigned long featureId) {
    // wxWidgets stops at a handler that does not skip the event, so without this the control's
    // other handlers could miss the change.
    event.Skip();
    PrinterDriverApp* const app = GetApp();
    // The keep function marks whatever the settings hold as the user's, so it must not run for
    // values that arrive during a gather or inside the app's set-value context.
    if (m_nUpdating != 0 || app == nullptr || app->GetSetValueContext().first) return;
    PdColorKeeping const keeping = KeepingOf(featureId);
    // The new value is read from the core data and not from the event, so the control's binding
    // must have stored it by now. For DtPureBlack in Manual mode it goes to the field of m_record
    // itself; with configuration 2 selected in Color Configuration mode it goes to
    // ProfileSettings[2]. In both cases nothing is kept if the printer supplied no value for that
    // field.
    if (keeping.keep != nullptr) keeping.keep(*app, m_record);
    // A lead setting's change re-applies, which shows the result.
    if (keeping.reapply == nullptr) UpdateDefaultsMatch();
}

void ColorManagementPanel::OnSettingReapply(wxEvent& event, unsigned long featureId) {
    event.Skip();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    PdColorKeeping const keeping = KeepingOf(featureId);
    if (!app->GetSetValueContext().first && keeping.reapply != nullptr)
        keeping.reapply(*app, m_record);
    UpdateDefaultsMatch();
}

void ColorManagementPanel::UpdateDefaultsMatch() {
    PrinterDriverApp* const app = GetApp();
    // During a gather the printer's record may be in the middle of changing, so the comparison
    // waits; OnGather calls this again once its count is back down.
    if (m_pResultLabel == nullptr || m_nUpdating != 0 || app == nullptr) return;
    PdColorManagementRecord const& printer = app->GetColorManagementRecord();
    bool const has = printer.HasAnyValue();
    if (m_pResultLabel->IsShown() != has) {
        m_pResultLabel->Show(has);
        TvCcRelayout(m_pResultLabel);
    }
    if (!has) return;
    std::list<PdDataTraitReference> differing;
    bool const match = printer.MatchesCoreData(app->GetCoreData(), app->GetColorProfiles(),
                                               app->IsVaskMode(), differing);
    app->LocalizeWindow(m_pResultLabel, match ? L10N_COLORMANAGEMENT_LBL_DEFAULTSMATCH
                                              : L10N_COLORMANAGEMENT_LBL_DEFAULTSMISMATCH);
    m_pResultLabel->SetForegroundColour(match ? kMatchColour : kMismatchColour);
    UpdateMismatchIndicators(differing);
    TvCcRelayout(m_pResultLabel);
}

void ColorManagementPanel::UpdateMismatchIndicators(
    std::list<PdDataTraitReference> const& differing) {
    PrinterDriverApp* const app = GetApp();
    PdCoreData const& record = app->GetCoreData();
    bool const manual = record.Member<DtColorManagement>().Enum() == PdColorManagement_e::kManual;
    for (ColorRow const& row : kColorRows) {
        PdCoreDataMember const* const member = PdFindFeatureMember(row.row.featureId);
        if (!row.indicated || member == nullptr) continue;
        // The window name is built from the member's name in capitals: a member called PureBlack
        // gives COLORMANAGEMENT_PNL_MISMATCH_PUREBLACK. Renaming either side breaks the link
        // without a build error, because a panel that is not found is skipped.
        auto* const panel = dynamic_cast<PdCcMismatchPanel*>(
            FindWindow(wxString("COLORMANAGEMENT_PNL_MISMATCH_").Append(member->name).Upper()));
        if (panel == nullptr) continue;
        bool const on = !manual && PdIsTraitInTraits(differing, member->trait(record));
        // Called for the off state too, which clears a mark left by an earlier comparison.
        panel->SetState(on ? 1 : 0, app, L10N_LBL_COLORCONFIGMISMATCHTOOLTIP);
    }
}

void ColorManagementPanel::OnGather(wxCommandEvent&) {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr || app->IsReadOnly()) return;
    wxBusyCursor const busy;
    // From here to the matching decrement, OnSettingChanged records nothing and
    // UpdateDefaultsMatch does not compare. An early return between the two would leave both
    // switched off.
    ++m_nUpdating;
    if (m_pGatherButton != nullptr) m_pGatherButton->Disable();
    bool const ok = app->GatherColorProfiles();
    m_record.Reset(nullptr);
    PdShowPrinterReadResult(m_pResultIndicator, *app, ok);
    if (m_pGatherButton != nullptr) m_pGatherButton->Enable();
    // Has to come before the final UpdateDefaultsMatch, which returns while the count is above
    // zero.
    --m_nUpdating;
    if (ok && app->GetColorManagementRecord().HasAnyValue())
        app->ApplyColorManagementRecord(m_record);
    UpdateDefaultsMatch();
}

void ColorManagementPanel::OnCoreDataLoaded(bool discard) {
    Base4Panels::OnCoreDataLoaded(discard);
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    if (discard) {
        // Must precede the apply, which takes m_record as its argument. Without discard the
        // panel's copy, with the user's marks, is not reset here.
        m_record.Reset(&app->GetColorManagementRecord());
        app->ApplyColorManagementRecord(m_record);
    }
    UpdateDefaultsMatch();
}

void ColorManagementPanel::RefreshPanel(bool firstTime) {
    Base4Panels::RefreshPanel(firstTime);
    // Clears the mark of the last printer read, so that an old success or failure is not taken for
    // the state of the refreshed panel.
    if (m_pResultIndicator != nullptr)
        m_pResultIndicator->SetState(TvCcSuccessFailurePanel::kNothing);
}
