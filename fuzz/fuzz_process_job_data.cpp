// A plug-in host's job driven to its end: any job file, any state the host brings back. The
// first byte chooses: bits 0-2 the file's extension, bit 3 call data with a model name, bit 4 a
// state from the input for the first call, bit 5 that state's fields made plausible (so that
// deeper phases are reached). Bytes 1-2 give the length of the state's part of the input; the
// rest is the job file. Every job ends (done or failed) within one call per byte of the file
// plus the header's calls, every range lies inside the file, and what a call sends is bounded.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/job_data.h"
#include "app/testing/plugin_job_host.h"
#include "util/this_program.h"

namespace {

// The overrides block, the settings comments and the PJL header the job gets, beyond the job's
// own bytes.
constexpr std::size_t kMaxAddedBytes = 1024 * 1024;

// A private folder for the job file and the configuration store, for the whole run.
std::string const& WorkFolder() {
    static std::string const s_folder = [] {
        std::string folder =
            (std::filesystem::temp_directory_path() / "fuzz-job-data-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr) std::abort();
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        setenv("CORVALITH_PPD_DIR", TvPathFromThisProgram(CORVALITH_FUZZ_PPD_DIR).c_str(), 1);
        return folder;
    }();
    return s_folder;
}

// The input's state: its bytes padded to the state's size, fields made plausible on request.
std::vector<unsigned char> StateOf(uint8_t const* bytes, std::size_t count, bool plausible,
                                   std::uint64_t fileLength) {
    std::vector<unsigned char> state(kProcessJobDataStateSize, 0);
    std::memcpy(state.data(), bytes, count < state.size() ? count : state.size());
    if (!plausible) return state;
    ProcessJobDataState fields;
    // Bad bytes may fail to read; the mutator makes whatever fields came out valid.
    (void)ReadProcessJobDataState(state.data(), state.size(), fields);
    static constexpr std::uint32_t kJobTypes[] = {0, 1, 2, 3, 4, 5, 7};
    fields.phase %= 4;
    fields.jobType = kJobTypes[fields.jobType % 7];
    fields.pjlMode = 1 + fields.pjlMode % 2;
    fields.hasHeader %= 2;
    fields.position %= fileLength + 1;
    std::string const written = WriteProcessJobDataState(fields);
    return {written.begin(), written.end()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    if (size < 3) return 0;
    static char const* const kExtensions[] = {".ps",  ".pdf", ".TIFF", ".jpg",
                                              ".pcl", ".zip", ".bin",  ""};
    unsigned char const control = data[0];
    std::size_t const stateLength =
        std::min<std::size_t>(static_cast<std::size_t>(data[1]) << 8 | data[2], size - 3);
    uint8_t const* const stateBytes = data + 3;
    std::string const job(reinterpret_cast<char const*>(stateBytes + stateLength),
                          size - 3 - stateLength);
    std::string const path = WorkFolder() + "/job" + kExtensions[control & 7];
    std::ofstream(path, std::ios::binary | std::ios::trunc) << job;

    VaskCallData call;
    call.version = VaskCallGetVersion();
    call.modelName = L"ORVANE QUIRA Corvalith V4080";
    call.jobName = L"fuzz";
    VaskCallData const* const callData = (control & 8) != 0 ? &call : nullptr;
    std::string const settings = PdHostSettingsText("NumCopies=3\n");
    std::size_t const maxCalls = job.size() + 4;

    // A state of the host's own goes into the first call; the job runs on from there.
    std::vector<unsigned char> state;
    if ((control & 16) != 0)
        state = StateOf(stateBytes, stateLength, (control & 32) != 0, job.size());
    PdJobHostRun const run =
        PdRunJobThroughHost(path, settings, callData, maxCalls, true, std::move(state));
    if (run.status == ProcessJobDataContinue || !run.rangesInside ||
        run.maxDataSize > job.size() + kMaxAddedBytes) {
        std::fprintf(stderr,
                     "job of %zu bytes: status %u after %zu calls, ranges %s, %llu bytes sent\n",
                     job.size(), static_cast<unsigned>(run.status), run.calls.size(),
                     run.rangesInside ? "inside" : "outside",
                     static_cast<unsigned long long>(run.maxDataSize));
        std::abort();
    }
    return 0;
}
