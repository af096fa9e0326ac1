#pragma once
// The per-setting step of a constrained change, ConstrainedSetEx<Dt>, for the rules of this
// folder only. Every rule body of the record's settings is declared here, so rules in different
// files can call each other; rule_bodies.def lists them and says which a build leaves out (the
// generic body stands in for those).
//
// A rule changes a dependent setting B only through ConstrainedSetExWrapper<B>, with the same
// record and context, after params.IsTouchable<B>(core) allowed it. The entry points reach
// ConstrainedSetEx only through PdConstrainedSetWrapper.

#include <cstddef>
#include <cstdint>

#include "core/constraints/constrained_set_ex_params.h"
#include "core/constraints/constrained_value.h"
#include "core/model/core_data_members.h"

// Stores `value` in setting Dt of `core` and keeps the changed list against the reference copy:
// the generic body, and the first steps of every rule body.
template <typename Dt>
void PdConstrainedSetExStore(PdCoreData& core, typename Dt::ConstMember_t value,
                             PdConstrainedSetExParams& params) {
    Dt& member = core.Member<Dt>();
    member.Set(value);
    params.RecordChange(member, member == params.m_pReferenceCoreData->Member<Dt>());
}

// The generic body: settings without rules.
template <typename Dt>
void ConstrainedSetEx(PdCoreData& core, typename Dt::ConstMember_t value,
                      PdConstrainedSetExParams& params) {
    PdConstrainedSetExStore<Dt>(core, value, params);
}

// Whether setting Dt has a rule body of its own, written or left out of this build.
template <typename Dt>
inline constexpr bool kHasRuleBody = false;

#define PD_RULE_BODY(Name)                                                            \
    template <>                                                                       \
    void ConstrainedSetEx<Dt##Name>(PdCoreData & core, Dt##Name::ConstMember_t value, \
                                    PdConstrainedSetExParams & params);               \
    template <>                                                                       \
    inline constexpr bool kHasRuleBody<Dt##Name> = true;
#define PD_LEFT_OUT_RULE_BODY(Name) PD_RULE_BODY(Name)
#include "core/constraints/rule_bodies.def"

// The rule bodies a test holds to the generic body on this thread (PdHoldGenericBody), one bit
// per member index.
inline constexpr std::size_t kHeldBodyWords = 8;
extern thread_local constinit std::uint64_t g_pdHeldRuleBodies[kHeldBodyWords];

// How many steps (rule bodies and generic bodies, trials included) this thread has run.
extern thread_local constinit std::size_t g_pdConstrainedSetExSteps;
std::size_t PdGetConstrainedSetExCount();

// Setting Dt's step: its rule body, or the generic body while a test holds it.
template <typename Dt>
void PdRunConstrainedSetEx(PdCoreData& core, typename Dt::ConstMember_t value,
                           PdConstrainedSetExParams& params) {
    ++g_pdConstrainedSetExSteps;
    if constexpr (kHasRuleBody<Dt>) {
        constexpr std::size_t index = PdCoreDataMemberOf<Dt>::sc_nIndex;
        static_assert(index / 64 < kHeldBodyWords);
        if ((g_pdHeldRuleBodies[index / 64] >> (index % 64)) & 1U) {
            PdConstrainedSetExStore<Dt>(core, value, params);
            return;
        }
    }
    ConstrainedSetEx<Dt>(core, value, params);
}

// The entry points' way into the step of setting Dt.
template <typename Dt>
void PdConstrainedSetWrapper(PdCoreData& core, typename Dt::ConstMember_t value,
                             PdConstrainedSetExParams& params) {
    PdRunConstrainedSetEx<Dt>(core, value, params);
}

// A rule's way into the step of a dependent setting Dt. An enumeration value is cut to the
// setting's width when it is stored.
template <typename Dt>
void ConstrainedSetExWrapper(PdCoreData& core, typename Dt::ConstMember_t value,
                             PdConstrainedSetExParams& params) {
    PdRunConstrainedSetEx<Dt>(core, value, params);
}

// The entry points' way into the step of the setting `member`, for code that picks settings at
// run time; `value` as PdConstrainedValue carries it.
void PdConstrainedSetWrapper(PdCoreDataMember const& member, PdCoreData& core,
                             PdConstrainedValue const& value, PdConstrainedSetExParams& params);
