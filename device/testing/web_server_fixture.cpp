/*
 * Serves scripted web replies over two loopback listeners, one plain and one TLS, whose handlers
 * share one State. A connection carries a single request: it is read whole, recorded, matched by
 * path against the scripted replies, and answered in the manner the reply asks for. State's lock
 * guards the recorded requests and the replies, since the test's thread and the handlers both
 * touch them. The TLS context has to be made before the listeners start and freed after they are
 * gone.
 */
#include "device/testing/web_server_fixture.h"

#include "util/socket_test_support.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxRequestHead = 65536;
constexpr std::size_t kMaxRequestBody = 4 * 1024 * 1024;
// Bounds the replies that misbehave on purpose, so a client that never gives up still releases its
// handler.
constexpr auto kMaxHostileTime = std::chrono::seconds(10);

// One accepted connection, plain or TLS.
class Connection {
public:
    // With this limit a receive that waits five seconds fails, so ReadByte returns false and a
    // client that goes quiet does not hold the handler.
    Connection(int fd, SSL* ssl) : m_fd(fd), m_ssl(ssl) {
        timeval const limit{5, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    }
    // Ends the TLS session but leaves the descriptor open, because the connection only borrows it.
    ~Connection() {
        if (m_ssl != nullptr) {
            SSL_shutdown(m_ssl);
            SSL_free(m_ssl);
        }
    }
    bool Tls() const { return m_ssl != nullptr; }

    // False covers a close, an error and the receive time-out alike; callers treat each as the end
    // of input.
    bool ReadByte(char& c) {
        if (m_ssl != nullptr) return SSL_read(m_ssl, &c, 1) == 1;
        return recv(m_fd, &c, 1, 0) == 1;
    }
    bool Send(std::string const& bytes) {
        if (m_ssl == nullptr) return nettest::SendAll(m_fd, bytes);
        // An empty text counts as sent without reaching SSL_write, which is not meant for zero
        // lengths. The slow drip sends one when its reply has no header end.
        return bytes.empty() || SSL_write(m_ssl, bytes.data(), static_cast<int>(bytes.size())) ==
                                    static_cast<int>(bytes.size());
    }
    // Waits until the client closes, at most kMaxHostileTime.
    void WaitForClose() {
        auto const end = Clock::now() + kMaxHostileTime;
        char c;
        // Polling in slices of 50 ms lets the loop look at the deadline again. Bytes that still
        // arrive are read and dropped; only a failed read ends the wait early.
        while (Clock::now() < end) {
            pollfd entry{m_fd, POLLIN, 0};
            if (poll(&entry, 1, 50) > 0 && !ReadByte(c)) return;
        }
    }

private:
    int m_fd;
    SSL* m_ssl;
};

WebRequest ReadRequest(Connection& connection) {
    WebRequest request;
    request.tls = connection.Tls();
    std::string& bytes = request.bytes;
    char c;
    // Reading byte by byte stops exactly after the blank line, so the body stays unread until its
    // length is known.
    while (bytes.find("\r\n\r\n") == std::string::npos && bytes.size() < kMaxRequestHead &&
           connection.ReadByte(c)) {
        bytes += c;
    }
    // The 18 skips the line break and the header's name, colon and space, so strtoul starts at the
    // first digit. Without a match the length is 0 and no body is read.
    std::size_t const lengthAt = bytes.find("\r\nContent-Length: ");
    std::size_t length = lengthAt == std::string::npos
                             ? 0
                             : std::strtoul(bytes.c_str() + lengthAt + 18, nullptr, 10);
    // A body that ends early leaves the loop with the bytes received so far.
    for (length = std::min(length, kMaxRequestBody); length > 0 && connection.ReadByte(c);
         --length) {
        bytes += c;
    }
    // For "POST /a HTTP/1.0" the spaces are at 4 and 7, which gives the method "POST" and the
    // two-character target "/a". With fewer than two spaces both stay empty, but the request is
    // still recorded.
    std::size_t const space = bytes.find(' ');
    std::size_t const second = bytes.find(' ', space + 1);
    if (space != std::string::npos && second != std::string::npos) {
        request.method = bytes.substr(0, space);
        request.target = bytes.substr(space + 1, second - space - 1);
    }
    return request;
}

void Play(Connection& connection, WebReply const& reply) {
    switch (reply.behaviour) {
        case WebBehaviour::kReply:
            connection.Send(reply.bytes);
            return;
        case WebBehaviour::kSlowDrip: {
            auto const end = Clock::now() + kMaxHostileTime;
            std::size_t const head = reply.bytes.find("\r\n\r\n");
            // Without a blank line the split is at 0, and the whole reply is dripped. At 20 ms a
            // byte, the ten seconds allow about 500 bytes.
            std::size_t const bodyAt = head == std::string::npos ? 0 : head + 4;
            if (!connection.Send(reply.bytes.substr(0, bodyAt))) return;
            for (char const c : reply.bytes.substr(bodyAt)) {
                if (Clock::now() > end || !connection.Send(std::string(1, c))) return;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            return;
        }
        case WebBehaviour::kEndlessHeaders: {
            auto const end = Clock::now() + kMaxHostileTime;
            if (!connection.Send("HTTP/1.0 200 OK\r\n")) return;
            std::string const line = "X-Filler: " + std::string(100, 'f') + "\r\n";
            // The blank line that would end the headers is never sent. The loop stops when a send
            // fails or the time is up.
            while (Clock::now() < end && connection.Send(line)) {
            }
            return;
        }
        case WebBehaviour::kSilent:
            connection.WaitForClose();
            return;
    }
}

}  // namespace

// The lock covers the replies and requests. The authority and the context are set up before any
// listener exists, so handlers read them without it.
struct WebServerFixture::State {
    mutable std::mutex lock;
    std::map<std::string, WebReply> replies;
    std::vector<WebRequest> requests;
    nettest::TestPki pki{"Printer CA"};
    SSL_CTX* context = nullptr;

