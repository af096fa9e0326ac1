// Stapling with a Z-fold, with duplex or simplex, or with holes limits the paper sizes: each
// combination repairs a final page size it does not allow.

#include <cstddef>

#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/rules/staple_steps.h"
#include "core/model/setting_values.h"

namespace {

// Stapled with one of `staples` while partner setting Dt holds `value`, the size must be allowed
// under `kind`; the partner gives way by taking `trial`.
template <typename Dt>
struct StapleRemedy {
    PdValuesOf<DtStaple> staples;
    PdEnum_t<Dt> value;
    PdPaperSizeConstraint_e kind;
    PdEnum_t<Dt> trial;
};

constexpr StapleRemedy<DtFold> kFoldRemedies[] = {
    {kStapleOrder, PdFold_e::kZFold, PdPaperSizeConstraintStapleZFold, PdFold_e::kNone},
};

constexpr StapleRemedy<DtDuplex> kDuplexRemedies[] = {
    {kStapleOrder, PdDuplex_e::kTrue, PdPaperSizeConstraintStapleDuplex, PdDuplex_e::kFalse},
    {kStapleOrder, PdDuplex_e::kFalse, PdPaperSizeConstraintStapleSimplex, PdDuplex_e::kTrue},
};

constexpr StapleRemedy<DtPunch> kPunchRemedies[] = {
    {kStapleOrder, PdPunch_e::k2Holes, PdPaperSizeConstraintPunch2HolesStaple, PdPunch_e::kNone},
    {kOnePoint, PdPunch_e::k3Holes, PdPaperSizeConstraintPunch3Holes1Staple, PdPunch_e::kNone},
    {kTwoPoints, PdPunch_e::k3Holes, PdPaperSizeConstraintPunch3Holes2Staples, PdPunch_e::kNone},
    {kOnePoint, PdPunch_e::k4Holes, PdPaperSizeConstraintPunch4Holes1Staple, PdPunch_e::kNone},
    {kTwoPoints, PdPunch_e::k4Holes, PdPaperSizeConstraintPunch4Holes2Staples, PdPunch_e::kNone},
};

template <typename Dt, std::size_t N>
void Resolve(PdCoreData& core, PdConstrainedSetExParams& params,
             StapleRemedy<Dt> const (&remedies)[N]) {
    for (StapleRemedy<Dt> const& remedy : remedies) {
        for (PdStaple_e const staple : remedy.staples) {
            auto const inForce = [&params, &remedy, staple](PdCoreData const& record) {
                return PdRuleIs<DtStaple>(record, params, staple) &&
                       PdRuleIs<Dt>(record, params, remedy.value);
            };
            ResolvePaperSizeConstraint<Dt>(core, params, inForce, remedy.kind, remedy.trial,
                                           PdBestSizeLarge);
        }
    }
}

}  // namespace

void ResolveStaplePaperSizeConstraints(PdCoreData& core, PdConstrainedSetExParams& params) {
    Resolve(core, params, kFoldRemedies);
    Resolve(core, params, kDuplexRemedies);
    Resolve(core, params, kPunchRemedies);
}
