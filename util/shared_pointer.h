#pragma once
// A reference-counted owning pointer. The count is not atomic: a pointer and all its copies stay
// on one thread.

#include <utility>

template <typename T>
class TvSharedPointer {
public:
    TvSharedPointer() = default;
    explicit TvSharedPointer(T* object) : m_pObject(object) {
        if (m_pObject != nullptr) m_pCount = new unsigned long long(1);
    }
    TvSharedPointer(const TvSharedPointer& other)
        : m_pObject(other.m_pObject), m_pCount(other.m_pCount) {
        if (m_pCount != nullptr) ++*m_pCount;
    }
    // Shares the other pointer's object and lets go of the one held before.
    TvSharedPointer& operator=(const TvSharedPointer& other) {
        TvSharedPointer copy(other);
        std::swap(m_pObject, copy.m_pObject);
        std::swap(m_pCount, copy.m_pCount);
        return *this;
    }
    ~TvSharedPointer() { Release(); }

    T* Get() const { return m_pObject; }
    T* operator->() const { return m_pObject; }
    T& operator*() const { return *m_pObject; }

private:
    // Kept out of line: inlined into a chain of assignments, GCC 12 takes the count of one
    // pointer for one freed by another and warns of a use after free.
    [[gnu::noinline]] void Release() {
        if (m_pCount == nullptr || --*m_pCount != 0) return;
        delete m_pCount;
        delete m_pObject;
    }

    T* m_pObject = nullptr;
    unsigned long long* m_pCount = nullptr;
};
