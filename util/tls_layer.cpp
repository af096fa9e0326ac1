/*
 * Puts a TLS client on a connected socket. TvSocket::StartTls has TvSslLayer::Create build the
 * context and connection, runs Handshake, and gives the layer to the socket only when both
 * succeed. The TLS library reaches the descriptor through the channel functions below, whose retry
 * flags tell Handshake whether to wait for reading or writing. Create must have produced a
 * complete layer before Write, Read or HasBufferedData is called, since these use the connection
 * unchecked.
 */
#include "util/tls_layer.h"

#include "util/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <openssl/err.h>
#include <openssl/opensslv.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <string>

namespace {

// The descriptor itself is kept in the channel's data pointer as an integer, where Create stores
// it; nothing is allocated for it.
int Descriptor(BIO* bio) { return static_cast<int>(reinterpret_cast<intptr_t>(BIO_get_data(bio))); }

// A socket channel like the library's own, but one whose writes never raise SIGPIPE.
int ChannelWrite(BIO* bio, const char* data, int length) {
    BIO_clear_retry_flags(bio);
    ssize_t result;
    do {
        result = send(Descriptor(bio), data, static_cast<size_t>(length), MSG_NOSIGNAL);
    } while (result < 0 && errno == EINTR);
    // Without the retry flag SSL_get_error would report a failed system call instead of
    // SSL_ERROR_WANT_WRITE, and Handshake would give up rather than poll.
    if (result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) BIO_set_retry_write(bio);
    return static_cast<int>(result);
}

int ChannelRead(BIO* bio, char* buffer, int size) {
    BIO_clear_retry_flags(bio);
    ssize_t result;
    do {
        result = recv(Descriptor(bio), buffer, static_cast<size_t>(size), 0);
    } while (result < 0 && errno == EINTR);
    if (result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) BIO_set_retry_read(bio);
    return static_cast<int>(result);
}

int ChannelPuts(BIO* bio, const char* text) {
    return ChannelWrite(bio, text, static_cast<int>(std::char_traits<char>::length(text)));
}

// The library flushes its channel during the handshake and takes 0 as failure. Nothing is buffered
// here, so a flush has succeeded at once.
long ChannelControl(BIO*, int command, long, void*) {
    return command == BIO_CTRL_FLUSH || command == BIO_CTRL_DUP ? 1 : 0;
}

// A channel not marked as initialised is refused by BIO_read and BIO_write.
int ChannelCreate(BIO* bio) {
    BIO_set_init(bio, 1);
    return 1;
}

const BIO_METHOD* ChannelMethod() {
    // Built on the first call and kept for the life of the process, so all connections share one
    // method table. A failed build is kept as null too.
    static BIO_METHOD* const method = [] {
        BIO_METHOD* m =
            BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK | BIO_TYPE_DESCRIPTOR,
                         "socket without SIGPIPE");
        if (m == nullptr) return m;
        BIO_meth_set_write(m, ChannelWrite);
        BIO_meth_set_read(m, ChannelRead);
        BIO_meth_set_puts(m, ChannelPuts);
        BIO_meth_set_ctrl(m, ChannelControl);
        BIO_meth_set_create(m, ChannelCreate);
        return m;
    }();
    return method;
}

bool IsAddressLiteral(const char* host) {
    unsigned char scratch[sizeof(in6_addr)];
    return inet_pton(AF_INET, host, scratch) == 1 || inet_pton(AF_INET6, host, scratch) == 1;
}

// Returns the former mode, so that Handshake can put it back; false also when the flags cannot be
// read.
bool SetNonBlocking(int descriptor, bool on) {
    const int flags = fcntl(descriptor, F_GETFL, 0);
    if (flags < 0) return false;
    const bool was = (flags & O_NONBLOCK) != 0;
    fcntl(descriptor, F_SETFL, on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK));
    return was;
}

}  // namespace

void TvTlsLibraryInit() { OPENSSL_init_ssl(0, nullptr); }

