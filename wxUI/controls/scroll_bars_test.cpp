// A page taller than its room shows its scroll bar before the pointer moves over it.
#include <gtk/gtk.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include <cstdlib>
#include <string>

#include "wxUI/controls/scroll_bars.h"
#include "wxUI/testing/gui_harness.h"

namespace {

constexpr char kOverlayVariable[] = "GTK_OVERLAY_SCROLLING";

// The desktop's overlay bars, which the test environment turns off, for the test's windows.
class DesktopOverlayBars {
public:
    DesktopOverlayBars() {
        if (const char* value = std::getenv(kOverlayVariable)) m_saved = value;
        unsetenv(kOverlayVariable);
    }
    ~DesktopOverlayBars() {
        if (!m_saved.empty()) setenv(kOverlayVariable, m_saved.c_str(), 1);
    }
    DesktopOverlayBars(const DesktopOverlayBars&) = delete;
    DesktopOverlayBars& operator=(const DesktopOverlayBars&) = delete;

private:
    std::string m_saved;
};

class ScrollBarsTest : public guitest::FrameTest {};

TEST_F(ScrollBarsTest, ALongPageTakesRoomForItsBarOnADesktopWithOverlayBars) {
    DesktopOverlayBars const desktop;
    TvCcKeepScrollBarsDrawn();
    auto* const page =
        new wxScrolledWindow(Panel(), wxID_ANY, wxPoint(0, 0), wxSize(300, 200), wxVSCROLL);
    page->SetScrollRate(0, 8);
    auto* const rows = new wxBoxSizer(wxVERTICAL);
    rows->Add(100, 2000);
    page->SetSizer(rows);
    page->FitInside();
    ASSERT_TRUE(guitest::WaitForPaint(page));
    auto* const native = GTK_SCROLLED_WINDOW(page->GetHandle());
    EXPECT_FALSE(gtk_scrolled_window_get_overlay_scrolling(native));
    EXPECT_TRUE(guitest::WaitUntil([page] { return page->GetClientSize().x < 300; }))
        << "the bar beside the page, client width " << page->GetClientSize().x;
}

}  // namespace
