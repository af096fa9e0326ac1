#pragma once
// Holds one Core Foundation reference and releases it when it goes. Not copyable: two holders
// would release the same reference twice.

#include "platform/cf_base.h"

template <typename T>
class TvCfReleaser {
public:
    TvCfReleaser() = default;
    // Takes over the caller's reference without retaining it.
    explicit TvCfReleaser(const T& reference) : m_reference(reference) {}
    TvCfReleaser(const TvCfReleaser&) = delete;
    TvCfReleaser& operator=(const TvCfReleaser&) = delete;
    ~TvCfReleaser() {
        if (IsValid()) CFRelease(m_reference);
    }

    // Where a creating or copying call stores its new reference.
    T* operator&() { return &m_reference; }
    T& Get() { return m_reference; }
    bool IsValid() const { return m_reference != nullptr; }

private:
    T m_reference = nullptr;
};
