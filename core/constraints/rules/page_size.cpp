// The page size: after the final page-size check, a size that the automatic tray cannot feed at
// its media weight gives up a fixed feed direction, then the binding edge, then takes a larger
// target paper.

#include "core/constraints/page_size_check.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/tray_size_lists.h"

namespace {

void PageSizeRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    CheckPageSizeConstraints(core, params);
    PdPaperSizeConstraint_e const kind =
        PdAutoTrayConstraint(core.Member<DtMediaWeightAuto>().Enum());
    auto const automaticTray = [&params](PdCoreData const& record) {
        return PdRuleIs<DtInputSlot>(record, params, PdInputSlot_e::kAuto);
    };
    // The page size itself is on the stack, so the target step asks for no like-page-size test.
    ResolvePaperSizeConstraint(core, params, automaticTray, kind, PdBestSizeLarge, false);
}

}  // namespace

template <>
void ConstrainedSetEx<DtPageSize>(PdCoreData& core, DtPageSize::ConstMember_t value,
                                  PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPageSize>(core, value, params, [&] { PageSizeRules(core, params); });
}
