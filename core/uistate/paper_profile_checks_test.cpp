/*
 * Checks the size limits of the perfect-binding profile and the lookup of a tray's profile. The
 * size test sets each limit beside a value one unit past it and repeats every case on features
 * that must stay unrestricted. The lookup test gives each tray a different index and compares the
 * addresses of list entries, so both a swapped tray and a wrong duplicate show up.
 */
#include "core/uistate/paper_profile_checks.h"

#include <gtest/gtest.h>

#include "core/constraints/testing/record_builder.h"
#include "core/model/paper_numberings.h"

namespace {

// Feed direction and hidden flag keep their defaults, since neither the size check nor the lookup
// reads them.
PdPaperProfileData CheckedProfile(unsigned short index, PdPageSize_e size, unsigned int width,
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
    // Each refusal breaks one rule only: 138999 is one unit under the smallest width while its
    // height of 300000 is in range. The last case fits the limits in both directions and is
    // refused solely for having a standard size.
    Case const cases[] = {
        {"smallest", CheckedProfile(1, kNoPageSize, 139000, 279000), true},
        {"largest", CheckedProfile(1, kNoPageSize, 330200, 472000), true},
        {"too narrow", CheckedProfile(1, kNoPageSize, 138999, 300000), false},
        {"too wide", CheckedProfile(1, kNoPageSize, 330201, 300000), false},
        {"too short", CheckedProfile(1, kNoPageSize, 200000, 278999), false},
        {"too tall", CheckedProfile(1, kNoPageSize, 200000, 472001), false},
        {"no size", CheckedProfile(1, kNoPageSize, 0, 0), false},
        {"a standard size within the limits", CheckedProfile(1, PdPageSize_e::kA3, 297000, 420000),
         false},
    };
    // Includes the perfect-binding size setting, to show that the limits hang on the profile index
    // feature and not on perfect binding in general.
    PdEnumFeature const* const others[] = {
        &gc_dfMainPaperProfileIndex,        &gc_dfFrontCoverPaperProfileIndex,
        &gc_dfBackCoverPaperProfileIndex,   &gc_dfPIFrontCoverPaperProfileIndex,
        &gc_dfPIBackCoverPaperProfileIndex, &gc_dfPerfectBindPaperSize};
    for (Case const& c : cases) {
        EXPECT_EQ(IsPaperProfileSizeAllowed(gc_dfPerfectBindPaperProfileIndex, &c.profile),
                  c.allowed)
            << c.name;
        for (PdEnumFeature const* other : others)
            EXPECT_TRUE(IsPaperProfileSizeAllowed(*other, &c.profile)) << c.name;
    }
    for (PdEnumFeature const* other : others)
        EXPECT_TRUE(IsPaperProfileSizeAllowed(*other, nullptr));
    // The definition is recognised by identity, not by its contents.
    PdEnumFeature const copy = gc_dfPerfectBindPaperProfileIndex;
    // Case 6 is the 0 by 0 profile, which the real definition refuses. Accepting it for the copy
    // proves that the address decides.
    EXPECT_TRUE(IsPaperProfileSizeAllowed(copy, &cases[6].profile));
    EXPECT_FALSE(IsPaperProfileSizeAllowed(gc_dfPerfectBindPaperProfileIndex, nullptr))
        << "no profile serves perfect binding";
}

TEST(PaperProfileChecks, TrayProfiles) {
    PdPaperProfiles_t profiles;
    for (unsigned short index = 11; index <= 18; ++index)
        profiles.push_back(CheckedProfile(index, PdPageSize_e::kA4, 0, 0));
    // It has another page size and stands at the end, so the entry for tray 4 must be the earlier
    // one with index 14.
    profiles.push_back(CheckedProfile(14, PdPageSize_e::kA3, 0, 0));  // a later duplicate
    // Returns the address of the first match, which is what the lookup is expected to give. The
    // cast makes both return types agree, as a lambda with a deduced type requires.
    auto const at = [&profiles](unsigned short index) {
        for (PdPaperProfileData const& profile : profiles)
            if (profile.m_nIndex == index) return &profile;
        return static_cast<PdPaperProfileData const*>(nullptr);
    };
    // Each tray's setting holds 10 + its number, so a tray read from another's setting shows.
    PdCoreData const record =
        PdCoreDataBuilder()
            .Set<DtPaperProfileIndexTray1>(PdValueOfNumber<DtPaperProfileIndexTray1>(11))
            .Set<DtPaperProfileIndexTray2>(PdValueOfNumber<DtPaperProfileIndexTray2>(12))
            .Set<DtPaperProfileIndexTray3>(PdValueOfNumber<DtPaperProfileIndexTray3>(13))
            .Set<DtPaperProfileIndexTray4>(PdValueOfNumber<DtPaperProfileIndexTray4>(14))
            .Set<DtPaperProfileIndexTray5>(PdValueOfNumber<DtPaperProfileIndexTray5>(15))
            .Set<DtPaperProfileIndexMBT>(PdValueOfNumber<DtPaperProfileIndexMBT>(16))
            .Set<DtPaperProfileIndexPITray1>(PdValueOfNumber<DtPaperProfileIndexPITray1>(17))
            .Set<DtPaperProfileIndexPITray2>(PdValueOfNumber<DtPaperProfileIndexPITray2>(18))
            .Build();
    // Runs one below and two above the trays that have a setting, so the refusals at both ends are
    // covered.
    for (unsigned int tray = 0; tray <= 10; ++tray) {
        bool const hasSetting = tray >= 1 && tray <= 8;
        auto const universal = static_cast<PdUniversalTray_e>(tray);
        // Starts at a real entry, so trays 0, 9 and 10 pass only if the function itself resets the
        // pointer to null.
        PdPaperProfileData const* result = &profiles.front();
        EXPECT_EQ(GetTrayPaperProfile(record, profiles, universal, &result), hasSetting) << tray;
        EXPECT_EQ(result, hasSetting ? at(static_cast<unsigned short>(10 + tray)) : nullptr)
            << tray;
        EXPECT_EQ(GetTrayPaperProfile(record, profiles, universal, nullptr), hasSetting) << tray;
    }
    EXPECT_FALSE(
        GetTrayPaperProfile(record, profiles, static_cast<PdUniversalTray_e>(0xFFFFFFFF), nullptr));

    struct Case {
        char const* what;
        unsigned short index;
        PdPaperProfileData const* profile;
    };
    Case const cases[] = {
        {"no profile, whatever the list holds", 0, nullptr},
        {"an index the list does not hold", 9, nullptr},
        {"the first of two with the same index", 14, at(14)},
    };
    // A separate copy, because the expected addresses belong to entries of the first list. Only
    // the index 0 case uses the copy, and it expects null.
    PdPaperProfiles_t withZero = profiles;
    withZero.push_front(CheckedProfile(0, PdPageSize_e::kA4, 0, 0));
    for (Case const& c : cases) {
        PdCoreData const bypass =
            PdCoreDataBuilder()
                .Set<DtPaperProfileIndexMBT>(PdValueOfNumber<DtPaperProfileIndexMBT>(c.index))
                .Build();
        // Again starts non-null, so the two cases that expect null cannot pass on an untouched
        // pointer.
        PdPaperProfileData const* result = &profiles.front();
        EXPECT_TRUE(GetTrayPaperProfile(bypass, c.index == 0 ? withZero : profiles,
                                        PdUniversalTray_MBT, &result))
            << c.what;
        EXPECT_EQ(result, c.profile) << c.what;
    }
}

}  // namespace
