// The customise dialog's opening, building, placement and ending.

#include "wxUI/panels/customize_general_panel_dialog.h"

#include <wx/button.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/list_ctrl.h"
#include "wxUI/binding/radio_button.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/controls/work_area.h"
#include "wxUI/panels/customize_dialog_content.h"
#include "wxUI/panels/customize_dialog_placement.h"
#include "wxUI/panels/general/generic_panel.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/settings_ui.h"
#include "wxUI/panels/shared/dialog_open_flag.h"

wxIMPLEMENT_DYNAMIC_CLASS(CustomizeGeneralPanelDialog, wxDialog);

namespace {

constexpr int kGeneralMinWidth = 250;

// Shared by every opening, so a call that arrives while an earlier dialog's modal loop still runs
// finds the flag taken.
PdDialogOpenFlag s_generalOpenFlag;

// As wide as its columns, its border and a scroll bar, so that no feature's name ends at the
// list's edge and only a horizontal scroll shows the rest.
void FitWidthToColumns(PdCcListCtrl& list) {
    // Columns of 200 pixels, borders of 2 in all and a 17 pixel scroll bar give 219.
    int const width = static_cast<int>(list.GetShownColumnsWidth()) + list.GetWindowBorderSize().x +
                      wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, &list);
    // Only ever widens: a larger minimum width set before stays, and the minimum height is kept as
    // it was.
    list.SetMinSize(wxSize(std::max(width, list.GetMinSize().x), list.GetMinSize().y));
}

// Puts the General panel's button back as it was unless the building got through.
class GeneralPanelShownRestore {
public:
    // Built before the first change to the button, so that each early return after it undoes that
    // change through the destructor.
    GeneralPanelShownRestore(PrinterDriverApp* app, bool shown) : m_pApp(app), m_bShown(shown) {}
    GeneralPanelShownRestore(GeneralPanelShownRestore const&) = delete;
    GeneralPanelShownRestore& operator=(GeneralPanelShownRestore const&) = delete;
    ~GeneralPanelShownRestore() {
        if (m_pApp != nullptr) ShowGeneralPanel(m_pApp, m_bShown);
    }
    void Keep() { m_pApp = nullptr; }

private:
    // Null once Keep has been called, which turns the destructor into a no-op.
    PrinterDriverApp* m_pApp;
    bool m_bShown;
};

// T needs wx class information of its own. The static_cast checks nothing at run time, so the
// result relies on the class passed to the search; null stays null.
template <typename T>
T* FindNamed(wxString const& name, wxWindow* root) {
    return static_cast<T*>(TvCcFindWindow(name, root, wxCLASSINFO(T)));
}

}  // namespace

int ShowCustomizeGeneralPanelDialog(PrinterDriverApp* app) {
    if (app == nullptr) return wxID_CANCEL;
    // Held in a local until the function returns, thus through the whole modal loop and the
    // dialog's disposal.
    PdDialogOpenFlag::Claim const claim(s_generalOpenFlag);
    if (!claim.IsTaken()) return wxID_CANCEL;
    // The constructor runs the whole of Create, and cannot report failure itself; IsCreated tells
    // afterwards whether the dialog may be shown. It lives on the heap because Destroy deletes a
    // top-level window later, once its pending events are done.
    auto* const dialog = new CustomizeGeneralPanelDialog(PdGetMainDialog(app), app);
    int const result = dialog->IsCreated() ? dialog->ShowModal() : wxID_CANCEL;
    // A dialog whose window was never made has nothing to wait for.
    if (dialog->GetHandle() == nullptr)
        delete dialog;
    else
        dialog->Destroy();
    return result;
}

void ShowGeneralPanel(PrinterDriverApp* app, bool show) {
    if (MainDialog* const main = PdGetMainDialog(app))
        main->ShowPanel(PdPanelName::kGeneric, show, PdPanelShownBy::kUser);
}

// Reads the panel's list into a local one and hands that back for the rebuild. Without a panel it
// does nothing.
void RestoreGeneralPanel(GenericPanel* panel) {
    if (panel == nullptr) return;
    std::list<PanelFeatureEntry> current;
    panel->GetCustomFeatures(current);
    panel->BuildCustomControls(current, false, nullptr);
}

CustomizeGeneralPanelDialog::CustomizeGeneralPanelDialog(wxWindow* parent, PrinterDriverApp* app)
    : m_pApp(app) {
    // The dialog is shown only when its window was made.
    (void)Create(parent);
}

CustomizeGeneralPanelDialog::~CustomizeGeneralPanelDialog() = default;

