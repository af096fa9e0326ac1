#include "core/pdl/pjl_setting_converters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/model/defaults.h"

namespace {

PjlPairs Pairs(std::string const& text) { return PjlHeader(text, PjlParseLines, 0); }

bool SameRecord(PdCoreData const& a, PdCoreData const& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The output of one write-mode call.
template <typename Dt>
std::string WriteSingle(unsigned value, PjlJobKind kind) {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<Dt>().SetVal(static_cast<decltype(record.Member<Dt>().Val())>(value));
    std::string out;
    ConvertPjlSingle<Dt>(nullptr, nullptr, &out, &record, kind);
    return out;
}

TEST(ConvertPjlSingle, WritesTheOptionCodeForTheJobKindsOfItsKey) {
    struct Case {
        char const* name;
        std::string (*write)(unsigned, PjlJobKind);
        unsigned value;
        PjlJobKind kind;
        char const* expected;
    };
    const Case kCases[] = {
        {"other jobs key, other job", WriteSingle<DtInputSlot>, 2, 2,
         "@PJL SET MEDIASOURCE=TRAY2\r\n"},
        {"other jobs key, PostScript job", WriteSingle<DtInputSlot>, 2, 1, ""},
        {"PostScript key, PostScript job", WriteSingle<DtNUpCount>, 2, 1,
         "@PJL SET INFONIN1=N2\r\n"},
        {"PostScript key, other job", WriteSingle<DtNUpCount>, 2, 2, ""},
        {"option without code", WriteSingle<DtNUpCount>, 0, 1, ""},
        {"every job key, PostScript job", WriteSingle<DtDuplex>, 0, 1, "@PJL SET DUPLEX=OFF\r\n"},
        {"every job key, other job", WriteSingle<DtDuplex>, 0, 2, "@PJL SET DUPLEX=OFF\r\n"},
        {"value past the options writes the default option", WriteSingle<DtDuplex>, 2, 2,
         "@PJL SET DUPLEX=ON\r\n"},
        {"job kind 0", WriteSingle<DtDuplex>, 0, 0, ""},
        {"job kind 3", WriteSingle<DtDuplex>, 0, 3, ""},
        {"no key although the options have codes", WriteSingle<DtPageSize>, 1, 2, ""},
        {"per-tray setting without key", WriteSingle<DtMediaTypeTray1>, 3, 2, ""},
        {"sixteen-bit setting without key", WriteSingle<DtPaperProfileIndexTray1>, 1, 2, ""},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.write(c.value, c.kind), c.expected);
    }
}

TEST(ConvertPjlSingle, ReadsTheFirstOptionWithTheExactCode) {
    struct Case {
        char const* name;
        std::string header;
        void (*read)(PjlPairs const*, PdCoreData*, std::string*, PdCoreData const*, PjlJobKind);
        unsigned (*value)(PdCoreData const&);
        unsigned expected;
    };
    auto inputSlot = [](PdCoreData const& r) -> unsigned { return r.Member<DtInputSlot>().Val(); };
    auto nUp = [](PdCoreData const& r) -> unsigned { return r.Member<DtNUpCount>().Val(); };
    auto layout = [](PdCoreData const& r) -> unsigned { return r.Member<DtLayout>().Val(); };
    auto pageSize = [](PdCoreData const& r) -> unsigned { return r.Member<DtPageSize>().Val(); };
    const PdCoreData& defaults = PdGetCoreDefaults();
    const unsigned defaultSlot = defaults.Member<DtInputSlot>().Val();
    const Case kCases[] = {
        {"code", "@PJL SET MEDIASOURCE=MANUALFEED", ConvertPjlSingle<DtInputSlot>, inputSlot, 6},
        {"quoted code", "@PJL SET MEDIASOURCE=\"TRAY3\"", ConvertPjlSingle<DtInputSlot>, inputSlot,
         3},
        {"other letter case", "@PJL SET MEDIASOURCE=manualfeed", ConvertPjlSingle<DtInputSlot>,
         inputSlot, defaultSlot},
        {"unknown code", "@PJL SET MEDIASOURCE=TRAY9", ConvertPjlSingle<DtInputSlot>, inputSlot,
         defaultSlot},
        {"empty value", "@PJL SET MEDIASOURCE=", ConvertPjlSingle<DtInputSlot>, inputSlot,
         defaultSlot},
        {"key in other case", "@PJL SET mediasource=TRAY1", ConvertPjlSingle<DtInputSlot>,
         inputSlot, defaultSlot},
        {"no key", "@PJL SET OTHER=TRAY1", ConvertPjlSingle<DtInputSlot>, inputSlot, defaultSlot},
        {"first key counts", "@PJL SET MEDIASOURCE=TRAY1\n@PJL SET MEDIASOURCE=TRAY2",
         ConvertPjlSingle<DtInputSlot>, inputSlot, 1},
        {"shared code takes the first option", "@PJL SET INFONIN1=N2", ConvertPjlSingle<DtNUpCount>,
         nUp, 1},
        {"shared layout code", "@PJL SET LAYOUT=RPT2IN1REV1", ConvertPjlSingle<DtLayout>, layout,
         8},
        {"definition without key", "@PJL SET PAGESIZE=A3", ConvertPjlSingle<DtPageSize>, pageSize,
         defaults.Member<DtPageSize>().Val()},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.name);
        PdCoreData record = defaults;
        const PjlPairs pairs = Pairs(c.header);
        c.read(&pairs, &record, nullptr, nullptr, 2);
        EXPECT_EQ(c.value(record), c.expected);
    }
}

