/*
 * Implements number and boolean objects. A number remembers whether it was made from an integer or
 * a double and is converted when it is read; CFNumberGetValue reports whether an integer result is
 * exact. The two boolean constants are created once, during static initialisation.
 */
#include "platform/cf_number.h"

#include "platform/cf_object.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace cf {

// Integers are held as 64-bit integers, floating-point values as doubles.
class Number final : public Object {
public:
    explicit Number(std::int64_t value) : m_bFloat(false), m_nInteger(value) {}
    explicit Number(double value) : m_bFloat(true), m_dFloat(value) {}

    CFTypeID TypeId() const override { return CFNumberGetTypeID(); }
    bool Equals(const Object& other) const override {
        // Compares as doubles, so the integer 3 equals 3.0. Hash uses the same double, because
        // equal numbers must have equal hashes.
        return AsDouble() == static_cast<const Number&>(other).AsDouble();
    }
    CFHashCode Hash() const override { return std::hash<double>()(AsDouble()); }

    bool IsFloat() const { return m_bFloat; }
    double AsDouble() const { return m_bFloat ? m_dFloat : static_cast<double>(m_nInteger); }
    // Holds the value of an integer number only; for a floating-point number it stays 0.
    std::int64_t Integer() const { return m_nInteger; }

private:
    bool m_bFloat;
    std::int64_t m_nInteger = 0;
    double m_dFloat = 0;
};

class Boolean final : public Object {
public:
    explicit Boolean(bool value) : m_bValue(value) { MakeImmortal(); }
    CFTypeID TypeId() const override { return CFBooleanGetTypeID(); }
    bool Value() const { return m_bValue; }

private:
    bool m_bValue;
};

}  // namespace cf

namespace {

// The integer a double holds exactly, if it fits the 64-bit range.
bool ExactInteger(double value, std::int64_t& integer) {
    // The upper bound is excluded because 2^63 does not fit a 64-bit integer, while -2^63 does.
    // All tests come before the cast, since casting a double outside the range is undefined. A
    // value such as 2.5 fails the comparison with its truncation.
    if (!std::isfinite(value) || value != std::trunc(value) || value < -9.2233720368547758e18 ||
        value >= 9.2233720368547758e18) {
        return false;
    }
    integer = static_cast<std::int64_t>(value);
    return true;
}

}  // namespace

CFTypeID CFNumberGetTypeID() {
    static const CFTypeID s_id = cf::NewTypeId();
    return s_id;
}

CFNumberRef CFNumberCreate(CFAllocatorRef, CFNumberType type, const void* value) {
    // The type decides how many bytes are read through the pointer, so it must match the caller's
    // variable.
    if (value == nullptr) return nullptr;
    switch (type) {
        case kCFNumberSInt32Type:
        case kCFNumberIntType:
            return new cf::Number(
                static_cast<std::int64_t>(*static_cast<const std::int32_t*>(value)));
        case kCFNumberSInt64Type:
            return new cf::Number(*static_cast<const std::int64_t*>(value));
        case kCFNumberFloat64Type:
        case kCFNumberDoubleType:
            return new cf::Number(*static_cast<const double*>(value));
    }
    return nullptr;
}

Boolean CFNumberGetValue(CFNumberRef number, CFNumberType type, void* value) {
    if (number == nullptr || value == nullptr) return false;
    std::int64_t integer = number->Integer();
    // If the double is not an exact integer, ExactInteger leaves integer at the 0 it got above.
    const bool exact = !number->IsFloat() || ExactInteger(number->AsDouble(), integer);
    switch (type) {
        case kCFNumberSInt32Type:
        case kCFNumberIntType:
            *static_cast<std::int32_t*>(value) = static_cast<std::int32_t>(integer);
            // The output is written even when the result is false: 4294967297 stores 1, and 2.5
            // stores 0. Callers have to check the result before using the value.
            return exact && integer >= INT32_MIN && integer <= INT32_MAX;
        case kCFNumberSInt64Type:
            *static_cast<std::int64_t*>(value) = integer;
            return exact;
        case kCFNumberFloat64Type:
        case kCFNumberDoubleType:
            *static_cast<double*>(value) = number->AsDouble();
            return true;
    }
    return false;
}

Boolean CFNumberIsFloatType(CFNumberRef number) { return number != nullptr && number->IsFloat(); }

CFTypeID CFBooleanGetTypeID() {
    static const CFTypeID s_id = cf::NewTypeId();
    return s_id;
}

const CFBooleanRef kCFBooleanTrue = new cf::Boolean(true);
const CFBooleanRef kCFBooleanFalse = new cf::Boolean(false);

Boolean CFBooleanGetValue(CFBooleanRef boolean) { return boolean != nullptr && boolean->Value(); }
