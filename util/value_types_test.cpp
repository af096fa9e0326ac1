#include "util/auto_array.h"
#include "util/flag_set.h"
#include "util/shared_pointer.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

namespace {

enum Flags_e { kNone = 0, kA = 1, kB = 2, kC = 4 };
using Set = TvFlagSet<Flags_e, 0>;

// Counts live instances, so a double delete or a leak shows.
struct Tracked {
    explicit Tracked(int* live) : m_pLive(live) { ++*m_pLive; }
    virtual ~Tracked() { --*m_pLive; }
    int* m_pLive;
};
struct DerivedTracked : Tracked {
    DerivedTracked(int* live, int* derivedGone) : Tracked(live), m_pGone(derivedGone) {}
    ~DerivedTracked() override { ++*m_pGone; }
    int* m_pGone;
};

}  // namespace

TEST(TvFlagSet, Operations) {
    Set s(kA);
    s.Set(kC);
    EXPECT_EQ(s.Get(), 5u);
    EXPECT_TRUE(s.IsSet(kA));
    EXPECT_TRUE(s.IsSet(Set(kA) | kC));
    EXPECT_FALSE(s.IsSet(Set(kA) | kB));
    EXPECT_TRUE(s.IsSet(kNone));
    EXPECT_TRUE((s & kC).IsEqual(kC));
    EXPECT_EQ((~s).Get(), 0xFFFFFFFAu);
    EXPECT_EQ(s.Unset(kA).Get(), 4u);
    EXPECT_TRUE(Set(kNone).IsEqual(Set(kB) & kA));
}

TEST(TvSharedPointer, CopiesShareOneObject) {
    int live = 0, derivedGone = 0;
    {
        TvSharedPointer<Tracked> p(new DerivedTracked(&live, &derivedGone));
        {
            TvSharedPointer<Tracked> q(p);
            EXPECT_EQ(q.Get(), p.Get());
            EXPECT_EQ(q->m_pLive, &live);
        }
        EXPECT_EQ(live, 1);
        EXPECT_EQ((*p).m_pLive, &live);
    }
    EXPECT_EQ(live, 0);
    EXPECT_EQ(derivedGone, 1);  // through the virtual destructor
}

TEST(TvSharedPointer, AssignmentReleasesTheOldObjectOnce) {
    int live = 0;
    TvSharedPointer<Tracked> a(new Tracked(&live));
    TvSharedPointer<Tracked> b(new Tracked(&live));
    TvSharedPointer<Tracked> c(b);
    a = b;  // a's first object goes, b's is now held three times
    EXPECT_EQ(live, 1);
    EXPECT_EQ(a.Get(), b.Get());
    const TvSharedPointer<Tracked>& self = a;
    a = self;
    EXPECT_EQ(live, 1);
    b = TvSharedPointer<Tracked>();
    c = b;
    EXPECT_EQ(live, 1);
    a = c;
    EXPECT_EQ(live, 0);
}

TEST(TvSharedPointer, NullHasNoCount) {
    TvSharedPointer<Tracked> empty(nullptr);
    TvSharedPointer<Tracked> copy(empty);
    TvSharedPointer<Tracked> assigned;
    assigned = copy;
    EXPECT_EQ(assigned.Get(), nullptr);
}

TEST(TvByteBuffer, AllocateReplacesAndZeroFills) {
    TvByteBuffer<unsigned char> buffer(4, TvBuffer::InitMode_ZeroFill);
    ASSERT_EQ(buffer.Size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(buffer[i], 0);
    buffer[3] = 9;
    unsigned char* fresh = buffer.Allocate(16, TvBuffer::InitMode_ZeroFill);
    EXPECT_EQ(static_cast<unsigned char*>(buffer), fresh);
    EXPECT_EQ(buffer.Size(), 16u);
    EXPECT_EQ(fresh[3], 0);
    EXPECT_NE(buffer.Allocate(0, TvBuffer::InitMode_ZeroFill), nullptr);
    EXPECT_EQ(buffer.Size(), 0u);

    TvAutoArray<char> text(3, TvBuffer::InitMode_ZeroFill);
    EXPECT_EQ(text[2], '\0');
    EXPECT_EQ(text.Size(), 3u);
}

TEST(TvByteBuffer, OwnersCannotBeCopied) {
    EXPECT_FALSE(std::is_copy_constructible_v<TvByteBuffer<char>>);
    EXPECT_FALSE(std::is_copy_assignable_v<TvByteBuffer<char>>);
    EXPECT_FALSE(std::is_copy_constructible_v<TvAutoArray<unsigned char>>);
    EXPECT_FALSE(std::is_copy_assignable_v<TvAutoArray<unsigned char>>);
}
