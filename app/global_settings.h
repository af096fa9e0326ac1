#pragma once
// The five settings of the record kept per printer in the configuration store, so that they
// carry over from one job to the next: the user-authentication choice ("GLOBAL8" to "GLOBAL10",
// decimal) and the relay server's settings ("GLOBAL11", hexadecimal; its login values are
// secrets and are stored blanked) and screen id ("GLOBAL12", text), each Base64 and stored with
// the store's Base64 flag.

#include <wx/string.h>

#include "app/update_flags.h"

class PdCoreData;
class PrinterDriverApp;

enum PdGlobalSettingsDirection_e : int {
    PdGlobalSettings_Read = 0,           // store -> application (set mode 2) and target
    PdGlobalSettings_Write = 1,          // source -> store
    PdGlobalSettings_Copy = 2,           // source -> target
    PdGlobalSettings_Apply = 3,          // source -> application (set mode 2)
    PdGlobalSettings_Reset = 4,          // defaults -> application and target
    PdGlobalSettings_ResetForFiles = 5,  // the same, for the settings-file and favourites code
};

// Nothing when the launch flags hold kLaunchVask, the printer's group cannot be opened, or the
// direction lacks the records it needs (reading and the resets: the application or the target;
// writing: the source; copying: source and target; applying: source and application).
void PdExchangeGlobalSettings(PdGlobalSettingsDirection_e direction, PdCoreData const* source,
                              PrinterDriverApp* app, PdCoreData* target, wxString const& printerId,
                              PdLaunchFlags launchFlags, wxString const& applicationName,
                              wxString const& vendorName, wxString const& baseGroup,
                              unsigned int storageFlags);
