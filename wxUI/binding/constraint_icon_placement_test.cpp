// Where constraint icons go beside their controls, read back from real windows.

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "wxUI/binding/constraint_icon.h"
#include "wxUI/binding/panel_base.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/testing/gui_harness.h"

namespace pdtest {

// Stands for the General panel, which the panels' library defines.
class GenericPanel : public Base4Panels {
public:
    // The icon reports this answer through IsOnGenericPanel, and a hidden control then no longer
    // keeps it hidden.
    bool IsGenericPanel() const override { return true; }
};

}  // namespace pdtest

namespace {

// The cast allows combinations that no single enumerator names, such as 34 = 32 + 2.
PdIconPlacement Placement(unsigned int bits) {
    return PdIconPlacement(static_cast<ConstraintIconPlacement_e>(bits));
}

// The control at (100, 40), 100 x 30; icons are 16 x 16.
class IconPlacementTest : public guitest::FrameTest {
protected:
    // The base class comes first, since Panel() supplies the parent window. Windows made here and
    // in the tests belong to their wx parents, which delete them.
    void SetUp() override {
        guitest::FrameTest::SetUp();
        PdInitPanelTestResources();
        m_panel = new Base4Panels;
        ASSERT_TRUE(m_panel->Create(Panel(), wxID_ANY, wxPoint(10, 10), wxSize(400, 300)));
        m_control = new wxButton(m_panel, wxID_ANY, "control", wxPoint(100, 40), wxSize(100, 30), 0,
                                 wxDefaultValidator, "TEST_BTN_CONTROL");
        // Lets pending layout finish before a test reads positions.
        guitest::WaitForIdle();
    }

    // A new icon beside the control, shown; its position in the panel. Unless kept, the icon
    // goes again.
    wxPoint Place(unsigned int placement, wxPoint offset = wxDefaultPosition,
                  wxWindow* control = nullptr, bool keep = false) {
        // The icon is created hidden, so Show has to succeed before its position means anything.
        auto* icon = new PdCcConstraintIcon;
        EXPECT_TRUE(
            icon->Create(control != nullptr ? control : m_control, Placement(placement), offset));
        icon->Show(true);
        EXPECT_TRUE(icon->IsShown());
        wxPoint const position = icon->GetPosition();
        // A shown icon left behind would occupy its place and push the next one aside. The
        // position was read beforehand for this reason.
        if (!keep) delete icon;
        return position;
    }

    // Another control at the icon's size, one the toolkit draws at that size: a picture.
    wxWindow* Occupy(wxPoint at) {
        return new wxStaticBitmap(m_panel, wxID_ANY, wxBitmap(16, 16), at, wxSize(16, 16));
    }

