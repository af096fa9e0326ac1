/*
 * Runs the core's start-up, loop and clean-up from the toolkit's hooks. The command line and the
 * no-display flag live outside the object: SetArguments must come before OnInit, which passes the
 * stored strings to the core, and HadNoDisplay can be asked without an instance.
 */
#include "wxUI/program/settings_app.h"

#include <wx/sysopt.h>

#include "wxUI/panels/settings_resources.h"

namespace {

#if defined(NDEBUG)
constexpr bool kReleaseBuild = true;
#else
constexpr bool kReleaseBuild = false;
#endif

std::vector<std::string>& Arguments() {
    static std::vector<std::string> s_arguments;
    return s_arguments;
}

bool s_noDisplay = false;

}  // namespace

PdSettingsApp::PdSettingsApp() { m_ui.SetApp(&m_app); }

void PdSettingsApp::SetArguments(int argc, char** argv) { Arguments().assign(argv, argv + argc); }

bool PdSettingsApp::HadNoDisplay() { return s_noDisplay; }

bool PdSettingsApp::Initialize(int& count, wxChar** arguments) {
    if (wxApp::Initialize(count, arguments)) return true;
    s_noDisplay = true;
    return false;
}

bool PdSettingsApp::OnInit() {
    if (kReleaseBuild) {
        m_pReleaseLog = std::make_unique<PdReleaseLog>();
        g_log_set_writer_func(PdReleaseLogWriter, nullptr, nullptr);
    }
    std::vector<char const*> arguments;
    for (std::string const& argument : Arguments()) arguments.push_back(argument.c_str());
    // These pointers borrow from the static strings, but the array holding them ends with OnInit.
    if (!m_app.OnInit(static_cast<int>(arguments.size()), arguments.data())) return false;
    wxSystemOptions::SetOption("window-default-variant", 1);
    if (!m_app.GetPrinterName().empty()) SetAppName(wxString::FromUTF8(m_app.GetPrinterName()));
    PdInitSettingsResources();
    Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent& event) { event.Skip(); });
    // In a RunVask launch the loop goes on after the last frame is deleted; in the other modes
    // that ends it.
    SetExitOnFrameDelete(m_app.GetLaunchMode() != PrinterDriverApp::RunVask);
    return true;
}

wxAppTraits* PdSettingsApp::CreateTraits() { return new PrinterDriverTraits; }

int PdSettingsApp::OnRun() { return m_app.OnRun(); }

void PdSettingsApp::CleanUp() {
    // The core cleans up first, while the toolkit is still up.
    m_app.CleanUp();
    wxApp::CleanUp();
}
