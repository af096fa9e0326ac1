#pragma once
// An application on a headless UI whose configuration lies in a temporary home: printer "q",
// names "App" and "Vendor", no base group, the user's folder.

#include <string>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"

struct PdConfiguredApp {
    PdConfiguredApp() {
        app.GetPrinterId() = "q";
        app.SetConfigNames("App", "Vendor", "", 1);
    }

    // The printer's file and the global file as they stand.
    std::string PrinterFile() const;
    std::string GlobalFile() const;

    PdHeadlessUi ui;
    PrinterDriverApp app{ui};
};

// The whole text of a file; empty when it cannot be read.
std::string PdReadWholeFile(std::string const& path);
