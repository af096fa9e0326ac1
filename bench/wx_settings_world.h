#pragma once
// What the settings program's window benchmarks run on: the application on the program's wx UI,
// its configuration in a temporary home.

#include "app/printer_driver_app.h"
#include "app/testing/temp_config_home.h"
#include "wxUI/panels/settings_ui.h"

struct PdBenchSettingsWorld {
    PdBenchSettingsWorld() {
        ui.SetApp(&app);
        app.GetPrinterId() = "q";
        app.SetConfigNames("App", "Vendor", "", 1);
    }
    ~PdBenchSettingsWorld() { ui.SetApp(nullptr); }
    PdBenchSettingsWorld(PdBenchSettingsWorld const&) = delete;
    PdBenchSettingsWorld& operator=(PdBenchSettingsWorld const&) = delete;

    PdTempConfigHome home;
    PdSettingsUi ui;
    PrinterDriverApp app{ui};
};
