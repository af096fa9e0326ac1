#include "core/model/color_profiles.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

PdColorProfileData Profile(int kind, int index, int deviceFlag, char const* name) {
    PdColorProfileData profile;
    profile.m_nKind = kind;
    profile.m_nIndex = index;
    profile.m_nDeviceFlag = deviceFlag;
    std::strncpy(profile.m_szName, name, sizeof profile.m_szName - 1);
    return profile;
}

TEST(ColorProfileData, ValidityByKind) {
    struct Case {
        char const* what;
        PdColorProfileData profile;
        bool valid;
    };
    const Case cases[] = {
        {"the default entry", PdColorProfileData(), true},
        {"kind 0 with a name", Profile(0, -1, 2, "x"), false},
        {"a named colour configuration", Profile(1, 3, 0, "Office"), true},
        {"a configuration without a device flag", Profile(1, 3, 2, "Office"), false},
        {"an unnamed configuration of the device", Profile(1, 3, 1, ""), true},
        {"an unnamed configuration of the user", Profile(1, 3, 0, ""), false},
        {"a configuration numbered 0", Profile(1, 0, 0, "Office"), false},
        {"a tone curve", Profile(7, -1, 2, "Curve"), true},
        {"a tone curve with a number", Profile(7, 4, 2, "Curve"), false},
        {"an unknown kind", Profile(8, -1, 2, "x"), false},
    };
    for (Case const& c : cases) EXPECT_EQ(c.profile.IsValid(), c.valid) << c.what;
}

}  // namespace
