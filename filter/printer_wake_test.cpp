/*
 * Runs ReadPrinterMacAddress over one temporary address file with a table of queues, then over a
 * path that does not exist.
 */
#include "filter/printer_wake.h"

#include <gtest/gtest.h>

#include "filter/filter_test_util.h"

namespace {

TEST(ReadPrinterMacAddressTest, FirstLineOfTheQueue) {
    // Queue has two lines and Que is only a prefix of it, so a whole-name match is needed.
    TemporaryFile const file(
        "comment without equals\nOther=00:00:00:00:00:01\nQueue=00:1B:2C:A0:FF:07\n"
        "Queue=11:11:11:11:11:11\nBad=not a mac\nQueue2=\n");
    TvMacAddress const none{};
    struct Case {
        char const* queue;
        bool found;
        TvMacAddress mac;
    } const kCases[] = {
        {"Queue", true, {0x00, 0x1B, 0x2C, 0xA0, 0xFF, 0x07}},
        {"Other", true, {0, 0, 0, 0, 0, 1}},
        {"Bad", true, none},
        {"Queue2", true, none},
        {"Que", false, none},
        {"", false, none},
        {"Missing", false, none},
    };
    for (auto const& c : kCases) {
        // Starts nonzero, so the zero address expected of failing cases proves it was cleared.
        TvMacAddress mac{1, 2, 3, 4, 5, 6};
        EXPECT_EQ(ReadPrinterMacAddress(file.Path(), c.queue, mac), c.found) << c.queue;
        EXPECT_EQ(mac, c.mac) << c.queue;
    }
    TvMacAddress mac{};
    EXPECT_FALSE(ReadPrinterMacAddress("/nonexistent/file", "Queue", mac));
}

}  // namespace
