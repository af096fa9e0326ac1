#pragma once
// Which values of a setting the printer's installed accessories cannot produce. One table
// serves every setting; the typed forms below name the setting and its definition.

#include "core/constraints/constrained_value.h"
#include "core/model/feature_of.h"
#include "core/model/installable_options.h"

// True when `value` of `member` needs an accessory that `options` lacks; false for every
// setting the table does not limit.
bool PdIsConstrainedToInstallableOptions(PdCoreDataMember const& member,
                                         PdConstrainedValue const& value,
                                         PdInstallableOptions const& options);

// Whether the installed options limit any value of `member` at all.
bool PdHasInstallableOptionLimit(PdCoreDataMember const& member);

// True when `value`, cut to the member's width, is the default of `feature`; a text is
// compared with the definition's default text, an empty text when it has none.
bool PdIsEqualToFeatureDefault(PdCoreDataMember const& member, PdConstrainedValue const& value,
                               PdFeatureRef feature);

template <typename Dt>
bool IsConstrainedToInstallableOptions(typename Dt::ConstMember_t value,
                                       PdInstallableOptions const& options) {
    return PdIsConstrainedToInstallableOptions(PdGetCoreDataMember<Dt>(),
                                               PdToConstrainedValue<Dt>(value), options);
}

template <typename Dt, typename Feature>
bool IsEqualToDefault(typename Dt::ConstMember_t value, Feature const& feature) {
    return PdIsEqualToFeatureDefault(PdGetCoreDataMember<Dt>(), PdToConstrainedValue<Dt>(value),
                                     PdFeatureRef(feature));
}
