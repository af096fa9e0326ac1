#include "util/shared_pointer.h"

#include <gtest/gtest.h>

namespace {

// Counts its own destruction.
struct Counted {
    explicit Counted(int& deleted) : m_deleted(deleted) {}
    ~Counted() { ++m_deleted; }
    int& m_deleted;
};

TEST(SharedPointer, TheLastHolderDeletesTheObject) {
    int deleted = 0;
    auto* object = new Counted(deleted);
    {
        TvSharedPointer<Counted> first(object);
        {
            TvSharedPointer<Counted> const copy(first);
            TvSharedPointer<Counted> assigned;
            assigned = copy;
            EXPECT_EQ(assigned.Get(), object);
        }
        TvSharedPointer<Counted>& self = first;
        first = self;
        EXPECT_EQ(first.Get(), object);
        EXPECT_EQ(deleted, 0);
    }
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(TvSharedPointer<Counted>(nullptr).Get(), nullptr);
}

TEST(SharedPointer, ResetWithTheHeldObjectKeepsItsCount) {
    int deleted = 0;
    auto* object = new Counted(deleted);
    TvSharedPointer<Counted> held(object);
    {
        TvSharedPointer<Counted> const other(held);
        EXPECT_EQ(held.Reset(object), object);
    }
    EXPECT_EQ(deleted, 0) << "the reset holder still counts";
    held.Reset(nullptr);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(held.Get(), nullptr);
}

TEST(SharedPointer, ResetLetsGoOfTheFormerObject) {
    int deleted = 0;
    TvSharedPointer<Counted> held(new Counted(deleted));
    TvSharedPointer<Counted> const keeper(held);
    auto* second = new Counted(deleted);
    EXPECT_EQ(held.Reset(second), second);
    EXPECT_EQ(deleted, 0) << "another holder keeps the former object";
    auto* third = new Counted(deleted);
    held.Reset(third);
    EXPECT_EQ(deleted, 1) << "no other holder of the second";
    EXPECT_EQ(held.Get(), third);
}

}  // namespace
