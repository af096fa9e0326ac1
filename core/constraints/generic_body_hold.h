#pragma once
// A test's hold on rule bodies: while the object lives, the held settings run the generic body on
// this thread (store the value, keep the changed list, no rules), whatever their rule bodies do.
// A rule's own cases keep their meaning when the rules of the settings it touches land:
//
//   PdHoldGenericBody<DtBinding, DtDuplex> const hold;   // these two
//   PdHoldOtherRuleBodies<DtFeedDir> const hold;         // every rule body but these
//   PdConstrainedSetWrapper<DtFeedDir>(core, value, params);
//
// Holds nest; each gives back what was held before it when it ends.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/constraints/constrained_set_ex.h"

// The member indexes of every setting with a rule body, written or left out of this build.
std::span<std::size_t const> PdRuleBodyIndexes();

// What holds share: the held set as it was, given back at the end.
class PdRuleBodyHold {
public:
    PdRuleBodyHold(PdRuleBodyHold const&) = delete;
    PdRuleBodyHold& operator=(PdRuleBodyHold const&) = delete;

protected:
    PdRuleBodyHold();
    ~PdRuleBodyHold();
    static void Hold(std::size_t index);
    static void Release(std::size_t index);

private:
    std::array<std::uint64_t, kHeldBodyWords> m_saved{};
};

// Holds the named settings to the generic body.
template <typename... Dt>
class PdHoldGenericBody : PdRuleBodyHold {
    static_assert(sizeof...(Dt) > 0);
    static_assert((kHasRuleBody<Dt> && ...), "only a setting with a rule body can be held");

public:
    PdHoldGenericBody() { (Hold(PdCoreDataMemberOf<Dt>::sc_nIndex), ...); }
};

// Holds every rule body but the named ones (the rule under test) to the generic body.
template <typename... Dt>
class PdHoldOtherRuleBodies : PdRuleBodyHold {
    static_assert((kHasRuleBody<Dt> && ...), "only a setting with a rule body can run it");

public:
    PdHoldOtherRuleBodies() {
        for (std::size_t const index : PdRuleBodyIndexes()) Hold(index);
        (Release(PdCoreDataMemberOf<Dt>::sc_nIndex), ...);
    }
};
