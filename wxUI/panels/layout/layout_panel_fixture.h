#pragma once
// The Layout panel's tests: the panel made by its class name on a test host, the real rules, and
// a user's change through a control's own event.

#include <vector>

#include "core/model/feature_id.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/radio_button.h"
#include "wxUI/panels/layout/layout_panel.h"
#include "wxUI/panels/settings_resources.h"
#include "wxUI/panels/testing/panel_fixture.h"
#include "wxUI/testing/gui_harness.h"

class LayoutPanelTest : public guitest::FrameTest {
protected:
    void SetUp() override {
        guitest::FrameTest::SetUp();
        PdInitSettingsResources();
        PdInitPanelTestResources();
    }
    void TearDown() override {
        delete m_host;
        m_host = nullptr;
        guitest::FrameTest::TearDown();
    }
    PdCoreData& Record() { return app.GetCoreData(); }

    // The panel made by its class name and, unless `show` is false, shown once.
    LayoutPanel* Open(bool show = true) {
        m_host = new PdPanelTestHost(&app, wxRect(0, 0, 1024, 768));
        m_panel = dynamic_cast<LayoutPanel*>(m_host->CreatePanel("LayoutPanel"));
        EXPECT_NE(m_panel, nullptr);
        if (m_panel != nullptr && show) {
            EXPECT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
            EXPECT_TRUE(m_host->SelectPanel("LayoutPanel"));
            guitest::WaitForIdle();
        }
        return m_panel;
    }
    // A window of the General panel's area.
    wxPanel* OtherParent() {
        return new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(600, 40));
    }
    std::span<PdPanelRow const> Rows() const { return m_panel->GetPanelRows(); }
    wxWindow* Named(char const* name) const { return wxWindow::FindWindowByName(name, m_panel); }
    template <typename C>
    C* NamedAs(char const* name) const {
        return dynamic_cast<C*>(Named(name));
    }
    static std::vector<PdCcRadioButton*> ButtonsOf(wxWindow* radioPanel) {
        std::vector<PdCcRadioButton*> buttons;
        for (wxWindow* child : radioPanel->GetChildren())
            if (auto* button = dynamic_cast<PdCcRadioButton*>(child)) buttons.push_back(button);
        return buttons;
    }
    // A user's click on the radio button of the option.
    static void ClickOption(wxWindow* radioPanel, unsigned long option) {
        for (PdCcRadioButton* button : ButtonsOf(radioPanel))
            if (button->GetOptionValue() == option)
                guitest::Click(button, wxPoint(8, button->GetSize().y / 2));
        guitest::WaitForIdle();
    }
    // A user's pick of the item, as GTK reports it.
    static void PickItem(PdCcChoice* choice, int index) {
        choice->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(index);
        choice->ProcessWindowEvent(event);
    }
    static void Pick(PdCcChoice* choice, unsigned long option) {
        PickItem(choice, choice->FindIndexByValue(option));
    }
    static void TypeNumber(PdCcSpinCtrl* spin, char const* number) {
        guitest::Click(spin->GetTextCtrl());
        EXPECT_TRUE(guitest::WaitUntil([spin] { return spin->GetTextCtrl()->HasFocus(); }));
        guitest::PressKey('A', wxMOD_CONTROL);
        guitest::TypeText(number);
        guitest::PressKey(WXK_RETURN);
    }

    PdPanelTestApp world;
    PrinterDriverApp& app = world.app;
    PdPanelTestHost* m_host = nullptr;
    LayoutPanel* m_panel = nullptr;
};
