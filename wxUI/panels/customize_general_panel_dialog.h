#pragma once
// The dialog in which the user picks the features of the General panel's user area, their order,
// and whether the General panel's button shows in the tool bar. It works live on the main dialog
// behind it: every change previews on the General panel, OK adopts and stores the choice, Cancel
// and closing the window put the General panel back as it was.

#include <wx/dialog.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "wxUI/binding/panel_base.h"

class GenericPanel;
class PdCcListCtrl;
class PdCcRadioButton;
class PrinterDriverApp;
class TvCcListCtrlEvent;
class wxButton;

// The data of one feature row: the entry its panel offered, the feature's place in the General
// panel's order, and whether the row is checked only because another row of the same feature was.
struct PanelFeatureRowData {
    PanelFeatureEntry entry;
    std::size_t order = 0;
    bool mirrored = false;
};

// Opens the dialog modally over the main dialog: wxID_OK or wxID_CANCEL. Cancel at once, with
// nothing built, without application, while a customise dialog is open or when building fails.
int ShowCustomizeGeneralPanelDialog(PrinterDriverApp* app);

// The General panel's tool-bar button shown or hidden as the user's choice.
void ShowGeneralPanel(PrinterDriverApp* app, bool show);
// The General panel rebuilds its area from its own current list, storing it.
void RestoreGeneralPanel(GenericPanel* panel);
// No entry has its shown flag.
bool AreAllFeaturesHidden(std::list<PanelFeatureEntry> const& features);
bool IsRowOrderLess(PanelFeatureRowData const* a, PanelFeatureRowData const* b);

class CustomizeGeneralPanelDialog : public wxDialog {
public:
    // How UpdateGeneralPanel applies the collected choice.
    enum UpdateMode_e : int {
        kUpdateBuilt = 0,    // adopt unless empty or the default list
        kUpdatePreview = 1,  // show only
        kUpdateOk = 2,       // adopt; the default list when it is the default list
        kUpdateCancel = 3,   // the General panel's own list again
    };

    // Made by name: no parent, no application, not created.
    CustomizeGeneralPanelDialog() : CustomizeGeneralPanelDialog(nullptr, nullptr) {}
    CustomizeGeneralPanelDialog(wxWindow* parent, PrinterDriverApp* app);
    ~CustomizeGeneralPanelDialog() override;

    // Builds the dialog and its rows, shows and selects the General panel and places the dialog
    // beside it. False when a required window, the application or the General panel is missing.
    [[nodiscard]] bool Create(wxWindow* parent);
    bool IsCreated() const { return m_bCreated; }
    PrinterDriverApp* GetApp() const { return m_pApp; }

    int ShowModal() override { return wxDialog::ShowModal(); }
    void EndModal(int result) override { wxDialog::EndModal(result); }

    PdCcListCtrl* GetList() const { return m_pList; }
    wxButton* GetUpButton() const { return m_pUpButton; }
    wxButton* GetDownButton() const { return m_pDownButton; }
    wxButton* GetClearAllButton() const { return m_pClearAllButton; }
    wxButton* GetOkButton() const { return m_pOkButton; }
    wxButton* GetCancelButton() const { return m_pCancelButton; }
    PdCcRadioButton* GetShowRadioButton() const { return m_pShowRadioButton; }
    // The line under the list that says why rows are red; shown while one is.
    wxWindow* GetNotFittingText() const { return m_pNotFittingText; }
    PdCcRadioButton* GetHideRadioButton() const { return m_pHideRadioButton; }
    GenericPanel* GetGeneralPanel() const { return m_pGeneralPanel; }
    std::uint64_t GetGroupColumn() const { return m_nGroupColumn; }
    std::uint64_t GetShowColumn() const { return m_nShowColumn; }
    std::uint64_t GetLabelColumn() const { return m_nLabelColumn; }
    // The row's data; null for a group row.
    PanelFeatureRowData* RowData(std::uint64_t row) const;

    // Collects the checked rows' entries in their order and applies them as the mode says.
    void UpdateGeneralPanel(int mode);
    // The chosen list as the rows hold it now.
    std::list<PanelFeatureEntry> CollectChosenFeatures() const;

private:
    static constexpr std::uint64_t kNoColumn = ~std::uint64_t{0};

    [[nodiscard]] bool CreateWindows(wxWindow* parent);
    [[nodiscard]] bool FindButtons();
    [[nodiscard]] bool SetUpList();
    [[nodiscard]] bool FindRadioButtons();
    void FillList(std::list<PanelFeatureEntry> const& current);
    void FitAndPlace();

    void UpdateMoveButtons();
    // The chosen row data next after or before the row in the order; null for none.
    PanelFeatureRowData* FindNextChosenRow(PanelFeatureRowData const* row) const {
        return FindChosenNeighbour(row, true);
    }
    PanelFeatureRowData* FindPreviousChosenRow(PanelFeatureRowData const* row) const {
        return FindChosenNeighbour(row, false);
    }
    PanelFeatureRowData* FindChosenNeighbour(PanelFeatureRowData const* row, bool next) const;
    // The unmirrored row data of a mirrored row's feature; the row data itself otherwise.
    PanelFeatureRowData* GetPrimaryRow(PanelFeatureRowData* row) const;
    // Whether the row is one of the chosen rows that Up and Down move between.
    bool IsMovableChosenRow(std::uint64_t row) const;
    void ApplyFeatureCheck(TvCcListCtrlEvent const& event);
    void ToggleGroup(TvCcListCtrlEvent const& event);
    void AppendDefaultFeatures(std::list<PanelFeatureEntry>& features);
    void EndTextEditing();
    // Cancel and closing: the button's visibility and the area as they were at opening.
    void PutBack();
    bool HasListAppAndPanel() const;
    void MoveChosenRow(bool up);

    void OnUp(wxCommandEvent& event);
    void OnDown(wxCommandEvent& event);
    void OnClearAll(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnListSelectionChanged(wxCommandEvent& event);
    void OnListCheckChanged(TvCcListCtrlEvent& event);

    PrinterDriverApp* m_pApp = nullptr;
    wxButton* m_pOkButton = nullptr;
    wxButton* m_pCancelButton = nullptr;
    wxButton* m_pUpButton = nullptr;
    wxButton* m_pDownButton = nullptr;
    wxButton* m_pClearAllButton = nullptr;
    PdCcListCtrl* m_pList = nullptr;
    std::uint64_t m_nGroupColumn = kNoColumn;
    std::uint64_t m_nShowColumn = kNoColumn;
    std::uint64_t m_nLabelColumn = kNoColumn;
    PdCcRadioButton* m_pShowRadioButton = nullptr;
    PdCcRadioButton* m_pHideRadioButton = nullptr;
    GenericPanel* m_pGeneralPanel = nullptr;
    wxWindow* m_pNotFittingText = nullptr;
    bool m_bCreated = false;
    bool m_bShownAtOpening = true;
    // Owned here; the list only points to them.
    std::vector<std::unique_ptr<PanelFeatureRowData>> m_rowData;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CustomizeGeneralPanelDialog);
};
