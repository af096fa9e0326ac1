/*
 * Fills the web-service settings in two layers: constants built into the code, then whatever a
 * Name=Value file overrides. Default construction copies one process-wide object that is loaded on
 * first use, so later changes to the file or the environment variable do not reach it. That object
 * starts from the nullptr constructor, which stops at the constants; starting from the default
 * constructor would lead back into its own initialisation.
 */
#include "device/web_service_settings.h"

#include "util/name_value_file.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace {

constexpr char const* kInstalledPath = CORVALITH_WEB_SERVICE_CONFIG_FILE;
constexpr char const* kDefaultNamespaceBase = "http://printer.invalid/xmlns/soap";

// The port is assigned only once the whole text has parsed, so "", "80x", "0" and "70000" (too
// large for an unsigned short) leave the earlier value standing.
bool ReadPort(std::string_view text, unsigned short& port) {
    unsigned short value = 0;
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value == 0) return false;
    port = value;
    return true;
}

DeviceWebServiceSettings const& Shipped() {
    static DeviceWebServiceSettings const settings = [] {
        DeviceWebServiceSettings loaded(nullptr);
        // Without the file every setting keeps its default.
        (void)PdLoadWebServiceConfiguration(PdWebServiceConfigurationPath(), loaded);
        return loaded;
    }();
    return settings;
}

}  // namespace

DeviceWebServiceSettings::DeviceWebServiceSettings() : DeviceWebServiceSettings(Shipped()) {}

DeviceWebServiceSettings::DeviceWebServiceSettings(std::nullptr_t)
    : namespaceBase(kDefaultNamespaceBase) {}

char const* PdWebServiceConfigurationPath() {
    char const* path = std::getenv("CORVALITH_WEB_SERVICE_CONFIG");
    // A variable set to the empty string counts as unset.
    return path != nullptr && *path != '\0' ? path : kInstalledPath;
}

bool PdLoadWebServiceConfiguration(char const* path, DeviceWebServiceSettings& settings) {
    return TvReadNameValueFile(path, [&settings](std::string_view name, std::string_view value) {
        if (name == "NamespaceBase") {
            settings.namespaceBase = value;
        } else if (name == "DescriptionPort") {
            // The result is dropped on purpose of the return value: a rejected port does not turn
            // a readable file into a failed load.
            ReadPort(value, settings.descriptionPort);
        } else if (name == "HttpPort") {
            ReadPort(value, settings.httpPort);
        } else if (name == "HttpsPort") {
            ReadPort(value, settings.httpsPort);
        }
    });
}
