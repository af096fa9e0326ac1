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
// The settling ends at the user's input only once no frame came for a few frame intervals
// (settled_styles.cpp); this long without one, none came.
constexpr std::chrono::milliseconds kQuiet{300};
// The test's buttons turn red under the pointer, through the theme's transition of 200 ms.
constexpr char kHoverClass[] = "settled-styles-test";
constexpr char kHoverStyle[] = ".settled-styles-test:hover { color: #ff0000; }";

// A button's label colour in a state, as the theme gives it without a transition.
GdkRGBA EndColour(wxWindow* button, GtkStateFlags state) {
    GdkRGBA colour{};
    GtkStyleContext* const context = gtk_widget_get_style_context(button->GetHandle());
    gtk_style_context_save(context);
    gtk_style_context_set_state(context, state);
    gtk_style_context_get_color(context, state, &colour);
    gtk_style_context_restore(context);
    return colour;
}

class SettledStylesTest : public guitest::FrameTest {
protected:
    void SetUp() override {
        guitest::FrameTest::SetUp();
        // Over the button when it shows, the pointer would end the settling and already hover.
        guitest::MovePointerAway();
        m_hover = gtk_css_provider_new();
        gtk_css_provider_load_from_data(m_hover, kHoverStyle, -1, nullptr);
        gtk_style_context_add_provider_for_screen(gdk_screen_get_default(),
                                                  GTK_STYLE_PROVIDER(m_hover),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        m_button = MakeButton(Panel(), "Button", wxPoint(20, 20));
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
        gtk_style_context_remove_provider_for_screen(gdk_screen_get_default(),
                                                     GTK_STYLE_PROVIDER(m_hover));
        g_object_unref(m_hover);
    }

    wxButton* MakeButton(wxWindow* parent, const char* label, wxPoint at) {
        auto* const button = new wxButton(parent, wxID_ANY, label, at, wxSize(120, 40));
        gtk_style_context_add_class(gtk_widget_get_style_context(button->GetHandle()), kHoverClass);
        g_signal_connect(button->GetHandle(), "style-updated",
                         G_CALLBACK(&SettledStylesTest::StyleUpdated), this);
        return button;
    }

    // The button's label colour in the first style the step gave it: its end colour when the
    // change showed at once, its colour before when a transition starts from there. The display
    // then settles again.
    GdkRGBA FirstColourAfter(wxWindow* button, const std::function<void()>& step) {
        m_watched = button->GetHandle();
        m_updated = false;
        step();
        EXPECT_TRUE(guitest::WaitUntil([this] { return m_updated; }))
            << "the step never changed the button's style";
        m_watched = nullptr;
        WaitForQuiet();
        return m_first;
    }
    // The step, then the display settles.
    void Quietly(const std::function<void()>& step) {
        step();
        WaitForQuiet();
    }
    // Straight to the pointer, without the harness's wait for a frame, which would be a change
    // of the window's look again.
    static void PointAt(wxWindow* window, wxPoint point) {
        wxUIActionSimulator().MouseMove(window->ClientToScreen(point));
        guitest::WaitForIdle();
    }
    static bool SameColour(const GdkRGBA& a, const GdkRGBA& b) { return gdk_rgba_equal(&a, &b); }
    static bool ShowsColour(wxWindow* button, const GdkRGBA& colour) {
        GdkRGBA now{};
        GtkStyleContext* const context = gtk_widget_get_style_context(button->GetHandle());
        gtk_style_context_get_color(context, gtk_style_context_get_state(context), &now);
        return SameColour(now, colour);
    }

    wxButton* m_button = nullptr;

private:
    static void Painted(GdkFrameClock*, SettledStylesTest* self) {
        self->m_lastFrame = Clock::now();
    }
    static void StyleUpdated(GtkWidget* widget, SettledStylesTest* self) {
        if (widget != self->m_watched || self->m_updated) return;
        GtkStyleContext* const context = gtk_widget_get_style_context(widget);
        gtk_style_context_get_color(context, gtk_style_context_get_state(context), &self->m_first);
        self->m_updated = true;
    }
    void WaitForQuiet() {
        m_lastFrame = Clock::now();
        EXPECT_TRUE(guitest::WaitUntil([this] { return Clock::now() - m_lastFrame > kQuiet; }))
            << "frames kept coming";
    }

    GtkCssProvider* m_hover = nullptr;
    gpointer m_clock = nullptr;
    GtkWidget* m_watched = nullptr;
    bool m_updated = false;
    GdkRGBA m_first{};
    Clock::time_point m_lastFrame;
};

TEST_F(SettledStylesTest, ControlsChangedWhileHiddenShowAtOnceAndTheUsersHoverStillFades) {
    GdkRGBA const normal = EndColour(m_button, GTK_STATE_FLAG_NORMAL);
    GdkRGBA const insensitive = EndColour(m_button, GTK_STATE_FLAG_INSENSITIVE);
    GdkRGBA const hover = EndColour(m_button, GTK_STATE_FLAG_PRELIGHT);
    ASSERT_FALSE(SameColour(normal, insensitive));
    ASSERT_FALSE(SameColour(normal, hover));
    m_button->Hide();
    guitest::WaitForIdle();
    m_button->Disable();
    TvCcSettleStyles(Frame());
    EXPECT_TRUE(SameColour(FirstColourAfter(m_button, [this] { m_button->Show(); }), insensitive))
        << "no transition to the insensitive look";
    EXPECT_TRUE(SameColour(FirstColourAfter(m_button, [this] { m_button->Enable(); }), normal))
        << "until the user acts, the program's changes show at once";
    EXPECT_TRUE(SameColour(
        FirstColourAfter(m_button, [this] { PointAt(m_button, guitest::CentreOf(m_button)); }),
        normal))
        << "the hover's transition starts from the look before";
    EXPECT_TRUE(guitest::WaitUntil([this, hover] { return ShowsColour(m_button, hover); }))
        << "the hover's transition never came to its end";
}

TEST_F(SettledStylesTest, AHiddenWindowStaysSettledThroughTheUsersInputUntilItShows) {
    auto* const page = new wxPanel(Panel(), wxID_ANY, wxPoint(0, 80), wxSize(200, 80));
    wxButton* const button = MakeButton(page, "Page", wxPoint(20, 20));
    GdkRGBA const normal = EndColour(button, GTK_STATE_FLAG_NORMAL);
    GdkRGBA const insensitive = EndColour(button, GTK_STATE_FLAG_INSENSITIVE);
    page->Hide();
    guitest::WaitForIdle();
    TvCcSettleStyles(page);
    // Pointer moves over no control: input that paints nothing.
    auto const moveAside = [this](int y) {
        return [this, y] { PointAt(Panel(), wxPoint(180, y)); };
    };
    Quietly(moveAside(10));
    button->Disable();
    EXPECT_TRUE(SameColour(FirstColourAfter(button, [page] { page->Show(); }), insensitive))
        << "the input while it was hidden left it settled: no transition to the insensitive look";
    button->Enable();
    Quietly(moveAside(30));
    EXPECT_TRUE(SameColour(
        FirstColourAfter(button, [button] { PointAt(button, guitest::CentreOf(button)); }), normal))
        << "shown, the user's input ended the settling and the hover fades";
}

}  // namespace
