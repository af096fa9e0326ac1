#pragma once
// The static description of one setting: its keywords in the output languages (PPD,
// PostScript, PJL), its options or range, its unit and its label. Every definition is
// a constant built before main and only read afterwards.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// A label id of all bits set names no row of the localisation table.
inline constexpr std::uint64_t PdNoLabelId = ~std::uint64_t{0};

// The entries of one feature or one option in the three output languages.
struct PdPdlLanguages {
    enum PdlLanguage_e : std::uint32_t { PdlPpd = 0, PdlPostScript = 1, PdlPjl = 2 };

    // For which jobs the feature's PJL line is written.
    enum PjlMode_e : std::uint32_t {
        PjlNever = 0,
        PjlAlways = 1,
        PjlPostScriptJobs = 2,
        PjlOtherJobs = 3,
    };

    char const* ppd = nullptr;
    char const* ps = nullptr;
    char const* pjl = nullptr;
    PjlMode_e pjlMode = PjlNever;

    constexpr PdPdlLanguages() = default;
    constexpr PdPdlLanguages(char const* ppdEntry, char const* psEntry, char const* pjlEntry,
                             PjlMode_e mode)
        : ppd(ppdEntry), ps(psEntry), pjl(pjlEntry), pjlMode(mode) {}

    static constexpr PdPdlLanguages NoLanguage() { return {}; }
    static constexpr PdPdlLanguages Ppd(char const* ppd) {
        return {ppd, nullptr, nullptr, PjlNever};
    }
    static constexpr PdPdlLanguages Ps(char const* ps) { return {nullptr, ps, nullptr, PjlNever}; }
    static constexpr PdPdlLanguages Pjl(char const* pjl) {
        return {nullptr, nullptr, pjl, PjlAlways};
    }
    static constexpr PdPdlLanguages PjlForPs(char const* pjl) {
        return {nullptr, nullptr, pjl, PjlPostScriptJobs};
    }
    static constexpr PdPdlLanguages PjlForOther(char const* pjl) {
        return {nullptr, nullptr, pjl, PjlOtherJobs};
    }
    static constexpr PdPdlLanguages PpdAndPjl(char const* ppd, char const* pjl) {
        return {ppd, nullptr, pjl, PjlAlways};
    }
    static constexpr PdPdlLanguages PpdAndPjlForPs(char const* ppd, char const* pjl) {
        return {ppd, nullptr, pjl, PjlPostScriptJobs};
    }
    static constexpr PdPdlLanguages PpdAndPjlForOther(char const* ppd, char const* pjl) {
        return {ppd, nullptr, pjl, PjlOtherJobs};
    }
    static constexpr PdPdlLanguages PsAndPjl(char const* ps, char const* pjl) {
        return {nullptr, ps, pjl, PjlAlways};
    }
    static constexpr PdPdlLanguages PsAndPjlForOther(char const* ps, char const* pjl) {
        return {nullptr, ps, pjl, PjlOtherJobs};
    }

    // 1 gives the PostScript entry, 2 the PJL entry, anything else the PPD entry.
    char const* GetPdlCode(PdlLanguage_e lang) const;
    // The PPD entry, else the PostScript entry, else the PJL entry (may be null).
    char const* GetFirstAvailablePdlCode() const;
};

// Job kinds for PdIsPjlModeActive.
inline constexpr int PdJobKindPostScript = 1;
inline constexpr int PdJobKindOther = 2;

// Whether a feature with the given PJL mode writes its line into a job of this kind.
bool PdIsPjlModeActive(int jobKind, PdPdlLanguages::PjlMode_e mode);

// An enumerated setting: the stored value is the index of its option.
struct PdEnumFeature {
    static constexpr std::size_t MaxOptions = 37;

    struct FeatureOption {
        std::uint64_t labelId = 0;
        char const* name = nullptr;
        PdPdlLanguages entries;
    };

    PdPdlLanguages entries;
    std::uint64_t labelId = PdNoLabelId;
    std::uint32_t optionCount = 0;
    std::uint8_t defaultOption = 0;
    FeatureOption options[MaxOptions] = {};

    // The first option whose PPD choice is `code`; none for an empty code or one no option has.
    std::optional<std::uint32_t> OptionOfPpdChoice(std::string_view code) const;
};

// Scale of a numeric value in PPD, PostScript and PJL; a factor of 0 counts as 1.
struct PdPdlFactors {
    std::uint32_t ppd = 1;
    std::uint32_t ps = 1;
    std::uint32_t pjl = 1;

    constexpr explicit PdPdlFactors(std::uint32_t n)
        : ppd(n == 0 ? 1 : n), ps(n == 0 ? 1 : n), pjl(n == 0 ? 1 : n) {}

