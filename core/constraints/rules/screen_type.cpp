// The screen types and the text-and-graphics tone curve: error diffusion for images takes text
// and graphics along, and a tone curve of their own ends it.

#include "core/constraints/rule_frame.h"

namespace {

// The tone curve option whose code is "_SAMEASIMAGE".
constexpr unsigned int kToneCurveSameAsImage = 0;

}  // namespace

template <>
void ConstrainedSetEx<DtToneCurveTextGraphics>(PdCoreData& core,
                                               DtToneCurveTextGraphics::ConstMember_t value,
                                               PdConstrainedSetExParams& params) {
    PdRuleFrame<DtToneCurveTextGraphics>(core, value, params, [&] {
        if (!PdRuleIs<DtToneCurveTextGraphics>(core, params, kToneCurveSameAsImage)) {
            PdChangeRule<DtScreenTypeImage>(core, params, PdScreenTypeImage_e::kError,
                                            PdScreenTypeImage_e::kDot1);
        }
    });
}

template <>
void ConstrainedSetEx<DtScreenTypeImage>(PdCoreData& core, DtScreenTypeImage::ConstMember_t value,
                                         PdConstrainedSetExParams& params) {
    using Image = PdScreenTypeImage_e;
    using TextGraphics = PdScreenTypeTextGraphics_e;
    PdRuleFrame<DtScreenTypeImage>(core, value, params, [&] {
        if (!PdRuleIs<DtScreenTypeImage>(core, params, Image::kError)) return;
        PdChangeRule<DtScreenTypeTextGraphics>(core, params, TextGraphics::kDot1,
                                               TextGraphics::kSameAsImage);
        if (!PdRuleIs<DtScreenTypeImage>(core, params, Image::kError)) return;
        PdChangeRule<DtScreenTypeTextGraphics>(core, params, TextGraphics::kDot2,
                                               TextGraphics::kSameAsImage);
        if (PdRuleIs<DtScreenTypeImage>(core, params, Image::kError) &&
            !PdRuleIs<DtToneCurveTextGraphics>(core, params, kToneCurveSameAsImage) &&
            params.IsTouchable<DtToneCurveTextGraphics>(core)) {
            PdRuleSet<DtToneCurveTextGraphics>(core, params, kToneCurveSameAsImage);
        }
    });
}

template <>
void ConstrainedSetEx<DtScreenTypeTextGraphics>(PdCoreData& core,
                                                DtScreenTypeTextGraphics::ConstMember_t value,
                                                PdConstrainedSetExParams& params) {
    using TextGraphics = PdScreenTypeTextGraphics_e;
    PdRuleFrame<DtScreenTypeTextGraphics>(core, value, params, [&] {
        if (PdRuleIs<DtScreenTypeTextGraphics>(core, params, TextGraphics::kDot1) ||
            PdRuleIs<DtScreenTypeTextGraphics>(core, params, TextGraphics::kDot2)) {
            PdChangeRule<DtScreenTypeImage>(core, params, PdScreenTypeImage_e::kError,
                                            PdScreenTypeImage_e::kDot1);
        }
    });
}
