#pragma once
// Merging the settings' PJL lines into the PJL header that a job already carries.

#include <optional>
#include <string>

#include "core/model/core_data.h"
#include "core/pdl/pjl_converter.h"

// The job's header (empty when it has none) with the record's lines merged in: a key the
// header already sets takes the generated line in its place, the other generated lines go just
// before the "ENTER LANGUAGE" line, and every other line stays as it was. A header without a
// UEL line or language line gets one (`language` names the latter, as for PjlHeader). Without
// a user name or job name the header's USERNAME or JOBNAME value is used. Every line ends
// CR LF. None when the record's lines cannot be made (ExportCoreDataAsPjl).
[[nodiscard]] std::optional<std::string> BuildPjlJobHeader(
    PdCoreData const& record, std::string const& jobHeader, char const* userName,
    char const* jobName, char const* driverJobId, PjlJobKind kind, int language, int indexInfoFlag);
