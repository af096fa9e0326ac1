#include "device/snmp_binding.h"
#include "device/snmp_access.h"

#include <gtest/gtest.h>

namespace {

SnmpVb Integer(std::string oid, std::int64_t value) {
    SnmpVb binding;
    binding.oid = std::move(oid);
    binding.syntax = kSnmpSyntaxInteger;
    binding.integer = value;
    return binding;
}

SnmpVb Octets(std::string oid, std::vector<unsigned char> bytes) {
    SnmpVb binding;
    binding.oid = std::move(oid);
    binding.syntax = kSnmpSyntaxOctets;
    binding.octets = std::move(bytes);
    return binding;
}

SnmpVb Text(std::string oid, std::string const& text) {
    return Octets(std::move(oid), std::vector<unsigned char>(text.begin(), text.end()));
}

TEST(SnmpLookup, TheFirstMatchingBindingDecides) {
    std::vector<SnmpVb> const results = {Text("1.3.1", "x"), Integer("1.3.1", 5),
                                         Integer("1.3.2", 7)};
    int value = -1;
    EXPECT_FALSE(SnmpFindInteger("1.3.1", results, value));
    EXPECT_EQ(value, -1) << "output untouched";
    EXPECT_TRUE(SnmpFindInteger("1.3.2", results, value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(SnmpFindInteger("1.3.3", results, value));
    EXPECT_FALSE(SnmpFindInteger("1.3.02", results, value)) << "texts, not numbers, compare";
}

TEST(SnmpLookup, InvalidBindingsAreSkipped) {
    SnmpVb unknown = Integer("1.3.1", 1);
    unknown.syntax = kSnmpSyntaxNone;
    SnmpVb noOid = Integer("", 2);
    std::vector<SnmpVb> const results = {unknown, noOid, Integer("1.3.1", 3)};
    int value = 0;
    EXPECT_TRUE(SnmpFindInteger("1.3.1", results, value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(SnmpFindInteger("", results, value));
}

TEST(SnmpLookup, ReadersCheckTheSyntax) {
    struct Case {
        char const* name;
        SnmpVb binding;
        bool integer;
        bool text;
    };
    SnmpVb gauge = Integer("1.3.1", 5);
    gauge.syntax = kSnmpSyntaxGauge;
    SnmpVb null = Integer("1.3.1", 0);
    null.syntax = kSnmpSyntaxNull;
    SnmpVb noSuch = Integer("1.3.1", 0);
    noSuch.syntax = kSnmpSyntaxNoSuchInstance;
    Case const cases[] = {
        {"integer", Integer("1.3.1", -5), true, false},
        {"wider than 32 bits", Integer("1.3.1", 1ll << 40), false, false},
        {"gauge", gauge, false, false},
        {"octets", Text("1.3.1", "5"), false, true},
        {"null", null, false, false},
        {"no such instance", noSuch, false, false},
        {"oversized octets", Octets("1.3.1", std::vector<unsigned char>(8192, 'a')), false, false},
    };
    for (Case const& c : cases) {
        std::vector<SnmpVb> const results = {c.binding};
        int value = 0;
        std::string text;
        std::vector<unsigned char> bytes;
        EXPECT_EQ(SnmpFindInteger("1.3.1", results, value), c.integer) << c.name;
        EXPECT_EQ(SnmpFindText("1.3.1", results, 20, text), c.text) << c.name;
        EXPECT_EQ(SnmpFindOctets("1.3.1", results, bytes), c.text) << c.name;
    }
}

TEST(SnmpLookup, TextEndsAtTheFirstZeroButIsNotCutToItsSize) {
    std::vector<SnmpVb> const results = {
        Octets("1.3.1", {'A', 'B', 0, 'C', 'D'}), Text("1.3.2", std::string(300, 'x')),
        Octets("1.3.3", {0, 1, 2, 3, 4, 5}), Octets("1.3.4", std::vector<unsigned char>(20, 9))};
    std::string text = "kept:";
    EXPECT_TRUE(SnmpFindText("1.3.1", results, 20, text));
    EXPECT_EQ(text, "kept:AB");
    text.clear();
    EXPECT_TRUE(SnmpFindText("1.3.2", results, 20, text));
    EXPECT_EQ(text.size(), 300u);
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(SnmpFindOctets("1.3.3", results, bytes));
    EXPECT_EQ(bytes, (std::vector<unsigned char>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(SnmpFindOctets("1.3.4", results, bytes));
    EXPECT_EQ(bytes.size(), 20u);
}

// The index answers every lookup as the walk over the vector does.
TEST(SnmpLookup, IndexAgreesWithTheWalk) {
    SnmpVb invalid = Integer("1.3.4", 9);
    invalid.syntax = kSnmpSyntaxNone;
    std::vector<SnmpVb> const results = {Text("1.3.1", "x"),  Integer("1.3.1", 5),
                                         Integer("1.3.2", 7), invalid,
                                         Integer("1.3.4", 4), Octets("1.3.5", {'A', 0, 'B'})};
    SnmpResultIndex const index(results);
    for (char const* oid : {"1.3.1", "1.3.2", "1.3.3", "1.3.4", "1.3.5", ""}) {
        int byWalk = -1;
        int byIndex = -1;
        EXPECT_EQ(SnmpFindInteger(oid, results, byWalk), SnmpFindInteger(oid, index, byIndex))
            << oid;
        EXPECT_EQ(byWalk, byIndex) << oid;
        std::string textByWalk;
        std::string textByIndex;
        EXPECT_EQ(SnmpFindText(oid, results, 20, textByWalk),
                  SnmpFindText(oid, index, 20, textByIndex))
            << oid;
        EXPECT_EQ(textByWalk, textByIndex);
        std::vector<unsigned char> bytesByWalk;
        std::vector<unsigned char> bytesByIndex;
        EXPECT_EQ(SnmpFindOctets(oid, results, bytesByWalk),
                  SnmpFindOctets(oid, index, bytesByIndex))
            << oid;
        EXPECT_EQ(bytesByWalk, bytesByIndex);
    }
}

TEST(SnmpCollect, KeepsOnlyTheWantedOidAtItsPositionOnce) {
    std::vector<SnmpOidPair> const pairs = {
        {"1.3.5", "1.3.4"}, {"1.3.5", "1.3.4"}, {"1.3.9", "1.3.8"}, {"1.3.12", "1.3.11"}};
    SnmpVb invalid = Integer("1.3.12", 1);
    invalid.syntax = kSnmpSyntaxNone;
    std::vector<SnmpVb> const bindings = {
        Integer("1.3.5", 2),
        Integer("1.3.5", 3),  // a repeat
        Integer("1.3.9", 5),
        invalid,
    };
    std::vector<SnmpVb> results = {Integer("1.2", 0)};
    EXPECT_TRUE(SnmpCollectResponse(0, bindings, results, pairs));
    ASSERT_EQ(results.size(), 3u) << "appended, never cleared";
    EXPECT_EQ(results[1].integer, 2);
    EXPECT_EQ(results[2].oid, "1.3.9");
    EXPECT_EQ(results[2].integer, 5);

    struct Case {
        char const* name;
        long errorStatus;
        std::vector<SnmpVb> bindings;
        bool answers;
        std::size_t kept;
    } const kCases[] = {
        {"no binding", 0, {}, false, 0},
        {"an error status, whatever the values", 5, bindings, false, 0},
        {"fewer bindings than requests", 0, {Integer("1.3.5", 2), Integer("1.3.5", 3)}, false, 0},
        {"a wanted OID at another position is not its answer",
         0,
         {Integer("1.3.9", 5), Integer("1.3.7", 4), Integer("1.3.5", 2), Integer("1.3.12", 6)},
         true,
         1},
        {"the objects are absent: the agent's next ones answer, none is kept",
         0,
         {Integer("1.3.6", 1), Integer("1.3.6", 1), Integer("1.3.10", 2), Integer("1.3.13", 3)},
         true,
         0},
        {"every binding names an OID before the one sent: no answer",
         0,
         {Integer("1.3.3", 1), Integer("1.3.2", 1), Integer("1.3.7", 2), Integer("1.3.10", 3)},
         false,
         0},
        {"the one binding that answers has no valid value",
         0,
         {Integer("1.3.3", 1), Integer("1.3.2", 1), Integer("1.3.7", 2), invalid},
         true,
         0},
    };
    for (Case const& c : kCases) {
        std::vector<SnmpVb> collected;
        EXPECT_EQ(SnmpCollectResponse(c.errorStatus, c.bindings, collected, pairs), c.answers)
            << c.name;
        EXPECT_EQ(collected.size(), c.kept) << c.name;
    }
}

}  // namespace
