// The settings window as a user meets it, in whole processes on a private X server: the program
// started on its own (it edits the default settings) until its first frame shows the General
// panel, then every other panel chosen in turn through its tool-bar button's click event, each
// timed from the click to the last frame its first display paints (with the number of frames it
// painted: the toolkit's style transitions paint one a frame until they end), then the resident
// memory with every panel shown once, then every panel's second display the same way. The first run
// fills the font and theme caches of the launcher's fresh folders (cold); the medians are of the
// others (warm).
//   bench_settings_window            (CORVALITH_BENCH_RUNS runs, default 4; CORVALITH_BENCH_PANELS
//                                     panels a round, default all)
// Pin it for figures: taskset -c 0,1 build/release/bench/bench_settings_window
// Google Benchmark's options (make bench passes some) are ignored. bench/window_first_frame.sh
// counts the instructions of its window up to the first frame.
#include <gtk/gtk.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/init.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "wxUI/binding/check_box.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/program/settings_app.h"
#include "wxUI/testing/private_display.h"

namespace {

constexpr char kStartVariable[] = "CORVALITH_BENCH_WINDOW_EXEC_NS";
constexpr char kReportVariable[] = "CORVALITH_BENCH_WINDOW_FD";
// Set: the window ends at its first frame (bench/window_first_frame.sh counts up to there).
constexpr char kFirstFrameVariable[] = "CORVALITH_BENCH_WINDOW_FIRST_FRAME";
// Set to n: each round clicks only the first n panels (the suite's small run).
constexpr char kPanelsVariable[] = "CORVALITH_BENCH_PANELS";
// A panel's display has ended once this long passed without another frame.
constexpr double kQuietMs = 150;

double Now(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ResidentMib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// The settings program with a driver: it times the frames its window paints and, once the
// first is shown, clicks every panel's button in turn.
class DrivenSettingsApp : public PdSettingsApp {
public:
    bool OnInit() override {
        if (!PdSettingsApp::OnInit()) return false;
        Bind(wxEVT_SHOW, &DrivenSettingsApp::OnShow, this);
        return true;
    }

private:
    struct Frame {
        double wall = 0;
        double cpu = 0;
    };

    // The main dialog's first show: from here its frame clock tells each painted frame.
    void OnShow(wxShowEvent& event) {
        event.Skip();
        auto* const dialog = wxDynamicCast(event.GetEventObject(), MainDialog);
        if (dialog == nullptr || !event.IsShown() || m_dialog != nullptr) return;
        GdkWindow* const window = gtk_widget_get_window(dialog->GetHandle());
        GdkFrameClock* const clock =
            window != nullptr ? gdk_window_get_frame_clock(window) : nullptr;
        if (clock == nullptr) return;
        m_dialog = dialog;
        g_signal_connect(clock, "after-paint", G_CALLBACK(&DrivenSettingsApp::AfterPaint), this);
    }

    static void AfterPaint(GdkFrameClock*, DrivenSettingsApp* self) {
        self->m_lastFrame = {Now(CLOCK_MONOTONIC), Now(CLOCK_PROCESS_CPUTIME_ID)};
        ++self->m_frames;
        if (self->m_frames != 1) return;
        self->m_firstFrame = self->m_lastFrame;
        g_idle_add(&DrivenSettingsApp::Drive, self);
    }

    // Pumps events until no frame came for kQuietMs; the last frame painted.
    Frame WaitForQuiet() {
        for (;;) {
            while (g_main_context_iteration(nullptr, FALSE)) {
            }
            if (m_frames > 0 && Now(CLOCK_MONOTONIC) - m_lastFrame.wall > kQuietMs)
                return m_lastFrame;
            g_usleep(1000);
        }
    }

    // A click on the panel's button up to its last frame; a function of its own, so that
    // bench/window_panel_displays.sh counts each display's instructions apart.
    [[gnu::noinline]] Frame ShowPanel(PdCcBitmapButton& button) {
        // What a click on the button sends.
        wxCommandEvent click(wxEVT_BUTTON, button.GetId());
        click.SetEventObject(&button);
        button.HandleWindowEvent(click);
        return WaitForQuiet();
    }

    static gboolean Drive(gpointer data) {
        auto* const self = static_cast<DrivenSettingsApp*>(data);
        self->Report(self->DriveWindow());
        self->m_dialog->Finish(true);
        return G_SOURCE_REMOVE;
    }

    std::string DriveWindow() {
        std::ostringstream report;
        double const exec = std::strtod(std::getenv(kStartVariable), nullptr) / 1e6;
        report << "start " << m_firstFrame.wall - exec << ' ' << m_firstFrame.cpu << '\n';
        if (std::getenv(kFirstFrameVariable) != nullptr) return report.str();
        WaitForQuiet();
        char const* const limit = std::getenv(kPanelsVariable);
        long const panels = limit != nullptr ? std::max(1L, std::atol(limit)) : -1;
        for (bool const again : {false, true}) {
            long clicked = 0;
            for (MainDialog::PanelEntry& entry : m_dialog->GetPanels()) {
                PdCcBitmapButton* const button = entry.Button();
                if (&entry == m_dialog->GetCurrentEntry() || button == nullptr ||
                    !button->IsShown())
                    continue;
                if (clicked++ == panels) break;
                int const frames = m_frames;
                double const wall = Now(CLOCK_MONOTONIC);
                double const cpu = Now(CLOCK_PROCESS_CPUTIME_ID);
                Frame const shown = ShowPanel(*button);
                if (m_frames == frames || m_dialog->GetCurrentEntry() != &entry) {
                    report << "failed " << entry.className << '\n';
                    continue;
                }
                report << (again ? "again " : "panel ") << entry.className << ' '
                       << shown.wall - wall << ' ' << shown.cpu - cpu << ' ' << m_frames - frames
                       << '\n';
            }
            if (!again) report << "resident " << ResidentMib() << '\n';
        }
        return report.str();
    }

    static void Report(std::string const& text) {
        int const fd = std::atoi(std::getenv(kReportVariable));
        for (std::size_t done = 0; done < text.size();) {
            ssize_t const written = write(fd, text.data() + done, text.size() - done);
            if (written <= 0) return;
            done += static_cast<std::size_t>(written);
        }
    }

    MainDialog* m_dialog = nullptr;
    int m_frames = 0;
    Frame m_firstFrame;
    Frame m_lastFrame;
};

int RunWindow(char* program) {
    char* arguments[] = {program, nullptr};
    int count = 1;
    PdSettingsApp::SetArguments(count, arguments);
    wxApp::SetInstance(new DrivenSettingsApp);
    return wxEntry(count, arguments);
}

// One run of the window in a process of its own: its report, empty when it failed.
std::string RunOnce() {
    int channel[2];
    if (pipe(channel) != 0) return {};
    pid_t const child = fork();
    if (child == 0) {
        close(channel[0]);
        // The toolkit's warnings are the GUI tests' business.
        if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(127);
        setenv(kReportVariable, std::to_string(channel[1]).c_str(), 1);
        setenv(kStartVariable,
               std::to_string(static_cast<long long>(Now(CLOCK_MONOTONIC) * 1e6)).c_str(), 1);
        execl("/proc/self/exe", "bench_settings_window", nullptr);
        _exit(127);
    }
    close(channel[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : std::string();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    std::size_t const middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Runs {
    std::vector<double> start, startCpu, resident;
    std::vector<std::string> panels;  // in the order shown
    std::map<std::string, std::vector<double>> wall, cpu, frames;
    std::vector<std::string> again;  // in the order shown again
    std::map<std::string, std::vector<double>> againWall, againCpu, againFrames;

    void Add(std::string const& report) {
        std::istringstream lines(report);
        for (std::string kind; lines >> kind;) {
            if (kind == "start") {
                double wallMs = 0;
                double cpuMs = 0;
                lines >> wallMs >> cpuMs;
                start.push_back(wallMs);
                startCpu.push_back(cpuMs);
            } else if (kind == "panel" || kind == "again") {
                std::string name;
                double wallMs = 0;
                double cpuMs = 0;
                double frameCount = 0;
                lines >> name >> wallMs >> cpuMs >> frameCount;
                bool const first = kind == "panel";
                auto& walls = first ? wall : againWall;
                if (walls.find(name) == walls.end()) (first ? panels : again).push_back(name);
                walls[name].push_back(wallMs);
                (first ? cpu : againCpu)[name].push_back(cpuMs);
                (first ? frames : againFrames)[name].push_back(frameCount);
            } else if (kind == "resident") {
                double mib = 0;
                lines >> mib;
                resident.push_back(mib);
            } else {
                std::string name;
                lines >> name;
                std::printf("  the click on %s showed no panel\n", name.c_str());
            }
        }
    }
};

int RunRuns() {
    char const* const count = std::getenv("CORVALITH_BENCH_RUNS");
    int const runs = std::max(1, count != nullptr ? std::atoi(count) : 4);
    Runs cold;
    Runs warm;
    for (int run = 0; run < runs; ++run) {
        std::string const report = RunOnce();
        if (report.empty()) {
            std::fputs("the settings window did not run to its end\n", stderr);
            return 1;
        }
        (run == 0 ? cold : warm).Add(report);
    }
    // A single run (the suite's small one) has no warm run: the cold one stands for it.
    if (runs == 1) warm = cold;
    if (warm.panels.empty()) {
        std::fputs("the settings window showed no panel after a click\n", stderr);
        return 1;
    }
    std::printf("settings window, %d runs (the first cold), medians of the warm runs:\n", runs);
    std::printf(
        "  process start to the first frame with the General panel: %.0f ms wall, %.0f ms "
        "CPU (cold %.0f ms, %.0f ms CPU; warm min %.0f, max %.0f)\n",
        Median(warm.start), Median(warm.startCpu), cold.start.front(), cold.startCpu.front(),
        *std::min_element(warm.start.begin(), warm.start.end()),
        *std::max_element(warm.start.begin(), warm.start.end()));
    std::printf(
        "  first display of each panel after its click, to its last frame (wall / CPU ms, "
        "frames painted):\n");
    std::string slowest;
    double slowestMs = 0;
    for (std::string const& name : warm.panels) {
        double const wallMs = Median(warm.wall[name]);
        std::printf("    %-22s %6.0f %6.0f %4.0f\n", name.c_str(), wallMs, Median(warm.cpu[name]),
                    Median(warm.frames[name]));
        if (wallMs > slowestMs) {
            slowestMs = wallMs;
            slowest = name;
        }
    }
    std::printf("  slowest first display: %.0f ms (%s)\n", slowestMs, slowest.c_str());
    std::printf("  second display of each panel (wall / CPU ms, frames painted):\n");
    for (std::string const& name : warm.again)
        std::printf("    %-22s %6.0f %6.0f %4.0f\n", name.c_str(), Median(warm.againWall[name]),
                    Median(warm.againCpu[name]), Median(warm.againFrames[name]));
    std::printf("  resident memory with every panel shown once: %.1f MiB (max %.1f)\n",
                Median(warm.resident),
                *std::max_element(warm.resident.begin(), warm.resident.end()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv(kStartVariable) != nullptr) return RunWindow(argv[0]);
    if (!TvEnsurePrivateDisplay(std::vector<std::string>(argv, argv + argc))) return 1;
    return RunRuns();
}
