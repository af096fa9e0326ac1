#include "wxUI/panels/shared/paper_extensions_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/notebook.h"
#include "wxUI/binding/radio_button.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/binding/wx_app_ui.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/shared/custom_size_pages.h"
#include "wxUI/panels/shared/custom_size_units.h"
#include "wxUI/panels/shared/dialog_open_flag.h"

wxIMPLEMENT_DYNAMIC_CLASS(PaperExtensionsDialog, wxDialog);

namespace {

constexpr int kInitialHeight = 250;

PdDialogOpenFlag s_openFlag;

// The captions of the pages, each localised under its own name.
constexpr std::pair<char const*, unsigned long> kLocalizedControls[] = {
    {"ADDCUSTOMSIZE_LBL_WIDTH", L10N_ADDCUSTOMSIZE_LBL_WIDTH},
    {"POSTSCRIPT_LBL_WIDTH", L10N_POSTSCRIPT_LBL_WIDTH},
    {"PERFECT_LBL_WIDTH", L10N_PERFECT_LBL_WIDTH},
    {"ADDCUSTOMSIZE_LBL_HEIGHT", L10N_ADDCUSTOMSIZE_LBL_HEIGHT},
    {"POSTSCRIPT_LBL_HEIGHT", L10N_POSTSCRIPT_LBL_HEIGHT},
    {"PERFECT_LBL_HEIGHT", L10N_PERFECT_LBL_HEIGHT},
    {"ADDCUSTOMSIZE_RB_MM", L10N_ADDCUSTOMSIZE_RB_MM},
    {"POSTSCRIPT_RB_MM", L10N_POSTSCRIPT_RB_MM},
    {"PERFECT_RB_MM", L10N_PERFECT_RB_MM},
    {"ADDCUSTOMSIZE_RB_CM", L10N_ADDCUSTOMSIZE_RB_CM},
    {"POSTSCRIPT_RB_CM", L10N_POSTSCRIPT_RB_CM},
    {"PERFECT_RB_CM", L10N_PERFECT_RB_CM},
    {"ADDCUSTOMSIZE_RB_INCH", L10N_ADDCUSTOMSIZE_RB_INCH},
    {"POSTSCRIPT_RB_INCH", L10N_POSTSCRIPT_RB_INCH},
    {"PERFECT_RB_INCH", L10N_PERFECT_RB_INCH},
    {"ADDCUSTOMSIZE_RB_PT", L10N_ADDCUSTOMSIZE_RB_PT},
    {"POSTSCRIPT_RB_PT", L10N_POSTSCRIPT_RB_PT},
    {"PERFECT_RB_PT", L10N_PERFECT_RB_PT},
    {"TRIMLINE_LBL_WIDTH", L10N_TRIMLINE_LBL_WIDTH},
    {"TRIMLINE_LBL_HEIGHT", L10N_TRIMLINE_LBL_HEIGHT},
    {"TRIMLINE_RB_MM", L10N_TRIMLINE_RB_MM},
    {"TRIMLINE_RB_CM", L10N_TRIMLINE_RB_CM},
    {"TRIMLINE_RB_INCH", L10N_TRIMLINE_RB_INCH},
    {"TRIMLINE_RB_PT", L10N_TRIMLINE_RB_PT},
    {"ADDCUSTOMSIZE_LBL_PAPERNAME", L10N_ADDCUSTOMSIZE_LBL_PAPERNAME},
};

// The radio buttons of these pages keep their labels on one line.
constexpr char const* kUnwrappedPages[] = {"ADDCUSTOMSIZE", "POSTSCRIPT", "PERFECT"};
constexpr char const* kUnitButtons[] = {"_RB_MM", "_RB_CM", "_RB_INCH", "_RB_PT"};

}  // namespace

void ShowPaperExtensionsDialog(PrinterDriverApp* app, int mode) {
    if (app == nullptr) return;
    PdDialogOpenFlag::Claim const claim(s_openFlag);
    if (!claim.IsTaken()) return;
    auto* const dialog = new PaperExtensionsDialog(PdGetMainWindow(app), app, mode);
    if (dialog->IsInitialized()) dialog->ShowModal();
    dialog->Destroy();
}

PaperExtensionsDialog::PaperExtensionsDialog(wxWindow* parent, PrinterDriverApp* app, int mode)
    : m_pApp(app) {
    m_bInitialized = CreateControls(parent, mode);
}

template <typename Page>
Page* PaperExtensionsDialog::FindPage(char const* name, int defaultUnit, int mode) {
    auto* const page = static_cast<Page*>(TvCcFindWindow(name, this, wxCLASSINFO(Page)));
    if (page == nullptr) return nullptr;
    // The page's fields are looked up by the caller.
    (void)page->Initialize(m_pApp, m_pOkButton, defaultUnit, mode);
    wxWindow* const fields[] = {page->GetNameControl(), page->GetWidthControl(),
                                page->GetHeightControl()};
    for (wxWindow* field : fields) {
        if (field == nullptr) continue;
        if (auto* spin = wxDynamicCast(field, TvCcSpinCtrl); spin != nullptr) {
            wxTextCtrl* const text = spin->GetTextCtrl();
            text->SetWindowStyleFlag(text->GetWindowStyleFlag() | wxTE_PROCESS_ENTER);
        }
        field->Bind(wxEVT_TEXT_ENTER, &PaperExtensionsDialog::OnOk, this);
    }
    return page;
}

