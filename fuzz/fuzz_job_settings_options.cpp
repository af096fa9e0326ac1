// Any job options string as CUPS hands it to the filter: the options are parsed, the "T_PCD"
// parts joined and decoded; the result is always a valid record (the defaults when the parts do
// not hold one).

#include <cups/cups.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/model/defaults.h"
#include "core/model/verify.h"
#include "filter/job_options.h"

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    std::string const text(reinterpret_cast<char const*>(data), size);
    cups_option_t* options = nullptr;
    int const count = cupsParseOptions(text.c_str(), 0, &options);
    PdFilterJobOptions const job = ReadJobOptions(count, options);
    PdCoreData const record = DecodeJobSettings(job.settingsParts).value_or(PdGetCoreDefaults());
    cupsFreeOptions(count, options);
    PdCoreData verified = record;
    if (!PdVerifyCoreData(verified) || std::memcmp(&verified, &record, sizeof(record)) != 0)
        std::abort();
    return 0;
}
