#include "device/snmp_interface_mac.h"

#include "device/snmp_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

TEST(SnmpInterfaceMac, RowsAreCapped) {
    struct Case {
        int count;
        unsigned rows;
    };
    for (Case const c : {Case{INT_MIN, 0}, Case{-3, 0}, Case{0, 0}, Case{1, 1}, Case{4, 4},
                         Case{kSnmpMaxInterfaceRows + 1, kSnmpMaxInterfaceRows},
                         Case{INT_MAX, kSnmpMaxInterfaceRows}}) {
        EXPECT_EQ(SnmpInterfaceRows(c.count), c.rows) << c.count;
    }
}

TEST(SnmpInterfaceMac, IndexesOfTheAskedRows) {
    std::vector<SnmpVb> const replies = {
        SnmpVb{"1.3.6.1.2.1.2.2.1.1.1", kSnmpSyntaxInteger, 1, {}},
        SnmpVb{"1.3.6.1.2.1.2.2.1.1.2", kSnmpSyntaxOctets, 0, {5}},     // not an integer
        SnmpVb{"1.3.6.1.2.1.2.2.1.1.3", kSnmpSyntaxInteger, -7, {}},    // kept as the agent gave it
        SnmpVb{"1.3.6.1.2.1.2.2.1.1.9", kSnmpSyntaxInteger, 9, {}},     // beyond the rows asked for
        SnmpVb{"1.3.6.1.2.1.2.2.1.10.1", kSnmpSyntaxInteger, 10, {}}};  // another column
    std::map<unsigned, int> const expected = {{1, 1}, {3, -7}};
    EXPECT_EQ(SnmpInterfaceIndexesFromValues(4, replies), expected);
    EXPECT_TRUE(SnmpInterfaceIndexesFromValues(0, replies).empty());
}

TEST(SnmpInterfaceMac, FirstEthernetRowGivesTheAddress) {
    std::vector<unsigned char> const first = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    std::vector<unsigned char> const second = {0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB};
    std::vector<unsigned char> const untouched(6, 0xEE);
    struct Case {
        char const* name;
        std::map<unsigned, int> indexOfRow;
        std::vector<SnmpVb> replies;
        bool found;
        std::vector<unsigned char> mac;
    };
    Case const kCases[] = {
        {"loopback first, then Ethernet",
         {{1, 1}, {2, 5}},
         {SnmpVb{"1.3.6.1.2.1.2.2.1.3.1", kSnmpSyntaxInteger, 24, {}},
          SnmpVb{"1.3.6.1.2.1.2.2.1.6.1", kSnmpSyntaxOctets, 0, {}},
          SnmpVb{"1.3.6.1.2.1.2.2.1.3.5", kSnmpSyntaxInteger, 6, {}},
          SnmpVb{"1.3.6.1.2.1.2.2.1.6.5", kSnmpSyntaxOctets, 0, first}},
         true,
         first},
        {"row order, not index order",
         {{1, 9}, {2, 2}},
         {SnmpVb{"1.3.6.1.2.1.2.2.1.3.2", kSnmpSyntaxInteger, 6, {}},
          SnmpVb{"1.3.6.1.2.1.2.2.1.6.2", kSnmpSyntaxOctets, 0, first},
          SnmpVb{"1.3.6.1.2.1.2.2.1.3.9", kSnmpSyntaxInteger, 6, {}},
          SnmpVb{"1.3.6.1.2.1.2.2.1.6.9", kSnmpSyntaxOctets, 0, second}},
         true,
         second},
        {"an Ethernet row without an address is passed over",
         {{1, 1}, {2, 2}},
         {SnmpVb{"1.3.6.1.2.1.2.2.1.3.1", kSnmpSyntaxInteger, 6, {}},
          SnmpVb{"1.3.6.1.2.1.2.2.1.3.2", kSnmpSyntaxInteger, 6, {}},
          SnmpVb{"1.3.6.1.2.1.2.2.1.6.2", kSnmpSyntaxOctets, 0, second}},
         true,
         second},
        {"first Ethernet address of eight bytes",
         {{1, 1}, {2, 2}},
         {SnmpVb{"1.3.6.1.2.1.2.2.1.3.1", kSnmpSyntaxInteger, 6, {}},
          SnmpVb{"1.3.6.1.2.1.2.2.1.6.1", kSnmpSyntaxOctets, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
          SnmpVb{"1.3.6.1.2.1.2.2.1.3.2", kSnmpSyntaxInteger, 6, {}},
          SnmpVb{"1.3.6.1.2.1.2.2.1.6.2", kSnmpSyntaxOctets, 0, second}},
         false,
         untouched},
        {"negative index",
         {{1, -1}},
         {SnmpVb{"1.3.6.1.2.1.2.2.1.3.4294967295", kSnmpSyntaxInteger, 6, {}},
          SnmpVb{"1.3.6.1.2.1.2.2.1.6.4294967295", kSnmpSyntaxOctets, 0, first}},
         true,
         first},
        {"no Ethernet row",
         {{1, 1}},
         {SnmpVb{"1.3.6.1.2.1.2.2.1.3.1", kSnmpSyntaxInteger, 24, {}},
          SnmpVb{"1.3.6.1.2.1.2.2.1.6.1", kSnmpSyntaxOctets, 0, first}},
         false,
         untouched},
        {"no rows", {}, {}, false, untouched},
    };
    for (Case const& c : kCases) {
        unsigned char mac[6];
        std::copy(untouched.begin(), untouched.end(), mac);
        EXPECT_EQ(SnmpInterfaceMacFromValues(c.indexOfRow, c.replies, mac), c.found) << c.name;
        EXPECT_EQ(std::vector<unsigned char>(mac, mac + 6), c.mac) << c.name;
    }
}

}  // namespace
