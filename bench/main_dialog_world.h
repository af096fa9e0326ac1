#pragma once
// The settings application of the main dialog's benchmarks: the program's wx UI and the
// configuration in a temporary home.

#include "app/printer_driver_app.h"
#include "app/testing/temp_config_home.h"
#include "wxUI/panels/settings_ui.h"

struct MainDialogWorld {
    MainDialogWorld() {
        ui.SetApp(&app);
        app.GetPrinterId() = "q";
        app.SetConfigNames("App", "Vendor", "", 1);
    }
    ~MainDialogWorld() { ui.SetApp(nullptr); }
    MainDialogWorld(MainDialogWorld const&) = delete;
    MainDialogWorld& operator=(MainDialogWorld const&) = delete;

    PdTempConfigHome home;
    PdSettingsUi ui;
    PrinterDriverApp app{ui};
};
