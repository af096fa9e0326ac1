// The rule of chapter mode: chapters start on a new sheet, so it takes two-sided output in
// normal order and excludes the layouts, separation and poster printing that break pages up.

#include "core/constraints/change_rule_list.h"
#include "core/constraints/value_list.h"

namespace {

bool On(PdCoreData const& core) { return PdHolds<DtChapterMode>(core, PdChapterMode_e::kTrue); }

void ChapterModeRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (On(core)) {
        PdChangeRules<DtLayout>(
            core, params,
            {PdLayout_e::k2in1, PdLayout_e::k4in1Horizontal, PdLayout_e::k4in1Vertical,
             PdLayout_e::k2Repeat, PdLayout_e::k2RepeatReverseLeft,
             PdLayout_e::k2RepeatReverseRight, PdLayout_e::k2RepeatReverseTop,
             PdLayout_e::k2RepeatReverseBottom, PdLayout_e::k4Repeat, PdLayout_e::k8Repeat},
            PdLayout_e::kNone);
    }
    if (On(core)) {
        PdChangeRule<DtSeparation>(core, params, PdSeparation_e::kTrue, PdSeparation_e::kFalse);
    }
    if (On(core)) {
        PdChangeRule<DtDuplex>(core, params, PdDuplex_e::kFalse, PdDuplex_e::kTrue);
    }
    if (On(core)) {
        PdChangeRule<DtFaceUp>(core, params, PdFaceUp_e::kTrue, PdFaceUp_e::kFalse);
    }
    if (On(core)) PdChangeRule<DtNTo1>(core, params, PdNTo1_e::kTrue, PdNTo1_e::kFalse);
    if (On(core)) {
        for (PdPosterPrint_e const mode : kPosterModes) {
            PdChangeRule<DtPosterPrint>(core, params, mode, PdPosterPrint_e::kOff);
        }
    }
}

}  // namespace

template <>
void ConstrainedSetEx<DtChapterMode>(PdCoreData& core, DtChapterMode::ConstMember_t value,
                                     PdConstrainedSetExParams& params) {
    PdRuleFrame<DtChapterMode>(core, value, params, [&] { ChapterModeRules(core, params); });
}
