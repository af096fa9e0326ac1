#include "core/constraints/binding_default.h"

#include "core/constraints/feed_direction.h"

namespace {

struct BindingRule {
    int kind;   // 0 every or only the automatic direction, 1 no short-edge, 2 no long-edge feed
    bool flag;  // a layout that is not a plain N-up of 1, 2, 5, 6, 7 or 8
    unsigned int orientation;
    unsigned int result;  // 0 a side binding, 2 a top binding
};

constexpr BindingRule sc_bindingRules[] = {
    {0, false, 0, 0}, {0, false, 1, 2}, {1, false, 0, 0}, {1, false, 1, 2},
    {2, false, 0, 2}, {2, false, 1, 0}, {0, true, 0, 0},  {0, true, 1, 2},
    {1, true, 0, 2},  {1, true, 1, 0},  {2, true, 0, 0},  {2, true, 1, 2},
};

bool Holds(int kind, PdAllowedFeedDirs_t const& allowed) {
    switch (kind) {
        case 0:
            return allowed.Get() == 7 || allowed.Get() == 1;
        case 1:
            return !allowed.IsSet(PdAllowedFeedDirShortEdge);
        default:
            return !allowed.IsSet(PdAllowedFeedDirLongEdge);
    }
}

}  // namespace

PdBinding_e PdGetBindingDefault(PdCoreData const& record) {
    const PdAllowedFeedDirs_t allowed = PdGetAllowedFeedingDirection(PdGetFinalPageSize(record));
    const unsigned int orientation = record.Member<DtOrientation>().Val();
    const unsigned int nup = record.Member<DtNUpCount>().Val();
    const bool flag =
        record.Member<DtLayout>().Val() != 0 && nup != 1 && nup != 2 && !(nup >= 5 && nup <= 8);
    for (auto const& rule : sc_bindingRules) {
        if (!Holds(rule.kind, allowed) || rule.flag != flag || rule.orientation != orientation) {
            continue;
        }
        const PdBinding_e binding = record.Member<DtBinding>().Enum();
        const bool top = static_cast<unsigned int>(binding) == 2;
        const bool wantsTop = rule.result == 2;
        if (top == wantsTop) return binding;
        return PdGetBestOtherBindingSide(binding, record.Member<DtStaple>().Enum(),
                                         record.Member<DtNUpCount>().Enum(),
                                         record.Member<DtLayout>().Enum());
    }
    return static_cast<PdBinding_e>(3);
}
