#include "core/features/feature_definitions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/features/configured_defaults.h"
#include "core/features/feature_catalogue.h"
#include "core/features/localization.h"

namespace {

using L = PdPdlLanguages;

std::string Text(char const* s) { return s == nullptr ? "<null>" : s; }

TEST(FeatureDefinitions, CountsByKind) {
    int counts[5] = {};
    std::set<std::string> names;
    for (auto const& entry : PdAllFeatures()) {
        ++counts[entry.feature.GetKind()];
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " is listed twice";
    }
    EXPECT_EQ(PdAllFeatures().size(), 518u);
    EXPECT_EQ(counts[PdFeatureRef::None], 0);
    EXPECT_EQ(counts[PdFeatureRef::Enum], 386);
    EXPECT_EQ(counts[PdFeatureRef::Unsigned] + counts[PdFeatureRef::Signed], 81);
    EXPECT_EQ(counts[PdFeatureRef::String], 51);
}

TEST(FeatureDefinitions, EnumeratedDefaultsAndOptionNamesAreSound) {
    std::uint32_t largest = 0;
    for (auto const& entry : PdAllFeatures()) {
        PdEnumFeature const* f = entry.feature.AsEnum();
        if (f == nullptr) continue;
        SCOPED_TRACE(entry.name);
        largest = std::max(largest, f->optionCount);
        ASSERT_LE(f->optionCount, PdEnumFeature::MaxOptions);
        if (f->optionCount == 0) {
            EXPECT_EQ(f->defaultOption, 0);
            EXPECT_EQ(f->options[0].name, nullptr);
            EXPECT_EQ(f->options[0].labelId, PdNoLabelId);
            EXPECT_EQ(f->options[0].entries.GetFirstAvailablePdlCode(), nullptr);
            continue;
        }
        EXPECT_LT(f->defaultOption, f->optionCount);
        std::set<std::string> names;
        for (std::uint32_t i = 0; i < f->optionCount; ++i) {
            ASSERT_NE(f->options[i].name, nullptr) << "option " << i;
            EXPECT_NE(f->options[i].name[0], '\0') << "option " << i;
            EXPECT_TRUE(names.insert(f->options[i].name).second) << f->options[i].name;
        }
        for (std::size_t i = f->optionCount; i < PdEnumFeature::MaxOptions; ++i) {
            EXPECT_EQ(f->options[i].name, nullptr) << "slot " << i;
        }
    }
    EXPECT_EQ(largest, 28u);
}

TEST(FeatureDefinitions, RangesHoldTheirDefaultsAndKnownUnits) {
    auto check = [](char const* name, auto const& f) {
        SCOPED_TRACE(name);
        EXPECT_LE(f.minimum, f.defaultValue);
        EXPECT_LE(f.defaultValue, f.maximum);
        EXPECT_TRUE(f.unitFactor == 1 || f.unitFactor == 10 || f.unitFactor == 10000)
            << f.unitFactor;
        EXPECT_EQ(f.factors.ppd, f.factors.ps);
        EXPECT_EQ(f.factors.ps, f.factors.pjl);
        bool const hasChoices = f.ppdChoices[0] != nullptr;
        bool const mayHaveChoices =
            std::strcmp(name, "NumLines") == 0 || std::strcmp(name, "JobCharSize") == 0;
        EXPECT_EQ(hasChoices, mayHaveChoices);
    };
    for (auto const& entry : PdAllFeatures()) {
        if (auto const* f = entry.feature.AsUnsigned()) check(entry.name, *f);
        if (auto const* f = entry.feature.AsSigned()) check(entry.name, *f);
    }
}

std::string Key(std::uint64_t id) {
    wchar_t const* key = GetLocalizationKey(static_cast<unsigned long>(id));
    if (key == nullptr) return "<none>";
    std::string out;
    for (; *key != L'\0'; ++key) out += static_cast<char>(*key);
    return out;
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool EndsWith(std::string const& text, std::string const& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Options whose label key does not end in the option's name.
struct KeyException {
    char const* option;
    char const* keyEnd;
};
constexpr KeyException kKeyExceptions[] = {
    {"SimplifiedChinese", "_CHINESECN"},
    {"TraditionalChinese", "_CHINESETW"},
    {"ProofMode1st", "_PROOF1STSHEET"},
    {"Left", "_LEFTBINDING"},
    {"Right", "_RIGHTBINDING"},
    {"Top", "_TOPBINDING"},
    {"NoSet", "_NOSET_GM2"},
    {"Normal", "_NORMAL_GM2"},
    {"Thick", "_THICK_GM2"},
    {"Thick2", "_THICK2_GM2"},
    {"Thick3", "_THICK3_GM2"},
    {"Thick4", "_THICK4_GM2"},
    {"Thick5", "_THICK5_GM2"},
    {"Thick6", "_THICK6_GM2"},
    {"Thick7", "_THICK7_GM2"},
    {"Thick8", "_THICK8_GM2"},
    {"Thick9", "_THICK9_GM2"},
    {"Blue", "_1"},
    {"Goldenrod", "_2"},
    {"Gray", "_3"},
    {"Green", "_4"},
    {"Ivory", "_5"},
    {"Orange", "_6"},
    {"Pink", "_7"},
    {"Red", "_8"},
    {"Yellow", "_9"},
    {"Cream", "_10"},
    {"2Staples", "_2STAPLE"},
    {"2StaplesWide", "_2STAPLEWIDE"},
    {"2StaplesNormal", "_2STAPLENORMAL"},
    {"2StaplesNarrow", "_2STAPLENARROW"},
    {"Fuchsia", "_MAGENTA"},
    {"Auto", "_NONE"},
};

bool OptionKeyFits(std::string const& key, char const* option) {
    if (EndsWith(key, "_" + Upper(option))) return true;
    for (auto const& e : kKeyExceptions) {
        if (std::strcmp(e.option, option) == 0 && EndsWith(key, e.keyEnd)) return true;
    }
    return false;
}

TEST(FeatureDefinitions, LabelsNameTheirRowsOfTheLocalisationTable) {
    auto checkLabel = [](std::uint64_t id, char const* what) {
        if (id == PdNoLabelId) return;
        std::string const key = Key(id);
        EXPECT_TRUE(key.rfind("L10N_", 0) == 0 && key.find("LBL_") != std::string::npos)
            << what << ": " << key;
    };
    for (auto const& entry : PdAllFeatures()) {
        SCOPED_TRACE(entry.name);
        checkLabel(entry.feature.LabelId(), "label");
        if (auto const* f = entry.feature.AsEnum()) {
            for (std::uint32_t i = 0; i < f->optionCount; ++i) {
                auto const& option = f->options[i];
                if (option.labelId == PdNoLabelId) continue;
                std::string const key = Key(option.labelId);
                EXPECT_EQ(key.rfind("L10N_OPT_", 0), 0u) << option.name << ": " << key;
                EXPECT_TRUE(OptionKeyFits(key, option.name)) << option.name << ": " << key;
            }
        }
        auto checkControl = [&](PdRangeOptions const& c) {
            checkLabel(c.metric.unitLabelId, "metric unit");
            checkLabel(c.imperial.unitLabelId, "imperial unit");
        };
        if (auto const* f = entry.feature.AsUnsigned()) checkControl(f->control);
        if (auto const* f = entry.feature.AsSigned()) checkControl(f->control);
    }
}

// The settings whose label is not named after the setting: a text that several settings share
// or that names what the control shows.
struct LabelKeyException {
    char const* setting;
    char const* keyEnd;
};
constexpr LabelKeyException kLabelKeyExceptions[] = {
    {"MainPaperProfileIndex", "LBL_INPUTSLOTPAPERPROFILE"},
    {"PPSPaperProfile", "LBL_INPUTSLOTPAPERPROFILE"},
    {"NumCopies", "LBL_COPIES"},
    {"PIPrinterAndDeviceName", "LBL_PIPRINTERNAME"},
    {"ColorConfigurationPresets", "LBL_COLORCONFIGURATION"},
    {"RGBConversion", "LBL_RGBPROFILE"},
    {"CMYKConversion", "LBL_CMYKPROFILE"},
    {"RGBRenderingIntentImage", "LBL_RENDERINGINTENTIMAGE"},
    {"RGBRenderingIntentGraphics", "LBL_RENDERINGINTENTGRAPHICS"},
    {"RGBRenderingIntentText", "LBL_RENDERINGINTENTTEXT"},
    {"ChapterMode", "LBL_CHAPTER"},
};

// What a setting's label key ends in: LBL_ and the setting's name in capitals, the tab-per-page
// dialog's settings without their prefix, a paper profile's index by the profile, every tray's
// weight unit by the one text they share.
std::string LabelKeyEnd(std::string name) {
    for (auto const& e : kLabelKeyExceptions)
        if (name == e.setting) return e.keyEnd;
    if (name.rfind("TPPS", 0) == 0) name.erase(0, 4);
    if (name.rfind("WeightUnit", 0) == 0) name = "WeightUnit";
    if (EndsWith(name, "PaperProfileIndex")) name.resize(name.size() - 5);
    return "LBL_" + Upper(name);
}

// A count may be labelled by the unit shown after its number instead.
bool LabelFits(std::string const& key, char const* setting) {
    std::string const end = LabelKeyEnd(setting);
    return EndsWith(key, end) || EndsWith(key, end + "UNIT");
}

TEST(FeatureDefinitions, EachLabelIsTheTextOfItsSetting) {
    for (auto const& entry : PdAllFeatures()) {
        std::uint64_t const id = entry.feature.LabelId();
        if (id == PdNoLabelId) continue;
        EXPECT_TRUE(LabelFits(Key(id), entry.name))
            << entry.name << ": " << Key(id) << ", not " << LabelKeyEnd(entry.name);
    }
}

TEST(FeatureDefinitions, LabelsOfSomeDefinitions) {
    struct Case {
        char const* name;
        std::uint64_t id;
        char const* key;
    };
    Case const kCases[] = {
        {"PageSize", gc_dfPageSize.labelId, "L10N_LBL_PAGESIZE"},
        {"PageSize A4", gc_dfPageSize.options[1].labelId, "L10N_OPT_PAGESIZE_A4"},
        {"FormRepeatMode", gc_dfFormRepeatMode.labelId, "L10N_FORMS_LBL_FORMREPEATMODE"},
        {"PageSpecificRepeatMode", gc_dfPageSpecificRepeatMode.labelId,
         "L10N_TRAYSPPS_LBL_PAGESPECIFICREPEATMODE"},
        {"CMYKConversion DeviceLink", gc_dfCMYKConversion.options[1].labelId,
         "L10N_OPT_CMYKPROFILE_DEVICELINK"},
        {"MultiFolder CV_MF10", gc_dfMultiFolder.options[1].labelId,
         "L10N_OPT_MULTIFOLDER_CV_MF10"},
        {"Gutter inches", gc_dfGutter.control.imperial.unitLabelId, "L10N_LBL_GUTTERUNITINCH"},
        {"NumCopies unit", gc_dfNumCopies.control.metric.unitLabelId, "L10N_LBL_COPIESUNIT"},
    };
    for (auto const& c : kCases) EXPECT_EQ(Key(c.id), c.key) << c.name;
}

// Every option's codes in one line per option, as the golden file holds them.
std::string Code(char const* s) {
    if (s == nullptr) return "-";
    if (*s == '\0') return "\"\"";
    std::string out;
    for (char const ch : std::string(s)) {
        auto const c = static_cast<unsigned char>(ch);
        if (c > 32 && c < 127) {
            out += static_cast<char>(c);
            continue;
        }
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        out += hex;
    }
    return out;
}

std::vector<std::string> Describe(PdNamedFeature const& entry) {
    PdPdlLanguages const& e = entry.feature.Entries();
    std::ostringstream head;
    head << entry.name << " ppd=" << Code(e.ppd) << " ps=" << Code(e.ps) << " pjl=" << Code(e.pjl)
         << " ps-jobs=" << PdIsPjlModeActive(PdJobKindPostScript, e.pjlMode)
         << " other-jobs=" << PdIsPjlModeActive(PdJobKindOther, e.pjlMode);
    PdEnumFeature const* f = entry.feature.AsEnum();
    if (f == nullptr) return {head.str()};
    head << " default=" << int{f->defaultOption} << " options=" << f->optionCount;
    std::vector<std::string> lines{head.str()};
    for (unsigned i = 0; i < f->optionCount; ++i) {
        std::ostringstream line;
        line << "  " << i << ' ' << f->options[i].name
             << " ppd=" << Code(GetPdlCode4Enums(*f, i, L::PdlPpd).first)
             << " ps=" << Code(GetPdlCode4Enums(*f, i, L::PdlPostScript).first)
             << " pjl=" << Code(GetPdlCode4Enums(*f, i, L::PdlPjl).first);
        lines.push_back(line.str());
    }
    return lines;
}

std::filesystem::path SourceDir() {
    if (char const* dir = std::getenv("CORVALITH_SOURCE_DIR")) return dir;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

TEST(FeatureDefinitions, EveryOptionGivesItsListedCodes) {
    std::ifstream golden(SourceDir() / "core/features/testdata/feature_codes.txt");
    ASSERT_TRUE(golden) << "golden file missing";
    std::vector<std::string> expected;
    for (std::string line; std::getline(golden, line);) expected.push_back(line);
    std::vector<std::string> actual;
    for (auto const& entry : PdAllFeatures()) {
        for (auto& line : Describe(entry)) actual.push_back(std::move(line));
    }
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_EQ(actual[i], expected[i]);
}

bool SameOptions(PdEnumFeature const& a, PdEnumFeature const& b) {
    if (a.optionCount != b.optionCount) return false;
    for (std::uint32_t i = 0; i < a.optionCount; ++i) {
        auto const& x = a.options[i];
        auto const& y = b.options[i];
        if (x.labelId != y.labelId || std::strcmp(x.name, y.name) != 0) return false;
        for (auto lang : {L::PdlPpd, L::PdlPostScript, L::PdlPjl}) {
            if (Text(x.entries.GetPdlCode(lang)) != Text(y.entries.GetPdlCode(lang))) return false;
        }
    }
    return true;
}

TEST(FeatureDefinitions, SharedOptionListsMatchTheirSource) {
    struct Case {
        char const* name;
        PdEnumFeature const& copy;
        PdEnumFeature const& source;
    };
    Case const kCases[] = {
        {"ScreenFreqMagenta", gc_dfScreenFreqMagenta, gc_dfScreenFreqCyan},
        {"ScreenFreqYellow", gc_dfScreenFreqYellow, gc_dfScreenFreqCyan},
        {"ScreenFreqBlack", gc_dfScreenFreqBlack, gc_dfScreenFreqCyan},
        {"ScreenAngleMagenta", gc_dfScreenAngleMagenta, gc_dfScreenAngleCyan},
        {"ScreenAngleYellow", gc_dfScreenAngleYellow, gc_dfScreenAngleCyan},
        {"ScreenAngleBlack", gc_dfScreenAngleBlack, gc_dfScreenAngleCyan},
        {"ScreenDotMagenta", gc_dfScreenDotMagenta, gc_dfScreenDotCyan},
        {"ScreenDotYellow", gc_dfScreenDotYellow, gc_dfScreenDotCyan},
        {"ScreenDotBlack", gc_dfScreenDotBlack, gc_dfScreenDotCyan},
    };
    for (auto const& c : kCases) {
        EXPECT_TRUE(SameOptions(c.copy, c.source)) << c.name;
        EXPECT_NE(c.copy.labelId, c.source.labelId) << c.name;
    }
}

TEST(FeatureDefinitions, EnumeratedEdgeCases) {
    struct Case {
        char const* name;
        PdEnumFeature const& feature;
        unsigned option;
        L::PdlLanguage_e lang;
        char const* code;
    };
    Case const kCases[] = {
        {"DefaultDuplex 0", gc_dfDefaultDuplex, 0, L::PdlPpd, "On"},
        {"DefaultDuplex 1", gc_dfDefaultDuplex, 1, L::PdlPpd, "Off"},
        {"EnvelopeFusingUnit 0", gc_dfEnvelopeFusingUnit, 0, L::PdlPpd, "None"},
        {"NUpCount 0 PPD", gc_dfNUpCount, 0, L::PdlPpd, "None"},
        {"NUpCount 0 PJL", gc_dfNUpCount, 0, L::PdlPjl, nullptr},
        {"NUpCount 1", gc_dfNUpCount, 1, L::PdlPjl, "N2"},
        {"NUpCount 2", gc_dfNUpCount, 2, L::PdlPjl, "N2"},
        {"NUpCount 12", gc_dfNUpCount, 12, L::PdlPjl, "N16"},
        {"Layout 7", gc_dfLayout, 7, L::PdlPjl, "RPT2IN1REV2"},
        {"Layout 10", gc_dfLayout, 10, L::PdlPjl, "RPT2IN1REV2"},
        {"Layout 8", gc_dfLayout, 8, L::PdlPjl, "RPT2IN1REV1"},
        {"Layout 9", gc_dfLayout, 9, L::PdlPjl, "RPT2IN1REV1"},
        {"Staple 3 PPD", gc_dfStaple, 3, L::PdlPpd, nullptr},
        {"Staple 3 PJL", gc_dfStaple, 3, L::PdlPjl, nullptr},
        {"Staple 4", gc_dfStaple, 4, L::PdlPjl, "ANY2POINT"},
        {"Staple 7", gc_dfStaple, 7, L::PdlPjl, "ANY2POINT"},
        {"Staple 1 PPD", gc_dfStaple, 1, L::PdlPpd, "1Staple(Left)"},
        {"Punch 0", gc_dfPunch, 0, L::PdlPjl, "OFF"},
        {"Punch 1", gc_dfPunch, 1, L::PdlPjl, "ON"},
        {"Punch 4", gc_dfPunch, 4, L::PdlPjl, "ON"},
        {"TargetPaperSize 0", gc_dfTargetPaperSize, 0, L::PdlPpd, "None"},
        {"TargetPaperSize 1 PPD", gc_dfTargetPaperSize, 1, L::PdlPpd, nullptr},
        {"TargetPaperSize 1 PJL", gc_dfTargetPaperSize, 1, L::PdlPjl, nullptr},
        {"MediaTypeTray1 2 PS", gc_dfMediaTypeTray1, 2, L::PdlPostScript, "Color"},
        {"MediaTypeMBT 8 PJL", gc_dfMediaTypeMBT, 8, L::PdlPjl, "ENVELOPE"},
        {"ScreenFreqCyan default", gc_dfScreenFreqCyan, 20, L::PdlPjl, "1200"},
        {"PdfRip 0", gc_dfPdfRip, 0, L::PdlPjl, "ON"},
        {"PdfRip 1", gc_dfPdfRip, 1, L::PdlPjl, "OFF"},
        {"MediaPrepunchedTray3 0", gc_dfMediaPrepunchedTray3, 0, L::PdlPostScript, "false"},
        {"MediaPrepunchedPITray2 1", gc_dfMediaPrepunchedPITray2, 1, L::PdlPostScript, "true"},
        {"HeaderPage 0", gc_dfHeaderPage, 0, L::PdlPjl, nullptr},
        {"HeaderPage 7", gc_dfHeaderPage, 7, L::PdlPjl, "MANUALFEED"},
        {"PPSPaperSize 0", gc_dfPPSPaperSize, 0, L::PdlPjl, "\xFF"},
        {"PPSPaperSize 1", gc_dfPPSPaperSize, 1, L::PdlPjl, "\xFE"},
        {"TPPSTabTextColor Fuchsia", gc_dfTPPSTabTextColor, 6, L::PdlPostScript, "FF00FF"},
        {"DestinationProfile 0", gc_dfDestinationProfile, 0, L::PdlPjl, "\xFF"},
        {"DestinationProfile 1", gc_dfDestinationProfile, 1, L::PdlPjl, "\xFE"},
        {"RGBSourceProfile 0", gc_dfRGBSourceProfile, 0, L::PdlPjl, ""},
        {"ToneCurveTextGraphics 0", gc_dfToneCurveTextGraphics, 0, L::PdlPjl, "_SAMEASIMAGE"},
        {"ToneCurveTextGraphics 1", gc_dfToneCurveTextGraphics, 1, L::PdlPjl, "OFF"},
        {"Language 0", gc_dfLanguage, 0, L::PdlPpd, "English"},
        {"Language 7", gc_dfLanguage, 7, L::PdlPpd, "TradChinese"},
    };
    for (auto const& c : kCases) {
        auto const [code, valid] = GetPdlCode4Enums(c.feature, c.option, c.lang);
        EXPECT_EQ(Text(code), Text(c.code)) << c.name;
        EXPECT_TRUE(valid) << c.name;
    }
}

TEST(FeatureDefinitions, DefaultsAndCountsTheEdgeCasesName) {
    struct Case {
        char const* name;
        PdEnumFeature const& feature;
        std::uint32_t count;
        unsigned defaultOption;
        char const* defaultName;
    };
    Case const kCases[] = {
        {"PageSize", gc_dfPageSize, 26, 1, "A4"},
        {"Duplex", gc_dfDuplex, 2, 1, "True"},
        {"PrintedSideFirst", gc_dfPrintedSideFirst, 2, 1, "Outside"},
        {"PrintedSideLast", gc_dfPrintedSideLast, 2, 0, "Inside"},
        {"CreaseSide", gc_dfCreaseSide, 2, 1, "Back"},
        {"SquareFoldStrength", gc_dfSquareFoldStrength, 5, 2, "Normal"},
        {"ScreenFreqYellow", gc_dfScreenFreqYellow, 27, 20, "120"},
        {"ScreenAngleCyan", gc_dfScreenAngleCyan, 24, 2, "15"},
        {"ScreenAngleMagenta", gc_dfScreenAngleMagenta, 24, 10, "75"},
        {"ScreenAngleYellow", gc_dfScreenAngleYellow, 24, 0, "0"},
        {"ScreenAngleBlack", gc_dfScreenAngleBlack, 24, 6, "45"},
        {"Resolution", gc_dfResolution, 2, 1, "1200dpi"},
        {"ScreenTypeTextGraphics", gc_dfScreenTypeTextGraphics, 3, 2, "SameAsImage"},
        {"PerfectBindTrim", gc_dfPerfectBindTrim, 2, 1, "True"},
        {"TrimLineColor", gc_dfTrimLineColor, 4, 3, "Black"},
        {"SetNumberingFontSize", gc_dfSetNumberingFontSize, 6, 4, "20pt"},
        {"SnmpV3SecurityLevel", gc_dfSnmpV3SecurityLevel, 3, 2, "AuthPriv"},
        {"Staple", gc_dfStaple, 8, 0, "None"},
        {"Punch", gc_dfPunch, 5, 0, "None"},
        {"Fold", gc_dfFold, 9, 0, "None"},
        {"PerfectBindTray", gc_dfPerfectBindTray, 9, 0, "Tray1"},
        {"PIFrontCoverTray", gc_dfPIFrontCoverTray, 3, 0, "None"},
        {"PIBackCoverTray", gc_dfPIBackCoverTray, 3, 0, "None"},
        {"Language", gc_dfLanguage, 9, 0, "USEnglish"},
        {"MediaTypeAuto", gc_dfMediaTypeAuto, 9, 0, "NoSet"},
        {"MediaWeightAuto", gc_dfMediaWeightAuto, 11, 0, "NoSet"},
        {"MediaColorAuto", gc_dfMediaColorAuto, 14, 0, "NoSet"},
        {"MediaPrepunchedAuto", gc_dfMediaPrepunchedAuto, 2, 0, "False"},
        {"EnvelopeFusingUnit", gc_dfEnvelopeFusingUnit, 2, 0, "None"},
        {"PunchUnit", gc_dfPunchUnit, 9, 0, "None"},
        {"PaperSources", gc_dfPaperSources, 8, 0, "None"},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.feature.optionCount, c.count);
        EXPECT_EQ(c.feature.defaultOption, c.defaultOption);
        EXPECT_STREQ(c.feature.options[c.feature.defaultOption].name, c.defaultName);
    }
    EXPECT_STREQ(gc_dfEnvelopeFusingUnit.options[1].name, "Installed");
}

TEST(FeatureDefinitions, LabelsTheEdgeCasesName) {
    auto noLabels = [](PdEnumFeature const& f) {
        if (f.labelId != PdNoLabelId) return false;
        for (std::uint32_t i = 0; i < f.optionCount; ++i) {
            if (f.options[i].labelId != PdNoLabelId) return false;
        }
        return true;
    };
    EXPECT_TRUE(noLabels(gc_dfDefaultDuplex));
    EXPECT_NE(gc_dfEnvelopeFusingUnit.labelId, PdNoLabelId);
    EXPECT_EQ(gc_dfEnvelopeFusingUnit.options[0].labelId, PdNoLabelId);
    EXPECT_EQ(gc_dfEnvelopeFusingUnit.options[1].labelId, PdNoLabelId);
    EXPECT_NE(gc_dfDateStyle.options[4].labelId, PdNoLabelId);
    EXPECT_EQ(gc_dfDateStyle.options[5].labelId, PdNoLabelId);
}

TEST(FeatureDefinitions, PjlModesTheEdgeCasesName) {
    struct Case {
        char const* name;
        PdPdlLanguages const& entries;
        L::PjlMode_e mode;
    };
    Case const kCases[] = {
        {"JobForm", gc_dfJobForm.entries, L::PjlPostScriptJobs},
        {"Prepend", gc_dfPrepend.entries, L::PjlPostScriptJobs},
        {"Append", gc_dfAppend.entries, L::PjlPostScriptJobs},
        {"PdfRip", gc_dfPdfRip.entries, L::PjlOtherJobs},
        {"MediaTypeTray1 option", gc_dfMediaTypeTray1.options[1].entries, L::PjlOtherJobs},
        {"MediaTypeTray1", gc_dfMediaTypeTray1.entries, L::PjlNever},
        {"InputSlot", gc_dfInputSlot.entries, L::PjlOtherJobs},
        {"PageSpecificForms", gc_dfPageSpecificForms.entries, L::PjlPostScriptJobs},
        {"Duplex", gc_dfDuplex.entries, L::PjlAlways},
    };
    for (auto const& c : kCases) EXPECT_EQ(c.entries.pjlMode, c.mode) << c.name;
    EXPECT_EQ(gc_dfJobForm.optionCount, 0u);
    EXPECT_EQ(gc_dfPrepend.optionCount, 0u);
    EXPECT_EQ(gc_dfAppend.optionCount, 0u);
    EXPECT_EQ(gc_dfMediaTypeTray1.entries.pjl, nullptr);
}

template <typename T>
struct RangeCase {
    char const* name;
    PdRangeFeature<T> const& feature;
    T minimum, maximum, defaultValue;
    std::uint32_t unitFactor, languageFactor;
};

TEST(FeatureDefinitions, RangesTheEdgeCasesName) {
    RangeCase<unsigned int> const kUnsigned[] = {
        {"CustomPageSizeWidth", gc_dfCustomPageSizeWidth, 0, 600000000, 0, 10000, 1000},
        {"CustomPageSizeHeight", gc_dfCustomPageSizeHeight, 0, 600000000, 0, 10000, 1000},
        {"MainPaperProfileWidth", gc_dfMainPaperProfileWidth, 0, 600000000, 0, 10000, 10},
        {"CustomTargetPaperSizeWidth", gc_dfCustomTargetPaperSizeWidth, 0, 600000000, 0, 10000, 10},
        {"Zoom", gc_dfZoom, 1, 1000, 100, 1, 1},
        {"PerfectBindTrimSpine", gc_dfPerfectBindTrimSpine, 10000, 300000, 100000, 10000, 10},
        {"JobFormPageCount", gc_dfJobFormPageCount, 0, 4294967295u, 0, 1, 1},
        {"PrependPageCount", gc_dfPrependPageCount, 0, 4294967295u, 0, 1, 1},
        {"AppendPageCount", gc_dfAppendPageCount, 0, 4294967295u, 0, 1, 1},
        {"TabImageShiftRange", gc_dfTabImageShiftRange, 100000, 150000, 125000, 10000, 10},
        {"Tab1FontSize", gc_dfTab1FontSize, 40, 720, 120, 10, 1},
        {"Tab2FontSize", gc_dfTab2FontSize, 40, 720, 120, 10, 1},
        {"SlitPositionTop", gc_dfSlitPositionTop, 80000, 260000, 80000, 10000, 10},
        {"PerfectBindSlitPositionBottom", gc_dfPerfectBindSlitPositionBottom, 80000, 260000, 80000,
         10000, 10},
    };
    for (auto const& c : kUnsigned) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.feature.minimum, c.minimum);
        EXPECT_EQ(c.feature.maximum, c.maximum);
        EXPECT_EQ(c.feature.defaultValue, c.defaultValue);
        EXPECT_EQ(c.feature.unitFactor, c.unitFactor);
        EXPECT_EQ(c.feature.factors.pjl, c.languageFactor);
    }
    RangeCase<int> const kSigned[] = {
        {"SlitMargin", gc_dfSlitMargin, -10000, 10000, 0, 10000, 10},
        {"Gutter", gc_dfGutter, -2500000, 2500000, 0, 10000, 100},
        {"Creep", gc_dfCreep, 0, 500000, 0, 10000, 100},
        {"TrimLineWidth", gc_dfTrimLineWidth, 1, 5, 1, 10, 10},
    };
    for (auto const& c : kSigned) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.feature.minimum, c.minimum);
        EXPECT_EQ(c.feature.maximum, c.maximum);
        EXPECT_EQ(c.feature.defaultValue, c.defaultValue);
        EXPECT_EQ(c.feature.unitFactor, c.unitFactor);
        EXPECT_EQ(c.feature.factors.pjl, c.languageFactor);
    }
    EXPECT_EQ(gc_dfCustomPageSizeWidth.entries.GetFirstAvailablePdlCode(), nullptr);
    EXPECT_EQ(gc_dfTab1FontSize.control.metric.stepsPerUnit, 5u);
    EXPECT_EQ(gc_dfTab1FontSize.control.kind, PdRangeOptions::RangeCounting);
    EXPECT_EQ(gc_dfHorizontalOverlap.control.imperial.stepsPerUnit, 100u);
    EXPECT_EQ(gc_dfHorizontalOverlap.control.kind, PdRangeOptions::RangeMeasuring);

    std::vector<std::string> lines, chars;
    for (char const* const* c = gc_dfNumLines.ppdChoices; *c != nullptr; ++c) lines.push_back(*c);
    for (char const* const* c = gc_dfJobCharSize.ppdChoices; *c != nullptr; ++c) {
        chars.push_back(*c);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    ASSERT_EQ(chars.size(), 33u);
    EXPECT_EQ(chars.front(), "4");
    EXPECT_EQ(chars.back(), "36");
}

