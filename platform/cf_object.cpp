#include "platform/cf_object.h"

namespace cf {

void Object::Retain() const {
    if (!m_bImmortal) m_nRetainCount.fetch_add(1, std::memory_order_relaxed);
}

bool Object::Release() const {
    if (m_bImmortal) return false;
    return m_nRetainCount.fetch_sub(1, std::memory_order_acq_rel) == 1;
}

CFIndex Object::RetainCount() const { return m_nRetainCount.load(std::memory_order_relaxed); }

CFTypeID NewTypeId() {
    static std::atomic<CFTypeID> s_nNext{1};
    return s_nNext.fetch_add(1);
}

}  // namespace cf

CFTypeRef CFRetain(CFTypeRef object) {
    if (object != nullptr) cf::ToObject(object)->Retain();
    return object;
}

void CFRelease(CFTypeRef object) {
    if (object == nullptr) return;
    const cf::Object* o = cf::ToObject(object);
    if (o->Release()) delete o;
}

CFIndex CFGetRetainCount(CFTypeRef object) {
    return object == nullptr ? 0 : cf::ToObject(object)->RetainCount();
}

CFTypeID CFGetTypeID(CFTypeRef object) {
    return object == nullptr ? 0 : cf::ToObject(object)->TypeId();
}

Boolean CFEqual(CFTypeRef a, CFTypeRef b) {
    if (a == b) return true;
    if (a == nullptr || b == nullptr) return false;
    const cf::Object* x = cf::ToObject(a);
    const cf::Object* y = cf::ToObject(b);
    return x->TypeId() == y->TypeId() && x->Equals(*y);
}

CFHashCode CFHash(CFTypeRef object) { return object == nullptr ? 0 : cf::ToObject(object)->Hash(); }
