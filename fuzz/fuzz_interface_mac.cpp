// Any interface count and any replies to the interface table's gets as the steps that turn them
// into the printer's MAC address: bindings of any syntax and value at the index, type and
// address columns (and beside them). At most the capped rows get an index, a found address is
// the 6-byte address of an Ethernet row's index, a failure leaves the output untouched, and
// nothing is undefined behaviour.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "device/snmp_access.h"
#include "device/snmp_interface_mac.h"
#include "device/snmp_oid.h"

namespace {

constexpr char const* kColumns[] = {"1.3.6.1.2.1.2.2.1.1.", "1.3.6.1.2.1.2.2.1.3.",
                                    "1.3.6.1.2.1.2.2.1.6.", "1.3.6.1.2.1.2.2.1.2."};
constexpr SnmpSyntax_e kSyntaxes[] = {kSnmpSyntaxInteger, kSnmpSyntaxOctets, kSnmpSyntaxNull,
                                      kSnmpSyntaxGauge, kSnmpSyntaxNone};

// Mostly the small numbers of rows, indexes and types, sometimes any value.
std::int64_t Integer(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0:
            return input.ConsumeIntegralInRange(-2, 12);
        case 1:
            return input.ConsumeIntegral<std::int32_t>();
        default:
            return input.ConsumeIntegral<std::int64_t>();
    }
}

std::vector<SnmpVb> Replies(FuzzedDataProvider& input) {
    std::vector<SnmpVb> results;
    for (int n = input.ConsumeIntegralInRange(0, 40); n > 0 && input.remaining_bytes() > 0; --n) {
        SnmpVb binding;
        binding.oid =
            SnmpMakeOid(input.PickValueInArray(kColumns), static_cast<unsigned>(Integer(input)));
        binding.syntax = input.PickValueInArray(kSyntaxes);
        binding.integer = Integer(input);
        binding.octets =
            input.ConsumeBytes<unsigned char>(input.ConsumeIntegralInRange<std::size_t>(0, 10));
        results.push_back(binding);
    }
    return results;
}

bool IsEthernetAddress(std::map<unsigned, int> const& indexOfRow,
                       std::vector<SnmpVb> const& results, unsigned char const (&mac)[6]) {
    for (auto const& [row, index] : indexOfRow) {
        std::string const suffix = std::to_string(static_cast<unsigned>(index));
        bool ethernet = false;
        bool address = false;
        for (SnmpVb const& binding : results) {
            ethernet = ethernet || (binding.oid == "1.3.6.1.2.1.2.2.1.3." + suffix &&
                                    binding.syntax == kSnmpSyntaxInteger && binding.integer == 6);
            address = address || (binding.oid == "1.3.6.1.2.1.2.2.1.6." + suffix &&
                                  binding.octets.size() == 6 &&
                                  std::memcmp(binding.octets.data(), mac, 6) == 0);
        }
        if (ethernet && address) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    unsigned const rows = SnmpInterfaceRows(static_cast<int>(Integer(input)));
    if (rows > static_cast<unsigned>(kSnmpMaxInterfaceRows)) std::abort();
    std::vector<SnmpVb> const indexReplies = Replies(input);
    std::map<unsigned, int> const indexOfRow = SnmpInterfaceIndexesFromValues(rows, indexReplies);
    if (indexOfRow.size() > rows) std::abort();
    for (auto const& [row, index] : indexOfRow)
        if (row < 1 || row > rows) std::abort();

    std::vector<SnmpVb> const columnReplies = Replies(input);
    unsigned char const initial[6] = {0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5};
    unsigned char mac[6];
    std::memcpy(mac, initial, sizeof mac);
    if (SnmpInterfaceMacFromValues(indexOfRow, columnReplies, mac)) {
        if (!IsEthernetAddress(indexOfRow, columnReplies, mac)) std::abort();
    } else if (std::memcmp(mac, initial, sizeof mac) != 0) {
        std::abort();
    }
    return 0;
}
