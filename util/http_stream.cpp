#include "util/http_stream.h"

#include "util/http_impl.h"

#include <algorithm>

TvHttpInputStream::TvHttpInputStream(TvHttp::TvHttpImpl* client)
    : m_client(client), m_contentLength(client->GetContentLength()) {}

size_t TvHttpInputStream::Read(void* buffer, size_t size) {
    size_t want = size;
    if (m_contentLength >= 0) {
        if (m_bytesRead >= m_contentLength) {
            m_state = kEof;
            return 0;
        }
        want = std::min<size_t>(want, static_cast<size_t>(m_contentLength - m_bytesRead));
    }
    size_t received = 0;
    if (!m_client->HasSocket() || !m_client->ReadSome(buffer, want, &received)) {
        m_state = kReadError;
        return 0;
    }
    m_bytesRead += static_cast<long long>(received);
    if (received > 0) {
        m_state = kNoError;
    } else {
        // A close before the announced length is a cut-off body.
        m_state = m_contentLength >= 0 ? kReadError : kEof;
    }
    return received;
}
