// The split of a DNS-SD device URI's host into service name, type and domain: parts of the text,
// the domain only lower-case letters, digits, "-" and ".".

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/printer_address.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::string const host(reinterpret_cast<char const*>(data), size);
    std::optional<PdDnsSdName> const service = PdMatchDnsSdName(host.c_str());
    if (!service) return 0;
    if (!service->type.starts_with("_")) __builtin_trap();
    if (service->domain.find_first_not_of("-.abcdefghijklmnopqrstuvwxyz0123456789") !=
        std::string::npos)
        __builtin_trap();
    if (host.find(service->type) == std::string::npos) __builtin_trap();
    return 0;
}
