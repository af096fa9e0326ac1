/*
 * Lets the user reorder, show and hide the main dialog's panels in a modal dialog. Each list row
 * holds a check box, a panel name and a pointer to the panel's class name, and GetPanelOrder reads
 * the rows back as the order to apply. Moves, Show All and single checks reach the main dialog at
 * once, so OK has just to save, while Cancel and closing load the stored order again. Default
 * resets the main dialog first and then refills the list from it.
 */
#include "wxUI/panels/customize_panel_order_dialog.h"

#include <wx/button.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <utility>

#include "app/feature_info_texts.h"
#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/check_box.h"
#include "wxUI/binding/list_ctrl.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/controls/work_area.h"
#include "wxUI/panels/customize_dialog_content.h"
#include "wxUI/panels/customize_dialog_placement.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/settings_ui.h"
#include "wxUI/panels/shared/dialog_open_flag.h"

wxIMPLEMENT_DYNAMIC_CLASS(CustomizePanelOrderDialog, wxDialog);

namespace {

// Lower limit for the dialog's width, used when its content would need less.
constexpr int kOrderMinWidth = 250;
// Column width from the title's text.
constexpr std::int64_t kTitleWidth = -2;
constexpr std::int32_t kSingleSelection = 1;
constexpr int kSelectAndFocus = 2;

// Shared by all calls of the function below, so that one such dialog can be open at a time.
PdDialogOpenFlag s_orderOpenFlag;

}  // namespace

// Returns wxID_CANCEL when there is no application, when the dialog is already open or when it
// could not be built, so a caller sees these cases as a cancelled dialog.
int ShowCustomizePanelOrderDialog(PrinterDriverApp* app) {
    if (app == nullptr) return wxID_CANCEL;
    // The claim lasts until the function returns. It therefore covers the whole modal loop, in
    // which events could ask for the dialog a second time.
    PdDialogOpenFlag::Claim const claim(s_orderOpenFlag);
    if (!claim.IsTaken()) return wxID_CANCEL;
    auto* const dialog = new CustomizePanelOrderDialog(PdGetMainDialog(app), app);
    int const result = dialog->IsCreated() ? dialog->ShowModal() : wxID_CANCEL;
    // Also runs for a dialog that failed to build. Destroy is used instead of delete because
    // wxWidgets may still have events pending for the window.
    dialog->Destroy();
    return result;
}

CustomizePanelOrderDialog::CustomizePanelOrderDialog(wxWindow* parent, PrinterDriverApp* app)
    : m_pApp(app) {
    // Create uses m_pApp, which the initialiser list has set by now. The result is kept because a
    // constructor cannot return it.
    m_bCreated = Create(parent);
}

CustomizePanelOrderDialog::~CustomizePanelOrderDialog() = default;

// Looked up at each use instead of being stored; the methods here check the result for null before
// they use it.
MainDialog* CustomizePanelOrderDialog::GetMainDialog() const { return PdGetMainDialog(m_pApp); }

// Finds a button of the loaded content, sets its text and connects its handler. A missing button
// gives null and nothing is connected, so the dialog works without it.
wxButton* CustomizePanelOrderDialog::FindButton(
    char const* name, unsigned long textId,
    void (CustomizePanelOrderDialog::*handler)(wxCommandEvent&)) {
    // The cast relies on the class info passed to the search.
    auto* const button = static_cast<wxButton*>(TvCcFindWindow(name, this, wxCLASSINFO(wxButton)));
    if (button == nullptr) return nullptr;
    m_pApp->LocalizeWindow(button, textId);
    button->Bind(wxEVT_BUTTON, handler, this);
    return button;
}

