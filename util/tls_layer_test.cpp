/*
 * Connects real client sockets to servers on the loopback interface and checks TLS from the
 * outside. The fixture makes one test authority and has the client trust it through the
 * environment, so the tests need no trustedFile. TlsServer echoes what it receives under a
 * certificate whose names each test picks. The other servers misbehave on purpose: they stay
 * silent, talk plain text or vanish after the handshake.
 */
#include "util/tls_layer.h"

#include "util/socket.h"
#include "util/socket_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using nettest::LoopbackServer;

// A TLS echo server with a certificate for the given names.
class TlsServer {
public:
    TlsServer(const nettest::TestPki& pki, const char* address, const char* names,
              bool selfSigned = false)
        : m_context(pki.ServerContext(names, selfSigned)),
          m_server(address, [this](int fd) { Serve(fd); }) {}
    ~TlsServer() { SSL_CTX_free(m_context); }
    unsigned short Port() const { return m_server.Port(); }
    bool IsListening() const { return m_server.IsListening(); }

private:
    void Serve(int fd) {
        SSL* ssl = nettest::AcceptTls(m_context, fd);
        if (ssl == nullptr) return;
        char buffer[256];
        // A result of 0 or less covers both the client's farewell and a failure, and either ends
        // the echo.
        for (int n; (n = SSL_read(ssl, buffer, sizeof buffer)) > 0;) {
            if (SSL_write(ssl, buffer, n) <= 0) break;
        }
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }

    // Declared before m_server, and so set before the server can call Serve.
    SSL_CTX* m_context;
    LoopbackServer m_server;
};

class Tls : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_pki = new nettest::TestPki;
        // SSL_CTX_set_default_verify_paths honours this variable, so it must be set before the
        // first client context is made.
        setenv("SSL_CERT_FILE", s_pki->CaFile().c_str(), 1);
    }
    static void TearDownTestSuite() {
        delete s_pki;
        s_pki = nullptr;
    }
    static nettest::TestPki* s_pki;
};

nettest::TestPki* Tls::s_pki = nullptr;

TEST_F(Tls, VerifiedConnectionCarriesData) {
    struct Case {
        const char* host;
        const char* listen;
    };
    // The name is checked against the certificate's DNS entry, the two addresses against its IP
    // entries.
    const Case kCases[] = {{"localhost", "127.0.0.1"}, {"127.0.0.1", "127.0.0.1"}, {"::1", "::1"}};
    for (const Case& c : kCases) {
        if (std::string(c.listen) == "::1" && !nettest::HasIpv6Loopback()) continue;
        TlsServer server(*s_pki, c.listen, "DNS:localhost,IP:127.0.0.1,IP:::1");
        ASSERT_TRUE(server.IsListening());
        const auto socket = TvSocket::CreateTcpSocket(c.host, server.Port(), true, 3000, 3000);
        ASSERT_NE(socket.Get(), nullptr) << c.host;
        EXPECT_TRUE(socket->HasTls()) << c.host;
        std::string version;
        EXPECT_TRUE(socket->GetTlsVersionText(&version));
        // rfind with position 0 tests for a prefix, so any 3.x version passes.
        EXPECT_EQ(version.rfind("OpenSSL v3.", 0), 0u) << version;
        ASSERT_TRUE(socket->Send("secret", 6));
        char buffer[6];
        size_t received = 0;
        ASSERT_TRUE(socket->Receive(buffer, sizeof buffer, &received));
        EXPECT_EQ(std::string(buffer, received), "secret");
    }
}

TEST_F(Tls, CertificateThatDoesNotProveTheServerFails) {
    struct Case {
        const char* name;
        const char* names;
        bool selfSigned;
    };
    const Case kCases[] = {
        {"other name", "DNS:printer.example,IP:192.0.2.1", false},
        {"untrusted issuer", "DNS:localhost,IP:127.0.0.1", true},
    };
    for (const Case& c : kCases) {
        TlsServer server(*s_pki, "127.0.0.1", c.names, c.selfSigned);
        // Both ways of checking a name are tried. In the first row neither host is in the
        // certificate; in the second both are, so only the issuer can cause the refusal.
        for (const char* host : {"localhost", "127.0.0.1"}) {
            EXPECT_EQ(TvSocket::CreateTcpSocket(host, server.Port(), true, 3000, 3000).Get(),
                      nullptr)
                << c.name << " " << host;
        }
    }
}

TEST_F(Tls, HandshakeEndsAtItsLimitWhenTheServerIsSilent) {
    LoopbackServer silent("127.0.0.1", [](int fd) { nettest::ReadRequestHead(fd); });
    // No receive time-out at all: only the handshake limit can end the wait.
    EXPECT_EQ(TvSocket::CreateTcpSocket("localhost", silent.Port(), true, 200, 0).Get(), nullptr);
}

TEST_F(Tls, PlainServerFailsTheHandshake) {
    // The reply is no TLS record, so the client's handshake breaks off with a protocol error
    // instead of running into its limit.
    LoopbackServer plain("127.0.0.1", [](int fd) {
        // The client may drop the connection on the first bytes.
        (void)nettest::SendAll(fd, "HTTP/1.0 200 OK\r\n\r\n");
    });
    EXPECT_EQ(TvSocket::CreateTcpSocket("localhost", plain.Port(), true, 2000, 2000).Get(),
              nullptr);
}

TEST_F(Tls, StartTlsRefusesASocketWithoutConnectionOrWithTls) {
    EXPECT_FALSE(TvSocket::StartTls(TvSharedPointer<TvSocket>(), "localhost", 100));
    const TvSharedPointer<TvSocket> invalid(TvSocket4::New(SOCK_STREAM, 16, nullptr, 0));
    EXPECT_FALSE(TvSocket::StartTls(invalid, "localhost", 100));

    TlsServer server(*s_pki, "127.0.0.1", "DNS:localhost");
    const auto socket = TvSocket::CreateTcpSocket("localhost", server.Port(), true, 3000, 3000);
    ASSERT_NE(socket.Get(), nullptr);
    // The refused second start must leave the first layer in place, hence the check of HasTls
    // after it.
    EXPECT_FALSE(TvSocket::StartTls(socket, "localhost", 100));
    EXPECT_TRUE(socket->HasTls());
}

TEST_F(Tls, WritingToAPeerThatHasGoneFailsWithoutASignal) {
    nettest::TestPki& pki = *s_pki;
    SSL_CTX* context = pki.ServerContext("DNS:localhost");
    LoopbackServer server("127.0.0.1", [context](int fd) {
        SSL* ssl = nettest::AcceptTls(context, fd);
        // Freed without SSL_shutdown, so no TLS farewell is sent.
        if (ssl != nullptr) SSL_free(ssl);  // gone without a word
    });
    const auto socket = TvSocket::CreateTcpSocket("localhost", server.Port(), true, 3000, 3000);
    ASSERT_NE(socket.Get(), nullptr);
    const std::string block(65536, 'x');
    bool failed = false;
    // The first sends may still succeed, because the kernel accepts data before it learns that the
    // peer is gone. The loop stops at the first failure, or after 200 blocks of 64 KiB, 12.5 MiB
    // in all. An unhandled SIGPIPE would end the test program here.
    for (int i = 0; i < 200 && !failed; ++i) failed = !socket->Send(block.data(), block.size());
    EXPECT_TRUE(failed);
    SSL_CTX_free(context);
}

}  // namespace
