/*
 * Checks the harness against itself before other GUI tests rely on it: the environment it runs in,
 * the turning of toolkit messages into test failures, the ending of a case at a failed wait, and
 * input, pixels and resources on a live frame. Expected failures are caught in process by the
 * gtest-spi macros. A wait that must end its whole case cannot be watched that way, so one test
 * starts its own program again with an environment variable naming a planted case, then judges the
 * child by its output and exit status. The FrameTest cases need the fixture's frame shown and
 * focused before their bodies run.
 */
#include "wxUI/testing/gui_harness.h"

#include <fontconfig/fontconfig.h>
#include <glib.h>
#include <gtest/gtest-spi.h>
#include <wx/button.h>
#include <wx/debug.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

namespace {

using guitest::FrameTest;

TEST(GuiHarness, RunsOnItsOwnServerWithTheFixedEnvironment) {
    const char* display = std::getenv("DISPLAY");
    const char* own = std::getenv("CORVALITH_TEST_XSERVER");
    // Both pointers are asserted before the comparison because building a std::string from null is
    // undefined. With the server variable at 57, DISPLAY has to read ":57".
    ASSERT_NE(display, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(std::string(display), std::string(":") + own);
    const std::pair<const char*, const char*> fixed[] = {
        {"GDK_BACKEND", "x11"},          {"GTK_THEME", "Adwaita"},
        {"NO_AT_BRIDGE", "1"},           {"GTK_OVERLAY_SCROLLING", "0"},
        {"GSETTINGS_BACKEND", "memory"}, {"GTK_IM_MODULE", "gtk-im-context-simple"},
        {"LC_ALL", "C.UTF-8"},
    };
    for (const auto& [name, value] : fixed) {
        ASSERT_NE(std::getenv(name), nullptr) << name;
        EXPECT_STREQ(std::getenv(name), value) << name;
    }
    // These folders are checked for a part of their path only, as the rest may differ from run to
    // run.
    for (const char* folder : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        ASSERT_NE(std::getenv(folder), nullptr) << folder;
        EXPECT_NE(std::string(std::getenv(folder)).find("corvalith-gui-"), std::string::npos);
    }
}

// Compares the font list in both directions: three families must be there, and whatever else is
// listed must pass the filter below.
TEST(GuiHarness, FontconfigAdmitsOnlyTheThreeFamilies) {
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    // A null configuration means fontconfig's current one, and the empty pattern matches every
    // font in it; the object set limits the answer to family names.
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    ASSERT_NE(fonts, nullptr);
    std::set<std::string> families;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        // Index 0 reads a font's first family name only. The string belongs to the pattern, so the
        // set keeps a copy that outlives FcFontSetDestroy.
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch) {
            families.insert(reinterpret_cast<const char*>(family));
        }
    }
    FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    EXPECT_TRUE(families.count("DejaVu Sans"));
    EXPECT_TRUE(families.count("IPAGothic"));
    EXPECT_TRUE(families.count("WenQuanYi Zen Hei"));
    for (const std::string& family : families) {
        // rfind with position 0 is a prefix test, so "DejaVu Sans Mono" passes as well as "DejaVu
        // Sans". IPAMincho is admitted but not required above.
        const bool admitted = family.rfind("DejaVu", 0) == 0 || family == "IPAGothic" ||
                              family == "IPAMincho" || family.rfind("WenQuanYi Zen Hei", 0) == 0;
        EXPECT_TRUE(admitted) << family;
    }
}

TEST(GuiHarness, WxAssertFailsTheTest) {
    // The assert has to arrive as a non-fatal failure carrying its message; control comes back
    // from it and the test goes on.
    EXPECT_NONFATAL_FAILURE(wxFAIL_MSG("deliberate"), "deliberate");
}