// Builds the dialog in a fixed order: the window, its content, the controls found in it, the rows,
// and last the size and position. Any false leaves the dialog unshown. It can do without labels
// and the list buttons, but not without OK, Cancel, the list or a current panel.
bool CustomizePanelOrderDialog::Create(wxWindow* parent) {
    MainDialog* const main = GetMainDialog();
    if (m_pApp == nullptr || main == nullptr) return false;
    if (!wxDialog::Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                          wxDEFAULT_DIALOG_STYLE, wxString()))
        return false;
    if (LoadCustomizeDialogContent(*this, "CustomizePanelOrderDialog") == nullptr) return false;

    for (auto [name, textId] :
         {std::pair{"CUSTOMIZEPANELORDER_LBL_INFO", L10N_CUSTOMIZEPANELORDER_LBL_INFO},
          std::pair{"CUSTOMIZEPANELORDER_GRP_PANELS", L10N_CUSTOMIZEPANELORDER_GRP_PANELS}})
        if (wxWindow* window = TvCcFindWindow(name, this, nullptr)) {
            m_pApp->LocalizeWindow(window, textId);
            TvCcRelayout(window);
        }
    m_pUpButton = FindButton("CUSTOMIZEPANELORDER_BTN_UP", L10N_CUSTOMIZEPANELORDER_BTN_UP,
                             &CustomizePanelOrderDialog::OnUp);
    m_pDownButton = FindButton("CUSTOMIZEPANELORDER_BTN_DOWN", L10N_CUSTOMIZEPANELORDER_BTN_DOWN,
                               &CustomizePanelOrderDialog::OnDown);
    FindButton("CUSTOMIZEPANELORDER_BTN_SHOWALL", L10N_CUSTOMIZEPANELORDER_BTN_SHOWALL,
               &CustomizePanelOrderDialog::OnShowAll);
    FindButton("CUSTOMIZEPANELORDER_BTN_DEFAULT", L10N_CUSTOMIZEPANELORDER_BTN_DEFAULT,
               &CustomizePanelOrderDialog::OnDefault);

    auto* const ok = wxDynamicCast(FindWindow(wxID_OK), wxButton);
    auto* const cancel = wxDynamicCast(FindWindow(wxID_CANCEL), wxButton);
    if (ok == nullptr || cancel == nullptr) return false;
    ok->Bind(wxEVT_BUTTON, &CustomizePanelOrderDialog::OnOK, this);
    cancel->Bind(wxEVT_BUTTON, &CustomizePanelOrderDialog::OnCancel, this);
    m_pApp->LocalizeWindow(ok, L10N_CUSTOMPAPER_BTN_OK);
    m_pApp->LocalizeWindow(cancel, L10N_CUSTOMPAPER_BTN_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &CustomizePanelOrderDialog::OnClose, this);

    m_pList = static_cast<PdCcListCtrl*>(
        TvCcFindWindow("CUSTOMIZEPANELORDER_LIST_PANELS", this, wxCLASSINFO(PdCcListCtrl)));
    if (m_pList == nullptr) return false;
    // The returned column numbers are kept, as every later access to a check or a name goes
    // through them.
    m_nCheckColumn = m_pList->AppendColumn(
        m_pApp->LocalizeFeature(L10N_CUSTOMIZEPANELORDER_LIST_SHOW), 0, kTitleWidth);
    m_nNameColumn = m_pList->AppendColumn(wxString(), 0, kTitleWidth);
    m_pList->SetSelectionMode(kSingleSelection);
    m_pList->SetGridLines(false);
    m_pList->SetLastColumnFill(true);
    m_pList->SetColumnResizable(m_nCheckColumn, false);
    m_pList->SetColumnResizable(m_nNameColumn, false);
    // The order of the rows is the panel order that GetPanelOrder reads, so a click on the header
    // must not sort them.
    m_pList->SetHeaderSortable(false);
    m_pList->Bind(TVCC_EVT_LIST_TOGGLED, &CustomizePanelOrderDialog::OnListCheckChanged, this);
    m_pList->Bind(TVCC_EVT_LIST_SELECTION_CHANGED,
                  &CustomizePanelOrderDialog::OnListSelectionChanged, this);

    // The current panel gives the dialog its minimum height and the place to stand beside.
    wxWindow* const panel = main->GetCurrentPanel();
    if (panel == nullptr) return false;
    FillPanelList();
    UpdateMoveButtons();
    SetTitle(m_pApp->LocalizeFeature(L10N_CUSTOMIZEPANELORDER_LBL_TITLE));

    // The width is the larger of the content's minimum and 250: content needing 180 gives 250,
    // content needing 320 gives 320. The height follows the panel's client area.
    wxSize const minimum(std::max(GetEffectiveMinSize().x, kOrderMinWidth),
                         panel->GetClientSize().y);
    SetMinSize(minimum);
    InvalidateBestSize();
    SetInitialSize(GetEffectiveMinSize());
    Layout();
    // Comes after the sizing, because the position is worked out from the dialog's final size.
    PlaceBeside(panel);
    m_pList->AutoSizeColumns();
    return true;
}

void CustomizePanelOrderDialog::PlaceBeside(wxWindow* panel) {
    Move(PlaceCustomizeDialog(panel->GetScreenPosition(), panel->GetClientSize().x, GetSize(),
                              wxSystemSettings::GetMetric(wxSYS_SCREEN_X)));
    // Corrects the position just set, so it has to follow the move.
    TvCcKeepInWorkArea(this);
}

