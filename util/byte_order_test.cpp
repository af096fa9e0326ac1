#include "util/byte_order.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(ByteOrder, HostToNetworkIsBigEndianInMemory) {
    const unsigned int v = TvHostToNetwork(0x01020304u);
    unsigned char bytes[4];
    std::memcpy(bytes, &v, 4);
    EXPECT_EQ(bytes[0], 0x01);
    EXPECT_EQ(bytes[3], 0x04);
    EXPECT_EQ(TvNetworkToHost(v), 0x01020304u);

    const unsigned short s = TvHostToNetwork(static_cast<unsigned short>(0xA1B2));
    std::memcpy(bytes, &s, 2);
    EXPECT_EQ(bytes[0], 0xA1);
    EXPECT_EQ(TvNetworkToHost64(TvHostToNetwork(0x0102030405060708ull)), 0x0102030405060708ull);
    EXPECT_EQ(TvNetworkToHost(TvHostToNetwork(-2)), -2);
    EXPECT_EQ(TvHostToNetwork(static_cast<unsigned char>(0x7F)), 0x7F);
}
