#pragma once
// The Marks panel's tests: the real application, rules and layout, the panel made by its class
// name in a panel host and shown as the main dialog shows it.

#include <wx/button.h>

#include <list>
#include <memory>
#include <vector>

#include "core/model/feature_id.h"
#include "wxUI/binding/binding_test_support.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/size_choice.h"
#include "wxUI/panels/marks/marks_panel.h"
#include "wxUI/panels/settings_resources.h"
#include "wxUI/panels/testing/panel_fixture.h"

class MarksPanelTest : public BoundFrameTest {
protected:
    void SetUp() override {
        BoundFrameTest::SetUp();
        PdInitSettingsResources();
    }
    void TearDown() override {
        delete m_host;
        m_host = nullptr;
        BoundFrameTest::TearDown();
    }
    // Every control in use: corner marks on a two-sided imposition, a solid trim line drawn from
    // its size setting, in a plug-in call so that "Use PDF Trim Box" is shown.
    void EnableAll() {
        app.SetLaunchFlags(kLaunchVask);
        Record().Member<DtCutMarks>().Set(PdCutMarks_e::kCorner);
        Record().Member<DtDuplex>().Set(PdDuplex_e::kTrue);
        Record().Member<DtLayout>().Set(PdLayout_e::kBooklet);
        Record().Member<DtTrimLine>().Set(PdTrimLine_e::kSolidLine);
    }
    MarksPanel* Open() {
        m_host = new PdPanelTestHost(&app, wxRect(0, 0, 1024, 768));
        m_panel = dynamic_cast<MarksPanel*>(m_host->CreatePanel("MarksPanel"));
        EXPECT_NE(m_panel, nullptr);
        if (m_panel == nullptr) return nullptr;
        EXPECT_TRUE(m_host->SelectPanel("MarksPanel"));
        return m_panel;
    }
    void Close() {
        delete m_host;
        m_host = nullptr;
        m_panel = nullptr;
    }
    template <typename C = wxWindow>
    C* Find(wxString const& name) const {
        return dynamic_cast<C*>(wxWindow::FindWindowByName(name, m_panel));
    }
    // A window on the host standing in for the General panel's area; hidden, so that it covers
    // none of the page's controls.
    wxWindow* OtherParent() {
        auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(700, 40));
        other->Hide();
        return other;
    }
    static void Release(PanelControlData const& data) {
        for (wxSizerItem* item : data.extraItems) delete item;
    }
    // Counts the window's paints; the painting itself still runs.
    static std::shared_ptr<int> CountPaints(wxWindow* window) {
        auto count = std::make_shared<int>(0);
        window->Bind(wxEVT_PAINT, [count](wxPaintEvent& event) {
            ++*count;
            event.Skip();
        });
        return count;
    }

    PdPanelTestHost* m_host = nullptr;
    MarksPanel* m_panel = nullptr;
};
