#include "util/http.h"

#include "util/ascii.h"
#include "util/http_impl.h"
#include "util/http_stream.h"
#include "util/string_convert.h"
#include "util/text.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <optional>

namespace {

const char kProduct[] = "TAVROhttpLibrary";
const char kRevision[] = "$Revision$";
const char sc_sPlatform[] = "OSX";

const char* const kFixedHeaders[] = {"Host", "User-Agent", "Content-Length"};

// The product, with the revision when the keyword has been expanded ("$Revision: 12 $").
std::string BuildProductToken() {
    const std::string keyword = kRevision;
    const size_t colon = keyword.find(':');
    if (keyword.size() <= 2 || keyword.front() != '$' || keyword.back() != '$' ||
        colon == std::string::npos) {
        return kProduct;
    }
    std::string revision = keyword.substr(colon + 1, keyword.size() - colon - 2);
    return std::string(kProduct) + "/r" + TvTrim(revision) + " (" + sc_sPlatform + ")";
}

const std::string& ProductToken() {
    static const std::string token = BuildProductToken();
    return token;
}

bool IsTokenChar(char c) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter || ascii::IsDigit(c) || (c != '\0' && std::strchr("!#$%&'*+-.^_`|~", c));
}

bool IsValidHeaderName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), IsTokenChar);
}

// Values may hold blanks and tabs but no other control character: no line can be added.
bool IsValidHeaderValue(const std::string& value) {
    return std::none_of(value.begin(), value.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && u != '\t') || u == 0x7F;
    });
}

bool IsValidPath(const std::string& path) {
    return std::none_of(path.begin(), path.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

bool IsFixedHeader(const std::string& name) {
    return std::any_of(std::begin(kFixedHeaders), std::end(kFixedHeaders), [&](const char* fixed) {
        return TvCompareNoCase(name.c_str(), fixed) == 0;
    });
}

// The socket, with the whole response head bounded by one deadline.
class SocketSource : public TvHttpByteSource {
public:
    SocketSource(TvSocket& socket, unsigned long timeoutMs) : m_socket(socket) {
        if (timeoutMs != 0) {
            m_deadline = std::chrono::steady_clock::now() +
                         std::chrono::milliseconds(std::min<unsigned long>(timeoutMs, INT_MAX));
        }
    }
    // Body reads are bounded by the socket's own receive time-out only.
    void EndHead() { m_deadline.reset(); }

    bool ReadSome(void* buffer, size_t size, size_t* received) override {
        if (m_deadline) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  *m_deadline - std::chrono::steady_clock::now())
                                  .count();
            if (left <= 0 || !m_socket.WaitReadable(static_cast<unsigned long>(left))) {
                return false;
            }
        }
        return m_socket.ReceiveSome(buffer, size, received);
    }

private:
    TvSocket& m_socket;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
};

}  // namespace

std::string TvHttpHostHeader(const std::string& host, unsigned short port, bool useTls, bool ipv6) {
    const std::string portText = useTls || port != 80 ? ":" + TvConvertToString(port) : "";
    const bool literal = ipv6 && host.find(':') != std::string::npos;
    return (literal ? "[" + host + "]" : host) + portText;
}

TvHttp::TvHttpImpl::TvHttpImpl() = default;
TvHttp::TvHttpImpl::~TvHttpImpl() = default;

void TvHttp::TvHttpImpl::Reset() {
    stream.reset();
    reader.reset();
    source.reset();
    socket = TvSharedPointer<TvSocket>();
    statusCode = 0;
    statusText.clear();
    requestHeaders.clear();
    responseHeaders.clear();
}

void TvHttp::TvHttpImpl::StartResponse() {
    stream.reset();
    reader.reset();
    source = std::make_unique<SocketSource>(*socket, timeoutMs);
    reader = std::make_unique<TvHttpResponseReader>(*source);
}

bool TvHttp::TvHttpImpl::ReadSome(void* buffer, size_t size, size_t* received) {
    if (!HasSocket()) return false;
    if (reader == nullptr) return socket->ReceiveSome(buffer, size, received);
    return reader->ReadSome(buffer, size, received);
}

long long TvHttp::TvHttpImpl::GetContentLength() const {
    return TvHttpContentLength(responseHeaders);
}

TvHttp::TvHttp() : m_impl(new TvHttpImpl) {}

TvHttp::~TvHttp() = default;

TvHttp::ConnectResult_e TvHttp::ConnectTo(const std::string& host, unsigned short port, bool useTls,
                                          unsigned long connectTimeoutMs, unsigned long timeoutMs) {
    m_impl->Reset();
    m_impl->timeoutMs = timeoutMs;
    const TvSharedPointer<TvSocket> socket =
        TvSocket::CreateTcpSocket(host.c_str(), port, false, connectTimeoutMs, timeoutMs);
    if (socket.Get() == nullptr || !socket->IsValid()) return kNoConnection;
    const unsigned int length = socket->GetSockAddrLength();
    if (length != 16 && length != 28) return kNoConnection;
    if (useTls && !TvSocket::StartTls(socket, host.c_str(), connectTimeoutMs,
                                      m_impl->trustedCertificateFile.c_str())) {
        return kNoTls;
    }
    m_impl->socket = socket;
    SetRequestHeader("Host", TvHttpHostHeader(host, port, useTls, length == 28));
    std::string agent = ProductToken();
    std::string version;
    if (socket->HasTls() && socket->GetTlsVersionText(&version)) agent += " (" + version + ")";
    SetRequestHeader("User-Agent", agent);
    return kConnected;
}

