#include "wol/wol_service.h"

#include "platform/rpc_listener.h"
#include "platform/rpc_server.h"
#include "wol/wol_protocol.h"

XPCMain::XPCMain(TvWakeOnLanTargets targets) : m_targets(std::move(targets)) {}

TvRpcMethods XPCMain::ExportedMethods() const {
    return {{kPdWolSendWolPacket, [this](TvRpcConnection&, const TvRpcValue& macAddress) {
                 return SendWolPacket(macAddress);
             }}};
}

std::optional<TvRpcValue> XPCMain::SendWolPacket(const TvRpcValue& macAddress) const {
    const std::string* text = macAddress.Text();
    if (!text) return std::nullopt;
    TvMacAddress mac{};
    if (text->size() <= kPdWolMaxMacText) TvParseMacAddress(*text, mac);
    TvSendWakeOnLan(mac, 0, m_targets);  // nothing is sent for the all-zero address
    return TvRpcValue();
}

int PdWolServiceMain(const TvWakeOnLanTargets& targets) {
    std::unique_ptr<TvRpcListener> listener = TvRpcListener::Inherited();
    if (!listener) listener = TvRpcListener::Register(kPdWolServiceName);
    if (!listener) return 1;
    const XPCMain service(targets);
    TvRpcServe(*listener, service.ExportedMethods());
    return 0;
}
