// Request lists of any OID texts and value sizes: the predecessor OID, the validity test and
// the cutting into batches. Every valid item goes out exactly once, in order, and a batch holds
// at most 50 items and 6143 weight units unless it holds one item alone.
#include "device/snmp_oid.h"
#include "device/snmp_request.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<SnmpRequestItem> items;
    while (input.remaining_bytes() > 0 && items.size() < 400) {
        std::uint64_t const valueSize = input.ConsumeBool()
                                            ? input.ConsumeIntegralInRange<std::uint64_t>(0, 9000)
                                            : input.ConsumeIntegral<std::uint64_t>();
        std::string const oid = input.ConsumeRandomLengthString(80);
        SnmpRequestItem const item(oid, valueSize);
        std::vector<unsigned long> subIds;
        if (SnmpIsValidRequest(&item) && SnmpParseOid(oid, subIds) &&
            !SnmpParseOid(item.getNextOid, subIds)) {
            std::abort();
        }
        items.push_back(item);
    }

    std::vector<SnmpRequestItem> valid;
    for (SnmpRequestItem const& item : items) {
        if (SnmpIsValidRequest(&item)) valid.push_back(item);
    }
    std::vector<SnmpRequestBatch> const batches = SnmpCutBatches(items);
    if (items.empty() != batches.empty()) std::abort();
    std::size_t next = 0;
    for (SnmpRequestBatch const& batch : batches) {
        if (batch.oidPairs.size() > kSnmpBatchMaxItems) std::abort();
        std::uint64_t weight = 0;
        for (SnmpOidPair const& pair : batch.oidPairs) {
            if (next == valid.size()) std::abort();
            SnmpRequestItem const& item = valid[next++];
            if (pair != SnmpOidPair(item.oid, item.getNextOid)) std::abort();
            weight += SnmpBatchWeight(item);
        }
        if (batch.oidPairs.size() > 1 && weight > kSnmpBatchMaxWeight) std::abort();
    }
    if (next != valid.size()) std::abort();
    return 0;
}