std::unique_ptr<TvSslLayer> TvSslLayer::Create(int descriptor, const char* host,
                                               const char* trustedFile) {
    TvTlsLibraryInit();
    // Every early return below hands back this layer with m_connection still null. Callers
    // therefore test IsComplete, not the pointer.
    std::unique_ptr<TvSslLayer> layer(new TvSslLayer(descriptor));
    if (host == nullptr || *host == '\0' || ChannelMethod() == nullptr) return layer;
    layer->m_context = SSL_CTX_new(TLS_client_method());
    if (layer->m_context == nullptr) return layer;
    SSL_CTX_set_verify(layer->m_context, SSL_VERIFY_PEER, nullptr);
    // A peer that closes without the TLS farewell ends the data like a plain close.
    SSL_CTX_set_options(layer->m_context, SSL_OP_IGNORE_UNEXPECTED_EOF);
    if (SSL_CTX_set_default_verify_paths(layer->m_context) != 1) return layer;
    if (trustedFile != nullptr && *trustedFile != '\0' &&
        SSL_CTX_load_verify_locations(layer->m_context, trustedFile, nullptr) != 1) {
        return layer;
    }
    SSL* connection = SSL_new(layer->m_context);
    if (connection == nullptr) return layer;
    BIO* channel = BIO_new(ChannelMethod());
    bool named;
    // An address is matched against the certificate's IP entries and sent without a server name,
    // because that TLS extension carries only DNS names.
    if (IsAddressLiteral(host)) {
        named = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(connection), host) == 1;
    } else {
        // SSL_set_tlsext_host_name is a macro with a C cast; this is its expansion.
        named = SSL_set1_host(connection, host) == 1 &&
                SSL_ctrl(connection, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                         const_cast<char*>(host)) == 1;
    }
    if (channel == nullptr || !named) {
        // Until SSL_set_bio the two objects have separate owners and both must be freed here;
        // BIO_free accepts null.
        BIO_free(channel);
        SSL_free(connection);
        return layer;
    }
    BIO_set_data(channel, reinterpret_cast<void*>(static_cast<intptr_t>(descriptor)));
    // From here the connection owns the channel, and SSL_free releases both.
    SSL_set_bio(connection, channel, channel);
    layer->m_connection = connection;
    return layer;
}

TvSslLayer::~TvSslLayer() {
    if (m_connection != nullptr) {
        // Sends the TLS farewell without waiting for the peer's answer. It still writes to the
        // descriptor, so the layer must go before the socket is closed.
        if (m_established) SSL_shutdown(m_connection);
        SSL_free(m_connection);
    }
    if (m_context != nullptr) SSL_CTX_free(m_context);
    ERR_clear_error();
}

bool TvSslLayer::Handshake(unsigned long limitMs) {
    if (!IsComplete()) return false;
    // The handshake runs non-blocking so that a silent server cannot hold it past the limit.
    const bool wasNonBlocking = SetNonBlocking(m_descriptor, true);
    // A fixed end time, so that a server sending in small pieces cannot stretch the wait. With a
    // limit of 200 ms and 150 ms gone, the next poll waits 50 ms at most. The cap keeps the value
    // within poll's int.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(std::min<unsigned long>(limitMs, INT_MAX));
    for (;;) {
        // SSL_get_error also looks at the thread's error queue, where an old entry would pass for
        // a failure of this call.
        ERR_clear_error();
        const int result = SSL_connect(m_connection);
        if (result == 1) {
            m_established = true;
            break;
        }
        const int error = SSL_get_error(m_connection, result);
        if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) break;
        pollfd entry{m_descriptor,
                     static_cast<short>(error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT), 0};
        if (poll(&entry, 1, static_cast<int>(left)) < 0 && errno != EINTR) break;
    }
    SetNonBlocking(m_descriptor, wasNonBlocking);
    ERR_clear_error();
    return m_established;
}

long TvSslLayer::Write(const void* data, size_t length) {
    ERR_clear_error();
    // SSL_write takes an int, so a longer block is cut to INT_MAX and the caller must go by the
    // returned count.
    const int result =
        SSL_write(m_connection, data, static_cast<int>(std::min<size_t>(length, INT_MAX)));
    return result > 0 ? result : -1;
}

long TvSslLayer::Read(void* buffer, size_t size) {
    ERR_clear_error();
    const int result =
        SSL_read(m_connection, buffer, static_cast<int>(std::min<size_t>(size, INT_MAX)));
    if (result > 0) return result;
    // Only an orderly end of the TLS data gives 0; other results without data give -1.
    return SSL_get_error(m_connection, result) == SSL_ERROR_ZERO_RETURN ? 0 : -1;
}

// Bytes already decrypted no longer show up when the descriptor is polled, so a caller has to ask
// here as well.
bool TvSslLayer::HasBufferedData() const { return SSL_pending(m_connection) > 0; }

bool TvSocket::StartTls(const TvSharedPointer<TvSocket>& socket, const char* host,
                        unsigned long limitMs, const char* trustedFile) {
    if (socket.Get() == nullptr || !socket->IsValid() || socket->m_tls != nullptr) return false;
    std::unique_ptr<TvSslLayer> layer = TvSslLayer::Create(socket->m_descriptor, host, trustedFile);
    if (!layer->IsComplete() || !layer->Handshake(limitMs)) return false;
    // Set only after the handshake, so a failed attempt leaves m_tls null, though handshake bytes
    // may already have been exchanged.
    socket->m_tls = std::move(layer);
    return true;
}

bool TvSocket::GetTlsVersionText(std::string* text) const {
    if (m_tls == nullptr) return false;
    // A null text merely asks whether TLS is on.
    if (text != nullptr) {
        *text = "OpenSSL v" + std::to_string(OPENSSL_VERSION_MAJOR) + "." +
                std::to_string(OPENSSL_VERSION_MINOR) + "." + std::to_string(OPENSSL_VERSION_PATCH);
    }
    return true;
}
