/*
 * Finds the label text id for a feature id: two fixed ids are answered directly, others go through
 * their setting's definition and GetCustomizedTextId. Without a setting or a label the result is
 * -1.
 */
#include <cstdint>

#include "app/app_localization.h"
#include "app/feature_info_texts.h"
#include "core/features/feature_types.h"
#include "core/features/l10n_ids.h"
#include "core/model/feature_id.h"
#include "core/model/feature_of.h"

long PdAppLocalization::GetFeatureLabelId(unsigned long featureId) const {
    // The General panel's own features keep their labels as they stand.
    if (featureId == 1) return L10N_GENERIC_GRP_QUICKPRINTBUTTONS;
    if (featureId == 2) return L10N_LBL_ENVELOPENOTICE;
    PdCoreDataMember const* const member = PdFindFeatureMember(featureId);
    if (member == nullptr) return -1;
    std::uint64_t const labelId = PdGetFeatureOf(*member).LabelId();
    // Compared before the cast, since unsigned long may be narrower than 64 bits.
    if (labelId == PdNoLabelId) return -1;
    return static_cast<long>(GetCustomizedTextId(static_cast<unsigned long>(labelId)));
}
