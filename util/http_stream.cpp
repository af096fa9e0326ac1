/*
 * Limits body reads to the Content-Length when there is one, and tells a proper end from a
 * failure. Read counts the bytes and sets m_state on each call; TvHttpReadBody calls it until it
 * returns 0 and then takes Eof as the verdict.
 */
#include "util/http_stream.h"

#include <algorithm>

TvHttpInputStream::TvHttpInputStream(TvHttpByteSource& body, long long contentLength)
    : m_body(body), m_contentLength(contentLength) {}

size_t TvHttpInputStream::Read(void* buffer, size_t size) {
    size_t want = size;
    if (m_contentLength >= 0) {
        // A length already met ends the body without another read, which could block on a
        // connection kept open.
        if (m_bytesRead >= m_contentLength) {
            m_state = kEof;
            return 0;
        }
        want = std::min<size_t>(want, static_cast<size_t>(m_contentLength - m_bytesRead));
    }
    size_t received = 0;
    if (!m_body.ReadSome(buffer, want, &received)) {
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

bool TvHttpReadBody(TvHttpInputStream& stream, size_t maxLength, std::string& body) {
    const long long announced = stream.GetLength();
    if (announced >= 0 && static_cast<unsigned long long>(announced) > maxLength) return false;
    size_t total = 0;
    char buffer[4096];
    for (;;) {
        const size_t got = stream.Read(buffer, sizeof buffer);
        if (got == 0) return stream.Eof();
        total += got;
        // Tested before the append, so a chunk that crosses the limit is dropped whole.
        if (total > maxLength) return false;
        body.append(buffer, got);
    }
}
