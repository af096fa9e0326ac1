#pragma once
// What a plug-in host and the job processing exchange for one job: the answer of each call, the
// byte range of the job file to copy, and the state that travels to the host and back between
// calls. Numbers in the machine's native byte order.

#include <cstddef>
#include <cstdint>

enum ProcessJobDataStatus_e : std::uint32_t {
    ProcessJobDataContinue = 0,  // call again with the returned state
    ProcessJobDataDone = 1,      // the job is complete after this call's data and range
    ProcessJobDataFailed = 2,
};

// Bytes `first` to `last` (inclusive) of the job file; `last` one before `first` copies nothing.
struct ProcessJobDataPrintRange {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
};
static_assert(sizeof(ProcessJobDataPrintRange) == 16);

// The byte image of the state: phase (u32), job type (u32), PJL mode (u32), has-header flag
// (u8), three zero bytes, position (u64), the settings record, four zero bytes.
inline constexpr std::size_t kProcessJobDataStateSize = 27144;
