#include "wxUI/controls/settled_styles.h"

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/uiaction.h>

#include <chrono>
#include <functional>

#include "wxUI/testing/gui_harness.h"

namespace {

using Clock = std::chrono::steady_clock;
// A style transition paints a frame at each step of its 200 ms; this long without one, none runs.
constexpr std::chrono::milliseconds kQuiet{300};

class SettledStylesTest : public guitest::FrameTest {
protected:
    void SetUp() override {
        guitest::FrameTest::SetUp();
        // Over the button when it shows, the pointer would end the settling and already hover.
        guitest::MovePointerAway();
        m_button = new wxButton(Panel(), wxID_ANY, "Button", wxPoint(20, 20), wxSize(120, 40));
        guitest::WaitForIdle();
        GdkFrameClock* const clock = gtk_widget_get_frame_clock(Frame()->GetHandle());
        ASSERT_NE(clock, nullptr);
        g_signal_connect(clock, "after-paint", G_CALLBACK(&SettledStylesTest::Painted), this);
        m_clock = clock;
        WaitForQuiet();
    }
    void TearDown() override {
        g_signal_handlers_disconnect_by_data(m_clock, this);
        // The pointer leaves, as it found it, the place of the next test's windows.
        guitest::MovePointerAway();
        guitest::FrameTest::TearDown();
    }

    // The frames painted for the step until none came for kQuiet.
    int FramesUntilQuiet(const std::function<void()>& step) {
        const int before = m_frames;
        step();
        WaitForQuiet();
        return m_frames - before;
    }

    wxButton* m_button = nullptr;

private:
    static void Painted(GdkFrameClock*, SettledStylesTest* self) {
        ++self->m_frames;
        self->m_lastFrame = Clock::now();
    }
    void WaitForQuiet() {
        m_lastFrame = Clock::now();
        EXPECT_TRUE(guitest::WaitUntil([this] { return Clock::now() - m_lastFrame > kQuiet; }));
    }

    gpointer m_clock = nullptr;
    int m_frames = 0;
    Clock::time_point m_lastFrame;
};

TEST_F(SettledStylesTest, ControlsChangedWhileHiddenShowAtOnceAndTheUsersHoverStillFades) {
    m_button->Hide();
    guitest::WaitForIdle();
    m_button->Disable();
    TvCcSettleStyles(Frame());
    EXPECT_LE(FramesUntilQuiet([this] { m_button->Show(); }), 2)
        << "no transition to the insensitive look";
    EXPECT_LE(FramesUntilQuiet([this] { m_button->Enable(); }), 2)
        << "until the user acts, the program's changes show at once";
    // Straight to the pointer, without the harness's wait for a frame, which would be a change
    // of the window's look again.
    EXPECT_GT(
        FramesUntilQuiet([this] {
            wxUIActionSimulator().MouseMove(m_button->ClientToScreen(guitest::CentreOf(m_button)));
            guitest::WaitForIdle();
        }),
        2)
        << "the hover's transition runs";
}

TEST_F(SettledStylesTest, AHiddenWindowStaysSettledThroughTheUsersInputUntilItShows) {
    auto* const page = new wxPanel(Panel(), wxID_ANY, wxPoint(0, 80), wxSize(200, 80));
    auto* const button = new wxButton(page, wxID_ANY, "Page", wxPoint(20, 20), wxSize(120, 40));
    page->Hide();
    guitest::WaitForIdle();
    TvCcSettleStyles(page);
    // Pointer moves over no control: input that paints nothing.
    auto const moveAside = [this](int y) {
        return [this, y] {
            wxUIActionSimulator().MouseMove(Panel()->ClientToScreen(wxPoint(180, y)));
            guitest::WaitForIdle();
        };
    };
    FramesUntilQuiet(moveAside(10));
    button->Disable();
    EXPECT_LE(FramesUntilQuiet([page] { page->Show(); }), 2)
        << "the input while it was hidden left it settled: no transition to the insensitive look";
    button->Enable();
    FramesUntilQuiet(moveAside(30));
    EXPECT_GT(
        FramesUntilQuiet([button] {
            wxUIActionSimulator().MouseMove(button->ClientToScreen(guitest::CentreOf(button)));
            guitest::WaitForIdle();
        }),
        2)
        << "shown, the user's input ended the settling and the hover fades";
}

}  // namespace
