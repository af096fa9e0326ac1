// Agent replies as the device layer sees them: any list of bindings (any OID, syntax and value)
// goes through the copy out of the SNMP library, the collection into a result vector and the
// lookups. Only a reply of the request's shape can be collected, one that is not keeps nothing,
// only wanted OIDs may be kept, and no value may exceed its bound.
#include "device/snmp_access.h"
#include "device/snmp_binding.h"
#include "device/snmp_endpoint.h"
#include "device/snmp_oid.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr oid kBase[] = {1, 3, 6, 1, 4, 1, 8817253};

std::vector<oid> SmallOid(FuzzedDataProvider& input) {
    std::vector<oid> name(std::begin(kBase), std::end(kBase));
    name.push_back(input.ConsumeIntegralInRange<oid>(0, 4));
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<SnmpOidPair> pairs;
    for (int n = input.ConsumeIntegralInRange(0, 4); n > 0; --n) {
        std::vector<oid> const name = SmallOid(input);
        std::string const text = SnmpFormatOid(name.data(), name.size());
        pairs.emplace_back(text, text + "0");
    }

    netsnmp_variable_list* list = nullptr;
    for (int n = input.ConsumeIntegralInRange(0, 40); n > 0 && input.remaining_bytes() > 0; --n) {
        std::vector<oid> name;
        if (input.ConsumeBool()) {
            name = SmallOid(input);
        } else {
            for (int k = input.ConsumeIntegralInRange(0, 140); k > 0; --k) {
                name.push_back(input.ConsumeIntegral<std::uint32_t>());
            }
        }
        auto const type = input.ConsumeIntegral<u_char>();
        std::vector<u_char> const value = input.ConsumeBytes<u_char>(
            input.ConsumeIntegralInRange<std::size_t>(0, input.ConsumeBool() ? 9000 : 16));
        snmp_varlist_add_variable(&list, name.empty() ? nullptr : name.data(), name.size(), type,
                                  value.empty() ? nullptr : value.data(), value.size());
    }
    std::vector<SnmpVb> const bindings = SnmpBindingsOf(list);
    snmp_free_varbind(list);

    std::vector<SnmpVb> results;
    long const errorStatus = input.ConsumeBool() ? 0 : input.ConsumeIntegral<long>();
    bool const collected = SnmpCollectResponse(errorStatus, bindings, results, pairs);
    // A reply of the request's shape may still answer nothing (OIDs before the ones sent).
    bool const mayAnswer = errorStatus == 0 && !bindings.empty() && bindings.size() == pairs.size();
    if ((collected && !mayAnswer) || (!collected && !results.empty()) ||
        results.size() > bindings.size())
        std::abort();
    for (std::size_t i = 0; i < results.size(); ++i) {
        SnmpVb const& kept = results[i];
        bool const wanted = std::any_of(pairs.begin(), pairs.end(), [&](SnmpOidPair const& pair) {
            return pair.first == kept.oid;
        });
        if (!wanted || !SnmpVbIsValid(kept)) std::abort();
        if (i > 0 && results[i - 1].oid == kept.oid) std::abort();
    }
    std::vector<SnmpVb> const& kept = results;
    for (std::vector<SnmpVb> const* vector : {&bindings, &kept}) {
        for (SnmpOidPair const& pair : pairs) {
            int integer = 0;
            // A missing or odd value is no fault here; the target asks only that it holds up.
            (void)SnmpFindInteger(pair.first, *vector, integer);
            std::string text;
            if (SnmpFindText(pair.first, *vector, 20, text) && text.size() > kSnmpMaxValueSize) {
                std::abort();
            }
            std::vector<unsigned char> bytes;
            if (SnmpFindOctets(pair.first, *vector, bytes) && bytes.size() > kSnmpMaxValueSize) {
                std::abort();
            }
        }
    }
    return 0;
}
