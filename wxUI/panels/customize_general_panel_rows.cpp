// The customise dialog's rows: filling them from the panels' offers, collecting the chosen
// features in their order, Up and Down, the checks and expanders, and Clear All.

#include <wx/settings.h>

#include <algorithm>
#include <unordered_set>

#include "app/printer_driver_app.h"
#include "wxUI/binding/list_ctrl.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/customize_general_panel_dialog.h"
#include "wxUI/panels/general/generic_panel.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/settings_ui.h"

namespace {

using Model = TvCcListModel;

// The first feature id that Up and Down move (below it: the quick-print group and the notice).
constexpr unsigned long kFirstMovableId = 4;
// The first feature id that counts as a neighbour in the order.
constexpr unsigned long kFirstNeighbourId = 3;

}  // namespace

// Keeps the list's rows and the General panel's preview in step. Each feature row points to data
// that m_rowData owns, while a panel's heading row has none; that is how the two are told apart.
// The data's order, not the row's position, decides the sequence of the chosen features: Up, Down
// and Clear All rewrite it and CollectChosenFeatures sorts by it. Moves, checks and Clear All then
// end in UpdateGeneralPanel, which hands the collected list to the panel. When several rows offer
// the same feature, mirrored marks those that merely follow another row's check.
bool AreAllFeaturesHidden(std::list<PanelFeatureEntry> const& features) {
    return std::none_of(features.begin(), features.end(),
                        [](PanelFeatureEntry const& entry) { return entry.shown; });
}

// Neither pointer may be null. Rows with equal orders are not less than each other, so a stable
// sort leaves them in row order.
bool IsRowOrderLess(PanelFeatureRowData const* a, PanelFeatureRowData const* b) {
    return a->order < b->order;
}

// Null for a heading row as well as for a missing list, so callers have to test it. The cast holds
// because FillList attaches no other type to a row.
PanelFeatureRowData* CustomizeGeneralPanelDialog::RowData(std::uint64_t row) const {
    return m_pList != nullptr ? static_cast<PanelFeatureRowData*>(m_pList->GetRowData(row))
                              : nullptr;
}

bool CustomizeGeneralPanelDialog::HasListAppAndPanel() const {
    return m_pList != nullptr && m_pApp != nullptr && m_pGeneralPanel != nullptr;
}

// Appends one heading for each panel whose button is shown, then that panel's offers. The list and
// the application must exist, and nothing is cleared first. As hidden buttons are skipped, the
// General panel's own features appear only if its button is shown before this runs.
void CustomizeGeneralPanelDialog::FillList(std::list<PanelFeatureEntry> const& current) {
    MainDialog* const main = PdGetMainDialog(m_pApp);
    if (main == nullptr) return;
    // Chosen features take their position in current, the others count on from its size. With
    // current = {A, B} and the offers C, B, D, the orders are 2, 1, 3, so a newly checked feature
    // lands behind the chosen ones.
    std::size_t counter = current.size();
    for (MainDialog::PanelEntry const& panelEntry : main->GetPanels()) {
        Base4Panels* const panel = panelEntry.Panel();
        PdCcBitmapButton* const button = panelEntry.Button();
        if (panel == nullptr || button == nullptr || !button->IsShown()) continue;
        std::uint64_t const group = m_pList->AppendRow(nullptr);
        if (group == Model::kNone) continue;
        std::list<PanelFeatureEntry> offered;
        panel->GetPanelFeatures(offered, kPanelFeaturesCustomizable);
        // The heading is appended before the offers are known, so it is taken out again when there
        // are none.
        if (offered.empty()) {
            m_pList->DeleteRow(group);
            continue;
        }
        if (AreAllFeaturesHidden(offered)) m_pList->ShowRow(group, false);
        m_pList->SetCellText(group, m_nGroupColumn, m_pApp->LocalizeFeature(panelEntry.nLabelId));
        m_pList->SetCellKind(group, m_nGroupColumn, Model::kCellExpander);
        // An expander keeps its state as the cell's check; true means expanded, and ToggleGroup
        // reads it back.
        m_pList->SetCellCheck(group, m_nGroupColumn, true);
        m_pList->SetRowSelectable(group, false);
        for (PanelFeatureEntry const& entry : offered) {
            // Compares the id alone, not the panel, so a feature offered by two panels is checked
            // in both rows and gets the same order. CollectChosenFeatures takes just one of them.
            auto const found = std::find_if(current.begin(), current.end(),
                                            [&entry](PanelFeatureEntry const& chosen) {
                                                return chosen.featureId == entry.featureId;
                                            });
            bool const chosen = found != current.end();
            std::size_t const order =
                chosen ? static_cast<std::size_t>(std::distance(current.begin(), found)) : counter;
            if (!chosen) ++counter;
            auto data = std::make_unique<PanelFeatureRowData>(PanelFeatureRowData{entry, order});
            std::uint64_t const row = m_pList->AppendRow(data.get());
            if (row == Model::kNone) continue;
            // Ownership moves only once the list has the row; if appending fails, the data is
            // freed here. Moving the unique_ptr leaves the object in place, so the list's raw
            // pointer stays valid.
            m_rowData.push_back(std::move(data));
            m_pList->SetCellKind(row, m_nShowColumn, Model::kCellCheckBox);
            m_pList->SetCellCheck(row, m_nShowColumn, chosen);
            long const labelId = m_pApp->GetFeatureLabelId(entry.featureId);
            m_pList->SetCellText(
                row, m_nLabelColumn,
                labelId == -1 ? wxString()
                              : m_pApp->LocalizeFeature(static_cast<unsigned long>(labelId)));
            m_pList->ShowRow(row, entry.shown);
        }
    }
}

