#include <cstdint>

#include "app/feature_info_texts.h"
#include "app/printer_driver_app.h"
#include "core/features/feature_types.h"
#include "core/model/feature_id.h"
#include "core/model/feature_of.h"

namespace {

// The General panel's own features keep their labels as they stand.
constexpr long kQuickPrintGroupLabelId = 648;
constexpr long kEnvelopeNoticeLabelId = 1762;

}  // namespace

long PrinterDriverApp::GetFeatureLabelId(unsigned long featureId) const {
    if (featureId == 1) return kQuickPrintGroupLabelId;
    if (featureId == 2) return kEnvelopeNoticeLabelId;
    PdCoreDataMember const* const member = PdFindFeatureMember(featureId);
    if (member == nullptr) return -1;
    std::uint64_t const labelId = PdGetFeatureOf(*member).LabelId();
    if (labelId == PdNoLabelId) return -1;
    return static_cast<long>(GetCustomizedTextId(static_cast<unsigned long>(labelId)));
}