bool PaperExtensionsDialog::FindPages(int defaultUnit, int mode) {
    m_pPostScriptPage = FindPage<PostScriptPanel>("CUSTOMSIZE_PNL_POSTSCRIPT", defaultUnit, mode);
    if (m_pPostScriptPage == nullptr) return false;
    m_pAddCustomSizePage =
        FindPage<AddCustomSizePanel>("CUSTOMSIZE_PNL_ADDCUSTOMSIZE", defaultUnit, mode);
    if (m_pAddCustomSizePage == nullptr) return false;
    m_pPerfectBindPage =
        FindPage<PerfectBindCustomSizePanel>("CUSTOMSIZE_PNL_PERFECT", defaultUnit, mode);
    if (m_pPerfectBindPage == nullptr) return false;
    m_pTrimLinePage =
        FindPage<TrimLineCustomSizePanel>("CUSTOMSIZE_PNL_TRIMLINE", defaultUnit, mode);
    return m_pTrimLinePage != nullptr;
}

void PaperExtensionsDialog::RemovePages(int mode) {
    struct Page {
        wxWindow* page;
        unsigned long textId;
        int keptIn;  // the mode that keeps the page; 0: never kept
    } const pages[] = {
        {m_pPostScriptPage, 0, 0},
        {m_pAddCustomSizePage, L10N_CUSTOMPAPER_LBL_ADDCUSTOMSIZETITLE,
         PaperExtensions_AddCustomSize},
        {m_pPerfectBindPage, L10N_CUSTOMPAPER_LBL_COVERTITLE, PaperExtensions_PerfectBindCover},
        {m_pTrimLinePage, L10N_CUSTOMPAPER_LBL_TRIMLINETITLE, PaperExtensions_TrimLine},
    };
    std::vector<std::size_t> removed;
    for (Page const& page : pages) {
        int const index = m_pNotebook->FindPage(page.page);
        if (index == wxNOT_FOUND) continue;
        auto const at = static_cast<std::size_t>(index);
        m_pNotebook->SetPageText(
            at, page.textId != 0 ? m_pApp->LocalizeFeature(page.textId) : wxString());
        if (page.keptIn == 0 || page.keptIn != mode) removed.push_back(at);
    }
    std::sort(removed.rbegin(), removed.rend());
    for (std::size_t const at : removed) {
        wxWindow* const page = m_pNotebook->GetPage(at);
        if (page == m_pPostScriptPage) m_pPostScriptPage = nullptr;
        if (page == m_pAddCustomSizePage) m_pAddCustomSizePage = nullptr;
        if (page == m_pPerfectBindPage) m_pPerfectBindPage = nullptr;
        if (page == m_pTrimLinePage) m_pTrimLinePage = nullptr;
        m_pNotebook->DeletePage(at);
    }
}

void PaperExtensionsDialog::ShowSinglePage() {
    wxWindow* const page = m_pNotebook->GetPage(0);
    m_pNotebook->SetSelection(0);
    m_pNotebook->Hide();
    wxWindow* const parent = m_pNotebook->GetParent();
    wxString const title = m_pNotebook->GetPageText(0);
    m_pNotebook->RemovePage(0);
    page->Reparent(parent);
    if (wxSizer* sizer = m_pNotebook->GetContainingSizer()) sizer->Replace(m_pNotebook, page);
    page->Show();
    page->Layout();
    if (GetTitle() != title) SetTitle(title);
}

