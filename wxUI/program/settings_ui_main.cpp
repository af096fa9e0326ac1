// Corvalith_4080_ui: the settings application. Stand-alone, it edits the default settings; the
// print dialog's extension and plug-in hosts start it with their connection in the environment.

#include <wx/app.h>

#include "wxUI/program/settings_app.h"

wxIMPLEMENT_APP_NO_MAIN(PdSettingsApp);

int main(int argc, char** argv) {
    PdSettingsApp::SetArguments(argc, argv);
    return wxEntry(argc, argv);
}
