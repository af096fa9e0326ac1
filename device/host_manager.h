#pragma once
// The host-failure cache shared by every exchange with the printer (SNMP, HTTP, SOAP): a
// printer that did not answer is not contacted again for 15 seconds, so an unreachable
// printer costs one time-out rather than one per request.
//
// Wrap each exchange in a HostCheck (HostCheckSnmp for SNMP): ask CanTryHost first, make the
// check, SetResult with what the exchange achieved; the check's end records the outcome.
// The key is the host text exactly as GetPrinterAddress returns it.

#include <chrono>
#include <functional>
#include <string>

namespace HostManager {

// Failures are timed on a steady clock, so a change of the wall clock never shortens or
// stretches the wait.
using Clock = std::chrono::steady_clock;
inline constexpr std::chrono::milliseconds kRetryDelay{15000};

// False for an empty host and for a host whose last failure is kRetryDelay or less ago.
bool CanTryHost(std::string const& host);
// ok removes the host's entry; a failure stores the current time as its last failure.
void SetHostState(std::string const& host, bool ok);

// Replaces the cache's clock for its lifetime (tests); the cache is emptied on both ends.
class ScopedClockForTesting {
public:
    explicit ScopedClockForTesting(std::function<Clock::time_point()> now);
    ~ScopedClockForTesting();
    ScopedClockForTesting(ScopedClockForTesting const&) = delete;
    ScopedClockForTesting& operator=(ScopedClockForTesting const&) = delete;
};

// One exchange with the printer. Making it removes any recorded failure of the host; its end
// records success (no entry) or failure (the current time) as SetResult last said.
class HostCheck {
public:
    explicit HostCheck(std::string host);
    ~HostCheck();
    HostCheck(HostCheck const&) = delete;
    HostCheck& operator=(HostCheck const&) = delete;

    // Stores and returns the flag, so that callers can decide whether to go on.
    bool SetResult(bool flag) { return m_result = flag; }
    std::string const& Host() const { return m_host; }

private:
    std::string m_host;
    bool m_result = false;
};

// The check of an SNMP exchange; it also makes sure the SNMP library is set up (quietly).
class HostCheckSnmp : public HostCheck {
public:
    explicit HostCheckSnmp(std::string host);
};

}  // namespace HostManager
