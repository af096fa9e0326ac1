/*
 * Scans the member table in order and returns its first match.
 */
#include "core/model/member_by_name.h"

PdCoreDataMember const* PdFindCoreDataMember(std::string_view name) {
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        if (name == member.name) return &member;
    return nullptr;
}
