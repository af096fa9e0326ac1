#include "util/stop_watch.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using std::chrono::milliseconds;

// Only lower bounds: a loaded machine may take longer, never shorter.
TEST(TvStopWatch, StartModes) {
    EXPECT_EQ(TvStopWatch(0).GetElapsedMs(), 0u);
    EXPECT_EQ(TvStopWatch(2).GetElapsedMs(), 0u);

    TvStopWatch running(1);
    std::this_thread::sleep_for(milliseconds(20));
    EXPECT_GE(running.GetElapsedMs(), 20u);
}

TEST(TvStopWatch, TotalAddsEveryMeasuredInterval) {
    TvStopWatch watch(0);
    for (int i = 0; i < 2; ++i) {
        watch.Start();
        std::this_thread::sleep_for(milliseconds(50));
        watch.Stop();
    }
    const uint64_t total = watch.GetElapsedMs();
    EXPECT_GE(total, 100u);

    // Reading a stopped watch changes nothing; stopping it again measures again.
    EXPECT_EQ(watch.GetElapsedMs(), total);
    std::this_thread::sleep_for(milliseconds(20));
    watch.Stop();
    EXPECT_GE(watch.GetElapsedMs(), total + 20);
}

}  // namespace
