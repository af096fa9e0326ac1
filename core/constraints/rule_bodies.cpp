/*
 * Sorts settings by kind of rule body through a table indexed by member index, filled once from
 * rule_bodies.def on first use; entries the list does not name stay Generic.
 */
#include "core/constraints/rule_bodies.h"

#include <array>

namespace {

enum class Body : unsigned char { Generic, Written, LeftOut };

std::array<Body, 453> const& BodiesByIndex() {
    static std::array<Body, 453> const bodies = [] {
        std::array<Body, 453> b{};
#define PD_RULE_BODY(Name) b[PdCoreDataMemberOf<Dt##Name>::sc_nIndex] = Body::Written;
#define PD_LEFT_OUT_RULE_BODY(Name) b[PdCoreDataMemberOf<Dt##Name>::sc_nIndex] = Body::LeftOut;
#include "core/constraints/rule_bodies.def"
        return b;
    }();
    return bodies;
}

Body BodyOf(PdCoreDataMember const& member) {
    // An index past the end of the table reads as Generic instead of out of bounds.
    return member.index < BodiesByIndex().size() ? BodiesByIndex()[member.index] : Body::Generic;
}

}  // namespace

bool PdHasRuleBody(PdCoreDataMember const& member) { return BodyOf(member) != Body::Generic; }

bool PdIsRuleBodyLeftOut(PdCoreDataMember const& member) { return BodyOf(member) == Body::LeftOut; }