// Rebuilds the list from the main dialog's panels. It runs when the dialog is built and again
// after a reset, and discards the checks and order the rows had.
void CustomizePanelOrderDialog::FillPanelList() {
    MainDialog* const main = GetMainDialog();
    if (m_pList == nullptr || main == nullptr) return;
    TvCcListCtrl::UpdateLock const lock(m_pList);
    m_pList->DeleteAllRows();
    // The rows go first because they point into these names.
    m_rowNames.clear();
    for (MainDialog::PanelEntry const& entry : main->GetPanels()) {
        std::uint64_t const row = m_pList->AppendRow(nullptr);
        if (row == TvCcListModel::kNone) continue;
        m_pList->SetCellKind(row, m_nCheckColumn, TvCcListModel::kCellCheckBox);
        m_pList->SetCellText(row, m_nNameColumn,
                             m_pApp->LocalizeFeature(GetCustomizedTextId(entry.nLabelId)));
        // A hidden entry still gets a row, so GetPanelOrder reports it in its place, while Up and
        // Down step over it.
        m_pList->ShowRow(row, !entry.bHidden);
        // Each name is allocated on its own, so the address stored in its row stays valid when
        // more names are added.
        m_rowNames.push_back(std::make_unique<wxString>(entry.className));
        m_pList->SetRowData(row, m_rowNames.back().get());
        // An entry without a button keeps its row and name but gets no check state from here.
        if (entry.Button() == nullptr) continue;
        m_pList->SetCellCheck(row, m_nCheckColumn, entry.bShown);
        // The user cannot switch the options panel on or off, nor an entry without a class name.
        m_pList->EnableCell(row, m_nCheckColumn,
                            !entry.className.empty() && entry.className != PdPanelName::kOptions);
    }
}

// Reads hidden rows as well, so their panels keep their places. Rows A checked and B unchecked
// give {A, true}, {B, false}. Without the list, the application or the main dialog the result is
// empty.
PanelOrderList CustomizePanelOrderDialog::GetPanelOrder() const {
    PanelOrderList order;
    if (m_pList == nullptr || m_pApp == nullptr || GetMainDialog() == nullptr) return order;
    for (std::uint64_t row = 0; row < m_pList->GetRowCount(TvCcListModel::kAllRows); ++row) {
        auto const* const name = static_cast<wxString const*>(m_pList->GetRowData(row));
        if (name == nullptr) break;
        order.push_back({*name, m_pList->GetCellCheck(row, m_nCheckColumn)});
    }
    return order;
}

void CustomizePanelOrderDialog::UpdateMoveButtons() {
    if (m_pList == nullptr) return;
    std::uint64_t const selected = m_pList->GetFirstRow(TvCcListModel::kSelectedRows);
    bool const any = selected != TvCcListModel::kNone;
    // Separate copies, because the searches overwrite the row they are given. With the first shown
    // row selected there is none above, so Up is disabled; with nothing selected both buttons are.
    std::uint64_t above = selected;
    std::uint64_t below = selected;
    if (m_pUpButton != nullptr)
        m_pUpButton->Enable(any && m_pList->GetPreviousRow(above, TvCcListModel::kShownRows));
    if (m_pDownButton != nullptr)
        m_pDownButton->Enable(any && m_pList->GetNextRow(below, TvCcListModel::kShownRows));
}

// Swaps the contents of two rows; the rows themselves stay. The target is the nearest shown row,
// so hidden ones are jumped: with A, hidden B and C, moving A down gives C, B, A. Without a shown
// neighbour nothing changes.
void CustomizePanelOrderDialog::MoveRow(std::uint64_t row, bool down) {
    TvCcListCtrl::UpdateLock const lock(m_pList);
    std::uint64_t target = row;
    bool const found = down ? m_pList->GetNextRow(target, TvCcListModel::kShownRows)
                            : m_pList->GetPreviousRow(target, TvCcListModel::kShownRows);
    if (!found || target >= m_pList->GetRowCount(TvCcListModel::kAllRows)) return;
    wxString const text = m_pList->GetCellText(row, m_nNameColumn);
    m_pList->SetCellText(row, m_nNameColumn, m_pList->GetCellText(target, m_nNameColumn));
    m_pList->SetCellText(target, m_nNameColumn, text);
    bool const checked = m_pList->GetCellCheck(row, m_nCheckColumn);
    m_pList->SetCellCheck(row, m_nCheckColumn, m_pList->GetCellCheck(target, m_nCheckColumn));
    m_pList->SetCellCheck(target, m_nCheckColumn, checked);
    bool const enabled = m_pList->IsCellEnabled(row, m_nCheckColumn);
    m_pList->EnableCell(row, m_nCheckColumn, m_pList->IsCellEnabled(target, m_nCheckColumn));
    m_pList->EnableCell(target, m_nCheckColumn, enabled);
    // The class name must travel with the text and the check, since GetPanelOrder identifies the
    // panel by this pointer and not by the visible name.
    void* const data = m_pList->GetRowData(row);
    m_pList->SetRowData(row, m_pList->GetRowData(target));
    m_pList->SetRowData(target, data);
    // The selection follows the panel, so pressing the button again moves the same one further.
    m_pList->SelectRow(target, kSelectAndFocus, true);
    m_pList->EnsureVisible(target);
}