TEST(GuiHarness, EveryToolkitCriticalOrWarningFailsTheTestOnce) {
    // Classic messages and structured ones (GTK's own g_warning and g_critical) alike; each
    // expectation wants exactly one failure.
    struct Case {
        const char* domain;
        GLogLevelFlags level;
        // Picks the GLib call: g_log_structured when true, g_log when false. The two take
        // different routes through GLib, so domains and levels are tried on both.
        bool structured;
        // Text the failure must contain, as domain, level and formatted message: "probe %d" with 7
        // gives "Gtk-WARNING: probe 7".
        const char* failure;
    };
    const Case kCases[] = {
        {"Gtk", G_LOG_LEVEL_CRITICAL, false, "Gtk-CRITICAL: probe 7"},
        {"Gtk", G_LOG_LEVEL_WARNING, false, "Gtk-WARNING: probe 7"},
        {"Gdk", G_LOG_LEVEL_WARNING, false, "Gdk-WARNING: probe 7"},
        {"GLib-GObject", G_LOG_LEVEL_CRITICAL, false, "GLib-GObject-CRITICAL: probe 7"},
        {"Gtk", G_LOG_LEVEL_WARNING, true, "Gtk-WARNING: probe 7"},
        {"Gtk", G_LOG_LEVEL_CRITICAL, true, "Gtk-CRITICAL: probe 7"},
        {"Pango", G_LOG_LEVEL_WARNING, true, "Pango-WARNING: probe 7"},
        {"GdkPixbuf", G_LOG_LEVEL_CRITICAL, true, "GdkPixbuf-CRITICAL: probe 7"},
        {"GLib", G_LOG_LEVEL_WARNING, true, "GLib-WARNING: probe 7"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.failure);
        // "MESSAGE" has to be the last key in the structured call: GLib reads what follows it as a
        // printf format and its arguments.
        if (c.structured)
            EXPECT_NONFATAL_FAILURE(g_log_structured(c.domain, c.level, "MESSAGE", "probe %d", 7),
                                    c.failure);
        else
            EXPECT_NONFATAL_FAILURE(g_log(c.domain, c.level, "probe %d", 7), c.failure);
    }
}

// Holds no expectation, since a failure raised by one of the messages is what would fail it. The
// first two have a toolkit domain but a low level, the last two a high level but a foreign domain,
// so both parts of the filter are tried.
TEST(GuiHarness, OtherMessagesPassWithoutFailingTheTest) {
    g_log_structured("Gtk", G_LOG_LEVEL_MESSAGE, "MESSAGE", "a note of the toolkit");
    g_log_structured("Gtk", G_LOG_LEVEL_DEBUG, "MESSAGE", "a debug line of the toolkit");
    g_log_structured("corvalith-probe", G_LOG_LEVEL_WARNING, "MESSAGE", "another library's");
    g_log("corvalith-probe", G_LOG_LEVEL_CRITICAL, "another library's");
}

TEST(GuiHarness, WaitUntilGivesUpAfterTheTimeoutNamingWhatItWaitedFor) {
    EXPECT_FATAL_FAILURE((void)guitest::WaitUntil([] { return false; }, "the probe's condition",
                                                  std::chrono::milliseconds(100)),
                         "gave up after 0.1 s waiting for the probe's condition");
    // Even with no time to wait, a condition that already holds counts as met.
    EXPECT_TRUE(guitest::WaitUntil([] { return true; }, std::chrono::milliseconds(0)));
}

// The planted cases: a wait that fails, then steps that would wait again and say so if the
// case went on. They run in a child process, where they fail.
constexpr char kPlantedVariable[] = "CORVALITH_GUI_PLANTED_CASE";
constexpr std::chrono::milliseconds kPlantedTimeout{200};
// The 0.2 s is kPlantedTimeout as the failure prints it; the two must change together.
constexpr char kPlantedFailure[] = "gave up after 0.2 s waiting for the planted condition";
// Passed to the wait by its constant's name, so that a printed source expression does not contain
// these words; they show up in the output only if the later wait itself speaks.
constexpr char kLaterWait[] = "a later wait";

void FailAWait() {
    EXPECT_TRUE(guitest::WaitUntil([] { return false; }, "the planted condition", kPlantedTimeout));
}

void WaitAgain() {
    EXPECT_TRUE(guitest::WaitUntil([] { return false; }, kLaterWait, kPlantedTimeout));
}

void PlantInTheCaseSteps() {
    FailAWait();
    WaitAgain();
}

// The hook must be registered before ShowModal, which then runs the script in its own loop. The
// failed wait should cut the script short before EndModal(wxID_OK), so the run returns
// wxID_CANCEL. The line printed after it proves that control came back here, and the last
// WaitAgain is where the case should end.
void PlantInAModalScript() {
    auto* const dialog = new wxDialog(nullptr, wxID_ANY, "planted");
    new wxButton(dialog, wxID_OK, "OK");
    const guitest::ModalScript script([](wxDialog* shown) {
        FailAWait();
        WaitAgain();
        shown->EndModal(wxID_OK);
    });
    std::printf("the dialog's run ended with %s\n",
                dialog->ShowModal() == wxID_CANCEL ? "Cancel" : "another answer");
    dialog->Destroy();
    WaitAgain();
}

