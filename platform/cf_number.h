#pragma once
// Core Foundation numbers and booleans: immutable values.

#include "platform/cf_base.h"

namespace cf {
class Number;
class Boolean;
}  // namespace cf
using CFNumberRef = const cf::Number*;
using CFBooleanRef = const cf::Boolean*;

enum CFNumberType : CFIndex {
    kCFNumberSInt32Type = 3,
    kCFNumberSInt64Type = 4,
    kCFNumberFloat64Type = 6,
    kCFNumberIntType = 9,
    kCFNumberDoubleType = 13,
};

CFTypeID CFNumberGetTypeID();
// A new number from the value the pointer names in the given type; null for another type.
CFNumberRef CFNumberCreate(CFAllocatorRef allocator, CFNumberType type, const void* value);
// The value converted to the type; false when the conversion loses precision or the type is
// not supported.
Boolean CFNumberGetValue(CFNumberRef number, CFNumberType type, void* value);
Boolean CFNumberIsFloatType(CFNumberRef number);

CFTypeID CFBooleanGetTypeID();
extern const CFBooleanRef kCFBooleanTrue;
extern const CFBooleanRef kCFBooleanFalse;
Boolean CFBooleanGetValue(CFBooleanRef boolean);
