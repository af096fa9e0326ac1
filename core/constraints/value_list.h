#pragma once
// Short lists of values of one setting in the order the rules and checks test them, and the lists
// that several of them walk.

#include <cstddef>
#include <initializer_list>

#include "core/model/setting_enums.h"
#include "core/model/setting_values.h"

// A short list of values of one enumeration (or number type) E, in the order a rule tests them.
template <typename E>
class PdValueList {
public:
    constexpr PdValueList(std::initializer_list<E> values) {
        for (E const value : values) m_values[m_nCount++] = value;
    }
    constexpr E const* begin() const { return m_values; }
    constexpr E const* end() const { return m_values + m_nCount; }

private:
    E m_values[12]{};
    std::size_t m_nCount = 0;
};

template <typename E>
PdValueList(std::initializer_list<E>) -> PdValueList<E>;

// The values of enumerated or numeric setting Dt.
template <typename Dt>
using PdValuesOf = PdValueList<PdValue_t<Dt>>;

// Every perfect-binding mode but "None".
inline constexpr PdValueList kPerfectBindModes = {
    PdPerfectBindMode_e::kBlank, PdPerfectBindMode_e::k1In1Port, PdPerfectBindMode_e::k1In1Land,
    PdPerfectBindMode_e::k2In1, PdPerfectBindMode_e::k3In1};

// Every poster mode but off.
inline constexpr PdValueList kPosterModes = {PdPosterPrint_e::kCentral, PdPosterPrint_e::kPartial,
                                             PdPosterPrint_e::kDivided,
                                             PdPosterPrint_e::kCentralDivided};

// Every crease count but off.
inline constexpr PdValueList kCreasesOn = {PdCrease_e::k1Piece, PdCrease_e::k2Pieces,
                                           PdCrease_e::k3Pieces, PdCrease_e::k4Pieces};
