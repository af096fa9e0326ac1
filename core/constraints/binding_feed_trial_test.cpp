// The binding and feed-direction trial: nothing but those two changed, and the
// page allowed.

#include "core/constraints/binding_feed_trial.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/model/core_data_members.h"

namespace {

// A kind for which the catalogue gives its empty list, so a page can be refused only by limits
// that come from outside the lists.
constexpr auto kNothingForbidden = static_cast<PdPaperSizeConstraint_e>(63);

// Raw access to one member's bytes, so that a test can alter bytes behind a terminator or at the
// far end of a list.
template <typename Dt>
unsigned char* Bytes(PdCoreData& core) {
    return PdGetMemberBytes(core, PdGetCoreDataMember<Dt>());
}

// The options are null, so no result depends on installed accessories.
bool Trial(PdCoreData const& changed, PdCoreData const& current,
           PdPaperSizeConstraint_e kind = kNothingForbidden) {
    return IsBindingOrFeedDirOrIsEqual(changed, current, nullptr, kind);
}

TEST(IsBindingOrFeedDirOrIsEqual, OnlyBindingAndFeedDirectionAreFree) {
    PdCoreData const current;  // A3, fed automatically
    PdCoreData changed;
    EXPECT_TRUE(Trial(changed, current));
    // Identical records still fail when the kind forbids the page: equal settings alone are not
    // enough.
    EXPECT_FALSE(Trial(changed, current, PdPaperSizeConstraintEnvelope));
    changed.Member<DtBinding>().Set(PdBinding_e::kTop);
    changed.Member<DtFeedDir>().Set(PdFeedDir_e::kShortEdge);
    EXPECT_TRUE(Trial(changed, current));
    // A3 cannot be fed long-edge first.
    changed.Member<DtFeedDir>().Set(PdFeedDir_e::kLongEdge);
    // The settings still count as unchanged here, so the refusal comes from the final page size.
    EXPECT_FALSE(Trial(changed, current));

    // Each row alters one setting of a fresh record. The other feed directions appear because only
    // DtFeedDir is free, and the last byte of the long list because a comparison that stopped
    // early would miss it.
    struct Case {
        char const* name;
        void (*change)(PdCoreData&);
    } const cases[] = {
        {"page size", [](PdCoreData& c) { c.Member<DtPageSize>().Set(PdPageSize_e::kA4); }},
        {"tray feed direction",
         [](PdCoreData& c) { c.Member<DtFeedDirTray1>().Set(static_cast<PdFeedDirTray1_e>(1)); }},
        {"bypass tray feed direction",
         [](PdCoreData& c) { c.Member<DtFeedDirMBT>().Set(static_cast<PdFeedDirMBT_e>(2)); }},
        {"paper profile feed direction",
         [](PdCoreData& c) {
             c.Member<DtMainPaperProfileFeedDir>().Set(static_cast<PdMainPaperProfileFeedDir_e>(1));
         }},
        {"ring binding",
         [](PdCoreData& c) { c.Member<DtRingBinding>().Set(PdRingBinding_e::kTrue); }},
        {"last setting",
         [](PdCoreData& c) {
             c.Member<DtCoreDataLoadedFromPdUi>().Set(PdCoreDataLoadedFromPdUi_e::kTrue);
         }},
        {"per-page list, last byte",
         [](PdCoreData& c) { Bytes<DtPageSpecificTrays>(c)[18201] = 1; }},
        {"32-bit number", [](PdCoreData& c) { c.Member<DtSlitPositionTop>().Set(80000u); }},
    };
    for (const auto& c : cases) {
        PdCoreData other;
        c.change(other);
        EXPECT_FALSE(Trial(other, current)) << c.name;
        // With the roles swapped, the page tested is that of the default record, which passed
        // above. A failure here can therefore come only from the comparison of settings.
        EXPECT_FALSE(Trial(current, other)) << c.name;
    }
}

TEST(IsBindingOrFeedDirOrIsEqual, HeaderAndFavouritesAreNotSettings) {
    PdCoreData const current;
    PdCoreData changed;
    unsigned char* raw = reinterpret_cast<unsigned char*>(&changed);
    // Overwrites everything in front of DtPageSize. The comparison goes from member to member, so
    // these bytes must have no effect.
    for (unsigned long i = 0; i < PdGetCoreDataMember<DtPageSize>().offset; ++i) raw[i] = 0x5A;
    EXPECT_TRUE(Trial(changed, current));
}

TEST(IsBindingOrFeedDirOrIsEqual, TextsCompareUpToTheirTerminator) {
    PdCoreData first;
    PdCoreData second;
    first.Member<DtPageSizeName>().Set("Custom");
    second.Member<DtPageSizeName>().Set("Custom");
    // The text "Custom" ends at index 6, so byte 100 lies behind the terminator and must not
    // count.
    Bytes<DtPageSizeName>(second)[100] = 'x';
    EXPECT_TRUE(Trial(first, second));
    // Now none of the 128 bytes is a terminator, and the texts count as different although their
    // bytes agree.
    std::memset(Bytes<DtPageSizeName>(first), 'a', 128);
    std::memset(Bytes<DtPageSizeName>(second), 'a', 128);
    EXPECT_FALSE(Trial(first, second));
}

TEST(IsBindingOrFeedDirOrIsEqualStaple, CornerStapleFollowsTheBindingOfItsRecord) {
    struct Case {
        // Staple 3 is the corner, 1 the left and 2 the right one; binding 0 is left, 1 right and 2
        // top.
        unsigned staple1, binding1, staple2, binding2;
        bool same;
    } const cases[] = {
        {3, 0, 1, 1, true},  // corner on the left binding is the left corner
        {2, 0, 3, 1, true},  // right corner against the corner of a right binding
        {3, 1, 2, 0, true},
        {3, 2, 1, 2, false},  // top binding: the corner is
                              // only itself
        {3, 0, 2, 0, false},
        {4, 0, 3, 0, false},
        {1, 0, 2, 0, false},
        {5, 1, 5, 0, true},
        {3, 0, 3, 2, true},
    };
    for (const auto& c : cases) {
        PdCoreData first;
        first.Member<DtStaple>().Set(PdEnumOfNumber<PdStaple_e>(c.staple1));
        first.Member<DtBinding>().Set(PdEnumOfNumber<PdBinding_e>(c.binding1));
        PdCoreData second;
        second.Member<DtStaple>().Set(PdEnumOfNumber<PdStaple_e>(c.staple2));
        second.Member<DtBinding>().Set(PdEnumOfNumber<PdBinding_e>(c.binding2));
        EXPECT_EQ(IsBindingOrFeedDirOrIsEqual<DtStaple>(first, second), c.same)
            << c.staple1 << "/" << c.binding1 << " against " << c.staple2 << "/" << c.binding2;
        // The same pair swapped, since either record may be the one that holds the corner staple.
        EXPECT_EQ(IsBindingOrFeedDirOrIsEqual<DtStaple>(second, first), c.same);
    }
}

}  // namespace
