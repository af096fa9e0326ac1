#pragma once
// The common base of the Core Foundation objects, for the platform code that defines them.

#include "platform/cf_base.h"

#include <atomic>

namespace cf {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    virtual CFTypeID TypeId() const = 0;
    // Called only with an object of the same type id.
    virtual bool Equals(const Object& other) const { return this == &other; }
    virtual CFHashCode Hash() const { return reinterpret_cast<std::uintptr_t>(this); }

    void Retain() const;
    // True when the last reference went and the caller must delete the object.
    [[nodiscard]] bool Release() const;
    CFIndex RetainCount() const;
    // Constants live for the whole process: retain and release leave them alone.
    void MakeImmortal() { m_bImmortal = true; }

private:
    mutable std::atomic<CFIndex> m_nRetainCount{1};
    bool m_bImmortal = false;
};

// The object behind a reference (null for null).
inline const Object* ToObject(CFTypeRef ref) { return static_cast<const Object*>(ref); }

// A type id not handed out before; each object kind takes one for its lifetime.
CFTypeID NewTypeId();

}  // namespace cf
