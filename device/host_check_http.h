#pragma once
// HostCheckHttp: one HTTP request to the printer inside a host check of the host-failure
// cache. The constructor connects and sends; the caller reads the reply; the destructor
// records the outcome (as SetResult last said) and then closes the connection.

#include "device/host_manager.h"
#include "device/web_service_settings.h"
#include "util/http.h"

#include <string>

class TvHttpInputStream;

// The User-Agent of every request to the printer.
std::string DriverUserAgent();

namespace HostManager {

// A time-out that the web-service settings fill in.
inline constexpr unsigned long kUnsetTimeout = 4294967295UL;

class HostCheckHttp : private TvHttp, public HostCheck {
public:
    struct Normalized {
        std::string host;
        std::string path;
        unsigned long ioTimeoutMs;
        unsigned long connectTimeoutMs;
    };
    // A host in brackets loses them, the path gets its leading "/", unset time-outs become
    // the settings' ones.
    static Normalized Normalize(std::string const& host, std::string const& path,
                                unsigned long ioTimeoutMs, unsigned long connectTimeoutMs,
                                DeviceWebServiceSettings const& web);

    // A SOAP POST of the UTF-8 body with its SOAPAction for the operation.
    HostCheckHttp(std::string const& host, std::string const& path, unsigned short port,
                  bool useTls, std::string const& operationName, std::string const& body,
                  DeviceWebServiceSettings const& web, unsigned long ioTimeoutMs = kUnsetTimeout,
                  unsigned long connectTimeoutMs = kUnsetTimeout);
    // A GET on the port.
    HostCheckHttp(std::string const& host, std::string const& path, unsigned short port,
                  bool useTls, DeviceWebServiceSettings const& web);
    // A GET over HTTPS, or over plain HTTP when the HTTPS port does not connect. A request
    // that carries credentials goes only over HTTPS.
    HostCheckHttp(std::string const& host, std::string const& path,
                  DeviceWebServiceSettings const& web, bool carriesCredentials = false);
    ~HostCheckHttp() override;

    bool IsConnected() const { return m_connected; }
    using TvHttp::GetStatusCode;
    using TvHttp::IsTls;
    void SetHeader(std::string const& name, std::string const& value);
    // The response header's value, empty when absent or not valid UTF-8.
    std::string GetHeader(std::string const& name);
    // The body of the response, owned by the request; null when the request could not be
    // sent or no response head came back.
    TvHttpInputStream* GetResponseStream();

private:
    bool m_connected = false;
    bool m_answered = false;
};

}  // namespace HostManager
