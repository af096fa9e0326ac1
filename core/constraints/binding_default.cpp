#include "core/constraints/binding_default.h"

#include "core/constraints/feed_direction.h"
#include "core/model/setting_markers.h"

namespace {

struct BindingRule {
    int kind;   // 0 every or only the automatic direction, 1 no short-edge, 2 no long-edge feed
    bool flag;  // a layout, and an N-up other than 2, 6 or 8 pages
    PdOrientation_e orientation;
    PdBinding_e result;  // kLeft a side binding, kTop a top binding
};

constexpr BindingRule kBindingRules[] = {
    {0, false, PdOrientation_e::kPort, PdBinding_e::kLeft},
    {0, false, PdOrientation_e::kLand, PdBinding_e::kTop},
    {1, false, PdOrientation_e::kPort, PdBinding_e::kLeft},
    {1, false, PdOrientation_e::kLand, PdBinding_e::kTop},
    {2, false, PdOrientation_e::kPort, PdBinding_e::kTop},
    {2, false, PdOrientation_e::kLand, PdBinding_e::kLeft},
    {0, true, PdOrientation_e::kPort, PdBinding_e::kLeft},
    {0, true, PdOrientation_e::kLand, PdBinding_e::kTop},
    {1, true, PdOrientation_e::kPort, PdBinding_e::kTop},
    {1, true, PdOrientation_e::kLand, PdBinding_e::kLeft},
    {2, true, PdOrientation_e::kPort, PdBinding_e::kLeft},
    {2, true, PdOrientation_e::kLand, PdBinding_e::kTop},
};

bool Holds(int kind, PdAllowedFeedDirs_t const& allowed) {
    switch (kind) {
        case 0:
            return allowed.Get() == kAllFeedDirs || allowed.Get() == PdAllowedFeedDirAuto;
        case 1:
            return !allowed.IsSet(PdAllowedFeedDirShortEdge);
        default:
            return !allowed.IsSet(PdAllowedFeedDirLongEdge);
    }
}

}  // namespace

PdBinding_e PdGetBindingDefault(PdCoreData const& record) {
    const PdAllowedFeedDirs_t allowed = PdGetAllowedFeedingDirection(PdGetFinalPageSize(record));
    const PdOrientation_e orientation = record.Member<DtOrientation>().Enum();
    const PdNUpCount_e nup = record.Member<DtNUpCount>().Enum();
    const bool flag = record.Member<DtLayout>().Enum() != PdLayout_e::kNone &&
                      nup != PdNUpCount_e::k2 && nup != PdNUpCount_e::k2Reverse &&
                      !(nup >= PdNUpCount_e::k6 && nup <= PdNUpCount_e::k8Reverse);
    for (auto const& rule : kBindingRules) {
        if (!Holds(rule.kind, allowed) || rule.flag != flag || rule.orientation != orientation) {
            continue;
        }
        const PdBinding_e binding = record.Member<DtBinding>().Enum();
        const bool top = binding == PdBinding_e::kTop;
        const bool wantsTop = rule.result == PdBinding_e::kTop;
        if (top == wantsTop) return binding;
        return PdGetBestOtherBindingSide(binding, record.Member<DtStaple>().Enum(),
                                         record.Member<DtNUpCount>().Enum(),
                                         record.Member<DtLayout>().Enum());
    }
    return kNoBinding;
}
