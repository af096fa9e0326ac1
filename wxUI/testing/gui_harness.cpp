#include "wxUI/testing/gui_harness.h"

#include "wxUI/testing/case_end.h"
#include "wxUI/testing/foreign_windows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/scrolwin.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string_view>
#include <thread>

namespace guitest {
namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
    // A fatal failure in a handler ends the handler; the case ends as soon as it can.
    void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor,
                          wxEvent& event) const override {
        (void)RunUntilFatalFailure([&] { wxApp::CallEventHandler(handler, functor, event); });
    }
    // wx catches what a handler it called from the toolkit throws; a fatal failure's exception
    // then ends the case as soon as it can. Any other goes on as wx's default has it.
    bool OnExceptionInMainLoop() override {
        try {
            throw;
        } catch (const ::testing::AssertionException&) {
            HoldCaughtFatalFailure();
            return true;
        }
    }
};

void FailTestOnAssert(const wxString& file, int line, const wxString& function,
                      const wxString& condition, const wxString& message) {
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wx assert in " << function.utf8_str().data() << ": " << condition.utf8_str().data()
        << " " << message.utf8_str().data();
}

// The toolkit reports a widget misused (sized while hidden, given a negative size) with a critical
// or a warning and carries on: the running test fails with its message. GLib's default handler
// hands the classic g_log messages to the same writer as the structured ones, so each message
// reaches this one place once.
constexpr std::string_view kToolkitLogDomains[] = {"Gtk",          "Gdk",      "GdkPixbuf", "GLib",
                                                   "GLib-GObject", "GLib-GIO", "Pango",     "Atk"};

std::string_view FieldText(const GLogField& field) {
    const char* text = static_cast<const char*>(field.value);
    if (text == nullptr) return {};
    return field.length < 0 ? std::string_view(text)
                            : std::string_view(text, static_cast<std::size_t>(field.length));
}

GLogWriterOutput FailTestOnToolkitMessage(GLogLevelFlags level, const GLogField* fields,
                                          gsize count, gpointer data) {
    std::string_view domain;
    std::string_view message;
    for (const GLogField& field : std::span(fields, count)) {
        const std::string_view key = field.key;
        if (key == "GLIB_DOMAIN") domain = FieldText(field);
        if (key == "MESSAGE") message = FieldText(field);
    }
    const bool critical = (level & G_LOG_LEVEL_CRITICAL) != 0;
    const bool warning = (level & G_LOG_LEVEL_WARNING) != 0;
    if ((!critical && !warning) ||
        std::ranges::find(kToolkitLogDomains, domain) == std::end(kToolkitLogDomains))
        return g_log_writer_default(level, fields, count, data);
    ADD_FAILURE() << domain << (critical ? "-CRITICAL: " : "-WARNING: ") << message;
    return G_LOG_WRITER_HANDLED;
}

Display* XDisplay() { return gdk_x11_get_default_xdisplay(); }

// A window as a give-up message names it: its class and name, and a top-level window's title.
std::string Described(wxWindow* window) {
    std::string text = wxString(window->GetClassInfo()->GetClassName()).utf8_string() + " \"" +
                       window->GetName().utf8_string() + "\"";
    if (window->IsTopLevel()) text += " titled \"" + window->GetLabel().utf8_string() + "\"";
    return text;
}

void DestroyTopLevelWindows() {
    for (wxWindow* window : wxTopLevelWindows) window->Destroy();
    WaitForIdle();
}

void TypeUnicodeCharacter(wxUint32 character) {
    Display* display = XDisplay();
    int minKeyCode = 0;
    int maxKeyCode = 0;
    XDisplayKeycodes(display, &minKeyCode, &maxKeyCode);
    KeySym keySyms[2] = {static_cast<KeySym>(0x01000000 | character),
                         static_cast<KeySym>(0x01000000 | character)};
    XChangeKeyboardMapping(display, maxKeyCode, 2, keySyms, 1);
    XSync(display, False);
    WaitForIdle();
    XTestFakeKeyEvent(display, static_cast<unsigned>(maxKeyCode), True, CurrentTime);
    XTestFakeKeyEvent(display, static_cast<unsigned>(maxKeyCode), False, CurrentTime);
    XSync(display, False);
}

unsigned char Darker(unsigned char value) { return static_cast<unsigned char>(value / 2); }

}  // namespace

