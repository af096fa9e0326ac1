// Colour management and its presets. A chosen preset brings colour management "ByProfile", and
// "Manual" drops the preset. Under "ByProfile" the preset block ends both rule bodies: a chosen
// preset replaces the conversions and what only they allow, and the printer's own presets "OFF"
// and "DEVICE" bring a group of colour settings to their fixed values.

#include "core/constraints/rules/colour_resets.h"
#include "core/constraints/rules/colour_rule_steps.h"
#include "core/constraints/rules/rule_body.h"

namespace {

bool ManagementIs(PdCoreData const& core, PdConstrainedSetExParams const& params,
                  PdColorManagement_e mode) {
    return PdRuleIs<DtColorManagement>(core, params, mode);
}

bool PresetIs(PdCoreData const& core, PdConstrainedSetExParams const& params,
              PdColorConfigurationPresets_e option) {
    return PdRuleIs<DtColorConfigurationPresets>(core, params, option);
}

// The printer's own presets "OFF" and "DEVICE", as opposed to one chosen by name.
bool PresetIsPrinters(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PresetIs(core, params, PdColorConfigurationPresets_e::kNoSet) ||
           PresetIs(core, params, PdColorConfigurationPresets_e::kPrinterDefault);
}

// P1 to P6: what a chosen preset replaces.
void ChosenPresetRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    auto const chosen = [&] { return PdIsPresetChosen(core, params); };
    if (chosen()) PdGrayscaleReset(core, params);
    if (chosen()) {
        PdChangeRule<DtPaperTypeLink>(core, params, PdPaperTypeLink_e::kTrue,
                                      PdPaperTypeLink_e::kFalse);
    }
    if (chosen()) PdClearText<DtDestinationProfile>(core, params);
    if (chosen()) PdSetUnlessHeld<DtRGBConversion>(core, params, PdRGBConversion_e::kOff);
    if (chosen()) PdSetUnlessHeld<DtCMYKConversion>(core, params, PdCMYKConversion_e::kOff);
    if (chosen()) {
        PdChangeRule<DtUseCieColor>(core, params, PdUseCieColor_e::kTrue, PdUseCieColor_e::kFalse);
    }
}

// P7: the fixed values of both printer's presets.
void PrinterPresetRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    auto const printers = [&] { return PresetIsPrinters(core, params); };
    if (printers()) {
        PdSetUnlessHeld<DtCompositeOverprint>(core, params, PdCompositeOverprint_e::kOff);
    }
    if (printers()) PdSetUnlessHeld<DtBlackOverprint>(core, params, PdBlackOverprint_e::kFalse);
    if (printers()) PdSetUnlessHeld<DtSpotColor>(core, params, PdSpotColor_e::kTrue);
    if (printers()) {
        PdSetUnlessHeld<DtAlternativeColor>(core, params, PdAlternativeColor_e::kFalse);
    }
    if (printers() && ManagementIs(core, params, PdColorManagement_e::kByProfile)) {
        PdSetUnlessHeld<DtRGBSimulation>(core, params, PdRGBSimulation_e::kFalse);
    }
    if (printers()) PdSetUnlessHeld<DtToneCurveImage>(core, params, PdToneCurveImage_e::kNoSet);
    if (printers()) {
        PdSetUnlessHeld<DtToneCurveTextGraphics>(core, params,
                                                 PdToneCurveTextGraphics_e::kSameAsImage);
    }
    if (printers()) {
        PdSetUnlessHeld<DtGrayReplacementCmyk>(core, params, PdGrayReplacementCmyk_e::kOff);
    }
}

// P8 and P9: the values that differ between the two printer's presets.
struct PrinterPresetValues {
    PdColorConfigurationPresets_e preset;
    PdUseColorConfigurationSettings_e useSettings;
    PdGrayReplacementRgb_e grayReplacementRgb;
    PdPureBlack_e pureBlack;
    PdUseEmbeddedProfileRgb_e embeddedRgb;
    PdUseEmbeddedProfileCmyk_e embeddedCmyk;
};

constexpr PrinterPresetValues kPrinterPresetValues[] = {
    {PdColorConfigurationPresets_e::kNoSet, PdUseColorConfigurationSettings_e::kFalse,
     PdGrayReplacementRgb_e::kTextGraphics, PdPureBlack_e::kTextGraphics,
     PdUseEmbeddedProfileRgb_e::kTrue, PdUseEmbeddedProfileCmyk_e::kFalse},
    {PdColorConfigurationPresets_e::kPrinterDefault, PdUseColorConfigurationSettings_e::kTrue,
     PdGrayReplacementRgb_e::kOff, PdPureBlack_e::kOff, PdUseEmbeddedProfileRgb_e::kFalse,
     PdUseEmbeddedProfileCmyk_e::kFalse},
};

void PrinterPresetValueRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PrinterPresetValues const& row : kPrinterPresetValues) {
        auto const holds = [&] { return PresetIs(core, params, row.preset); };
        if (holds())
            PdSetUnlessHeld<DtUseColorConfigurationSettings>(core, params, row.useSettings);
        if (holds()) PdSetUnlessHeld<DtGrayReplacementRgb>(core, params, row.grayReplacementRgb);
        if (holds()) PdSetUnlessHeld<DtPureBlack>(core, params, row.pureBlack);
        if (holds()) PdSetUnlessHeld<DtUseEmbeddedProfileRgb>(core, params, row.embeddedRgb);
        if (holds()) PdSetUnlessHeld<DtUseEmbeddedProfileCmyk>(core, params, row.embeddedCmyk);
    }
}

void PresetBlock(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (!ManagementIs(core, params, PdColorManagement_e::kByProfile)) return;
    ChosenPresetRules(core, params);
    PrinterPresetRules(core, params);
    PrinterPresetValueRules(core, params);
}

void ColorConfigurationPresetsRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (PdIsPresetChosen(core, params)) {
        PdChangeRule<DtColorManagement>(core, params, PdColorManagement_e::kManual,
                                        PdColorManagement_e::kByProfile);
    }
    PresetBlock(core, params);
}

void ColorManagementRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    auto const byProfile = [&] {
        return ManagementIs(core, params, PdColorManagement_e::kByProfile);
    };
    auto const manual = [&] { return ManagementIs(core, params, PdColorManagement_e::kManual); };
    auto const simulatingRgb = [&] {
        return PdRuleIs<DtRGBSimulation>(core, params, PdRGBSimulation_e::kTrue);
    };
    auto const dropRgbSimulation = [&] {
        PdChangeRule<DtRGBSimulation>(core, params, PdRGBSimulation_e::kTrue,
                                      PdRGBSimulation_e::kFalse);
    };
    if (byProfile()) PdColourWorkResets(core, params);
    if (manual()) PdClearText<DtColorConfigurationPresets>(core, params);
    if (byProfile()) PdClearText<DtDestinationProfile>(core, params);
    if (manual()) {
        PdChangeRule<DtUseColorConfigurationSettings>(core, params,
                                                      PdUseColorConfigurationSettings_e::kTrue,
                                                      PdUseColorConfigurationSettings_e::kFalse);
    }
    for (PdRGBConversion_e const from :
         {PdRGBConversion_e::kDeviceLink, PdRGBConversion_e::kSource}) {
        if (byProfile()) PdChangeRule<DtRGBConversion>(core, params, from, PdRGBConversion_e::kOff);
    }
    for (PdCMYKConversion_e const from :
         {PdCMYKConversion_e::kDeviceLink, PdCMYKConversion_e::kSimulation}) {
        if (byProfile()) {
            PdChangeRule<DtCMYKConversion>(core, params, from, PdCMYKConversion_e::kOff);
        }
    }
    if (byProfile()) {
        PdChangeRule<DtPaperTypeLink>(core, params, PdPaperTypeLink_e::kTrue,
                                      PdPaperTypeLink_e::kFalse);
    }
    // Under "Manual" RGB simulation needs both conversions to simulate.
    for (PdRGBConversion_e const plain :
         {PdRGBConversion_e::kOff, PdRGBConversion_e::kDeviceLink}) {
        if (manual() && PdRuleIs<DtRGBConversion>(core, params, plain) && simulatingRgb()) {
            dropRgbSimulation();
        }
    }
    for (PdCMYKConversion_e const plain :
         {PdCMYKConversion_e::kOff, PdCMYKConversion_e::kDeviceLink}) {
        if (manual() && PdRuleIs<DtCMYKConversion>(core, params, plain) && simulatingRgb()) {
            dropRgbSimulation();
        }
    }
    if (byProfile()) {
        PdChangeRule<DtPdfxOutputIntent>(core, params, PdPdfxOutputIntent_e::kTrue,
                                         PdPdfxOutputIntent_e::kFalse);
    }
    if (manual() && PdRuleIs<DtRGBSourceProfile>(core, params, PdRGBSourceProfile_e::kNoSet)) {
        dropRgbSimulation();
    }
    if (byProfile() && PresetIsPrinters(core, params)) dropRgbSimulation();
    PresetBlock(core, params);
}

}  // namespace

PD_RULES_BODY(DtColorConfigurationPresets, ColorConfigurationPresetsRules)
PD_RULES_BODY(DtColorManagement, ColorManagementRules)
