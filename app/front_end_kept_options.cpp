// The front end's reading of the installed options that the settings window keeps, from the
// store the window writes them to in the print dialog's run.

#include "app/config_file.h"
#include "app/config_text_store.h"
#include "pde/front_end_installed_options.h"

std::optional<PdInstallableOptions> PdeKeptInstalledOptions(std::string const& queue) {
    PdInstallableOptions options;
    // The print dialog's run names no application, vendor or base group.
    PdReadInstallableOptions(options, wxString::FromUTF8(queue), wxString(), wxString(), wxString(),
                             kPdStorageUser);
    if (options.Member<DtInstallableOptionsConfigured>() ==
        PdInstallableOptionsConfigured_e::kFalse)
        return std::nullopt;
    return options;
}
