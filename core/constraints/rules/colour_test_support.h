#pragma once
// What the tests of the colour-management, conversion and paper rules share: jobs to start from,
// the rule bodies of these rules, and one row of a rule table run through both paths.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/colour_rule_steps.h"
#include "core/constraints/rules/forms_test_support.h"

// The rule bodies of colour management, the conversions and the paper settings: those that the
// chains of these tests run; every other body is held to the generic one.
using PdColourConversionBodies = PdHoldOtherRuleBodies<
    DtColorConfigurationPresets, DtColorManagement, DtRGBConversion, DtRGBRenderingIntentImage,
    DtRGBRenderingIntentGraphics, DtRGBRenderingIntentText, DtRGBSourceProfile, DtRGBSimulation,
    DtCMYKConversion, DtCMYKSimulationProfile, DtPaperSimulation, DtPaperTypeLink>;

// The default job: colour management "ByProfile" with the preset "DEVICE", no conversion.
inline PdCoreDataBuilder PdPrinterPresetJob() { return PdCoreDataBuilder(); }

// A colour job under "Manual" colour management with no preset and no conversion.
inline PdCoreDataBuilder PdManualColourJob() {
    PdCoreDataBuilder job;
    job.Set<DtColorManagement>(PdColorManagement_e::kManual)
        .Set<DtColorConfigurationPresets>(PdColorConfigurationPresets_e::kNoSet)
        .Set<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kFalse);
    return job;
}

// `job` in colour mode `mode` with all four colour mappings on or off.
inline PdCoreDataBuilder PdWithMappings(PdCoreDataBuilder job, PdColorMode_e mode, bool bMapped) {
    job.Set<DtColorMode>(mode)
        .Set<DtCyanMapping>(bMapped ? PdCyanMapping_e::kTrue : PdCyanMapping_e::kFalse)
        .Set<DtMagentaMapping>(bMapped ? PdMagentaMapping_e::kTrue : PdMagentaMapping_e::kFalse)
        .Set<DtYellowMapping>(bMapped ? PdYellowMapping_e::kTrue : PdYellowMapping_e::kFalse)
        .Set<DtBlackMapping>(bMapped ? PdBlackMapping_e::kTrue : PdBlackMapping_e::kFalse);
    return job;
}

// `job` made grayscale with all four colour mappings on: what colour work takes back.
inline PdCoreDataBuilder PdGrayscaleMapped(PdCoreDataBuilder job) {
    return PdWithMappings(std::move(job), PdColorMode_e::kGrayScale, true);
}

// `job` back in colour with the mappings off, as the resets leave it.
inline PdCoreDataBuilder PdColourUnmapped(PdCoreDataBuilder job) {
    return PdWithMappings(std::move(job), PdColorMode_e::kAuto, false);
}

// `job` with the three device-link profiles of one colour space holding these texts.
template <typename Image, typename Graphics, typename Text>
PdCoreDataBuilder PdWithLinks(PdCoreDataBuilder job, char const* image, char const* graphics,
                              char const* text) {
    job.Set<Image>(image);
    job.Set<Graphics>(graphics);
    job.Set<Text>(text);
    return job;
}

// One row of a rule table: Dt := value on `start` ends as `expected`.
template <typename V>
struct PdColourCase {
    char const* name;
    PdCoreData start;
    V value;
    PdCoreData expected;
};

// The rows through both paths; then again with `targets` being set in the same change, which
// keep their values.
template <typename Dt, typename V>
void PdCheckColourCases(std::vector<PdColourCase<V>> const& cases,
                        std::vector<PdCoreDataMember const*> const& targets, bool unit) {
    for (PdColourCase<V> const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCheckRuleCase<Dt>(c.start, c.value, c.expected, targets, unit);
    }
}

// One change of any setting, run on a copy of a record through `path`.
using PdColourRun = std::function<PdCoreData(PdRulePath path, PdCoreData const& start)>;

template <typename Dt, typename V>
PdColourRun PdRunOf(V value) {
    return [value](PdRulePath path, PdCoreData const& start) {
        return PdRunOnPath<Dt>(path, start, value);
    };
}

// A chain through several rule bodies: the change on `start` ends as `expected`.
struct PdColourChain {
    char const* name;
    PdCoreData start;
    PdColourRun run;
    PdCoreData expected;
};

inline void PdCheckColourChains(std::vector<PdColourChain> const& chains, bool unit) {
    for (PdColourChain const& c : chains) {
        SCOPED_TRACE(c.name);
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = c.run(path, c.start);
            if (unit) {
                EXPECT_EQ(PdDescribeDifferences(c.expected, after), "");
            }
        }
    }
}
