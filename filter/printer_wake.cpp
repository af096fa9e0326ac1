/*
 * Looks up a queue's MAC address in a text file, named by the environment or a built-in path, and
 * sends a Wake-on-LAN packet to it.
 */
#include "filter/printer_wake.h"

#include <cstdlib>
#include <fstream>

#include "util/wake_on_lan.h"

namespace {

constexpr char sc_sDefaultMacFile[] =
    "/etc/corvalith4080/Corvalith 4080 Printer Driver Preferences";

}  // namespace

std::string PrinterMacFilePath() {
    char const* path = std::getenv("CORVALITH_PRINTER_MAC_FILE");
    return path != nullptr && path[0] != 0 ? path : sc_sDefaultMacFile;
}

bool ReadPrinterMacAddress(std::string const& path, std::string const& queue, TvMacAddress& mac) {
    // Cleared before any return, so WakeUpPrinter, which ignores the result, gets zeros when no
    // line matches.
    mac = {};
    if (queue.empty()) return false;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        std::size_t const equals = line.find('=');
        if (equals == std::string::npos || line.compare(0, equals, queue) != 0 ||
            equals != queue.size())
            continue;
        // The first matching line decides, even if its address does not parse.
        TvParseMacAddress(line.substr(equals + 1), mac);
        return true;
    }
    return false;
}

void WakeUpPrinter(std::string const& queue) {
    if (queue.empty()) return;
    TvMacAddress mac{};
    ReadPrinterMacAddress(PrinterMacFilePath(), queue, mac);
    TvSendWakeOnLan(mac, 0);
}
