// Feeds arbitrary bytes to the web-service reply readers as the printer's answer: the
// envelope, the authentication capability and the custom setting screen. The first byte
// chooses the Vask mode and whether fields were stored before.
#include "core/model/auth_server_info.h"
#include "device/vorapi.h"
#include "device/vorapi_custom_screen.h"
#include "device/vorapi_reply.h"

#include <wx/xml/xml.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool vaskMode = (data[0] & 1) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    PdAuthServerInfo capability;
    if ((data[0] & 2) != 0) capability.SetControls(std::vector<PdAuthServerControl>(2));
    wxXmlDocument document;
    wxXmlNode* const body = VorApiFindBody(text, document);
    if (body == nullptr) return 0;
    // A reply may hold neither part; the target asks only that reading holds up.
    (void)VorApiReadAuthCapability(body, capability);
    (void)VorApiReadMiddleServerSetting(body, capability, vaskMode);
    std::vector<PdAuthServer> servers;
    capability.GetServers(servers);
    std::vector<PdAuthServerControl> controls;
    capability.GetControls(controls);
    if (servers.size() > kPdAuthMaxServers || controls.size() > kPdAuthMaxControls) std::abort();
    for (const PdAuthServerControl& control : controls) {
        if (control.OptionCount() > kPdAuthMaxSelectionOptions) std::abort();
    }
    if (capability.ScreenId().size() > 16) std::abort();
    return 0;
}
