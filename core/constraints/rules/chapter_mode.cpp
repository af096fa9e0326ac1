// The rule of chapter mode: chapters start on a new sheet, so it takes two-sided output in
// normal order and excludes the layouts, separation and poster printing that break pages up.

#include "core/constraints/change_rule_list.h"

namespace {

namespace layout = pd_enum_Layout;
namespace poster = pd_enum_PosterPrint;

bool On(PdCoreData const& core) { return PdHolds<DtChapterMode>(core, PdChapterMode_e::kTrue); }

void ChapterModeRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (On(core)) {
        PdChangeRules<DtLayout>(
            core, params,
            {layout::k2in1, layout::k4in1Horizontal, layout::k4in1Vertical, layout::k2Repeat,
             layout::k2RepeatReverseLeft, layout::k2RepeatReverseRight, layout::k2RepeatReverseTop,
             layout::k2RepeatReverseBottom, layout::k4Repeat, layout::k8Repeat},
            layout::kNone);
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
        PdChangeRules<DtPosterPrint>(
            core, params,
            {poster::kCentral, poster::kPartial, poster::kDivided, poster::kCentralDivided},
            poster::kOff);
    }
}

}  // namespace

template <>
void ConstrainedSetEx<DtChapterMode>(PdCoreData& core, DtChapterMode::ConstMember_t value,
                                     PdConstrainedSetExParams& params) {
    PdRuleFrame<DtChapterMode>(core, value, params, [&] { ChapterModeRules(core, params); });
}