// Goes over hidden rows too, so a checked feature that the rules hide for now stays chosen. The
// list must exist; there is no check for it here.
std::list<PanelFeatureEntry> CustomizeGeneralPanelDialog::CollectChosenFeatures() const {
    std::vector<PanelFeatureRowData const*> taken;
    std::unordered_set<unsigned long> ids;
    std::uint64_t const rows = m_pList->GetRowCount(Model::kAllRows);
    for (std::uint64_t row = 0; row < rows; ++row) {
        PanelFeatureRowData const* const data = RowData(row);
        // The insert comes last because it claims the id: an unchecked or mirrored row must not
        // take it from the row that counts. A second row with the same id fails the insert and is
        // skipped.
        if (m_pList->GetCellKind(row, m_nShowColumn) != Model::kCellCheckBox ||
            !m_pList->GetCellCheck(row, m_nShowColumn) || data == nullptr || data->mirrored ||
            !ids.insert(data->entry.featureId).second)
            continue;
        taken.push_back(data);
    }
    std::stable_sort(taken.begin(), taken.end(), IsRowOrderLess);
    std::list<PanelFeatureEntry> chosen;
    for (PanelFeatureRowData const* data : taken) chosen.push_back(data->entry);
    return chosen;
}

// Cancel restores the panel and does nothing else. The other modes collect the choice and build
// the controls from it; just the preview mode passes true, which keeps the stored list untouched.
void CustomizeGeneralPanelDialog::UpdateGeneralPanel(int mode) {
    if (m_pGeneralPanel == nullptr) return;
    if (mode == kUpdateCancel) {
        RestoreGeneralPanel(m_pGeneralPanel);
        return;
    }
    std::list<PanelFeatureEntry> chosen = CollectChosenFeatures();
    std::list<PanelFeatureEntry> defaults;
    AppendDefaultFeatures(defaults);
    // Order counts in this comparison: the default features in another order are a choice of the
    // user's own and are not treated as the defaults.
    bool const isDefault = chosen == defaults;
    // Right after the dialog is built, an empty or default choice already matches what the panel
    // shows, so nothing is rebuilt.
    if (mode == kUpdateBuilt && (chosen.empty() || isDefault)) return;
    // An empty list stands for the defaults, so OK on an unchanged list stores nothing.
    if (mode == kUpdateOk && isDefault) chosen.clear();
    std::list<PanelFeatureEntry> dropped;
    m_pGeneralPanel->BuildCustomControls(chosen, mode == kUpdatePreview, &dropped);
    TvCcListCtrl::UpdateLock const lock(m_pList);
    wxColour const background = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    std::uint64_t const rows = m_pList->GetRowCount(Model::kAllRows);
    bool anyDropped = false;
    for (std::uint64_t row = 0; row < rows; ++row) {
        PanelFeatureRowData const* const data = RowData(row);
        if (data == nullptr) continue;
        bool const wasDropped =
            std::find(dropped.begin(), dropped.end(), data->entry) != dropped.end();
        // Every feature row is coloured each time, not just the dropped ones, so red left by an
        // earlier preview goes away once the feature fits.
        m_pList->SetRowColour(row, wasDropped ? wxColour(255, 0, 0) : background);
        anyDropped = anyDropped || wasDropped;
    }
    // Its room is kept while it hides, so that nothing below it moves.
    if (m_pNotFittingText != nullptr) TvCcShow(m_pNotFittingText, anyDropped);
}

