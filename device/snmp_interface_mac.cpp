#include "device/snmp_access.h"
#include "device/snmp_oid.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

constexpr char const* sc_sIfNumberOid = "1.3.6.1.2.1.2.1.0";
constexpr char const* sc_sIfIndexPrefix = "1.3.6.1.2.1.2.2.1.1.";
constexpr char const* sc_sIfTypePrefix = "1.3.6.1.2.1.2.2.1.3.";
constexpr char const* sc_sIfPhysAddressPrefix = "1.3.6.1.2.1.2.2.1.6.";
constexpr int kIfTypeEthernetCsmacd = 6;

}  // namespace

bool SnmpGetInterfaceMacAddress(DeviceAccessSettings const& settings, unsigned char (&mac)[6]) {
    if (GetPrinterAddress(settings).empty()) return false;
    int count = 0;
    if (!SnmpGetInteger(settings, sc_sIfNumberOid, count) || count < 1) return false;
    // An agent may report any count; a printer has a few interfaces.
    auto const rows = static_cast<unsigned int>(std::min(count, kSnmpMaxInterfaceRows));

    std::vector<SnmpRequestItem> items;
    std::vector<SnmpVb> results;
    for (unsigned int row = 1; row <= rows; ++row) {
        SnmpAddRequest(items, SnmpMakeOid(sc_sIfIndexPrefix, row), 4);
    }
    // A row whose reply went missing could hide the first Ethernet row.
    if (!SnmpGetValues(settings, items, results)) return false;
    std::map<unsigned int, int> indexOfRow;
    SnmpResultIndex const indexes(results);
    for (unsigned int row = 1; row <= rows; ++row) {
        int index = 0;
        if (SnmpFindInteger(SnmpMakeOid(sc_sIfIndexPrefix, row), indexes, index)) {
            indexOfRow[row] = index;
        }
    }

    items.clear();
    results.clear();
    for (auto const& [row, index] : indexOfRow) {
        auto const suffix = static_cast<unsigned int>(index);
        SnmpAddRequest(items, SnmpMakeOid(sc_sIfTypePrefix, suffix), 4);
        SnmpAddRequest(items, SnmpMakeOid(sc_sIfPhysAddressPrefix, suffix), 8);
    }
    if (!SnmpGetValues(settings, items, results)) return false;
    SnmpResultIndex const columns(results);
    for (auto const& [row, index] : indexOfRow) {
        auto const suffix = static_cast<unsigned int>(index);
        int type = 0;
        std::vector<unsigned char> address;
        if (!SnmpFindInteger(SnmpMakeOid(sc_sIfTypePrefix, suffix), columns, type) ||
            !SnmpFindOctets(SnmpMakeOid(sc_sIfPhysAddressPrefix, suffix), columns, address) ||
            type != kIfTypeEthernetCsmacd) {
            continue;
        }
        if (address.size() != sizeof mac) return false;
        std::memcpy(mac, address.data(), sizeof mac);
        return true;
    }
    return false;
}
