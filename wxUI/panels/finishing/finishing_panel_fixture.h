#pragma once
// The Finishing panel's tests: every finishing unit installed so that the rules leave each
// control enabled, and a user's change of any of its controls.

#include <wx/statbox.h>

#include <vector>

#include "core/model/feature_id.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/radio_button.h"
#include "wxUI/panels/finishing/finishing_panel.h"
#include "wxUI/panels/testing/command_events.h"
#include "wxUI/panels/testing/panel_fixture.h"

// Every finishing unit.
inline void PdInstallFinishingUnits(PdInstallableOptions& options) {
    options.Member<DtStapler>().Set(PdStapler_e::kCV_FS30);
    options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD20);
    options.Member<DtMultiFolder>().Set(PdMultiFolder_e::kCV_MF20);
    options.Member<DtRingBinder>().Set(PdRingBinder_e::kCV_RB10);
    options.Member<DtPunchUnit>().Set(PdPunchUnit_e::kCV_PK10_4H);
    options.Member<DtStacker>().Set(PdStacker_e::kCV_LS20);
    options.Member<DtThirdPartyFinisher>().Set(PdThirdPartyFinisher_e::kPresent);
}

class FinishingPanelTest : public PdPanelTest<FinishingPanel> {
protected:
    void InstallAccessories(PdInstallableOptions& options) override {
        PdInstallFinishingUnits(options);
    }
    // Made, and unless `show` is false shown once.
    FinishingPanel* Open(bool show = true) {
        return PdPanelTest::Open(show ? Opening::kShown : Opening::kMade);
    }
    PdPanelRow const& RowOf(unsigned long featureId) const {
        return *PdFindPanelRow(Rows(), featureId);
    }
    wxWindow* Named(char const* name) const { return Find(name); }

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
};
