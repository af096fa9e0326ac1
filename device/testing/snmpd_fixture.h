#pragma once
// A real snmpd on a free loopback port, for the device tests and benchmarks: generated
// configuration (a community, SNMPv3 users, fixed objects), a private temporary folder for
// its state and log, run in the foreground and stopped by its process id.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "util/testing/temp_dir.h"

struct SnmpdUser {
    std::string name;
    std::string authPassword;  // empty: no authentication
    std::string privPassword;  // empty: no privacy
};

// One fixed object: "integer", "octet_str", "gauge", "counter"... and its value as snmpd's
// configuration writes it.
struct SnmpdObject {
    std::string oid;
    std::string type;
    std::string value;
};

SnmpdObject SnmpdInteger(std::string oid, long long value);
SnmpdObject SnmpdOctets(std::string oid, std::vector<unsigned char> const& bytes);
SnmpdObject SnmpdText(std::string oid, std::string const& text);

struct SnmpdConfig {
    std::string community;
    std::vector<SnmpdUser> users;
    std::vector<SnmpdObject> objects;
};

class SnmpdFixture {
public:
    // Null, with the reason in `why`, when snmpd is not installed or does not start.
    static std::unique_ptr<SnmpdFixture> Start(SnmpdConfig const& config, std::string* why);
    ~SnmpdFixture();
    SnmpdFixture(SnmpdFixture const&) = delete;
    SnmpdFixture& operator=(SnmpdFixture const&) = delete;

    unsigned short Port() const { return m_port; }
    // snmpd also listens on ::1 (the machine may have no IPv6 loopback).
    bool HasIpv6() const { return m_ipv6; }
    std::string const& Folder() const { return m_folder.Path(); }
    // The requests snmpd logged so far.
    std::size_t RequestCount() const;

private:
    SnmpdFixture() = default;
    [[nodiscard]] bool Launch(SnmpdConfig const& config, bool ipv6, std::string* why);
    void Stop();

    TvTestTempDir const m_folder{"corvalith-snmpd"};
    unsigned short m_port = 0;
    bool m_ipv6 = false;
    int m_pid = -1;
};

// The snmpd program, or an empty text when it is not installed.
std::string SnmpdProgram();
