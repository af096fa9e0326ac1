/*
 * Checks the cache templates with a one-number key and plain coloured pictures. The tests fill a
 * cache, look a key up, fetch by index and then read the order of the keys, the red component or
 * the pixel pointer to tell which entry came back. The last test uses a global cache, so it
 * depends on that being empty beforehand and empties it again.
 */
#include "wxUI/preview/composed_image_cache.h"

#include <gtest/gtest.h>

#include <vector>

#include "wxUI/preview/illustration_caches.h"
#include "wxUI/preview/test_images.h"

namespace {

struct TestKey {
    int value;
    bool operator==(const TestKey&) const = default;
};

// An image whose red component tells which entry it belongs to.
wxImage Picture(int id, int width = 2, int height = 2) {
    return SolidImage(width, height, id, 0, 0, 255);
}

std::vector<int> Keys(const auto& cache) {
    std::vector<int> keys;
    for (const auto& entry : cache) keys.push_back(entry.key.value);
    return keys;
}

// Keys run from 1 at the front to count at the back. Beyond 20 the lowest are evicted during
// filling, so CacheOf(21) starts at key 2.
ComposedImageCache<TestKey> CacheOf(int count) {
    ComposedImageCache<TestKey> cache;
    for (int i = 1; i <= count; ++i) InsertComposedImage(cache, Picture(i), TestKey{i});
    return cache;
}

TEST(ComposedImageCache, KeepsTheLastTwentyEntries) {
    ComposedImageCache<TestKey> cache = CacheOf(21);
    ASSERT_EQ(cache.size(), 20u);
    EXPECT_EQ(FindComposedImage(cache, TestKey{1}), -1);
    EXPECT_EQ(FindComposedImage(cache, TestKey{2}), 0);
    EXPECT_EQ(FindComposedImage(cache, TestKey{21}), 19);
}

TEST(ComposedImageCache, FindsTheNewestEqualKey) {
    ComposedImageCache<TestKey> cache;
    EXPECT_EQ(FindComposedImage(cache, TestKey{1}), -1);
    InsertComposedImage(cache, Picture(1), TestKey{7});
    InsertComposedImage(cache, Picture(2), TestKey{8});
    InsertComposedImage(cache, Picture(3), TestKey{7});
    // An insertion does not replace an equal key: key 7 is now at 0 and 2, and the search from the
    // back meets 2 first.
    EXPECT_EQ(FindComposedImage(cache, TestKey{7}), 2);
    EXPECT_EQ(FindComposedImage(cache, TestKey{9}), -1);
}

TEST(FetchComposedImage, ExchangesTheHitWithTheLastEntry) {
    ComposedImageCache<TestKey> three = CacheOf(3);
    EXPECT_EQ(PixelAt(FetchComposedImage(three, 0), 0, 0).red, 1);
    // An exchange, not a rotation: moving the hit out and appending it would give 2, 3, 1.
    EXPECT_EQ(Keys(three), (std::vector<int>{3, 2, 1}));

    ComposedImageCache<TestKey> four = CacheOf(4);
    EXPECT_EQ(PixelAt(FetchComposedImage(four, 1), 0, 0).red, 2);
    EXPECT_EQ(Keys(four), (std::vector<int>{1, 4, 3, 2}));
    EXPECT_EQ(PixelAt(FetchComposedImage(four, 3), 0, 0).red, 2) << "the last entry";
    EXPECT_EQ(Keys(four), (std::vector<int>{1, 4, 3, 2}));

    ComposedImageCache<TestKey> twenty = CacheOf(20);
    FetchComposedImage(twenty, 0);
    // Keys 1 and 20 changed places, so the most recently inserted entry is now the next to be
    // evicted.
    EXPECT_EQ(twenty.front().key.value, 20);
    InsertComposedImage(twenty, Picture(21), TestKey{21});
    EXPECT_EQ(FindComposedImage(twenty, TestKey{20}), -1) << "the newest before the fetch goes";
    EXPECT_NE(FindComposedImage(twenty, TestKey{1}), -1);
}

TEST(FetchComposedImage, GivesTheNullImageOutsideTheCache) {
    ComposedImageCache<TestKey> empty;
    EXPECT_FALSE(FetchComposedImage(empty, 0).IsOk());
    ComposedImageCache<TestKey> twenty = CacheOf(20);
    EXPECT_FALSE(FetchComposedImage(twenty, 20).IsOk());
    // A miss in FindComposedImage gives -1, so its result can be passed on unchecked.
    EXPECT_FALSE(FetchComposedImage(twenty, -1).IsOk());
    EXPECT_EQ(Keys(twenty), Keys(CacheOf(20)));
}

TEST(InsertComposedImage, CachesAPlaceholderForAnInvalidImage) {
    ComposedImageCache<TestKey> cache;
    const wxImage image = InsertComposedImage(cache, wxNullImage, TestKey{5});
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetSize(), wxSize(1, 1));
    EXPECT_EQ(PixelAt(image, 0, 0), (TestPixel{255, 255, 255, 0}));
    const wxImage again = FetchComposedImage(cache, FindComposedImage(cache, TestKey{5}));
    // Copies of a wxImage share one pixel buffer, so equal pointers prove that the cached
    // placeholder came back and not a second one.
    EXPECT_EQ(again.GetData(), image.GetData());

