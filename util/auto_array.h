#pragma once
// Owned arrays of bytes. Copying is not allowed: two owners would free the same array.

#include <cstring>

namespace TvBuffer {

enum InitMode_e { InitMode_Uninitialised = 0, InitMode_ZeroFill = 1 };

template <typename T>
class TvByteBufferBase {
public:
    TvByteBufferBase() = default;
    TvByteBufferBase(const TvByteBufferBase&) = delete;
    TvByteBufferBase& operator=(const TvByteBufferBase&) = delete;
    ~TvByteBufferBase() { Free(); }

    // Replaces the array by a new one of `count` elements; zero-filled for InitMode_ZeroFill.
    T* Allocate(unsigned long count, InitMode_e mode) {
        Free();
        m_nCount = count;
        m_pData = new T[count];
        if (mode == InitMode_ZeroFill) std::memset(m_pData, 0, count * sizeof(T));
        return m_pData;
    }

    operator T*() const { return m_pData; }
    unsigned long long Size() const { return m_nCount; }

private:
    void Free() {
        delete[] m_pData;
        m_pData = nullptr;
    }

    T* m_pData = nullptr;
    unsigned long long m_nCount = 0;
};

}  // namespace TvBuffer

template <typename T>
class TvByteBuffer : public TvBuffer::TvByteBufferBase<T> {
public:
    TvByteBuffer(unsigned long count, TvBuffer::InitMode_e mode) { this->Allocate(count, mode); }
};

template <typename T>
class TvAutoArray : public TvBuffer::TvByteBufferBase<T> {
public:
    TvAutoArray(unsigned long count, TvBuffer::InitMode_e mode) { this->Allocate(count, mode); }
};
