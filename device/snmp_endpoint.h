#pragma once
// The SNMP endpoint of the printer and the socket of one exchange, over Net-SNMP's
// single-session API. Used by the SNMP operations of this folder; callers above the device
// layer use snmp_access.h.

#include "device/device_access_settings.h"
#include "device/snmp_binding.h"

#include <memory>
#include <string>
#include <vector>

struct snmp_session;
struct snmp_pdu;
struct variable_list;

// The printer's address: the version and the address text (host and port, an IPv6 literal in
// brackets).
struct SnmpTarget {
    unsigned char version = kDeviceSnmpV1;
    std::string address;
};

// "host:port"; an IPv6 literal (a host holding ":") is put in brackets unless it already is.
std::string SnmpAddressText(std::string const& host, unsigned short port);
// The address is a bracketed IPv6 literal with a port ("[fe80::1]:161").
bool SnmpTargetIsIpv6(SnmpTarget const& target);

// Time-outs and retries by the number of batches an exchange sends.
struct SnmpTiming {
    int retries;
    long timeoutMs;
};
SnmpTiming SnmpTimingForBatches(std::size_t batchCount);

// What one exchange needs besides the socket: the target and the library's session template
// with credentials, security level, time-out and retries.
class SnmpEndpoint {
public:
    ~SnmpEndpoint();
    SnmpEndpoint(SnmpEndpoint const&) = delete;
    SnmpEndpoint& operator=(SnmpEndpoint const&) = delete;

    SnmpTarget const& Target() const { return m_target; }
    snmp_session& Session() const { return *m_session; }
    std::string const& UserName() const { return m_userName; }

private:
    friend std::unique_ptr<SnmpEndpoint> SnmpOpenEndpoint(DeviceAccessSettings const&, std::size_t);
    SnmpEndpoint();

    SnmpTarget m_target;
    std::string m_peerName;
    std::string m_userName;
    std::string m_community;
    std::unique_ptr<snmp_session> m_session;
};

// Null when no printer is known, the version is neither 0 nor 1, or the library refuses a
// password that the security level needs (shorter than 8 characters): nothing is sent then.
std::unique_ptr<SnmpEndpoint> SnmpOpenEndpoint(DeviceAccessSettings const& settings,
                                               std::size_t batchCount);

// The PDU's security level (1 none, 2 authentication, 3 with privacy, from
// DtSnmpV3SecurityLevel) and context name; set on every PDU, also with SNMPv1.
void SnmpSetPduSecurity(snmp_pdu* pdu, DeviceAccessSettings const& settings);

// The socket of one exchange. Closing it drops the SNMPv3 user from the library's cache, so a
// changed password takes effect at the next exchange.
class SnmpSocket {
public:
    explicit SnmpSocket(SnmpEndpoint const& endpoint);
    ~SnmpSocket();
    SnmpSocket(SnmpSocket const&) = delete;
    SnmpSocket& operator=(SnmpSocket const&) = delete;

    bool IsOpen() const { return m_handle != nullptr; }
    void* Handle() const { return m_handle; }

private:
    void* m_handle = nullptr;
    std::string m_userName;
};

// The reply's bindings as plain data; a value longer than kSnmpMaxValueSize makes its
// binding invalid.
std::vector<SnmpVb> SnmpBindingsOf(variable_list const* variables);
// A new get or get-next PDU with one null binding per OID text (texts that do not parse are
// left out).
snmp_pdu* SnmpNewRequest(int command, std::vector<std::string> const& oids);
