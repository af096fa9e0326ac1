#pragma once
// The settings program's application object: it owns the application core and its wx UI and
// runs the core's start-up, run and clean-up inside the toolkit's.

#include <wx/app.h>

#include <string>
#include <vector>

#include "app/printer_driver_app.h"
#include "wxUI/panels/settings_ui.h"

class PdSettingsApp : public wxApp {
public:
    PdSettingsApp();

    bool OnInit() override;
    int OnRun() override;
    void CleanUp() override;

    // The command line as main received it; the core parses it.
    static void SetArguments(int argc, char** argv);

private:
    PdSettingsUi m_ui;
    PrinterDriverApp m_app{m_ui};
};