    void Serve(int fd, bool tls) {
        SSL* ssl = nullptr;
        // A failed handshake ends here, so it leaves no recorded request.
        if (tls && (ssl = nettest::AcceptTls(context, fd)) == nullptr) return;
        Connection connection(fd, ssl);
        WebRequest request = ReadRequest(connection);
        // Taken before the request is moved into the list. "/a?b=1" becomes "/a"; without a
        // question mark the whole target is kept.
        std::string const path = request.target.substr(0, request.target.find('?'));
        WebReply reply = WebRaw("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        {
            // Recording comes before the reply, so a client that has its answer finds its request
            // in the list. The reply is copied and played after the lock is released; a slow one
            // would otherwise block other connections and the test's own calls.
            std::lock_guard<std::mutex> const hold(lock);
            requests.push_back(std::move(request));
            auto const it = replies.find(path);
            if (it != replies.end()) reply = it->second;
        }
        Play(connection, reply);
    }
};

// Kept out of State: the listeners' handlers hold State, and owning the listeners there would make
// a cycle.
struct WebServerFixture::Servers {
    std::unique_ptr<nettest::LoopbackServer> http;
    std::unique_ptr<nettest::LoopbackServer> https;
};

WebReply WebOk(std::string const& body, std::string const& contentType) {
    return WebRaw("HTTP/1.0 200 OK\r\nContent-Type: " + contentType +
                  "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
}

WebReply WebRaw(std::string bytes) { return {WebBehaviour::kReply, std::move(bytes)}; }

WebServerFixture::WebServerFixture()
    : m_state(std::make_shared<State>()), m_servers(std::make_unique<Servers>()) {}

WebServerFixture::~WebServerFixture() {
    // The listeners go first, as their handlers use the context freed next.
    m_servers.reset();
    if (m_state->context != nullptr) SSL_CTX_free(m_state->context);
}

std::unique_ptr<WebServerFixture> WebServerFixture::Start(char const* address, std::string* why) {
    std::unique_ptr<WebServerFixture> fixture(new WebServerFixture);
    State& state = *fixture->m_state;
    if (state.pki.CaFile().empty()) {
        *why = "the test certificate authority could not be written";
        return nullptr;
    }
    state.context = state.pki.ServerContext("DNS:localhost,IP:127.0.0.1,IP:::1");
    std::shared_ptr<State> shared = fixture->m_state;
    fixture->m_servers->http = std::make_unique<nettest::LoopbackServer>(
        address, [shared](int fd) { shared->Serve(fd, false); });
    fixture->m_servers->https = std::make_unique<nettest::LoopbackServer>(
        address, [shared](int fd) { shared->Serve(fd, true); });
    // Both listeners must be up; if one fails, the fixture is destroyed on return and takes the
    // other with it.
    if (!fixture->m_servers->http->IsListening() || !fixture->m_servers->https->IsListening()) {
        *why = std::string("cannot listen on ") + address;
        return nullptr;
    }
    return fixture;
}

unsigned short WebServerFixture::HttpPort() const { return m_servers->http->Port(); }

unsigned short WebServerFixture::HttpsPort() const { return m_servers->https->Port(); }

std::string const& WebServerFixture::CaFile() const { return m_state->pki.CaFile(); }

void WebServerFixture::Script(std::string const& path, WebReply reply) {
    std::lock_guard<std::mutex> const hold(m_state->lock);
    m_state->replies[path] = std::move(reply);
}

std::vector<WebRequest> WebServerFixture::Requests() const {
    std::lock_guard<std::mutex> const hold(m_state->lock);
    return m_state->requests;
}

void WebServerFixture::ClearRequests() {
    std::lock_guard<std::mutex> const hold(m_state->lock);
    m_state->requests.clear();
}

void WebServerFixture::Reset() {
    std::lock_guard<std::mutex> const hold(m_state->lock);
    m_state->requests.clear();
    m_state->replies.clear();
}

// The description and the plain service share one listener. The limit for a whole reply is twice
// that of a single step: 2000 ms for the default 1000.
DeviceWebServiceSettings WebServerFixture::Settings(unsigned long timeoutMs) const {
    DeviceWebServiceSettings web;
    web.namespaceBase = "http://ns.test.invalid";
    web.descriptionPort = HttpPort();
    web.httpPort = HttpPort();
    web.httpsPort = HttpsPort();
    web.trustedCertificateFile = CaFile();
    web.connectTimeoutMs = timeoutMs;
    web.ioTimeoutMs = timeoutMs;
    web.loginIoTimeoutMs = timeoutMs;
    web.replyTimeLimitMs = 2 * timeoutMs;
    return web;
}

unsigned short WebClosedPort(char const* address) {
    unsigned short port = 0;
    int const fd = nettest::Listen(address, 1, &port);
    if (fd >= 0) close(fd);
    return port;
}
