#include "device/snmp_access.h"

#include "device/host_manager.h"
#include "device/snmp_endpoint.h"
#include "device/snmp_library.h"
#include "device/snmp_oid.h"
#include "util/stop_watch.h"

#include <net-snmp/library/large_fd_set.h>
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <algorithm>
#include <memory>

namespace {

// The printer's status object; any integer there means the printer answers.
constexpr char const* kDeviceCheckOid = "1.3.6.1.4.1.8817253.1.1.1.5.6.1.0";

constexpr unsigned long kEventSliceMs = 500;
constexpr unsigned long kWaitPerRequestMs = 2000;
constexpr unsigned long kMinWaitMs = 500;
constexpr unsigned long kMaxWaitMs = 60000;
// Requests in flight at once: enough to keep the agent busy, few enough that neither side's
// receive buffer overflows, which would drop requests until their retransmission seconds later.
constexpr std::uint64_t kRequestsInFlight = 8;

struct PduDeleter {
    void operator()(snmp_pdu* pdu) const { snmp_free_pdu(pdu); }
};
using PduPtr = std::unique_ptr<snmp_pdu, PduDeleter>;

int GetNextCallback(int operation, snmp_session*, int, snmp_pdu* pdu, void* magic) {
    auto* batch = static_cast<SnmpRequestBatch*>(magic);
    // A retransmission is no end; the end of the socket only frees what is outstanding.
    bool const ends = operation == NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE ||
                      operation == NETSNMP_CALLBACK_OP_TIMED_OUT ||
                      operation == NETSNMP_CALLBACK_OP_SEND_FAILED ||
                      operation == NETSNMP_CALLBACK_OP_SEC_ERROR;
    if (batch == nullptr || !ends || !SnmpIsBatchReady(batch)) return 1;
    std::lock_guard<std::recursive_mutex> const hold(*batch->lock);
    if (*batch->pendingCount > 0) --*batch->pendingCount;
    if (operation == NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE && pdu != nullptr &&
        !SnmpCollectResponse(pdu->errstat, SnmpBindingsOf(pdu->variables), *batch->results,
                             batch->oidPairs) &&
        batch->failed != nullptr) {
        *batch->failed = true;
    }
    return 1;
}

std::vector<std::string> GetNextOids(SnmpRequestBatch const& batch) {
    std::vector<std::string> oids;
    oids.reserve(batch.oidPairs.size());
    for (SnmpOidPair const& pair : batch.oidPairs) oids.push_back(pair.second);
    return oids;
}

// Lets the library handle what arrives or times out within `limitMs`.
void ProcessEvents(void* handle, unsigned long limitMs) {
    int count = 0;
    int block = 1;  // no time-out of our own: the library gives its next one
    timeval wait{};
    netsnmp_large_fd_set readable;
    netsnmp_large_fd_set_init(&readable, FD_SETSIZE);
    snmp_sess_select_info2(handle, &count, &readable, &wait, &block);
    timeval const limit{static_cast<time_t>(limitMs / 1000),
                        static_cast<suseconds_t>(limitMs % 1000 * 1000)};
    if (block != 0 || timercmp(&limit, &wait, <)) wait = limit;
    int const ready = netsnmp_large_fd_set_select(count, &readable, nullptr, nullptr, &wait);
    if (ready > 0) {
        snmp_sess_read2(handle, &readable);
    } else if (ready == 0) {
        snmp_sess_timeout(handle);
    }
    netsnmp_large_fd_set_cleanup(&readable);
}

// A GET-NEXT is answered by the object asked for or, when that is absent, by the next one the
// agent has (or an end of its view at the OID sent): never by an OID before the one sent.
bool AnswersGetNext(SnmpVb const& binding, SnmpOidPair const& pair) {
    if (binding.oid == pair.first) return true;
    std::vector<unsigned long> got;
    std::vector<unsigned long> sent;
    return SnmpParseOid(binding.oid, got) && SnmpParseOid(pair.second, sent) && got >= sent;
}

}  // namespace

bool SnmpCollectResponse(long errorStatus, std::vector<SnmpVb> const& bindings,
                         std::vector<SnmpVb>& results, std::vector<SnmpOidPair> const& pairs) {
    if (errorStatus != SNMP_ERR_NOERROR || bindings.empty() || bindings.size() != pairs.size())
        return false;
    results.reserve(results.size() + bindings.size());
    std::string const* previous = nullptr;
    bool answered = false;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        SnmpVb const& binding = bindings[i];
        answered = answered || AnswersGetNext(binding, pairs[i]);
        if (binding.oid != pairs[i].first || !SnmpVbIsValid(binding)) continue;
        if (previous != nullptr && *previous == binding.oid) continue;
        previous = &binding.oid;
        results.push_back(binding);
    }
    return answered;
}

