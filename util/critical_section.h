#pragma once
// The library's lock: a recursive mutex that may be constructed more than once and from more than
// one thread (a static section can be reached before its unit's static initialisation has run).
//
// A section is never torn down: static destructors of other units may still enter it while the
// program exits, so the type is trivially destructible and its mutex lives until the process ends.

#include <pthread.h>

class TvCriticalSection {
public:
    // Initialises the mutex exactly once per initialisation word (a zero-initialised static
    // `long`); a null word leaves the section unusable.
    explicit TvCriticalSection(long volatile* initWord);
    TvCriticalSection(const TvCriticalSection&) = delete;
    TvCriticalSection& operator=(const TvCriticalSection&) = delete;

    void Enter();
    void Leave();

    // Atomic compare-and-swap with full barrier: true when the word held oldValue and now holds
    // newValue.
    [[nodiscard]] static bool Call3(long oldValue, long newValue, long volatile* word);
    // Atomic increment with full barrier; returns the new value.
    static long Call1(long volatile* word);

private:
    pthread_mutex_t m_mutex;
};

// Holds a section entered for its own lifetime.
class TvCriticalSectionLocker {
public:
    explicit TvCriticalSectionLocker(TvCriticalSection& section);
    ~TvCriticalSectionLocker();
    TvCriticalSectionLocker(const TvCriticalSectionLocker&) = delete;
    TvCriticalSectionLocker& operator=(const TvCriticalSectionLocker&) = delete;

private:
    TvCriticalSection* m_pSection;
};
