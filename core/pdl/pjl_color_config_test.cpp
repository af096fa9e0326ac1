#include "core/pdl/pjl_color_config.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/model/defaults.h"
#include "core/pdl/pjl_export_order.h"

namespace {

// Every colour-configuration step of the export, in its order.
std::string WriteColorSettings(PdCoreData const& record, PjlJobKind kind) {
    std::string out;
    for (auto const& step : PjlGetExportOrder()) {
        if (step.kind == PjlStep_e::DefaultWord) {
            EXPECT_TRUE(PjlRunStep(step, {nullptr, nullptr, &out, &record, kind, 0}));
        }
    }
    return out;
}

std::string Lines(std::initializer_list<char const*> lines) {
    std::string text;
    for (char const* line : lines) text += std::string(line) + "\r\n";
    return text;
}

TEST(ConvertToPjlCodeColorConfig, DefaultRecordSendsTheDefaultWords) {
    const PdCoreData& defaults = PdGetCoreDefaults();
    const std::string postScript = Lines({
        "@PJL SET TONECURVE2=\"_DEFAULT\"",
        "@PJL SET TONECURVE1=\"_DEFAULT\"",
        "@PJL SET PUREBLACKMODE=3",
        "@PJL SET NEUGRAYRGB=DEFAULT",
        "@PJL SET NEUGRAYCMYK=DEFAULT",
        "@PJL SET BLACKOVERPRINTMODE=DEFAULT",
        "@PJL SET COMPOSITEOVERPRINT=3",
        "@PJL SET SPOTCOLORMODE2=DEFAULT",
        "@PJL SET REPLACECOLORMODE2=DEFAULT",
        "@PJL SET USERGBEMBEDDEDPROFILE=DEFAULT",
        "@PJL SET USECMYKEMBEDDEDPROFILE=DEFAULT",
        "@PJL SET RGBSIMULATION=DEFAULT",
    });
    EXPECT_EQ(WriteColorSettings(defaults, 1), postScript);
    EXPECT_EQ(WriteColorSettings(defaults, 2),
              postScript + Lines({"@PJL SET USEPDFXOUTPUTINTENT=DEFAULT"}));
    EXPECT_EQ(WriteColorSettings(defaults, 0), "");
    EXPECT_EQ(WriteColorSettings(defaults, 3), "");
}

TEST(ConvertToPjlCodeColorConfig, OwnValuesWhenTheConfigurationIsNotUsed) {
    using Converter = void (*)(PjlPairs const*, PdCoreData*, std::string*, PdCoreData const*,
                               char const*, PjlJobKind);
    struct Case {
        char const* name;
        unsigned char useConfiguration;
        void (*set)(PdCoreData&);
        Converter convert;
        char const* word;
        char const* expected;
    };
    const Case kCases[] = {
        {"pure black", 0, [](PdCoreData& r) { r.Member<DtPureBlack>().SetVal(2); },
         ConvertToPjlCodeColorConfig<DtPureBlack>, "3", "@PJL SET PUREBLACKMODE=2\r\n"},
        {"black overprint", 0, [](PdCoreData& r) { r.Member<DtBlackOverprint>().SetVal(1); },
         ConvertToPjlCodeColorConfig<DtBlackOverprint>, "DEFAULT",
         "@PJL SET BLACKOVERPRINTMODE=TYPE1\r\n"},
        {"gray replacement", 0, [](PdCoreData& r) { r.Member<DtGrayReplacementCmyk>().SetVal(2); },
         ConvertToPjlCodeColorConfig<DtGrayReplacementCmyk>, "DEFAULT",
         "@PJL SET NEUGRAYCMYK=ALL\r\n"},
        {"past the options: default option ON", 0,
         [](PdCoreData& r) { r.Member<DtSpotColor>().SetVal(5); },
         ConvertToPjlCodeColorConfig<DtSpotColor>, "DEFAULT", "@PJL SET SPOTCOLORMODE2=ON\r\n"},
        {"past the options: default option 0", 0,
         [](PdCoreData& r) { r.Member<DtCompositeOverprint>().SetVal(9); },
         ConvertToPjlCodeColorConfig<DtCompositeOverprint>, "3",
         "@PJL SET COMPOSITEOVERPRINT=0\r\n"},
        {"configuration value 2 counts as not used", 2,
         [](PdCoreData& r) { r.Member<DtPureBlack>().SetVal(1); },
         ConvertToPjlCodeColorConfig<DtPureBlack>, "3", "@PJL SET PUREBLACKMODE=1\r\n"},
        {"tone curve with blank", 0,
         [](PdCoreData& r) { r.Member<DtToneCurveImage>().SetVal("My Curve"); },
         ConvertToPjlCodeColorConfig<DtToneCurveImage>, "_DEFAULT",
         "@PJL SET TONECURVE2=\"My Curve\"\r\n"},
        {"tone curve word still quoted", 0,
         [](PdCoreData& r) { r.Member<DtToneCurveTextGraphics>().SetVal("OFF"); },
         ConvertToPjlCodeColorConfig<DtToneCurveTextGraphics>, "_DEFAULT",
         "@PJL SET TONECURVE1=\"OFF\"\r\n"},
        {"empty tone curve", 0, [](PdCoreData& r) { r.Member<DtToneCurveImage>().SetVal(""); },
         ConvertToPjlCodeColorConfig<DtToneCurveImage>, "_DEFAULT", "@PJL SET TONECURVE2=\"\"\r\n"},
        {"no default word", 1, [](PdCoreData&) {}, ConvertToPjlCodeColorConfig<DtPureBlack>,
         nullptr, ""},
        {"no default word, own value", 0, [](PdCoreData&) {},
         ConvertToPjlCodeColorConfig<DtPureBlack>, nullptr, ""},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.name);
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtUseColorConfigurationSettings>().SetVal(c.useConfiguration);
        c.set(record);
        std::string out;
        c.convert(nullptr, nullptr, &out, &record, c.word, 2);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(ConvertToPjlCodeColorConfig, ToneCurveWithoutTerminatorStaysInItsMember) {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtUseColorConfigurationSettings>().SetVal(0);
    auto const& member = PdGetCoreDataMember<DtToneCurveImage>();
    std::memset(PdGetMemberBytes(record, member), 'c', member.count);
    std::string out;
    ConvertToPjlCodeColorConfig<DtToneCurveImage>(nullptr, nullptr, &out, &record, "_DEFAULT", 1);
    EXPECT_EQ(out, "@PJL SET TONECURVE2=\"" + std::string(125, 'c') + "\"\r\n");
}

TEST(ConvertToPjlCodeColorConfig, NeverReadsAndIgnoresIncompleteCalls) {
    const PdCoreData& defaults = PdGetCoreDefaults();
    PdCoreData record = defaults;
    const PjlPairs pairs =
        PjlHeader("@PJL SET PUREBLACKMODE=2\n@PJL SET TONECURVE2=x\n", PjlParseLines, 0);
    std::string out;
    ConvertToPjlCodeColorConfig<DtPureBlack>(&pairs, &record, nullptr, nullptr, "3", 2);
    ConvertToPjlCodeColorConfig<DtToneCurveImage>(&pairs, &record, nullptr, nullptr, "x", 2);
    ConvertToPjlCodeColorConfig<DtPureBlack>(&pairs, &record, &out, &defaults, "3", 2);
    ConvertToPjlCodeColorConfig<DtPureBlack>(&pairs, nullptr, &out, nullptr, "3", 2);
    ConvertToPjlCodeColorConfig<DtPureBlack>(nullptr, nullptr, &out, nullptr, "3", 2);
    EXPECT_EQ(out, "");
    EXPECT_EQ(std::memcmp(&record, &defaults, sizeof record), 0);
}

}  // namespace