// Puts the failing wait inside a button handler, reached while Click has the toolkit handle real
// input. The frame must be up first, or the press would reach no button and nothing would be
// planted.
void PlantInAHandlerOfTheToolkit() {
    auto* const frame = new wxFrame(nullptr, wxID_ANY, "planted");
    auto* const button = new wxButton(frame, wxID_ANY, "press");
    button->Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
        FailAWait();
        WaitAgain();
    });
    ASSERT_TRUE(guitest::ShowAt(frame, wxRect(40, 40, 200, 100)));
    guitest::Click(button);
    WaitAgain();
}

struct PlantedCase {
    // Serves as the variable's value too, by which the child finds its case, so names must differ.
    const char* name;
    void (*steps)();
    const char* alsoSaid;  // what else the child says, or null
};
constexpr PlantedCase kPlantedCases[] = {
    {"the case's own steps", PlantInTheCaseSteps, nullptr},
    {"a modal dialog's script", PlantInAModalScript, "the dialog's run ended with Cancel"},
    {"a handler the toolkit calls", PlantInAHandlerOfTheToolkit, nullptr},
};

// What the child running the planted case printed, and whether it failed.
std::pair<std::string, bool> RunPlanted(const PlantedCase& planted) {
    const ::testing::TestInfo* const test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The link is resolved here because popen goes through a shell, where /proc/self would mean
    // another process. The filter narrows the child to the running test, and 2>&1 brings its error
    // output into the one pipe that is read.
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() +
                                " --gtest_filter=" + test->test_suite_name() + "." + test->name() +
                                " 2>&1";
    // The child inherits the variable as popen starts it; it is removed at once so that this
    // process does not take itself for a child.
    setenv(kPlantedVariable, planted.name, 1);
    FILE* const child = popen(command.c_str(), "r");
    unsetenv(kPlantedVariable);
    if (child == nullptr) return {"", false};
    std::string output;
    char buffer[4096];
    // Reads to the end of the pipe before pclose, which waits for the child and yields its status.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, child)) > 0;)
        output.append(buffer, n);
    const int status = pclose(child);
    // Exit status 1 is how gtest reports failed tests. A child that crashed gives another status
    // and does not count as failed in the way wanted.
    return {output, WIFEXITED(status) && WEXITSTATUS(status) == 1};
}

std::size_t CountIn(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // Searching on from one character past each hit counts overlapping ones too: "aa" is found
    // twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A fatal failure ends its case: no wait after it runs, and nothing reports it twice.
TEST(GuiHarness, AFailedWaitEndsItsCaseAtOnceWhereverItWaited) {
    // The child's branch. Returning here keeps it from starting children of its own.
    if (const char* name = std::getenv(kPlantedVariable)) {
        for (const PlantedCase& planted : kPlantedCases)
            if (std::string(name) == planted.name) planted.steps();
        return;
    }
    for (const PlantedCase& planted : kPlantedCases) {
        SCOPED_TRACE(planted.name);
        const auto [output, failed] = RunPlanted(planted);
        EXPECT_TRUE(failed) << output;
        // One planted message and one failure header in all: a second report, even with other
        // words, raises the latter count to 2. The later wait's name must be missing altogether.
        EXPECT_EQ(CountIn(output, kPlantedFailure), 1u) << output;
        EXPECT_EQ(CountIn(output, ": Failure\n"), 1u) << output;
        EXPECT_EQ(output.find(kLaterWait), std::string::npos) << output;
        if (planted.alsoSaid != nullptr) {
            EXPECT_NE(output.find(planted.alsoSaid), std::string::npos) << output;
        }
    }
}

TEST_F(FrameTest, FrameStandsAtItsPlaceWithFocusAndItsPixelsCanBeRead) {
    EXPECT_EQ(Frame()->GetScreenPosition(), wxPoint(kLeft, kTop));
    EXPECT_TRUE(Frame()->IsActive());
    Panel()->SetBackgroundColour(wxColour(200, 30, 40));
    Panel()->Refresh();
    const wxImage pixels = guitest::CaptureWindow(Panel());
    ASSERT_TRUE(pixels.IsOk());
    EXPECT_EQ(pixels.GetSize(), Panel()->GetSize());
    // Tolerance 2 instead of the default 24, as a flat background has no anti-aliased edges to
    // allow for.
    EXPECT_TRUE(guitest::ColourNear(guitest::PixelAt(pixels, 10, 10), wxColour(200, 30, 40), 2));
}

TEST_F(FrameTest, ClicksKeysAndWheelArriveThroughTheServer) {
    wxPoint down(-1, -1);
    int wheel = 0;
    Panel()->Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent& event) { down = event.GetPosition(); });
    // Adds one per event by its direction, whatever the size of the rotation, so -3 is reached by
    // three separate downward events.
    Panel()->Bind(wxEVT_MOUSEWHEEL,
                  [&](wxMouseEvent& event) { wheel += event.GetWheelRotation() > 0 ? 1 : -1; });
    guitest::Click(Panel(), wxPoint(30, 20));
    EXPECT_EQ(down, wxPoint(30, 20));
    guitest::Wheel(Panel(), wxPoint(30, 20), -3);
    EXPECT_EQ(wheel, -3);

    auto* text = new wxTextCtrl(Panel(), wxID_ANY, "", wxPoint(10, 60), wxSize(200, -1));
    text->SetFocus();
    // Keys go to whatever holds the focus, so typing waits until the field has it.
    ASSERT_TRUE(guitest::WaitUntil([text] { return text->HasFocus(); }));
    guitest::TypeText("abc");
    // Moves the caret from the end to between b and c, so the x lands there and gives "abxc".
    guitest::PressKey(WXK_LEFT);
    guitest::PressKey('x');
    EXPECT_EQ(text->GetValue(), "abxc");
}

