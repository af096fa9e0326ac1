// The banner page's tray: when the media of the tray in use do not suit a banner, the job moves
// to the automatic tray, or the banner goes off where the tray may not change.

#include "core/constraints/media_resolution.h"

#include "core/model/setting_values.h"

namespace {

bool BannerOn(PdCoreData const& core) {
    PdHeaderPage_e const tray = core.Member<DtHeaderPage>().Enum();
    return tray >= PdHeaderPage_e::kAuto && tray <= PdHeaderPage_e::kMBT;
}

}  // namespace

template <>
void ConstrainedSetEx<DtHeaderPage>(PdCoreData& core, DtHeaderPage::ConstMember_t value,
                                    PdConstrainedSetExParams& params) {
    PdRuleFrame<DtHeaderPage>(core, value, params, [&] {
        ResolveMediaDataConstraint<DtHeaderPage>(core, params, BannerOn(core),
                                                 PdMediaDataConstraintHeaderPage,
                                                 PdRuleValue<DtHeaderPage>(PdHeaderPage_e::kOff));
    });
}
