#pragma once
// The Trays per-page panel's tests: the panel made by its class name on a test host, the per-page
// list written into the record and read back, and the list's cells found by column.

#include <wx/button.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "app/printer_driver_app.h"
#include "wxUI/binding/choice.h"
#include "wxUI/controls/list_ctrl_event.h"
#include "wxUI/controls/list_editor.h"
#include "wxUI/panels/testing/panel_fixture.h"
#include "wxUI/panels/testing/per_page_list.h"
#include "wxUI/panels/trays_pps/trays_pps_panel.h"
#include "wxUI/testing/gui_harness.h"

inline PdRangeOf<PdTrayData> PpsEntry(PdPPSPrintType_e printType, PdPageRanges_t ranges,
                                      PdPPSInputSlot_e tray = PdPPSInputSlot_e::kTray1) {
    PdRangeOf<PdTrayData> entry;
    entry.m_value.m_nPrintType = printType;
    entry.m_value.m_nTray = tray;
    entry.m_ranges = std::move(ranges);
    return entry;
}

class TraysPpsPanelTest : public PdPanelTest<TraysPpsPanel> {
protected:
    void StoreEntries(PdTrayRanges_t const& entries) { PdStorePerPageList(Record(), entries); }
    PdTrayRanges_t StoredEntries() { return PdStoredPerPageList(Record()); }
    // The pages of each stored entry, as text.
    std::vector<std::string> StoredPages() {
        std::vector<std::string> pages;
        for (auto const& entry : StoredEntries()) pages.push_back(PdRangesToString(entry.m_ranges));
        return pages;
    }

    TraysPpsPanel* Open() {
        if (PdPanelTest::Open(Opening::kShown) != nullptr) {
            EXPECT_TRUE(guitest::WaitForPaint(m_panel));
        }
        return m_panel;
    }
    PdCcListCtrl* List() const { return m_panel->GetPageList(); }
    std::uint64_t Column(PdPpsColumn_e column) const {
        return static_cast<std::uint64_t>(m_panel->GetColumn(column));
    }
    wxString Cell(std::uint64_t row, PdPpsColumn_e column) const {
        return List()->GetCellText(row, Column(column));
    }
    std::vector<int> States() const {
        std::vector<int> states;
        for (std::uint64_t row = 0; row < List()->GetRowCount(); ++row)
            states.push_back(m_panel->GetRowState(row));
        return states;
    }
    wxWindow* Named(char const* name) const { return Find(name); }

    // A choice edit of the cell as the list runs it: the editor is made, filled by the panel's
    // handler, the value is picked and the edit reported done. False when the value is not
    // offered (hidden or absent).
    [[nodiscard]] bool ChooseInCell(std::uint64_t row, PdPpsColumn_e column, unsigned long value) {
        PdCcListCtrl* const list = List();
        TvCcListCtrlEvent begin(TVCC_EVT_LIST_CHOICE_EDIT_BEGIN, row, Column(column));
        begin.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(begin);
        wxChoice* made = dynamic_cast<wxChoice*>(begin.GetChoiceEditor());
        if (made == nullptr) made = list->CreateChoiceEditor(row, Column(column));
        made->Create(list, wxID_ANY, wxPoint(0, 0), wxSize(150, -1));
        auto* const editor = dynamic_cast<PdCcChoice*>(made);
        EXPECT_NE(editor, nullptr);
        TvCcListCtrlEvent started(TVCC_EVT_LIST_CHOICE_EDIT_STARTED, row, Column(column), made);
        started.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(started);
        int const index = editor->FindIndexByValue(value);
        if (index >= 0) {
            editor->SetSelection(index);
            TvCcListCtrlEvent done(TVCC_EVT_LIST_CHOICE_EDIT_DONE, row, Column(column), made);
            done.SetEventObject(list);
            list->GetEventHandler()->ProcessEvent(done);
        }
        made->Destroy();
        return index >= 0;
    }
    // The values a row's choice editor offers, and which of them are disabled.
    struct Offer {
        std::vector<unsigned long> shown;
        std::vector<unsigned long> disabled;
    };
    Offer Offered(std::uint64_t row, PdPpsColumn_e column) {
        PdCcListCtrl* const list = List();
        auto* editor = new PdCcChoice;
        editor->Create(list, wxID_ANY, wxPoint(0, 0), wxSize(150, -1));
        TvCcListCtrlEvent started(TVCC_EVT_LIST_CHOICE_EDIT_STARTED, row, Column(column), editor);
        started.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(started);
        Offer offer;
        for (unsigned k = 0; k < editor->GetItemCount(); ++k) {
            unsigned long const value = static_cast<unsigned long>(editor->GetItemValue(k));
            offer.shown.push_back(value);
            if (editor->IsValueDisabled(value)) offer.disabled.push_back(value);
        }
        editor->Destroy();
        return offer;
    }
    // Types into the page cell's editor, opened by real clicks (the first selects the row, the
    // second edits the cell), and presses Enter.
    void TypePages(std::uint64_t row, char const* text) {
        PdCcListCtrl* const list = List();
        wxRect cell;
        ASSERT_TRUE(list->GetCellRect(row, Column(kPpsColumnPages), cell));
        guitest::Click(list, cell.GetPosition() + wxPoint(8, cell.height / 2));
        guitest::Click(list, cell.GetPosition() + wxPoint(20, cell.height / 2));
        ASSERT_TRUE(guitest::WaitUntil([list] { return list->GetCurrentEditor() != nullptr; }));
        auto* editor = dynamic_cast<wxTextCtrl*>(list->GetCurrentEditor()->GetEditor());
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(guitest::WaitUntil([editor] { return editor->HasFocus(); }));
        guitest::PressKey('A', wxMOD_CONTROL);
        guitest::TypeText(text);
        guitest::PressKey(WXK_RETURN);
        ASSERT_TRUE(guitest::WaitUntil([list] { return list->GetCurrentEditor() == nullptr; }));
    }
};
