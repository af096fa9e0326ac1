#pragma once
// The installed options that the settings window keeps for a queue, read without the
// application: the print front-end fits a plain job's kept settings to them, as the next window
// would.

#include <optional>
#include <string>

#include "core/model/installable_options.h"

// The installed options in the group of `queue` of the store that the print dialog's run of the
// settings window writes (the user's file of the built-in names); none before a window kept any,
// or when the file cannot be read.
[[nodiscard]] std::optional<PdInstallableOptions> PdKeptInstalledOptions(std::string const& queue);
