/*
 * Sets the offered settings of a record again to the values they hold and gathers the settings
 * their rules change. IsOffered asks the UI state about the current value for an enumerated
 * setting and about the setting as a whole otherwise. The UI state stays fixed during the pass,
 * while the record moves on.
 */
#include "core/uistate/constrained_set_all.h"

#include "core/constraints/constrained_set.h"
#include "core/constraints/held_value.h"
#include "core/constraints/installable_option_limits.h"

namespace {

bool IsEnumerated(PdCoreDataMember const& member) {
    return member.storage == PdStorage_e::E8 || member.storage == PdStorage_e::E16 ||
           member.storage == PdStorage_e::E32;
}

bool IsOffered(PdUiState const& uiState, PdCoreData const& record, PdCoreDataMember const& member) {
    PdDataTrait const& trait = member.trait(record);
    if (!IsEnumerated(member)) return uiState.IsEnabled(trait) && uiState.IsShown(trait);
    auto const value = static_cast<unsigned long>(PdGetMemberNumber(record, member));
    return uiState.IsOptionEnabled(trait, value) && uiState.IsOptionShown(trait, value);
}

}  // namespace

void PdConstrainedSetAll(PdCoreData& record, PdInstallableOptions const* options,
                         TvSharedPointer<BruFoPrinterData> printer, PdUiState const& uiState,
                         std::list<PdDataTraitReference>& changed) {
    std::list<PdDataTraitReference> scratch;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        // Judged at the member's own turn, so a value changed by an earlier member's rules is the
        // one tested and set.
        if (!IsOffered(uiState, record, member)) continue;
        PdConstrainedSlots slots;
        slots.slots[0] = {&member, PdHeldValue(record, member)};
        slots.nCount = 1;
        // As the typed constrained set: a value the installed options forbid is not applied.
        if (options != nullptr &&
            PdIsConstrainedToInstallableOptions(member, slots.slots[0].value, *options))
            continue;
        PdConstrainedSetSlots(record, slots, &scratch, options, printer.Get());
        // Moves the entries over and leaves scratch empty for the next member.
        changed.splice(changed.end(), scratch);
    }
}