    std::uint32_t Factor(PdPdlLanguages::PdlLanguage_e lang) const;
};

// How a control shows and steps a numeric value: one group for millimetres, one for inches.
struct PdRangeOptions {
    enum PdRangeType_e : std::uint32_t {
        RangeNoControl = 0,
        RangeCounting = 1,
        RangeMeasuring = 2
    };

    struct Group {
        std::uint64_t unitLabelId = PdNoLabelId;
        std::uint64_t stepsPerUnit = 1;
        std::uint64_t fewestDecimals = 0;
        std::uint64_t mostDecimals = 0;
    };

    PdRangeType_e kind = RangeNoControl;
    Group metric;
    Group imperial;

    constexpr PdRangeOptions(PdRangeType_e type, std::uint64_t mmLabel, std::uint64_t mmSteps,
                             std::uint64_t mmFewest, std::uint64_t mmMost, std::uint64_t inLabel,
                             std::uint64_t inSteps, std::uint64_t inFewest, std::uint64_t inMost)
        : kind(type),
          metric{mmLabel, mmSteps, mmFewest, mmMost},
          imperial{inLabel, inSteps, inFewest, inMost} {}

    static constexpr PdRangeOptions NoUi() {
        return {RangeNoControl, PdNoLabelId, 1, 0, 0, PdNoLabelId, 1, 0, 0};
    }
    static constexpr PdRangeOptions Counting(std::uint64_t label, std::uint64_t steps,
                                             std::uint64_t fewest, std::uint64_t most) {
        return {RangeCounting, label, steps, fewest, most, PdNoLabelId, 1, 0, 0};
    }
    static constexpr PdRangeOptions Measuring(std::uint64_t mmLabel, std::uint64_t mmSteps,
                                              std::uint64_t mmFewest, std::uint64_t mmMost,
                                              std::uint64_t inLabel, std::uint64_t inSteps,
                                              std::uint64_t inFewest, std::uint64_t inMost) {
        return {RangeMeasuring, mmLabel, mmSteps,  mmFewest, mmMost,
                inLabel,        inSteps, inFewest, inMost};
    }
};

// A numeric setting; T is int for signed 32-bit members, unsigned int for all others.
template <typename T>
struct PdRangeFeature {
    static constexpr std::size_t MaxPpdChoices = 59;

    PdPdlLanguages entries;
    std::uint64_t labelId = PdNoLabelId;
    PdPdlFactors factors{1};
    std::uint32_t unitFactor = 1;
    T minimum = 0;
    T maximum = 0;
    T defaultValue = 0;
    // Choice names for a value the PPD offers as a list; the list ends at the first null.
    char const* ppdChoices[MaxPpdChoices] = {};
    PdRangeOptions control = PdRangeOptions::NoUi();
};

// A text setting; a null default means an empty text.
struct PdStringFeature {
    PdPdlLanguages entries;
    std::uint64_t labelId = PdNoLabelId;
    char const* defaultText = nullptr;
};

// The code of the value's option in one language and whether the value names an option;
// a value outside the options gives the default option's code and false.
template <typename T>
std::pair<char const*, bool> GetPdlCode4Enums(PdEnumFeature const& feature, T value,
                                              PdPdlLanguages::PdlLanguage_e lang) {
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
    if (feature.optionCount == 0) return {nullptr, false};
    bool valid = true;
    std::uint64_t index = 0;
    if constexpr (std::is_enum_v<T>) {
        auto const raw = static_cast<long long>(value);
        valid = raw >= 0 && static_cast<unsigned long long>(raw) < feature.optionCount;
        index = valid ? static_cast<std::uint64_t>(raw) : 0;
    } else if constexpr (std::is_same_v<T, bool>) {
        index = value ? 1 : 0;
        valid = index < feature.optionCount;
    } else if constexpr (std::is_signed_v<T>) {
        valid = value >= 0 && static_cast<std::uint64_t>(value) < feature.optionCount;
        index = valid ? static_cast<std::uint64_t>(value) : 0;
    } else {
        valid = static_cast<std::uint64_t>(value) < feature.optionCount;
        index = static_cast<std::uint64_t>(value);
    }
    if (!valid) index = feature.defaultOption;
    if (index >= PdEnumFeature::MaxOptions) return {nullptr, false};
    auto const& option = feature.options[index];
    return {option.entries.GetPdlCode(lang), valid};
}

// For a setting held as text whose definition lists only fixed choices: the text itself
// when given, else the default option's code; never compared with the options.
std::pair<char const*, bool> GetPdlCode4Enums(PdEnumFeature const& feature, char const* value,
                                              PdPdlLanguages::PdlLanguage_e lang);
