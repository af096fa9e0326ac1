// Any bytes as a job file: a comment's value never holds a line break nor more bytes than the
// file, and a record read from the file's comments is a verified record.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/model/defaults.h"
#include "core/model/verify.h"
#include "core/serial/job_settings_comments.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// One scratch file per process, rewritten for every input.
std::wstring const& JobPath() {
    static const std::wstring s_path = [] {
        char pattern[] = "/tmp/fuzz_dsc_comment_XXXXXX";
        const int fd = mkstemp(pattern);
        if (fd < 0) std::abort();
        close(fd);
        static std::string s_file = pattern;
        std::atexit([] { unlink(s_file.c_str()); });
        const std::string path = pattern;
        return std::wstring(path.begin(), path.end());
    }();
    return s_path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    const std::string path(JobPath().begin(), JobPath().end());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    for (char const* key : {sc_sJobSettingsKey, sc_sJobSettingsDescriptionKey, "K"}) {
        const std::string value = ReadDscComment(key, JobPath().c_str());
        Check(value.size() <= size && value.find_first_of("\r\n") == std::string::npos);
    }
    PdCoreData record = PdGetCoreDefaults();
    if (ReadJobSettingsComments(JobPath().c_str(), record)) Check(PdVerifyCoreData(record));
    return 0;
}
