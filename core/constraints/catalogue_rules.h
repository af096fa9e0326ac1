#pragma once
// How the catalogues choose a list by the installed accessories: rows of (kind, up to two tests
// of one accessory each, list), tried in order; the first row of the kind whose tests hold wins.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "core/model/installable_options.h"

namespace pd_catalogue {

// The accessories the catalogues look at; Always holds whatever is installed, also when nothing
// is known.
enum class Accessory : std::uint8_t {
    Always,
    MultiFolder,
    Stacker,
    SaddleStitcher,
    Stapler,
    PunchUnit,
    PaperSources,
    PostInserter,
    SaddleUnit,
};

// Holds when the accessory's model is one of `models` (a bit per model number).
struct Test {
    Accessory accessory = Accessory::Always;
    std::uint16_t models = 0;
};

constexpr Test Is(Accessory accessory, std::initializer_list<unsigned> models) {
    std::uint16_t bits = 0;
    for (unsigned m : models) bits = static_cast<std::uint16_t>(bits | (1u << m));
    return {accessory, bits};
}

template <typename Row>
struct Rule {
    unsigned kind;
    Row const* list;
    Test first{};
    Test second{};
};

bool Holds(Test const& test, PdInstallableOptions const* options);

// Whether the rules are ordered by kind, as Choose needs them.
template <typename Row, std::size_t N>
constexpr bool IsOrderedByKind(Rule<Row> const (&rules)[N]) {
    return std::is_sorted(rules, rules + N, [](Rule<Row> const& left, Rule<Row> const& right) {
        return left.kind < right.kind;
    });
}

// The list of the first rule of `kind` whose tests hold; `rules` is ordered by kind.
template <typename Row>
Row const* Choose(std::span<Rule<Row> const> rules, unsigned kind,
                  PdInstallableOptions const* options) {
    // The checks ask for lists many times over: a binary search finds the kind's first row.
    auto const first = std::partition_point(
        rules.begin(), rules.end(), [kind](Rule<Row> const& rule) { return rule.kind < kind; });
    for (auto rule = first; rule != rules.end() && rule->kind == kind; ++rule) {
        if (Holds(rule->first, options) && Holds(rule->second, options)) return rule->list;
    }
    return nullptr;
}

}  // namespace pd_catalogue
