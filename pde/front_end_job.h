#pragma once
// Submitting a file to a queue with the job's print settings as its options.

#include <string>
#include <utility>
#include <vector>

#include "pde/pde_plugin.h"

using PdeJobOptions = std::vector<std::pair<std::string, std::string>>;

// Every text value of the print settings as a job option, then the extra options (a later
// option replaces an earlier one of the same name). The job id, or 0 with `error` set; the
// error never quotes an option's value.
[[nodiscard]] int PdeSubmitJob(std::string const& queue, std::string const& file,
                               std::string const& title, PdePrintSettings const& settings,
                               PdeJobOptions const& extra, std::string& error);
