#pragma once
// Feature ids: the numbers by which the panels list and the General panel places settings. The
// setting at member index k of the record has the id k + 2, so the record's 451 settings run
// without gaps from 4 (DtPageSize) to 454 (DtCoreDataLoadedFromPdUi); ids below 4 name none.

#include "core/model/core_data_members.h"

inline constexpr unsigned long kPdFirstFeatureId = 4;
inline constexpr unsigned long kPdLastFeatureId = 454;

// The id of a setting's table entry.
constexpr unsigned long PdFeatureIdOf(PdCoreDataMember const& member) { return member.index + 2; }

// The id of setting Dt.
template <typename Dt>
constexpr unsigned long PdFeatureIdOf() {
    return PdCoreDataMemberOf<Dt>::sc_nIndex + 2;
}

// The table entry of an id; null outside 4 to 454.
PdCoreDataMember const* PdFindFeatureMember(unsigned long featureId);

// The member of the id inside `record`; null outside 4 to 454.
PdDataTrait const* PdFindFeatureTrait(PdCoreData const& record, unsigned long featureId);
