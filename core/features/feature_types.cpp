#include "core/features/feature_types.h"

char const* PdPdlLanguages::GetPdlCode(PdlLanguage_e lang) const {
    switch (lang) {
        case PdlPostScript:
            return ps;
        case PdlPjl:
            return pjl;
        default:
            return ppd;
    }
}

char const* PdPdlLanguages::GetFirstAvailablePdlCode() const {
    if (ppd != nullptr) return ppd;
    if (ps != nullptr) return ps;
    return pjl;
}

bool PdIsPjlModeActive(int jobKind, PdPdlLanguages::PjlMode_e mode) {
    if (jobKind != PdJobKindPostScript && jobKind != PdJobKindOther) return false;
    switch (mode) {
        case PdPdlLanguages::PjlAlways:
            return true;
        case PdPdlLanguages::PjlPostScriptJobs:
            return jobKind == PdJobKindPostScript;
        case PdPdlLanguages::PjlOtherJobs:
            return jobKind == PdJobKindOther;
        default:
            return false;
    }
}

std::uint32_t PdPdlFactors::Factor(PdPdlLanguages::PdlLanguage_e lang) const {
    switch (lang) {
        case PdPdlLanguages::PdlPostScript:
            return ps;
        case PdPdlLanguages::PdlPjl:
            return pjl;
        default:
            return ppd;
    }
}

std::pair<char const*, bool> GetPdlCode4Enums(PdEnumFeature const& feature, char const* value,
                                              PdPdlLanguages::PdlLanguage_e lang) {
    if (feature.entries.GetPdlCode(lang) == nullptr) return {nullptr, false};
    if (value != nullptr) return {value, true};
    if (feature.defaultOption >= feature.optionCount) return {nullptr, false};
    return {feature.options[feature.defaultOption].entries.GetPdlCode(lang), false};
}

std::optional<std::uint32_t> PdEnumFeature::OptionOfPpdChoice(std::string_view code) const {
    if (code.empty()) return std::nullopt;
    for (std::uint32_t i = 0; i < optionCount && i < MaxOptions; ++i) {
        char const* choice = options[i].entries.ppd;
        if (choice != nullptr && code == choice) return i;
    }
    return std::nullopt;
}