int RunAllTests(int argc, char** argv) {
    // Before GTK starts, so that its first message is seen too; a process sets its writer once.
    g_log_set_writer_func(FailTestOnToolkitMessage, nullptr, nullptr);
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "cannot start wx on DISPLAY=%s\n", std::getenv("DISPLAY"));
        return 1;
    }
    // Messages go to the test output, never into a modal dialog.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(FailTestOnAssert);
    wxInitAllImageHandlers();
    wxFileSystem::AddHandler(new wxMemoryFSHandler);
    wxXmlResource::Get()->InitAllHandlers();
    EndCasesAtFatalFailure();
    int result;
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        result = RUN_ALL_TESTS();
        DestroyTopLevelWindows();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}

void WaitForIdle() {
    if (Display* display = XDisplay()) XSync(display, False);
    for (int round = 0; round < 100; ++round) {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        // wx's own event processing lies between here and the handlers it calls.
        const HoldFatalFailures hold;
        wxTheApp->ProcessPendingEvents();
        const bool moreIdle = wxTheApp->ProcessIdle();
        if (!moreIdle && !g_main_context_pending(nullptr) && !wxTheApp->HasPendingEvents()) break;
    }
}

bool CameWithin(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (CaseEnded()) return false;
        WaitForIdle();
        if (predicate()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

bool WaitUntil(const std::function<bool()>& predicate, std::string_view what,
               std::chrono::milliseconds timeout, CallSite where) {
    if (CameWithin(predicate, timeout)) return true;
    if (CaseEnded()) return false;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", std::chrono::duration<double>(timeout).count());
    FailFatally("gave up after " + std::string(seconds) + " s waiting for " + std::string(what),
                where);
    return false;
}

bool WaitUntil(const std::function<bool()>& predicate, std::chrono::milliseconds timeout,
               CallSite where) {
    return WaitUntil(predicate, "the condition of the wait at this line", timeout, where);
}

bool WaitForPaint(wxWindow* window, CallSite where) {
    wxWindow* top = window ? wxGetTopLevelParent(window) : nullptr;
    GdkWindow* gdkWindow = top ? gtk_widget_get_window(top->GetHandle()) : nullptr;
    GdkFrameClock* clock = gdkWindow ? gdk_window_get_frame_clock(gdkWindow) : nullptr;
    if (!clock) return false;
    WaitForIdle();
    const gint64 frame = gdk_frame_clock_get_frame_counter(clock);
    gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_PAINT);
    const bool painted = WaitUntil([&] { return gdk_frame_clock_get_frame_counter(clock) > frame; },
                                   "a new frame of " + Described(top), kTimeout, where);
    if (Display* display = XDisplay()) XSync(display, False);
    return painted;
}

namespace {

// Counts the size events of the windows of one top-level window while it lives.
class SizeEventCounter : public wxEventFilter {
public:
    explicit SizeEventCounter(wxWindow* top) : m_top(top) { wxEvtHandler::AddFilter(this); }
    ~SizeEventCounter() override { wxEvtHandler::RemoveFilter(this); }
    SizeEventCounter(const SizeEventCounter&) = delete;
    SizeEventCounter& operator=(const SizeEventCounter&) = delete;

    int FilterEvent(wxEvent& event) override {
        // Only a size event's object is sure to be a window that lives.
        if (event.GetEventType() != wxEVT_SIZE) return Event_Skip;
        auto* const window = dynamic_cast<wxWindow*>(event.GetEventObject());
        if (window && wxGetTopLevelParent(window) == m_top) {
            ++count;
            last = Described(window);
        }
        return Event_Skip;
    }

    int count = 0;
    std::string last;  // the window of the last size event

private:
    wxWindow* m_top;
};

}  // namespace

bool WaitForLayout(wxWindow* window, CallSite where) {
    wxWindow* const top = window ? wxGetTopLevelParent(window) : nullptr;
    if (!top) return false;
    const SizeEventCounter sizes(top);
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    for (int frames = 1;; ++frames) {
        const int before = sizes.count;
        if (!WaitForPaint(top, where)) return false;
        if (sizes.count == before) return true;
        if (std::chrono::steady_clock::now() > deadline) {
            FailFatally("gave up after " + std::to_string(frames) +
                            " frames waiting for a frame of " + Described(top) +
                            " in which no window changed size; the last one resized was " +
                            sizes.last,
                        where);
            return false;
        }
    }
}

NoStyleTransitions::NoStyleTransitions() : m_before(TRUE) {
    g_object_get(gtk_settings_get_default(), "gtk-enable-animations", &m_before, nullptr);
    g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
}

NoStyleTransitions::~NoStyleTransitions() {
    g_object_set(gtk_settings_get_default(), "gtk-enable-animations", m_before, nullptr);
}

bool ShowAt(wxTopLevelWindow* window, const wxRect& screenRect, CallSite where) {
    window->SetSize(screenRect);
    window->Show();
    return Activate(window, where) && WaitForLayout(window, where);
}

bool Activate(wxTopLevelWindow* window, CallSite where) {
    const bool mapped = WaitUntil(
        [window] {
            GdkWindow* gdkWindow = gtk_widget_get_window(window->GetHandle());
            return gdkWindow && gdk_window_is_viewable(gdkWindow);
        },
        Described(window) + " to be mapped", kTimeout, where);
    if (!mapped) return false;
    window->Raise();
    return WaitUntil([window] { return window->IsActive(); },
                     Described(window) + " to hold the keyboard focus", kTimeout, where);
}

void FrameTest::SetUp() {
    m_frame = new wxFrame(nullptr, wxID_ANY, "test");
    m_panel = new wxPanel(m_frame, wxID_ANY);
    ASSERT_TRUE(ShowAt(m_frame, wxRect(kLeft, kTop, 640, 480))) << "the test frame never showed";
}

void FrameTest::TearDown() {
    if (m_frame) m_frame->Destroy();
    m_frame = nullptr;
    WaitForIdle();
}

namespace {

// Ends the dialog's modal run as its Cancel does; a dialog the toolkit runs itself (a message box)
// gets the toolkit's cancel response.
void EndModalRun(wxDialog* dialog) {
    if (dialog->IsModal()) {
        dialog->EndModal(wxID_CANCEL);
        return;
    }
    GtkWidget* const widget = dialog->GetHandle();
    if (widget != nullptr && GTK_IS_DIALOG(widget))
        gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_CANCEL);
}

}  // namespace

