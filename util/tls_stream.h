#pragma once
// TvTlsStream: what a socket reads and writes through once TLS is on. Declared apart from the
// TLS library so that a program whose sockets never start TLS does not load that library.

#include <cstddef>

class TvTlsStream {
public:
    virtual ~TvTlsStream() = default;

    virtual bool IsComplete() const = 0;
    // Like send and recv: bytes moved, 0 when the peer closed, negative on failure.
    virtual long Write(const void* data, size_t length) = 0;
    virtual long Read(void* buffer, size_t size) = 0;
    virtual bool HasBufferedData() const = 0;
};
