#pragma once
// Short lists of values of one setting in the order the rules and checks test them, and the home
// of every list that the rules and checks walk, by setting; a list of "every value but" is made
// from the setting's options, so that a new option joins it.

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <type_traits>

#include "core/model/setting_enums.h"
#include "core/model/setting_values.h"

// A short list of values of one enumeration (or number type) E, in the order a rule tests them.
template <typename E>
class PdValueList {
public:
    constexpr PdValueList() = default;
    constexpr PdValueList(std::initializer_list<E> values) {
        for (E const value : values) Add(value);
    }
    constexpr void Add(E value) { m_values[m_nCount++] = value; }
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

// Every option of enumeration E but `excluded`, in the order of their numbers.
template <typename E, std::same_as<E>... X>
requires std::is_enum_v<E>
constexpr PdValueList<E> PdEveryValueBut(E excluded, X... more) {
    PdValueList<E> values;
    for (unsigned int n = 0; n < PdEnumOptionCount(PdOptionListOf(E{})); ++n) {
        E const value = PdEnumOfNumber<E>(n);
        if (!PdIsOneOf(value, excluded, more...)) values.Add(value);
    }
    return values;
}

// The lists, by setting.

// Every layout but "None", and every layout but the booklet ("None" first).
inline constexpr auto kEveryLayout = PdEveryValueBut(PdLayout_e::kNone);
inline constexpr auto kLayoutsButBooklet = PdEveryValueBut(PdLayout_e::kBooklet);

// Every N-up value but "None": in the order of their values, then the forward ones first.
inline constexpr auto kUpsInOrder = PdEveryValueBut(PdNUpCount_e::k1);
inline constexpr PdValueList kUpsForwardFirst = {
    PdNUpCount_e::k2,        PdNUpCount_e::k4,        PdNUpCount_e::k6,
    PdNUpCount_e::k8,        PdNUpCount_e::k9,        PdNUpCount_e::k16,
    PdNUpCount_e::k2Reverse, PdNUpCount_e::k4Reverse, PdNUpCount_e::k6Reverse,
    PdNUpCount_e::k8Reverse, PdNUpCount_e::k9Reverse, PdNUpCount_e::k16Reverse};
// The N-up values under which a booklet leaves no room for full bleed or scaling to fit: all but
// 16 pages a side, the forward ones first.
inline constexpr PdValueList kBookletUps = {PdNUpCount_e::k2,        PdNUpCount_e::k4,
                                            PdNUpCount_e::k6,        PdNUpCount_e::k8,
                                            PdNUpCount_e::k9,        PdNUpCount_e::k2Reverse,
                                            PdNUpCount_e::k4Reverse, PdNUpCount_e::k6Reverse,
                                            PdNUpCount_e::k8Reverse, PdNUpCount_e::k9Reverse};

// Every punch but "None", and the holes alone.
inline constexpr auto kPunchesOn = PdEveryValueBut(PdPunch_e::kNone);
inline constexpr auto kPunchHoles = PdEveryValueBut(PdPunch_e::kNone, PdPunch_e::kGBCStreampunch);

// Every slit but off.
inline constexpr auto kSlitsOn = PdEveryValueBut(PdSlit_e::kOff);

// Every crease count but off.
inline constexpr auto kCreasesOn = PdEveryValueBut(PdCrease_e::kOff);

// Every tray of each cover: the six trays of the front and back covers, the post inserter's two.
inline constexpr auto kPIFrontCoverTrays = PdEveryValueBut(PdPIFrontCoverTray_e::kNone);
inline constexpr auto kFrontCoverTrays = PdEveryValueBut(PdFrontCoverTray_e::kNone);
inline constexpr auto kBackCoverTrays = PdEveryValueBut(PdBackCoverTray_e::kNone);
inline constexpr auto kPIBackCoverTrays = PdEveryValueBut(PdPIBackCoverTray_e::kNone);
// The paper trays of the front and back covers, without the bypass tray.
inline constexpr auto kFrontCoverPaperTrays =
    PdEveryValueBut(PdFrontCoverTray_e::kNone, PdFrontCoverTray_e::kMBT);
inline constexpr auto kBackCoverPaperTrays =
    PdEveryValueBut(PdBackCoverTray_e::kNone, PdBackCoverTray_e::kMBT);

// Every perfect-binding mode but "None".
inline constexpr auto kPerfectBindModes = PdEveryValueBut(PdPerfectBindMode_e::kNone);

// Every cut mark but off.
inline constexpr auto kCutMarksOn = PdEveryValueBut(PdCutMarks_e::kOff);

// Every poster mode but off.
inline constexpr auto kPosterModes = PdEveryValueBut(PdPosterPrint_e::kOff);
