#pragma once
// A panel class name kept in the configuration store in its encoded text form.

#include <wx/string.h>

#include "app/config_file.h"

// The class name stored under the key at the index, or empty when it does not decode or is
// longer than any panel's.
wxString PdReadStoredClassName(PdConfigFile const& config, PdConfigKey const& key,
                               unsigned long index);
