#include "app/testing/headless_ui.h"

#include "app/printer_driver_app.h"

void PdHeadlessUi::DestroyWindow(PrinterDriverApp& app, PdHeadlessWindow const& window) {
    if (m_watched.erase(&window) == 0) return;
    app.OnListenerWindowDestroy(&window);
    app.OnLocalizedWindowDestroy(&window);
}
