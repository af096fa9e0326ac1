// Pile permission: the sub trays, the stapler's main tray and the external finisher cannot pile.

#include "core/constraints/rules/finishing_rows.h"

namespace {}  // namespace

template <>
void ConstrainedSetEx<DtPile>(PdCoreData& core, DtPile::ConstMember_t value,
                              PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPile>(core, value, params, [&] {
        for (PdOutputBin_e const bin : kBinsWithoutPile) {
            if (PdRuleIs<DtPile>(core, params, PdPile_e::kTrue)) {
                PdChangeRule<DtOutputBin>(core, params, PdValueOfNumber<DtOutputBin>(bin),
                                          PdOutputBin_e::kAuto);
            }
        }
    });
}
