// The Wake-on-LAN service for the tests: sends to 127.0.0.1 on the one port
// given as the argument instead of broadcasting on the network.

#include <charconv>
#include <cstring>

#include "wol/wol_service.h"

int main(int argc, char** argv) {
    unsigned short port = 0;
    if (argc != 2 ||
        std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), port).ec != std::errc() ||
        port == 0) {
        return 2;
    }
    TvWakeOnLanTargets loopback;
    loopback.broadcast.limitedBroadcast = "127.0.0.1";
    loopback.broadcast.interfaces = [] { return TvInterfaceList_t(); };
    loopback.standardPorts = {port, 0};
    loopback.hasIpv4 = [] { return true; };
    return PdWolServiceMain(loopback);
}
