#pragma once
// A reference to a definition of any kind, and the list of all definitions by name.

#include <cstdint>
#include <span>

#include "core/features/feature_types.h"

class PdFeatureRef {
public:
    enum Kind_e : std::uint8_t { None, Enum, Unsigned, Signed, String };

    constexpr PdFeatureRef() = default;
    constexpr explicit PdFeatureRef(PdEnumFeature const& f) : m_kind(Enum), m_enum(&f) {}
    constexpr explicit PdFeatureRef(PdRangeFeature<unsigned int> const& f)
        : m_kind(Unsigned), m_unsigned(&f) {}
    constexpr explicit PdFeatureRef(PdRangeFeature<int> const& f) : m_kind(Signed), m_signed(&f) {}
    constexpr explicit PdFeatureRef(PdStringFeature const& f) : m_kind(String), m_string(&f) {}

    constexpr Kind_e GetKind() const { return m_kind; }
    // Each accessor gives null unless the definition is of that kind.
    constexpr PdEnumFeature const* AsEnum() const { return m_enum; }
    constexpr PdRangeFeature<unsigned int> const* AsUnsigned() const { return m_unsigned; }
    constexpr PdRangeFeature<int> const* AsSigned() const { return m_signed; }
    constexpr PdStringFeature const* AsString() const { return m_string; }

    // The keywords and label that every kind has; null entries for no definition.
    PdPdlLanguages const& Entries() const;
    std::uint64_t LabelId() const;

private:
    Kind_e m_kind = None;
    PdEnumFeature const* m_enum = nullptr;
    PdRangeFeature<unsigned int> const* m_unsigned = nullptr;
    PdRangeFeature<int> const* m_signed = nullptr;
    PdStringFeature const* m_string = nullptr;
};

struct PdNamedFeature {
    char const* name;  // the setting's name without the gc_df prefix
    PdFeatureRef feature;
};

// All 518 definitions in definition order.
std::span<PdNamedFeature const> PdAllFeatures();
