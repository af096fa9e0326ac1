#pragma once
// TvSslLayer: one TLS client connection over a socket descriptor it does not own.

#include <openssl/ssl.h>

#include <cstddef>
#include <memory>

#include "util/tls_stream.h"

class TvSslLayer final : public TvTlsStream {
public:
    // A client context that verifies the server's chain against the system's trusted
    // certificates (and those of trustedFile, a PEM file, when given) and its name against
    // host; incomplete when the library fails or the file cannot be loaded.
    static std::unique_ptr<TvSslLayer> Create(int descriptor, const char* host,
                                              const char* trustedFile = nullptr);
    ~TvSslLayer() override;
    TvSslLayer(const TvSslLayer&) = delete;
    TvSslLayer& operator=(const TvSslLayer&) = delete;

    bool IsComplete() const override { return m_context != nullptr && m_connection != nullptr; }
    // The client handshake, given up when limitMs have passed.
    [[nodiscard]] bool Handshake(unsigned long limitMs);
    long Write(const void* data, size_t length) override;
    long Read(void* buffer, size_t size) override;
    bool HasBufferedData() const override;

private:
    explicit TvSslLayer(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor;
    SSL_CTX* m_context = nullptr;
    SSL* m_connection = nullptr;
    bool m_established = false;
};

// The TLS library's one-time set-up (also done by the first TvSslLayer::Create); the library
// cleans up after itself at exit.
void TvTlsLibraryInit();