void CustomizePanelOrderDialog::MoveSelectedRow(bool down) {
    MainDialog* const main = GetMainDialog();
    if (m_pList == nullptr || main == nullptr) return;
    std::uint64_t const selected = m_pList->GetFirstRow(TvCcListModel::kSelectedRows);
    if (selected == TvCcListModel::kNone) return;
    MoveRow(selected, down);
    main->ApplyPanelOrder(GetPanelOrder());
    // The panel may now be at either end of the shown rows, so the buttons are worked out again.
    UpdateMoveButtons();
}

void CustomizePanelOrderDialog::EndTextEditing() {
    if (wxWindow* focused = TvCcFindFocusedChild(this, wxCLASSINFO(wxTextCtrl)))
        TvCcEndEditing(focused);
}

void CustomizePanelOrderDialog::OnUp(wxCommandEvent&) { MoveSelectedRow(false); }

void CustomizePanelOrderDialog::OnDown(wxCommandEvent&) { MoveSelectedRow(true); }

void CustomizePanelOrderDialog::OnShowAll(wxCommandEvent& event) {
    event.Skip();
    MainDialog* const main = GetMainDialog();
    if (m_pList == nullptr || main == nullptr) return;
    {
        // The inner block releases the lock before the new order is applied to the main dialog.
        TvCcListCtrl::UpdateLock const lock(m_pList);
        for (std::uint64_t row = 0; row < m_pList->GetRowCount(TvCcListModel::kAllRows); ++row)
            m_pList->SetCellCheck(row, m_nCheckColumn, true);
    }
    // Applied once after the loop, so the main dialog does not change for each row in turn.
    main->ApplyPanelOrder(GetPanelOrder());
}

void CustomizePanelOrderDialog::OnDefault(wxCommandEvent& event) {
    event.Skip();
    MainDialog* const main = GetMainDialog();
    if (main == nullptr) return;
    // Must come before the refill, which reads the panels as the reset left them.
    main->ResetPanelOrder();
    FillPanelList();
    UpdateMoveButtons();
}

void CustomizePanelOrderDialog::OnOK(wxCommandEvent& event) {
    event.Skip();
    // There is nothing to collect from the list here, because each change was applied when it was
    // made.
    if (MainDialog* main = GetMainDialog()) main->SavePanelOrder();
    EndTextEditing();
    if (IsModal()) EndModal(wxID_OK);
}

void CustomizePanelOrderDialog::OnCancel(wxCommandEvent& event) {
    event.Skip();
    // Without a stored order the current one stays.
    if (MainDialog* main = GetMainDialog()) (void)main->LoadPanelOrder();
    EndTextEditing();
    if (IsModal()) EndModal(wxID_CANCEL);
}

// Not skipped: the dialog's default handling would press Cancel and load the order again.
void CustomizePanelOrderDialog::OnClose(wxCloseEvent&) {
    // Without a stored order the current one stays.
    if (MainDialog* main = GetMainDialog()) (void)main->LoadPanelOrder();
    EndTextEditing();
    if (IsModal()) EndModal(wxID_CANCEL);
    // Outside a modal loop, hiding is all that closing does to the window.
    Hide();
}

void CustomizePanelOrderDialog::OnListSelectionChanged(wxCommandEvent&) {
    if (m_pApp != nullptr) UpdateMoveButtons();
}

// Shows or hides the one panel whose box was toggled and leaves the order alone. Toggles without a
// row or in another column are ignored.
void CustomizePanelOrderDialog::OnListCheckChanged(TvCcListCtrlEvent& event) {
    MainDialog* const main = GetMainDialog();
    if (event.GetRow() == TvCcListCtrlEvent::kNone || event.GetColumn() != m_nCheckColumn ||
        m_pList == nullptr || main == nullptr)
        return;
    TvCcListCtrl::UpdateLock const lock(m_pList);
    // The panel is found by the class name stored with the row, which stays right after rows have
    // been swapped.
    auto const* const name = static_cast<wxString const*>(m_pList->GetRowData(event.GetRow()));
    if (name == nullptr) return;
    main->ShowPanel(*name, m_pList->GetCellCheck(event.GetRow(), m_nCheckColumn),
                    PdPanelShownBy::kUser);
}