int ModalScript::Enter(wxDialog* dialog) {
    dialog->CallAfter([this, dialog] {
        // The script's failure ends its run here, in no frame of the toolkit; the case ends as
        // soon as control is back in its own steps.
        const bool ran = RunUntilFatalFailure([this, dialog] {
            if (CaseEnded()) return;
            // A dialog the toolkit draws itself (a file chooser, a message box) holds no window
            // of ours to focus and takes the focus by itself.
            if (!dialog->GetChildren().empty() && !Activate(dialog)) return;
            m_script(dialog);
        });
        if (!ran) EndModalRun(dialog);
    });
    return wxID_NONE;
}

wxPoint CentreOf(wxWindow* window) {
    const wxSize size = window->GetClientSize();
    return wxPoint(size.x / 2, size.y / 2);
}

namespace {

// The part of the page's view that the user sees: inside its window and on the screen, in the
// page's client coordinates.
wxRect SeenPartOf(wxWindow* page) {
    Display* display = XDisplay();
    const wxRect screen(0, 0, DisplayWidth(display, DefaultScreen(display)),
                        DisplayHeight(display, DefaultScreen(display)));
    wxWindow* const top = wxGetTopLevelParent(page);
    wxRect seen = page->GetScreenRect().Intersect(screen);
    if (top != nullptr)
        seen.Intersect(wxRect(top->ClientToScreen(wxPoint(0, 0)), top->GetClientSize()));
    seen.SetPosition(page->ScreenToClient(seen.GetPosition()));
    return seen.Intersect(wxRect(page->GetClientSize()));
}

// Once a raised window is gone the X focus stays on the root or on another window, and with no
// window manager a press activates nothing: the harness does what a click-to-focus manager would.
void ActivateTopLevelOf(wxWindow* window, CallSite where) {
    auto* const top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(window));
    if (top == nullptr || !top->IsShown() || top->IsActive()) return;
    // A popup of the window that holds the grab (an open menu) takes the press, and the window
    // stays inactive while it is open.
    GtkWidget* const grab = gtk_grab_get_current();
    if (grab != nullptr && gtk_widget_get_toplevel(grab) != top->GetHandle()) return;
    (void)Activate(top, where);
}

}  // namespace

