/*
 * Compares a record before and after a constrained change and turns each broken expectation into a
 * line of text, without stopping at the first. Differences are found by walking the member table
 * with PdMemberValuesEqual, so names come out in table order, while list entries are matched by
 * the record they refer into. PdChainState takes copies before a trial, and PdCheckChainUnchanged
 * later holds the live record and lists against them.
 */
#include "core/constraints/testing/change_checker.h"

#include <cstring>

#include "core/model/core_data_members.h"
#include "core/model/testing/value_text.h"

namespace {

// Equal as the setting's own comparison sees it: a text up to its end, all bytes otherwise.
void AddFault(std::string& faults, std::string const& fault) {
    faults += fault;
    faults += '\n';
}

// Entries are looked up in `core`, so one that refers into another record prints as "(elsewhere)";
// an empty list gives "[]".
std::string DescribeList(PdCoreData const& core, std::list<PdDataTraitReference> const& list) {
    std::string text;
    for (PdDataTraitReference const& entry : list) {
        PdCoreDataMember const* member = PdFindCoreDataMember(core, entry.Trait());
        text += text.empty() ? "" : " ";
        text += member != nullptr ? member->name : "(elsewhere)";
    }
    return "[" + text + "]";
}

}  // namespace

int PdCountInTraits(std::list<PdDataTraitReference> const& list, PdDataTrait const& trait) {
    int count = 0;
    for (PdDataTraitReference const& entry : list) count += entry == trait ? 1 : 0;
    return count;
}

namespace {

// The settings that differ, each by its name and, with `bValues`, the value `after` holds.
std::string DescribeDifferences(PdCoreData const& before, PdCoreData const& after, bool bValues) {
    std::string text;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (PdMemberValuesEqual(before, after, member)) continue;
        // The space goes before every name but the first, so a single difference reads "Staple"
        // with nothing around it and tests can compare exact text.
        text += text.empty() ? "" : " ";
        text += member.name;
        if (!bValues || member.storage == PdStorage_e::T || member.storage == PdStorage_e::B)
            continue;
        text += "=" + PdValueText(member, PdGetMemberNumber(after, member));
    }
    return text;
}

}  // namespace

std::string PdDescribeDifferences(PdCoreData const& before, PdCoreData const& after) {
    return DescribeDifferences(before, after, false);
}

std::string PdDescribeChange(PdCoreData const& before, PdCoreData const& after) {
    return DescribeDifferences(before, after, true);
}

std::string PdCheckConstrainedChange(PdCoreData const& before, PdCoreData const& after,
                                     std::list<PdDataTraitReference> const& changed,
                                     PdConstrainedSetExParams const& params,
                                     std::size_t nStackBefore) {
    std::string faults;
    if (params.m_nDepthStops != 0) {
        AddFault(faults, "depth limit reached " + std::to_string(params.m_nDepthStops) + " times");
    }
    // Compared with the caller's count rather than zero, because a chain may start with settings
    // already on the stack.
    if (params.m_stack.size() != nStackBefore) {
        AddFault(faults, "stack holds " + std::to_string(params.m_stack.size()) + " entries, not " +
                             std::to_string(nStackBefore));
    }
    for (PdDataTraitReference const& entry : changed) {
        if (PdFindCoreDataMember(after, entry.Trait()) == nullptr) {
            AddFault(faults, "changed list names a setting outside the record");
        }
    }
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        const bool bDiffers = !PdMemberValuesEqual(before, after, member);
        // References are matched by record as well as by setting: an entry for the same setting in
        // another record does not count here and is reported only by the loop above. A setting
        // listed twice still counts as listed.
        const bool bListed = PdCountInTraits(changed, member.trait(after)) > 0;
        if (bDiffers && !bListed) AddFault(faults, std::string(member.name) + " changed, unlisted");
        if (!bDiffers && bListed) AddFault(faults, std::string(member.name) + " listed, unchanged");
    }
    return faults;
}

// `m_pChangedTraits` is dereferenced, so `params` must have a changed list. The copied references
// still belong to the live record, not to `m_core`, which is why the later check describes both
// lists through the live one.
PdChainState::PdChainState(PdCoreData const& core, PdConstrainedSetExParams const& params)
    : m_core(core), m_stack(params.m_stack), m_changed(*params.m_pChangedTraits) {}

std::string PdCheckChainUnchanged(PdChainState const& state, PdCoreData const& core,
                                  PdConstrainedSetExParams const& params) {
    std::string faults;
    // Stricter than PdDescribeDifferences: if only bytes behind the end of a text changed, this
    // fault appears with no name after the colon.
    if (std::memcmp(&state.m_core, &core, sizeof core) != 0) {
        AddFault(faults, "record changed: " + PdDescribeDifferences(state.m_core, core));
    }
    if (params.m_stack != state.m_stack) {
        AddFault(faults, "stack " + DescribeList(core, params.m_stack) + " was " +
                             DescribeList(core, state.m_stack));
    }
    if (*params.m_pChangedTraits != state.m_changed) {
        AddFault(faults, "changed list " + DescribeList(core, *params.m_pChangedTraits) + " was " +
                             DescribeList(core, state.m_changed));
    }
    return faults;
}
