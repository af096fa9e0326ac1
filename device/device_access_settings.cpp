#include "device/device_access_settings.h"

#include "core/features/feature_definitions.h"
#include "util/host_address_text.h"
#include "util/utf8_text.h"

#include <cstring>

namespace {

template <std::size_t N>
void CopyDefault(char (&field)[N], PdStringFeature const& feature) {
    TvUtf8Copy(field, feature.defaultText, N);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

DeviceAccessSettings::DeviceAccessSettings() {
    CopyDefault(snmpV3ReadUserAuthPw, gc_dfSnmpV3ReadUserAuthPw);
    CopyDefault(snmpV3ReadUserPrivPw, gc_dfSnmpV3ReadUserPrivPw);
    CopyDefault(snmpV3ContextName, gc_dfSnmpV3ContextName);
    CopyDefault(snmpV3ReadUserName, gc_dfSnmpV3ReadUserName);
    CopyDefault(snmpV12ReadCommunityName, gc_dfSnmpV12ReadCommunityName);
    snmpV3SecurityLevel = gc_dfSnmpV3SecurityLevel.defaultOption;
    snmpVersion = gc_dfSnmpVersion.defaultOption;
}

void DeviceAccessSettings::StoreText(char* field, std::size_t size, std::string_view text) {
    // TvUtf8Copy reads up to a terminator, so the view is copied into a terminated text first.
    std::string const terminated(text.substr(0, text.find('\0')));
    TvUtf8Copy(field, terminated.c_str(), size);
}

std::string GetPrinterAddress(DeviceAccessSettings const& settings) {
    if (settings.targetRipMode != kDeviceTargetManual) return settings.deviceAddress;
    std::string_view text(settings.manualPrinterIp,
                          strnlen(settings.manualPrinterIp, sizeof settings.manualPrinterIp));
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // A hand-edited configuration may hold anything: only a host reaches a request.
    if (!TvIsHostAddressText(text)) return {};
    return std::string(text);
}
