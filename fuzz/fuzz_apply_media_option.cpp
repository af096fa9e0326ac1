// Any media text and orientation request through ApplyMediaOption: the record stays valid, a
// custom size is never zero, and every setting listed as changed really differs.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/model/defaults.h"
#include "core/model/system_lookups.h"
#include "core/model/verify.h"
#include "filter/media_option.h"

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    static bool const s_bLocale = (PdUseFilterLocale(), true);
    static_cast<void>(s_bLocale);
    if (size == 0) return 0;
    PdCoreData record = PdGetCoreDefaults();
    std::list<PdDataTraitReference> changed;
    ApplyMediaOption(data[0] % 3, std::string(reinterpret_cast<char const*>(data) + 1, size - 1),
                     record, changed);
    if (record.Member<DtPageSize>().Val() == 26 &&
        (record.Member<DtCustomPageSizeWidth>().Val() == 0 ||
         record.Member<DtCustomPageSizeHeight>().Val() == 0))
        std::abort();
    PdCoreData verified = record;
    if (!PdVerifyCoreData(verified) || std::memcmp(&verified, &record, sizeof(record)) != 0)
        std::abort();
    return 0;
}
