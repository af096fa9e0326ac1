// The instances of the set with undo: the forms of the single settings and the groups, against
// the counts and the exceptions that the application's callers rely on.

#include "app/set_instances.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/constraints/installable_option_limits.h"
#include "core/model/core_data_members.h"
#include "core/model/member_by_name.h"

namespace {

// Appends the index of the setting at place K of a group. A place without a setting is typed
// DtInvalidCoreData and adds nothing, so the list ends up as long as the number of filled places.
template <typename MV, std::size_t K>
void AddMember(std::vector<unsigned>& members) {
    using Dt = typename MV::template Setting_t<K>;
    // The test must be made at compile time: the discarded branch is not instantiated, so
    // PdCoreDataMemberOf is not asked for the filler type.
    if constexpr (!std::is_same_v<Dt, DtInvalidCoreData>)
        members.push_back(PdCoreDataMemberOf<Dt>::sc_nIndex);
}

// Lists a group's settings in the order of their places. The comma fold runs from left to right,
// so front() is the setting at place 0; the lookup of the keys and the tray pairs below both rely
// on that order.
template <typename MV, std::size_t... K>
std::vector<unsigned> MembersOf(std::index_sequence<K...>) {
    std::vector<unsigned> members;
    (AddMember<MV, K>(members), ...);
    return members;
}

// Turns a tuple of group types into one index list for each group. The pointer serves only to
// deduce the types, and places 0 to 12 are asked of every group, the unused ones dropping out in
// AddMember.
template <typename... G>
std::vector<std::vector<unsigned>> Groups(std::tuple<G...> const*) {
    return {MembersOf<G>(std::make_index_sequence<13>())...};
}

std::vector<std::vector<unsigned>> AllGroups() {
    // A null pointer is enough here: it carries the tuple's type into the deduction and is not
    // dereferenced.
    return Groups(static_cast<PdSetGroups_t const*>(nullptr));
}

// Maps a setting's index to its table entry by subtracting the first index. This needs the table
// to stand in index order without gaps, and an index that belongs to a member.
PdCoreDataMember const& MemberAt(unsigned index) {
    return PdGetCoreDataMembers()[index - kPdFirstMemberIndex];
}

// One setting for each of the three kinds: duplex has the user form alone, binding has both, and
// the profile index of tray 1 has the form with a mode alone.
static_assert(PdHasSetForm<DtDuplex>(kSetFormsUser) && !PdHasSetForm<DtDuplex>(kSetFormsMode));
static_assert(PdHasSetForm<DtBinding>(kSetFormsUser) && PdHasSetForm<DtBinding>(kSetFormsMode));
static_assert(!PdHasSetForm<DtPaperProfileIndexTray1>(kSetFormsUser) &&
              PdHasSetForm<DtPaperProfileIndexTray1>(kSetFormsMode));
static_assert(PdAreSetWithUndo<PdPageSizeGroup_t>());
// TrimLineSizeName is among the settings that the group test below finds in no group, so a pair
// that holds it must not count as one that can be set.
static_assert(!PdAreSetWithUndo<PdMultiVals<DtZoom, DtTrimLineSizeName>>());

TEST(SetInstances, SingleSettingsHaveTheirForms) {
    // Indexed directly by PdSetForms_e, so the forms must keep values from 0 to 3; a fifth form
    // needs a larger array.
    int counts[4] = {};
    int texts = 0;
    int blocks = 0;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        PdSetForms_e const forms = PdGetSetForms(member.index);
        ++counts[forms];
        // The form is counted before this line, so settings without a form still enter counts but
        // stay out of the text and block totals.
        if (forms == kSetFormsNone) continue;
        texts += member.storage == PdStorage_e::T ? 1 : 0;
        blocks += member.storage == PdStorage_e::B ? 1 : 0;
    }
    // The three counts add up to 359 settings with a form of their own. Adding a setting or giving
    // one another form moves a number here, and possibly the group totals in the next test.
    EXPECT_EQ(counts[kSetFormsUser], 240);
    EXPECT_EQ(counts[kSetFormsUserAndMode], 74);
    EXPECT_EQ(counts[kSetFormsMode], 45);
    EXPECT_EQ(texts, 42) << "single settings whose value travels as characters";
    EXPECT_EQ(blocks, 3) << "single settings whose value travels as bytes";
    // Asks for 0 and 1000 directly instead of through the table: the lookup has to answer "none"
    // for them as well.
    EXPECT_EQ(PdGetSetForms(0), kSetFormsNone);
    EXPECT_EQ(PdGetSetForms(1000), kSetFormsNone);
}

