// Any job options string against the shipped PPD: the marked choices and standard attributes
// of a job without a settings record go through the rules; the record always stays valid.

#include <cups/cups.h>
#include <cups/ppd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <list>
#include <string>

#include "core/model/defaults.h"
#include "core/model/verify.h"
#include "filter/job_choices.h"
#include "util/this_program.h"

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    static ppd_file_t* const s_ppd = ppdOpenFile(TvPathFromThisProgram(CORVALITH_FUZZ_PPD).c_str());
    if (s_ppd == nullptr) std::abort();
    std::string const text(reinterpret_cast<char const*>(data), size);
    cups_option_t* options = nullptr;
    int const count = cupsParseOptions(text.c_str(), 0, &options);
    ppdMarkDefaults(s_ppd);
    cupsMarkOptions(s_ppd, count, options);
    PdCoreData record = PdGetCoreDefaults();
    std::list<PdDataTraitReference> changed;
    ApplyJobChoices(record, s_ppd, count, options, changed);
    cupsFreeOptions(count, options);
    PdCoreData verified = record;
    if (!PdVerifyCoreData(verified) || std::memcmp(&verified, &record, sizeof(record)) != 0)
        std::abort();
    return 0;
}
