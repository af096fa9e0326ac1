// Shows a value travelling through the system's byte-order conversion.
#include "util/byte_order.h"

#include <cstdio>

int main() {
    const unsigned int schema = 0x1234ABCDu;
    const unsigned int stored = TvHostToNetwork(schema);
    std::printf("value %08X stored as %08X, read back as %08X\n", schema, stored,
                TvNetworkToHost(stored));
    return TvNetworkToHost(stored) == schema ? 0 : 1;
}
