#include "util/cf_releaser.h"

#include "platform/cf_string.h"

#include <gtest/gtest.h>

#include <type_traits>

TEST(TvCfReleaser, ReleasesTheHeldReferenceOnce) {
    CFStringRef string = CFStringCreateWithCString(kCFAllocatorDefault, "x", kCFStringEncodingUTF8);
    CFRetain(string);
    {
        TvCfReleaser<CFStringRef> holder(string);
        EXPECT_TRUE(holder.IsValid());
        EXPECT_EQ(holder.Get(), string);
        EXPECT_EQ(CFGetRetainCount(string), 2);
    }
    EXPECT_EQ(CFGetRetainCount(string), 1);
    CFRelease(string);
}

TEST(TvCfReleaser, FilledThroughItsAddress) {
    TvCfReleaser<CFStringRef> holder;
    EXPECT_FALSE(holder.IsValid());
    *&holder = CFStringCreateWithCString(kCFAllocatorDefault, "y", kCFStringEncodingUTF8);
    EXPECT_TRUE(holder.IsValid());
    EXPECT_EQ(CFStringGetLength(holder.Get()), 1);
    EXPECT_FALSE(std::is_copy_constructible_v<TvCfReleaser<CFStringRef>>);
    EXPECT_FALSE(std::is_copy_assignable_v<TvCfReleaser<CFStringRef>>);
}
