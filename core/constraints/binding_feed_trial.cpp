/*
 * Decides whether a trial record differs from the current one in nothing but binding side and feed
 * direction and still has an allowed page. The member list is expanded into one comparison per
 * setting, with a special rule for the staple, and the page size is worked out only after all of
 * them pass.
 */
#include "core/constraints/binding_feed_trial.h"

#include <type_traits>

#include "core/model/setting_values.h"

namespace {

// Staple `corner` of a record with binding `binding` stands for staple `other`.
bool IsCornerOf(unsigned int corner, unsigned int binding, unsigned int other) {
    return corner == PdNumberOf(PdStaple_e::k1Staple) &&
           ((binding == PdNumberOf(PdBinding_e::kLeft) &&
             other == PdNumberOf(PdStaple_e::k1StapleLeft)) ||
            (binding == PdNumberOf(PdBinding_e::kRight) &&
             other == PdNumberOf(PdStaple_e::k1StapleRight)));
}

template <typename Dt>
constexpr bool kFree = std::is_same_v<Dt, DtBinding> || std::is_same_v<Dt, DtFeedDir>;

// Every setting but the binding side and the feed direction, in record order;
// stops at the first that differs.
bool AreOtherSettingsEqual(PdCoreData const& current, PdCoreData const& changed) {
// The included list expands this macro once per member inside the function body, so a member added
// there is compared without a change here.
#define PD_CORE_DATA_MEMBER(Index, Name, Storage, Count, Offset, Policy)            \
    if constexpr (!kFree<Dt##Name>) {                                               \
        if (!IsBindingOrFeedDirOrIsEqual<Dt##Name>(current, changed)) return false; \
    }
#include "core/model/core_data_members.def"
    return true;
}

}  // namespace

// The header declares this specialization, so the comparisons above already use it instead of the
// general template.
template <>
bool IsBindingOrFeedDirOrIsEqual<DtStaple>(PdCoreData const& first, PdCoreData const& second) {
    if (first.Member<DtStaple>() == second.Member<DtStaple>()) return true;
    // A corner is resolved with the binding of its own record, so both directions are tried.
    // Staple 3 with binding 0 equals staple 1, whatever binding the other record has.
    const unsigned int s1 = first.Member<DtStaple>().Val();
    const unsigned int s2 = second.Member<DtStaple>().Val();
    const unsigned int b1 = first.Member<DtBinding>().Val();
    const unsigned int b2 = second.Member<DtBinding>().Val();
    return IsCornerOf(s1, b1, s2) || IsCornerOf(s2, b2, s1);
}

bool IsBindingOrFeedDirOrIsEqual(PdCoreData const& changed, PdCoreData const& current,
                                 PdInstallableOptions const* options,
                                 PdPaperSizeConstraint_e kind) {
    if (!AreOtherSettingsEqual(current, changed)) return false;
    return PdIsPageSizeAllowed(PdGetFinalPageSize(changed), kind, options);
}
