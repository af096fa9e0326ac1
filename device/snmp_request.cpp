#include "device/snmp_request.h"

#include "util/string_convert.h"

#include <algorithm>
#include <cstring>

std::string SnmpGetPreviousOid(char const* text) {
    if (text == nullptr) return {};
    char const* dot = std::strrchr(text, '.');
    if (dot == nullptr) return {};
    unsigned int last = 0;
    if (!TvConvertFromString(std::string(dot + 1), last) || last == 0) return {};
    return std::string(text, dot + 1) + TvConvertToString(last - 1);
}

SnmpRequestItem::SnmpRequestItem(std::string oidText, std::uint64_t size)
    : oid(std::move(oidText)), getNextOid(SnmpGetPreviousOid(oid.c_str())), valueSize(size) {}

bool SnmpIsValidOidPair(SnmpOidPair const* pair) {
    return pair != nullptr && !pair->first.empty() && !pair->second.empty() &&
           pair->first != pair->second;
}

bool SnmpIsValidRequest(SnmpRequestItem const* item) {
    if (item == nullptr || item->valueSize == 0 || item->valueSize > kSnmpMaxValueSize) {
        return false;
    }
    SnmpOidPair const pair(item->oid, item->getNextOid);
    return SnmpIsValidOidPair(&pair);
}

void SnmpAddRequest(std::vector<SnmpRequestItem>& items, std::string const& oid,
                    std::uint64_t valueSize) {
    items.emplace_back(oid, valueSize);
}

bool SnmpIsBatchReady(SnmpRequestBatch const* batch) {
    return batch != nullptr && batch->lock != nullptr && batch->results != nullptr &&
           batch->pendingCount != nullptr;
}

std::uint64_t SnmpBatchWeight(SnmpRequestItem const& item) {
    auto const subIds = [](std::string const& text) -> std::uint64_t {
        return text.empty()
                   ? 0
                   : static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '.')) + 1;
    };
    return std::max({std::uint64_t{4}, item.valueSize, std::uint64_t{item.oid.size()},
                     std::uint64_t{item.getNextOid.size()}, subIds(item.oid),
                     subIds(item.getNextOid)});
}

std::vector<SnmpRequestBatch> SnmpCutBatches(std::vector<SnmpRequestItem> const& items) {
    std::vector<SnmpRequestBatch> batches;
    if (items.empty()) return batches;
    batches.emplace_back();
    std::uint64_t weight = 0;
    auto const close = [&] {
        batches.emplace_back();
        weight = 0;
    };
    for (std::size_t i = 0; i < items.size();) {
        SnmpRequestItem const& item = items[i];
        std::vector<SnmpOidPair>& pairs = batches.back().oidPairs;
        if (!pairs.empty() && weight > kSnmpBatchMaxWeight) {
            close();
            continue;
        }
        if (!SnmpIsValidRequest(&item)) {
            ++i;
            continue;
        }
        weight += SnmpBatchWeight(item);
        if (pairs.size() == kSnmpBatchMaxItems ||
            (!pairs.empty() && weight > kSnmpBatchMaxWeight)) {
            close();
            continue;  // the item goes to the next batch
        }
        pairs.emplace_back(item.oid, item.getNextOid);
        ++i;
    }
    return batches;
}
