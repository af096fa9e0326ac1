#pragma once
// The Paper panel's tests: the real application in a temporary home, the panel made by its class
// name from the embedded layout and shown as the main dialog shows it, and what a user sees in
// and does to its two lists.

#include <wx/button.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/features/option_label.h"
#include "wxUI/binding/list_ctrl.h"
#include "wxUI/binding/panels.h"
#include "wxUI/controls/list_editor.h"
#include "wxUI/panels/paper/paper_panel.h"
#include "wxUI/panels/testing/panel_fixture.h"

class PaperPanelTest : public PdPanelTest<PaperPanel> {
protected:
    using Texts = std::vector<std::string>;

    void SetUp() override { PdPanelTest::SetUp(); }
    wxRect HostArea() const override { return wxRect(0, 0, 1000, 900); }
    // The panel made and shown as the main dialog shows it.
    PaperPanel* Open() { return PdPanelTest::Open(Opening::kShown); }

    PdCcListCtrl* Trays() const { return m_panel->GetTrayList(); }
    PdCcListCtrl* Profiles() const { return m_panel->GetProfileList(); }
    std::uint64_t TrayColumn(PaperPanel::TrayColumn_e column) const {
        return m_panel->TrayColumn(column);
    }
    std::uint64_t ProfileColumn(PaperPanel::ProfileColumn_e column) const {
        return m_panel->ProfileColumn(column);
    }
    // The rows' tags from the top.
    std::vector<unsigned> Tags() const {
        std::vector<unsigned> tags;
        for (std::uint64_t row = 0; row < Trays()->GetRowCount(); ++row)
            tags.push_back(static_cast<unsigned>(Trays()->GetRowTag(row)));
        return tags;
    }
    std::uint64_t RowOf(unsigned tag) const {
        for (std::uint64_t row = 0; row < Trays()->GetRowCount(); ++row)
            if (Trays()->GetRowTag(row) == tag) return row;
        return TvCcListModel::kNone;
    }
    std::string TrayCell(unsigned tag, PaperPanel::TrayColumn_e column) const {
        return Trays()->GetCellText(RowOf(tag), TrayColumn(column)).utf8_string();
    }
    static Texts Column(TvCcListCtrl* list, std::uint64_t column) {
        Texts texts;
        for (std::uint64_t row = 0; row < list->GetRowCount(); ++row)
            texts.push_back(list->GetCellText(row, column).utf8_string());
        return texts;
    }
    // The centre of the cell, scrolled sideways into view.
    static wxPoint CellCentre(TvCcListCtrl* list, std::uint64_t row, std::uint64_t column) {
        wxRect cell;
        EXPECT_TRUE(list->GetCellRect(row, column, cell));
        if (cell.x < 0 || cell.GetRight() >= list->GetClientSize().x) {
            list->SetHorizontalOffset(std::max(0, list->GetScrollPos(wxHORIZONTAL) + cell.x));
            guitest::WaitForIdle();
            EXPECT_TRUE(list->GetCellRect(row, column, cell));
        }
        return cell.GetPosition() + cell.GetSize() / 2;
    }
    // A real click on a column's header, scrolled into view.
    static void ClickHeader(TvCcListCtrl* list, std::uint64_t column) {
        wxPoint const centre = CellCentre(list, 0, column);
        guitest::Click(list, wxPoint(centre.x, list->GetHeaderHeight() / 2));
        guitest::WaitForIdle();
    }
    // The option's label in the user's language, as the definition names it.
    std::string OptionText(PdEnumFeature const& feature, unsigned long value) {
        return app.LocalizeFeature(PdGetOptionLabelId(feature, value)).utf8_string();
    }
    // A real click on a choice cell, then `downs` presses of Down and Return in the menu it opens
    // (the first Down highlights the menu's first entry).
    void PickInCell(unsigned tag, PaperPanel::TrayColumn_e column, int downs) {
        auto const armed = std::make_shared<bool>(true);
        auto const keys = [armed, downs](TvCcListCtrlEvent& event) {
            event.Skip();
            if (!*armed) return;
            *armed = false;
            // Runs in the menu's own loop. The pointer leaves the cell first: a menu opened over
            // it would highlight the entry under it.
            auto* const list = static_cast<wxWindow*>(event.GetEventObject());
            list->CallAfter([downs, list] {
                guitest::MoveMouse(list, wxPoint(1, 1));
                guitest::WaitForIdle();
                for (int k = 0; k < downs; ++k) guitest::PressKey(WXK_DOWN);
                guitest::PressKey(WXK_RETURN);
            });
        };
        Trays()->Bind(TVCC_EVT_LIST_CHOICE_EDIT_STARTED, keys);
        // Apart from any click before, so that the toolkit sees no double click.
        ASSERT_TRUE(guitest::WaitPastDoubleClick(Trays())) << "the X server's clock stood still";
        guitest::Click(Trays(), CellCentre(Trays(), RowOf(tag), TrayColumn(column)));
        EXPECT_TRUE(guitest::WaitUntil([this] { return Trays()->GetCurrentEditor() == nullptr; }));
        Trays()->Unbind(TVCC_EVT_LIST_CHOICE_EDIT_STARTED, keys);
        guitest::WaitForIdle();
    }
    // A profile of the printer, as the gather leaves it.
    PdPaperProfileData& AddProfile(unsigned short index, char const* name, unsigned width,
                                   unsigned height) {
        PdPaperProfileData profile;
        profile.m_nIndex = index;
        std::strncpy(profile.m_szName, name, sizeof profile.m_szName - 1);
        profile.m_nPageSize = PdEnumOfNumber<PdPageSize_e>(26);
        profile.m_nWidth = width;
        profile.m_nHeight = height;
        profile.m_nFeedDir = PdFeedDir_e::kLongEdge;
        profile.m_nMediaType = PdMediaTypeAuto_e::kColorCopy;
        profile.m_nMediaWeight = PdMediaWeightAuto_e::kNormal;
        profile.m_nMediaColor = PdMediaColorAuto_e::kNoSet;
        profile.m_nPrepunched = PdMediaPrepunchedAuto_e::kFalse;
        profile.m_nWeightUnit = PdWeightUnitAuto_e::kGm2;
        app.GetPaperProfiles().push_back(profile);
        return app.GetPaperProfiles().back();
    }
    int Result() const {
        auto* result =
            dynamic_cast<TvCcSuccessFailurePanel*>(m_panel->FindWindow("PAPER_PNL_RESULT"));
        return result != nullptr ? result->GetState() : -1;
    }
    wxButton* Button(char const* name) const {
        return dynamic_cast<wxButton*>(m_panel->FindWindow(name));
    }
};
