#pragma once
// Core Foundation strings: immutable Unicode text, measured and compared in UTF-16 units.

#include "platform/cf_base.h"

namespace cf {
class String;
}
using CFStringRef = const cf::String*;

using CFStringEncoding = std::uint32_t;
inline constexpr CFStringEncoding kCFStringEncodingUTF8 = 0x08000100;

using CFStringCompareFlags = unsigned long;
inline constexpr CFStringCompareFlags kCFCompareCaseInsensitive = 1;

CFTypeID CFStringGetTypeID();

// A new string from NUL-terminated bytes, or null when they are not valid in the encoding (only
// UTF-8 is supported; overlong forms, surrogates and values above U+10FFFF are refused).
CFStringRef CFStringCreateWithCString(CFAllocatorRef allocator, const char* text,
                                      CFStringEncoding encoding);

// The length in UTF-16 units.
CFIndex CFStringGetLength(CFStringRef string);

// The most bytes `length` UTF-16 units can take in the encoding, or kCFNotFound.
CFIndex CFStringGetMaximumSizeForEncoding(CFIndex length, CFStringEncoding encoding);

// Copies the text with its terminator into the buffer; false (nothing written) when it does not
// fit or the encoding is not supported.
Boolean CFStringGetCString(CFStringRef string, char* buffer, CFIndex bufferSize,
                           CFStringEncoding encoding);

// Orders by UTF-16 units; kCFCompareCaseInsensitive folds ASCII letters.
CFComparisonResult CFStringCompare(CFStringRef a, CFStringRef b, CFStringCompareFlags options);

namespace cf {
// The process-wide constant string for a UTF-8 literal; never released.
CFStringRef ConstantString(const char* text);
}  // namespace cf

#define CFSTR(text) (cf::ConstantString("" text ""))
