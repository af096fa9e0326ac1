#include "wxUI/panels/options/options_panel.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/statbox.h>
#include <wx/utils.h>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/notebook.h"
#include "wxUI/binding/panel_host.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panels.h"
#include "wxUI/binding/printer_read_result.h"
#include "wxUI/controls/min_size_panel.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/customize_general_panel_dialog.h"
#include "wxUI/panels/customize_panel_order_dialog.h"
#include "wxUI/panels/options/options_controls.h"
#include "wxUI/panels/options/options_rows.h"

wxIMPLEMENT_DYNAMIC_CLASS(OptionsPanel, Base4Panels);

namespace {

PdPanelCaption const kCaptions[] = {
    {"OPTIONS_GRP_OPTIONS", L10N_OPTIONS_GRP_OPTIONS, wxCLASSINFO(wxStaticBox)},
    {"OPTIONS_GRP_DEVICE", L10N_OPTIONS_GRP_DEVICE, wxCLASSINFO(wxStaticBox)},
    {"OPTIONS_GRP_STAPLER", L10N_OPTIONS_GRP_STAPLER, wxCLASSINFO(wxStaticBox)},
    {"OPTIONS_GRP_SADDLESTITCHER", L10N_OPTIONS_GRP_SADDLESTITCHER, wxCLASSINFO(wxStaticBox)},
    {"OPTIONS_GRP_DRIVER", L10N_OPTIONS_GRP_DRIVER, wxCLASSINFO(wxStaticBox)},
    {"OPTIONS_GRP_SNMP", L10N_OPTIONS_GRP_SNMP, wxCLASSINFO(wxStaticBox)},
};

// The notebook's pages in order.
constexpr PdL10nId kPageTitles[] = {L10N_OPTIONS_PNL_DEVICE, L10N_OPTIONS_PNL_DRIVER,
                                    L10N_OPTIONS_PNL_SNMP};

constexpr std::size_t kDevicePage = 0;

template <typename T>
T* FindChild(wxWindow* panel, char const* name) {
    return static_cast<T*>(TvCcFindWindow(name, panel, wxCLASSINFO(T)));
}

}  // namespace

std::span<PdPanelRow const> OptionsPanel::GetPanelRows() const { return PdOptionsRows(); }

void OptionsPanel::Initialize() {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    m_ruleMarks = TvSharedPointer<PdOptionsRuleMarks>(new PdOptionsRuleMarks(*app));
    Base4Panels::Initialize();
    // In the layout, but no setting of this printer.
    for (char const* relay : {"OPTIONS_CH_RELAYUNIT", "OPTIONS_LBL_RELAYUNIT"})
        if (wxWindow* window = TvCcFindWindow(relay, this, nullptr)) TvCcShow(window, false);
    if ((m_pNormalizePostScript = FindChild<wxCheckBox>(this, "OPTIONS_CHK_NORMALIZEPOSTSCRIPT"))) {
        app->LocalizeWindow(m_pNormalizePostScript, L10N_OPTIONS_CHK_NORMALIZEPOSTSCRIPT);
        PdShowBoundControl(m_pNormalizePostScript, nullptr, false);
    }
    if ((m_pGatherButton = FindChild<wxButton>(this, "OPTIONS_BTN_GATHER"))) {
        app->LocalizeWindow(m_pGatherButton, L10N_OPTIONS_BTN_GATHER);
        m_pGatherButton->Bind(wxEVT_BUTTON, &OptionsPanel::OnGather, this);
        m_pGatherButton->Enable(!app->IsReadOnly());
    }
    m_pResultPanel = FindChild<PdCcSuccessFailurePanel>(this, "OPTIONS_PNL_RESULT");
    if (wxWindow* dialogBox = FindChild<wxCheckBox>(this, "OPTIONS_CHK_SECUREPRINTPWDIALOG"))
        PdShowBoundControl(dialogBox, nullptr, !app->IsVaskMode());
    if ((m_pCustomizeGeneralPanelButton =
             FindChild<wxButton>(this, "OPTIONS_BTN_CUSTOMIZEGENERALPANEL"))) {
        app->LocalizeWindow(m_pCustomizeGeneralPanelButton, L10N_OPTIONS_BTN_CUSTOMIZEGENERALPANEL);
        m_pCustomizeGeneralPanelButton->Bind(wxEVT_BUTTON, &OptionsPanel::OnCustomizeGeneralPanel,
                                             this);
    }
    if ((m_pCustomizePanelOrderButton =
             FindChild<wxButton>(this, "OPTIONS_BTN_CUSTOMIZEPANELORDER"))) {
        app->LocalizeWindow(m_pCustomizePanelOrderButton, L10N_OPTIONS_BTN_CUSTOMIZEPANELORDER);
        m_pCustomizePanelOrderButton->Bind(wxEVT_BUTTON, &OptionsPanel::OnCustomizePanelOrder,
                                           this);
    }
    PdCaptionPanelBoxes(*this, kCaptions);
    // A row whose controls Initialize hid leaves no gap from the start.
    TvCcUpdateRowPanels(this);
    if ((m_pNotebook = FindChild<PdCcNotebook>(this, "OPTIONS_NTB_OPTIONS")))
        m_pNotebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &OptionsPanel::OnNotebookPageChanged, this);
    using Listener =
        LocalizationMemberListener<OptionsPanel,
                                   void (OptionsPanel::*)(PrinterDriverApp*, unsigned long)>;
    app->AddLocalizationListener(TvSharedPointer<LocalizationListener>(
                                     new Listener(this, &OptionsPanel::OnLocalizationChange)),
                                 true, static_cast<unsigned long>(-1));
}

