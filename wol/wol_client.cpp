#include "wol/wol_client.h"

#include <cstdlib>

#include "platform/rpc_listener.h"
#include "wol/wol_protocol.h"

int PdWolClientMain() {
    const char* mac = std::getenv("TAVROMACADDRESS");
    if (!mac) return 0;
    const std::unique_ptr<TvRpcConnection> service = TvRpcConnect(kPdWolServiceName);
    if (!service) return 0;
    service->Call(kPdWolSendWolPacket, TvRpcValue(mac), kPdWolReplyTimeout);
    return 0;
}
