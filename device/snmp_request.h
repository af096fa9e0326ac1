#pragma once
// What an SNMP reader asks for (SnmpRequestItem) and how SnmpGetValues groups the items into
// get-next requests (SnmpRequestBatch).

#include "device/snmp_binding.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// The OID with its last sub-identifier one less: a get-next of it answers the OID itself when
// that object exists. Empty for a null text, a text without "." or whose last part is not a
// number or is 0.
std::string SnmpGetPreviousOid(char const* text);

// (oid, getNextOid)
using SnmpOidPair = std::pair<std::string, std::string>;

struct SnmpRequestItem {
    SnmpRequestItem(std::string oidText, std::uint64_t size);

    std::string oid;          // the wanted object
    std::string getNextOid;   // what the get-next request carries; empty when there is none
    std::uint64_t valueSize;  // the largest value the caller expects, 1 to kSnmpMaxValueSize
};

// Both texts non-empty and different.
bool SnmpIsValidOidPair(SnmpOidPair const* pair);
// A value size from 1 to kSnmpMaxValueSize and a valid pair; others are never sent.
bool SnmpIsValidRequest(SnmpRequestItem const* item);
void SnmpAddRequest(std::vector<SnmpRequestItem>& items, std::string const& oid,
                    std::uint64_t valueSize);

// One get-next request. The three pointers belong to the SnmpGetValues call that sends it
// and are set just before the send.
struct SnmpRequestBatch {
    // Recursive: the library may call back from inside a send made under it.
    std::recursive_mutex* lock = nullptr;    // guards *pendingCount and *results
    std::vector<SnmpVb>* results = nullptr;  // the caller's result vector
    std::uint64_t* pendingCount = nullptr;   // asynchronous requests still outstanding
    bool* failed = nullptr;                  // set by a reply that answers nothing
    std::vector<SnmpOidPair> oidPairs;       // the items' pairs, in item order
};

bool SnmpIsBatchReady(SnmpRequestBatch const* batch);

// At most 50 items and 6143 weight units a batch, or a single item of any weight.
inline constexpr std::size_t kSnmpBatchMaxItems = 50;
inline constexpr std::uint64_t kSnmpBatchMaxWeight = 6143;

// The largest of 4, the value size, the lengths of both OID texts and their sub-identifier
// counts: a bound on the item's share of a request and its reply.
std::uint64_t SnmpBatchWeight(SnmpRequestItem const& item);
// Cuts the items into batches in item order, skipping invalid ones. A list that holds items
// but no valid one gives one empty batch, and so does a tail of invalid items behind an item
// that filled its batch alone: empty batches count for the mode and time-outs but send
// nothing. An empty list gives no batch.
std::vector<SnmpRequestBatch> SnmpCutBatches(std::vector<SnmpRequestItem> const& items);
