#pragma once
// A loopback UDP relay in front of the test snmpd that passes only the first requests it gets
// and drops every later one, so that a test sees an agent that stops answering part-way, and
// may change each reply on its way back, so that a test sees an agent that answers wrongly.

#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

class SnmpLossyRelay {
public:
    using ReplyEdit = std::function<void(std::vector<unsigned char>&)>;

    // Relays to the agent on 127.0.0.1:`agentPort`; Port() is 0 when no socket could be made.
    SnmpLossyRelay(unsigned short agentPort, std::size_t passedRequests,
                   ReplyEdit editReply = nullptr);
    ~SnmpLossyRelay();
    SnmpLossyRelay(SnmpLossyRelay const&) = delete;
    SnmpLossyRelay& operator=(SnmpLossyRelay const&) = delete;

    unsigned short Port() const { return m_port; }
    // The requests dropped so far.
    std::size_t Dropped() const { return m_dropped; }

private:
    void Run();

    int m_clientSide = -1;
    int m_agentSide = -1;
    unsigned short m_port = 0;
    std::size_t m_passLimit;
    ReplyEdit m_editReply;
    std::atomic<std::size_t> m_dropped{0};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
