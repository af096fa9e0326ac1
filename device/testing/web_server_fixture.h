#pragma once
// A loopback stand-in for the printer's web service: plain HTTP and HTTPS listeners on one
// loopback address, a certificate authority and server certificate made at start, replies
// scripted per path (including hostile ones) and every request recorded as it came.

#include "device/web_service_settings.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct WebRequest {
    bool tls = false;
    std::string method;
    std::string target;  // path and query as sent
    std::string bytes;   // head and body
};

enum class WebBehaviour {
    kReply,           // send the bytes, then close
    kSlowDrip,        // send the head, then the body one byte every 20 ms
    kEndlessHeaders,  // a status line, then header lines until the client gives up
    kSilent,          // read the request and never answer
};

struct WebReply {
    WebBehaviour behaviour = WebBehaviour::kReply;
    std::string bytes;
};

// A 200 reply with the body and its Content-Length.
WebReply WebOk(std::string const& body, std::string const& contentType = "text/xml; charset=utf-8");
// The bytes exactly as given.
WebReply WebRaw(std::string bytes);

class WebServerFixture {
public:
    // Null, with the reason in `why`, when the address cannot be listened on.
    static std::unique_ptr<WebServerFixture> Start(char const* address, std::string* why);
    ~WebServerFixture();
    WebServerFixture(WebServerFixture const&) = delete;
    WebServerFixture& operator=(WebServerFixture const&) = delete;

    unsigned short HttpPort() const;
    unsigned short HttpsPort() const;
    // The authority that signed the server's certificate (for localhost, 127.0.0.1 and ::1).
    std::string const& CaFile() const;
    // The reply for a path (without its query); other paths get 404.
    void Script(std::string const& path, WebReply reply);
    std::vector<WebRequest> Requests() const;
    void ClearRequests();
    // Forgets the requests and the scripted replies.
    void Reset();
    // Settings that reach this server and trust its authority, with short time-outs.
    DeviceWebServiceSettings Settings(unsigned long timeoutMs = 1000) const;

private:
    struct State;
    struct Servers;
    WebServerFixture();

    std::shared_ptr<State> m_state;
    std::unique_ptr<Servers> m_servers;
};

// A port that nothing listens on (taken and released).
unsigned short WebClosedPort(char const* address);
