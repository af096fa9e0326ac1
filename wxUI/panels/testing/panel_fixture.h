#pragma once
// A settings panel's tests: the panel made by its class name on a test host and selected, as the
// main dialog makes and first shows it, among the real rules and tables of the bound controls'
// tests; and the user's actions the panels' tests share.

#include <list>
#include <memory>
#include <span>
#include <vector>

#include "wxUI/binding/binding_test_support.h"
#include "wxUI/binding/constraint_icon.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/controls/spin_ctrl.h"
#include "wxUI/panels/settings_resources.h"
#include "wxUI/testing/typing.h"

template <typename PanelT>
class PdPanelTest : public BoundFrameTest {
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

    // Null, with a failure, when the class makes no PanelT.
    PanelT* OpenPanel(char const* className, wxRect const& area = wxRect(0, 0, 1024, 768)) {
        m_host = new PdPanelTestHost(&app, area);
        m_panel = dynamic_cast<PanelT*>(m_host->CreatePanel(className));
        EXPECT_NE(m_panel, nullptr) << className;
        if (m_panel == nullptr) return nullptr;
        EXPECT_TRUE(m_host->SelectPanel(className));
        return m_panel;
    }
    template <typename C = wxWindow>
    C* Find(wxString const& name) const {
        return dynamic_cast<C*>(wxWindow::FindWindowByName(name, m_panel));
    }
    std::span<PdPanelRow const> Rows() const { return m_panel->GetPanelRows(); }
    wxWindow* ControlOf(PdPanelRow const& row) const {
        return wxWindow::FindWindowByName(PdPanelRowControlName(*m_panel, row), m_panel);
    }
    // The ids the panel lists for the request, in its order.
    std::vector<unsigned long> Listed(unsigned request) const {
        std::list<PanelFeatureEntry> features;
        m_panel->GetPanelFeatures(features, static_cast<PanelFeatureListFlags_e>(request));
        std::vector<unsigned long> ids;
        for (PanelFeatureEntry const& entry : features) ids.push_back(entry.featureId);
        return ids;
    }

    PdPanelTestHost* m_host = nullptr;
    PanelT* m_panel = nullptr;
};

// Types the number over the spin control's text and confirms it with Return.
inline void PdTypeNumber(TvCcSpinCtrl* spin, char const* number) {
    guitest::TypeOver(spin->GetTextCtrl(), number);
    guitest::PressKey(WXK_RETURN);
}

// The constraint icon attached to the control, among the window's descendants; null when none.
inline PdCcConstraintIcon* PdConstraintIconOf(wxWindow* root, wxWindow const* control) {
    for (wxWindow* child : root->GetChildren()) {
        if (auto* icon = dynamic_cast<PdCcConstraintIcon*>(child);
            icon != nullptr && icon->GetControl() == control)
            return icon;
        if (PdCcConstraintIcon* icon = PdConstraintIconOf(child, control)) return icon;
    }
    return nullptr;
}

// Counts the window's paints; the painting itself still runs.
inline std::shared_ptr<int> PdCountPaints(wxWindow* window) {
    auto count = std::make_shared<int>(0);
    window->Bind(wxEVT_PAINT, [count](wxPaintEvent& event) {
        ++*count;
        event.Skip();
    });
    return count;
}
