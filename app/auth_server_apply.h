#pragma once
// Writes the printer's authentication description into the settings being edited: the relay
// server's login controls, the screen id, the kind of user authentication, public use and
// account track, set together in set mode 2.

#include "core/model/auth_server_info.h"

class PrinterDriverApp;

// Nothing without an application.
void PdApplyAuthServerInfo(PdAuthServerInfo const& info, PrinterDriverApp* app);