TEST(SetInstances, GroupsCoverTheRestButThreeSettings) {
    auto const groups = AllGroups();
    EXPECT_EQ(groups.size(), 68u);
    std::set<unsigned> inGroups;
    std::set<std::vector<unsigned>> distinct;
    for (auto const& group : groups) {
        // A group exists to set several values in one step, so one with fewer than two settings is
        // an error.
        EXPECT_GE(group.size(), 2u);
        // A set drops duplicates, so equal sizes prove that no setting stands at two places of the
        // same group.
        EXPECT_EQ(std::set<unsigned>(group.begin(), group.end()).size(), group.size());
        inGroups.insert(group.begin(), group.end());
        // The lists are compared with their order: the same two settings the other way round would
        // be a different group, with a different key.
        distinct.insert(group);
    }
    EXPECT_EQ(distinct.size(), groups.size()) << "each group once";

    int groupOnly = 0;
    std::vector<std::string> neverSet;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        bool const single = PdGetSetForms(member.index) != kSetFormsNone;
        bool const grouped = inGroups.count(member.index) != 0;
        // Reads as (!single && grouped) ? 1 : 0, because the conditional operator binds more
        // loosely than &&.
        groupOnly += !single && grouped ? 1 : 0;
        // The run-time answer must match what is worked out here from both sources: a form of its
        // own, or a place in at least one group.
        EXPECT_EQ(PdIsSetWithUndo(member.index), single || grouped) << member.name;
        if (!single && !grouped) neverSet.push_back(member.name);
    }
    // Together with the three names below, this gives 92 settings that have no form of their own.
    EXPECT_EQ(groupOnly, 89);
    // The names must be listed in the order of the member table, as neverSet is filled while
    // walking it.
    EXPECT_EQ(neverSet, (std::vector<std::string>{"TrimLineSizeType", "TrimLineSizeName",
                                                  "CoreDataLoadedFromPdUi"}));
}

TEST(SetInstances, KeysOfTheGroupsCallersLookUp) {
    // Here key is the name of the setting at a group's first place, and size counts its filled
    // places: 5 for the page size means that eight of the 13 are fillers.
    struct Case {
        std::vector<unsigned> group;
        char const* key;
        std::size_t size;
    } const kCases[] = {
        {MembersOf<PdPageSizeGroup_t>(std::make_index_sequence<13>()), "PageSizeName", 5},
        {MembersOf<PdTargetPaperSizeGroup_t>(std::make_index_sequence<13>()), "TargetPaperSizeName",
         5},
        {MembersOf<PdPerfectBindPaperProfileGroup_t>(std::make_index_sequence<13>()),
         "PerfectBindPaperProfileIndex", 10},
        {MembersOf<PdTrayPaperGroup_t<DtMediaTypeTray1, DtPaperProfileIndexTray1>>(
             std::make_index_sequence<13>()),
         "MediaTypeTray1", 2},
        {MembersOf<PdColorProfileSettingsGroup_t>(std::make_index_sequence<13>()), "ToneCurveImage",
         13},
        {MembersOf<PdTrimLineCustomSizeFirstGroup_t>(std::make_index_sequence<13>()),
         "TrimLineCustomPageSizeWidth", 3},
        {MembersOf<PdAuthenticationServerGroup_t>(std::make_index_sequence<13>()),
         "RelayServerSettings", 5},
    };
    for (auto const& c : kCases) {
        // Asserted first, as the next line calls front(): an empty group stops the test here,
        // since every expected size is above zero.
        ASSERT_EQ(c.group.size(), c.size) << c.key;
        EXPECT_STREQ(MemberAt(c.group.front()).name, c.key);
    }
}

TEST(SetInstances, TheInstalledOptionsDecideSixtySevenSettings) {
    int limited = 0;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        limited += PdHasInstallableOptionLimit(member) ? 1 : 0;
    EXPECT_EQ(limited, 67);
    // Tray 4 and tray 5 mark the border: the same kind of setting depends on the installed options
    // for one tray and not for the other.
    EXPECT_TRUE(PdHasInstallableOptionLimit(PdGetCoreDataMember<DtMediaWeightTray4>()));
    EXPECT_FALSE(PdHasInstallableOptionLimit(PdGetCoreDataMember<DtMediaWeightTray5>()));
}

