#include "wxUI/binding/panel_settings.h"

#include <gtest/gtest.h>

#include <set>

#include "core/model/feature_id.h"

TEST(PanelSettings, EachPanelListsItsSettingsInOrder) {
    struct Case {
        char const* key;
        std::size_t count;
        unsigned long first;
        unsigned long last;
    };
    Case const kCases[] = {
        {"FOLD", 16, PdFeatureIdOf<DtFold>(), PdFeatureIdOf<DtCreasePosition4Value>()},
        {"PAPER", 2, PdFeatureIdOf<DtInputSlot>(), PdFeatureIdOf<DtMainPaperProfileIndex>()},
        {"COVER", 25, PdFeatureIdOf<DtHeaderPage>(),
         PdFeatureIdOf<DtPerfectBindPaperProfileIndex>()},
        {"PERFECTBINDING", 12, PdFeatureIdOf<DtPerfectBindMode>(),
         PdFeatureIdOf<DtPerfectBindCrease>()},
        {"TRAYSPPS", 1, PdFeatureIdOf<DtChapterMode>(), PdFeatureIdOf<DtChapterMode>()},
        {"COLORMANAGEMENT", 29, PdFeatureIdOf<DtColorConfigurationPresets>(),
         PdFeatureIdOf<DtPdfxOutputIntent>()},
        {"FORMS", 4, PdFeatureIdOf<DtJobForm>(), PdFeatureIdOf<DtAppend>()},
        {"MARKS", 13, PdFeatureIdOf<DtCutMarks>(), PdFeatureIdOf<DtTrimLineWidth>()},
        {"AUTHENTICATION", 8, PdFeatureIdOf<DtUserAuthentication>(),
         PdFeatureIdOf<DtAccountTrackPassword>()},
    };
    for (Case const& c : kCases) {
        std::span<unsigned long const> const ids = PdGetPanelSettingIds(c.key);
        ASSERT_EQ(ids.size(), c.count) << c.key;
        EXPECT_EQ(ids.front(), c.first) << c.key;
        EXPECT_EQ(ids.back(), c.last) << c.key;
        std::set<unsigned long> const distinct(ids.begin(), ids.end());
        EXPECT_EQ(distinct.size(), ids.size()) << c.key << " lists a setting twice";
        for (unsigned long const id : ids) EXPECT_NE(PdFindFeatureMember(id), nullptr) << c.key;
    }
}

TEST(PanelSettings, PanelsWithoutSettingsAndUnknownKeysListNothing) {
    for (char const* key :
         {"ABOUT", "OPTIONS", "TABSPPS", "QVSU", "GENERIC", "POSTPROCESSING", "FINISHING", "SCREEN",
          "SHIFTING", "WORKFLOW", "TABSETTINGS", "COLOR", "", "layout"})
        EXPECT_TRUE(PdGetPanelSettingIds(key).empty()) << key;
}
