#pragma once
// For tests and benchmarks: a plug-in host's side of job processing. It calls ProcessJobData
// until the job is done or failed, passing each returned state into the next call, and
// assembles the printer's job from the data to send and the byte ranges copied from the file.

#include <cstdint>
#include <string>
#include <vector>

#include "app/job_data.h"

struct PdJobHostCall {
    ProcessJobDataStatus_e status = ProcessJobDataFailed;
    bool dataSet = false;  // the call set the data to send (possibly to nothing)
    std::string data;
    bool rangeSet = false;
    ProcessJobDataPrintRange range;
};

struct PdJobHostRun {
    std::vector<PdJobHostCall> calls;
    std::string job;  // what the host sent, in order
    ProcessJobDataStatus_e status = ProcessJobDataFailed;
    // Every range lay inside the file or was empty (last one before first).
    bool rangesInside = true;
    std::uint64_t maxDataSize = 0;
};

// One call as the host makes it; `state` in and out.
PdJobHostCall PdCallProcessJobData(std::string const& path, std::string const& settingsText,
                                   std::vector<unsigned char>& state, VaskCallData const* data);

// The whole job; stops after `maxCalls` calls, with the last call's status. `copy` false skips
// copying the ranges (a benchmark of the calls alone). `state` is what the first call gets (empty:
// a new job).
PdJobHostRun PdRunJobThroughHost(std::string const& path, std::string const& settingsText,
                                 VaskCallData const* data, std::size_t maxCalls = 100000,
                                 bool copy = true, std::vector<unsigned char> state = {});

// The settings text form a host passes: the text and one terminating zero byte.
std::string PdHostSettingsText(std::string const& text);
