/*
 * Checks the default record against literal values and against the feature definitions. Tests that
 * do not depend on the locale read the record in this process. The locale cases each need a fresh
 * process, because the record and the detected locale are kept after their first use, so the last
 * test starts itself again in a child for every environment. Helpers look members up by name and
 * compare stored bytes, padding included.
 */
#include "core/model/defaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/features/feature_definitions.h"
#include "core/model/child_process_test_util.h"
#include "core/model/member_by_name.h"
#include "core/model/schema_checksum.h"
#include "core/model/system_lookups.h"
#include "core/model/testing/case_value.h"
#include "core/model/testing/value_text.h"
#include "core/model/verify.h"
#include "platform/locale.h"

namespace {

PdCoreDataMember const& Named(std::string const& name) {
    // An unknown name fails the test, then falls back to the first table entry so that the caller
    // still has a valid reference and the remaining cases run.
    PdCoreDataMember const* member = PdFindCoreDataMember(name);
    EXPECT_NE(member, nullptr) << name;
    return member != nullptr ? *member : PdGetCoreDataMembers()[0];
}

long long DefaultNumber(std::string const& name) {
    return PdGetMemberNumber(PdGetCoreDefaults(), Named(name));
}

// The defaults hold each of `expected`.
void ExpectDefaults(std::vector<PdCaseValue> const& expected) {
    for (PdCaseValue const& v : expected) {
        EXPECT_EQ(PdValueText(v.Member(), PdGetMemberNumber(PdGetCoreDefaults(), v.Member())),
                  PdValueText(v.Member(), v.Number()))
            << v.Name();
    }
}

// The stored bytes of a text or block default.
std::string DefaultBytes(std::string const& name) {
    PdCoreDataMember const& member = Named(name);
    // The explicit length keeps the zero bytes; building from the pointer alone would stop at the
    // first one and hide whatever follows the text.
    return std::string(reinterpret_cast<char const*>(PdGetMemberBytes(PdGetCoreDefaults(), member)),
                       member.size);
}

// A text padded with zero bytes to the member's capacity.
std::string Padded(std::string const& name, std::string const& text) {
    std::string bytes = text;
    // Resizing to the full member size makes the comparison cover the tail as well: a default that
    // left stray bytes behind its terminator would fail.
    bytes.resize(Named(name).size, '\0');
    return bytes;
}

TEST(Defaults, RecordStartsWithSchemaAndNoFavourite) {
    const unsigned version = PdGetCoreDataVersion();
    // The version is expected with its most significant byte first, whatever the byte order of the
    // machine. A version of 0x01020304 would give 01 02 03 04, followed by 00 and four FF bytes
    // for the favourite data.
    const unsigned char expected[9] = {static_cast<unsigned char>(version >> 24),
                                       static_cast<unsigned char>(version >> 16),
                                       static_cast<unsigned char>(version >> 8),
                                       static_cast<unsigned char>(version),
                                       0x00,
                                       0xFF,
                                       0xFF,
                                       0xFF,
                                       0xFF};
    EXPECT_EQ(std::memcmp(&PdGetCoreDefaults(), expected, sizeof expected), 0);
    // Two calls must return the same object, not merely equal ones.
    EXPECT_EQ(&PdGetCoreDefaults(), &PdGetCoreDefaults());
}

TEST(Defaults, FixedExceptions) {
    std::vector<PdCaseValue> cases = {
        PdV<DtJobForm>(PdValueOfNumber<DtJobForm>(0xFFFFFFFF)),
        PdV<DtPrepend>(PdValueOfNumber<DtPrepend>(0xFFFFFFFF)),
        PdV<DtAppend>(PdValueOfNumber<DtAppend>(0xFFFFFFFF)),
        PdV<DtJobFormPageCount>(0),
        PdV<DtPrependPageCount>(0),
        PdV<DtAppendPageCount>(0),
    };
    // Each prefix is joined with three suffixes, so "Prepend" checks PrependResolution and
    // PrependScreeningMode for 2 and PrependColorMode for 3. The four prefixes add twelve cases.
    for (std::string form : {"JobForm", "PageSpecificForms", "Prepend", "Append"}) {
        cases.push_back(PdCaseValue::OfWalked(Named(form + "Resolution"), 2));
        cases.push_back(PdCaseValue::OfWalked(Named(form + "ScreeningMode"), 2));
        cases.push_back(PdCaseValue::OfWalked(Named(form + "ColorMode"), 3));
    }
    // Runs over the shared suffix table, so a tray added there is checked here without a change,
    // provided its three members exist.
    for (std::string_view tray : kTrayNameSuffixes) {
        cases.push_back(PdCaseValue::OfWalked(Named("FeedDir" + std::string(tray)), 3));
        cases.push_back(PdCaseValue::OfWalked(Named("TargetPaperSize" + std::string(tray)), 0));
        cases.push_back(PdCaseValue::OfWalked(Named("PaperProfileIndex" + std::string(tray)), 0));
    }
    ExpectDefaults(cases);
}

TEST(Defaults, FeatureDefaults) {
    // Copies, gutter and custom width are pinned as literals, so changing them in the definitions
    // fails here. Duplex and zoom are read from the definitions and only prove that the value
    // reaches the record.
    ExpectDefaults({
        PdV<DtNumCopies>(1),
        PdV<DtGutter>(0),
        PdV<DtDuplex>(PdValueOfNumber<DtDuplex>(gc_dfDuplex.defaultOption)),
        PdV<DtZoom>(gc_dfZoom.defaultValue),
        PdV<DtCustomPageSizeWidth>(0),
    });
}

TEST(Defaults, Texts) {
    struct Case {
        std::string name;
        std::string text;
    };
    // "\xFF" is a single byte of value 255, not a printable text. The two passwords are compared
    // with their definitions' own text.
    const Case kCases[] = {
        {"AccountTrackDepartmentName", "NoName"},
        {"OutputMethodFolderName", "NoName"},
        {"WaitModeSecurePrintId", "NoName"},
        {"UserAuthenticationUserName", "\xFF"},
        {"ColorConfigurationPresets", "DEVICE"},
        {"RGBDeviceLinkProfileImage", "OFF"},
        {"CMYKDeviceLinkProfileText", "OFF"},
        {"ToneCurveImage", "OFF"},
        {"CMYKSimulationProfile", "None"},
        {"DestinationProfile", "\xFF"},
        {"ToneCurveTextGraphics", "_SAMEASIMAGE"},
        {"RGBSourceProfile", ""},
        {"MainPaperProfileCustomMediaColorName", ""},
        {"CustomMediaColorNameTray1", ""},
        {"PageSizeName", ""},
        {"AccountTrackPassword", gc_dfAccountTrackPassword.defaultText},
        {"WaitModePassword", gc_dfWaitModePassword.defaultText},
    };
    for (const auto& c : kCases) EXPECT_EQ(DefaultBytes(c.name), Padded(c.name, c.text)) << c.name;
}

TEST(Defaults, BlocksAreZero) {
    for (std::string name :
         {"ChapterPages", "PageSpecificTrays", "PageSpecificForms", "RelayServerSettings"})
        EXPECT_EQ(DefaultBytes(name), std::string(Named(name).size, '\0')) << name;
    // Pins the block's size, since a change to it would move the members stored behind it.
    EXPECT_EQ(Named("PageSpecificTrays").size, 18202u);
}

TEST(Defaults, TabFont) {
    struct Case {
        int language;
        std::string font;
    };
    // Language 8 is Japanese. Number 9 is the automatic language and is left out because its font
    // depends on the machine's locale; 10 and -1 lie outside the languages and must fall back to
    // ArialMT.
    const Case kCases[] = {{8, "Ryumin-Light"}, {0, "ArialMT"},  {5, "ArialMT"},
                           {7, "ArialMT"},      {10, "ArialMT"}, {-1, "ArialMT"}};
    for (const auto& c : kCases)
        EXPECT_EQ(PdGetDefaultTabFont(static_cast<PdLanguage_e>(c.language)), c.font) << c.language;
}

// In a child process: the locale-dependent defaults for the locale the parent chose.
void ExpectDefaultsFollowTheLocale() {
    // The filter locale and the queue paper must be set before the first request for the defaults,
    // because the record is built once and would keep the values of the earlier state.
    if (std::getenv("CHILD_FILTER") != nullptr) PdUseFilterLocale();
    if (char const* queuePaper = std::getenv("CHILD_QUEUE_PAPER"))
        PdUseQueuePaperRegion(PdEnumOfNumber<PdPageSize_e>(std::atoi(queuePaper)));
    // CHILD_UNIT and CHILD_FONT are required: a std::string cannot be built from the null that
    // getenv returns for an unset variable. CHILD_PAPER is optional, and without it the papers
    // follow the unit.
    const bool metricUnit = std::string(std::getenv("CHILD_UNIT")) == "metric";
    char const* const paper = std::getenv("CHILD_PAPER");
    const bool metric = paper != nullptr ? std::string(paper) == "metric" : metricUnit;
    const std::string font = std::getenv("CHILD_FONT");

    // Concurrent first calls build one record.
    std::vector<PdCoreData const*> seen(6);
    std::vector<std::thread> threads;
    // Each thread writes its own element of a vector that already has its final size, so the
    // references stay valid and no lock is needed; the joins come before the results are read.
    for (auto& record : seen) threads.emplace_back([&record] { record = &PdGetCoreDefaults(); });
    for (auto& thread : threads) thread.join();
    for (auto* record : seen) EXPECT_EQ(record, &PdGetCoreDefaults());

    EXPECT_EQ(PdGetDefaultMeasuringUnit(),
              metricUnit ? PdMeasureUnit_e::kMetric : PdMeasureUnit_e::kImperial);
    // The columns are page size, tab page size, tab height, trim line size, custom width and
    // custom height. Lengths are in 1/10000 mm: 403000 is 40.3 mm and 2159000 is 215.9 mm.
    const long long kMetric[] = {1, 0, 403000, 1, 2100000, 2970000};
    const long long kInch[] = {19, 2, 343000, 19, 2159000, 2794000};
    const long long* expected = metric ? kMetric : kInch;
    struct Case {
        char const* name;
        int column;
    };
    const Case kCases[] = {
        {"PageSize", 0},
        {"Tab1PageSize", 1},
        {"Tab2PageSize", 1},
        {"Tab1Height", 2},
        {"Tab2Height", 2},
        {"TrimLineSize", 3},
        {"PerfectBindCustomPageSizeWidth", 4},
        {"TrimLineCustomPageSizeWidth", 4},
        {"PerfectBindCustomPageSizeHeight", 5},
        {"TrimLineCustomPageSizeHeight", 5},
    };
    for (const auto& c : kCases) EXPECT_EQ(DefaultNumber(c.name), expected[c.column]) << c.name;
    EXPECT_EQ(DefaultBytes("Tab1FontName"), Padded("Tab1FontName", font));
    EXPECT_EQ(DefaultBytes("Tab2FontName"), Padded("Tab2FontName", font));
    EXPECT_EQ(PdGetDefaultTabFont(kAutomaticLanguage), font);

    // Repairs follow the same locale, except the tab fonts, which go back to the definition's.
    PdCoreData core = PdGetCoreDefaults();
    // Puts values in a copy that verification has to replace. The font field is filled to its last
    // byte, so it has no terminating zero until it is repaired.
    core.Member<DtPageSize>().SetVal(99);
    core.Member<DtTrimLineSize>().SetVal(26);
    core.Member<DtTrimLineCustomPageSizeWidth>().SetVal(0);
    std::memset(PdGetMemberBytes(core, Named("Tab1FontName")), 'x', Named("Tab1FontName").size);
    EXPECT_FALSE(PdVerifyCoreData(core));
    EXPECT_EQ(core.Member<DtPageSize>().Enum(), PdValueOfNumber<DtPageSize>(expected[0]));
    EXPECT_EQ(core.Member<DtTrimLineSize>().Enum(), PdValueOfNumber<DtTrimLineSize>(expected[3]));
    // Expected for Japanese as well, although the default record then holds "Ryumin-Light".
    EXPECT_STREQ(core.Member<DtTab1FontName>().Val(), "ArialMT");

    // Later changes of the locale leave the kept values alone.
    const PdCoreData before = PdGetCoreDefaults();
    // Switches to the opposite unit and language, so a value worked out afresh would differ from
    // the kept one. The copy is taken beforehand, and the comparison covers the whole record.
    TvOverrideLocaleMeasurementSystem(metricUnit ? "U.S." : "Metric");
    TvOverridePreferredLanguages(std::vector<std::string>{font == "ArialMT" ? "ja" : "en"});
    EXPECT_EQ(PdGetDefaultMeasuringUnit(),
              metricUnit ? PdMeasureUnit_e::kMetric : PdMeasureUnit_e::kImperial);
    EXPECT_EQ(PdGetDefaultTabFont(kAutomaticLanguage), font);
    EXPECT_EQ(std::memcmp(&before, &PdGetCoreDefaults(), sizeof before), 0);
}

// Environment variables carry text, so the paper travels as its decimal number and the child turns
// it back with atoi.
std::string QueuePaper(PdPageSize_e paper) { return std::to_string(PdNumberOf(paper)); }

TEST(Defaults, FollowTheLocaleOfEachProcess) {
    // The child enters the same test, so this branch must come first; otherwise it would go on to
    // start children of its own.
    if (InTestChild()) return ExpectDefaultsFollowTheLocale();
    struct Case {
        char const* what;
        std::vector<std::pair<std::string, std::string>> environment;
    };
    // The unit and the paper region are separate expectations. The German locale on a Legal queue
    // expects metric units with the inch column, so PageSize is 19 and Tab1Height 343000.
    const Case kCases[] = {
        {"German", {{"LANG", "de_DE.UTF-8"}, {"CHILD_UNIT", "metric"}, {"CHILD_FONT", "ArialMT"}}},
        {"United States",
         {{"LANG", "en_US.UTF-8"}, {"CHILD_UNIT", "inch"}, {"CHILD_FONT", "ArialMT"}}},
        {"British measurement, US language",
         {{"LANG", "en_US.UTF-8"},
          {"LC_MEASUREMENT", "en_GB.UTF-8"},
          {"CHILD_UNIT", "metric"},
          {"CHILD_FONT", "ArialMT"}}},
        {"Japan",
         {{"LANG", "ja_JP.UTF-8"}, {"CHILD_UNIT", "metric"}, {"CHILD_FONT", "Ryumin-Light"}}},
        {"Japanese first in LANGUAGE, US measurement",
         {{"LANGUAGE", "ja:en"},
          {"LANG", "en_US.UTF-8"},
          {"CHILD_UNIT", "inch"},
          {"CHILD_FONT", "Ryumin-Light"}}},
        {"no locale at all", {{"CHILD_UNIT", "inch"}, {"CHILD_FONT", "ArialMT"}}},
        {"filter: English, metric and A4 whatever the locale",
         {{"LANGUAGE", "ja"},
          {"LANG", "en_US.UTF-8"},
          {"CHILD_FILTER", "1"},
          {"CHILD_UNIT", "metric"},
          {"CHILD_FONT", "ArialMT"}}},
        // The paper follows the queue's default paper, the measuring unit the locale.
        {"US locale on an A3 queue: the metric region's papers",
         {{"LANG", "en_US.UTF-8"},
          {"CHILD_QUEUE_PAPER", QueuePaper(PdPageSize_e::kA3)},
          {"CHILD_UNIT", "inch"},
          {"CHILD_PAPER", "metric"},
          {"CHILD_FONT", "ArialMT"}}},
        {"German locale on a Legal queue: the inch region's papers",
         {{"LANG", "de_DE.UTF-8"},
          {"CHILD_QUEUE_PAPER", QueuePaper(PdPageSize_e::kLegal)},
          {"CHILD_UNIT", "metric"},
          {"CHILD_PAPER", "inch"},
          {"CHILD_FONT", "ArialMT"}}},
        {"filter on a Letter queue",
         {{"CHILD_FILTER", "1"},
          {"CHILD_QUEUE_PAPER", QueuePaper(PdPageSize_e::kLetter)},
          {"CHILD_UNIT", "metric"},
          {"CHILD_PAPER", "inch"},
          {"CHILD_FONT", "ArialMT"}}},
    };
    for (const auto& c : kCases) {
        std::string output;
        // The child's output is attached because its failed expectations are otherwise not visible
        // in the parent.
        EXPECT_TRUE(RunThisTestInChild(c.environment, output)) << c.what << "\n" << output;
    }
}

}  // namespace
