/*
 * Fills either the pointer or the number, by storage kind, and leaves the other empty.
 */
#include "core/constraints/held_value.h"

PdConstrainedValue PdHeldValue(PdCoreData const& core, PdCoreDataMember const& member) {
    if (member.storage == PdStorage_e::T || member.storage == PdStorage_e::B)
        return {0, PdGetMemberBytes(core, member)};
    return {PdGetMemberNumber(core, member), nullptr};
}
