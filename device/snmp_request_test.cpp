#include "device/snmp_request.h"

#include <gtest/gtest.h>

namespace {

TEST(SnmpRequest, PreviousOidCountsTheLastPartDown) {
    struct Case {
        char const* oid;
        char const* previous;
    };
    for (Case const c : {
             Case{"1.3.6.1.2.1.2.2.1.6.2", "1.3.6.1.2.1.2.2.1.6.1"},
             Case{"1.3.6.1.2.1.2.2.1.6.10", "1.3.6.1.2.1.2.2.1.6.9"},
             Case{"1.3.6.1.2.1.1.3.0", ""},
             Case{"13", ""},
             Case{"1.3.6.", ""},
             Case{"1.3.x", ""},
         }) {
        EXPECT_EQ(SnmpGetPreviousOid(c.oid), c.previous) << c.oid;
    }
    EXPECT_EQ(SnmpGetPreviousOid(nullptr), "");
}

TEST(SnmpRequest, ValidityOfItems) {
    struct Case {
        char const* oid;
        std::uint64_t size;
        bool valid;
    };
    for (Case const c : {
             Case{"1.3.6.1.2.1.2.2.1.6.2", 1, true},
             Case{"1.3.6.1.2.1.2.2.1.6.2", 8191, true},
             Case{"1.3.6.1.2.1.2.2.1.6.2", 0, false},
             Case{"1.3.6.1.2.1.2.2.1.6.2", 8192, false},
             Case{"1.3.6.1.2.1.1.3.0", 4, false},
             Case{"", 4, false},
         }) {
        SnmpRequestItem const item(c.oid, c.size);
        EXPECT_EQ(SnmpIsValidRequest(&item), c.valid) << c.oid << " size " << c.size;
    }
    EXPECT_FALSE(SnmpIsValidRequest(nullptr));
    SnmpOidPair const same("1.3.5", "1.3.5");
    EXPECT_FALSE(SnmpIsValidOidPair(&same));
    EXPECT_FALSE(SnmpIsValidOidPair(nullptr));
}

TEST(SnmpRequest, BatchIsReadyOnlyWithItsThreePointers) {
    SnmpRequestBatch batch;
    EXPECT_FALSE(SnmpIsBatchReady(&batch));
    std::recursive_mutex lock;
    std::vector<SnmpVb> results;
    std::uint64_t pending = 0;
    batch.lock = &lock;
    batch.results = &results;
    EXPECT_FALSE(SnmpIsBatchReady(&batch));
    batch.pendingCount = &pending;
    EXPECT_TRUE(SnmpIsBatchReady(&batch));
    EXPECT_FALSE(SnmpIsBatchReady(nullptr));
}

std::vector<SnmpRequestItem> Items(std::size_t count, std::uint64_t size) {
    std::vector<SnmpRequestItem> items;
    for (std::size_t i = 1; i <= count; ++i)
        SnmpAddRequest(items, "1.3.6.1.4.1." + std::to_string(i), size);
    return items;
}

std::vector<std::size_t> Sizes(std::vector<SnmpRequestBatch> const& batches) {
    std::vector<std::size_t> sizes;
    for (SnmpRequestBatch const& batch : batches) sizes.push_back(batch.oidPairs.size());
    return sizes;
}

TEST(SnmpRequest, BatchesAreCutByCountAndWeight) {
    using Sizes_t = std::vector<std::size_t>;
    EXPECT_EQ(Sizes(SnmpCutBatches(Items(120, 100))), (Sizes_t{50, 50, 20}));
    EXPECT_EQ(Sizes(SnmpCutBatches(Items(60, 512))), (Sizes_t{11, 11, 11, 11, 11, 5}));
    EXPECT_EQ(Sizes(SnmpCutBatches(Items(50, 4))), (Sizes_t{50}));
    EXPECT_EQ(Sizes(SnmpCutBatches(Items(51, 4))), (Sizes_t{50, 1}));
    EXPECT_EQ(Sizes(SnmpCutBatches({})), Sizes_t{});
}

TEST(SnmpRequest, HeavyItemsGoAloneAndInvalidOnesNeverGoOut) {
    using Sizes_t = std::vector<std::size_t>;
    std::vector<SnmpRequestItem> items = Items(2, 4);
    items.insert(items.begin() + 1, SnmpRequestItem("1.3.6.1.4.1.99", 8000));
    EXPECT_EQ(Sizes(SnmpCutBatches(items)), (Sizes_t{1, 1, 1}));

    std::vector<SnmpRequestItem> const invalid = {SnmpRequestItem("1.3.6.1.2.1.1.3.0", 4),
                                                  SnmpRequestItem("1.3.6.1.4.1.7", 0),
                                                  SnmpRequestItem("1.3.6.1.4.1.7", 8192)};
    EXPECT_EQ(Sizes(SnmpCutBatches(invalid)), Sizes_t{0}) << "one empty batch";

    std::vector<SnmpRequestItem> heavyThenInvalid = {SnmpRequestItem("1.3.6.1.4.1.99", 8000)};
    heavyThenInvalid.insert(heavyThenInvalid.end(), invalid.begin(), invalid.end());
    EXPECT_EQ(Sizes(SnmpCutBatches(heavyThenInvalid)), (Sizes_t{1, 0}));

    std::vector<SnmpRequestBatch> const mixed = SnmpCutBatches(
        {SnmpRequestItem("1.3.6.1.4.1.5", 4), invalid[0], SnmpRequestItem("1.3.6.1.4.1.6", 4)});
    ASSERT_EQ(Sizes(mixed), Sizes_t{2});
    EXPECT_EQ(mixed[0].oidPairs[1], SnmpOidPair("1.3.6.1.4.1.6", "1.3.6.1.4.1.5"));
}

TEST(SnmpRequest, WeightIsTheLargestMeasure) {
    EXPECT_EQ(SnmpBatchWeight(SnmpRequestItem("1.3", 1)), 4u);
    EXPECT_EQ(SnmpBatchWeight(SnmpRequestItem("1.3.6.1.4.1.8817253.1.1.1.5.6.2.1.24.1", 20)), 38u);
    EXPECT_EQ(SnmpBatchWeight(SnmpRequestItem("1.3.6.1.4.1.2", 200)), 200u);
}

}  // namespace