// With no window manager the X focus stays with the window raised last, and a press alone would
// leave the typing there.
TEST_F(FrameTest, APressActivatesTheWindowItLandsInAsAWindowManagerWould) {
    const std::pair<const char*, void (*)(wxWindow*)> presses[] = {
        {"click", [](wxWindow* field) { guitest::Click(field); }},
        {"double click",
         [](wxWindow* field) { guitest::DoubleClick(field, guitest::CentreOf(field)); }},
    };
    auto* text = new wxTextCtrl(Panel(), wxID_ANY, "", wxPoint(10, 60), wxSize(200, -1));
    auto* other = new wxFrame(nullptr, wxID_ANY, "other");
    for (const auto& [what, press] : presses) {
        SCOPED_TRACE(what);
        // Without this the second round would find the first round's text and read "abcabc".
        text->Clear();
        // Showing the other frame again takes the focus away anew, so both kinds of press start
        // from an inactive test frame. The offset keeps it clear of the field to be pressed.
        EXPECT_TRUE(guitest::ShowAt(other, wxRect(kLeft + 400, kTop + 300, 200, 150)));
        EXPECT_FALSE(Frame()->IsActive()) << "the other frame took the focus";
        press(text);
        EXPECT_TRUE(guitest::WaitUntil([text] { return text->HasFocus(); }));
        EXPECT_TRUE(Frame()->IsActive());
        guitest::TypeText("abc");
        EXPECT_EQ(text->GetValue(), "abc");
    }
    other->Destroy();
}

TEST_F(FrameTest, ResourcesLoadFromMemory) {
    // Must outlive the LoadPanel call, since its destructor removes the loaded XRC again.
    guitest::MemoryResources resources;
    ASSERT_TRUE(
        resources.Load("<object class=\"wxPanel\" name=\"probe\">"
                       "<bg>#102030</bg></object>"));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(Panel(), "probe");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetBackgroundColour(), wxColour(0x10, 0x20, 0x30));
}

TEST(GuiHarness, TestImageShowsItsFrameAndMark) {
    const wxImage image = guitest::MakeTestImage(wxSize(40, 20), wxColour(200, 100, 50));
    // The darker shade is half of each channel: 200, 100, 50 become 100, 50, 25. In the 40 by 20
    // image, (0, 0) and (39, 19) lie on the frame at opposite corners, (5, 3) in the mark and (30,
    // 15) on the flat colour.
    EXPECT_EQ(guitest::PixelAt(image, 0, 0), wxColour(100, 50, 25));
    EXPECT_EQ(guitest::PixelAt(image, 5, 3), wxColour(100, 50, 25));
    EXPECT_EQ(guitest::PixelAt(image, 30, 15), wxColour(200, 100, 50));
    EXPECT_EQ(guitest::PixelAt(image, 39, 19), wxColour(100, 50, 25));
}

}  // namespace
