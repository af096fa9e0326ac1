#pragma once
// A millisecond stop watch on the steady clock, so that changes of the wall clock
// never shorten or stretch a measured wait.

#include <chrono>
#include <cstdint>

class TvStopWatch {
public:
    // A start mode of 1 starts the watch at once; any other value leaves it stopped.
    explicit TvStopWatch(int startMode);

    void Start();
    // Adds the time since the last start or measurement to the total and stops.
    void Stop();
    // Stopped: the total of the measured intervals. Running: the time since the
    // last start or measurement, without changing the watch.
    uint64_t GetElapsedMs() const;

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_start{};
    Clock::duration m_total{};
    bool m_running = false;
};
