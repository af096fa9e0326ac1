#include "device/snmp_endpoint.h"

#include "device/snmp_library.h"
#include "device/snmp_oid.h"

#include <arpa/inet.h>
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <openssl/crypto.h>

#include <cstring>

namespace {

std::size_t TextLength(char const* field, std::size_t size) { return strnlen(field, size); }

template <std::size_t N>
std::string FieldText(char const (&field)[N]) {
    return std::string(field, TextLength(field, N));
}

// Derives the user's key from a password; false when the library refuses the password.
bool DeriveKey(char const* password, std::size_t size, unsigned char* key, std::size_t* length) {
    *length = USM_AUTH_KU_LEN;
    std::size_t const passwordLength = TextLength(password, size);
    return generate_Ku(usmHMACMD5AuthProtocol, OID_LENGTH(usmHMACMD5AuthProtocol),
                       reinterpret_cast<u_char const*>(password), passwordLength, key,
                       length) == SNMPERR_SUCCESS;
}

int LibrarySecurityLevel(unsigned char level) {
    switch (level) {
        case kDeviceSnmpAuth:
            return SNMP_SEC_LEVEL_AUTHNOPRIV;
        case kDeviceSnmpAuthPriv:
            return SNMP_SEC_LEVEL_AUTHPRIV;
        default:
            return SNMP_SEC_LEVEL_NOAUTH;
    }
}

// Forgets every cached SNMPv3 user of that name, whichever engine it was learnt for.
void DropUser(std::string const& name) {
    if (name.empty()) return;
    for (usmUser* user = usm_get_userList(); user != nullptr;) {
        usmUser* const next = user->next;
        if (user->secName != nullptr && name == user->secName) {
            usm_remove_user(user);
            usm_free_user(user);
        }
        user = next;
    }
}

SnmpSyntax_e SyntaxOf(u_char type) {
    switch (type) {
        case ASN_INTEGER:
        case ASN_OCTET_STR:
        case ASN_NULL:
        case ASN_OBJECT_ID:
        case ASN_IPADDRESS:
        case ASN_COUNTER:
        case ASN_GAUGE:
        case ASN_TIMETICKS:
        case ASN_OPAQUE:
        case ASN_COUNTER64:
        case SNMP_NOSUCHOBJECT:
        case SNMP_NOSUCHINSTANCE:
        case SNMP_ENDOFMIBVIEW:
            return static_cast<SnmpSyntax_e>(type);
        default:
            return kSnmpSyntaxNone;
    }
}

SnmpVb BindingOf(netsnmp_variable_list const& variable) {
    SnmpVb binding;
    if (variable.name != nullptr && variable.name_length >= 2 &&
        variable.name_length <= MAX_OID_LEN) {
        binding.oid = SnmpFormatOid(variable.name, variable.name_length);
    }
    binding.syntax = SyntaxOf(variable.type);
    switch (binding.syntax) {
        case kSnmpSyntaxInteger:
        case kSnmpSyntaxCounter:
        case kSnmpSyntaxGauge:
        case kSnmpSyntaxTimeTicks:
            if (variable.val.integer != nullptr) binding.integer = *variable.val.integer;
            break;
        case kSnmpSyntaxCounter64:
            if (variable.val.counter64 != nullptr) {
                binding.integer = static_cast<std::int64_t>(
                    (static_cast<std::uint64_t>(variable.val.counter64->high) << 32) |
                    variable.val.counter64->low);
            }
            break;
        case kSnmpSyntaxOctets:
        case kSnmpSyntaxOpaque:
        case kSnmpSyntaxIpAddress:
            if (variable.val_len > kSnmpMaxValueSize) {
                binding.syntax = kSnmpSyntaxNone;  // oversized: never read
            } else if (variable.val.string != nullptr) {
                binding.octets.assign(variable.val.string, variable.val.string + variable.val_len);
            }
            break;
        default:
            break;
    }
    return binding;
}

}  // namespace

std::string SnmpAddressText(std::string const& host, unsigned short port) {
    bool const bracketed = !host.empty() && host.front() == '[' && host.back() == ']';
    std::string const name =
        host.find(':') != std::string::npos && !bracketed ? "[" + host + "]" : host;
    return name + ":" + std::to_string(port);
}

bool SnmpTargetIsIpv6(SnmpTarget const& target) {
    std::string const& address = target.address;
    std::size_t const close = address.rfind("]:");
    if (address.empty() || address.front() != '[' || close == std::string::npos) return false;
    std::string literal = address.substr(1, close - 1);
    literal = literal.substr(0, literal.find('%'));  // a zone does not change the family
    in6_addr parsed{};
    return inet_pton(AF_INET6, literal.c_str(), &parsed) == 1;
}

SnmpTiming SnmpTimingForBatches(std::size_t batchCount) {
    if (batchCount <= 2) return {5, 1200};
    return {3, 4000};
}

