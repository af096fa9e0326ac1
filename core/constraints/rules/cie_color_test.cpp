#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/colour_option_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using CieColorHold = PdHoldOtherRuleBodies<DtUseCieColor>;
using Cie = PdUseCieColor_e;
using Mode = PdColorMode_e;
using CieColorOverprint = PdCompositeOverprint_e;

PdValues const kMappingsOff = {
    PdV<DtCyanMapping>(PdCyanMapping_e::kFalse),
    PdV<DtMagentaMapping>(PdMagentaMapping_e::kFalse),
    PdV<DtYellowMapping>(PdYellowMapping_e::kFalse),
    PdV<DtBlackMapping>(PdBlackMapping_e::kFalse),
};

PD_RULE_TEST(CieColorRules, EachRule, CieColorHold) {
    PdCoreData const plain = PdPlainColourJob().Build();
    PdCoreData const mapped = PdGrayscaleMappedJob().Build();
    struct Case {
        char const* name;
        Cie value;
        PdCoreData start;
        PdCoreData expected;
    };
    auto const with = [](PdCoreData const& start, PdValues const& values) {
        return PdWith(start, values);
    };
    auto const preset = [](PdCoreData const& start, auto option) {
        return PdCoreDataBuilder(start).Set<DtColorConfigurationPresets>(option).Build();
    };
    PdCoreData const separated = with(plain, {PdV<DtSeparation>(PdSeparation_e::kTrue)});
    PdCoreData const withDevicePreset =
        preset(plain, PdColorConfigurationPresets_e::kPrinterDefault);
    PdCoreData const withNamedPreset = preset(plain, "Mine");
    PdCoreData const quality =
        with(plain, {PdV<DtCompositeOverprint>(CieColorOverprint::kQuality)});
    PdCoreData const speed = with(plain, {PdV<DtCompositeOverprint>(CieColorOverprint::kSpeed)});
    PdCoreData const cpsiQuality = with(quality, {PdV<DtPdfRip>(PdPdfRip_e::kCpsi)});
    PdValues const gray = {PdV<DtColorMode>(Mode::kGrayScale)};
    Case const cases[] = {
        {"a colour job turns grayscale", Cie::kTrue, plain, with(plain, gray)},
        {"an automatic job turns grayscale", Cie::kTrue,
         with(plain, {PdV<DtColorMode>(Mode::kAuto)}), with(plain, gray)},
        {"a grayscale job keeps its mode, loses its mappings", Cie::kTrue, mapped,
         with(mapped, kMappingsOff)},
        {"separation off", Cie::kTrue, separated,
         with(separated, PdJoin(gray, {PdV<DtSeparation>(PdSeparation_e::kFalse)}))},
        {"the printer's preset is dropped", Cie::kTrue, withDevicePreset,
         with(preset(withDevicePreset, PdColorConfigurationPresets_e::kNoSet), gray)},
        {"a named preset is dropped", Cie::kTrue, withNamedPreset,
         with(preset(withNamedPreset, PdColorConfigurationPresets_e::kNoSet), gray)},
        {"quality overprint off under Appe", Cie::kTrue, quality,
         with(quality, PdJoin(gray, {PdV<DtCompositeOverprint>(CieColorOverprint::kOff)}))},
        {"speed overprint off under Appe", Cie::kTrue, speed,
         with(speed, PdJoin(gray, {PdV<DtCompositeOverprint>(CieColorOverprint::kOff)}))},
        {"overprint stays under Cpsi", Cie::kTrue, cpsiQuality, with(cpsiQuality, gray)},
        {"off asks for nothing", Cie::kFalse,
         with(mapped, {PdV<DtSeparation>(PdSeparation_e::kTrue)}),
         with(mapped, {PdV<DtSeparation>(PdSeparation_e::kTrue)})},
    };
    std::vector<PdCoreDataMember const*> const targets =
        PdMembers<DtColorMode, DtSeparation, DtCyanMapping, DtMagentaMapping, DtYellowMapping,
                  DtBlackMapping, DtColorConfigurationPresets, DtCompositeOverprint>();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCheckRuleCase<DtUseCieColor>(c.start, c.value, c.expected, targets, unit);
    }
}

}  // namespace
