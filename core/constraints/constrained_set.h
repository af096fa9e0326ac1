#pragma once
// The one door through which code outside the rules changes settings: PdConstrainedSet sets one
// setting, or the settings of a values record together, lets their rules change the settings
// that depend on them, and reports in `changed` every setting that ends different from before.
//
//   PdConstrainedSet<DtStaple>(core, PdStaple_e::k2Staples, &changed, &options,
//   PdConstrainedSetFlagsNone,
//                              nullptr);
//   PdMultiVals<DtSlitPositionTop, DtSlitPositionBottom> slits(120000, 200000, nullptr, ...);
//   PdConstrainedSet<decltype(slits)>(core, slits, &changed, nullptr, flags, nullptr);
//
// `changed`, `options` and `printer` may be null. A value the installed options forbid is
// skipped without notice. The flags change nothing; callers pass 0 or 1.

#include <list>

#include "core/constraints/multi_vals.h"
#include "core/constraints/printer_data.h"

enum PdConstrainedSetFlags_e : unsigned int {
    PdConstrainedSetFlagsNone = 0,
    PdConstrainedSetFlagsEdited = 1,
};

// Applies the slots: stores each and marks it as being set and as changed, then runs the
// constrained change of each in the same order.
void PdConstrainedSetSlots(PdCoreData& core, PdConstrainedSlots const& slots,
                           std::list<PdDataTraitReference>* changed,
                           PdInstallableOptions const* options, BruFoPrinterData* printer);

// A values record.
template <typename MV>
void PdConstrainedSet(PdCoreData& core, typename MV::MultiVals_t const& values,
                      std::list<PdDataTraitReference>* changed, PdInstallableOptions const* options,
                      PdConstrainedSetFlags_e, BruFoPrinterData* printer) {
    PdConstrainedSetSlots(core, PdCollectValidSlots(values, options), changed, options, printer);
}

// One setting.
template <typename Dt>
void PdConstrainedSet(PdCoreData& core, typename Dt::ConstMember_t value,
                      std::list<PdDataTraitReference>* changed, PdInstallableOptions const* options,
                      PdConstrainedSetFlags_e flags, BruFoPrinterData* printer) {
    PdConstrainedSet<PdMultiVals<Dt>>(core, PdSingleValue<Dt>(value), changed, options, flags,
                                      printer);
}
