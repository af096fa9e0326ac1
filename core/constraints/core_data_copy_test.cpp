#include "core/constraints/core_data_copy.h"
#include "core/constraints/core_data_pool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "core/model/defaults.h"

namespace {

PdCoreData WithPassword(char const* password) {
    PdCoreData core = PdGetCoreDefaults();
    core.Member<DtUserAuthenticationPassword>().SetVal(password);
    return core;
}

bool IsCopyOf(PdCoreData const& copy, PdCoreData const& source) {
    return std::memcmp(&copy, &source, sizeof(PdCoreData)) == 0;
}

TEST(PdCoreDataCopy, FreedBuffersServeTheNextCopies) {
    PdCoreData const secret = WithPassword("secret");
    PdCoreData const& defaults = PdGetCoreDefaults();
    // More copies alive at once than the thread keeps buffers for.
    std::vector<PdCoreDataCopy_t> copies;
    for (int i = 0; i < 20; ++i) copies.push_back(PdMakeCoreDataCopy(i % 2 ? secret : defaults));
    copies.clear();

    std::size_t const allocations = PdGetCoreDataAllocationCount();
    std::size_t const made = PdGetCoreDataCopyCount();
    for (int round = 0; round < 100; ++round) {
        // A buffer that held a password becomes a copy without one, and back.
        PdCoreDataCopy_t const first = PdMakeCoreDataCopy(round % 2 ? defaults : secret);
        PdCoreDataCopy_t const second = PdMakeCoreDataCopy(round % 2 ? secret : defaults);
        ASSERT_TRUE(IsCopyOf(*first, round % 2 ? defaults : secret));
        ASSERT_TRUE(IsCopyOf(*second, round % 2 ? secret : defaults));
    }
    EXPECT_EQ(PdGetCoreDataAllocationCount(), allocations);
    EXPECT_EQ(PdGetCoreDataCopyCount(), made + 200);
}

// A thread's buffers go back to the heap when it ends (the leak checker of the sanitizer build
// watches), also when a copy held by a thread-local object outlives them.
TEST(PdCoreDataCopy, ThreadsGiveTheirBuffersBack) {
    std::thread worker([] {
        static thread_local PdCoreDataCopy_t s_heldToTheEnd;
        s_heldToTheEnd = PdMakeCoreDataCopy(WithPassword("held"));
        std::vector<PdCoreDataCopy_t> copies;
        for (int i = 0; i < 4; ++i) copies.push_back(PdMakeCoreDataCopy(PdGetCoreDefaults()));
        copies.clear();
        EXPECT_TRUE(IsCopyOf(*s_heldToTheEnd, WithPassword("held")));
    });
    worker.join();
}

}  // namespace
