#pragma once
// What the Wake-on-LAN service and its client agree on (Pd_WOL_PROTOCOL).

#include <chrono>
#include <cstddef>

// The name the service registers, also its program's name.
inline constexpr const char* kPdWolServiceName = "com.tavro.pstoCorvalith_4080.wol.service";

// The one method: the MAC address as text; answers nil once the packets have
// gone (or nothing was to be sent), or the reason as text when none could go.
inline constexpr const char* kPdWolSendWolPacket = "sendWolPacket::";

// The longest MAC address text the service looks at; the longest valid form
// has 17 characters.
inline constexpr std::size_t kPdWolMaxMacText = 64;

// What the service spends on its clients: each sends one short request, so a
// frame is small, and a client that sends nothing whole in a few seconds is
// gone or hostile.
inline constexpr std::size_t kPdWolMaxPeers = 64;
inline constexpr std::size_t kPdWolMaxFrameSize = 4096;
inline constexpr std::chrono::milliseconds kPdWolIdleTimeout{10000};

// How long the client waits for the answer: sending takes about a third of a
// second, starting the service on demand a little more.
inline constexpr std::chrono::milliseconds kPdWolReplyTimeout{15000};
