#pragma once
// The settings program's application object: it owns the application core and its wx UI and
// runs the core's start-up, run and clean-up inside the toolkit's.

#include <wx/app.h>
#include <wx/apptrait.h>

#include <memory>
#include <string>
#include <vector>

#include "app/printer_driver_app.h"
#include "wxUI/panels/settings_ui.h"
#include "wxUI/program/release_log.h"

class PdSettingsApp : public wxApp {
public:
    // The program's traits object: the toolkit's own for a GUI program.
    class PrinterDriverTraits : public wxGUIAppTraits {};

    PdSettingsApp();

    // The toolkit's start; false, and remembered, when it finds no display to open.
    bool Initialize(int& count, wxChar** arguments) override;
    bool OnInit() override;
    int OnRun() override;
    void CleanUp() override;

    // The command line as main received it; the core parses it.
    static void SetArguments(int argc, char** argv);
    // Whether the toolkit could not start, so that no window could open.
    static bool HadNoDisplay();

protected:
    // A new PrinterDriverTraits; the toolkit owns it.
    wxAppTraits* CreateTraits() override;

private:
    std::unique_ptr<PdReleaseLog> m_pReleaseLog;
    PdSettingsUi m_ui;
    PrinterDriverApp m_app{m_ui};
};