bool PaperExtensionsDialog::CreateControls(wxWindow* parent, int mode) {
    if (m_pApp == nullptr) return false;
    if (!wxDialog::Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                          wxDEFAULT_DIALOG_STYLE, wxString()))
        return false;
    wxPanel* const content = wxXmlResource::Get()->LoadPanel(this, "PaperExtensionsDialog");
    if (content == nullptr) return false;
    m_pNotebook = static_cast<PdCcNotebook*>(
        TvCcFindWindow("CUSTOMSIZE_NTB_CUSTOMSIZES", content, wxCLASSINFO(PdCcNotebook)));
    if (m_pNotebook == nullptr) return false;
    auto* const sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(content, 1, wxEXPAND);
    SetSizer(sizer);
    m_pNotebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &PaperExtensionsDialog::OnPageChanged, this);

    for (char const* prefix : kUnwrappedPages)
        for (char const* suffix : kUnitButtons)
            if (auto* button = wxDynamicCast(
                    TvCcFindWindow(wxString(prefix) + suffix, this, nullptr), TvCcRadioButton))
                button->EnableWrapping(false);
    for (auto const& [name, textId] : kLocalizedControls)
        if (wxWindow* window = TvCcFindWindow(name, this, nullptr)) {
            m_pApp->LocalizeWindow(window, textId);
            TvCcRelayout(window);
        }

    m_pOkButton = wxDynamicCast(FindWindow(wxID_OK), wxButton);
    m_pCancelButton = wxDynamicCast(FindWindow(wxID_CANCEL), wxButton);
    if (m_pOkButton == nullptr || m_pCancelButton == nullptr) return false;
    int const defaultUnit = m_pApp->GetPreferences().measureUnit.Enum() == PdMeasureUnit_e::kMetric
                                ? kCustomSizeUnitMillimetre
                                : kCustomSizeUnitInch;
    if (!FindPages(defaultUnit, mode)) return false;
    RemovePages(mode);

    m_pOkButton->Bind(wxEVT_BUTTON, &PaperExtensionsDialog::OnOk, this);
    m_pApp->LocalizeWindow(m_pOkButton, L10N_CUSTOMPAPER_BTN_OK);
    m_pCancelButton->Bind(wxEVT_BUTTON, &PaperExtensionsDialog::OnCancel, this);
    m_pApp->LocalizeWindow(m_pCancelButton, L10N_CUSTOMPAPER_BTN_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &PaperExtensionsDialog::OnClose, this);

    CustomSizePanel* const kept[] = {m_pAddCustomSizePage, m_pPerfectBindPage, m_pTrimLinePage};
    for (CustomSizePanel* page : kept)
        if (page != nullptr) page->UpdateControls(true);
    SetTitle(m_pApp->LocalizeFeature(L10N_CUSTOMPAPER_LBL_TITLE));
    if (m_pNotebook->GetPageCount() == 0) return false;
    wxWindow* selected = nullptr;
    if (m_pNotebook->GetPageCount() == 1) {
        selected = m_pNotebook->GetPage(0);
        ShowSinglePage();
    } else {
        selected = m_pNotebook->GetCurrentPage();
    }
    for (CustomSizePanel* page : kept)
        if (page != nullptr) page->UpdateUnitLabels();
    SelectPage(selected);

    SetMinSize(wxDefaultSize);
    InvalidateBestSize();
    wxSize const size(GetBestSize().x, kInitialHeight);
    SetInitialSize(size);
    SetMinSize(size);
    Layout();
    Centre(wxBOTH);
    return true;
}

void PaperExtensionsDialog::SelectPage(wxWindow* page) {
    CustomSizePanel* const kept[] = {m_pAddCustomSizePage, m_pPerfectBindPage, m_pTrimLinePage};
    for (CustomSizePanel* each : kept)
        if (each != nullptr) each->SetActive(each == page);
    if (page == nullptr || m_pOkButton == nullptr || m_pApp == nullptr) return;
    m_pApp->LocalizeWindow(m_pOkButton, page == m_pAddCustomSizePage
                                            ? L10N_CUSTOMPAPER_BTN_ADDCUSTOMSIZETITLE
                                            : L10N_CUSTOMPAPER_BTN_OK);
}

void PaperExtensionsDialog::OnPageChanged(wxBookCtrlEvent& event) {
    event.Skip();
    if (m_pNotebook != nullptr) SelectPage(m_pNotebook->GetCurrentPage());
}

bool PaperExtensionsDialog::Finish(int returnCode) {
    // GTK hands a field's typed text over only when the field loses the focus.
    if (wxWindow* focused = TvCcFindFocusedChild(this, wxCLASSINFO(wxTextCtrl)))
        TvCcEndEditing(focused);
    CustomSizePanel* const kept[] = {m_pAddCustomSizePage, m_pPerfectBindPage, m_pTrimLinePage};
    if (returnCode == wxID_OK)
        for (CustomSizePanel* page : kept)
            if (page != nullptr && page->IsActive() && page->ShowSizeProblem()) return false;
    if (m_pAddCustomSizePage != nullptr) m_pAddCustomSizePage->Apply(returnCode);
    if (m_pPerfectBindPage != nullptr) m_pPerfectBindPage->Apply(returnCode);
    if (m_pTrimLinePage != nullptr) m_pTrimLinePage->Apply(returnCode);
    if (IsModal()) EndModal(returnCode);
    return true;
}

void PaperExtensionsDialog::OnOk(wxCommandEvent& event) {
    if (m_pOkButton == nullptr || !m_pOkButton->IsEnabled()) return;
    // Unskipped, the dialog's own handler of the button does not close it either.
    if (Finish(wxID_OK)) event.Skip();
}

void PaperExtensionsDialog::OnCancel(wxCommandEvent& event) {
    event.Skip();
    // Cancel is never refused.
    (void)Finish(wxID_CANCEL);
}

void PaperExtensionsDialog::OnClose(wxCloseEvent& event) {
    event.Skip();
    // Cancel is never refused.
    (void)Finish(wxID_CANCEL);
}
