// The SNMP version buttons with the keyboard focus: the focused button's outline keeps to the
// button, off the space before the next one's mark.

#include "wxUI/binding/radio_button.h"
#include "wxUI/panels/options/options_panel_fixture.h"

namespace {

TEST_F(OptionsPanelTest, AFocusedVersionButtonsOutlineStaysOffTheNextButton) {
    ASSERT_NE(Open(), nullptr);
    ShowPage(kSnmp);
    wxWindow* const panel = ControlOf("SNMPVERSION");
    std::vector<PdCcRadioButton*> buttons;
    for (wxWindow* child : panel->GetChildren())
        if (auto* button = dynamic_cast<PdCcRadioButton*>(child)) buttons.push_back(button);
    ASSERT_EQ(buttons.size(), 2u);
    // Onto the first button by the keyboard, as the toolkit shows a focus outline only then.
    ClickRadio(panel, buttons[0]->GetOptionValue());
    guitest::PressKey(WXK_TAB);
    guitest::PressKey(WXK_TAB, wxMOD_SHIFT);
    ASSERT_TRUE(guitest::WaitUntil([&] { return wxWindow::FindFocus() == buttons[0]; }));
    ASSERT_TRUE(guitest::WaitForPaint(panel));
    wxImage const shot = guitest::CaptureWindow(panel);
    // From just past the first button's mark and label to the second button's mark.
    int const from = buttons[0]->GetPosition().x + buttons[0]->GetBestSize().x + 2;
    wxRect const gap(from, 0, buttons[1]->GetPosition().x - from, shot.GetHeight());
    ASSERT_GT(gap.width, 0);
    wxColour const background = guitest::PixelAt(shot, gap.x, gap.y);
    EXPECT_EQ(
        guitest::CountPixels(
            shot, gap, [&](wxColour const& c) { return !guitest::ColourNear(c, background, 8); }),
        0);
}

}  // namespace
