// Any bytes as the device description the printer sends over plain HTTP, read as the program
// reads it into the web service's port and TLS use: a failure leaves both untouched, a port
// that is not a number leaves the port, and nothing is undefined behaviour.
#include "device/vorapi.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    unsigned short const initialPort = data[0];
    bool const initialTls = (data[0] & 1) != 0;
    unsigned short port = initialPort;
    bool useTls = initialTls;
    std::string_view const text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (!VorApiReadConfiguration(text, port, useTls) &&
        (port != initialPort || useTls != initialTls)) {
        std::abort();
    }
    return 0;
}
