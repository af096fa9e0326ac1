#pragma once
// The installed options as settings to listen to.

#include <list>

#include "core/model/data_trait.h"

class PdInstallableOptions;

// The 26 installed options after the flag that says whether the options were configured, in
// record order: what a window that follows the accessories listens to.
std::list<PdDataTraitReference> PdInstalledOptionTraits(PdInstallableOptions const& options);