TEST(FeatureDefinitions, TextDefaults) {
    struct Case {
        char const* name;
        PdStringFeature const& feature;
        char const* defaultText;
    };
    Case const kCases[] = {
        {"UserAuthenticationUserName", gc_dfUserAuthenticationUserName, "\xFF"},
        {"UserAuthenticationPassword", gc_dfUserAuthenticationPassword, nullptr},
        {"OutputMethodFolderNamePassword", gc_dfOutputMethodFolderNamePassword, nullptr},
        {"PdfPassword", gc_dfPdfPassword, nullptr},
        {"AccountTrackDepartmentName", gc_dfAccountTrackDepartmentName, "NoName"},
        {"Tab1FontName", gc_dfTab1FontName, "ArialMT"},
        {"SnmpV3ReadUserName", gc_dfSnmpV3ReadUserName, "initial"},
        {"RelayServerSettings", gc_dfRelayServerSettings, nullptr},
        {"PageSpecificTrays", gc_dfPageSpecificTrays, nullptr},
        {"PageSpecificForms", gc_dfPageSpecificForms, nullptr},
        {"ChapterPages", gc_dfChapterPages, nullptr},
    };
    for (auto const& c : kCases)
        EXPECT_EQ(Text(c.feature.defaultText), Text(c.defaultText)) << c.name;
}

}  // namespace
