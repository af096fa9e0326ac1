// The inline mode of an external finisher and the rotation of the output: inline, the sheets
// leave for the external finisher, so the printer's own offsets, holes, folds and rotation go;
// off, the external finisher's tray goes.

#include "core/constraints/rules/setting_rows.h"

namespace {

constexpr PdThirdPartyFinisherMode_e kInline = PdThirdPartyFinisherMode_e::kTrue;
constexpr PdThirdPartyFinisherMode_e sc_nOff = PdThirdPartyFinisherMode_e::kFalse;

constexpr PdKeyedRow<DtThirdPartyFinisherMode> kModeRows[] = {
    {{kInline},
     PdChangeRuleOf<DtOffsetCopies>,
     {PdOffsetCopies_e::kTrue},
     PdOffsetCopies_e::kFalse},
    {{kInline}, PdChangeRuleOf<DtOffsetPages>, {PdOffsetPages_e::kTrue}, PdOffsetPages_e::kFalse},
    {{kInline}, PdChangeRuleOf<DtPunch>, kPunchHoles, PdPunch_e::kNone},
    {{kInline}, PdChangeRuleOf<DtFold>, kOneSheetFolds, PdFold_e::kNone},
    {{sc_nOff},
     PdChangeRuleOf<DtOutputBin>,
     {PdOutputBin_e::kThirdPartyFinisher},
     PdOutputBin_e::kAuto},
    {{kInline}, PdChangeRuleOf<DtRotate180>, {PdRotate180_e::kTrue}, PdRotate180_e::kFalse},
};

constexpr PdKeyedRow<DtRotate180> kRotationRows[] = {
    {{PdRotate180_e::kTrue},
     PdChangeRuleOf<DtThirdPartyFinisherMode>,
     {PdThirdPartyFinisherMode_e::kTrue},
     PdThirdPartyFinisherMode_e::kFalse},
};

}  // namespace

template <>
void ConstrainedSetEx<DtThirdPartyFinisherMode>(PdCoreData& core,
                                                DtThirdPartyFinisherMode::ConstMember_t value,
                                                PdConstrainedSetExParams& params) {
    PdRuleFrame<DtThirdPartyFinisherMode>(core, value, params, [&] {
        PdRunKeyedRows<DtThirdPartyFinisherMode>(core, params, kModeRows);
    });
}

template <>
void ConstrainedSetEx<DtRotate180>(PdCoreData& core, DtRotate180::ConstMember_t value,
                                   PdConstrainedSetExParams& params) {
    PdRuleFrame<DtRotate180>(core, value, params,
                             [&] { PdRunKeyedRows<DtRotate180>(core, params, kRotationRows); });
}
