/*
 * Runs three passes over one record, all appending to the same change list: first the members that
 * have an option limit, then a table of six trays, then the two settings behind secure printing.
 * The first two passes set values without handing the options to the engine, as the marker for a
 * missing tray lies outside the valid choices. The last pass does hand them over. Each pass
 * compares before it sets, so values already in place add nothing to the list.
 */
#include "core/constraints/installable_options_fit.h"

#include <array>
#include <cstring>

#include "core/constraints/constrained_set.h"
#include "core/constraints/held_value.h"
#include "core/model/defaults.h"
#include "core/model/feature_of.h"

namespace {

// The four media settings of one tray, and the input-slot value that stands for the tray.
struct TrayMedia {
    long long nInputSlot;
    std::array<PdCoreDataMember const*, 4> media;  // type, weight, colour, prepunched
};

// The order of the template arguments is the order in which a tray's settings are set and listed.
template <typename Type, typename Weight, typename Color, typename Prepunched>
TrayMedia Tray(long long inputSlot) {
    return {inputSlot,
            {&PdGetCoreDataMember<Type>(), &PdGetCoreDataMember<Weight>(),
             &PdGetCoreDataMember<Color>(), &PdGetCoreDataMember<Prepunched>()}};
}

std::array<TrayMedia, 6> const& Trays() {
    // Built on the first call and then kept; the table order makes tray 1 come first and the
    // bypass tray last in the change list.
    static std::array<TrayMedia, 6> const sc_trays = {
        Tray<DtMediaTypeTray1, DtMediaWeightTray1, DtMediaColorTray1, DtMediaPrepunchedTray1>(1),
        Tray<DtMediaTypeTray2, DtMediaWeightTray2, DtMediaColorTray2, DtMediaPrepunchedTray2>(2),
        Tray<DtMediaTypeTray3, DtMediaWeightTray3, DtMediaColorTray3, DtMediaPrepunchedTray3>(3),
        Tray<DtMediaTypeTray4, DtMediaWeightTray4, DtMediaColorTray4, DtMediaPrepunchedTray4>(4),
        Tray<DtMediaTypeTray5, DtMediaWeightTray5, DtMediaColorTray5, DtMediaPrepunchedTray5>(5),
        Tray<DtMediaTypeMBT, DtMediaWeightMBT, DtMediaColorMBT, DtMediaPrepunchedMBT>(6),
    };
    return sc_trays;
}

// Sets one setting through the constraint engine, without options: nothing is refused.
void ConstrainedSet(PdCoreData& core, PdCoreDataMember const& member,
                    PdConstrainedValue const& value, std::list<PdDataTraitReference>& changed) {
    PdConstrainedSlots slots;
    slots.slots[0] = {&member, value};
    slots.nCount = 1;
    PdConstrainedSetSlots(core, slots, &changed, nullptr, nullptr);
}

// Equal as the setting's objects compare: numbers by their stored bytes, texts up to their end.
bool HoldsSameValue(PdCoreData const& core, PdCoreData const& other,
                    PdCoreDataMember const& member) {
    unsigned char const* left = PdGetMemberBytes(core, member);
    unsigned char const* right = PdGetMemberBytes(other, member);
    // Two equal texts may differ in the bytes behind their end, and memcmp would then report a
    // change that is none.
    if (member.storage == PdStorage_e::T)
        return PdMultiplesDataTrait().compare<char>(reinterpret_cast<char const*>(left),
                                                    reinterpret_cast<char const*>(right),
                                                    member.count);
    return std::memcmp(left, right, member.size) == 0;
}

// Puts `member` back to its value in `defaults` unless it already holds it.
void ResetToDefault(PdCoreData& core, PdCoreDataMember const& member, PdCoreData const& defaults,
                    std::list<PdDataTraitReference>& changed) {
    // If the default is itself forbidden, a setting that already holds it is left alone instead of
    // being listed again on every fit.
    if (HoldsSameValue(core, defaults, member)) return;
    ConstrainedSet(core, member, PdHeldValue(defaults, member), changed);
}

void ResetForbiddenSettings(PdInstallableOptions const& options, PdCoreData& core,
                            std::list<PdDataTraitReference>& changed) {
    PdCoreData const& defaults = PdGetCoreDefaults();
    // One walk in record order. A reset runs the rules of its setting, which may alter others:
    // later ones are judged with their new value, earlier ones are not visited again.
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (!PdHasInstallableOptionLimit(member)) continue;
        // Read now: the rules of an earlier reset may have changed it.
        if (PdIsConstrainedToInstallableOptions(member, PdHeldValue(core, member), options))
            ResetToDefault(core, member, defaults, changed);
    }
}

// A missing tray's media read as absent: one past the last choice. An existing tray takes its
// media back from such a marker.
void MarkMissingTrays(PdInstallableOptions const& options, PdCoreData& core,
                      std::list<PdDataTraitReference>& changed) {
    PdCoreDataMember const& inputSlot = PdGetCoreDataMember<DtInputSlot>();
    for (TrayMedia const& tray : Trays()) {
        // Asks about the tray's own slot number, not the slot selected in the record, so the
        // result depends on the installed options alone.
        const bool missing =
            PdIsConstrainedToInstallableOptions(inputSlot, {tray.nInputSlot, nullptr}, options);
        for (PdCoreDataMember const* member : tray.media) {
            const long long count = PdGetFeatureOf(*member).AsEnum()->optionCount;
            const long long current = PdGetMemberNumber(core, *member);
            // Valid choices run from 0 to count - 1. With 9 media types, a missing tray gets 9; an
            // existing tray turns a 9 into 0 and keeps a 4.
            const long long wanted = missing ? count : (current >= count ? 0 : current);
            if (wanted != current) ConstrainedSet(core, *member, {wanted, nullptr}, changed);
        }
    }
}

void ForceSecurePrint(PdInstallableOptions const& options, PdCoreData& core,
                      std::list<PdDataTraitReference>& changed) {
    // Any value other than kNone demands secure printing, whatever set it.
    if (options.Member<DtSecurePrintMandatory>() == PdSecurePrintMandatory_e::kNone) return;
    if (core.Member<DtPrintMode>().Enum() != PdPrintMode_e::kPrint)
        PdConstrainedSet<DtPrintMode>(core, PdPrintMode_e::kPrint, &changed, &options,
                                      PdConstrainedSetFlagsEdited, nullptr);
    // Read only now, because the rules run for the print mode may already have changed the output
    // method.
    if (core.Member<DtOutputMethod>().Enum() != PdOutputMethod_e::kSecure)
        PdConstrainedSet<DtOutputMethod>(core, PdOutputMethod_e::kSecure, &changed, &options,
                                         PdConstrainedSetFlagsEdited, nullptr);
}

}  // namespace

void PdResetConstrainedToInstallableOptions(PdInstallableOptions const& options, PdCoreData& core,
                                            std::list<PdDataTraitReference>* changed) {
    std::list<PdDataTraitReference> local;
    // The local list stands in for a null one, so the passes can append without testing for it.
    std::list<PdDataTraitReference>& list = changed != nullptr ? *changed : local;
    ResetForbiddenSettings(options, core, list);
    MarkMissingTrays(options, core, list);
    // Comes last, so no reset follows that could change the print mode or output method again.
    ForceSecurePrint(options, core, list);
}
