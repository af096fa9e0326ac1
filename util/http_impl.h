#pragma once
// The state of one TvHttp client: its connection, headers, status and body reader.

#include "util/http.h"
#include "util/http_response.h"
#include "util/socket.h"

#include <memory>
#include <string>

// The "Host" header: an IPv6 literal in brackets, the port unless it is 80 without TLS.
std::string TvHttpHostHeader(const std::string& host, unsigned short port, bool useTls, bool ipv6);

class TvHttp::TvHttpImpl : public TvHttpByteSource {
public:
    using Headers_t = TvHttpHeaders_t;
    using HttpInputStream = TvHttpInputStream;

    TvHttpImpl();
    ~TvHttpImpl() override;

    bool HasSocket() const { return socket.Get() != nullptr && socket->IsValid(); }
    // Drops the connection, the response and the reader.
    void Reset();
    // Starts reading a response from the socket; the head must arrive within the time-out.
    void StartResponse();
    // Body bytes: what the head reader already holds first. False without a socket.
    [[nodiscard]] bool ReadSome(void* buffer, size_t size, size_t* received) override;
    // The Content-Length of the response, or -1.
    long long GetContentLength() const;

    TvSharedPointer<TvSocket> socket;
    Headers_t requestHeaders;
    Headers_t responseHeaders;
    int statusCode = 0;
    std::string statusText;
    unsigned long timeoutMs = 0;
    size_t maxBodyLength = 16 * 1024 * 1024;
    std::string trustedCertificateFile;
    std::unique_ptr<TvHttpByteSource> source;
    std::unique_ptr<TvHttpResponseReader> reader;
    std::unique_ptr<HttpInputStream> stream;
};
