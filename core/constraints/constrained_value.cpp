/*
 * Reduces a number to what a member of the given storage can hold, by a cast to the fixed-width
 * type: -2 becomes 65534 in 16 bits but stays -2 as I32.
 */
#include "core/constraints/constrained_value.h"

#include <cstdint>

long long PdNarrowToMember(PdCoreDataMember const& member, long long number) {
    switch (member.storage) {
        case PdStorage_e::E8:
            return static_cast<std::uint8_t>(number);
        case PdStorage_e::E16:
        case PdStorage_e::U16:
            return static_cast<std::uint16_t>(number);
        case PdStorage_e::E32:
        case PdStorage_e::U32:
            return static_cast<std::uint32_t>(number);
        case PdStorage_e::I32:
            return static_cast<std::int32_t>(number);
        // These two kinds have no cast, so the number comes back as it was passed.
        case PdStorage_e::T:
        case PdStorage_e::B:
            break;
    }
    return number;
}
