/*
 * Wakes queues listed in a temporary printer address file, which the code finds through an
 * environment variable, and counts what arrives at a local UDP socket. SetUp aims the targets at
 * that socket. After each call Received drains it, so the next case starts with an empty queue.
 */
#include "filter/wake_up_printer.h"

#include "core/model/printer_address_file.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "util/testing/temp_dir.h"

namespace {

// Wakes queues whose printers are "reached" through a datagram socket on the loopback: the
// broadcast address is 127.0.0.1 and no interface is used.
class WakeUpPrinter : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string path =
            m_dir.Write("printers",
                        "Sleepy=00:1A:2B:3C:4D:5E\nNoAddress=00:00:00:00:00:00\n"
                        "Caf\xC3\xA9=00:1A:2B:3C:4D:5F\n");
        ASSERT_FALSE(path.empty());
        setenv(kPdPrinterAddressFileVariable, path.c_str(), 1);

        m_fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is left at zero, so the kernel picks a free one; getsockname then reads it back
        // for the targets.
        ASSERT_EQ(bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        socklen_t length = sizeof address;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        // Without this, recv would block once the queue is empty and Received would never return.
        fcntl(m_fd, F_SETFL, O_NONBLOCK);

        m_targets.broadcast.limitedBroadcast = "127.0.0.1";
        m_targets.broadcast.interfaces = [] { return TvInterfaceList_t{}; };
        m_targets.standardPorts = {ntohs(address.sin_port), 0};
        m_targets.hasIpv4 = [] { return true; };
    }
    void TearDown() override {
        close(m_fd);
        unsetenv(kPdPrinterAddressFileVariable);
    }
    // The last byte of the address in every packet received, one entry per packet.
    std::string Received() const {
        std::string lastBytes;
        unsigned char packet[256];
        for (ssize_t n; (n = recv(m_fd, packet, sizeof packet, 0)) > 0;) {
            // A Wake-on-LAN packet is six 0xFF bytes and sixteen copies of the six-byte address, 6
            // + 96 = 102, so index 101 is the address's last byte. Another size shows as a
            // question mark.
            lastBytes += n == 102 ? static_cast<char>(packet[101]) : '?';
        }
        return lastBytes;
    }

    TvTestTempDir const m_dir{"pdwake"};
    // Stays -1 if SetUp stops before the socket is made; TearDown still runs then, and close
    // merely fails.
    int m_fd = -1;
    TvWakeOnLanTargets m_targets;
};

TEST_F(WakeUpPrinter, SendsOnlyToAStoredAddress) {
    // A stored address must draw ten packets. The endings 5E and 5F tell the two entries apart,
    // and the accented name is found only if the wide string becomes the file's UTF-8 bytes.
    struct Case {
        const wchar_t* queue;
        std::string received;
    } const kCases[] = {
        {L"Sleepy", std::string(10, '\x5E')},
        {L"Caf\u00E9", std::string(10, '\x5F')},
        {L"NoAddress", ""},
        {L"Unknown", ""},
        {L"", ""},
        {nullptr, ""},
    };
    for (const auto& c : kCases) {
        PdWakeUpPrinter(c.queue, m_targets);
        EXPECT_EQ(Received(), c.received);
    }
}

}  // namespace
