// The extension's one exported entry, looked up by the host after loading the library.

#include "pde/settings_panel.h"

extern "C" __attribute__((visibility("default"))) PdePanel*
com_tavro_qrzv_lyn4080_96_pde_PDEPanelsForType(char const* type, PdePluginCallback* hostInfo) {
    return PdePanelsForType(type, hostInfo).release();
}
