// The job's colour mode: grayscale turns off what only colour output can do, "Auto" and "Color"
// give up CIE colour (and "Auto" separation), every mode drops the forms made for the other,
// and the per-page settings are checked last.

#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/finishing_rows.h"
#include "core/constraints/rules/forms.h"
#include "core/model/setting_text_option_values.h"

namespace {

// One row per setting: while the job holds `mode`, each of `froms` in turn becomes `to`.
struct ColorModeRow : PdRowChangeOf {
    template <typename Dt>
    constexpr ColorModeRow(PdColorMode_e rowMode, PdRowChange<Dt> rowChange,
                           PdValuesOf<Dt> const& rowFroms, PdValue_t<Dt> rowTo)
        : PdRowChangeOf(rowChange, rowFroms, rowTo), mode(rowMode) {}
    PdColorMode_e mode;
};

// A "True" of setting Dt becomes "False".
template <typename Dt>
constexpr ColorModeRow TrueToFalse(PdColorMode_e mode) {
    using E = typename Dt::ConstEnumMember_t;
    return {mode, PdChangeRuleOf<Dt>, {E::kTrue}, E::kFalse};
}

// A coloured stamp or mark becomes black; the colours in the order they are tested.
template <typename Dt>
constexpr ColorModeRow StampToBlack() {
    using E = typename Dt::ConstEnumMember_t;
    return {PdColorMode_e::kGrayScale,
            PdChangeRuleOf<Dt>,
            {E::kCyan, E::kMagenta, E::kYellow, E::kRed, E::kGreen, E::kBlue},
            E::kBlack};
}

// One value of a gray replacement becomes "Off".
template <typename Dt>
constexpr ColorModeRow GrayReplacementOff(typename Dt::ConstEnumMember_t from) {
    return {PdColorMode_e::kGrayScale, PdChangeRuleOf<Dt>, {from}, Dt::ConstEnumMember_t::kOff};
}

// Up to the preset rule.
constexpr ColorModeRow kRowsBeforePreset[] = {
    {PdColorMode_e::kGrayScale,
     PdChangeRuleOf<DtColorManagement>,
     {PdColorManagement_e::kByProfile},
     PdColorManagement_e::kManual},
    StampToBlack<DtDateColor>(),
    StampToBlack<DtPageNumberingColor>(),
    StampToBlack<DtSetNumberingColor>(),
    {PdColorMode_e::kGrayScale,
     PdChangeRuleOf<DtTrimLineColor>,
     {PdTrimLineColor_e::kCyan, PdTrimLineColor_e::kMagenta, PdTrimLineColor_e::kYellow},
     PdTrimLineColor_e::kBlack},
    TrueToFalse<DtSeparation>(PdColorMode_e::kAuto),
    TrueToFalse<DtSeparation>(PdColorMode_e::kGrayScale),
    {PdColorMode_e::kGrayScale,
     PdChangeRuleOf<DtRGBConversion>,
     {PdRGBConversion_e::kDeviceLink, PdRGBConversion_e::kSource},
     PdRGBConversion_e::kOff},
    TrueToFalse<DtRGBSimulation>(PdColorMode_e::kGrayScale),
    {PdColorMode_e::kGrayScale,
     PdChangeRuleOf<DtCMYKConversion>,
     {PdCMYKConversion_e::kDeviceLink, PdCMYKConversion_e::kSimulation},
     PdCMYKConversion_e::kOff},
    TrueToFalse<DtPaperSimulation>(PdColorMode_e::kGrayScale),
    TrueToFalse<DtPaperTypeLink>(PdColorMode_e::kGrayScale),
    {PdColorMode_e::kGrayScale,
     PdChangeRuleOf<DtPureBlack>,
     {PdPureBlack_e::kText, PdPureBlack_e::kTextGraphics},
     PdPureBlack_e::kOff},
    TrueToFalse<DtBlackOverprint>(PdColorMode_e::kGrayScale),
    {PdColorMode_e::kGrayScale,
     PdChangeRuleOf<DtCompositeOverprint>,
     {PdCompositeOverprint_e::kSpeed, PdCompositeOverprint_e::kQuality},
     PdCompositeOverprint_e::kOff},
    TrueToFalse<DtSpotColor>(PdColorMode_e::kGrayScale),
    TrueToFalse<DtAlternativeColor>(PdColorMode_e::kGrayScale),
    TrueToFalse<DtUseEmbeddedProfileRgb>(PdColorMode_e::kGrayScale),
    TrueToFalse<DtUseEmbeddedProfileCmyk>(PdColorMode_e::kGrayScale),
    GrayReplacementOff<DtGrayReplacementRgb>(PdGrayReplacementRgb_e::kAll),
    GrayReplacementOff<DtGrayReplacementCmyk>(PdGrayReplacementCmyk_e::kAll),
    GrayReplacementOff<DtGrayReplacementRgb>(PdGrayReplacementRgb_e::kTextGraphics),
    GrayReplacementOff<DtGrayReplacementCmyk>(PdGrayReplacementCmyk_e::kTextGraphics),
};

// From the CIE colour rules up to the destination profile.
constexpr ColorModeRow kRowsAfterPreset[] = {
    TrueToFalse<DtUseCieColor>(PdColorMode_e::kAuto),
    TrueToFalse<DtUseCieColor>(PdColorMode_e::kColor),
    TrueToFalse<DtBlurPrevention>(PdColorMode_e::kGrayScale),
    TrueToFalse<DtCyanMapping>(PdColorMode_e::kGrayScale),
    TrueToFalse<DtMagentaMapping>(PdColorMode_e::kGrayScale),
    TrueToFalse<DtYellowMapping>(PdColorMode_e::kGrayScale),
    TrueToFalse<DtBlackMapping>(PdColorMode_e::kGrayScale),
    {PdColorMode_e::kGrayScale,
     PdChangeRuleOf<DtTonerSave>,
     {PdTonerSave_e::kWeak, PdTonerSave_e::kMedium, PdTonerSave_e::kStrong},
     PdTonerSave_e::kOff},
    TrueToFalse<DtPdfxOutputIntent>(PdColorMode_e::kGrayScale),
};

bool JobIs(PdCoreData const& core, PdConstrainedSetExParams const& params, PdColorMode_e mode) {
    return PdRuleIs<DtColorMode>(core, params, mode);
}

template <std::size_t N>
void RunRows(PdCoreData& core, PdConstrainedSetExParams& params, ColorModeRow const (&rows)[N]) {
    for (ColorModeRow const& row : rows) {
        for (unsigned int const from : row.froms) {
            if (JobIs(core, params, row.mode)) row.change(core, params, from, row.to);
        }
    }
}

// A text setting that does not hold its "NoSet" code gets it.
template <typename Dt>
void ResetToNoSet(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (!PdRuleIs<Dt>(core, params, PdTextOptions_t<Dt>::kNoSet)) {
        PdSetIfTouchable<Dt>(core, params, PdTextOptions_t<Dt>::kNoSet);
    }
}

void ColorModeRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    RunRows(core, params, kRowsBeforePreset);
    // Only while the colour management is kept "ByProfile" further out in the chain.
    if (JobIs(core, params, PdColorMode_e::kGrayScale) &&
        PdRuleIs<DtColorManagement>(core, params, PdColorManagement_e::kByProfile)) {
        ResetToNoSet<DtColorConfigurationPresets>(core, params);
    }
    RunRows(core, params, kRowsAfterPreset);
    if (JobIs(core, params, PdColorMode_e::kGrayScale))
        ResetToNoSet<DtDestinationProfile>(core, params);
    PdDropUnfitForms(core, params, [&]<typename Kind>(Kind) {
        return PdFormColorModeClashes<Kind>(core, params);
    });
}

}  // namespace

template <>
void ConstrainedSetEx<DtColorMode>(PdCoreData& core, DtColorMode::ConstMember_t value,
                                   PdConstrainedSetExParams& params) {
    PdRuleFrame<DtColorMode>(
        core, value, params, [&] { ColorModeRules(core, params); },
        [&] { CheckPpsConstraints(core, params); });
}
