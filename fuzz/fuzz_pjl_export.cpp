// Any bytes laid over the default record (from an offset the input chooses) are exported as
// PJL, as they stand and after verification, for every job kind and index-information flag.
// Every line must be clean, and no per-page set key may repeat or pass set 200.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <string>

#include "core/model/defaults.h"
#include "core/model/verify.h"
#include "core/pdl/pjl_export.h"
#include "fuzz/pjl_invariants.h"

namespace {

void RequireDistinctSets(std::string const& text) {
    std::set<std::string> keys;
    pjl_fuzz::ForEachLine(text, [&](std::string_view line) {
        const std::string_view key = line.substr(9, line.find('=') - 9);
        if (!key.starts_with("PERPAGESET") && !key.starts_with("PPS")) return;
        if (key == "PERPAGESETPAGEREPEAT") return;
        pjl_fuzz::Require(keys.insert(std::string(key)).second);
        const std::size_t digits = key.find_first_of("0123456789");
        pjl_fuzz::Require(digits != std::string_view::npos);
        const int set = std::stoi(std::string(key.substr(digits)));
        pjl_fuzz::Require(set >= 1 && set <= 200);
    });
}

void Export(PdCoreData const& record) {
    for (PjlJobKind kind : {0, 1, 2}) {
        for (int flag : {0, 1}) {
            // A password that cannot be encrypted gives no lines at all.
            const std::optional<std::string> text =
                ExportCoreDataAsPjl(record, "job", "user", "7", kind, flag);
            if (!text) continue;
            pjl_fuzz::RequireGeneratedLines(*text);
            RequireDistinctSets(*text);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    if (size < 2) return 0;
    PdCoreData record = PdGetCoreDefaults();
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    std::size_t at = ((std::size_t{data[0]} << 8) | data[1]) * sizeof record / 65536;
    for (std::size_t i = 2; i < size && at < sizeof record; ++i, ++at) bytes[at] = data[i];
    Export(record);
    (void)PdVerifyCoreData(record);  // any input, repaired
    Export(record);
    return 0;
}
