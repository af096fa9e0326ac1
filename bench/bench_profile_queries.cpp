// The printer's profile tables read from a real snmpd on loopback, every row of each scan
// present: a full colour-profile rebuild (100 tone curves, 50 colour configurations, 256
// profiles) and a paper-profile scan (500 profiles of ten columns).
#include "device/host_manager.h"
#include "device/profile_queries.h"
#include "device/testing/snmpd_fixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::string const kProfileOidPrefix = "1.3.6.1.4.1.8817253.1.1.1.";

void Add(SnmpdConfig& config, std::string const& suffix, long long value) {
    config.objects.push_back(SnmpdInteger(kProfileOidPrefix + suffix, value));
}
void AddText(SnmpdConfig& config, std::string const& suffix, std::string const& text) {
    config.objects.push_back(SnmpdText(kProfileOidPrefix + suffix, text));
}

// The part both printers share. The community must be the same name that Settings gives the
// client, or the daemon will not answer its requests.
SnmpdConfig Printer() {
    SnmpdConfig config;
    config.community = "bench";
    Add(config, "5.6.1.0", 0);  // the status object
    return config;
}

// Three tables whose rows count from 1, with the row number as the last part of each OID. That
// makes 100 * 2 + 50 * 4 + 256 * 4 = 1424 objects besides the status object.
SnmpdConfig ColorPrinter() {
    SnmpdConfig config = Printer();
    for (int r = 1; r <= 100; ++r) {
        std::string const row = std::to_string(r);
        Add(config, "1.6.16.1.1.1.1." + row, r);
        AddText(config, "1.6.16.1.1.2.1." + row, "Tone curve " + row);
    }
    for (int r = 1; r <= 50; ++r) {
        std::string const row = std::to_string(r);
        Add(config, "1.6.5.16.1.1.1." + row, r);
        Add(config, "1.6.5.16.1.2.1." + row, r == 1 ? 3 : 1);
        Add(config, "1.6.5.16.1.3.1." + row, 0);
        AddText(config, "1.6.5.16.1.4.1." + row, "Configuration " + row);
    }
    // Dealt out in turn by r % 5: row 1 takes {1, 6}, row 5 takes {1, 10}, and row 256 takes {1,
    // 6} again.
    int const classes[][2] = {{1, 10}, {1, 6}, {4, 10}, {4, 6}, {3, 6}};
    for (int r = 1; r <= 256; ++r) {
        std::string const row = std::to_string(r);
        Add(config, "1.6.13.1.1.1.1." + row, r);
        AddText(config, "1.6.13.1.1.3.1." + row, "Profile " + row);
        Add(config, "1.6.13.1.1.5.1." + row, classes[r % 5][0]);
        Add(config, "1.6.13.1.1.6.1." + row, classes[r % 5][1]);
    }
    return config;
}

// Column 1 holds the row number and columns 2 to 11 the data, so 500 rows make 5500 objects
// besides the status object.
SnmpdConfig PaperPrinter() {
    SnmpdConfig config = Printer();
    for (int r = 1; r <= 500; ++r) {
        std::string const row = std::to_string(r);
        // Column 4 of row 7 gives "1.6.17.1.1.4.1.7".
        auto column = [&](int c) { return "1.6.17.1.1." + std::to_string(c) + ".1." + row; };
        Add(config, "1.6.17.1.1.1.1." + row, r);
        AddText(config, column(2), "Paper profile " + row);
        Add(config, column(3), 12);
        AddText(config, column(11), "Colour " + row);
        for (int c = 4; c <= 8; ++c) Add(config, column(c), 1);
        Add(config, column(9), 210000);
        Add(config, column(10), 297000);
    }
    return config;
}

DeviceAccessSettings Settings(unsigned short port) {
    DeviceAccessSettings settings;
    settings.deviceAddress = "127.0.0.1";
    settings.snmpPort = port;
    settings.snmpVersion = kDeviceSnmpV1;
    settings.SetSnmpV12ReadCommunityName("bench");
    return settings;
}

// Starts one daemon for the whole run, outside the timed loop, and keeps it alive until the
// function returns. `read` gets the settings that reach it and returns false when its result is
// incomplete.
template <typename Read>
void RunAgainst(benchmark::State& state, SnmpdConfig const& config, Read read) {
    std::string why;
    std::unique_ptr<SnmpdFixture> const snmpd = SnmpdFixture::Start(config, &why);
    if (snmpd == nullptr) {
        state.SkipWithError(why.c_str());
        return;
    }
    HostManager::ScopedClockForTesting const clock([] { return HostManager::Clock::now(); });
    DeviceAccessSettings const settings = Settings(snmpd->Port());
    for (auto _ : state) {
        if (!read(settings)) {
            state.SkipWithError("the rows did not arrive");
            // SkipWithError only marks the run as failed; the loop has to be left by hand.
            break;
        }
    }
}

void BM_ColorProfileRebuildFromSnmpd(benchmark::State& state) {
    RunAgainst(state, ColorPrinter(), [](DeviceAccessSettings const& settings) {
        // A new list for every read, so that rows of an earlier read cannot make up the count. All
        // three tables land in this one list, 406 entries, and a single lost row fails the
        // benchmark.
        PdColorProfiles_t profiles;
        return SnmpGetColorProfiles(settings, profiles) && profiles.size() == 100 + 50 + 256;
    });
}
BENCHMARK(BM_ColorProfileRebuildFromSnmpd)->Unit(benchmark::kMillisecond);

void BM_PaperProfileScanFromSnmpd(benchmark::State& state) {
    RunAgainst(state, PaperPrinter(), [](DeviceAccessSettings const& settings) {
        PdPaperProfiles_t profiles;
        return SnmpGetPaperProfiles(settings, profiles) && profiles.size() == 500;
    });
}
BENCHMARK(BM_PaperProfileScanFromSnmpd)->Unit(benchmark::kMillisecond);

}  // namespace
