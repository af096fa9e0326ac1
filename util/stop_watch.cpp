#include "util/stop_watch.h"

namespace {

uint64_t Milliseconds(std::chrono::steady_clock::duration d) {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(d).count()) /
           1000;
}

}  // namespace

TvStopWatch::TvStopWatch(int startMode) {
    if (startMode == 1) Start();
}

void TvStopWatch::Start() {
    m_running = true;
    m_start = Clock::now();
}

void TvStopWatch::Stop() {
    const Clock::time_point now = Clock::now();
    m_total += now - m_start;
    m_start = now;
    m_running = false;
}

uint64_t TvStopWatch::GetElapsedMs() const {
    if (!m_running) return Milliseconds(m_total);
    return Milliseconds(Clock::now() - m_start);
}