TEST(ConvertPjlSingle, IncompleteOrDoubleArgumentsDoNothing) {
    const PdCoreData& defaults = PdGetCoreDefaults();
    const PjlPairs pairs = Pairs("@PJL SET DUPLEX=OFF");
    PdCoreData record = defaults;
    std::string out;
    ConvertPjlSingle<DtDuplex>(&pairs, &record, &out, &defaults, 2);
    ConvertPjlSingle<DtDuplex>(&pairs, nullptr, &out, nullptr, 2);
    ConvertPjlSingle<DtDuplex>(nullptr, &record, nullptr, &defaults, 2);
    ConvertPjlSingle<DtDuplex>(nullptr, nullptr, nullptr, nullptr, 2);
    EXPECT_EQ(out, "");
    EXPECT_TRUE(SameRecord(record, defaults));
}

TEST(ConvertPjlRange, WritesInThePjlUnitRoundingHalvesAwayFromZero) {
    struct Case {
        char const* name;
        void (*set)(PdCoreData&);
        void (*write)(PjlPairs const*, PdCoreData*, std::string*, PdCoreData const*, PjlJobKind);
        PjlJobKind kind;
        char const* expected;
    };
    const Case kCases[] = {
        {"3 mm", [](PdCoreData& r) { r.Member<DtCutLength>().SetVal(30000); },
         ConvertPjlRange<DtCutLength>, 1, "@PJL SET TOMBOSIZE=30\r\n"},
        {"3 mm other job", [](PdCoreData& r) { r.Member<DtCutLength>().SetVal(30000); },
         ConvertPjlRange<DtCutLength>, 2, "@PJL SET TOMBOSIZE=30\r\n"},
        {"job kind 0", [](PdCoreData& r) { r.Member<DtCutLength>().SetVal(30000); },
         ConvertPjlRange<DtCutLength>, 0, ""},
        {"job kind 3", [](PdCoreData& r) { r.Member<DtCutLength>().SetVal(30000); },
         ConvertPjlRange<DtCutLength>, 3, ""},
        {"below half", [](PdCoreData& r) { r.Member<DtCutLength>().SetVal(30499); },
         ConvertPjlRange<DtCutLength>, 1, "@PJL SET TOMBOSIZE=30\r\n"},
        {"half", [](PdCoreData& r) { r.Member<DtCutLength>().SetVal(30500); },
         ConvertPjlRange<DtCutLength>, 1, "@PJL SET TOMBOSIZE=31\r\n"},
        {"negative half", [](PdCoreData& r) { r.Member<DtCutMarkHoriShift>().SetVal(-12500); },
         ConvertPjlRange<DtCutMarkHoriShift>, 1, "@PJL SET TOMBOHORIZSHIFT=-13\r\n"},
        {"negative below half",
         [](PdCoreData& r) { r.Member<DtCutMarkHoriShift>().SetVal(-12499); },
         ConvertPjlRange<DtCutMarkHoriShift>, 1, "@PJL SET TOMBOHORIZSHIFT=-12\r\n"},
        {"unsigned", [](PdCoreData& r) { r.Member<DtPerfectBindTrimSpine>().SetVal(100000); },
         ConvertPjlRange<DtPerfectBindTrimSpine>, 2, "@PJL SET PERFECTBINDSPINE=100\r\n"},
        {"no key", [](PdCoreData& r) { r.Member<DtGutter>().SetVal(50000); },
         ConvertPjlRange<DtGutter>, 2, ""},
        {"sixteen-bit without key", [](PdCoreData& r) { r.Member<DtTab1FontSize>().SetVal(120); },
         ConvertPjlRange<DtTab1FontSize>, 2, ""},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.name);
        PdCoreData record = PdGetCoreDefaults();
        c.set(record);
        std::string out;
        c.write(nullptr, nullptr, &out, &record, c.kind);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(ConvertPjlRange, ReadsIntoTheValueUnit) {
    struct Case {
        char const* header;
        long long expected;  // -1: unchanged
    };
    const Case kSigned[] = {
        {"@PJL SET TOMBOVERTSHIFT=25", 25000},
        {"@PJL SET TOMBOVERTSHIFT=-7", -7000},
        {"@PJL SET TOMBOVERTSHIFT=7.9", 7000},
        {"@PJL SET TOMBOVERTSHIFT=30mm", 30000},
        {"@PJL SET TOMBOVERTSHIFT=-2147483", -2147483000},
        {"@PJL SET TOMBOVERTSHIFT=abc", -1},
        {"@PJL SET TOMBOVERTSHIFT=", -1},
        {"@PJL SET tombovertshift=5", -1},
        // Beyond the member once converted: left as it was rather than wrapped.
        {"@PJL SET TOMBOVERTSHIFT=2147484", -1},
        {"@PJL SET TOMBOVERTSHIFT=99999999999", -1},
        {"@PJL SET TOMBOVERTSHIFT=1\n@PJL SET TOMBOVERTSHIFT=2", 1000},
    };
    for (auto const& c : kSigned) {
        SCOPED_TRACE(c.header);
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtCutMarkVertShift>().SetVal(1234);
        const PjlPairs pairs = Pairs(c.header);
        ConvertPjlRange<DtCutMarkVertShift>(&pairs, &record, nullptr, nullptr, 2);
        EXPECT_EQ(record.Member<DtCutMarkVertShift>().Val(), c.expected == -1 ? 1234 : c.expected);
    }
    const Case kUnsigned[] = {
        {"@PJL SET PERFECTBINDSPINE=4294967", 4294967000},
        {"@PJL SET PERFECTBINDSPINE=4294968", -1},
        {"@PJL SET PERFECTBINDSPINE=-1", -1},
    };
    for (auto const& c : kUnsigned) {
        SCOPED_TRACE(c.header);
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtPerfectBindTrimSpine>().SetVal(1234);
        const PjlPairs pairs = Pairs(c.header);
        ConvertPjlRange<DtPerfectBindTrimSpine>(&pairs, &record, nullptr, nullptr, 2);
        EXPECT_EQ(record.Member<DtPerfectBindTrimSpine>().Val(),
                  c.expected == -1 ? 1234u : static_cast<unsigned>(c.expected));
    }
}

TEST(ConvertPjlRange, SixteenBitValueThatDoesNotFitIsSkipped) {
    // A font size in whole points, stored in tenths.
    auto const& member = PdGetCoreDataMember<DtTab1FontSize>();
    const PdPdlLanguages entries = PdPdlLanguages::Pjl("FONTSIZE");
    const PdPdlFactors factors(1);
    struct Case {
        char const* header;
        unsigned expected;
    };
    const Case kCases[] = {
        {"@PJL SET FONTSIZE=12", 120},
        {"@PJL SET FONTSIZE=6553", 65530},
        {"@PJL SET FONTSIZE=6554", 77},
        {"@PJL SET FONTSIZE=99999", 77},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.header);
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtTab1FontSize>().SetVal(77);
        const PjlPairs pairs = Pairs(c.header);
        PjlConvertRangeSetting(member, entries, factors, 10,
                               {&pairs, &record, nullptr, nullptr, 2});
        EXPECT_EQ(record.Member<DtTab1FontSize>().Val(), c.expected);
    }
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtTab1FontSize>().SetVal(125);
    std::string out;
    PjlConvertRangeSetting(member, entries, factors, 10, {nullptr, nullptr, &out, &record, 1});
    EXPECT_EQ(out, "@PJL SET FONTSIZE=13\r\n");
}

