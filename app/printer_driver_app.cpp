#include "app/printer_driver_app.h"

namespace {

PrinterDriverApp* g_pRunningApp = nullptr;

}  // namespace

PrinterDriverApp* GetApp() { return g_pRunningApp; }

PrinterDriverApp::PrinterDriverApp(PdAppUi& ui) : PdAppPluginEndpoint(ui) {
    g_pRunningApp = this;
    InitPreferenceDefaults();
    // Once for every panel that lists paper sizes; it acts only in a plug-in call without a
    // queue, whose paper names the application gives in the user's language.
    AddLocalizationListener(MakePageSizeLocalizationListener(), false,
                            static_cast<unsigned long>(-1));
}

PrinterDriverApp::~PrinterDriverApp() {
    if (g_pRunningApp == this) g_pRunningApp = nullptr;
}
