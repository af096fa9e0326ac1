// The user of tests/settings_window_cups_test.sh: corvalith-print --settings starts the settings
// program on the script's queue, and this test works its window as a user does, with real input
// at the places the same window, made in this process for the same queue, has its controls: the
// wheel over the General page's colour mode, once it has the focus, picks GrayScale and OK hands
// the changed record to the front-end, which prints; the 1-sided quick-print button ends the window
// the same way with its preset applied; Escape drops a change and nothing is printed; OK on
// Secure Print without its PIN opens the secure-print dialog instead of ending the window. The
// script checks each printed job.
//
//   CORVALITH_TEST_PRINT  corvalith-print
//   CORVALITH_TEST_QUEUE  the queue (CUPS_SERVER names the script's cupsd)
//   CORVALITH_TEST_JOB    the file to print

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/model/feature_id.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"
#include "wxUI/binding/choice.h"
#include "wxUI/panels/general/generic_panel.h"
#include "wxUI/program/settings_window_fixture.h"
#include "wxUI/testing/foreign_windows.h"
#include "wxUI/testing/gui_harness.h"

extern char** environ;

namespace {

std::string Environment(char const* name) {
    char const* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Where the window has its controls, from its top-left corner; how far the colour-mode choice
// is from GrayScale, and how it looks before (without the focus) and after (with it).
struct WindowPlaces {
    wxPoint ok;
    wxRect colourMode;
    int notchesToGrayScale = 0;
    wxImage colourModeLook;
    wxImage belowColourModeLook;
    wxImage grayScaleLook;
    // The 1-sided quick-print button's label, above its picture.
    wxRect simplexLabel;
    wxImage simplexLabelLook;
};

// The strip of a quick-print button that holds its label.
constexpr int kButtonLabelHeight = 24;

// Whether two pictures of a control agree but for a few pixels (a hover shade, a caret).
bool LooksAlike(wxImage const& a, wxImage const& b) {
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize()) return false;
    int unlike = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (!guitest::ColourNear(guitest::PixelAt(a, x, y), guitest::PixelAt(b, x, y)))
                ++unlike;
    return unlike * 50 <= a.GetWidth() * a.GetHeight();
}

// The strip of the page below a choice, where its open list lies.
wxRect BelowChoice(wxRect const& choice) {
    return wxRect(choice.x, choice.GetBottom() + 1, choice.width, choice.height);
}

// The part of a choice that shows its value, without the frame that marks the focus.
constexpr int kFocusFrame = 4;
wxRect ValuePart(wxRect choice) { return choice.Deflate(kFocusFrame); }

// A click opens the choice's list and Escape closes it again, which leaves the choice with the
// keyboard focus, as a user gives it before picking with the wheel; false when the list never
// opened or closed.
bool FocusChoiceAt(wxRect const& choice, wxImage const& belowLook) {
    auto const closed = [&] {
        return LooksAlike(guitest::CaptureScreen(BelowChoice(choice)), belowLook);
    };
    guitest::ClickOnScreen(wxPoint(choice.x + choice.width / 2, choice.y + choice.height / 2));
    if (!guitest::WaitUntil([&] { return !closed(); })) return false;
    guitest::PressKey(WXK_ESCAPE);
    return guitest::WaitUntil(closed);
}

// The places in the window this process makes for the queue, which the settings program makes
// alike: the same layouts, fonts, theme and printer. Its configuration goes to a folder of its
// own, so the program starts as if this window had never been.
WindowPlaces MeasureWindow(std::string const& queue) {
    TvTestTempDir const scratch("corvalith-measured");
    TvTestScopedEnv const config("XDG_CONFIG_HOME", scratch.Path() + "/config");
    TvTestScopedEnv const data("XDG_DATA_HOME", scratch.Path() + "/data");
    PdSettingsWindowOnQueue window;
    MainDialog* const dialog = window.Open(queue);
    auto* const colour = window.AreaControl<PdCcChoice>(PdFeatureIdOf<DtColorMode>());
    wxWindow* const ok = dialog != nullptr ? dialog->FindWindow(wxID_OK) : nullptr;
    GenericPanel* const general = window.General();
    wxWindow* const simplex = general != nullptr ? general->GetSimplexButton() : nullptr;
    if (ok == nullptr || colour == nullptr || simplex == nullptr) return {};
    guitest::ForeignWindow const own =
        guitest::FindForeignWindow([](long pid) { return pid == getpid(); });
    wxPoint const origin = guitest::ForeignOrigin(own);
    WindowPlaces places;
    places.ok = ok->GetScreenRect().GetPosition() - origin + guitest::CentreOf(ok);
    places.colourMode = colour->GetScreenRect();
    places.colourMode.Offset(-origin);
    // A notch down is the next item.
    places.notchesToGrayScale =
        colour->GetSelection() - colour->FindIndexByValue(PdNumberOf(PdColorMode_e::kGrayScale));
    wxRect const onScreen = colour->GetScreenRect();
    EXPECT_TRUE(guitest::WaitForPaint(colour));
    places.colourModeLook = guitest::CaptureScreen(ValuePart(onScreen));
    places.belowColourModeLook = guitest::CaptureScreen(BelowChoice(onScreen));
    if (!FocusChoiceAt(onScreen, places.belowColourModeLook)) return {};
    guitest::Wheel(colour, guitest::CentreOf(colour), places.notchesToGrayScale);
    // Away from the choice, as the program's pointer will be when it is captured.
    guitest::MoveMouse(ok, guitest::CentreOf(ok));
    EXPECT_TRUE(guitest::WaitForPaint(colour));
    places.grayScaleLook = guitest::CaptureScreen(ValuePart(onScreen));
    wxRect const label(simplex->GetScreenPosition(),
                       wxSize(simplex->GetSize().x, kButtonLabelHeight));
    places.simplexLabelLook = guitest::CaptureScreen(label);
    places.simplexLabel = label;
    places.simplexLabel.Offset(-origin);
    return places;
}

class FrontEnd {
public:
    FrontEnd(std::string const& queue, std::string const& job)
        : m_output(m_outputFolder.Write("output", "")) {
        std::string const print = Environment("CORVALITH_TEST_PRINT");
        char const* const argv[] = {print.c_str(), "-d",        queue.c_str(),
                                    "--settings",  job.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, m_output.c_str(),
                                         O_WRONLY | O_TRUNC, 0600);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~FrontEnd() {
        if (m_pid > 0) {
            kill(m_pid, SIGINT);
            waitpid(m_pid, nullptr, 0);
        }
    }
    FrontEnd(FrontEnd const&) = delete;
    FrontEnd& operator=(FrontEnd const&) = delete;

    bool Started() const { return m_pid > 0; }
    // The settings program's window, once it is mapped; 0 when it never is.
    guitest::ForeignWindow WaitForSettingsWindow() const {
        return guitest::WaitForChildWindow(m_pid);
    }
    // Another window of the settings program than `window` (a dialog over it); 0 when none is
    // mapped.
    guitest::ForeignWindow OtherSettingsWindow(guitest::ForeignWindow window) const {
        return guitest::FindForeignWindow(
            [&](long pid) { return guitest::ParentProcessOf(pid) == m_pid; }, window);
    }
    // The exit status once it ended (-1 when it did not in time) and what it wrote.
    int Wait() {
        int status = 0;
        if (!guitest::WaitUntil([&] { return waitpid(m_pid, &status, WNOHANG) == m_pid; }))
            return -1;
        m_pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() const {
        std::ifstream in(m_output);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    TvTestTempDir const m_outputFolder{"corvalith-front-end"};
    std::string const m_output;
    pid_t m_pid = 0;
};

// The front-end with its settings program shown on the queue, and where its window is.
class SettingsWindowRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_queue.empty()) << "run by tests/settings_window_cups_test.sh";
        m_places = MeasureWindow(m_queue);
        ASSERT_TRUE(m_places.colourModeLook.IsOk() && m_places.simplexLabelLook.IsOk())
            << "the window made here lacks OK, the colour mode or the quick-print buttons";
        // Started once the window made here is gone, so that no input meant for one reaches the
        // other.
        m_front.emplace(m_queue, Environment("CORVALITH_TEST_JOB"));
        ASSERT_TRUE(m_front->Started());
        m_window = m_front->WaitForSettingsWindow();
        ASSERT_NE(m_window, 0u) << "the settings program showed no window";
        EXPECT_EQ(guitest::ForeignTitle(m_window), m_queue) << "the window is the queue's";
        ASSERT_TRUE(guitest::FocusForeignWindow(m_window));
        m_origin = guitest::ForeignOrigin(m_window);
    }