void OptionsPanel::RefreshPanel(bool firstTime) {
    Base4Panels::RefreshPanel(firstTime);
    if (m_pResultPanel != nullptr) m_pResultPanel->SetState(TvCcSuccessFailurePanel::kNothing);
    // The main dialog refreshes a panel also while it brings it up: opening the page reads
    // nothing from the printer.
    if (!IsShownOnScreen()) return;
    if (m_pNotebook != nullptr && m_pNotebook->GetSelection() != wxNOT_FOUND &&
        (m_pNotebook->GetPageCount() != std::size(kPageTitles) ||
         static_cast<std::size_t>(m_pNotebook->GetSelection()) != kDevicePage))
        return;
    GatherOptions();
}

void OptionsPanel::GatherOptions() {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr || app->IsReadOnly()) return;
    wxBusyCursor const busy;
    if (m_pGatherButton != nullptr) m_pGatherButton->Disable();
    wxWeakRef<OptionsPanel> const self(this);
    bool const gathered = app->GatherInstallableOptions();
    if (self.get() == nullptr) return;
    PdShowPrinterReadResult(m_pResultPanel, *app, gathered);
    if (m_pGatherButton != nullptr) m_pGatherButton->Enable();
}

int OptionsPanel::RunCustomizeDialog(int (*show)(PrinterDriverApp*)) {
    PdPanelHost* const host = GetMainDialog();
    if (host == nullptr || host->GetPanelEntries().empty()) return wxID_CANCEL;
    PdPanelEntry const* const current = host->GetCurrentEntry();
    if (current == nullptr) return wxID_CANCEL;
    // The dialog may reorder the table's rows: the panel is found again by its name.
    wxString const previous = current->className;
    int const result = show(GetApp());
    if (result == wxID_OK && host->IsGeneralPanelButtonShown()) return result;
    if (PdPanelEntry const* entry = host->FindPanelEntry(previous))
        // A panel that cannot be shown leaves the current one.
        (void)host->SelectPanelEntry(entry);
    return result;
}

void OptionsPanel::OnGather(wxCommandEvent&) { GatherOptions(); }

void OptionsPanel::OnCustomizeGeneralPanel(wxCommandEvent& event) {
    event.Skip();
    RunCustomizeDialog(ShowCustomizeGeneralPanelDialog);
}

void OptionsPanel::OnCustomizePanelOrder(wxCommandEvent& event) {
    event.Skip();
    ShowCustomizePanelOrderDialog(GetApp());
}

void OptionsPanel::OnNotebookPageChanged(wxBookCtrlEvent& event) {
    event.Skip();
    if (event.GetEventObject() != m_pNotebook) return;
    if (event.GetSelection() == static_cast<int>(kDevicePage)) GatherOptions();
}

void OptionsPanel::OnLocalizationChange(PrinterDriverApp* app, unsigned long) {
    if (m_pNotebook == nullptr || app == nullptr) return;
    std::size_t const pages = std::min(m_pNotebook->GetPageCount(), std::size(kPageTitles));
    for (std::size_t page = 0; page < pages; ++page)
        m_pNotebook->SetPageText(page, app->LocalizeFeature(kPageTitles[page]));
}
