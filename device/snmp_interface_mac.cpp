#include "device/snmp_interface_mac.h"

#include "device/snmp_access.h"
#include "device/snmp_oid.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char const* kIfNumberOid = "1.3.6.1.2.1.2.1.0";
constexpr char const* kIfIndexPrefix = "1.3.6.1.2.1.2.2.1.1.";
constexpr char const* kIfTypePrefix = "1.3.6.1.2.1.2.2.1.3.";
constexpr char const* kIfPhysAddressPrefix = "1.3.6.1.2.1.2.2.1.6.";
constexpr int kIfTypeEthernetCsmacd = 6;

}  // namespace

unsigned SnmpInterfaceRows(int count) {
    // An agent may report any count; a printer has a few interfaces.
    return count < 1 ? 0u : static_cast<unsigned>(std::min(count, kSnmpMaxInterfaceRows));
}

std::map<unsigned, int> SnmpInterfaceIndexesFromValues(unsigned rows,
                                                       std::vector<SnmpVb> const& results) {
    std::map<unsigned, int> indexOfRow;
    SnmpResultIndex const indexes(results);
    for (unsigned row = 1; row <= rows; ++row) {
        int index = 0;
        if (SnmpFindInteger(SnmpMakeOid(kIfIndexPrefix, row), indexes, index)) {
            indexOfRow[row] = index;
        }
    }
    return indexOfRow;
}

bool SnmpInterfaceMacFromValues(std::map<unsigned, int> const& indexOfRow,
                                std::vector<SnmpVb> const& results, unsigned char (&mac)[6]) {
    SnmpResultIndex const columns(results);
    for (auto const& [row, index] : indexOfRow) {
        auto const suffix = static_cast<unsigned>(index);
        int type = 0;
        std::vector<unsigned char> address;
        if (!SnmpFindInteger(SnmpMakeOid(kIfTypePrefix, suffix), columns, type) ||
            !SnmpFindOctets(SnmpMakeOid(kIfPhysAddressPrefix, suffix), columns, address) ||
            type != kIfTypeEthernetCsmacd) {
            continue;
        }
        if (address.size() != sizeof mac) return false;
        std::memcpy(mac, address.data(), sizeof mac);
        return true;
    }
    return false;
}

bool SnmpGetInterfaceMacAddress(DeviceAccessSettings const& settings, unsigned char (&mac)[6]) {
    if (GetPrinterAddress(settings).empty()) return false;
    int count = 0;
    if (!SnmpGetInteger(settings, kIfNumberOid, count)) return false;
    unsigned const rows = SnmpInterfaceRows(count);
    if (rows == 0) return false;

    std::vector<SnmpRequestItem> items;
    std::vector<SnmpVb> results;
    for (unsigned row = 1; row <= rows; ++row) {
        SnmpAddRequest(items, SnmpMakeOid(kIfIndexPrefix, row), 4);
    }
    // A row whose reply went missing could hide the first Ethernet row.
    if (!SnmpGetValues(settings, items, results)) return false;
    std::map<unsigned, int> const indexOfRow = SnmpInterfaceIndexesFromValues(rows, results);

    items.clear();
    results.clear();
    for (auto const& [row, index] : indexOfRow) {
        auto const suffix = static_cast<unsigned>(index);
        SnmpAddRequest(items, SnmpMakeOid(kIfTypePrefix, suffix), 4);
        SnmpAddRequest(items, SnmpMakeOid(kIfPhysAddressPrefix, suffix), 8);
    }
    if (!SnmpGetValues(settings, items, results)) return false;
    return SnmpInterfaceMacFromValues(indexOfRow, results, mac);
}