bool SnmpGet(DeviceAccessSettings const& settings, std::string const& wanted,
             std::vector<SnmpVb>& bindings) {
    std::string const host = GetPrinterAddress(settings);
    if (!HostManager::CanTryHost(host)) return false;
    std::unique_ptr<SnmpEndpoint> const endpoint = SnmpOpenEndpoint(settings, 1);
    if (endpoint == nullptr) return false;

    std::lock_guard<std::mutex> const exchange(SnmpExchangeLock());
    HostManager::HostCheckSnmp check(host);
    SnmpSocket const socket(*endpoint);
    if (!socket.IsOpen()) return check.SetResult(false);

    snmp_pdu* request = SnmpNewRequest(SNMP_MSG_GET, {wanted});
    SnmpSetPduSecurity(request, settings);
    std::vector<SnmpVb> const requested = SnmpBindingsOf(request->variables);
    snmp_pdu* reply = nullptr;
    int const status = snmp_sess_synch_response(socket.Handle(), request, &reply);
    PduPtr const owned(reply);
    check.SetResult(status != STAT_TIMEOUT);
    // Nothing sent, or nothing received: no binding to speak of.
    if (status != STAT_SUCCESS || reply == nullptr) return false;
    bindings = SnmpBindingsOf(reply->variables);
    // An error status, or bindings that are not the requested ones in their order, answer
    // nothing.
    bool const answers =
        !bindings.empty() && reply->errstat == SNMP_ERR_NOERROR &&
        std::equal(bindings.begin(), bindings.end(), requested.begin(), requested.end(),
                   [](SnmpVb const& got, SnmpVb const& asked) { return got.oid == asked.oid; });
    if (!answers) bindings = requested;
    return !bindings.empty();
}

bool SnmpGetInteger(DeviceAccessSettings const& settings, std::string const& wanted, int& value) {
    std::vector<SnmpVb> bindings;
    return SnmpGet(settings, wanted, bindings) && SnmpVbGetInteger(bindings.front(), value);
}

bool SnmpCheckDevice(DeviceAccessSettings const& settings) {
    std::string const host = GetPrinterAddress(settings);
    if (host.empty()) return false;
    int status = 0;
    if (SnmpGetInteger(settings, kDeviceCheckOid, status)) return true;
    HostManager::SetHostState(host, false);
    return false;
}

bool SnmpGetValues(DeviceAccessSettings const& settings, std::vector<SnmpRequestItem> const& items,
                   std::vector<SnmpVb>& results) {
    std::string const host = GetPrinterAddress(settings);
    if (!HostManager::CanTryHost(host)) return false;
    std::vector<SnmpRequestBatch> batches = SnmpCutBatches(items);
    if (batches.empty()) return true;
    std::unique_ptr<SnmpEndpoint> const endpoint = SnmpOpenEndpoint(settings, batches.size());
    if (endpoint == nullptr) return false;

    // The lock and the counter outlive the socket, whose end may still call back.
    std::recursive_mutex lock;
    std::uint64_t pending = 0;
    bool unanswered = false;  // a reply that was an error or answered another request
    std::lock_guard<std::mutex> const exchange(SnmpExchangeLock());
    HostManager::HostCheckSnmp check(host);
    auto socket = std::make_unique<SnmpSocket>(*endpoint);
    if (!socket->IsOpen()) return check.SetResult(false);

    auto const newRequest = [&settings](SnmpRequestBatch const& batch) {
        snmp_pdu* request = SnmpNewRequest(SNMP_MSG_GETNEXT, GetNextOids(batch));
        SnmpSetPduSecurity(request, settings);
        return request;
    };
    bool ok = false;
    bool missing = false;  // a request that was due went unanswered
    if (batches.size() == 1) {
        SnmpRequestBatch const& batch = batches.front();
        if (!batch.oidPairs.empty()) {
            snmp_pdu* reply = nullptr;
            int const status =
                snmp_sess_synch_response(socket->Handle(), newRequest(batch), &reply);
            PduPtr const owned(reply);
            if (status == STAT_SUCCESS && reply != nullptr) {
                ok = true;
                missing = !SnmpCollectResponse(reply->errstat, SnmpBindingsOf(reply->variables),
                                               results, batch.oidPairs);
            } else {
                ok = true;  // something went out: the host is not stamped as failed
                missing = true;
            }
        }
    } else {
        std::size_t next = 0;
        auto const sendMore = [&] {
            while (next < batches.size()) {
                {
                    std::lock_guard<std::recursive_mutex> const hold(lock);
                    if (pending >= kRequestsInFlight) return;
                }
                SnmpRequestBatch& batch = batches[next++];
                if (batch.oidPairs.empty()) continue;
                batch.lock = &lock;
                batch.results = &results;
                batch.pendingCount = &pending;
                batch.failed = &unanswered;
                snmp_pdu* request = newRequest(batch);
                bool sent;
                {
                    std::lock_guard<std::recursive_mutex> const hold(lock);
                    sent = snmp_sess_async_send(socket->Handle(), request, GetNextCallback,
                                                &batch) != 0;
                    if (sent) ++pending;
                }
                if (!sent) snmp_free_pdu(request);
                ok = ok || sent;
                missing = missing || !sent;
            }
        };
        auto const due = static_cast<unsigned long>(
            std::count_if(batches.begin(), batches.end(),
                          [](SnmpRequestBatch const& batch) { return !batch.oidPairs.empty(); }));
        unsigned long const budget =
            std::clamp<unsigned long>(due * kWaitPerRequestMs, kMinWaitMs, kMaxWaitMs);
        unsigned long waited = 0;
        sendMore();
        while (true) {
            {
                std::lock_guard<std::recursive_mutex> const hold(lock);
                if (pending == 0 && next == batches.size()) {
                    ok = true;
                    break;
                }
            }
            if (waited >= budget) {
                missing = true;
                break;
            }
            TvStopWatch watch(1);
            ProcessEvents(socket->Handle(), std::min(kEventSliceMs, budget - waited));
            watch.Stop();
            waited += std::max<unsigned long>(watch.GetElapsedMs(), 1);
            sendMore();
        }
    }
    check.SetResult(ok);
    // Outstanding requests end with the socket, before the batches they point to.
    socket.reset();
    return ok && !missing && !unanswered;
}
