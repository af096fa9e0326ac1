// Screening. The screen types and the text-and-graphics tone curve: error diffusion for images
// takes text and graphics along, and a tone curve of their own ends it. The screening mode:
// "Custom" screening takes back the image-quality options and composite overprint "Quality",
// which take "Fixed" screening back in turn, and forms made with the other mode are dropped.

#include "core/constraints/rules/forms.h"
#include "core/constraints/rules/rule_body.h"
#include "core/model/setting_text_option_values.h"

// Keeps the screening settings from contradicting each other. Each ConstrainedSetEx here hands
// PdRuleFrame a function that reads the current values from `core` and changes the settings that
// clash with the one being set. The rules face each other in pairs, so the setting chosen last
// prevails: error diffusion pulls text and graphics to kSameAsImage, while a screen or tone curve
// of their own pushes the image back to kDot1. Screening mode and the image-quality options oppose
// each other in the same way. Values are read again between changes, because one change can set
// off further rules.
template <>
void ConstrainedSetEx<DtToneCurveTextGraphics>(PdCoreData& core,
                                               DtToneCurveTextGraphics::ConstMember_t value,
                                               PdConstrainedSetExParams& params) {
    PdRuleFrame<DtToneCurveTextGraphics>(core, value, params, [&] {
        // Whatever differs from kSameAsImage counts as a curve of their own. Choosing "OFF" while
        // the image is on kError moves the image to kDot1; an image on a dot screen has nothing to
        // give back.
        if (!PdRuleIs<DtToneCurveTextGraphics>(core, params,
                                               PdToneCurveTextGraphics_e::kSameAsImage)) {
            PdChangeRule<DtScreenTypeImage>(core, params, PdScreenTypeImage_e::kError,
                                            PdScreenTypeImage_e::kDot1);
        }
    });
}

template <>
void ConstrainedSetEx<DtScreenTypeImage>(PdCoreData& core, DtScreenTypeImage::ConstMember_t value,
                                         PdConstrainedSetExParams& params) {
    PdRuleFrame<DtScreenTypeImage>(core, value, params, [&] {
        // Leaving error diffusion pulls nothing along: with a dot screen for the image, text and
        // graphics may keep any screen.
        if (!PdRuleIs<DtScreenTypeImage>(core, params, PdScreenTypeImage_e::kError)) return;
        // One call takes back one old value, so kDot1 and kDot2 need a call each; kSameAsImage
        // matches neither and stays.
        PdChangeRule<DtScreenTypeTextGraphics>(core, params, PdScreenTypeTextGraphics_e::kDot1,
                                               PdScreenTypeTextGraphics_e::kSameAsImage);
        if (!PdRuleIs<DtScreenTypeImage>(core, params, PdScreenTypeImage_e::kError)) return;
        PdChangeRule<DtScreenTypeTextGraphics>(core, params, PdScreenTypeTextGraphics_e::kDot2,
                                               PdScreenTypeTextGraphics_e::kSameAsImage);
        // No single old value can be named for the curve, so it is set outright. That is why
        // IsTouchable is asked here: a curve that may not be touched keeps its value.
        if (PdRuleIs<DtScreenTypeImage>(core, params, PdScreenTypeImage_e::kError) &&
            !PdRuleIs<DtToneCurveTextGraphics>(core, params,
                                               PdToneCurveTextGraphics_e::kSameAsImage) &&
            params.IsTouchable<DtToneCurveTextGraphics>(core)) {
            PdRuleSet<DtToneCurveTextGraphics>(core, params,
                                               PdToneCurveTextGraphics_e::kSameAsImage);
        }
    });
}

template <>
void ConstrainedSetEx<DtScreenTypeTextGraphics>(PdCoreData& core,
                                                DtScreenTypeTextGraphics::ConstMember_t value,
                                                PdConstrainedSetExParams& params) {
    PdRuleFrame<DtScreenTypeTextGraphics>(core, value, params, [&] {
        // kSameAsImage must not reach the change below: the image rule itself sets it under
        // kError, and reacting to it would undo the error diffusion just chosen.
        if (PdRuleIs<DtScreenTypeTextGraphics>(core, params, PdScreenTypeTextGraphics_e::kDot1) ||
            PdRuleIs<DtScreenTypeTextGraphics>(core, params, PdScreenTypeTextGraphics_e::kDot2)) {
            PdChangeRule<DtScreenTypeImage>(core, params, PdScreenTypeImage_e::kError,
                                            PdScreenTypeImage_e::kDot1);
        }
    });
}

namespace {

// The image-quality options that "Custom" screening excludes, each tested "True" in turn.
template <typename Dt>
void ImageQualityOff(PdCoreData& core, PdConstrainedSetExParams& params) {
    // The mode is tested for each option anew, so options still waiting stay on if an earlier
    // change has ended kCustom.
    if (PdRuleIs<DtScreeningMode>(core, params, PdScreeningMode_e::kCustom)) {
        PdChangeRule<Dt>(core, params, Dt::ConstEnumMember_t::kTrue, Dt::ConstEnumMember_t::kFalse);
    }
}

void ScreeningModeRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    ImageQualityOff<DtThinning>(core, params);
    ImageQualityOff<DtSmoothing>(core, params);
    ImageQualityOff<DtEnhancement>(core, params);
    ImageQualityOff<DtAutoTrapping>(core, params);
    ImageQualityOff<DtBlurPrevention>(core, params);
    // Only kQuality gives way; kSpeed is left standing beside kCustom.
    if (PdRuleIs<DtScreeningMode>(core, params, PdScreeningMode_e::kCustom)) {
        PdChangeRule<DtCompositeOverprint>(core, params, PdCompositeOverprint_e::kQuality,
                                           PdCompositeOverprint_e::kOff);
    }
    // Outside the kCustom test, because a change to kFixed has to drop forms made with kCustom as
    // well.
    PdDropFormsMadeOtherwise<DtScreeningMode>(core, params);
}

// An image-quality option turned on takes "Custom" screening back.
template <typename Dt>
void ImageQualityRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    // Switching an option off does nothing here, so the kFalse written by ImageQualityOff does not
    // throw the job out of kCustom.
    if (PdRuleIs<Dt>(core, params, Dt::ConstEnumMember_t::kTrue)) {
        PdChangeRule<DtScreeningMode>(core, params, PdScreeningMode_e::kCustom,
                                      PdScreeningMode_e::kFixed);
    }
}

void BlurPreventionRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    ImageQualityRules<DtBlurPrevention>(core, params);
    // Read again, since the change of screening mode above may have run other rules in between.
    // Only kGrayScale is lifted, to kAuto; a job in kColor stays as it is.
    if (PdRuleIs<DtBlurPrevention>(core, params, PdBlurPrevention_e::kTrue)) {
        PdChangeRule<DtColorMode>(core, params, PdColorMode_e::kGrayScale, PdColorMode_e::kAuto);
    }
}

}  // namespace

// These lines stand outside the unnamed namespace because the macro writes explicit
// specialisations, which must sit in a namespace enclosing the primary template.
PD_RULES_BODY(DtScreeningMode, ScreeningModeRules)
PD_RULES_BODY(DtThinning, ImageQualityRules<DtThinning>)
PD_RULES_BODY(DtSmoothing, ImageQualityRules<DtSmoothing>)
PD_RULES_BODY(DtEnhancement, ImageQualityRules<DtEnhancement>)
PD_RULES_BODY(DtAutoTrapping, ImageQualityRules<DtAutoTrapping>)
PD_RULES_BODY(DtBlurPrevention, BlurPreventionRules)