    // Owned by the harness's panel, like every window below it; the fixture holds plain pointers.
    Base4Panels* m_panel = nullptr;
    wxWindow* m_control = nullptr;
};

TEST_F(IconPlacementTest, FreePlacesBesideTheControl) {
    struct Case {
        char const* what;
        unsigned int placement;
        wxPoint offset;
        wxPoint expected;
    };
    // The control spans x 100 to 200 and y 40 to 70. Right is 200, left is 100 - 16 = 84, and
    // centred is 40 + (30 - 16) / 2 = 47. The offset gives (100 - 7, 40 - 7) = (93, 33);
    // wxDefaultPosition is (-1, -1) and so gives (99, 39).
    Case const kCases[] = {
        {"right, top edges aligned", 2, wxDefaultPosition, {200, 40}},
        {"right, centred (34)", 34, wxDefaultPosition, {200, 47}},
        {"panel button (18)", 18, wxDefaultPosition, {200, 40}},
        {"left (1)", 1, wxDefaultPosition, {84, 40}},
        {"left, centred (33)", 33, wxDefaultPosition, {84, 47}},
        {"offset (-7, -7)", 0, {-7, -7}, {93, 33}},
        {"no offset given: wxDefaultPosition", 0, wxDefaultPosition, {99, 39}},
    };
    // One control serves all rows because Place deletes each icon before the next is made.
    for (Case const& c : kCases) EXPECT_EQ(Place(c.placement, c.offset), c.expected) << c.what;
}

// The picture fills exactly the place that placement 34 wants, so the icon moves onto the control:
// 200 - 16 = 184.
TEST_F(IconPlacementTest, AnOccupiedRightPlaceCoversTheControlsRightEnd) {
    Occupy({200, 47});
    EXPECT_EQ(Place(34), wxPoint(184, 47)) << "another control";
}

TEST_F(IconPlacementTest, AnotherShownIconOccupiesItsPlace) {
    // The first icon is kept, so the second finds it under its probes and gives way as it would to
    // a control.
    EXPECT_EQ(Place(34, wxDefaultPosition, nullptr, true), wxPoint(200, 47));
    EXPECT_EQ(Place(34), wxPoint(184, 47));
}

TEST_F(IconPlacementTest, AnOccupiedLeftPlaceTriesTheRightThenFallsBackToTheLeft) {
    Occupy({84, 47});
    // Left is taken and right is free, so the icon changes sides to 200.
    EXPECT_EQ(Place(33), wxPoint(200, 47)) << "right of the control";
    Occupy({200, 47});
    // The icon of the previous step is gone, so the second picture alone blocks the right side.
    EXPECT_EQ(Place(33), wxPoint(84, 47)) << "both taken: left after all";
}

TEST_F(IconPlacementTest, AStaticBoxIsFreeAStaticTextIsNot) {
    // The box spans x 90 to 290 and y 20 to 100, so it lies under the whole place right of the
    // control and would block it if boxes counted.
    new wxStaticBox(m_panel, wxID_ANY, "group", wxPoint(90, 20), wxSize(200, 80));
    EXPECT_EQ(Place(34), wxPoint(200, 47)) << "a static box around the control";
    wxWindow* control = new wxButton(m_panel, wxID_ANY, "c", wxPoint(100, 150), wxSize(100, 30));
    // The label starts where the control ends and covers all five probes; x falls back to 200 - 16
    // = 184. Placement 2 keeps the top edges aligned at 150.
    new wxStaticText(m_panel, wxID_ANY, "label", wxPoint(200, 150), wxSize(40, 30));
    EXPECT_EQ(Place(2, wxDefaultPosition, control), wxPoint(184, 150))
        << "a label right of the control";
}

TEST_F(IconPlacementTest, APlaceOutsideThePanelIsOccupied) {
    // The control ends at x = 400, the panel's width. The probes start at 402, where no window is
    // found, so the icon moves back to 400 - 16 = 384.
    wxWindow* control = new wxButton(m_panel, wxID_ANY, "edge", wxPoint(300, 40), wxSize(100, 30));
    EXPECT_EQ(Place(34, wxDefaultPosition, control), wxPoint(384, 47));
}

TEST_F(IconPlacementTest, TheIconLivesInThePageOfANotebook) {
    auto* notebook = new wxNotebook(m_panel, wxID_ANY, wxPoint(0, 100), wxSize(300, 150));
    auto* page = new wxPanel(notebook);
    notebook->AddPage(page, "page");
    wxWindow* control = new wxButton(page, wxID_ANY, "c", wxPoint(20, 20), wxSize(100, 30));
    // The page gets its size from the notebook. Before that the probes would fall outside the page
    // and the place would count as occupied.
    ASSERT_TRUE(guitest::WaitUntil([&] { return page->GetSize().GetWidth() > 200; }));
    auto* icon = new PdCcConstraintIcon;
    ASSERT_TRUE(icon->Create(control, Placement(34)));
    EXPECT_EQ(icon->GetContainer(), page);
    EXPECT_EQ(icon->GetParent(), page);
    EXPECT_EQ(icon->GetName(), control->GetName() + "_ICON");
    icon->Show(true);
    // Relative to the page, not to the notebook or the panel: x = 20 + 100 and y = 20 + (30 - 16)
    // / 2.
    EXPECT_EQ(icon->GetPosition(), wxPoint(120, 27));
}

TEST_F(IconPlacementTest, AHiddenControlOrAncestorKeepsTheIconHidden) {
    auto* group = new wxPanel(m_panel, wxID_ANY, wxPoint(0, 100), wxSize(300, 100));
    wxWindow* control = new wxButton(group, wxID_ANY, "c", wxPoint(10, 10), wxSize(100, 30));
    auto* icon = new PdCcConstraintIcon;
    ASSERT_TRUE(icon->Create(control, Placement(34)));
    // A plain wxPanel in between is not taken as the container; the icon goes on the Base4Panels
    // above it.
    EXPECT_EQ(icon->GetContainer(), m_panel);
    EXPECT_FALSE(icon->IsShown()) << "made hidden";
    // Each step hides one window and leaves the others shown, so each refusal has a single cause.
    control->Hide();
    icon->Show(true);
    EXPECT_FALSE(icon->IsShown()) << "the control is hidden";
    control->Show();
    group->Hide();
    icon->Show(true);
    EXPECT_FALSE(icon->IsShown()) << "a window between control and panel is hidden";
    group->Show();
    icon->Show(true);
    EXPECT_TRUE(icon->IsShown());
    // The group's origin is added in: x = 0 + 10 + 100 = 110 and y = 100 + 10 + 7 = 117.
    EXPECT_EQ(icon->GetPosition(), wxPoint(110, 117));
}

TEST_F(IconPlacementTest, OnTheGeneralPanelAHiddenControlDoesNotHideTheIcon) {
    auto* generic = new pdtest::GenericPanel;
    ASSERT_TRUE(generic->Create(m_panel, wxID_ANY, wxPoint(0, 100), wxSize(300, 100)));
    auto* area = new wxPanel(generic, wxID_ANY, wxPoint(0, 0), wxSize(300, 100));
    wxWindow* control = new wxButton(area, wxID_ANY, "c", wxPoint(10, 10), wxSize(100, 30));
    auto* icon = new PdCcConstraintIcon;
    ASSERT_TRUE(icon->Create(control, Placement(34)));
    EXPECT_TRUE(icon->IsOnGenericPanel());
    // Here the container is the area inside the panel, unlike the ordinary panel of the previous
    // test.
    EXPECT_EQ(icon->GetContainer(), area);
    control->Hide();
    icon->Show(true);
    EXPECT_TRUE(icon->IsShown());
}

TEST_F(IconPlacementTest, AMovedControlTakesItsShownIconAlong) {
    auto* icon = new PdCcConstraintIcon;
    ASSERT_TRUE(icon->Create(m_control, Placement(34)));
    icon->Show(true);
    // The new right edge is 50 + 80 = 130 and the centred y is 60 + 7 = 67. Show is not called
    // again: the icon must follow by itself, and the test polls because the move may take some
    // event handling.
    m_control->SetSize(wxRect(50, 60, 80, 30));
    EXPECT_TRUE(guitest::WaitUntil([&] { return icon->GetPosition() == wxPoint(130, 67); }))
        << icon->GetPosition().x << "," << icon->GetPosition().y;
}

TEST_F(IconPlacementTest, ANullControlCreatesNothing) {
    // No window is created for a null control, so the icon can live on the stack without a parent.
    PdCcConstraintIcon icon;
    EXPECT_FALSE(icon.Create(nullptr, Placement(34), wxPoint(1, 1)));
    EXPECT_FALSE(icon.Create(nullptr, Placement(34)));
    EXPECT_FALSE(icon.Create(nullptr, wxPoint(-7, -7)));
    EXPECT_EQ(icon.GetControl(), nullptr);
}

TEST_F(IconPlacementTest, TheIconGoesWithItsControl) {
    auto* icon = new PdCcConstraintIcon;
    ASSERT_TRUE(icon->Create(m_control, Placement(34)));
    wxWeakRef<PdCcConstraintIcon> weak(icon);
    // The icon must go during the deletion itself, as nothing waits for idle before the check.
    // m_control dangles from here on, so this has to stay its last use.
    delete m_control;
    EXPECT_EQ(weak.get(), nullptr);
}

}  // namespace