// A mirrored row is skipped when collecting, so changing its order would have no effect. This
// finds the row that counts for the same feature, or null if there is none.
PanelFeatureRowData* CustomizeGeneralPanelDialog::GetPrimaryRow(PanelFeatureRowData* row) const {
    if (row == nullptr || !row->mirrored) return row;
    std::uint64_t const rows = m_pList->GetRowCount(Model::kAllRows);
    for (std::uint64_t index = 0; index < rows; ++index) {
        PanelFeatureRowData* const data = RowData(index);
        if (data != nullptr && !data->mirrored && data->entry.featureId == row->entry.featureId)
            return data;
    }
    return nullptr;
}

// A feature with id 3 is a neighbour that others can move past, yet it can't be moved itself,
// since moving starts at 4. Hidden rows don't count, so one click never seems to do nothing.
bool CustomizeGeneralPanelDialog::IsMovableChosenRow(std::uint64_t row) const {
    PanelFeatureRowData const* const data = RowData(row);
    return data != nullptr && m_pList->GetCellCheck(row, m_nShowColumn) && data->entry.shown &&
           data->entry.featureId >= kFirstNeighbourId && !data->mirrored;
}

// Rows are not sorted by order, so all of them are scanned for the closest one. With order 5 and
// neighbours at 0, 1, 2 and 6, the previous one is 2 and the next one 6. The row itself never
// matches, as its order is neither above nor below its own.
PanelFeatureRowData* CustomizeGeneralPanelDialog::FindChosenNeighbour(
    PanelFeatureRowData const* row, bool next) const {
    PanelFeatureRowData* nearest = nullptr;
    std::uint64_t const rows = m_pList->GetRowCount(Model::kAllRows);
    for (std::uint64_t index = 0; index < rows; ++index) {
        if (!IsMovableChosenRow(index)) continue;
        PanelFeatureRowData* const data = RowData(index);
        bool const beyond = next ? data->order > row->order : data->order < row->order;
        bool const nearer = nearest == nullptr ||
                            (next ? data->order < nearest->order : data->order > nearest->order);
        if (beyond && nearer) nearest = data;
    }
    return nearest;
}

// The check is read from the selected row, the id and order from its primary row. Without a list,
// a selection or a neighbour, the button concerned is disabled.
void CustomizeGeneralPanelDialog::UpdateMoveButtons() {
    bool up = false;
    bool down = false;
    if (m_pList != nullptr) {
        std::uint64_t const selected = m_pList->GetFirstRow(Model::kSelectedRows);
        PanelFeatureRowData const* const primary =
            selected != Model::kNone ? GetPrimaryRow(RowData(selected)) : nullptr;
        if (primary != nullptr && primary->entry.featureId >= kFirstMovableId &&
            m_pList->GetCellCheck(selected, m_nShowColumn)) {
            up = FindPreviousChosenRow(primary) != nullptr;
            down = FindNextChosenRow(primary) != nullptr;
        }
    }
    if (m_pUpButton != nullptr) m_pUpButton->Enable(up);
    if (m_pDownButton != nullptr) m_pDownButton->Enable(down);
}

// Doesn't test for the lowest movable id itself; it relies on UpdateMoveButtons having disabled
// the buttons for such rows.
void CustomizeGeneralPanelDialog::MoveChosenRow(bool up) {
    if (!HasListAppAndPanel()) return;
    std::uint64_t const selected = m_pList->GetFirstRow(Model::kSelectedRows);
    PanelFeatureRowData* const moved =
        selected != Model::kNone ? GetPrimaryRow(RowData(selected)) : nullptr;
    if (moved == nullptr) return;
    PanelFeatureRowData const* const target =
        up ? FindPreviousChosenRow(moved) : FindNextChosenRow(moved);
    if (target == nullptr) return;
    // Both orders are copied before the moved row is changed, as the loop below needs the old
    // values.
    std::size_t const from = moved->order;
    std::size_t const to = target->order;
    moved->order = to;
    // Runs over hidden and unchecked rows too, closing the gap the moved row leaves. Moving down
    // from 1 to 4 turns 2, 3, 4 into 1, 2, 3, so the others keep their sequence.
    for (std::unique_ptr<PanelFeatureRowData> const& data : m_rowData) {
        if (data.get() == moved) continue;
        if (up && data->order >= to && data->order < from) ++data->order;
        if (!up && data->order > from && data->order <= to) --data->order;
    }
    UpdateMoveButtons();
    UpdateGeneralPanel(kUpdatePreview);
}

