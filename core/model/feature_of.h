#pragma once
// The feature definition of every setting: DtStaple uses gc_dfStaple. Typed code names the
// definition through PdFeatureOf<Dt>; generic code walking the member table asks
// PdGetFeatureOf for the entry at hand.

#include "core/features/feature_catalogue.h"
#include "core/features/feature_definitions.h"
#include "core/model/core_data_members.h"
#include "core/model/installable_options.h"

template <typename Dt>
struct PdFeatureOf;

#define PD_CORE_DATA_MEMBER(Index, Name, Storage, Count, Offset, Policy) \
    template <>                                                          \
    struct PdFeatureOf<Dt##Name> {                                       \
        static constexpr auto const& sc_feature = gc_df##Name;           \
    };
#include "core/model/core_data_members.def"

#define PD_INSTALLABLE_OPTION(Index, Name, Storage)            \
    template <>                                                \
    struct PdFeatureOf<Dt##Name> {                             \
        static constexpr auto const& sc_feature = gc_df##Name; \
    };
#include "core/model/installable_options_members.def"

// The definition of setting Dt.
template <typename Dt>
constexpr auto const& PdGetFeature() {
    return PdFeatureOf<Dt>::sc_feature;
}

// The definition of a setting of the record, by its entry in the member table.
PdFeatureRef PdGetFeatureOf(PdCoreDataMember const& member);
