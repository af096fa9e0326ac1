#include "core/model/storage_traits.h"

#include <algorithm>
#include <cstdint>

namespace {

// [a, a + size) and [b, b + size) share a byte; with `touching` also when one ends where the
// other begins.
bool Overlaps(void const* a, void const* b, unsigned long size, bool touching) {
    const auto left = reinterpret_cast<std::uintptr_t>(a);
    const auto right = reinterpret_cast<std::uintptr_t>(b);
    const std::uintptr_t distance = left < right ? right - left : left - right;
    return touching ? distance <= size : distance < size;
}

template <typename T>
bool CanCopy(T* destination, T const* source, unsigned long size, bool touching) {
    return destination && source && size != 0 && !Overlaps(destination, source, size, touching);
}

template <typename T>
void Clear(T* destination, unsigned long size) {
    if (destination) std::fill_n(destination, size, T(0));
}

}  // namespace

template <>
void PdMultiplesDataTrait::copy<char>(char* destination, char const* source,
                                      unsigned long size) const {
    if (destination == source) return;
    if (!CanCopy(destination, source, size, false)) {
        Clear(destination, size);
        return;
    }
    destination[size - 1] = 0;
    unsigned long i = 0;
    for (; i < size - 1 && source[i] != 0; ++i) destination[i] = source[i];
    std::fill(destination + i, destination + size - 1, char(0));
}

template <>
void PdMultiplesDataTrait::copy<unsigned char>(unsigned char* destination,
                                               unsigned char const* source,
                                               unsigned long size) const {
    if (destination == source) return;
    if (!CanCopy(destination, source, size, true)) {
        Clear(destination, size);
        return;
    }
    std::memcpy(destination, source, size);
}

template <>
bool PdMultiplesDataTrait::compare<char>(char const* left, char const* right,
                                         unsigned long size) const {
    if (left == right) return true;
    if (size == 0 || !left || !right) return false;
    for (unsigned long i = 0; i < size; ++i) {
        if (left[i] != right[i]) return false;
        if (left[i] == 0) return true;
    }
    // No common terminator within the field: an unterminated field equals nothing.
    return false;
}

template <>
bool PdMultiplesDataTrait::compare<unsigned char>(unsigned char const* left,
                                                  unsigned char const* right,
                                                  unsigned long size) const {
    if (!left || !right) return false;
    if (left == right) return true;
    return size == 0 || std::memcmp(left, right, size) == 0;
}
