#pragma once
// The printer job: the PJL header, then the PostScript job copied with the settings record,
// setup, page and trailer code added at its top-level structuring comments and the setup
// features the filter changed replaced by the record's choices, then the PJL end. Every other
// feature of a PPD option, in the setup or a page, that says another choice than the record
// ("%%BeginFeature:" or "%%IncludeFeature:"), the page size's among them, is written with the
// record's choice. A replaced feature that no "%%EndFeature" closes keeps the job's code after
// it. Every other byte of the job passes unchanged, but for UEL sequences, which are dropped.

#include <cups/ppd.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "core/model/core_data.h"
#include "core/pdl/ppd_code.h"
#include "filter/job_ppd.h"
#include "filter/write_out.h"

// Returns the number of UEL sequences dropped from the job; none, with nothing written, when
// the header cannot be made: a password of the record cannot be encrypted (PjlUnencryptedText).
// The PPD is read only when a feature of the job is to be replaced.
[[nodiscard]] std::optional<std::uint64_t> ProcessPostScript(
    PdJobOutput& out, PdCoreData const& record, std::FILE* input, std::string const& jobName,
    std::string const& jobOwner, PdPpdCodePairs_t codes, PdJobPpd& ppd);
// The same with a PPD already open and marked, or none.
[[nodiscard]] std::optional<std::uint64_t> ProcessPostScript(
    PdJobOutput& out, PdCoreData const& record, std::FILE* input, std::string const& jobName,
    std::string const& jobOwner, PdPpdCodePairs_t codes, ppd_file_t* ppd);