    const wxImage picture = Picture(9);
    EXPECT_EQ(InsertComposedImage(cache, picture, TestKey{6}).GetData(), picture.GetData())
        << "a valid image is cached without copying its pixels";
}

TEST(ScaledImageCache, SharesVariantsByFittedSize) {
    ScaledImageCache<TestKey> cache;
    const wxImage composed = Picture(7, 40, 20);
    const wxImage same = InsertScaledImage(cache, composed, TestKey{1}, wxSize(40, 20));
    EXPECT_EQ(same.GetData(), composed.GetData()) << "the composed size shares its pixels";

    const wxImage half = FetchScaledImage(cache, 0, wxSize(20, 20));
    EXPECT_EQ(half.GetSize(), wxSize(20, 10));
    const wxImage halfAgain = FetchScaledImage(cache, 0, wxSize(20, 15));
    EXPECT_EQ(halfAgain.GetData(), half.GetData()) << "another box of the same fitted size";
    // The insertion left 40 x 20 and the first fetch added 20 x 10. The box of 20 x 15 also fits
    // to 20 x 10 and added nothing.
    EXPECT_EQ(cache.back().variants.size(), 2u);

    // These boxes are limited by their height, so they give 20 new sizes from 42 x 21 to 80 x 40.
    // With the two present that makes 22, two over the capacity.
    for (int height = 21; height <= 40; ++height) FetchScaledImage(cache, 0, wxSize(200, height));
    ASSERT_EQ(cache.back().variants.size(), 20u);
    EXPECT_EQ(cache.back().variants.front().GetSize(), wxSize(42, 21)) << "the oldest two went";
    // This size was evicted, so it is scaled again from the entry's own image, which is kept apart
    // from the variants.
    EXPECT_EQ(FetchScaledImage(cache, 0, wxSize(40, 20)).GetSize(), wxSize(40, 20));
}

TEST(ScaledImageCache, ExchangesEvictsAndGivesThePlaceholder) {
    ScaledImageCache<TestKey> cache;
    for (int i = 1; i <= 21; ++i) InsertScaledImage(cache, Picture(i), TestKey{i}, wxSize(4, 4));
    ASSERT_EQ(cache.size(), 20u);
    EXPECT_EQ(cache.front().key.value, 2);
    EXPECT_EQ(PixelAt(FetchScaledImage(cache, 0, wxSize(2, 2)), 0, 0).red, 2);
    // The fetch exchanged key 2 at the front with key 21 at the back.
    EXPECT_EQ(cache.front().key.value, 21);
    EXPECT_EQ(cache.back().key.value, 2);
    EXPECT_FALSE(FetchScaledImage(cache, 20, wxSize(2, 2)).IsOk());

    const wxImage placeholder = InsertScaledImage(cache, wxNullImage, TestKey{99}, wxSize(1, 1));
    EXPECT_EQ(placeholder.GetSize(), wxSize(1, 1));
    EXPECT_EQ(PixelAt(placeholder, 0, 0), (TestPixel{255, 255, 255, 0}));
    // The cache was full, so the insertion evicted key 21 from the front and the new entry took
    // the last index.
    EXPECT_EQ(FindComposedImage(cache, TestKey{99}), 19);
}

TEST(AddScaledVariant, KeepsAtMostTheCapacity) {
    ScaledImageEntry<TestKey> entry{Picture(3, 10, 10), TestKey{1}, {}};
    for (int side = 1; side <= 5; ++side) AddScaledVariant(entry, wxSize(side, side), 3);
    ASSERT_EQ(entry.variants.size(), 3u);
    // Sides 1 and 2 were dropped when 4 and 5 were added.
    EXPECT_EQ(entry.variants.front().GetSize(), wxSize(3, 3));
    EXPECT_EQ(entry.variants.back().GetSize(), wxSize(5, 5));
    EXPECT_FALSE(AddScaledVariant(entry, wxSize(0, 7), 3).IsOk()) << "no resample to 0 x 0";
}

TEST(IllustrationCaches, ShiftsOfOneDirectionShareAPicture) {
    ASSERT_TRUE(g_shiftingImageCache.empty());
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtHorizontalShift>().SetVal(3);
    InsertScaledImage(g_shiftingImageCache, Picture(4, 8, 8), ShiftingImageKey(record),
                      wxSize(4, 4));
    record.Member<DtHorizontalShift>().SetVal(250);
    // Shifts of 3 and 250 give equal keys, so the picture stored for one is found for the other.
    EXPECT_EQ(FindComposedImage(g_shiftingImageCache, ShiftingImageKey(record)), 0);
    record.Member<DtHorizontalShift>().SetVal(-250);
    EXPECT_EQ(FindComposedImage(g_shiftingImageCache, ShiftingImageKey(record)), -1);
    g_shiftingImageCache.clear();
}

}  // namespace
