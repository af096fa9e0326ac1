#include "wxUI/controls/parent_drawn_panel.h"

#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <memory>

#include "wxUI/controls/images.h"
#include "wxUI/testing/gui_harness.h"

namespace {

const wxColour kSuccess(20, 170, 60);
const wxColour kFailure(210, 40, 30);

class IndicatorTest : public guitest::FrameTest {
protected:
    void SetUp() override {
        guitest::FrameTest::SetUp();
        const wxString success =
            m_resources.AddPng("success.png", guitest::MakeTestImage(wxSize(16, 16), kSuccess));
        const wxString failure =
            m_resources.AddPng("failure.png", guitest::MakeTestImage(wxSize(16, 16), kFailure));
        ASSERT_TRUE(m_resources.Load(
            "<object class=\"wxImage\" name=\"MISC_IMG_SUCCESS\">" + success + "</object>" +
            "<object class=\"wxImage\" name=\"MISC_IMG_FAILURE\">" + failure + "</object>" +
            "<object class=\"wxPanel\" name=\"indicator\" subclass=\"TvCcSuccessFailurePanel\">"
            "<size>24,24</size></object>"));
        m_indicator = dynamic_cast<TvCcSuccessFailurePanel*>(
            wxXmlResource::Get()->LoadPanel(Panel(), "indicator"));
        ASSERT_NE(m_indicator, nullptr) << "created from XRC by its class name";
        m_indicator->SetPosition(wxPoint(10, 10));
        auto paints = m_paints;
        m_indicator->Bind(wxEVT_PAINT, [paints](wxPaintEvent& event) {
            ++*paints;
            event.Skip();
        });
        ASSERT_TRUE(guitest::WaitForPaint(m_indicator));
    }

    // The colour in the middle of the indicator's picture (or its background).
    wxColour Shown() {
        const wxImage pixels = guitest::CaptureWindow(m_indicator);
        return pixels.IsOk() ? guitest::PixelAt(pixels, 12, 12) : wxColour();
    }

    guitest::MemoryResources m_resources;
    TvCcSuccessFailurePanel* m_indicator = nullptr;
    std::shared_ptr<int> m_paints = std::make_shared<int>(0);
};

TEST(Indicator, SetStateReturnsThePreviousState) {
    TvCcSuccessFailurePanel indicator;
    EXPECT_EQ(indicator.GetState(), 0);
    const std::pair<int, int> steps[] = {{1, 0}, {1, 1}, {2, 1}, {3, 2}, {0, 3}, {-1, 0}};
    for (const auto& [state, previous] : steps) {
        EXPECT_EQ(indicator.SetState(state), previous);
        EXPECT_EQ(indicator.GetState(), state);
    }
}

TEST_F(IndicatorTest, ShowsTheImageOfItsState) {
    const wxColour background = Shown();
    EXPECT_FALSE(guitest::ColourNear(background, kSuccess, 8));
    struct Step {
        int state;
        wxColour expected;
    };
    const Step steps[] = {
        {1, kSuccess}, {2, kFailure}, {3, background}, {1, kSuccess}, {0, background}};
    for (const Step& step : steps) {
        m_indicator->SetState(step.state);
        EXPECT_TRUE(guitest::ColourNear(Shown(), step.expected, 2)) << step.state;
    }
    m_indicator->SetState(TvCcSuccessFailurePanel::kSuccess);
    guitest::SaveScreenshot("success-indicator", m_indicator);
}

TEST_F(IndicatorTest, RepaintsOnlyOnANewState) {
    const int before = *m_paints;
    EXPECT_EQ(m_indicator->SetState(1), 0);
    ASSERT_TRUE(guitest::WaitUntil([&] { return *m_paints > before; }));
    ASSERT_TRUE(guitest::WaitForPaint(m_indicator));
    const int afterFirst = *m_paints;
    EXPECT_EQ(m_indicator->SetState(1), 1);
    ASSERT_TRUE(guitest::WaitForPaint(m_indicator));
    EXPECT_EQ(*m_paints, afterFirst);
}

TEST_F(IndicatorTest, TabPassesOverAndAClickFocuses) {
    auto* before = new wxTextCtrl(Panel(), wxID_ANY, "", wxPoint(10, 60));
    auto* after = new wxTextCtrl(Panel(), wxID_ANY, "", wxPoint(10, 110));
    m_indicator->MoveAfterInTabOrder(before);
    before->SetFocus();
    ASSERT_TRUE(guitest::WaitUntil([before] { return before->HasFocus(); }));
    guitest::PressKey(WXK_TAB);
    EXPECT_TRUE(guitest::WaitUntil([after] { return after->HasFocus(); }));
    guitest::Click(m_indicator);
    EXPECT_TRUE(guitest::WaitUntil([this] { return m_indicator->HasFocus(); }));
}

}  // namespace
