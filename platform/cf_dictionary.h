#pragma once
// Core Foundation dictionaries: keys and values are retained objects, compared with CFEqual.
// The order of the entries is the order in which their keys were first added.

#include "platform/cf_base.h"

namespace cf {
class Dictionary;
}
using CFDictionaryRef = const cf::Dictionary*;
using CFMutableDictionaryRef = cf::Dictionary*;

// Only the standard callbacks (retain, release, CFEqual, CFHash) exist.
struct CFDictionaryKeyCallBacks {};
struct CFDictionaryValueCallBacks {};
extern const CFDictionaryKeyCallBacks kCFTypeDictionaryKeyCallBacks;
extern const CFDictionaryValueCallBacks kCFTypeDictionaryValueCallBacks;

CFTypeID CFDictionaryGetTypeID();
CFMutableDictionaryRef CFDictionaryCreateMutable(CFAllocatorRef allocator, CFIndex capacity,
                                                 const CFDictionaryKeyCallBacks* keyCallBacks,
                                                 const CFDictionaryValueCallBacks* valueCallBacks);
// A new mutable dictionary holding the entries of the given one (none for null).
CFMutableDictionaryRef CFDictionaryCreateMutableCopy(CFAllocatorRef allocator, CFIndex capacity,
                                                     CFDictionaryRef dictionary);
CFIndex CFDictionaryGetCount(CFDictionaryRef dictionary);
// The value of the key, or null; the dictionary keeps the reference.
CFTypeRef CFDictionaryGetValue(CFDictionaryRef dictionary, CFTypeRef key);
// Adds the entry, or replaces the value of an existing key. Null keys and values are ignored.
void CFDictionarySetValue(CFMutableDictionaryRef dictionary, CFTypeRef key, CFTypeRef value);
// Adds the entry only when the key is absent.
void CFDictionaryAddValue(CFMutableDictionaryRef dictionary, CFTypeRef key, CFTypeRef value);
void CFDictionaryRemoveValue(CFMutableDictionaryRef dictionary, CFTypeRef key);
// Fills the arrays (each may be null) with the CFDictionaryGetCount entries in order.
void CFDictionaryGetKeysAndValues(CFDictionaryRef dictionary, CFTypeRef* keys, CFTypeRef* values);
