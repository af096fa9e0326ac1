// Any bytes as one of the driver's Name=Value configuration files: the password-key file, the
// driver defaults and the web-service configuration. Each reads or refuses it, never past a
// value's bound: the key material is all zero when refused, every default text ends inside its
// field.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "core/features/configured_defaults.h"
#include "device/web_service_settings.h"
#include "util/password_key.h"

namespace {

std::string const& FilePath() {
    static std::string const path =
        "/tmp/corvalith-fuzz-config-" + std::to_string(getpid()) + ".conf";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string const& path = FilePath();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<char const*>(data), static_cast<std::streamsize>(size));
    setenv("CORVALITH_PASSWORD_KEY_FILE", path.c_str(), 1);
    unsigned char material[kQRKeyMaterialSize];
    if (!QRLoadKeyMaterial(material)) {
        for (unsigned char byte : material)
            if (byte != 0) std::abort();
    }
    // The checks below hold whether the file read or not.
    (void)PdLoadConfiguredDefaults(path.c_str());
    for (auto const& text : gc_configuredDefaults)
        if (strnlen(text, PdConfiguredDefaultSize) == PdConfiguredDefaultSize) std::abort();
    DeviceWebServiceSettings const defaults(nullptr);
    DeviceWebServiceSettings settings = defaults;
    // The check below holds whether the file read or not.
    (void)PdLoadWebServiceConfiguration(path.c_str(), settings);
    if (settings.namespaceBase != defaults.namespaceBase && settings.namespaceBase.size() > size)
        std::abort();
    return 0;
}
