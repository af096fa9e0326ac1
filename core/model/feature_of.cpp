#include "core/model/feature_of.h"

namespace {

// Indexed like the member table: entry i belongs to the member with index i + 2.
constexpr PdFeatureRef kFeatures[] = {
#define PD_CORE_DATA_MEMBER(Index, Name, Storage, Count, Offset, Policy) PdFeatureRef(gc_df##Name),
#include "core/model/core_data_members.def"
#include "core/model/core_data_members.h"
};

}  // namespace

PdFeatureRef PdGetFeatureOf(PdCoreDataMember const& member) {
    std::size_t const i = member.index - kPdFirstMemberIndex;
    return i < std::size(kFeatures) ? kFeatures[i] : PdFeatureRef();
}
