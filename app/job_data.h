#pragma once
// Job processing for a plug-in host: the host turns a job file into the printer's job piece by
// piece, calling ProcessJobData until it answers done or failed. Each call says which new bytes
// to send and which byte range of the file to copy next; all a job needs between calls travels
// in the state buffer, so the process keeps nothing per job.

#include <cstdint>
#include <string>

#include "app/job_data_types.h"
#include "app/vask_call_data.h"
#include "app/vask_call_parameters.h"
#include "core/model/core_data.h"

// The state as its fields. Job types: 0 unknown ("(AUTO)"), 1 PostScript, 2 PDF, 3 TIFF,
// 4 JPEG, 5 PCL, 7 zip. PJL mode 1: PostScript with this driver's settings comments, 2 any
// other job.
struct ProcessJobDataState {
    std::uint32_t phase = 0;  // 0 new job, 1 settings prepared, 2 job body, 3 finishing
    std::uint32_t jobType = 0;
    std::uint32_t pjlMode = 0;
    std::uint8_t hasHeader = 0;  // the job file begins with its own PJL header
    std::uint64_t position = 0;  // the first byte of the file not yet handed to the host
    PdCoreData record;
};

// A new job: everything zero, the default record.
ProcessJobDataState InitProcessJobDataState();

// The state's byte image, and the state of one (false, `state` untouched, for another length).
std::string WriteProcessJobDataState(ProcessJobDataState const& state);
[[nodiscard]] bool ReadProcessJobDataState(unsigned char const* bytes, std::size_t length,
                                           ProcessJobDataState& state);

// The overrides block: its marker lines around the record's PostScript settings dictionary and
// the feature code of its PPD choices, as the PPD at the path codes them (none without one).
std::string MakePluginOverwrites(PdCoreData const& record, std::wstring const& ppdPath);

// One call: `path` the job file, `settingsText` the host's settings text (with its terminating
// byte), `dataToSend` and `range` what the host sends next, `state` the state (in and out).
[[nodiscard]] ProcessJobDataStatus_e ProcessJobData(
    VaskCall::ReadOnlyStringParameter const& path,
    VaskCall::ReadOnlyBufferParameter const& settingsText, ProcessJobDataPrintRange* range,
    VaskCall::WritableBufferParameter& dataToSend, VaskCall::WritableBufferParameter& state,
    VaskCallData const* data);
