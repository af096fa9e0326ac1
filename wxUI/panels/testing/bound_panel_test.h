#pragma once
// The base of the settings panels' GUI tests: what a test reads off a page's bound controls
// (the value shown, a control's constraint icon and its functor, a radio panel's buttons) and how
// it types a number into a spin control as the user does.

#include <vector>

#include "app/printer_driver_app.h"
#include "wxUI/binding/check_box.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/constraint_icon.h"
#include "wxUI/binding/panel_control_data.h"
#include "wxUI/binding/radio_button.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/panels/testing/panel_fixture.h"
#include "wxUI/testing/gui_harness.h"

class PdBoundPanelTest : public guitest::FrameTest {
protected:
    // The constraint icon attached to the control; null when none.
    static PdCcConstraintIcon* IconOf(wxWindow* root, wxWindow* control) {
        return PdConstraintIconOf(root, control);
    }
    static std::vector<PdCcRadioButton*> ButtonsOf(wxWindow* radioPanel) {
        std::vector<PdCcRadioButton*> buttons;
        for (wxWindow* child : radioPanel->GetChildren())
            if (auto* button = dynamic_cast<PdCcRadioButton*>(child)) buttons.push_back(button);
        return buttons;
    }
    // The value the control shows.
    static unsigned long long Shown(wxWindow* control) {
        if (auto* choice = dynamic_cast<PdCcChoice*>(control))
            return choice->GetItemValue(static_cast<unsigned>(choice->GetSelection()));
        if (auto* box = dynamic_cast<PdCcCheckBox*>(control)) return box->GetValue() ? 1 : 0;
        if (auto* spin = dynamic_cast<PdCcSpinCtrl*>(control))
            return static_cast<unsigned long long>(spin->GetValue());
        for (PdCcRadioButton* button : ButtonsOf(control))
            if (button->GetValue()) return button->GetOptionValue();
        return ~0ull;
    }
    // The pre-show functor of a bound row's icon (its first further window), put back after
    // the look; empty without icon.
    static TvSharedPointer<PdCcConstraintIcon::PreShowFunctor> FunctorOf(
        PanelControlData const& row) {
        if (row.extraWindows.empty()) return {};
        auto* icon = dynamic_cast<PdCcConstraintIcon*>(row.extraWindows.front());
        if (icon == nullptr) return {};
        TvSharedPointer<PdCcConstraintIcon::PreShowFunctor> const functor =
            icon->SetPreShowFunctor(TvSharedPointer<PdCcConstraintIcon::PreShowFunctor>());
        icon->SetPreShowFunctor(functor);
        return functor;
    }
    // The user's change of a page's control (`change`) sets its setting (`stored` reads it) in
    // one undo step; the control and its copy on another parent, if any, show the record.
    template <typename Stored, typename Change>
    static void ExpectChangedInOneStep(PrinterDriverApp& app, wxWindow* control, wxWindow* copy,
                                       Stored stored, Change change) {
        app.ClearUndoSteps();
        unsigned long long const before = stored();
        change(control);
        EXPECT_NE(stored(), before);
        EXPECT_EQ(Shown(control), stored());
        if (copy != nullptr) {
            EXPECT_EQ(Shown(copy), stored()) << "the copy";
        }
        EXPECT_EQ(app.GetUndoSteps().size(), 1u);
    }
    // Clicked into, all selected, typed over and entered.
    static void TypeNumber(PdCcSpinCtrl* spin, char const* number) {
        PdTypeNumber(spin, number);
        guitest::WaitForIdle();
    }
};
