#pragma once
// CustomizePanelOrderDialog: the order of the main dialog's tool-bar buttons and which of them
// show, chosen live on the main dialog behind it. Every move, check, Show All and Default is
// applied at once; OK stores the order in the printer's group, Cancel and closing read the
// stored order back.

#include <wx/dialog.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "wxUI/panels/panel_order.h"

class MainDialog;
class PdCcListCtrl;
class PrinterDriverApp;
class TvCcListCtrlEvent;
class wxButton;

// Runs the dialog modally over the main dialog: wxID_OK or wxID_CANCEL. Cancel, with nothing
// built, also when there is no application, when a panel-order dialog is open already, or when
// the dialog cannot be built.
int ShowCustomizePanelOrderDialog(PrinterDriverApp* app);

class CustomizePanelOrderDialog : public wxDialog {
public:
    // Made by name: no parent and no application, so never built.
    CustomizePanelOrderDialog() = default;
    // Builds the dialog at once; IsCreated tells whether that succeeded.
    CustomizePanelOrderDialog(wxWindow* parent, PrinterDriverApp* app);
    ~CustomizePanelOrderDialog() override;

    bool IsCreated() const { return m_bCreated; }

    // Every row's panel and check state, hidden rows included, first row first; empty without
    // list, application or main dialog.
    PanelOrderList GetPanelOrder() const;

private:
    [[nodiscard]] bool Create(wxWindow* parent);
    MainDialog* GetMainDialog() const;
    wxButton* FindButton(char const* name, unsigned long textId,
                         void (CustomizePanelOrderDialog::*handler)(wxCommandEvent&));
    void PlaceBeside(wxWindow* panel);

    void FillPanelList();
    void UpdateMoveButtons();
    // Swaps the row with its nearest shown neighbour below (down) or above; the moved panel's
    // row stays selected.
    void MoveRow(std::uint64_t row, bool down);
    void MoveSelectedRow(bool down);
    void EndTextEditing();

    void OnUp(wxCommandEvent& event);
    void OnDown(wxCommandEvent& event);
    void OnShowAll(wxCommandEvent& event);
    void OnDefault(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnListSelectionChanged(wxCommandEvent& event);
    void OnListCheckChanged(TvCcListCtrlEvent& event);

    PrinterDriverApp* m_pApp = nullptr;
    wxButton* m_pUpButton = nullptr;
    wxButton* m_pDownButton = nullptr;
    PdCcListCtrl* m_pList = nullptr;
    std::uint64_t m_nCheckColumn = ~std::uint64_t{0};
    std::uint64_t m_nNameColumn = ~std::uint64_t{0};
    bool m_bCreated = false;
    // The rows' data: each row points to its panel's class name here.
    std::vector<std::unique_ptr<wxString>> m_rowNames;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CustomizePanelOrderDialog);
};
