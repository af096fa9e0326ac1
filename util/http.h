#pragma once
// TvHttp: a small HTTP/1.0 client. One connection per request, plain or over TLS; the
// body is what the server sends until it closes or the Content-Length is reached.

#include "util/shared_pointer.h"

#include <cstddef>
#include <string>

class TvHttpInputStream;

class TvHttp {
public:
    class TvHttpImpl;

    TvHttp();
    virtual ~TvHttp();
    TvHttp(const TvHttp&) = delete;
    TvHttp& operator=(const TvHttp&) = delete;

    // Connects and starts a new request with the headers "Host" and "User-Agent".
    [[nodiscard]] virtual bool Connect(const std::string& host, unsigned short port, bool useTls,
                                       unsigned long connectTimeoutMs, unsigned long timeoutMs);
    // A later value for the same name (compared without case) replaces the earlier one.
    virtual void SetRequestHeader(const std::string& name, const std::string& value);
    [[nodiscard]] virtual bool GetResponseHeader(const std::string& name, std::string* value);
    // GET; then the status line and the response headers are read.
    [[nodiscard]] virtual bool SendRequest(const std::string& path);
    // POST of the body when the pointer is set, else GET.
    [[nodiscard]] virtual bool SendRequest(const std::string& path, const void* body,
                                           size_t length);
    // Fills the buffer with body bytes unless the peer closes first.
    [[nodiscard]] virtual bool Read(void* buffer, size_t size, size_t* count);
    virtual int GetStatusCode();
    // The status line after the code, with its line ending.
    virtual std::string GetStatusText();
    // GET of the path and the whole body appended to body.
    [[nodiscard]] virtual bool GetBody(const std::string& path, std::string& body);

    // Port 443 with TLS; port 80 without only when no connection to 443 can be made. A
    // failed handshake or certificate check is a failure, never a reason to go plain.
    [[nodiscard]] bool ConnectHttpsOrHttp(const std::string& host, unsigned long connectTimeoutMs,
                                          unsigned long timeoutMs);
    // The value, or the empty string.
    std::string GetResponseHeader(const std::string& name);
    // POST of the text, or GET when the pointer is null.
    [[nodiscard]] bool SendRequest(const std::string& path, const char* body);
    // A new stream over the current response body, owned by the client.
    TvHttpInputStream* GetResponseStream();
    // The most body bytes GetBody accepts (16 MiB unless set).
    void SetMaxBodyLength(size_t length);
    // A PEM file of certificates trusted besides the system's for later TLS connections (a
    // printer with its own certificate); empty for none. A file that cannot be loaded fails
    // every TLS connection.
    void SetTrustedCertificateFile(const std::string& path);
    // Whether the current connection runs over TLS.
    bool IsTls() const;

protected:
    // The same with other ports than 443 and 80.
    [[nodiscard]] bool ConnectHttpsOrHttp(const std::string& host, unsigned long connectTimeoutMs,
                                          unsigned long timeoutMs, unsigned short httpsPort,
                                          unsigned short httpPort);

private:
    enum ConnectResult_e { kConnected, kNoConnection, kNoTls };
    [[nodiscard]] ConnectResult_e ConnectTo(const std::string& host, unsigned short port,
                                            bool useTls, unsigned long connectTimeoutMs,
                                            unsigned long timeoutMs);

    TvSharedPointer<TvHttpImpl> m_impl;
};
