#include "core/model/system_lookups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SystemLookups, LanguageOfThePreferredList) {
    struct Case {
        char const* what;
        std::vector<std::string> preferred;
        PdLanguage_e expected;
    };
    const Case kCases[] = {
        {"unknown first, then French of Canada", {"pt", "fr-CA"}, PdLanguage_French},
        {"Hans script", {"zh-Hans-CN"}, PdLanguage_SimplifiedChinese},
        {"Singapore", {"zh_SG"}, PdLanguage_SimplifiedChinese},
        {"Taiwan", {"zh-TW"}, PdLanguage_TraditionalChinese},
        {"Hong Kong with underscore", {"zh_HK"}, PdLanguage_TraditionalChinese},
        {"China without script falls to the last zh row", {"zh-CN"}, PdLanguage_TraditionalChinese},
        {"bare zh", {"zh"}, PdLanguage_TraditionalChinese},
        {"codes are case-sensitive", {"EN"}, PdLanguage_USEnglish},
        {"upper-case before a known one", {"JA", "de-AT"}, PdLanguage_German},
        {"colon delimiter", {"ko:KR"}, PdLanguage_Korean},
        {"Japanese", {"ja-JP"}, PdLanguage_Japanese},
        {"Italian", {"it"}, PdLanguage_Italian},
        {"Spanish", {"es-419"}, PdLanguage_Spanish},
        {"three-letter code", {"jpn"}, PdLanguage_USEnglish},
        {"empty list", {}, PdLanguage_USEnglish},
        {"empty tag", {""}, PdLanguage_USEnglish},
        {"English before Japanese", {"en-GB", "ja"}, PdLanguage_USEnglish},
    };
    for (const auto& c : kCases) EXPECT_EQ(PdDetectLanguage(c.preferred), c.expected) << c.what;
}

}  // namespace
