// The text preferences' storages: N bytes holding at most N - 1 characters and zeros behind.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/model/storage_traits.h"

namespace {

template <typename T>
class PreferenceStorage : public ::testing::Test {};

// The community, the SNMPv3 names and passwords, the context name, the manual address.
using Storages =
    ::testing::Types<PdArrayFeatureDataTrait<char, 16>, PdArrayFeatureDataTrait<char, 33>,
                     PdArrayFeatureDataTrait<char, 64>, PdArrayFeatureDataTrait<char, 513>>;
TYPED_TEST_SUITE(PreferenceStorage, Storages);

template <unsigned long N>
bool IsAllZeroFrom(PdArrayFeatureDataTrait<char, N> const& storage, std::size_t from) {
    for (std::size_t k = from; k < N; ++k)
        if (storage.Val()[k] != 0) return false;
    return true;
}

TYPED_TEST(PreferenceStorage, SetCutsAtItsCapacityAndClearsWhatIsLeft) {
    constexpr unsigned long n = TypeParam::kSize;
    TypeParam storage;
    EXPECT_TRUE(IsAllZeroFrom(storage, 0));

    std::string const longer(n + 4, 'p');
    storage.Set(longer.c_str());
    EXPECT_EQ(std::string(storage.Val()), longer.substr(0, n - 1));
    storage.Set("public");
    EXPECT_STREQ(storage.Val(), "public");
    EXPECT_TRUE(IsAllZeroFrom(storage, 6));

    storage.Set(storage.Val());  // its own address
    EXPECT_STREQ(storage.Val(), "public");
    storage.Set(storage.Val() + 1);  // overlapping
    EXPECT_TRUE(IsAllZeroFrom(storage, 0));
    storage.Set("x");
    storage.Set(nullptr);
    EXPECT_TRUE(IsAllZeroFrom(storage, 0));
}

}  // namespace
