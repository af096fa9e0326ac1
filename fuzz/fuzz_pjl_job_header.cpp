// Bytes as a job's own header plus the names from outside that go into the merged header:
// byte 0 the job kind, byte 1 the language, then header, user name, job name and the record's
// file name separated by NUL bytes. The merged header must stay one UEL line, CR LF lines and
// the language line last, and the export's values must stay clean.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/defaults.h"
#include "core/pdl/pjl_export.h"
#include "core/pdl/pjl_job_header.h"
#include "fuzz/pjl_invariants.h"

namespace {

std::vector<std::string> Fields(uint8_t const* data, size_t size, std::size_t count) {
    std::vector<std::string> fields(count);
    std::size_t field = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && field + 1 < count) {
            ++field;
            continue;
        }
        fields[field] += static_cast<char>(data[i]);
    }
    return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    if (size < 2) return 0;
    const PjlJobKind kind = data[0] % 4;
    const int language = data[1] % 10;
    const auto fields = Fields(data + 2, size - 2, 4);
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtFileName>().SetVal(fields[3].c_str());
    char const* user = fields[1].empty() ? nullptr : fields[1].c_str();
    char const* job = fields[2].empty() ? nullptr : fields[2].c_str();

    // The record sends no password, so its lines are always made.
    auto const lines = ExportCoreDataAsPjl(record, job, user, job, kind, 1);
    auto const header = BuildPjlJobHeader(record, fields[0], user, job, nullptr, kind, language, 1);
    if (!lines || !header) std::abort();
    pjl_fuzz::RequireGeneratedLines(*lines);
    pjl_fuzz::RequireJobHeader(*header);
    return 0;
}
