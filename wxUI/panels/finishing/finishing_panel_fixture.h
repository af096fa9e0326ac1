#pragma once
// The Finishing panel's tests: the panel made by its class name on a test host, with every
// finishing unit installed so that the rules leave each control enabled.

#include <wx/statbox.h>

#include <vector>

#include "core/model/feature_id.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/radio_button.h"
#include "wxUI/panels/finishing/finishing_panel.h"
#include "wxUI/panels/settings_resources.h"
#include "wxUI/panels/testing/bound_panel_test.h"
#include "wxUI/panels/testing/command_events.h"

class FinishingPanelTest : public PdBoundPanelTest {
protected:
    void SetUp() override {
        PdBoundPanelTest::SetUp();
        PdInitSettingsResources();
        PdInitPanelTestResources();
        PdInstallableOptions& options = app.GetInstallableOptions();
        options.Member<DtStapler>().Set(PdStapler_e::kCV_FS30);
        options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD20);
        options.Member<DtMultiFolder>().Set(PdMultiFolder_e::kCV_MF20);
        options.Member<DtRingBinder>().Set(PdRingBinder_e::kCV_RB10);
        options.Member<DtPunchUnit>().Set(PdPunchUnit_e::kCV_PK10_2H3H);
        options.Member<DtStacker>().Set(PdStacker_e::kCV_LS20);
        options.Member<DtThirdPartyFinisher>().Set(PdThirdPartyFinisher_e::kPresent);
    }
    void TearDown() override {
        delete m_host;
        m_host = nullptr;
        PdBoundPanelTest::TearDown();
    }
    PdCoreData& Record() { return app.GetCoreData(); }

    // The panel made by its class name and, unless `show` is false, shown once.
    FinishingPanel* Open(bool show = true) {
        m_host = new PdPanelTestHost(&app, wxRect(0, 0, 1024, 768));
        m_panel = dynamic_cast<FinishingPanel*>(m_host->CreatePanel("FinishingPanel"));
        EXPECT_NE(m_panel, nullptr);
        if (m_panel != nullptr && show) {
            EXPECT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
            EXPECT_TRUE(m_host->SelectPanel("FinishingPanel"));
            guitest::WaitForIdle();
        }
        return m_panel;
    }
    std::span<PdPanelRow const> Rows() const { return m_panel->GetPanelRows(); }
    PdPanelRow const& RowOf(unsigned long featureId) const {
        return *PdFindPanelRow(Rows(), featureId);
    }
    wxWindow* ControlOf(PdPanelRow const& row) const {
        return wxWindow::FindWindowByName(PdPanelRowControlName(*m_panel, row), m_panel);
    }
    wxWindow* Named(char const* name) const { return wxWindow::FindWindowByName(name, m_panel); }
    PdBoundSetting SettingOf(unsigned long featureId) const {
        return PdBoundSetting::Record(*PdFindFeatureMember(featureId));
    }
    unsigned long long Stored(unsigned long featureId) {
        return SettingOf(featureId).GetNumber(app);
    }
    std::vector<unsigned long> Listed(PdPanelFeatureListFlags request) {
        return PdListedIds(*m_panel, request);
    }

    // A user's change through the control's command event: another option, the box turned
    // over, the other radio button, a number typed.
    static void Change(wxWindow* control) {
        if (auto* choice = dynamic_cast<PdCcChoice*>(control)) {
            choice->SetSelection(choice->GetSelection() == 1 ? 2 : 1, true);
        } else if (auto* box = dynamic_cast<PdCcCheckBox*>(control)) {
            SendCheckEvent(box, !box->GetValue());
        } else if (auto* spin = dynamic_cast<PdCcSpinCtrl*>(control)) {
            PdTypeNumber(spin, spin->GetValue() == 7 ? "8" : "7");
        } else {
            for (PdCcRadioButton* button : ButtonsOf(control)) {
                if (button->GetValue()) continue;
                guitest::Click(button, wxPoint(8, button->GetSize().y / 2));
                break;
            }
        }
    }

    PdPanelTestApp world;
    PrinterDriverApp& app = world.app;
    PdPanelTestHost* m_host = nullptr;
    FinishingPanel* m_panel = nullptr;
};
