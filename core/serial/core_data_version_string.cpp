#include "core/serial/core_data_version_string.h"

#include "core/model/schema_checksum.h"
#include "util/hex.h"

namespace {

constexpr char kDriverVersion[] = "1.0.96";

}  // namespace

std::string GetCoreDataVersionString() {
    return std::string(kDriverVersion) + ":0x" +
           TvConvertToHexString(static_cast<unsigned long long>(PdGetCoreDataVersion()));
}
