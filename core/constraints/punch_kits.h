#pragma once
// The punch kits: the configurations of the punch-unit option, each a model with the hole
// patterns it punches. The installable-option limits, the UI rules and the punch and bin rules
// read them here, so that a kit is described once.

#include "core/model/setting_values.h"

enum class PdPunchKitModel_e : unsigned char { kCV_PK10, kCV_PK20 };

struct PdPunchKit {
    PdPunchUnit_e unit;
    PdPunchKitModel_e model;
    // The punch values it makes; kNone fills the unused place.
    PdPunch_e holes[2];

    constexpr bool Punches(PdPunch_e pattern) const {
        return pattern != PdPunch_e::kNone && (holes[0] == pattern || holes[1] == pattern);
    }
};

struct PdPunchKits {
    using Model = PdPunchKitModel_e;
    // Every kit of the punch-unit option, in its option order.
    static constexpr PdPunchKit kAll[] = {
        {PdPunchUnit_e::kCV_PK10_2H, Model::kCV_PK10, {PdPunch_e::k2Holes, PdPunch_e::kNone}},
        {PdPunchUnit_e::kCV_PK10_2H3H, Model::kCV_PK10, {PdPunch_e::k2Holes, PdPunch_e::k3Holes}},
        {PdPunchUnit_e::kCV_PK10_2H4H, Model::kCV_PK10, {PdPunch_e::k2Holes, PdPunch_e::k4Holes}},
        {PdPunchUnit_e::kCV_PK10_4H, Model::kCV_PK10, {PdPunch_e::k4Holes, PdPunch_e::kNone}},
        {PdPunchUnit_e::kCV_PK20_2H, Model::kCV_PK20, {PdPunch_e::k2Holes, PdPunch_e::kNone}},
        {PdPunchUnit_e::kCV_PK20_2H3H, Model::kCV_PK20, {PdPunch_e::k2Holes, PdPunch_e::k3Holes}},
        {PdPunchUnit_e::kCV_PK20_2H4H, Model::kCV_PK20, {PdPunch_e::k2Holes, PdPunch_e::k4Holes}},
        {PdPunchUnit_e::kCV_PK20_4H, Model::kCV_PK20, {PdPunch_e::k4Holes, PdPunch_e::kNone}},
    };
};

// The kit of an installed punch-unit value; null for none and for a value of no kit.
constexpr PdPunchKit const* PdFindPunchKit(PdPunchUnit_e unit) {
    for (PdPunchKit const& kit : PdPunchKits::kAll)
        if (kit.unit == unit) return &kit;
    return nullptr;
}

// A kit is installed and punches the pattern.
constexpr bool PdPunchKitPunches(PdPunchUnit_e unit, PdPunch_e pattern) {
    PdPunchKit const* const kit = PdFindPunchKit(unit);
    return kit != nullptr && kit->Punches(pattern);
}

// A kit is installed and does not punch the pattern.
constexpr bool PdPunchKitLacks(PdPunchUnit_e unit, PdPunch_e pattern) {
    PdPunchKit const* const kit = PdFindPunchKit(unit);
    return kit != nullptr && !kit->Punches(pattern);
}

// A kit of the first model is installed (the option's first four values); its holes never go
// to the stapler's sub tray.
constexpr bool PdFirstModelPunchKit(PdPunchUnit_e unit) {
    PdPunchKit const* const kit = PdFindPunchKit(unit);
    return kit != nullptr && kit->model == PdPunchKitModel_e::kCV_PK10;
}
