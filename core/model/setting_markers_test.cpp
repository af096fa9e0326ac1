// Each marker is one past its setting's options, and the media and paper-profile records start
// out with the media markers.

#include "core/model/setting_markers.h"

#include <gtest/gtest.h>

#include "core/features/feature_definitions.h"
#include "core/model/media_data.h"
#include "core/model/paper_profile.h"

TEST(SettingMarkers, OnePastTheOptions) {
    struct Case {
        char const* name;
        unsigned int marker;
        PdEnumFeature const& feature;
    } const cases[] = {
        {"media type", sc_nNoMediaType, gc_dfMediaTypeAuto},
        {"media weight", sc_nNoMediaWeight, gc_dfMediaWeightAuto},
        {"media colour", sc_nNoMediaColor, gc_dfMediaColorAuto},
        {"prepunched", sc_nNoMediaPrepunched, gc_dfMediaPrepunchedAuto},
        {"weight unit", sc_nNoWeightUnit, gc_dfWeightUnitAuto},
        {"feed direction", sc_nNoFeedDir, gc_dfFeedDir},
        {"input slot", sc_nNoInputSlot, gc_dfInputSlot},
        {"per-page tray", sc_nNoPPSInputSlot, gc_dfPPSInputSlot},
        {"perfect-bind tray", sc_nNoPerfectBindTray, gc_dfPerfectBindTray},
        {"binding", sc_nNoBinding, gc_dfBinding},
        {"orientation", sc_nNoOrientation, gc_dfOrientation},
    };
    for (Case const& c : cases) EXPECT_EQ(c.marker, c.feature.optionCount) << c.name;
}

TEST(SettingMarkers, MediaNotGivenAtFirst) {
    PdMediaData const media;
    EXPECT_EQ(media.m_nType, sc_nNoMediaType);
    EXPECT_EQ(media.m_nWeight, sc_nNoMediaWeight);
    EXPECT_EQ(media.m_nColor, sc_nNoMediaColor);
    EXPECT_EQ(media.m_nPrepunched, sc_nNoMediaPrepunched);
    EXPECT_EQ(media.m_nWeightUnit, sc_nNoWeightUnit);
    PdPaperProfileData const profile;
    EXPECT_EQ(profile.m_nFeedDir, sc_nNoFeedDir);
    EXPECT_EQ(profile.m_nMediaType, sc_nNoMediaType);
    EXPECT_EQ(profile.m_nMediaWeight, sc_nNoMediaWeight);
    EXPECT_EQ(profile.m_nMediaColor, sc_nNoMediaColor);
    EXPECT_EQ(profile.m_nPrepunched, sc_nNoMediaPrepunched);
    EXPECT_EQ(profile.m_nWeightUnit, sc_nNoWeightUnit);
}
