// Any bytes as one of the driver's Name=Value configuration files: the password-key file, the
// driver defaults and the web-service configuration. Each reads or refuses it, never past a
// value's bound: the key material is all zero when refused, every default text ends inside its
// field.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/features/configured_defaults.h"
#include "device/web_service_settings.h"
#include "fuzz/input_file.h"
#include "util/password_key.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzInputFile const file("corvalith-fuzz-config-", ".conf");
    file.Write(data, size);
    std::string const& path = file.Path();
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