TEST(ConvertPjlRange, ValuesComeBackRoundedToThePjlUnit) {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtCutLength>().SetVal(30049);
    std::string out;
    ConvertPjlRange<DtCutLength>(nullptr, nullptr, &out, &record, 2);
    const PjlPairs pairs = Pairs(out);
    ConvertPjlRange<DtCutLength>(&pairs, &record, nullptr, nullptr, 2);
    EXPECT_EQ(record.Member<DtCutLength>().Val(), 30000);
}

TEST(ConvertPjlArray, WritesQuotedAndReadsCutToTheCapacity) {
    const PdStringFeature keyed{PdPdlLanguages::PjlForPs("FILE"), PdNoLabelId, nullptr};
    PdCoreData record = PdGetCoreDefaults();
    std::string out;
    ConvertPjlArray<DtFileName>(keyed, nullptr, nullptr, &out, &record, 1, 0);
    EXPECT_EQ(out, "@PJL SET FILE=\"\"\r\n");
    out.clear();
    ConvertPjlArray<DtFileName>(keyed, nullptr, nullptr, &out, &record, 2, 0);
    EXPECT_EQ(out, "");

    record.Member<DtFileName>().SetVal("1234");
    ConvertPjlArray<DtFileName>(keyed, nullptr, nullptr, &out, &record, 1, 0);
    EXPECT_EQ(out, "@PJL SET FILE=\"1234\"\r\n");
    out.clear();
    // Settings whose definition has no key write nothing.
    ConvertPjlArray<DtFileName>(gc_dfFileName, nullptr, nullptr, &out, &record, 1, 0);
    EXPECT_EQ(out, "");

    // 251 ASCII bytes and a two-byte character do not fit into 252 bytes of text.
    const std::string longName = std::string(251, 'a') + "\xc3\xa9" + "b";
    const PjlPairs pairs = Pairs("@PJL SET FILE=\"" + longName + "\"");
    ConvertPjlArray<DtFileName>(keyed, &pairs, &record, nullptr, nullptr, 2, 0);
    EXPECT_EQ(std::string(record.Member<DtFileName>().Val()), std::string(251, 'a'));
    ConvertPjlArray<DtFileName>(gc_dfFileName, &pairs, &record, nullptr, nullptr, 2, 0);
    EXPECT_EQ(std::string(record.Member<DtFileName>().Val()), std::string(251, 'a'));
}

TEST(PjlMemberText, NeverReadsPastTheMember) {
    PdCoreData record = PdGetCoreDefaults();
    auto const& member = PdGetCoreDataMember<DtToneCurveImage>();
    std::memset(PdGetMemberBytes(record, member), 'x', member.count);
    EXPECT_EQ(PjlMemberText(record, member), std::string(125, 'x'));
}

}  // namespace
