#pragma once
// What the tests of the colour-option rules share (mappings, black treatment, spot colours,
// toner, CIE colour, the PDF interpreter, profiles): the job the two colour resets act on, the
// texts that stand for profile names, and a member filled to its end without terminator.

#include <cstring>
#include <string>
#include <vector>

#include "core/constraints/rules/forms_test_support.h"
#include "core/constraints/rules/profile_options.h"

// A colour job with nothing on that the colour-option rules take back.
inline PdCoreDataBuilder PdPlainColourJob() {
    PdCoreDataBuilder builder;
    builder.Set<DtColorMode>(PdColorMode_e::kColor)
        .Set<DtColorManagement>(PdColorManagement_e::kManual)
        .Set<DtColorConfigurationPresets>(PdColorConfigurationPresets_e::kNoSet)
        .Set<DtSpotColor>(PdSpotColor_e::kFalse);
    return builder;
}

// A grayscale job with all four colour mappings on: what the grayscale and mapping resets take
// back.
inline PdCoreDataBuilder PdGrayscaleMappedJob() {
    PdCoreDataBuilder builder = PdPlainColourJob();
    builder.Set<DtColorMode>(PdColorMode_e::kGrayScale)
        .Set<DtCyanMapping>(PdCyanMapping_e::kTrue)
        .Set<DtMagentaMapping>(PdMagentaMapping_e::kTrue)
        .Set<DtYellowMapping>(PdYellowMapping_e::kTrue)
        .Set<DtBlackMapping>(PdBlackMapping_e::kTrue);
    return builder;
}

// What the two resets leave of that job.
inline PdValues const& PdAfterColourResets() {
    static PdValues const values = {
        PdV<DtColorMode>(PdColorMode_e::kAuto),
        PdV<DtCyanMapping>(PdCyanMapping_e::kFalse),
        PdV<DtMagentaMapping>(PdMagentaMapping_e::kFalse),
        PdV<DtYellowMapping>(PdYellowMapping_e::kFalse),
        PdV<DtBlackMapping>(PdBlackMapping_e::kFalse),
    };
    return values;
}

// `values` and then `more`.
inline PdValues PdJoin(PdValues values, PdValues const& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

// A record change and what a rule takes back of it.
struct PdTakeBackCase {
    char const* name;
    PdValues before, after;
};

// Values that grayscale output and a colour mapping both take back, besides the first of each
// row: later values of the rows that list several.
inline std::vector<PdTakeBackCase> const& PdLaterListedColourValues() {
    static std::vector<PdTakeBackCase> const cases = {
        {"RGB device link",
         {PdV<DtRGBConversion>(PdRGBConversion_e::kDeviceLink)},
         {PdV<DtRGBConversion>(PdRGBConversion_e::kOff)}},
        {"CMYK device link",
         {PdV<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink)},
         {PdV<DtCMYKConversion>(PdCMYKConversion_e::kOff)}},
        {"pure black text",
         {PdV<DtPureBlack>(PdPureBlack_e::kText)},
         {PdV<DtPureBlack>(PdPureBlack_e::kOff)}},
        {"overprint speed",
         {PdV<DtCompositeOverprint>(PdCompositeOverprint_e::kSpeed)},
         {PdV<DtCompositeOverprint>(PdCompositeOverprint_e::kOff)}},
        {"gray replacement text and graphics, all",
         {PdV<DtGrayReplacementRgb>(PdGrayReplacementRgb_e::kTextGraphics),
          PdV<DtGrayReplacementCmyk>(PdGrayReplacementCmyk_e::kAll)},
         {PdV<DtGrayReplacementRgb>(PdGrayReplacementRgb_e::kOff),
          PdV<DtGrayReplacementCmyk>(PdGrayReplacementCmyk_e::kOff)}},
        {"toner save weak",
         {PdV<DtTonerSave>(PdTonerSave_e::kWeak)},
         {PdV<DtTonerSave>(PdTonerSave_e::kOff)}},
    };
    return cases;
}

// One change of a colour-option case: `before` stored on the grayscale mapped job, Dt := value;
// the job ends with `after` stored, and after the two resets too when `bResets`. Every setting
// the case names is also kept by being set in the same change.
template <typename Dt, typename V>
void PdCheckColourOptionCase(V value, bool bResets, PdValues const& before, PdValues const& after,
                             bool unit) {
    PdCoreData const start = PdWith(PdGrayscaleMappedJob().Build(), before);
    PdValues const changes = bResets ? PdJoin(PdAfterColourResets(), after) : after;
    std::vector<PdCoreDataMember const*> targets;
    for (PdCaseValue const& v : changes) targets.push_back(&v.Member());
    PdCheckRuleCase<Dt>(start, value, PdWith(start, changes), targets, unit);
}

// Texts that a profile or preset setting takes as a name: input from outside that is not a clean
// name, and what only looks like a code.
struct PdProfileName {
    char const* what;
    std::string text;
};

inline std::vector<PdProfileName> const& PdProfileNames() {
    static std::vector<PdProfileName> const names = {
        {"a name", "Coated proof v2"},
        {"the empty text", ""},
        {"longer than any member", std::string(300, 'N')},
        {"bytes above 0x7F", "\xC3\xA9preuve \x80\xFE\xFF"},
        {"a code with more behind", "OFFSET"},
        {"the printer default of another setting", "DEVICE2"},
        {"two no-set bytes", "\xFF\xFF"},
    };
    return names;
}

// Fills Dt's member of `core` to its end with `byte`, without terminator: as a record from
// outside may hold it.
template <typename Dt>
void PdFillUnterminated(PdCoreData& core, unsigned char byte = 0xC3) {
    PdCoreDataMember const& member = PdGetCoreDataMember<Dt>();
    std::memset(PdGetMemberBytes(core, member), byte, member.size);
}

template <typename Dt>
PdCoreData PdWithUnterminated(PdCoreData core, unsigned char byte = 0xC3) {
    PdFillUnterminated<Dt>(core, byte);
    return core;
}
