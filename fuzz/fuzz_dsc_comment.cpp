// Any bytes as a job file: a comment's value never holds a line break nor more bytes than the
// file, and a record read from the file's comments is a verified record.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/model/defaults.h"
#include "core/model/verify.h"
#include "core/serial/job_settings_comments.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// One scratch file per process, in memory, rewritten for every input: a file on disk that is
// truncated and written again is flushed to the disk when it is closed, a good part of an input's
// time. The reader opens it by its /proc path like any other file.
int JobFile() {
    static const int s_fd = memfd_create("fuzz_dsc_comment", MFD_CLOEXEC);
    if (s_fd < 0) std::abort();
    return s_fd;
}

std::wstring const& JobPath() {
    static const std::wstring s_path = [] {
        const std::string path = "/proc/self/fd/" + std::to_string(JobFile());
        return std::wstring(path.begin(), path.end());
    }();
    return s_path;
}

void WriteJob(uint8_t const* data, size_t size) {
    if (ftruncate(JobFile(), 0) != 0) std::abort();
    for (size_t done = 0; done < size;) {
        const ssize_t written =
            pwrite(JobFile(), data + done, size - done, static_cast<off_t>(done));
        if (written <= 0) std::abort();
        done += static_cast<size_t>(written);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    WriteJob(data, size);

    for (char const* key : {kJobSettingsKey, kJobSettingsDescriptionKey, "K"}) {
        const std::string value = ReadDscComment(key, JobPath().c_str());
        Check(value.size() <= size && value.find_first_of("\r\n") == std::string::npos);
    }
    PdCoreData record = PdGetCoreDefaults();
    if (ReadJobSettingsComments(JobPath().c_str(), record)) Check(PdVerifyCoreData(record));
    return 0;
}
