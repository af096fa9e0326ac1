#include "device/host_manager.h"

#include "device/snmp_library.h"

#include <map>
#include <mutex>
#include <utility>

namespace HostManager {
namespace {

struct Cache {
    std::mutex lock;
    std::map<std::string, Clock::time_point> lastFailure;
    std::function<Clock::time_point()> now = [] { return Clock::now(); };
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

bool CanTryHost(std::string const& host) {
    if (host.empty()) return false;
    Cache& cache = TheCache();
    std::lock_guard<std::mutex> const hold(cache.lock);
    auto const entry = cache.lastFailure.find(host);
    return entry == cache.lastFailure.end() || cache.now() - entry->second > kRetryDelay;
}

void SetHostState(std::string const& host, bool ok) {
    Cache& cache = TheCache();
    std::lock_guard<std::mutex> const hold(cache.lock);
    if (ok) {
        cache.lastFailure.erase(host);
    } else {
        cache.lastFailure[host] = cache.now();
    }
}

ScopedClockForTesting::ScopedClockForTesting(std::function<Clock::time_point()> now) {
    Cache& cache = TheCache();
    std::lock_guard<std::mutex> const hold(cache.lock);
    cache.lastFailure.clear();
    cache.now = std::move(now);
}

ScopedClockForTesting::~ScopedClockForTesting() {
    Cache& cache = TheCache();
    std::lock_guard<std::mutex> const hold(cache.lock);
    cache.lastFailure.clear();
    cache.now = [] { return Clock::now(); };
}

HostCheck::HostCheck(std::string host) : m_host(std::move(host)) { SetHostState(m_host, true); }

HostCheck::~HostCheck() { SetHostState(m_host, m_result); }

HostCheckSnmp::HostCheckSnmp(std::string host) : HostCheck(std::move(host)) {
    SnmpLibraryStartup();
}

}  // namespace HostManager
