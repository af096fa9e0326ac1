#include "core/features/configured_defaults.h"

#include "util/name_value_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

char gc_configuredDefaults[PdConfiguredDefaultCount][PdConfiguredDefaultSize] = {};

namespace {

constexpr std::string_view sc_sNames[PdConfiguredDefaultCount] = {
    "AccountTrackPassword", "WaitModePassword",     "SnmpV12ReadCommunityName",
    "SnmpV3ReadUserAuthPw", "SnmpV3ReadUserPrivPw",
};

constexpr char const* sc_sInstalledPath = CORVALITH_DRIVER_DEFAULTS_FILE;

void Store(std::size_t index, std::string_view value) {
    char* text = gc_configuredDefaults[index];
    std::size_t const length = std::min(value.size(), PdConfiguredDefaultSize - 1);
    std::memset(text, 0, PdConfiguredDefaultSize);
    if (length > 0) std::memcpy(text, value.data(), length);
}

// Read before main so that every reader of the definitions sees the configured texts.
bool const s_bLoadedAtStart = PdLoadConfiguredDefaults(PdConfiguredDefaultsPath());

}  // namespace

char const* PdConfiguredDefaultsPath() {
    char const* path = std::getenv("CORVALITH_DRIVER_DEFAULTS");
    return path != nullptr && *path != '\0' ? path : sc_sInstalledPath;
}

bool PdLoadConfiguredDefaults(char const* path) {
    for (std::size_t i = 0; i < PdConfiguredDefaultCount; ++i) Store(i, {});
    return TvReadNameValueFile(path, [](std::string_view name, std::string_view value) {
        for (std::size_t i = 0; i < PdConfiguredDefaultCount; ++i) {
            if (name == sc_sNames[i]) Store(i, value);
        }
    });
}
