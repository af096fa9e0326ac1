/*
 * Checks that two keys are equal exactly when their pictures may be shared, and that the
 * pages-per-sheet tests follow layout and N-up count. For each key type the settings are deduced
 * from its base class, and each one is varied alone in two default records whose keys are then
 * compared. Settings of the integer range type are expected to compare by sign class, the others
 * by value.
 */
#include "wxUI/preview/illustration_keys.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/model/setting_values.h"

namespace {

// Picks the expectation with the same compile-time condition the key uses for its comparison, so a
// setting whose trait changes its base class moves to the other branch here as well.
template <typename Key, typename D>
void ExpectMemberEquality(const char* keyName) {
    using Value = decltype(std::declval<D>().Val());
    const std::string what = std::string(keyName) + " member " + typeid(D).name();
    // Both records start from the defaults and differ at most in D, so an unequal result can come
    // only from that setting or from what the key derives from it.
    const auto keysWith = [](Value a, Value b) {
        PdCoreData left = PdGetCoreDefaults();
        PdCoreData right = PdGetCoreDefaults();
        left.Member<D>().SetVal(a);
        right.Member<D>().SetVal(b);
        return Key(left) == Key(right);
    };
    if constexpr (std::is_base_of_v<PdRangeFeatureDataTrait<int>, D>) {
        struct Case {
            int a;
            int b;
            bool equal;
        };
        // 3 and 250 are both positive and must share a picture, while 0 and 1 must not. INT_MIN
        // and INT_MAX stand at the ends of the range, where a sign found by negating or
        // subtracting could overflow.
        const Case kCases[] = {
            {3, 250, true}, {0, 1, false},  {-1, -300, true},    {0, 0, true},
            {-1, 1, false}, {0, -1, false}, {INT_MIN, -1, true}, {1, INT_MAX, true},
        };
        for (const auto& c : kCases) {
            EXPECT_EQ(keysWith(c.a, c.b), c.equal) << what << ": " << c.a << " against " << c.b;
        }
    } else {
        const Value value = PdGetCoreDefaults().Member<D>().Val();
        EXPECT_TRUE(keysWith(value, value)) << what;
        EXPECT_FALSE(keysWith(value, static_cast<Value>(value + 1))) << what;
        // Neither value is the default here, so a key that merely told default from changed would
        // pass the check above and fail this one.
        EXPECT_FALSE(keysWith(static_cast<Value>(value + 1), static_cast<Value>(value + 2)))
            << what;
    }
}

// The second parameter serves only to deduce Dt: a key struct converts to its PdIllustrationKey
// base, whose arguments are the settings. A setting added to a key is thus tested without a change
// here.
template <typename Key, typename... Dt>
void ExpectKeyEqualities(const char* keyName, const PdIllustrationKey<Dt...>&) {
    (ExpectMemberEquality<Key, Dt>(keyName), ...);

    // Every setting is moved by 2 from its default, so a key that ignored the record and kept the
    // defaults would fail the next check.
    PdCoreData record = PdGetCoreDefaults();
    ((record.Member<Dt>().SetVal(
         static_cast<decltype(record.Member<Dt>().Val())>(record.Member<Dt>().Val() + 2))),
     ...);
    const Key fromRecord(record);
    EXPECT_TRUE(((fromRecord.template Get<Dt>() == record.Member<Dt>()) && ...)) << keyName;
    EXPECT_TRUE(Key() == Key(PdGetCoreDefaults())) << keyName;
    const Key copy = fromRecord;
    EXPECT_TRUE(copy == fromRecord) << keyName;
}

template <typename Key>
void ExpectKey(const char* keyName) {
    ExpectKeyEqualities<Key>(keyName, Key());
}

// The key types are listed by hand: a new key needs its own line, while its settings are found
// from its type.
TEST(IllustrationKeys, CompareEveryMemberPlainlyOrBySignClass) {
    ExpectKey<PrintPreviewImageKey>("PrintPreviewImageKey");
    ExpectKey<ShiftingImageKey>("ShiftingImageKey");
    ExpectKey<CutMarksImageKey>("CutMarksImageKey");
    ExpectKey<PrintPositionImageKey>("PrintPositionImageKey");
    ExpectKey<FoldImageKey>("FoldImageKey");
    ExpectKey<CollateImageKey>("CollateImageKey");
    ExpectKey<FormsImageKey>("FormsImageKey");
    ExpectKey<CoverImageKey>("CoverImageKey");
    ExpectKey<PerfectBindingImageKey>("PerfectBindingImageKey");
    ExpectKey<PosterPrintImageKey>("PosterPrintImageKey");
}

// Cut lengths 5 and 900 are both positive and leave the keys equal. The custom trim width then
// differs by 1000 and must separate them, although the trim line settings themselves are still at
// their defaults in both records.
TEST(IllustrationKeys, TrimLineSizeAlwaysCounts) {
    PdCoreData a = PdGetCoreDefaults();
    PdCoreData b = PdGetCoreDefaults();
    a.Member<DtCutLength>().SetVal(5);
    b.Member<DtCutLength>().SetVal(900);
    EXPECT_TRUE(CutMarksImageKey(a) == CutMarksImageKey(b));
    b.Member<DtTrimLineCustomPageSizeWidth>().SetVal(
        a.Member<DtTrimLineCustomPageSizeWidth>().Val() + 1000);
    EXPECT_FALSE(CutMarksImageKey(a) == CutMarksImageKey(b));
}

TEST(PagesPerSheet, FollowLayoutOrNUpCount) {
    struct Case {
        PdLayout_e layout;
        PdNUpCount_e count;
        bool two, four, eight;
    };
    // Apart from the last row, at most one of layout and count is set, the other staying at kNone
    // or k1, so each input is tested alone. The last row sets both and expects two answers to be
    // true at once.
    const Case kCases[] = {
        {PdLayout_e::kBooklet, PdNUpCount_e::k1, true, false, false},
        {PdLayout_e::kNone, PdNUpCount_e::k2Reverse, true, false, false},
        {PdLayout_e::kAdhBinding, PdNUpCount_e::k1, true, false, false},
        {PdLayout_e::k2in1, PdNUpCount_e::k1, true, false, false},
        {PdLayout_e::k2Repeat, PdNUpCount_e::k1, true, false, false},
        {PdLayout_e::k2RepeatReverseLeft, PdNUpCount_e::k1, true, false, false},
        {PdLayout_e::k2RepeatReverseRight, PdNUpCount_e::k1, true, false, false},
        {PdLayout_e::k2RepeatReverseTop, PdNUpCount_e::k1, true, false, false},
        {PdLayout_e::k2RepeatReverseBottom, PdNUpCount_e::k1, true, false, false},
        {PdLayout_e::kNone, PdNUpCount_e::k2, true, false, false},
        {PdLayout_e::k4in1Horizontal, PdNUpCount_e::k1, false, true, false},
        {PdLayout_e::k4in1Vertical, PdNUpCount_e::k1, false, true, false},
        {PdLayout_e::k4Repeat, PdNUpCount_e::k1, false, true, false},
        {PdLayout_e::kNone, PdNUpCount_e::k4, false, true, false},
        {PdLayout_e::kNone, PdNUpCount_e::k4Reverse, false, true, false},
        {PdLayout_e::k8Repeat, PdNUpCount_e::k1, false, false, true},
        {PdLayout_e::kNone, PdNUpCount_e::k8, false, false, true},
        {PdLayout_e::kNone, PdNUpCount_e::k8Reverse, false, false, true},
        {PdLayout_e::kNone, PdNUpCount_e::k6, false, false, false},
        {PdLayout_e::kNone, PdNUpCount_e::k9, false, false, false},
        {PdLayout_e::kNone, PdNUpCount_e::k16, false, false, false},
        {PdLayout_e::kNone, PdNUpCount_e::k1, false, false, false},
        {PdLayout_e::k2in1, PdNUpCount_e::k4, true, true, false},
    };
    for (const auto& c : kCases) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtLayout>().Set(c.layout);
        record.Member<DtNUpCount>().Set(c.count);
        const CutMarksImageKey key(record);
        EXPECT_EQ(IsTwoUpLayout(key), c.two) << PdNumberOf(c.layout) << "/" << PdNumberOf(c.count);
        EXPECT_EQ(IsFourUpLayout(key), c.four)
            << PdNumberOf(c.layout) << "/" << PdNumberOf(c.count);
        EXPECT_EQ(IsEightUpLayout(key), c.eight)
            << PdNumberOf(c.layout) << "/" << PdNumberOf(c.count);
    }
}

}  // namespace
