// Stapling with a Z-fold, with duplex or simplex, or with holes limits the paper sizes: each
// combination repairs a final page size it does not allow.

#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/rules/staple_steps.h"
#include "core/model/setting_values.h"

namespace {

enum class Partner { Fold, Duplex, Punch };

// Stapled with one of `staples` while the partner holds `value`, the size must be allowed under
// `kind`; the partner gives way by taking `trial`.
struct StapleRemedy {
    PdValueList<> staples;
    Partner partner;
    unsigned int value;
    PdPaperSizeConstraint_e kind;
    unsigned int trial;
};

constexpr StapleRemedy sc_remedies[] = {
    {sc_stapleOrder, Partner::Fold, PdNumberOf(PdFold_e::kZFold), PdPaperSizeConstraintStapleZFold,
     PdNumberOf(PdFold_e::kNone)},
    {sc_stapleOrder, Partner::Duplex, PdNumberOf(PdDuplex_e::kTrue),
     PdPaperSizeConstraintStapleDuplex, PdNumberOf(PdDuplex_e::kFalse)},
    {sc_stapleOrder, Partner::Duplex, PdNumberOf(PdDuplex_e::kFalse),
     PdPaperSizeConstraintStapleSimplex, PdNumberOf(PdDuplex_e::kTrue)},
    {sc_stapleOrder, Partner::Punch, PdNumberOf(PdPunch_e::k2Holes),
     PdPaperSizeConstraintPunch2HolesStaple, PdNumberOf(PdPunch_e::kNone)},
    {sc_onePoint, Partner::Punch, PdNumberOf(PdPunch_e::k3Holes),
     PdPaperSizeConstraintPunch3Holes1Staple, PdNumberOf(PdPunch_e::kNone)},
    {sc_twoPoints, Partner::Punch, PdNumberOf(PdPunch_e::k3Holes),
     PdPaperSizeConstraintPunch3Holes2Staples, PdNumberOf(PdPunch_e::kNone)},
    {sc_onePoint, Partner::Punch, PdNumberOf(PdPunch_e::k4Holes),
     PdPaperSizeConstraintPunch4Holes1Staple, PdNumberOf(PdPunch_e::kNone)},
    {sc_twoPoints, Partner::Punch, PdNumberOf(PdPunch_e::k4Holes),
     PdPaperSizeConstraintPunch4Holes2Staples, PdNumberOf(PdPunch_e::kNone)},
};

template <typename DtPartner>
void Resolve(PdCoreData& core, PdConstrainedSetExParams& params, StapleRemedy const& remedy,
             unsigned int staple) {
    auto const inForce = [&params, &remedy, staple](PdCoreData const& record) {
        return PdRuleIs<DtStaple>(record, params, PdValueOfNumber<DtStaple>(staple)) &&
               PdRuleIs<DtPartner>(record, params, PdValueOfNumber<DtPartner>(remedy.value));
    };
    ResolvePaperSizeConstraint<DtPartner>(core, params, inForce, remedy.kind,
                                          PdValueOfNumber<DtPartner>(remedy.trial),
                                          PdBestSizeLarge);
}

}  // namespace

void ResolveStaplePaperSizeConstraints(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (StapleRemedy const& remedy : sc_remedies) {
        for (unsigned int const staple : remedy.staples) {
            switch (remedy.partner) {
                case Partner::Fold:
                    Resolve<DtFold>(core, params, remedy, staple);
                    break;
                case Partner::Duplex:
                    Resolve<DtDuplex>(core, params, remedy, staple);
                    break;
                case Partner::Punch:
                    Resolve<DtPunch>(core, params, remedy, staple);
                    break;
            }
        }
    }
}