// Builds the expected form of 62 settings by name and compares the whole form, so a setting that
// gains an extra form fails just like one that loses a form.
TEST(SetInstances, TheApplicationsOwnSetsHaveTheirForms) {
    std::vector<std::pair<std::string, PdSetForms_e>> expected;
    for (char const* tray : {"PITray1", "PITray2"}) {
        for (char const* setting : {"TargetPaperSize", "FeedDir", "CustomMediaColorName",
                                    "MediaPrepunched", "PaperProfileIndex"})
            expected.emplace_back(std::string(setting) + tray, kSetFormsMode);
        for (char const* setting : {"MediaType", "MediaWeight", "MediaColor", "WeightUnit"})
            expected.emplace_back(std::string(setting) + tray, kSetFormsUserAndMode);
    }
    expected.emplace_back("PaperProfileIndexMBT", kSetFormsMode);
    expected.emplace_back("PageSpecificTrays", kSetFormsUserAndMode);
    for (char const* setting : {"UseColorConfigurationSettings",
                                "RGBConversion",
                                "RGBRenderingIntentImage",
                                "RGBRenderingIntentText",
                                "RGBRenderingIntentGraphics",
                                "RGBSimulation",
                                "CMYKConversion",
                                "PaperSimulation",
                                "PaperTypeLink",
                                "PureBlack",
                                "GrayReplacementRgb",
                                "GrayReplacementCmyk",
                                "BlackOverprint",
                                "CompositeOverprint",
                                "SpotColor",
                                "AlternativeColor",
                                "UseEmbeddedProfileRgb",
                                "UseEmbeddedProfileCmyk",
                                "PdfxOutputIntent",
                                "RGBDeviceLinkProfileImage",
                                "RGBDeviceLinkProfileText",
                                "RGBDeviceLinkProfileGraphics",
                                "RGBSourceProfile",
                                "CMYKDeviceLinkProfileImage",
                                "CMYKDeviceLinkProfileText",
                                "CMYKDeviceLinkProfileGraphics",
                                "CMYKSimulationProfile",
                                "DestinationProfile",
                                "ToneCurveImage",
                                "ToneCurveTextGraphics",
                                "ColorConfigurationPresets"})
        expected.emplace_back(setting, kSetFormsUserAndMode);
    for (char const* setting :
         {"UserAuthentication", "UserAuthenticationPublic", "UserAuthenticationServer"})
        expected.emplace_back(setting, kSetFormsUserAndMode);
    expected.emplace_back("RelayServerSettings", kSetFormsMode);
    expected.emplace_back("RelayServerScreenId", kSetFormsMode);
    for (char const* setting :
         {"MediaTypeAuto", "MediaWeightAuto", "WeightUnitAuto", "MediaColorAuto",
          "MediaPrepunchedAuto", "CustomMediaColorNameAuto"})
        expected.emplace_back(setting, kSetFormsUser);
    // Guards the lists above against a dropped name: 18 is two trays with 5 + 4 settings, then 2,
    // 31 colour settings, 3 + 2 for authentication and relay server, and 6 automatic ones.
    EXPECT_EQ(expected.size(), 18u + 2u + 31u + 5u + 6u);
    for (auto const& [name, forms] : expected) {
        PdCoreDataMember const* member = PdFindCoreDataMember(name);
        // A misspelled or renamed setting gives null, so the test has to stop before the pointer
        // is used.
        ASSERT_NE(member, nullptr) << name;
        EXPECT_EQ(PdGetSetForms(member->index), forms) << name;
    }
}

TEST(SetInstances, EveryTrayAttributeHasItsPairWithTheProfileIndex) {
    std::set<std::vector<unsigned>> groups;
    for (auto const& group : AllGroups()) groups.insert(group);
    int pairs = 0;
    for (char const* tray :
         {"Tray1", "Tray2", "Tray3", "Tray4", "Tray5", "MBT", "PITray1", "PITray2"}) {
        for (char const* attribute : {"MediaType", "MediaWeight", "WeightUnit", "MediaColor",
                                      "MediaPrepunched", "CustomMediaColorName"}) {
            PdCoreDataMember const* first = PdFindCoreDataMember(std::string(attribute) + tray);
            PdCoreDataMember const* index =
                PdFindCoreDataMember(std::string("PaperProfileIndex") + tray);
            ASSERT_NE(first, nullptr);
            ASSERT_NE(index, nullptr);
            // Looks for a group of exactly these two settings with the attribute first, which
            // makes the attribute the key. The reverse order or a larger group would not match.
            EXPECT_TRUE(groups.count({first->index, index->index}) != 0) << attribute << tray;
            ++pairs;
        }
    }
    // Eight trays with six attributes each.
    EXPECT_EQ(pairs, 48);
}

}  // namespace
