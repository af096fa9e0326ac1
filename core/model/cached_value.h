#pragma once
// A value computed once per process on first use: the first caller computes it under the given
// critical section and publishes it with a flag; later callers take no lock.

#include <atomic>

#include "util/critical_section.h"

template <typename T>
class PdCachedValue {
public:
    constexpr PdCachedValue() = default;

    // The value, filled by `fill(T&)` on the first call of the process.
    template <typename Fill>
    T const& Get(TvCriticalSection& section, Fill&& fill) {
        if (m_bInited.load(std::memory_order_acquire)) return m_value;
        TvCriticalSectionLocker lock(section);
        if (!m_bInited.load(std::memory_order_relaxed)) {
            fill(m_value);
            m_bInited.store(true, std::memory_order_release);
        }
        return m_value;
    }

    // The next Get fills the value afresh.
    void Forget() { m_bInited.store(false, std::memory_order_release); }

private:
    std::atomic<bool> m_bInited{false};
    T m_value{};
};