void ScrollIntoView(wxWindow* window, wxPoint point, CallSite where) {
    for (wxWindow* page = window->GetParent(); page != nullptr && !page->IsTopLevel();
         page = page->GetParent()) {
        auto* const scroller = dynamic_cast<wxScrollHelperBase*>(page);
        if (scroller == nullptr) continue;
        const wxPoint inView = page->ScreenToClient(window->ClientToScreen(point));
        const wxRect seen = SeenPartOf(page);
        if (seen.IsEmpty() || seen.Contains(inView)) continue;
        int unitX = 0;
        int unitY = 0;
        scroller->GetScrollPixelsPerUnit(&unitX, &unitY);
        const wxPoint onPage = scroller->CalcUnscrolledPosition(inView);
        // -1 leaves an axis as it is.
        const auto target = [](int unit, int at, int from, int room, int shown) {
            return unit > 0 && (shown < from || shown >= from + room)
                       ? std::max(0, (at - from - room / 2) / unit)
                       : -1;
        };
        scroller->Scroll(target(unitX, onPage.x, seen.x, seen.width, inView.x),
                         target(unitY, onPage.y, seen.y, seen.height, inView.y));
        // The moved windows take their places in the toolkit's frames. A wait that gives up has
        // ended the case, or holds its failure where it cannot end it: the steps go on unwaited.
        (void)WaitForLayout(page, where);
    }
}

void MoveMouse(wxWindow* window, wxPoint point, CallSite where) {
    ScrollIntoView(window, point, where);
    (void)WaitForLayout(window, where);
    wxUIActionSimulator().MouseMove(window->ClientToScreen(point));
    WaitForIdle();
}

void MovePointerAway() {
    wxUIActionSimulator().MouseMove(wxPoint(0, 0));
    WaitForIdle();
}

namespace {

// The X server's time now, through the window's top-level window; 0 when it has none.
guint32 ServerTime(wxWindow* window) {
    wxWindow* const top = window ? wxGetTopLevelParent(window) : nullptr;
    GdkWindow* const gdkWindow = top ? gtk_widget_get_window(top->GetHandle()) : nullptr;
    return gdkWindow ? gdk_x11_get_server_time(gdkWindow) : 0;
}

// When the last click of the harness was over, on the X server's clock.
guint32 g_lastClick = 0;

}  // namespace

void Click(wxWindow* window, wxPoint point, int button, CallSite where) {
    ActivateTopLevelOf(window, where);
    MoveMouse(window, point, where);
    wxUIActionSimulator().MouseClick(button);
    WaitForIdle();
    g_lastClick = ServerTime(window);
}

bool WaitPastDoubleClick(wxWindow* window, CallSite where) {
    gint doubleClickMs = 0;
    g_object_get(gtk_settings_get_default(), "gtk-double-click-time", &doubleClickMs, nullptr);
    return WaitUntil(
        [window, doubleClickMs] {
            return ServerTime(window) - g_lastClick > static_cast<guint32>(doubleClickMs);
        },
        "the X server's clock to pass the last click by the double-click time", kTimeout, where);
}

void Click(wxWindow* window, CallSite where) {
    Click(window, CentreOf(window), wxMOUSE_BTN_LEFT, where);
}

void DoubleClick(wxWindow* window, wxPoint point, CallSite where) {
    ActivateTopLevelOf(window, where);
    MoveMouse(window, point, where);
    wxUIActionSimulator().MouseDblClick();
    WaitForIdle();
    g_lastClick = ServerTime(window);
}

void PressKey(int keycode, int modifiers) {
    wxUIActionSimulator().Char(keycode, modifiers);
    WaitForIdle();
}

void TypeText(const char* text) {
    // ASCII through the simulator's key map; any other character through a spare key code
    // mapped to its Unicode keysym for the one press.
    const wxString characters = wxString::FromUTF8(text);
    for (wxUniChar c : characters) {
        if (c.IsAscii()) {
            const char ascii[2] = {static_cast<char>(c.GetValue()), '\0'};
            wxUIActionSimulator().Text(ascii);
        } else {
            TypeUnicodeCharacter(c.GetValue());
        }
        WaitForIdle();
    }
}

void Wheel(wxWindow* window, wxPoint point, int notches, CallSite where) {
    MoveMouse(window, point, where);
    WheelOnScreen(window->ClientToScreen(point), notches);
}

