// Corvalith_4080_ui: the settings application. Stand-alone, it edits the default settings; the
// print dialog's extension and plug-in hosts start it with their connection in the environment.

#include <wx/app.h>

#include "wxUI/program/settings_app.h"

wxIMPLEMENT_APP_NO_MAIN(PdSettingsApp);

#if defined(__SANITIZE_ADDRESS__)
// Print dialogs and plug-in hosts pass on no sanitizer options, so a sanitizer build carries its
// own suppressions: allocations of the font library and of GLib that live until exit, whose
// stacks end inside those libraries. The windows' own code is leak-checked in process by the
// GUI tests, which suppress only the font library.
extern "C" char const* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libglib-2.0.so\n";
}
#endif

int main(int argc, char** argv) {
    PdSettingsApp::SetArguments(argc, argv);
    return wxEntry(argc, argv);
}
