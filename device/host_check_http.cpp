#include "device/host_check_http.h"

#include "device/response_text.h"

#include <utility>

namespace {

// The web service's namespace version, written into the SOAPAction.
constexpr char const* sc_sServicePath = "/service/Vorapi-5-2#";

}  // namespace

std::string DriverUserAgent() { return "Corvalith_4080_Printer_Driver/1.0.96"; }

namespace HostManager {

HostCheckHttp::Normalized HostCheckHttp::Normalize(std::string const& host, std::string const& path,
                                                   unsigned long ioTimeoutMs,
                                                   unsigned long connectTimeoutMs,
                                                   DeviceWebServiceSettings const& web) {
    Normalized n{host, path, ioTimeoutMs, connectTimeoutMs};
    if (n.host.size() > 2 && n.host.front() == '[' && n.host.back() == ']') {
        n.host = n.host.substr(1, n.host.size() - 2);
    }
    if (n.path.empty() || n.path.front() != '/') n.path.insert(0, "/");
    if (n.ioTimeoutMs == kUnsetTimeout) n.ioTimeoutMs = web.ioTimeoutMs;
    if (n.connectTimeoutMs == kUnsetTimeout) n.connectTimeoutMs = web.connectTimeoutMs;
    return n;
}

HostCheckHttp::HostCheckHttp(std::string const& host, std::string const& path, unsigned short port,
                             bool useTls, std::string const& operationName, std::string const& body,
                             DeviceWebServiceSettings const& web, unsigned long ioTimeoutMs,
                             unsigned long connectTimeoutMs)
    : HostCheck(host) {
    Normalized const n = Normalize(host, path, ioTimeoutMs, connectTimeoutMs, web);
    SetTrustedCertificateFile(web.trustedCertificateFile);
    m_connected = Connect(n.host, port, useTls, n.connectTimeoutMs, n.ioTimeoutMs);
    SetHeader("User-Agent", DriverUserAgent());
    SetHeader("Content-Type", "text/xml; charset=\"utf-8\"");
    SetHeader("SOAPAction", "\"" + web.namespaceBase + sc_sServicePath + operationName + "\"");
    m_answered = SendRequest(n.path, body.data(), body.size());
}

HostCheckHttp::HostCheckHttp(std::string const& host, std::string const& path, unsigned short port,
                             bool useTls, DeviceWebServiceSettings const& web)
    : HostCheck(host) {
    Normalized const n = Normalize(host, path, kUnsetTimeout, kUnsetTimeout, web);
    SetTrustedCertificateFile(web.trustedCertificateFile);
    m_connected = Connect(n.host, port, useTls, n.connectTimeoutMs, n.ioTimeoutMs);
    SetHeader("User-Agent", DriverUserAgent());
    m_answered = SendRequest(n.path);
}

HostCheckHttp::HostCheckHttp(std::string const& host, std::string const& path,
                             DeviceWebServiceSettings const& web, bool carriesCredentials)
    : HostCheck(host) {
    Normalized const n = Normalize(host, path, kUnsetTimeout, kUnsetTimeout, web);
    SetTrustedCertificateFile(web.trustedCertificateFile);
    if (carriesCredentials) {
        m_connected = Connect(n.host, web.httpsPort, true, n.connectTimeoutMs, n.ioTimeoutMs);
    } else {
        m_connected = ConnectHttpsOrHttp(n.host, n.connectTimeoutMs, n.ioTimeoutMs, web.httpsPort,
                                         web.httpPort);
    }
    SetHeader("User-Agent", DriverUserAgent());
    m_answered = SendRequest(n.path);
}

HostCheckHttp::~HostCheckHttp() = default;

void HostCheckHttp::SetHeader(std::string const& name, std::string const& value) {
    SetRequestHeader(name, value);
}

std::string HostCheckHttp::GetHeader(std::string const& name) {
    std::string value = GetResponseHeader(name);
    return IsStrictUtf8(value) ? value : std::string();
}

TvHttpInputStream* HostCheckHttp::GetResponseStream() {
    return m_answered ? TvHttp::GetResponseStream() : nullptr;
}

}  // namespace HostManager
