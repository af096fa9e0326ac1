#include "core/uistate/paper_profile_checks.h"

#include <gtest/gtest.h>

#include "core/constraints/testing/record_builder.h"

namespace {

PdPaperProfileData Profile(unsigned short index, PdPageSize_e size, unsigned int width,
                           unsigned int height) {
    PdPaperProfileData profile;
    profile.m_nIndex = index;
    profile.m_nPageSize = size;
    profile.m_nWidth = width;
    profile.m_nHeight = height;
    return profile;
}

TEST(PaperProfileChecks, OnlyThePerfectBindingProfileIsRestricted) {
    struct Case {
        char const* name;
        PdPaperProfileData profile;
        bool allowed;
    };
    Case const cases[] = {
        {"smallest", Profile(1, sc_nNoPageSize, 139000, 279000), true},
        {"largest", Profile(1, sc_nNoPageSize, 330200, 472000), true},
        {"too narrow", Profile(1, sc_nNoPageSize, 138999, 300000), false},
        {"too wide", Profile(1, sc_nNoPageSize, 330201, 300000), false},
        {"too short", Profile(1, sc_nNoPageSize, 200000, 278999), false},
        {"too tall", Profile(1, sc_nNoPageSize, 200000, 472001), false},
        {"no size", Profile(1, sc_nNoPageSize, 0, 0), false},
        {"a standard size within the limits", Profile(1, PdPageSize_e::kA3, 297000, 420000), false},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(IsPaperProfileSizeAllowed(gc_dfPerfectBindPaperProfileIndex, &c.profile),
                  c.allowed)
            << c.name;
        EXPECT_TRUE(IsPaperProfileSizeAllowed(gc_dfMainPaperProfileIndex, &c.profile)) << c.name;
    }
    EXPECT_TRUE(IsPaperProfileSizeAllowed(gc_dfFrontCoverPaperProfileIndex, nullptr));
}

TEST(PaperProfileChecks, TrayProfiles) {
    PdPaperProfiles_t profiles;
    profiles.push_back(Profile(4, PdPageSize_e::kA4, 0, 0));
    PdCoreData const record = PdCoreDataBuilder()
                                  .Set<DtPaperProfileIndexTray2>(4)
                                  .Set<DtPaperProfileIndexPITray2>(9)
                                  .Build();
    struct Case {
        unsigned int tray;
        bool hasSetting;
        PdPaperProfileData const* profile;
    };
    Case const cases[] = {
        {0, false, nullptr}, {1, true, nullptr},  {2, true, &profiles.front()}, {6, true, nullptr},
        {8, true, nullptr},  {9, false, nullptr}, {10, false, nullptr},
    };
    for (Case const& c : cases) {
        auto const tray = static_cast<PdUniversalTray_e>(c.tray);
        PdPaperProfileData const* result = &profiles.front();
        EXPECT_EQ(GetTrayPaperProfile(record, profiles, tray, &result), c.hasSetting) << c.tray;
        EXPECT_EQ(result, c.profile) << c.tray;
        EXPECT_EQ(GetTrayPaperProfile(record, profiles, tray, nullptr), c.hasSetting) << c.tray;
    }
}

}  // namespace