    // The screen rectangle of a place of the window.
    wxRect OnScreen(wxRect const& place) const {
        return wxRect(place.GetPosition() + m_origin, place.GetSize());
    }
    // Waits until the program shows at the place what the window made here showed.
    bool WaitForLook(wxRect const& place, wxImage const& look) const {
        return guitest::WaitUntil(
            [&] { return LooksAlike(guitest::CaptureScreen(OnScreen(place)), look); });
    }
    // The front-end's end: 0 and the request line, which the script takes the job's number from.
    void ExpectPrinted() {
        ASSERT_EQ(m_front->Wait(), 0) << m_front->Output();
        std::printf("front-end: %s", m_front->Output().c_str());
        EXPECT_NE(m_front->Output().find("request id is " + m_queue + "-"), std::string::npos);
    }

    // The front-end's end after Cancel: its own status and no request line.
    void ExpectNothingPrinted() {
        ASSERT_EQ(m_front->Wait(), 3) << m_front->Output();
        EXPECT_EQ(m_front->Output(), "");
    }

    std::string const m_queue = Environment("CORVALITH_TEST_QUEUE");
    WindowPlaces m_places;
    std::optional<FrontEnd> m_front;
    guitest::ForeignWindow m_window = 0;
    wxPoint m_origin;
};

TEST_F(SettingsWindowRoad, GrayScaleThenOkGoesToThePrintedJob) {
    ASSERT_NE(m_places.notchesToGrayScale, 0) << "GrayScale is the colour mode already";
    ASSERT_TRUE(WaitForLook(ValuePart(m_places.colourMode), m_places.colourModeLook))
        << "the program's General page never showed the colour mode where it is here";
    wxRect const colour = OnScreen(m_places.colourMode);
    ASSERT_TRUE(FocusChoiceAt(colour, m_places.belowColourModeLook))
        << "the program's colour mode opened no list";
    guitest::WheelOnScreen(colour.GetPosition() + wxPoint(colour.width / 2, colour.height / 2),
                           m_places.notchesToGrayScale);
    guitest::MoveMouseOnScreen(m_origin + m_places.ok);
    ASSERT_TRUE(WaitForLook(ValuePart(m_places.colourMode), m_places.grayScaleLook))
        << "the program's colour mode does not show GrayScale";
    guitest::ClickOnScreen(m_origin + m_places.ok);
    ExpectPrinted();
}

TEST_F(SettingsWindowRoad, TheOneSidedQuickPrintEndsTheWindowAndPrints) {
    ASSERT_TRUE(WaitForLook(m_places.simplexLabel, m_places.simplexLabelLook))
        << "the program never showed the 1-sided button where it is here";
    wxRect const label = OnScreen(m_places.simplexLabel);
    guitest::ClickOnScreen(wxPoint(label.x + label.width / 2, label.y + label.height * 3));
    ExpectPrinted();
}

// Run after the first: the window opens on its GrayScale, a change is made and Escape cancels.
TEST_F(SettingsWindowRoad, EscapeDropsTheWindowsChangeAndPrintsNothing) {
    ASSERT_TRUE(WaitForLook(ValuePart(m_places.colourMode), m_places.grayScaleLook))
        << "the program's colour mode does not show the kept GrayScale";
    wxRect const colour = OnScreen(m_places.colourMode);
    ASSERT_TRUE(FocusChoiceAt(colour, m_places.belowColourModeLook))
        << "the program's colour mode opened no list";
    guitest::WheelOnScreen(colour.GetPosition() + wxPoint(colour.width / 2, colour.height / 2), 1);
    guitest::MoveMouseOnScreen(m_origin + m_places.ok);
    ASSERT_TRUE(guitest::WaitUntil([&] {
        return !LooksAlike(guitest::CaptureScreen(ValuePart(colour)), m_places.grayScaleLook);
    })) << "the wheel left the colour mode as it was";
    guitest::PressKey(WXK_ESCAPE);
    ExpectNothingPrinted();
}

// Run on kept Secure Print settings, without the driver's defaults, which give a PIN: OK asks for
// the PIN in the secure-print dialog instead of ending the window; Escape there leaves the window
// open, and Escape in it cancels: nothing is printed.
TEST_F(SettingsWindowRoad, OkOnSecurePrintWithoutThePinAsksForItAndTheWindowStays) {
    guitest::ClickOnScreen(m_origin + m_places.ok);
    guitest::ForeignWindow prompt = 0;
    ASSERT_TRUE(guitest::WaitUntil([&] {
        prompt = m_front->OtherSettingsWindow(m_window);
        return prompt != 0;
    })) << "OK opened no secure-print dialog";
    ASSERT_TRUE(guitest::FocusForeignWindow(prompt));
    guitest::PressKey(WXK_ESCAPE);
    ASSERT_TRUE(guitest::WaitUntil([&] { return m_front->OtherSettingsWindow(m_window) == 0; }))
        << "the secure-print dialog stayed";
    ASSERT_TRUE(guitest::FocusForeignWindow(m_window));
    guitest::PressKey(WXK_ESCAPE);
    ExpectNothingPrinted();
}

}  // namespace
