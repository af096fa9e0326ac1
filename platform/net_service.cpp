/*
 * Resolves one DNS-SD service synchronously on top of Avahi's callback interface. A call builds
 * its own poll loop and client, starts a resolver and turns the loop until the callback marks the
 * shared Resolve as done or the deadline passes. The callback runs inside that loop on the calling
 * thread, so the shared state needs no lock.
 */
#include "platform/net_service.h"

#include <arpa/inet.h>
#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/simple-watch.h>
#include <netinet/in.h>

#include <cstring>
#include <memory>

namespace {

// An event sets done whatever its outcome, but result only with an address, so done with an empty
// result is a failed lookup.
struct Resolve {
    bool done = false;
    std::optional<TvNetServiceResolution> result;
};

sockaddr_storage SocketAddress(AvahiAddress const& address, AvahiIfIndex interface,
                               std::uint16_t port) {
    sockaddr_storage storage{};
    if (address.proto == AVAHI_PROTO_INET6) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(port);
        std::memcpy(&in6->sin6_addr, address.data.ipv6.address, sizeof in6->sin6_addr);
        // A link-local address such as fe80::1 has a meaning on one link only, so the interface it
        // was found on must travel with it.
        if (IN6_IS_ADDR_LINKLOCAL(&in6->sin6_addr) && interface > 0)
            in6->sin6_scope_id = static_cast<std::uint32_t>(interface);
        return storage;
    }
    auto* in = reinterpret_cast<sockaddr_in*>(&storage);
    in->sin_family = AF_INET;
    in->sin_port = htons(port);
    // Avahi already keeps the address in network byte order, so unlike the port it is not
    // converted.
    in->sin_addr.s_addr = address.data.ipv4.address;
    return storage;
}

std::map<std::string, std::string> TxtRecord(AvahiStringList* list) {
    std::map<std::string, std::string> txt;
    for (AvahiStringList* entry = list; entry != nullptr;
         entry = avahi_string_list_get_next(entry)) {
        char* key = nullptr;
        char* value = nullptr;
        size_t size = 0;
        if (avahi_string_list_get_pair(entry, &key, &value, &size) != 0) continue;
        // Copied by size, since a TXT value may contain null bytes. For a bare "duplex" the value
        // is null and becomes an empty string; when a key repeats, the first entry met stays.
        txt.emplace(key, value != nullptr ? std::string(value, size) : std::string());
        avahi_free(key);
        avahi_free(value);
    }
    return txt;
}

void OnResolved(AvahiServiceResolver* resolver, AvahiIfIndex interface, AvahiProtocol,
                AvahiResolverEvent event, char const*, char const*, char const*, char const*,
                AvahiAddress const* address, std::uint16_t port, AvahiStringList* txt,
                AvahiLookupResultFlags, void* data) {
    auto* state = static_cast<Resolve*>(data);
    if (event == AVAHI_RESOLVER_FOUND && address != nullptr) {
        TvNetServiceResolution resolution;
        resolution.addresses.push_back(SocketAddress(*address, interface, port));
        resolution.txt = TxtRecord(txt);
        state->result = std::move(resolution);
    }
    state->done = true;
    // Freed inside its own callback, which Avahi permits, so no later event can reach the caller's
    // state.
    avahi_service_resolver_free(resolver);
}

void OnClientState(AvahiClient*, AvahiClientState, void*) {}

struct PollDeleter {
    void operator()(AvahiSimplePoll* poll) const { avahi_simple_poll_free(poll); }
};
struct ClientDeleter {
    void operator()(AvahiClient* client) const { avahi_client_free(client); }
};

}  // namespace

std::optional<TvNetServiceResolution> TvResolveNetService(std::string const& name,
                                                          std::string const& type,
                                                          std::string const& domain,
                                                          std::chrono::milliseconds timeout) {
    // Declared before the client so that it is destroyed after it: the client uses this loop until
    // it is freed.
    std::unique_ptr<AvahiSimplePoll, PollDeleter> poll(avahi_simple_poll_new());
    if (!poll) return std::nullopt;
    int error = 0;
    std::unique_ptr<AvahiClient, ClientDeleter> client(avahi_client_new(
        avahi_simple_poll_get(poll.get()), AvahiClientFlags{}, OnClientState, nullptr, &error));
    // The state is looked at once; a client that is still registering gives nothing at once
    // instead of being waited for.
    if (!client || avahi_client_get_state(client.get()) != AVAHI_CLIENT_S_RUNNING)
        return std::nullopt;
    Resolve state;
    AvahiServiceResolver* resolver = avahi_service_resolver_new(
        client.get(), AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, name.c_str(), type.c_str(),
        domain.c_str(), AVAHI_PROTO_UNSPEC, AvahiLookupFlags{}, OnResolved, &state);
    if (resolver == nullptr) return std::nullopt;
    auto const deadline = std::chrono::steady_clock::now() + timeout;
    while (!state.done) {
        // Rounded up, so that a remainder of 0.4 ms still waits 1 ms instead of counting as 0 and
        // ending the loop early.
        auto const left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        if (avahi_simple_poll_iterate(poll.get(), static_cast<int>(left.count())) != 0) break;
    }
    // A resolver still pending goes with its client.
    return state.result;
}
