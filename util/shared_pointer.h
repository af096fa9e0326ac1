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
    // Holds `object` instead, with a count of its own (none for null), and lets go of the one
    // held before; the object already held changes nothing. Returns the held pointer.
    T* Reset(T* object) {
        if (object == m_pObject) return m_pObject;
        TvSharedPointer fresh(object);
        std::swap(m_pObject, fresh.m_pObject);
        std::swap(m_pCount, fresh.m_pCount);
        return m_pObject;
    }
    ~TvSharedPointer() {
        if (m_pCount == nullptr || --*m_pCount != 0) return;
        delete m_pCount;
        delete m_pObject;
    }

    T* Get() const { return m_pObject; }
    T* operator->() const { return m_pObject; }
    T& operator*() const { return *m_pObject; }

private:
    T* m_pObject = nullptr;
    unsigned long long* m_pCount = nullptr;
};
