#pragma once
// The Fold panel's tests: the panel made by its class name on a test host, with the folder, the
// saddle stitcher and the square-fold, trim and creasing units installed, so that the rules show
// every control of the page.

#include <wx/statbox.h>

#include <cstring>
#include <vector>

#include "app/printer_driver_app.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/radio_button.h"
#include "wxUI/panels/fold/crease_spin_ctrl.h"
#include "wxUI/panels/fold/fold_panel.h"
#include "wxUI/panels/testing/panel_fixture.h"

// The folder, the saddle stitcher and the square-fold, trim and creasing units.
inline void PdInstallFoldUnits(PdInstallableOptions& options) {
    options.Member<DtMultiFolder>().Set(PdMultiFolder_e::kCV_MF20);
    options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD20);
    options.Member<DtSquareFoldUnit>().Set(PdSquareFoldUnit_e::kCV_SF10);
    options.Member<DtTrimUnit>().Set(PdTrimUnit_e::kCV_TU10);
    options.Member<DtCreasingUnit>().Set(PdCreasingUnit_e::kCV_CR10);
}

class FoldPanelTest : public PdPanelTest<FoldPanel> {
protected:
    void InstallAccessories(PdInstallableOptions&) override { InstallFoldUnits(); }
    // Millimetres show every stored length as it is; the tests that want inches switch.
    void ChooseLanguage() override { app.SetMeasureUnit(PdMeasureUnit_e::kMetric); }
    void SetUp() override {
        PdPanelTest::SetUp();
        app.ClearUndoSteps();
    }
    void InstallFoldUnits() { PdInstallFoldUnits(app.GetInstallableOptions()); }
    // The panel, after any further panels named on the same host, shown once.
    FoldPanel* Open(std::vector<wxString> const& others = {}) {
        return PdPanelTest::Open(Opening::kShown, others);
    }
    wxWindow* Named(char const* name, wxWindow* root = nullptr) const {
        return wxWindow::FindWindowByName(name, root != nullptr ? root : m_panel);
    }
    template <typename Dt>
    PdCcCreaseSpinCtrl* Crease() const {
        PdPanelRow const* const row = PdFindPanelRow(Rows(), PdFeatureIdOf<Dt>());
        return row != nullptr ? dynamic_cast<PdCcCreaseSpinCtrl*>(ControlOf(*row)) : nullptr;
    }
    std::vector<PanelFeatureEntry> Listed(PdPanelFeatureListFlags request) {
        std::list<PanelFeatureEntry> features;
        m_panel->GetPanelFeatures(features, request);
        return {features.begin(), features.end()};
    }
    bool RecordEquals(PdCoreData const& other) {
        return std::memcmp(&Record(), &other, sizeof(PdCoreData)) == 0;
    }

    // A user's change through the control: the next option picked, the box clicked, the other
    // radio button clicked, a spin stepped by its arrow key.
    static void Change(wxWindow* control) {
        if (auto* choice = dynamic_cast<PdCcChoice*>(control)) {
            choice->SetSelection(
                (choice->GetSelection() + 1) % static_cast<int>(choice->GetCount()), true);
        } else if (auto* box = dynamic_cast<PdCcCheckBox*>(control)) {
            guitest::Click(box, wxPoint(8, box->GetSize().y / 2));
        } else if (auto* spin = dynamic_cast<PdCcSpinCtrl*>(control)) {
            guitest::Click(spin->GetTextCtrl());
            EXPECT_TRUE(guitest::WaitUntil([spin] { return spin->GetTextCtrl()->HasFocus(); }));
            guitest::PressKey(spin->GetValue() < spin->GetMax() ? WXK_UP : WXK_DOWN);
            guitest::WaitForIdle();
        } else {
            for (PdCcRadioButton* button : ButtonsOf(control)) {
                if (button->GetValue()) continue;
                guitest::Click(button, wxPoint(8, button->GetSize().y / 2));
                break;
            }
        }
    }
    // The user's pick of an option value: the choice's item, the radio button, the box set.
    static void Pick(wxWindow* control, unsigned long value) {
        if (auto* choice = dynamic_cast<PdCcChoice*>(control)) {
            choice->SetSelection(choice->FindIndexByValue(value), true);
        } else if (auto* box = dynamic_cast<PdCcCheckBox*>(control)) {
            if (box->GetValue() != (value == 1))
                guitest::Click(box, wxPoint(8, box->GetSize().y / 2));
        } else {
            for (PdCcRadioButton* button : ButtonsOf(control))
                if (button->GetOptionValue() == value)
                    guitest::Click(button, wxPoint(8, button->GetSize().y / 2));
        }
        guitest::WaitForIdle();
    }
};