SnmpEndpoint::SnmpEndpoint() : m_session(std::make_unique<snmp_session>()) {}

// The session holds the users' keys and the community: nothing of them stays in memory.
SnmpEndpoint::~SnmpEndpoint() {
    OPENSSL_cleanse(m_session.get(), sizeof(snmp_session));
    OPENSSL_cleanse(m_community.data(), m_community.size());
}

std::unique_ptr<SnmpEndpoint> SnmpOpenEndpoint(DeviceAccessSettings const& settings,
                                               std::size_t batchCount) {
    std::string const host = GetPrinterAddress(settings);
    if (host.empty()) return nullptr;
    if (settings.snmpVersion != kDeviceSnmpV1 && settings.snmpVersion != kDeviceSnmpV3) {
        return nullptr;
    }
    SnmpLibraryStartup();
    std::unique_ptr<SnmpEndpoint> endpoint(new SnmpEndpoint());
    endpoint->m_target = {settings.snmpVersion, SnmpAddressText(host, settings.snmpPort)};
    endpoint->m_peerName =
        (SnmpTargetIsIpv6(endpoint->m_target) ? "udp6:" : "udp:") + endpoint->m_target.address;

    snmp_session& session = *endpoint->m_session;
    snmp_sess_init(&session);
    session.peername = endpoint->m_peerName.data();
    SnmpTiming const timing = SnmpTimingForBatches(batchCount);
    session.retries = timing.retries;
    session.timeout = timing.timeoutMs * 1000;

    if (settings.snmpVersion == kDeviceSnmpV1) {
        endpoint->m_community = FieldText(settings.snmpV12ReadCommunityName);
        session.version = SNMP_VERSION_1;
        session.community = reinterpret_cast<u_char*>(endpoint->m_community.data());
        session.community_len = endpoint->m_community.size();
        return endpoint;
    }

    endpoint->m_userName = FieldText(settings.snmpV3ReadUserName);
    session.version = SNMP_VERSION_3;
    session.securityModel = SNMP_SEC_MODEL_USM;
    session.securityName = endpoint->m_userName.data();
    session.securityNameLen = endpoint->m_userName.size();
    session.securityLevel = LibrarySecurityLevel(settings.snmpV3SecurityLevel);
    session.securityAuthProto = usmHMACMD5AuthProtocol;
    session.securityAuthProtoLen = OID_LENGTH(usmHMACMD5AuthProtocol);
    session.securityPrivProto = usmDESPrivProtocol;
    session.securityPrivProtoLen = OID_LENGTH(usmDESPrivProtocol);
    if (session.securityLevel >= SNMP_SEC_LEVEL_AUTHNOPRIV &&
        !DeriveKey(settings.snmpV3ReadUserAuthPw, sizeof settings.snmpV3ReadUserAuthPw,
                   session.securityAuthKey, &session.securityAuthKeyLen)) {
        return nullptr;
    }
    if (session.securityLevel == SNMP_SEC_LEVEL_AUTHPRIV &&
        !DeriveKey(settings.snmpV3ReadUserPrivPw, sizeof settings.snmpV3ReadUserPrivPw,
                   session.securityPrivKey, &session.securityPrivKeyLen)) {
        return nullptr;
    }
    return endpoint;
}

void SnmpSetPduSecurity(snmp_pdu* pdu, DeviceAccessSettings const& settings) {
    pdu->securityLevel = LibrarySecurityLevel(settings.snmpV3SecurityLevel);
    std::string const context = FieldText(settings.snmpV3ContextName);
    free(pdu->contextName);
    pdu->contextName = strdup(context.c_str());
    pdu->contextNameLen = context.size();
}

SnmpSocket::SnmpSocket(SnmpEndpoint const& endpoint) : m_userName(endpoint.UserName()) {
    m_handle = snmp_sess_open(&endpoint.Session());
}

SnmpSocket::~SnmpSocket() {
    if (m_handle != nullptr) snmp_sess_close(m_handle);
    DropUser(m_userName);
}

std::vector<SnmpVb> SnmpBindingsOf(variable_list const* variables) {
    std::vector<SnmpVb> bindings;
    for (auto const* variable = variables; variable != nullptr;
         variable = variable->next_variable) {
        bindings.push_back(BindingOf(*variable));
    }
    return bindings;
}

snmp_pdu* SnmpNewRequest(int command, std::vector<std::string> const& oids) {
    snmp_pdu* pdu = snmp_pdu_create(command);
    std::vector<unsigned long> subIds;
    for (std::string const& text : oids) {
        if (!SnmpParseOid(text, subIds)) continue;
        static_assert(sizeof(oid) == sizeof(unsigned long));
        snmp_add_null_var(pdu, reinterpret_cast<oid const*>(subIds.data()), subIds.size());
    }
    return pdu;
}
