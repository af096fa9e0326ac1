#pragma once
// Where a test's wake-up packets go: a UDP receiver on loopback, and Wake-on-LAN targets that
// send every packet to one loopback port (both standard ports lead there, so each burst of five
// arrives twice).

#include <vector>

#include "util/mac_address.h"
#include "util/wake_on_lan.h"

TvWakeOnLanTargets PdLoopbackWakeTargets(unsigned short port);

class PdWakeReceiver {
public:
    PdWakeReceiver();
    ~PdWakeReceiver();
    PdWakeReceiver(PdWakeReceiver const&) = delete;
    PdWakeReceiver& operator=(PdWakeReceiver const&) = delete;

    // 0 when no port could be bound.
    unsigned short Port() const { return m_nPort; }
    // The addresses of the magic packets that arrived, until none came for 100 ms.
    std::vector<TvMacAddress> Received();

private:
    int m_socket = -1;
    unsigned short m_nPort = 0;
};
