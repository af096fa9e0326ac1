#pragma once
// What the settings program's window benchmarks run on: the application on the program's wx UI,
// its configuration in the benchmark process's own folders (scripts/test-home).

#include "app/printer_driver_app.h"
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

    PdSettingsUi ui;
    PrinterDriverApp app{ui};
};
