#pragma once
// The Layout panel's tests: the panel made by its class name on a test host, the real rules, and
// a user's change through a control's own event.

#include <vector>

#include "core/model/feature_id.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/radio_button.h"
#include "wxUI/panels/layout/layout_panel.h"
#include "wxUI/panels/testing/panel_fixture.h"

class LayoutPanelTest : public PdPanelTest<LayoutPanel> {
protected:
    LayoutPanel* Open() { return PdPanelTest::Open(Opening::kShown); }
    wxWindow* Named(char const* name) const { return wxWindow::FindWindowByName(name, m_panel); }
    template <typename C>
    C* NamedAs(char const* name) const {
        return dynamic_cast<C*>(Named(name));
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
};
