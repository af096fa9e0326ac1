#pragma once
// A loop that serves every peer of a registered service.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/rpc_connection.h"
#include "platform/rpc_listener.h"

// What one serving loop spends on its peers. A peer beyond the limits is
// refused or dropped, so that no peer, and no crowd of peers, can make the
// service use memory or time without bound or keep it from its other peers.
struct TvRpcServeLimits {
    // Peers served at once; further ones are disconnected at once.
    std::size_t maxPeers = 64;
    // The largest frame a peer may send, which is also the input buffered for
    // one peer.
    std::size_t maxFrameSize = kTvRpcMaxFrameSize;
    // The input buffered for all peers together; above it, the peer holding
    // the most is dropped.
    std::size_t maxBufferedInput = 64u * 1024u * 1024u;
    // A peer whose request has not been served, and whose reply has not moved,
    // for this long is dropped.
    std::chrono::milliseconds idleTimeout{60000};
    // Serving ends when this descriptor becomes readable (-1: never).
    int stopFd = -1;
    // Receives what the loop refuses, drops and fails at; never a value.
    std::function<void(std::string_view)> log;
};

// Accepts peers and answers their requests with the methods, one request per
// peer in turn; a reply the peer does not take waits without holding up the
// others. Returns when the stop descriptor becomes readable or the listener
// fails.
void TvRpcServe(TvRpcListener& listener, const TvRpcMethods& methods,
                const TvRpcServeLimits& limits = {});
