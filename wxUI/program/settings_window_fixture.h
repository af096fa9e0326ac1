#pragma once
// The settings program's window made in the test's process: the application prepared for a CUPS
// queue as the program's start-up prepares it for a print dialog that sends the default record,
// the program's wx UI, the embedded layouts, and the main dialog shown as the program shows it.

#include <string>

#include "app/printer_driver_app.h"
#include "core/model/defaults.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/settings_resources.h"
#include "wxUI/panels/settings_ui.h"
#include "wxUI/testing/gui_harness.h"

class PdSettingsWindowOnQueue {
public:
    PdSettingsWindowOnQueue() { ui.SetApp(&app); }
    ~PdSettingsWindowOnQueue() {
        ui.DestroyMainDialog();
        guitest::WaitForIdle();
        ui.SetApp(nullptr);
    }
    PdSettingsWindowOnQueue(PdSettingsWindowOnQueue const&) = delete;
    PdSettingsWindowOnQueue& operator=(PdSettingsWindowOnQueue const&) = delete;

    // The window on the queue, shown and painted; null when it could not be made.
    MainDialog* Open(std::string const& queue) {
        app.InitForPrinter(queue, PdGetCoreDefaults(), nullptr);
        PdInitSettingsResources();
        ui.CreateMainDialog();
        MainDialog* const dialog = ui.GetMainDialog();
        if (dialog == nullptr || !guitest::WaitUntil([&] { return dialog->IsShownOnScreen(); }))
            return nullptr;
        guitest::WaitForPaint(dialog);
        return dialog;
    }

    PdSettingsUi ui;
    PrinterDriverApp app{ui};
};
