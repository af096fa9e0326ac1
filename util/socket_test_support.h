#pragma once
// Test servers on the loopback interface and a certificate authority made at test time.

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "util/testing/temp_dir.h"

namespace nettest {

// A listening socket on a loopback address; -1 when it cannot be made.
inline int Listen(const char* text, int backlog, unsigned short* port) {
    const int family = std::strchr(text, ':') != nullptr ? AF_INET6 : AF_INET;
    const int fd = socket(family, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_storage address{};
    socklen_t length;
    if (family == AF_INET6) {
        auto& a = reinterpret_cast<sockaddr_in6&>(address);
        a.sin6_family = AF_INET6;
        inet_pton(AF_INET6, text, &a.sin6_addr);
        length = sizeof a;
    } else {
        auto& a = reinterpret_cast<sockaddr_in&>(address);
        a.sin_family = AF_INET;
        inet_pton(AF_INET, text, &a.sin_addr);
        length = sizeof a;
    }
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd, backlog) != 0) {
        close(fd);
        return -1;
    }
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    *port = ntohs(family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(address).sin6_port
                                     : reinterpret_cast<sockaddr_in&>(address).sin_port);
    return fd;
}

inline bool HasIpv6Loopback() {
    unsigned short port = 0;
    const int fd = Listen("::1", 1, &port);
    if (fd < 0) return false;
    close(fd);
    return true;
}

inline sockaddr_storage Address(const char* text, unsigned short port) {
    sockaddr_storage s{};
    if (std::strchr(text, ':') != nullptr) {
        auto& a = reinterpret_cast<sockaddr_in6&>(s);
        a.sin6_family = AF_INET6;
        a.sin6_port = htons(port);
        inet_pton(AF_INET6, text, &a.sin6_addr);
    } else {
        auto& a = reinterpret_cast<sockaddr_in&>(s);
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        inet_pton(AF_INET, text, &a.sin_addr);
    }
    return s;
}

// A resolver list made by hand, in the given order.
class AddressList {
public:
    explicit AddressList(std::vector<const char*> texts) : m_addresses(texts.size()) {
        m_entries.resize(texts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            m_addresses[i] = Address(texts[i], 0);
            addrinfo& e = m_entries[i];
            e.ai_family = m_addresses[i].ss_family;
            e.ai_socktype = SOCK_STREAM;
            e.ai_addr = reinterpret_cast<sockaddr*>(&m_addresses[i]);
            e.ai_addrlen = e.ai_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
            e.ai_next = i + 1 < texts.size() ? &m_entries[i + 1] : nullptr;
        }
    }
    const addrinfo* First() const { return m_entries.empty() ? nullptr : &m_entries[0]; }

private:
    std::vector<sockaddr_storage> m_addresses;
    std::vector<addrinfo> m_entries;
};

// Sends everything; false once the peer has gone.
[[nodiscard]] inline bool SendAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Reads an HTTP request head (up to the empty line) or whatever comes before a close.
inline std::string ReadRequestHead(int fd) {
    std::string head;
    char c;
    while (head.find("\r\n\r\n") == std::string::npos && recv(fd, &c, 1, 0) == 1) head += c;
    return head;
}

// Accepts connections one after the other and hands each to the handler, which runs on
// the server's thread; the connection closes when the handler returns.
class LoopbackServer {
public:
    using Handler = std::function<void(int fd)>;

    LoopbackServer(const char* address, Handler handler, int backlog = 16)
        : m_handler(std::move(handler)), m_listener(Listen(address, backlog, &m_port)) {
        if (m_listener >= 0) m_thread = std::thread([this] { Run(); });
    }
    ~LoopbackServer() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_listener >= 0) close(m_listener);
    }
    bool IsListening() const { return m_listener >= 0; }
    unsigned short Port() const { return m_port; }
    int Accepted() const { return m_accepted; }

private:
    void Run() {
        // A client that goes away must not end the test program through the server's writes.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        while (!m_stop) {
            pollfd entry{m_listener, POLLIN, 0};
            if (poll(&entry, 1, 20) <= 0) continue;
            const int fd = accept(m_listener, nullptr, nullptr);
            if (fd < 0) continue;
            ++m_accepted;
            m_handler(fd);
            close(fd);
        }
    }

    Handler m_handler;
    unsigned short m_port = 0;
    int m_listener;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_accepted{0};
    std::thread m_thread;
};

// A test certificate authority, made at test time, and server contexts it signs.
class TestPki {
public:
    // Authorities that are trusted together need names of their own.
    explicit TestPki(const char* caName = "Test CA") {
        m_caKey = EVP_EC_gen("P-256");
        m_caCert = MakeCertificate(m_caKey, caName, nullptr, nullptr, nullptr);
        if (m_directory.Path().empty()) return;
        m_caFile = m_directory.Path() + "/ca.pem";
        FILE* f = std::fopen(m_caFile.c_str(), "w");
        if (f == nullptr) return;
        PEM_write_X509(f, m_caCert);
        std::fclose(f);
    }
    ~TestPki() {
        X509_free(m_caCert);
        EVP_PKEY_free(m_caKey);
    }
    // The file that the client trusts (through SSL_CERT_FILE).
    const std::string& CaFile() const { return m_caFile; }

    // A server context with a certificate for the names ("DNS:localhost,IP:127.0.0.1"),
    // signed by this authority or, when selfSigned, by nobody trusted.
    SSL_CTX* ServerContext(const char* names, bool selfSigned = false) const {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* cert = selfSigned ? MakeCertificate(key, "server", nullptr, nullptr, names)
                                : MakeCertificate(key, "server", m_caCert, m_caKey, names);
        SSL_CTX* context = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(context, cert);
        SSL_CTX_use_PrivateKey(context, key);
        X509_free(cert);
        EVP_PKEY_free(key);
        return context;
    }

private:
    static void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
        X509V3_CTX context;
        X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        X509_add_ext(cert, extension, -1);
        X509_EXTENSION_free(extension);
    }

    // Self-signed when no issuer is given; a CA certificate when no names are given.
    static X509* MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer,
                                 EVP_PKEY* issuerKey, const char* names) {
        static long serial = 1;
        X509* cert = X509_new();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
        X509_set_issuer_name(cert, issuer != nullptr ? X509_get_subject_name(issuer) : name);
        X509* signer = issuer != nullptr ? issuer : cert;
        if (names == nullptr) {
            AddExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
            AddExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        } else {
            AddExtension(cert, signer, NID_basic_constraints, "CA:FALSE");
            AddExtension(cert, signer, NID_subject_alt_name, names);
            AddExtension(cert, signer, NID_ext_key_usage, "serverAuth");
        }
        X509_sign(cert, issuerKey != nullptr ? issuerKey : key, EVP_sha256());
        return cert;
    }

    EVP_PKEY* m_caKey = nullptr;
    X509* m_caCert = nullptr;
    TvTestTempDir m_directory{"tvnettest"};
    std::string m_caFile;
};

// Runs the server side of a TLS handshake on the connection; null when it fails.
inline SSL* AcceptTls(SSL_CTX* context, int fd) {
    SSL* ssl = SSL_new(context);
    SSL_set_fd(ssl, fd);
    if (SSL_accept(ssl) != 1) {
        SSL_free(ssl);
        ERR_clear_error();
        return nullptr;
    }
    return ssl;
}

}  // namespace nettest
