/*
 * Plays the host that puts a print job through ProcessJobData. A single call packs its parameters
 * into a dictionary, with markers where the call may write, and afterwards compares them to see
 * what was set. The run repeats such calls, handing the state on, and joins the data and the file
 * ranges into the job. A helper builds a job header and a small PostScript text from a settings
 * record.
 */
#include "app/testing/plugin_job_host.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "app/vask_call_parameters.h"
#include "core/pdl/pjl_job_header.h"
#include "core/serial/job_settings_comments.h"

namespace {

// What the host puts where a call may write, to see whether it did.
constexpr unsigned char kUnsetData[] = {0xFE, 0xED};
constexpr std::uint64_t kUnsetPosition = std::numeric_limits<std::uint64_t>::max();

// Moving the file offset does no harm, as CopyRange reads with pread at explicit positions. A
// failed seek, as on a file that did not open, gives 0, so no non-empty range passes the length
// check.
std::uint64_t FileLength(int fd) {
    off_t const end = ::lseek(fd, 0, SEEK_END);
    return end < 0 ? 0 : static_cast<std::uint64_t>(end);
}

// Appends bytes [first, last] of the file; false for a range outside it.
bool CopyRange(int fd, ProcessJobDataPrintRange const& range, std::string& job, bool copy) {
    // Both ends are inclusive, so an empty range has last one before first: 10 to 9 is accepted,
    // 10 to 8 is not.
    if (range.last < range.first) return range.last + 1 == range.first;
    std::uint64_t const length = FileLength(fd);
    // In a file of 100 bytes, 99 is the highest valid last. This comes before the copy test so
    // that ranges are also judged when nothing is copied.
    if (range.last >= length) return false;
    if (!copy) return true;
    std::string buffer(1 << 16, '\0');
    for (std::uint64_t at = range.first; at <= range.last;) {
        // The last piece is cut to what remains: 0 to 99999 is read as 65536 and then 34464 bytes
        // if each read is full.
        std::uint64_t const want = std::min<std::uint64_t>(buffer.size(), range.last - at + 1);
        ssize_t const got = ::pread(fd, buffer.data(), want, static_cast<off_t>(at));
        if (got <= 0) return false;
        job.append(buffer.data(), static_cast<std::size_t>(got));
        at += static_cast<std::uint64_t>(got);
    }
    return true;
}

}  // namespace

// The zero byte is added as a string of length one, because appending the literal "\0" would add
// nothing.
std::string PdHostSettingsText(std::string const& text) { return text + std::string(1, '\0'); }

PdJobHostCall PdCallProcessJobData(std::string const& path, std::string const& settingsText,
                                   std::vector<unsigned char>& state, VaskCallData const* data) {
    TvRpcDictionary dictionary;
    dictionary["1"] = TvRpcValue(path);
    dictionary["2"] = TvRpcValue(TvRpcBytes(settingsText.begin(), settingsText.end()));
    ProcessJobDataPrintRange const unset{kUnsetPosition, kUnsetPosition};
    auto const* unsetBytes = reinterpret_cast<unsigned char const*>(&unset);
    dictionary["3"] = TvRpcValue(TvRpcBytes(unsetBytes, unsetBytes + sizeof unset));
    dictionary["4"] = TvRpcValue(TvRpcBytes(std::begin(kUnsetData), std::end(kUnsetData)));
    dictionary["5"] = TvRpcValue(TvRpcBytes(state));

    PdJobHostCall call;
    {
        VaskCallParameters parameters(dictionary);
        VaskCall::WritableBufferParameter& stateOut = parameters.GetWritableBuffer(5);
        VaskCall::WritableBufferParameter& dataToSend = parameters.GetWritableBuffer(4);
        ProcessJobDataPrintRange* range = parameters.GetPrintRange(3);
        call.status =
            ProcessJobData(parameters.GetReadOnlyString(1), parameters.GetReadOnlyBuffer(2), range,
                           dataToSend, stateOut, data);
        // The results below are read from the dictionary, not from the parameter objects, so
        // publishing has to come first.
        parameters.Publish();
    }
    TvRpcBytes const& sent = *dictionary["4"].Bytes();
    // Comparing with the marker, not testing for emptiness, tells a call that set no bytes to send
    // from one that set nothing.
    call.dataSet = sent != TvRpcBytes(std::begin(kUnsetData), std::end(kUnsetData));
    if (call.dataSet) call.data.assign(sent.begin(), sent.end());
    std::memcpy(&call.range, dictionary["3"].Bytes()->data(), sizeof call.range);
    // A change to either end counts as a range set by the call.
    call.rangeSet = call.range.first != kUnsetPosition || call.range.last != kUnsetPosition;
    state = *dictionary["5"].Bytes();
    return call;
}

PdJobHostRun PdRunJobThroughHost(std::string const& path, std::string const& settingsText,
                                 VaskCallData const* data, std::size_t maxCalls, bool copy,
                                 std::vector<unsigned char> state) {
    PdJobHostRun run;
    int const fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    for (std::size_t n = 0; n < maxCalls; ++n) {
        PdJobHostCall call = PdCallProcessJobData(path, settingsText, state, data);
        // A failed call is recorded, but its data and range do not enter the job.
        if (call.status == ProcessJobDataFailed) {
            run.calls.push_back(std::move(call));
            run.status = ProcessJobDataFailed;
            break;
        }
        run.maxDataSize = std::max<std::uint64_t>(run.maxDataSize, call.data.size());
        // Within one call the data goes before the range; swapping the two would reorder the job's
        // bytes.
        if (call.dataSet) run.job += call.data;
        if (call.rangeSet && !CopyRange(fd, call.range, run.job, copy)) run.rangesInside = false;
        run.status = call.status;
        run.calls.push_back(std::move(call));
        // Tested after the output was added, so the final call's part is included. Running out of
        // calls leaves the last call's status, and a limit of 0 leaves the initial failed status.
        if (run.status == ProcessJobDataDone) break;
    }
    if (fd >= 0) ::close(fd);
    return run;
}

// The second part places the settings comments between the "%!PS" line and "%%EndComments", the
// header section of a PostScript document, followed by a single showpage.
PdJobSettingsParts PdMakeJobSettingsParts(PdCoreData const& record) {
    return {
        BuildPjlJobHeader(record, "", "user", "job", nullptr, static_cast<PjlJobKind>(2), 1, 1)
            .value(),
        "%!PS-Adobe-3.0\r\n" + WriteJobSettingsComments(record) + "%%EndComments\r\nshowpage\r\n"};
}
