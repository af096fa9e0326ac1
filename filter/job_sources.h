#pragma once
// What the job stream takes from the code generators: the PJL header body and the settings
// dictionary of the document setup.

#include <optional>
#include <string>

#include "core/model/core_data.h"

// The "@PJL SET" lines of the job header for a PostScript job, CR LF each; none when a
// password of them cannot be encrypted.
[[nodiscard]] std::optional<std::string> MakePjlHeaderBody(PdCoreData const& record,
                                                           std::string const& jobName,
                                                           std::string const& jobOwner);
// The settings dictionary written after "%%BeginSetup".
std::string MakeSetupCode(PdCoreData const& record);
