#include "util/critical_section.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <new>
#include <thread>
#include <type_traits>
#include <vector>

namespace {

// Another thread's attempt to enter: true once it got in (and left again).
class Contender {
public:
    explicit Contender(TvCriticalSection& section)
        : m_thread([this, &section] {
              section.Enter();
              m_bEntered = true;
              section.Leave();
          }) {}
    bool Finish() {
        m_thread.join();
        return m_bEntered;
    }
    bool EnteredYet() const { return m_bEntered; }

private:
    std::atomic<bool> m_bEntered{false};
    std::thread m_thread;
};

}  // namespace

TEST(CriticalSection, SecondConstructionKeepsTheMutex) {
    long volatile word = 0;
    alignas(TvCriticalSection) unsigned char storage[sizeof(TvCriticalSection)];
    auto* section = new (storage) TvCriticalSection(&word);
    EXPECT_EQ(word, 2);
    section->Enter();
    // Constructing again (a unit reached before its static initialisation) must not reset a
    // mutex that is held.
    section = new (storage) TvCriticalSection(&word);
    EXPECT_EQ(word, 2);
    section->Enter();
    section->Leave();
    Contender other(*section);
    section->Leave();
    EXPECT_TRUE(other.Finish());
}

TEST(CriticalSection, ConcurrentConstructionInitialisesOnce) {
    for (int round = 0; round < 50; ++round) {
        long volatile word = 0;
        alignas(TvCriticalSection) unsigned char storage[sizeof(TvCriticalSection)];
        std::atomic<int> seenBelowTwo{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([&] {
                auto* section = new (storage) TvCriticalSection(&word);
                if (word != 2) ++seenBelowTwo;
                section->Enter();
                section->Leave();
            });
        }
        for (auto& t : threads) t.join();
        EXPECT_EQ(word, 2);
        EXPECT_EQ(seenBelowTwo, 0);
    }
}

TEST(CriticalSection, RecursiveEntryNeedsAsManyLeaves) {
    static long s_word;
    static TvCriticalSection s_section(&s_word);
    s_section.Enter();
    s_section.Enter();
    Contender other(s_section);
    s_section.Leave();
    std::this_thread::yield();
    EXPECT_FALSE(other.EnteredYet());
    s_section.Leave();
    EXPECT_TRUE(other.Finish());
}

TEST(CriticalSection, LockerHeldThroughOwningPointer) {
    static long s_word;
    static TvCriticalSection s_section(&s_word);

    std::unique_ptr<TvCriticalSectionLocker> none;
    EXPECT_TRUE(Contender(s_section).Finish());

    auto held = std::make_unique<TvCriticalSectionLocker>(s_section);
    Contender other(s_section);
    std::this_thread::yield();
    EXPECT_FALSE(other.EnteredYet());
    held.reset();
    EXPECT_TRUE(other.Finish());
}

TEST(CriticalSection, SurvivesStaticDestruction) {
    // Static destructors that run after a section's unit was torn down may still enter it.
    EXPECT_TRUE(std::is_trivially_destructible_v<TvCriticalSection>);
}
