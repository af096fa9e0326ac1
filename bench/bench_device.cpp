// The generic SNMP get of 500 objects from a real snmpd on loopback (SNMPv1 and SNMPv3 with
// privacy), and the lookups of 1,000 objects in a result vector of 1,000 bindings.
#include "device/host_manager.h"
#include "device/snmp_access.h"
#include "device/snmp_oid.h"
#include "device/testing/snmpd_fixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Times two steps of reading a device: fetching objects over SNMP and finding values among the
// results. For the fetch, the daemon's objects and the request list are built from this same
// prefix and the same row numbers, so what is asked for exists. The lookup benchmarks need no
// daemon; they make their bindings in memory and run the same searches, once on the plain vector
// and once through an index.
constexpr char const* kDeviceOidPrefix = "1.3.6.1.4.1.8817253.9.1.";
constexpr unsigned kObjects = 500;

std::vector<SnmpRequestItem> Items(unsigned count) {
    std::vector<SnmpRequestItem> items;
    for (unsigned row = 1; row <= count; ++row)
        SnmpAddRequest(items, SnmpMakeOid(kDeviceOidPrefix, row), 4);
    return items;
}

// Fills in the credentials for both protocol versions whichever is chosen; v3 decides only
// snmpVersion. The community, user name and passwords must match those given to the daemon in the
// fetch benchmark.
DeviceAccessSettings Settings(unsigned short port, bool v3) {
    DeviceAccessSettings settings;
    settings.deviceAddress = "127.0.0.1";
    settings.snmpPort = port;
    settings.snmpVersion = v3 ? kDeviceSnmpV3 : kDeviceSnmpV1;
    settings.SetSnmpV12ReadCommunityName("bench");
    settings.snmpV3SecurityLevel = kDeviceSnmpAuthPriv;
    settings.SetSnmpV3ReadUserName("benchuser");
    settings.SetSnmpV3ReadUserAuthPw("bench-auth-1");
    settings.SetSnmpV3ReadUserPrivPw("bench-priv-1");
    return settings;
}

void BM_SnmpGetValues500FromSnmpd(benchmark::State& state) {
    SnmpdConfig config;
    config.community = "bench";
    config.users = {{"benchuser", "bench-auth-1", "bench-priv-1"}};
    for (unsigned row = 1; row <= kObjects; ++row) {
        config.objects.push_back(SnmpdInteger(SnmpMakeOid(kDeviceOidPrefix, row), row));
    }
    std::string why;
    // The fixture is held until the function returns, so it outlasts all the gets in the loop. A
    // null result means the start failed, with the reason in why.
    std::unique_ptr<SnmpdFixture> const snmpd = SnmpdFixture::Start(config, &why);
    if (snmpd == nullptr) {
        state.SkipWithError(why.c_str());
        return;
    }
    // Argument 0 selects SNMPv1 and 1 selects SNMPv3.
    DeviceAccessSettings const settings = Settings(snmpd->Port(), state.range(0) != 0);
    std::vector<SnmpRequestItem> const items = Items(kObjects);
    for (auto _ : state) {
        // A new vector for each pass, so the size check below counts the results of this get
        // alone.
        std::vector<SnmpVb> results;
        // The count is checked besides the return value, so a get that brings back other than 500
        // results ends the run with an error instead of a time.
        if (!SnmpGetValues(settings, items, results) || results.size() != kObjects) {
            state.SkipWithError("not every object arrived");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kObjects);
}
BENCHMARK(BM_SnmpGetValues500FromSnmpd)
    ->ArgName("v3")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// One integer binding per row, and the rows' OID texts.
std::vector<SnmpVb> IntegerResults(unsigned count, std::vector<std::string>& oids) {
    std::vector<SnmpVb> results;
    for (unsigned row = 1; row <= count; ++row) {
        SnmpVb binding;
        binding.oid = SnmpMakeOid(kDeviceOidPrefix, row);
        binding.syntax = kSnmpSyntaxInteger;
        binding.integer = row;
        results.push_back(binding);
        // Grows in step with results, so oids[i] names the binding at results[i]. The caller's
        // vector isn't cleared here and has to come in empty.
        oids.push_back(binding.oid);
    }
    return results;
}

void BM_SnmpFindInteger1000In1000(benchmark::State& state) {
    std::vector<std::string> oids;
    std::vector<SnmpVb> const results = IntegerResults(1000, oids);
    for (auto _ : state) {
        long long sum = 0;
        for (std::string const& oid : oids) {
            // Set to 0 for each lookup, so a miss can't add the value of the previous row again.
            int value = 0;
            // A missing row counts as 0.
            (void)SnmpFindInteger(oid, results, value);
            // With all rows found the sum is 1 + 2 + ... + 1000 = 500,500.
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 1000);
}
BENCHMARK(BM_SnmpFindInteger1000In1000)->Unit(benchmark::kMicrosecond);

// The readers' way: the results indexed once, then looked up.
void BM_SnmpFindInteger1000In1000Indexed(benchmark::State& state) {
    std::vector<std::string> oids;
    std::vector<SnmpVb> const results = IntegerResults(1000, oids);
    for (auto _ : state) {
        // Built inside the timed loop, so the cost of indexing is part of the result and is shared
        // by the 1000 lookups that follow.
        SnmpResultIndex const index(results);
        long long sum = 0;
        for (std::string const& oid : oids) {
            int value = 0;
            // A missing row counts as 0.
            (void)SnmpFindInteger(oid, index, value);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    // Counts lookups, not index builds, so the item rate compares directly with that of the
    // benchmark without an index.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 1000);
}
BENCHMARK(BM_SnmpFindInteger1000In1000Indexed)->Unit(benchmark::kMicrosecond);

}  // namespace