// The order matters: windows first, then the General panel, then the rows, whose defaults come
// from that panel, and last the size and place, which depend on both. Any failure leaves
// m_bCreated false.
bool CustomizeGeneralPanelDialog::Create(wxWindow* parent) {
    MainDialog* const main = PdGetMainDialog(m_pApp);
    if (main == nullptr || !CreateWindows(parent)) return false;
    // Read before the button is forced to show below, since PutBack returns to this value. The
    // radio buttons can be used unchecked here because CreateWindows fails without them.
    m_bShownAtOpening = main->IsGeneralPanelButtonShown();
    m_pShowRadioButton->SetValue(m_bShownAtOpening, false);
    m_pHideRadioButton->SetValue(!m_bShownAtOpening, false);
    GeneralPanelShownRestore restore(m_pApp, m_bShownAtOpening);
    ShowGeneralPanel(m_pApp, true);
    MainDialog::PanelEntry const* const entry = main->FindPanelEntry(PdPanelName::kGeneric);
    if (entry == nullptr) return false;
    // A panel that cannot be shown leaves the current one.
    (void)main->SelectPanelEntry(entry);
    // Found by type, not through the entry selected above; the first GenericPanel wins, and an
    // entry whose panel is null is passed over by the cast.
    for (MainDialog::PanelEntry const& candidate : main->GetPanels())
        if (auto* const panel = dynamic_cast<GenericPanel*>(candidate.Panel())) {
            m_pGeneralPanel = panel;
            break;
        }
    if (m_pGeneralPanel == nullptr) return false;
    // No step below returns false, so from here on the button stays shown until OnOK or PutBack
    // decides about it.
    restore.Keep();

    std::list<PanelFeatureEntry> current;
    m_pGeneralPanel->GetCustomFeatures(current);
    // An empty list means nothing was customised yet, so the rows start from the features the
    // panel offers by default.
    if (current.empty()) AppendDefaultFeatures(current);
    FillList(current);
    // Needs the filled rows, and must come before the list's minimum width is taken from its
    // columns, which FitAndPlace then builds on.
    m_pList->SetColumnWidth(m_nLabelColumn, -1);
    FitWidthToColumns(*m_pList);
    UpdateMoveButtons();
    SetTitle(m_pApp->LocalizeFeature(L10N_CUSTOMIZEGENERALPANEL_LBL_TITLE));
    FitAndPlace();
    UpdateGeneralPanel(kUpdateBuilt);
    m_bCreated = true;
    return true;
}

bool CustomizeGeneralPanelDialog::CreateWindows(wxWindow* parent) {
    if (!wxDialog::Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                          wxDEFAULT_DIALOG_STYLE, wxEmptyString))
        return false;
    if (LoadCustomizeDialogContent(*this, "CustomizeGeneralPanelDialog") == nullptr) return false;
    // The toolkit may size the dialog anew as it shows it, its texts measured in the fonts it
    // shows them in: it stays in the work area whatever its size.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Skipped so that the dialog's own size handling still runs and lays out its sizer.
        event.Skip();
        TvCcKeepInWorkArea(this);
    });
    struct Text {
        char const* name;
        unsigned long textId;
    };
    // These texts are optional: one that the layout lacks is passed over and does not fail the
    // building.
    for (Text const& text :
         {Text{"CUSTOMIZEGENERALPANEL_LBL_INFO", L10N_CUSTOMIZEGENERALPANEL_LBL_INFO},
          Text{"CUSTOMIZEGENERALPANEL_GRP_FEATURES", L10N_CUSTOMIZEGENERALPANEL_GRP_FEATURES},
          Text{"CUSTOMIZEGENERALPANEL_LBL_NOTFITTING", L10N_CUSTOMIZEGENERALPANEL_LBL_NOTFITTING}})
        if (wxWindow* const window = TvCcFindWindow(text.name, this, nullptr)) {
            m_pApp->LocalizeWindow(window, text.textId);
            TvCcRelayout(window);
        }
    m_pNotFittingText = TvCcFindWindow("CUSTOMIZEGENERALPANEL_LBL_NOTFITTING", this, nullptr);
    // Stops at the first group that fails. OK, Cancel, the list and both radio buttons are
    // required.
    return FindButtons() && SetUpList() && FindRadioButtons();
}

