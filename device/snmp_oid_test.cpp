#include "device/snmp_oid.h"

#include <gtest/gtest.h>

namespace {

TEST(SnmpOid, JoinPutsExactlyOneDotBetween) {
    struct Case {
        char const* prefix;
        char const* suffix;
        char const* joined;
    };
    for (Case const c : {
             Case{"1.3.6.1.", "5", "1.3.6.1.5"},
             Case{"1.3.6.1", ".5", "1.3.6.1.5"},
             Case{"1.3.6.1.", ".5", "1.3.6.1.5"},
             Case{"1.3.6.1", "5", "1.3.6.1.5"},
             Case{"1.3.6.1", "", ""},
             Case{"1.3.6.1", "5.", ""},
             Case{"", "5", ""},
             Case{nullptr, "5", ""},
         }) {
        EXPECT_EQ(SnmpJoinOid(c.prefix, c.suffix), c.joined)
            << (c.prefix ? c.prefix : "null") << " + " << c.suffix;
    }
    EXPECT_EQ(SnmpMakeOid("1.3.6.1.4.1.8817253.1.1.1.5.6.2.1.8.", 3),
              "1.3.6.1.4.1.8817253.1.1.1.5.6.2.1.8.3");
    EXPECT_EQ(SnmpMakeOid("1.3", 4294967295u), "1.3.4294967295");
}

TEST(SnmpOid, ParsesAndFormatsDottedDecimal) {
    std::vector<unsigned long> subIds;
    ASSERT_TRUE(SnmpParseOid("1.3.6.1.2.1.2.2.1.6.4294967295", subIds));
    EXPECT_EQ(subIds.back(), 4294967295ul);
    EXPECT_EQ(SnmpFormatOid(subIds.data(), subIds.size()), "1.3.6.1.2.1.2.2.1.6.4294967295");
    for (char const* bad :
         {"", "1", ".1.3", "1.3.", "1..3", "1.3a", "1.4294967296", "1.-3", "1. 3"}) {
        EXPECT_FALSE(SnmpParseOid(bad, subIds)) << bad;
    }
    std::string longest = "1";
    for (int i = 1; i < 128; ++i) longest += ".1";
    EXPECT_TRUE(SnmpParseOid(longest, subIds));
    EXPECT_FALSE(SnmpParseOid(longest + ".1", subIds));
}

}  // namespace
