#pragma once
// The storage traits from which every setting type derives. Each holds exactly its value bytes
// (alignment 1, so the record stays packed); numbers are held big-endian and converted on
// every access.

#include <cstring>

#include "core/model/data_trait.h"
#include "util/byte_order.h"

// How a setting is stored; the codes of the member list.
enum class PdStorage_e : unsigned char {
    E8,   // enumerated, 1 byte
    E16,  // enumerated, 2 bytes
    E32,  // enumerated, 4 bytes
    U16,  // unsigned 16-bit number
    U32,  // unsigned 32-bit number
    I32,  // signed 32-bit number
    T,    // zero-terminated text of a fixed capacity
    B,    // byte block of a fixed size
};

// Bytes of one member of the storage; `count` is a text's or block's capacity.
constexpr unsigned long PdStorageSize(PdStorage_e storage, unsigned long count) {
    switch (storage) {
        case PdStorage_e::E8:
            return 1;
        case PdStorage_e::E16:
        case PdStorage_e::U16:
            return 2;
        case PdStorage_e::E32:
        case PdStorage_e::U32:
        case PdStorage_e::I32:
            return 4;
        case PdStorage_e::T:
        case PdStorage_e::B:
            return count;
    }
    return 0;
}

namespace pd_detail {

template <typename T>
T LoadNetworkValue(unsigned char const* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return TvNetworkToHost(value);
}

template <typename T>
void StoreNetworkValue(unsigned char* bytes, T value) {
    const T stored = TvHostToNetwork(value);
    std::memcpy(bytes, &stored, sizeof stored);
}

}  // namespace pd_detail

// One number of type T read as the enumeration E.
template <typename T, typename E>
class PdSingleFeatureDataTrait : public PdDataTrait {
public:
    using ConstMember_t = E;
    using ConstEnumMember_t = E;

    PdSingleFeatureDataTrait() = default;
    // A stored number becomes a value only when asked; a value of E converts by itself.
    explicit PdSingleFeatureDataTrait(T value) { SetVal(value); }
    PdSingleFeatureDataTrait(E value) { Set(value); }

    T Val() const { return pd_detail::LoadNetworkValue<T>(m_v); }
    E Enum() const { return static_cast<E>(Val()); }
    void SetVal(T value) { pd_detail::StoreNetworkValue(m_v, value); }
    // The enumeration value is cut to the storage width first.
    void Set(E value) { SetVal(static_cast<T>(value)); }

    bool operator==(PdSingleFeatureDataTrait const& other) const {
        return std::memcmp(m_v, other.m_v, sizeof m_v) == 0;
    }
    bool operator!=(PdSingleFeatureDataTrait const& other) const { return !(*this == other); }
    bool operator==(E value) const { return Val() == static_cast<T>(value); }
    bool operator!=(E value) const { return !(*this == value); }

private:
    unsigned char m_v[sizeof(T)] = {};
};

// One number of type T whose range the feature definition gives; the range is not checked here.
template <typename T>
class PdRangeFeatureDataTrait : public PdDataTrait {
public:
    using ConstMember_t = T;
    using ConstRangeMember_t = T;

    PdRangeFeatureDataTrait() = default;
    PdRangeFeatureDataTrait(T value) { SetVal(value); }

    T Val() const { return pd_detail::LoadNetworkValue<T>(m_v); }
    void SetVal(T value) { pd_detail::StoreNetworkValue(m_v, value); }
    void Set(T value) { SetVal(value); }

    bool operator==(PdRangeFeatureDataTrait const& other) const {
        return std::memcmp(m_v, other.m_v, sizeof m_v) == 0;
    }
    bool operator!=(PdRangeFeatureDataTrait const& other) const { return !(*this == other); }
    bool operator==(T value) const { return Val() == value; }
    bool operator!=(T value) const { return !(*this == value); }

private:
    unsigned char m_v[sizeof(T)] = {};
};

// The array work of the text and byte-block traits.
class PdMultiplesDataTrait : public PdDataTrait {
public:
    // Texts: always zero-terminated within `size`, zero bytes behind the text. Bytes: all
    // `size` bytes. A null, empty or overlapping source clears the destination.
    template <typename T>
    void copy(T* destination, T const* source, unsigned long size) const;
    // Texts: equal up to a common terminating zero within `size`. Bytes: all `size` bytes.
    template <typename T>
    bool compare(T const* left, T const* right, unsigned long size) const;
};

template <>
void PdMultiplesDataTrait::copy<char>(char*, char const*, unsigned long) const;
template <>
void PdMultiplesDataTrait::copy<unsigned char>(unsigned char*, unsigned char const*,
                                               unsigned long) const;
template <>
bool PdMultiplesDataTrait::compare<char>(char const*, char const*, unsigned long) const;
template <>
bool PdMultiplesDataTrait::compare<unsigned char>(unsigned char const*, unsigned char const*,
                                                  unsigned long) const;

// A text (T = char) or byte block (T = unsigned char) of N bytes.
template <typename T, unsigned long N>
class PdArrayFeatureDataTrait : public PdMultiplesDataTrait {
public:
    using ConstMember_t = T const*;
    using ConstArrayMember_t = T const*;
    static constexpr unsigned long kSize = N;

    PdArrayFeatureDataTrait() = default;
    PdArrayFeatureDataTrait(T const* source) { Set(source); }
    // Copies the value: a text is cut to N - 1 bytes and zero-filled behind.
    PdArrayFeatureDataTrait(PdArrayFeatureDataTrait const& other) : PdMultiplesDataTrait() {
        Set(other.m_a);
    }
    PdArrayFeatureDataTrait& operator=(PdArrayFeatureDataTrait const&) = default;

    T const* Val() const { return m_a; }
    // The stored bytes, for writers of a block's contents.
    T* Data() { return m_a; }
    void Set(T const* source) { copy<T>(m_a, source, N); }
    void SetVal(T const* source) { Set(source); }

    bool operator==(PdArrayFeatureDataTrait const& other) const {
        return compare<T>(m_a, other.m_a, N);
    }
    bool operator==(T const* other) const { return compare<T>(m_a, other, N); }
    bool operator!=(T const* other) const { return !(*this == other); }

private:
    T m_a[N] = {};
};