bool CustomizeGeneralPanelDialog::FindButtons() {
    struct Button {
        char const* name;
        unsigned long textId;
        // The field that receives the found button, so one loop can fill, label and bind all the
        // table's buttons.
        wxButton* CustomizeGeneralPanelDialog::*member;
        void (CustomizeGeneralPanelDialog::*handler)(wxCommandEvent&);
    };
    static Button const s_buttons[] = {
        {"CUSTOMIZEGENERALPANEL_BTN_UP", L10N_CUSTOMIZEGENERALPANEL_BTN_UP,
         &CustomizeGeneralPanelDialog::m_pUpButton, &CustomizeGeneralPanelDialog::OnUp},
        {"CUSTOMIZEGENERALPANEL_BTN_DOWN", L10N_CUSTOMIZEGENERALPANEL_BTN_DOWN,
         &CustomizeGeneralPanelDialog::m_pDownButton, &CustomizeGeneralPanelDialog::OnDown},
        {"CUSTOMIZEGENERALPANEL_BTN_CLEAR", L10N_CUSTOMIZEGENERALPANEL_BTN_CLEAR,
         &CustomizeGeneralPanelDialog::m_pClearAllButton, &CustomizeGeneralPanelDialog::OnClearAll},
    };
    for (Button const& button : s_buttons) {
        wxButton* const window = FindNamed<wxButton>(button.name, this);
        // Stored even when null: Up, Down and Clear may be missing from the layout, so users of
        // these fields have to allow for null.
        this->*button.member = window;
        if (window == nullptr) continue;
        m_pApp->LocalizeWindow(window, button.textId);
        window->Bind(wxEVT_BUTTON, button.handler, this);
    }
    // Found by their standard ids instead of names; the cast gives null both for a missing window
    // and for one that is no button.
    m_pOkButton = wxDynamicCast(FindWindow(wxID_OK), wxButton);
    m_pCancelButton = wxDynamicCast(FindWindow(wxID_CANCEL), wxButton);
    if (m_pOkButton == nullptr || m_pCancelButton == nullptr) return false;
    m_pOkButton->Bind(wxEVT_BUTTON, &CustomizeGeneralPanelDialog::OnOK, this);
    m_pCancelButton->Bind(wxEVT_BUTTON, &CustomizeGeneralPanelDialog::OnCancel, this);
    m_pApp->LocalizeWindow(m_pOkButton, L10N_CUSTOMPAPER_BTN_OK);
    m_pApp->LocalizeWindow(m_pCancelButton, L10N_CUSTOMPAPER_BTN_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &CustomizeGeneralPanelDialog::OnClose, this);
    return true;
}

bool CustomizeGeneralPanelDialog::SetUpList() {
    m_pList = FindNamed<PdCcListCtrl>("CUSTOMIZEGENERALPANEL_LIST_FEATURES", this);
    if (m_pList == nullptr) return false;
    // The numbers AppendColumn returns are kept and used to address the columns later. The label
    // column is appended last, so it is the one that fills the remaining width.
    m_nGroupColumn = m_pList->AppendColumn(wxEmptyString, 0, -1);
    m_nShowColumn = m_pList->AppendColumn(
        m_pApp->LocalizeFeature(L10N_CUSTOMIZEGENERALPANEL_LIST_FEATURES_SHOW), 0, -1);
    m_nLabelColumn = m_pList->AppendColumn(wxEmptyString, 0, -1);
    m_pList->SetSelectionMode(1);
    m_pList->SetGridLines(false);
    m_pList->SetLastColumnFill(true);
    for (std::uint64_t const column : {m_nGroupColumn, m_nShowColumn, m_nLabelColumn})
        m_pList->SetColumnResizable(column, false);
    m_pList->Bind(TVCC_EVT_LIST_TOGGLED, &CustomizeGeneralPanelDialog::OnListCheckChanged, this);
    m_pList->Bind(TVCC_EVT_LIST_SELECTION_CHANGED,
                  &CustomizeGeneralPanelDialog::OnListSelectionChanged, this);
    // Room for the expander in the group column's automatic width.
    m_pList->SetColumnTitle(m_nGroupColumn, "    ");
    // Runs before FillList has added rows, so the titles, among them the blanks just set, decide
    // the widths. Create sizes the label column again once the rows are there.
    m_pList->AutoSizeColumns();
    m_pList->SetHeaderSortable(false);
    return true;
}

