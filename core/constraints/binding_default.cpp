/*
 * Derives the binding side that suits a record. The final page size gives the allowed feed
 * directions, and the layout and N-up count give a flag; together with the orientation they pick
 * the first matching row of a fixed table. That row decides only between side and top, so a
 * current binding of the right sort is returned unchanged, and another is exchanged for its best
 * other side.
 */
#include "core/constraints/binding_default.h"

#include "core/constraints/feed_direction.h"
#include "core/model/setting_markers.h"

namespace {

// The feed directions the final page size allows.
enum class Feeds : unsigned char {
    EveryOrAutomatic,  // every direction, or only the automatic one
    NoShortEdge,
    NoLongEdge,
};

struct BindingRule {
    Feeds feeds;
    bool flag;  // a layout, and an N-up other than 2, 6 or 8 pages
    PdOrientation_e orientation;
    PdBinding_e result;  // kLeft a side binding, kTop a top binding
};

// Order matters here. When only the automatic direction is allowed, neither edge is set, so the
// NoShortEdge and NoLongEdge rows would hold as well; the EveryOrAutomatic rows must come first.
// Portrait without the flag then gives kLeft, where the NoLongEdge row would give kTop.
constexpr BindingRule kBindingRules[] = {
    {Feeds::EveryOrAutomatic, false, PdOrientation_e::kPort, PdBinding_e::kLeft},
    {Feeds::EveryOrAutomatic, false, PdOrientation_e::kLand, PdBinding_e::kTop},
    {Feeds::NoShortEdge, false, PdOrientation_e::kPort, PdBinding_e::kLeft},
    {Feeds::NoShortEdge, false, PdOrientation_e::kLand, PdBinding_e::kTop},
    {Feeds::NoLongEdge, false, PdOrientation_e::kPort, PdBinding_e::kTop},
    {Feeds::NoLongEdge, false, PdOrientation_e::kLand, PdBinding_e::kLeft},
    {Feeds::EveryOrAutomatic, true, PdOrientation_e::kPort, PdBinding_e::kLeft},
    {Feeds::EveryOrAutomatic, true, PdOrientation_e::kLand, PdBinding_e::kTop},
    {Feeds::NoShortEdge, true, PdOrientation_e::kPort, PdBinding_e::kTop},
    {Feeds::NoShortEdge, true, PdOrientation_e::kLand, PdBinding_e::kLeft},
    {Feeds::NoLongEdge, true, PdOrientation_e::kPort, PdBinding_e::kLeft},
    {Feeds::NoLongEdge, true, PdOrientation_e::kLand, PdBinding_e::kTop},
};

bool Holds(Feeds feeds, PdAllowedFeedDirs_t const& allowed) {
    switch (feeds) {
        case Feeds::EveryOrAutomatic:
            return allowed.Get() == kAllFeedDirs || allowed.Get() == PdAllowedFeedDirAuto;
        case Feeds::NoShortEdge:
            return !allowed.IsSet(PdAllowedFeedDirShortEdge);
        case Feeds::NoLongEdge:
            return !allowed.IsSet(PdAllowedFeedDirLongEdge);
    }
    return false;
}

}  // namespace

PdBinding_e PdGetBindingDefault(PdCoreData const& record) {
    const PdAllowedFeedDirs_t allowed = PdGetAllowedFeedingDirection(PdGetFinalPageSize(record));
    const PdOrientation_e orientation = record.Member<DtOrientation>().Enum();
    const PdNUpCount_e nup = record.Member<DtNUpCount>().Enum();
    // The range test relies on the counts 6 and 8 and their reversed forms being numbered without
    // a gap from k6 to k8Reverse.
    const bool flag = record.Member<DtLayout>().Enum() != PdLayout_e::kNone &&
                      nup != PdNUpCount_e::k2 && nup != PdNUpCount_e::k2Reverse &&
                      !(nup >= PdNUpCount_e::k6 && nup <= PdNUpCount_e::k8Reverse);
    for (auto const& rule : kBindingRules) {
        if (!Holds(rule.feeds, allowed) || rule.flag != flag || rule.orientation != orientation) {
            continue;
        }
        const PdBinding_e binding = record.Member<DtBinding>().Enum();
        // Right counts as a side binding, so a current kRight under a kLeft row is returned as
        // kRight.
        const bool top = binding == PdBinding_e::kTop;
        const bool wantsTop = rule.result == PdBinding_e::kTop;
        if (top == wantsTop) return binding;
        return PdGetBestOtherBindingSide(binding, record.Member<DtStaple>().Enum(),
                                         record.Member<DtNUpCount>().Enum(),
                                         record.Member<DtLayout>().Enum());
    }
    // Reached, for example, when the orientation is neither portrait nor landscape, as no row
    // names such a value.
    return kNoBinding;
}
