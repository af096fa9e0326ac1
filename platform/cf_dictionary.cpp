/*
 * Implements dictionaries as a flat list of key and value pairs, searched from the front with
 * CFEqual, so the cost of a lookup grows with the number of entries. The C functions deal with
 * null arguments and pass the work to cf::Dictionary. That class owns one reference to each stored
 * key and value, and its Set, Remove and destructor keep those counts balanced.
 */
#include "platform/cf_dictionary.h"

#include "platform/cf_object.h"

#include <utility>
#include <vector>

namespace cf {

class Dictionary final : public Object {
public:
    Dictionary() = default;
    ~Dictionary() override {
        for (auto& [key, value] : m_entries) {
            CFRelease(key);
            CFRelease(value);
        }
    }

    CFTypeID TypeId() const override { return CFDictionaryGetTypeID(); }
    bool Equals(const Object& other) const override {
        // The cast needs the other object to be a dictionary as well. Keys are unique, so equal
        // sizes plus a match for each own entry prove equality in whatever order the entries
        // stand. A missing key yields null, which equals no stored value.
        const auto& that = static_cast<const Dictionary&>(other);
        if (that.m_entries.size() != m_entries.size()) return false;
        for (const auto& [key, value] : m_entries) {
            if (!CFEqual(that.Find(key), value)) return false;
        }
        return true;
    }

    CFIndex Count() const { return static_cast<CFIndex>(m_entries.size()); }
    CFTypeRef Find(CFTypeRef key) const {
        for (const auto& [k, v] : m_entries) {
            if (CFEqual(k, key)) return v;
        }
        return nullptr;
    }
    void Set(CFTypeRef key, CFTypeRef value, bool replace) {
        // Retained before anything is released, so that storing the value a key already holds
        // cannot free it halfway.
        CFRetain(value);
        for (auto& [k, v] : m_entries) {
            if (!CFEqual(k, key)) continue;
            // After the swap, value names the old object. The release below therefore drops the
            // replaced value, or undoes the retain above when the existing entry is kept.
            if (replace) std::swap(v, value);
            CFRelease(value);
            return;
        }
        // The key is retained only for a new entry; an existing entry keeps its first key object.
        m_entries.emplace_back(CFRetain(key), value);
    }
    void Remove(CFTypeRef key) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (!CFEqual(it->first, key)) continue;
            // The argument may be the stored key itself, so it is not used again after this
            // release.
            CFRelease(it->first);
            CFRelease(it->second);
            m_entries.erase(it);
            return;
        }
    }
    const std::vector<std::pair<CFTypeRef, CFTypeRef>>& Entries() const { return m_entries; }

private:
    std::vector<std::pair<CFTypeRef, CFTypeRef>> m_entries;
};

}  // namespace cf

const CFDictionaryKeyCallBacks kCFTypeDictionaryKeyCallBacks{};
const CFDictionaryValueCallBacks kCFTypeDictionaryValueCallBacks{};

CFTypeID CFDictionaryGetTypeID() {
    static const CFTypeID s_id = cf::NewTypeId();
    return s_id;
}

// The capacity and the callbacks are ignored: the list grows as needed.
CFMutableDictionaryRef CFDictionaryCreateMutable(CFAllocatorRef, CFIndex,
                                                 const CFDictionaryKeyCallBacks*,
                                                 const CFDictionaryValueCallBacks*) {
    return new cf::Dictionary();
}

CFMutableDictionaryRef CFDictionaryCreateMutableCopy(CFAllocatorRef, CFIndex,
                                                     CFDictionaryRef dictionary) {
    auto* copy = new cf::Dictionary();
    if (dictionary == nullptr) return copy;
    // The copy shares the key and value objects and takes its own references to them.
    for (const auto& [key, value] : dictionary->Entries()) copy->Set(key, value, true);
    return copy;
}

CFIndex CFDictionaryGetCount(CFDictionaryRef dictionary) {
    return dictionary == nullptr ? 0 : dictionary->Count();
}

CFTypeRef CFDictionaryGetValue(CFDictionaryRef dictionary, CFTypeRef key) {
    return dictionary == nullptr ? nullptr : dictionary->Find(key);
}

void CFDictionarySetValue(CFMutableDictionaryRef dictionary, CFTypeRef key, CFTypeRef value) {
    if (dictionary != nullptr && key != nullptr && value != nullptr)
        dictionary->Set(key, value, true);
}

void CFDictionaryAddValue(CFMutableDictionaryRef dictionary, CFTypeRef key, CFTypeRef value) {
    if (dictionary != nullptr && key != nullptr && value != nullptr) {
        dictionary->Set(key, value, false);
    }
}

void CFDictionaryRemoveValue(CFMutableDictionaryRef dictionary, CFTypeRef key) {
    if (dictionary != nullptr) dictionary->Remove(key);
}

void CFDictionaryGetKeysAndValues(CFDictionaryRef dictionary, CFTypeRef* keys, CFTypeRef* values) {
    if (dictionary == nullptr) return;
    size_t i = 0;
    for (const auto& [key, value] : dictionary->Entries()) {
        // The references are handed out without a retain, so they last only as long as something
        // else holds the objects.
        if (keys != nullptr) keys[i] = key;
        if (values != nullptr) values[i] = value;
        ++i;
    }
}