wxImage MakeTestImage(wxSize size, const wxColour& colour) {
    wxImage image(size);
    const unsigned char dark[3] = {Darker(colour.Red()), Darker(colour.Green()),
                                   Darker(colour.Blue())};
    const int markWidth = std::max(1, size.x / 4);
    const int markHeight = std::max(1, size.y / 4);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const bool frame = x == 0 || y == 0 || x == size.x - 1 || y == size.y - 1;
            const bool mark = x >= 1 && y >= 1 && x <= markWidth && y <= markHeight;
            if (frame || mark) {
                image.SetRGB(x, y, dark[0], dark[1], dark[2]);
            } else {
                image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
            }
        }
    }
    return image;
}

MemoryResources::MemoryResources() {
    static int s_instance = 0;
    m_prefix = wxString::Format("guitest%d-", ++s_instance);
}

MemoryResources::~MemoryResources() {
    for (const wxString& resource : m_resources) wxXmlResource::Get()->Unload(resource);
    for (const wxString& file : m_files) wxMemoryFSHandler::RemoveFile(file);
}

wxString MemoryResources::AddFile(const wxString& name, const std::string& bytes) {
    const wxString file = m_prefix + name;
    wxMemoryFSHandler::AddFile(file, bytes.data(), bytes.size());
    m_files.push_back(file);
    return "memory:" + file;
}

wxString MemoryResources::AddPng(const wxString& name, const wxImage& image) {
    wxMemoryOutputStream stream;
    image.SaveFile(stream, wxBITMAP_TYPE_PNG);
    std::string bytes(static_cast<std::size_t>(stream.GetLength()), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    return AddFile(name, bytes);
}

bool MemoryResources::Load(const wxString& objects) {
    const wxString text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n" +
        objects + "\n</resource>\n";
    const wxString location =
        AddFile(wxString::Format("%zu.xrc", m_resources.size()), text.utf8_string());
    m_resources.push_back(location);
    return wxXmlResource::Get()->Load(location);
}

wxImage CaptureWindow(wxWindow* window) {
    if (!window || !WaitForPaint(window)) return wxImage();
    return CaptureScreen(window->GetScreenRect());
}

wxImage CaptureScreen(const wxRect& rect) {
    Display* display = XDisplay();
    const wxRect screen(0, 0, DisplayWidth(display, DefaultScreen(display)),
                        DisplayHeight(display, DefaultScreen(display)));
    const wxRect area = rect.Intersect(screen);
    if (area.IsEmpty()) return wxImage();
    XImage* pixels = XGetImage(display, DefaultRootWindow(display), area.x, area.y,
                               static_cast<unsigned>(area.width),
                               static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (!pixels) return wxImage();
    wxImage image(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const unsigned long pixel = XGetPixel(pixels, x, y);
            image.SetRGB(x, y, static_cast<unsigned char>((pixel & pixels->red_mask) >> 16),
                         static_cast<unsigned char>((pixel & pixels->green_mask) >> 8),
                         static_cast<unsigned char>(pixel & pixels->blue_mask));
        }
    }
    XDestroyImage(pixels);
    return image;
}

std::string SaveScreenshot(const std::string& name, wxWindow* window) {
    const char* folder = std::getenv("CORVALITH_SCREENSHOT_DIR");
    if (!folder || !*folder) folder = std::getenv("CORVALITH_TEST_ARTIFACTS");
    const wxImage image = CaptureWindow(window);
    if (!folder || !*folder || !image.IsOk()) return {};
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string path = (std::filesystem::path(folder) / (name + ".png")).string();
    return image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG) ? path : std::string();
}

bool ColourNear(const wxColour& a, const wxColour& b, int tolerance) {
    return std::abs(a.Red() - b.Red()) <= tolerance &&
           std::abs(a.Green() - b.Green()) <= tolerance &&
           std::abs(a.Blue() - b.Blue()) <= tolerance;
}

wxColour PixelAt(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

int CountPixels(const wxImage& image, const wxRect& area,
                const std::function<bool(const wxColour&)>& test) {
    const wxRect clipped = area.Intersect(wxRect(image.GetSize()));
    int count = 0;
    for (int y = clipped.y; y < clipped.GetBottom() + 1; ++y) {
        for (int x = clipped.x; x < clipped.GetRight() + 1; ++x) {
            if (test(PixelAt(image, x, y))) ++count;
        }
    }
    return count;
}

bool IsInk(const wxColour& colour) {
    return colour.Red() + colour.Green() + colour.Blue() < 3 * 128;
}

}  // namespace guitest
