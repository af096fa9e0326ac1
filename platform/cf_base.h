#pragma once
// Core Foundation's object model: every object sits behind an opaque reference and lives until its
// last reference is released. Further object kinds derive from cf::Object (platform/cf_object.h).

#include <cstdint>

using CFIndex = long;
using Boolean = unsigned char;
using CFTypeID = unsigned long;
using CFHashCode = unsigned long;
using CFTypeRef = const void*;
using CFAllocatorRef = const struct CfAllocator*;

// Only the default allocator exists.
inline constexpr CFAllocatorRef kCFAllocatorDefault = nullptr;
inline constexpr CFIndex kCFNotFound = -1;

enum CFComparisonResult : CFIndex {
    kCFCompareLessThan = -1,
    kCFCompareEqualTo = 0,
    kCFCompareGreaterThan = 1,
};

// Adds a reference and returns the object. A null reference is left alone.
CFTypeRef CFRetain(CFTypeRef object);
// Drops a reference; the last one frees the object. A null reference is left alone.
void CFRelease(CFTypeRef object);
CFIndex CFGetRetainCount(CFTypeRef object);
CFTypeID CFGetTypeID(CFTypeRef object);
// Equal kind and equal value (two nulls are equal).
Boolean CFEqual(CFTypeRef a, CFTypeRef b);
CFHashCode CFHash(CFTypeRef object);