void CustomizeGeneralPanelDialog::OnUp(wxCommandEvent&) { MoveChosenRow(true); }

void CustomizeGeneralPanelDialog::OnDown(wxCommandEvent&) { MoveChosenRow(false); }

void CustomizeGeneralPanelDialog::OnListSelectionChanged(wxCommandEvent&) {
    if (HasListAppAndPanel()) UpdateMoveButtons();
}

// Expanders and check boxes report through the same event, and the column tells them apart. The
// move buttons are updated afterwards because a check can add or remove a neighbour of the
// selected row.
void CustomizeGeneralPanelDialog::OnListCheckChanged(TvCcListCtrlEvent& event) {
    if (event.GetRow() == Model::kNone) return;
    if (event.GetColumn() == m_nShowColumn)
        ApplyFeatureCheck(event);
    else if (event.GetColumn() == m_nGroupColumn)
        ToggleGroup(event);
    else
        return;
    UpdateMoveButtons();
}

// Carries the check to the other rows that offer the same feature. On checking, the clicked row
// becomes the primary one and the others are mirrored; on unchecking, all of them lose the mark.
void CustomizeGeneralPanelDialog::ApplyFeatureCheck(TvCcListCtrlEvent const& event) {
    if (!HasListAppAndPanel()) return;
    std::uint64_t const reported = event.GetRow();
    PanelFeatureRowData* const changed = RowData(reported);
    if (changed == nullptr) return;
    bool const checked = m_pList->GetCellCheck(reported, m_nShowColumn);
    // The row being unchecked may be a mirrored one. If it kept the mark, checking it again would
    // leave the feature without a row that counts, and it would not be collected.
    if (!checked) changed->mirrored = false;
    std::uint64_t const rows = m_pList->GetRowCount(Model::kAllRows);
    for (std::uint64_t row = 0; row < rows; ++row) {
        PanelFeatureRowData* const data = RowData(row);
        if (row == reported || data == nullptr || data->entry.featureId != changed->entry.featureId)
            continue;
        m_pList->SetCellCheck(row, m_nShowColumn, checked);
        data->mirrored = checked;
    }
    UpdateGeneralPanel(kUpdatePreview);
}

// Shows or hides the rows under a heading. Rows with data are features, not headings, and are left
// alone.
void CustomizeGeneralPanelDialog::ToggleGroup(TvCcListCtrlEvent const& event) {
    if (!HasListAppAndPanel() || RowData(event.GetRow()) != nullptr) return;
    TvCcListCtrl::UpdateLock const lock(m_pList);
    bool const expanded = m_pList->GetCellCheck(event.GetRow(), event.GetColumn());
    std::uint64_t const rows = m_pList->GetRowCount(Model::kAllRows);
    std::uint64_t const columns = m_pList->GetColumnCount(0);
    // Walks down to the next heading. The inner loop finds a row's first expander column, or ends
    // at the column count if it has none. With headings at rows 0 and 4, toggling row 0 touches
    // rows 1 to 3 and stops at 4.
    for (std::uint64_t row = event.GetRow() + 1; row < rows; ++row) {
        std::uint64_t column = 0;
        while (column < columns && m_pList->GetCellKind(row, column) != Model::kCellExpander)
            ++column;
        if (column < columns && column <= event.GetColumn()) break;
        m_pList->ShowRow(row, expanded);
    }
}

void CustomizeGeneralPanelDialog::OnClearAll(wxCommandEvent&) {
    if (!HasListAppAndPanel()) return;
    std::size_t order = 0;
    std::uint64_t const rows = m_pList->GetRowCount(Model::kAllRows);
    for (std::uint64_t row = 0; row < rows; ++row) {
        PanelFeatureRowData* const data = RowData(row);
        if (data == nullptr) continue;
        // Numbers the feature rows from the top without counting headings, so earlier moves are
        // forgotten. A heading, two features, a heading and one more feature give the orders 0, 1
        // and 2.
        data->order = order++;
        data->mirrored = false;
        m_pList->SetCellCheck(row, m_nShowColumn, false);
    }
    UpdateMoveButtons();
    // Previews the now empty choice; the stored list stays until OK.
    UpdateGeneralPanel(kUpdatePreview);
}
