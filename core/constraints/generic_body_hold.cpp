/*
 * Keeps one bit per record member for each thread; a hold copies all the words when it starts and
 * writes them back when it ends, so holds must end in reverse order of their start.
 */
#include "core/constraints/generic_body_hold.h"

#include <algorithm>
#include <vector>

thread_local constinit std::uint64_t g_pdHeldRuleBodies[kHeldBodyWords] = {};

std::span<std::size_t const> PdRuleBodyIndexes() {
    static std::vector<std::size_t> const indexes = {
#define PD_RULE_BODY(Name) PdCoreDataMemberOf<Dt##Name>::sc_nIndex,
#define PD_LEFT_OUT_RULE_BODY(Name) PD_RULE_BODY(Name)
#include "core/constraints/rule_bodies.def"
    };
    return indexes;
}

PdRuleBodyHold::PdRuleBodyHold() {
    std::copy(std::begin(g_pdHeldRuleBodies), std::end(g_pdHeldRuleBodies), m_saved.begin());
}

PdRuleBodyHold::~PdRuleBodyHold() {
    std::copy(m_saved.begin(), m_saved.end(), std::begin(g_pdHeldRuleBodies));
}

void PdRuleBodyHold::Hold(std::size_t index) {
    // Index 70, for example, sets bit 6 of word 1.
    g_pdHeldRuleBodies[index / 64] |= std::uint64_t{1} << (index % 64);
}

void PdRuleBodyHold::Release(std::size_t index) {
    g_pdHeldRuleBodies[index / 64] &= ~(std::uint64_t{1} << (index % 64));
}
