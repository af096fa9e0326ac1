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
        {"COLORMANAGEMENT", 29, PdFeatureIdOf<DtColorConfigurationPresets>(),
         PdFeatureIdOf<DtPdfxOutputIntent>()},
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
         {"ABOUT",     "OPTIONS", "TABSPPS",        "QVSU",     "GENERIC",     "POSTPROCESSING",
          "FINISHING", "SCREEN",  "SHIFTING",       "WORKFLOW", "TABSETTINGS", "COLOR",
          "LAYOUT",    "MARKS",   "TRAYSPPS",       "FOLD",     "COVER",       "PERFECTBINDING",
          "PAPER",     "FORMS",   "AUTHENTICATION", "",         "layout"})
        EXPECT_TRUE(PdGetPanelSettingIds(key).empty()) << key;
}
