#include "device/host_manager.h"

#include <gtest/gtest.h>

namespace {

using HostManager::Clock;
using namespace std::chrono_literals;

class HostCache : public ::testing::Test {
protected:
    Clock::time_point m_now = Clock::time_point(1h);
    HostManager::ScopedClockForTesting m_clock{[this] { return m_now; }};
};

TEST_F(HostCache, AFailedHostWaitsMoreThanFifteenSeconds) {
    HostManager::SetHostState("printer", false);
    struct Case {
        std::chrono::milliseconds later;
        bool canTry;
    };
    for (Case const c :
         {Case{0ms, false}, Case{15000ms, false}, Case{15001ms, true}, Case{16000ms, true}}) {
        Clock::time_point const failed = m_now;
        m_now += c.later;
        EXPECT_EQ(HostManager::CanTryHost("printer"), c.canTry) << c.later.count();
        m_now = failed;
    }
    EXPECT_TRUE(HostManager::CanTryHost("other printer"));
}

TEST_F(HostCache, KeysAreExactTexts) {
    HostManager::SetHostState("[fe80::1]", false);
    EXPECT_FALSE(HostManager::CanTryHost("[fe80::1]"));
    EXPECT_TRUE(HostManager::CanTryHost("fe80::1"));
    EXPECT_TRUE(HostManager::CanTryHost("[FE80::1]"));
}

TEST_F(HostCache, EmptyHostIsNeverTried) {
    EXPECT_FALSE(HostManager::CanTryHost(""));
    HostManager::SetHostState("", true);
    EXPECT_FALSE(HostManager::CanTryHost(""));
}

TEST_F(HostCache, ANewFailureRestartsTheWait) {
    HostManager::SetHostState("printer", false);
    m_now += 10s;
    HostManager::SetHostState("printer", false);
    m_now += 10s;
    EXPECT_FALSE(HostManager::CanTryHost("printer"));
    m_now += 6s;
    EXPECT_TRUE(HostManager::CanTryHost("printer"));
}

TEST_F(HostCache, SuccessRemovesTheEntry) {
    HostManager::SetHostState("printer", false);
    HostManager::SetHostState("printer", true);
    EXPECT_TRUE(HostManager::CanTryHost("printer"));
    HostManager::SetHostState("never failed", true);
    EXPECT_TRUE(HostManager::CanTryHost("never failed"));
}

TEST_F(HostCache, ACheckClearsTheHostAtOnceAndRecordsItsEnd) {
    HostManager::SetHostState("printer", false);
    {
        HostManager::HostCheck check("printer");
        EXPECT_TRUE(HostManager::CanTryHost("printer"));
        EXPECT_FALSE(check.SetResult(false));
    }
    EXPECT_FALSE(HostManager::CanTryHost("printer"));
    {
        HostManager::HostCheck check("printer");
        EXPECT_TRUE(check.SetResult(true));
    }
    EXPECT_TRUE(HostManager::CanTryHost("printer"));
    { HostManager::HostCheck unanswered("printer"); }
    EXPECT_FALSE(HostManager::CanTryHost("printer")) << "a check starts as failed";
}

}  // namespace