bool CustomizeGeneralPanelDialog::FindRadioButtons() {
    if (wxWindow* const label =
            TvCcFindWindow("CUSTOMIZEGENERALPANEL_LBL_GENERALPANEL", this, nullptr)) {
        m_pApp->LocalizeWindow(label, L10N_CUSTOMIZEGENERALPANEL_LBL_GENERALPANEL);
        TvCcRelayout(label);
    }
    m_pShowRadioButton =
        FindNamed<PdCcRadioButton>("CUSTOMIZEGENERALPANEL_BTN_GENERALPANELSHOW", this);
    m_pHideRadioButton =
        FindNamed<PdCcRadioButton>("CUSTOMIZEGENERALPANEL_BTN_GENERALPANELHIDE", this);
    if (m_pShowRadioButton != nullptr)
        m_pApp->LocalizeWindow(m_pShowRadioButton, L10N_CUSTOMIZEGENERALPANEL_BTN_GENERALPANELSHOW);
    if (m_pHideRadioButton != nullptr)
        m_pApp->LocalizeWindow(m_pHideRadioButton, L10N_CUSTOMIZEGENERALPANEL_BTN_GENERALPANELHIDE);
    // Checked only after both searches, because Create and OnOK work with the two as a pair.
    return m_pShowRadioButton != nullptr && m_pHideRadioButton != nullptr;
}

// Needs m_pGeneralPanel, which Create has checked by then, and a list already fitted to its
// columns.
void CustomizeGeneralPanelDialog::FitAndPlace() {
    // The content's size now, the list fitted to its columns; the minimum set when the windows
    // were built is older.
    wxSize const fitting =
        GetSizer() != nullptr ? GetSizer()->ComputeFittingWindowSize(this) : GetMinSize();
    // The width comes from the content, the height from the General panel: content fitting in 230
    // by 400 beside a panel 600 high gives 250 by 600.
    wxSize const minimum(std::max(fitting.GetWidth(), kGeneralMinWidth),
                         m_pGeneralPanel->GetClientSize().GetHeight());
    SetMinSize(minimum);
    InvalidateBestSize();
    SetInitialSize(GetEffectiveMinSize());
    Layout();
    // Comes after the sizing, as the place depends on the final width. A dialog 300 wide goes to x
    // 100 for a panel at 400; for a panel at 200 the left edge would be -100, so with a client
    // width of 500 it goes to 702.
    Move(PlaceCustomizeDialog(m_pGeneralPanel->GetScreenPosition(),
                              m_pGeneralPanel->GetClientSize().GetWidth(), GetSize(),
                              wxSystemSettings::GetMetric(wxSYS_SCREEN_X)));
    // The placement knows nothing of the work area, and a spot right of a wide panel may lie
    // beyond it.
    TvCcKeepInWorkArea(this);
}

// Adds to what the list already holds and leaves it unchanged while there is no General panel.
void CustomizeGeneralPanelDialog::AppendDefaultFeatures(std::list<PanelFeatureEntry>& features) {
    if (m_pGeneralPanel != nullptr)
        m_pGeneralPanel->GetPanelFeatures(features, kPanelFeaturesCustomizable);
}

// Concerns a text field inside the dialog that has the focus at this moment; with the focus
// elsewhere nothing happens.
void CustomizeGeneralPanelDialog::EndTextEditing() {
    if (wxWindow* const text = TvCcFindFocusedChild(this, wxCLASSINFO(wxTextCtrl)))
        TvCcEndEditing(text);
}

void CustomizeGeneralPanelDialog::OnOK(wxCommandEvent& event) {
    event.Skip();
    // Equal values, both set or both clear, express no choice, and the button is then left as it
    // is.
    if (m_pShowRadioButton != nullptr && m_pHideRadioButton != nullptr &&
        m_pShowRadioButton->GetValue() != m_pHideRadioButton->GetValue())
        ShowGeneralPanel(m_pApp, m_pShowRadioButton->GetValue());
    EndTextEditing();
    // EndModal only asks the modal loop to stop; ShowModal returns after this handler has
    // finished, so the rows still exist for the update below. The check is there because EndModal
    // is valid only for a modal dialog.
    if (IsModal()) EndModal(wxID_OK);
    UpdateGeneralPanel(kUpdateOk);
}

void CustomizeGeneralPanelDialog::OnCancel(wxCommandEvent& event) {
    event.Skip();
    PutBack();
}

// Not skipped: the dialog's default handling would press Cancel and put everything back again.
void CustomizeGeneralPanelDialog::OnClose(wxCloseEvent&) {
    PutBack();
    Hide();
}

// Shared by OnCancel and OnClose. The button goes back to its state at opening, and the last step
// replaces any preview with the General panel's own list.
void CustomizeGeneralPanelDialog::PutBack() {
    ShowGeneralPanel(m_pApp, m_bShownAtOpening);
    EndTextEditing();
    if (IsModal()) EndModal(wxID_CANCEL);
    UpdateGeneralPanel(kUpdateCancel);
}
