/*
 * Runs the body of DtUseCieColor on small job variants and compares each outcome with a complete
 * expected job. The start jobs are mostly the plain colour job with one setting changed, so a
 * failing case points at a single rule. Expected jobs are built from their own start, which also
 * makes an unwanted extra change show up as a difference.
 */
#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/colour_option_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using CieColorHold = PdHoldOtherRuleBodies<DtUseCieColor>;

// Joined only to the job that starts with mappings; the plain job's expectations don't mention
// them.
PdValues const kMappingsOff = {
    PdV<DtCyanMapping>(PdCyanMapping_e::kFalse),
    PdV<DtMagentaMapping>(PdMagentaMapping_e::kFalse),
    PdV<DtYellowMapping>(PdYellowMapping_e::kFalse),
    PdV<DtBlackMapping>(PdBlackMapping_e::kFalse),
};

PD_RULE_TEST(CieColorRules, EachRule, CieColorHold) {
    PdCoreData const plain = PdPlainColourJob().Build();
    PdCoreData const mapped = PdGrayscaleMappedJob().Build();
    // The value is handed over apart from the jobs, so the expected job leaves DtUseCieColor
    // itself at its start value.
    struct Case {
        char const* name;
        PdUseCieColor_e value;
        PdCoreData start;
        PdCoreData expected;
    };
    auto const with = [](PdCoreData const& start, PdValues const& values) {
        return PdWith(start, values);
    };
    // The option is generic because the cases pass both an enumerator and a preset's name, "Mine".
    auto const preset = [](PdCoreData const& start, auto option) {
        return PdCoreDataBuilder(start).Set<DtColorConfigurationPresets>(option).Build();
    };
    PdCoreData const separated = with(plain, {PdV<DtSeparation>(PdSeparation_e::kTrue)});
    PdCoreData const withDevicePreset =
        preset(plain, PdColorConfigurationPresets_e::kPrinterDefault);
    PdCoreData const withNamedPreset = preset(plain, "Mine");
    // The interpreter isn't set here, so the two "Appe" cases rest on the one the plain job
    // brings.
    PdCoreData const quality =
        with(plain, {PdV<DtCompositeOverprint>(PdCompositeOverprint_e::kQuality)});
    PdCoreData const speed =
        with(plain, {PdV<DtCompositeOverprint>(PdCompositeOverprint_e::kSpeed)});
    // Same overprint as above with only the interpreter changed: the mode still turns grayscale,
    // but "Quality" stays.
    PdCoreData const cpsiQuality = with(quality, {PdV<DtPdfRip>(PdPdfRip_e::kCpsi)});
    PdValues const gray = {PdV<DtColorMode>(PdColorMode_e::kGrayScale)};
    Case const cases[] = {
        {"a colour job turns grayscale", PdUseCieColor_e::kTrue, plain, with(plain, gray)},
        {"an automatic job turns grayscale", PdUseCieColor_e::kTrue,
         with(plain, {PdV<DtColorMode>(PdColorMode_e::kAuto)}), with(plain, gray)},
        {"a grayscale job keeps its mode, loses its mappings", PdUseCieColor_e::kTrue, mapped,
         with(mapped, kMappingsOff)},
        {"separation off", PdUseCieColor_e::kTrue, separated,
         with(separated, PdJoin(gray, {PdV<DtSeparation>(PdSeparation_e::kFalse)}))},
        {"the printer's preset is dropped", PdUseCieColor_e::kTrue, withDevicePreset,
         with(preset(withDevicePreset, PdColorConfigurationPresets_e::kNoSet), gray)},
        {"a named preset is dropped", PdUseCieColor_e::kTrue, withNamedPreset,
         with(preset(withNamedPreset, PdColorConfigurationPresets_e::kNoSet), gray)},
        {"quality overprint off under Appe", PdUseCieColor_e::kTrue, quality,
         with(quality, PdJoin(gray, {PdV<DtCompositeOverprint>(PdCompositeOverprint_e::kOff)}))},
        {"speed overprint off under Appe", PdUseCieColor_e::kTrue, speed,
         with(speed, PdJoin(gray, {PdV<DtCompositeOverprint>(PdCompositeOverprint_e::kOff)}))},
        {"overprint stays under Cpsi", PdUseCieColor_e::kTrue, cpsiQuality,
         with(cpsiQuality, gray)},
        {"off asks for nothing", PdUseCieColor_e::kFalse,
         with(mapped, {PdV<DtSeparation>(PdSeparation_e::kTrue)}),
         with(mapped, {PdV<DtSeparation>(PdSeparation_e::kTrue)})},
    };
    // The settings the body may write. DtPdfRip is only read by it, so it is not listed.
    std::vector<PdCoreDataMember const*> const targets =
        PdMembers<DtColorMode, DtSeparation, DtCyanMapping, DtMagentaMapping, DtYellowMapping,
                  DtBlackMapping, DtColorConfigurationPresets, DtCompositeOverprint>();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCheckRuleCase<DtUseCieColor>(c.start, c.value, c.expected, targets, unit);
    }
}

}  // namespace
