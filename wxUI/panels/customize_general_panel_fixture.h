#pragma once
// The customise dialog's tests: the real main dialog behind it, the dialog opened as the Options
// panel opens it, and the test's steps run inside its modal loop with real clicks.

#include <wx/app.h>
#include <wx/button.h>

#include <functional>
#include <optional>
#include <vector>

#include "app/config_file.h"
#include "wxUI/binding/list_ctrl.h"
#include "wxUI/binding/radio_button.h"
#include "wxUI/panels/customize_general_panel_dialog.h"
#include "wxUI/panels/general/generic_panel.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/testing/area_test_panel.h"

class CustomizeDialogTest : public MainDialogTest {
protected:
    using Steps = std::function<void(CustomizeGeneralPanelDialog&)>;

    // The open customise dialogs among the top-level windows.
    static std::vector<CustomizeGeneralPanelDialog*> OpenDialogs() {
        std::vector<CustomizeGeneralPanelDialog*> dialogs;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* const dialog = dynamic_cast<CustomizeGeneralPanelDialog*>(window))
                if (!dialog->IsBeingDeleted() && !wxPendingDelete.Member(dialog))
                    dialogs.push_back(dialog);
        return dialogs;
    }

    // Opens the dialog and, once it is on the screen, runs the steps inside its modal loop. The
    // steps end it; a dialog they leave open is ended with -1, so that no test hangs.
    int RunDialog(Steps const& steps) {
        guitest::ModalScript const script([steps](wxDialog* shown) {
            auto* const dialog = wxDynamicCast(shown, CustomizeGeneralPanelDialog);
            if (dialog == nullptr) {
                ADD_FAILURE() << "another dialog ran";
                shown->EndModal(-1);
                return;
            }
            EXPECT_TRUE(guitest::WaitUntil([&] { return dialog->IsShownOnScreen(); }));
            EXPECT_TRUE(guitest::WaitForPaint(dialog));
            steps(*dialog);
            if (dialog->IsModal()) {
                ADD_FAILURE() << "the steps left the dialog open";
                dialog->EndModal(-1);
            }
        });
        return ShowCustomizeGeneralPanelDialog(&app);
    }

    // A real click on the middle of a cell, the row scrolled into view first.
    static void ClickCell(CustomizeGeneralPanelDialog& dialog, std::uint64_t row,
                          std::uint64_t column) {
        PdCcListCtrl* const list = dialog.GetList();
        list->EnsureVisible(row);
        EXPECT_TRUE(guitest::WaitForPaint(list));
        wxRect cell;
        ASSERT_TRUE(list->GetCellRect(row, column, cell)) << "row " << row;
        guitest::Click(list, wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2));
    }
    static void ClickCheck(CustomizeGeneralPanelDialog& dialog, std::uint64_t row) {
        ClickCell(dialog, row, dialog.GetShowColumn());
    }
    static void ClickLabel(CustomizeGeneralPanelDialog& dialog, std::uint64_t row) {
        ClickCell(dialog, row, dialog.GetLabelColumn());
    }

    // The row of the panel's offer of the feature; kNone when there is none.
    static std::uint64_t FeatureRow(CustomizeGeneralPanelDialog& dialog, wxString const& panel,
                                    unsigned long id) {
        PdCcListCtrl* const list = dialog.GetList();
        for (std::uint64_t row = 0; row < list->GetRowCount(); ++row)
            if (PanelFeatureRowData const* data = dialog.RowData(row))
                if (data->entry.panelName == panel && data->entry.featureId == id) return row;
        return TvCcListModel::kNone;
    }
    static bool IsChecked(CustomizeGeneralPanelDialog& dialog, std::uint64_t row) {
        return dialog.GetList()->GetCellCheck(row, dialog.GetShowColumn());
    }
    // The first shown feature row that is not checked; kNone when there is none.
    static std::uint64_t UncheckedRow(CustomizeGeneralPanelDialog& dialog) {
        PdCcListCtrl* const list = dialog.GetList();
        for (std::uint64_t row = 0; row < list->GetRowCount(); ++row)
            if (dialog.RowData(row) != nullptr && list->IsRowShown(row) && !IsChecked(dialog, row))
                return row;
        return TvCcListModel::kNone;
    }
    // The orders of the rows' data, row by row.
    static std::vector<std::size_t> Orders(CustomizeGeneralPanelDialog& dialog) {
        std::vector<std::size_t> orders;
        for (std::uint64_t row = 0; row < dialog.GetList()->GetRowCount(); ++row)
            if (PanelFeatureRowData const* data = dialog.RowData(row))
                orders.push_back(data->order);
        return orders;
    }
    static std::vector<unsigned long> Ids(std::list<PanelFeatureEntry> const& features) {
        std::vector<unsigned long> ids;
        for (PanelFeatureEntry const& entry : features) ids.push_back(entry.featureId);
        return ids;
    }

    GenericPanel* General() {
        MainDialog* const main = ui.GetMainDialog();
        MainDialog::PanelEntry* const entry =
            main != nullptr ? main->FindPanelEntry(PdPanelName::kGeneric) : nullptr;
        return entry != nullptr ? dynamic_cast<GenericPanel*>(entry->Panel()) : nullptr;
    }
    std::list<PanelFeatureEntry> CustomFeatures() {
        std::list<PanelFeatureEntry> features;
        if (GenericPanel* const general = General()) general->GetCustomFeatures(features);
        return features;
    }
    // Whether the printer's group holds any key of the General panel's stored list.
    bool HasStoredCustomFeatures() {
        TvSharedPointer<PdConfigFile> const config = app.GetConfig(0);
        if (config.Get() == nullptr) return false;
        for (PdConfigKey const& key : gc_pdCustomPanelConfigKeys)
            for (unsigned long index : {kPdNoConfigIndex, 0UL})
                if (config->HasEntry(key, kPdNoConfigIndex, index)) return true;
        return false;
    }
};
