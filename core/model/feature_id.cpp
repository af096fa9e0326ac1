/*
 * Maps ids to table entries by subtraction: 4 gives entry 0 and 454 entry 450, with the range
 * checked before the unsigned subtraction.
 */
#include "core/model/feature_id.h"

PdCoreDataMember const* PdFindFeatureMember(unsigned long featureId) {
    if (featureId < kPdFirstFeatureId || featureId > kPdLastFeatureId) return nullptr;
    return &PdGetCoreDataMembers()[featureId - kPdFirstFeatureId];
}

PdDataTrait const* PdFindFeatureTrait(PdCoreData const& record, unsigned long featureId) {
    PdCoreDataMember const* member = PdFindFeatureMember(featureId);
    return member != nullptr ? &member->trait(record) : nullptr;
}