bool TvHttp::Connect(const std::string& host, unsigned short port, bool useTls,
                     unsigned long connectTimeoutMs, unsigned long timeoutMs) {
    return ConnectTo(host, port, useTls, connectTimeoutMs, timeoutMs) == kConnected;
}

bool TvHttp::ConnectHttpsOrHttp(const std::string& host, unsigned long connectTimeoutMs,
                                unsigned long timeoutMs) {
    return ConnectHttpsOrHttp(host, connectTimeoutMs, timeoutMs, 443, 80);
}

bool TvHttp::ConnectHttpsOrHttp(const std::string& host, unsigned long connectTimeoutMs,
                                unsigned long timeoutMs, unsigned short httpsPort,
                                unsigned short httpPort) {
    switch (ConnectTo(host, httpsPort, true, connectTimeoutMs, timeoutMs)) {
        case kConnected:
            return true;
        case kNoTls:
            return false;
        case kNoConnection:
            break;
    }
    return Connect(host, httpPort, false, connectTimeoutMs, timeoutMs);
}

void TvHttp::SetRequestHeader(const std::string& name, const std::string& value) {
    m_impl->requestHeaders[name] = value;
}

bool TvHttp::GetResponseHeader(const std::string& name, std::string* value) {
    const auto it = m_impl->responseHeaders.find(name);
    if (it == m_impl->responseHeaders.end()) return false;
    if (value != nullptr) *value = it->second;
    return true;
}

std::string TvHttp::GetResponseHeader(const std::string& name) {
    std::string value;
    if (!GetResponseHeader(name, &value)) return {};
    return value;
}

bool TvHttp::SendRequest(const std::string& path) { return SendRequest(path, nullptr, 0); }

bool TvHttp::SendRequest(const std::string& path, const char* body) {
    return SendRequest(path, body, body == nullptr ? 0 : std::strlen(body));
}

bool TvHttp::SendRequest(const std::string& path, const void* body, size_t length) {
    TvHttpImpl& impl = *m_impl;
    if (!impl.HasSocket()) return false;
    impl.statusCode = 0;
    impl.statusText.clear();
    impl.responseHeaders.clear();
    if (!IsValidPath(path)) return false;
    impl.requestHeaders["Content-Length"] = TvConvertToString(body == nullptr ? 0 : length);
    std::string head = std::string(body != nullptr ? "POST" : "GET") + " " + path + " HTTP/1.0\r\n";
    for (const char* fixed : kFixedHeaders) {
        const auto it = impl.requestHeaders.find(fixed);
        if (it != impl.requestHeaders.end())
            head += std::string(fixed) + ": " + it->second + "\r\n";
    }
    for (const auto& [name, value] : impl.requestHeaders) {
        if (!IsValidHeaderName(name) || !IsValidHeaderValue(value)) return false;
        if (!IsFixedHeader(name)) head += name + ": " + value + "\r\n";
    }
    head += "\r\n";
    if (!impl.socket->Send(head.data(), head.size())) return false;
    if (body != nullptr && length != 0 && !impl.socket->Send(body, length)) return false;

    impl.StartResponse();
    int code = 0;
    if (!impl.reader->ReadStatusLine(&code, &impl.statusText)) return false;
    impl.statusCode = code;
    if (!impl.reader->ReadHeaders(impl.responseHeaders)) return false;
    static_cast<SocketSource&>(*impl.source).EndHead();
    return true;
}

bool TvHttp::Read(void* buffer, size_t size, size_t* count) {
    if (!m_impl->HasSocket()) return false;
    auto* bytes = static_cast<char*>(buffer);
    size_t done = 0;
    while (done < size) {
        size_t got = 0;
        if (!m_impl->ReadSome(bytes + done, size - done, &got)) return false;
        if (got == 0) break;
        done += got;
        if (count != nullptr) *count += got;
    }
    return true;
}

int TvHttp::GetStatusCode() { return m_impl->statusCode; }

std::string TvHttp::GetStatusText() { return m_impl->statusText; }

bool TvHttp::GetBody(const std::string& path, std::string& body) {
    if (!SendRequest(path)) return false;
    return TvHttpReadBody(*GetResponseStream(), m_impl->maxBodyLength, body);
}

TvHttpInputStream* TvHttp::GetResponseStream() {
    m_impl->stream = std::make_unique<TvHttpInputStream>(*m_impl.Get(), m_impl->GetContentLength());
    return m_impl->stream.get();
}

void TvHttp::SetMaxBodyLength(size_t length) { m_impl->maxBodyLength = length; }

void TvHttp::SetTrustedCertificateFile(const std::string& path) {
    m_impl->trustedCertificateFile = path;
}

bool TvHttp::IsTls() const { return m_impl->HasSocket() && m_impl->socket->HasTls(); }
