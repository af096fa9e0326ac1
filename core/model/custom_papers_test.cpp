#include "core/model/custom_papers.h"

#include "platform/cf_number.h"
#include "platform/cf_preferences.h"
#include "util/cf_releaser.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

namespace {

namespace fs = std::filesystem;

const CFStringRef kDomain = CFSTR("com.apple.print.custompapers");

// The preferences live in the test process's configuration folder, empty for every case.
class CustomPapers : public ::testing::Test {
protected:
    void SetUp() override {
        char const* folder = std::getenv("XDG_CONFIG_HOME");
        ASSERT_NE(folder, nullptr) << "the test process's configuration folder";
        m_dir = folder;
    }
    // Stores a paper dictionary with the given sizes (NaN leaves the key out).
    static void StorePaper(const char* name, double width, double height, bool fromEngine) {
        TvCfReleaser<CFMutableDictionaryRef> paper(CFDictionaryCreateMutable(
            nullptr, 0, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks));
        if (!std::isnan(width)) CFDictionaryAddDoubleValue(paper.Get(), CFSTR("width"), width);
        if (!std::isnan(height)) CFDictionaryAddDoubleValue(paper.Get(), CFSTR("height"), height);
        TvCfReleaser<CFStringRef> text(
            CFStringCreateWithCString(nullptr, name, kCFStringEncodingUTF8));
        CFDictionarySetValue(paper.Get(), CFSTR("name"), text.Get());
        CFDictionarySetValue(paper.Get(), CFSTR("fromengine"),
                             fromEngine ? kCFBooleanTrue : kCFBooleanFalse);
        CFPreferencesSetValue(text.Get(), paper.Get(), kDomain, kCFPreferencesCurrentUser,
                              kCFPreferencesAnyHost);
        ASSERT_TRUE(
            CFPreferencesSynchronize(kDomain, kCFPreferencesCurrentUser, kCFPreferencesAnyHost));
    }

    fs::path m_dir;
};

TEST_F(CustomPapers, WrittenInPointsAndReadBackInMicrometres) {
    std::list<PdPageSizeData> list;
    EXPECT_FALSE(ReadCustomPaperSizes(list));
    PdPageSizeData a4;
    a4.type = PdPageSizeType_e{1};
    a4.width = 210000;
    a4.height = 297000;
    std::strcpy(a4.name, "My A4");
    EXPECT_TRUE(WriteCustomPaperSize(a4));
    EXPECT_TRUE(fs::exists(m_dir / "corvalith/preferences/com.apple.print.custompapers"));

    TvCfReleaser<CFMutableDictionaryRef> all(GetCopyOfCustomPaperListDictionary());
    ASSERT_EQ(CFDictionaryGetCount(all.Get()), 1);
    const auto paper =
        static_cast<CFDictionaryRef>(CFDictionaryGetValue(all.Get(), CFSTR("My A4")));
    EXPECT_DOUBLE_EQ(CFDictionaryGetDoubleValue(paper, CFSTR("width")), 210000 * 72 / 25.4 / 1000);
    EXPECT_DOUBLE_EQ(CFDictionaryGetDoubleValue(paper, CFSTR("height")), 297000 * 72 / 25.4 / 1000);
    EXPECT_EQ(CFDictionaryGetDoubleValue(paper, CFSTR("top")), 0);
    EXPECT_EQ(CFDictionaryGetDoubleValue(paper, CFSTR("missing")), 0);
    EXPECT_EQ(CFDictionaryGetDoubleValue(paper, CFSTR("name")), 0) << "not a number";
    EXPECT_TRUE(CFEqual(CFDictionaryGetValue(paper, CFSTR("id")), CFSTR("My A4")));
    EXPECT_TRUE(CFEqual(CFDictionaryGetValue(paper, CFSTR("printer")), CFSTR("")));

    PdPageSizeData stale;
    list.push_back(stale);
    EXPECT_TRUE(ReadCustomPaperSizes(list));
    ASSERT_EQ(list.size(), 2u) << "the list is not cleared";
    const PdPageSizeData& read = list.back();
    EXPECT_EQ(read.width, 210000u);
    EXPECT_EQ(read.height, 297000u);
    EXPECT_EQ(static_cast<unsigned>(read.type), 1u);
    EXPECT_EQ(static_cast<unsigned>(read.pageSize), 26u);
    EXPECT_STREQ(read.name, "My A4");
}

TEST_F(CustomPapers, SizesOutsideTheRangeAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    StorePaper("Rounded", 595.28, 841.89, false);
    StorePaper("Negative", -10, 100, false);
    StorePaper("Huge", 1e12, 100, false);
    StorePaper("Infinite", std::numeric_limits<double>::infinity(), 100, false);
    StorePaper("NoWidth", nan, 100, true);
    StorePaper("NoHeight", 100, nan, false);
    StorePaper("Engine", 100, 100, true);
    std::list<PdPageSizeData> list;
    EXPECT_TRUE(ReadCustomPaperSizes(list));
    ASSERT_EQ(list.size(), 2u);
    list.sort([](const PdPageSizeData& a, const PdPageSizeData& b) {
        return std::strcmp(a.name, b.name) > 0;
    });
    EXPECT_STREQ(list.front().name, "Rounded");
    EXPECT_EQ(list.front().width, 210002u);
    EXPECT_EQ(list.front().height, 297000u);
    EXPECT_EQ(static_cast<unsigned>(list.front().type), 0u);
    EXPECT_STREQ(list.back().name, "Engine");
    EXPECT_EQ(list.back().width, 35278u);
    EXPECT_EQ(list.back().height, 35278u);
    EXPECT_EQ(static_cast<unsigned>(list.back().type), 1u);
}

TEST_F(CustomPapers, EntriesWithoutNumericSizesOrNotDictionariesAreLeftOut) {
    StorePaper("Good", 100, 200, false);
    TvCfReleaser<CFMutableDictionaryRef> textSizes(CFDictionaryCreateMutable(
        nullptr, 0, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks));
    CFDictionarySetValue(textSizes.Get(), CFSTR("width"), CFSTR("100"));
    CFDictionarySetValue(textSizes.Get(), CFSTR("height"), CFSTR("200"));
    CFPreferencesSetValue(CFSTR("TextSizes"), textSizes.Get(), kDomain, kCFPreferencesCurrentUser,
                          kCFPreferencesAnyHost);
    CFPreferencesSetValue(CFSTR("NotADictionary"), CFSTR("A4"), kDomain, kCFPreferencesCurrentUser,
                          kCFPreferencesAnyHost);
    ASSERT_TRUE(
        CFPreferencesSynchronize(kDomain, kCFPreferencesCurrentUser, kCFPreferencesAnyHost));
    std::list<PdPageSizeData> list;
    EXPECT_TRUE(ReadCustomPaperSizes(list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_STREQ(list.front().name, "Good");
}

}  // namespace
