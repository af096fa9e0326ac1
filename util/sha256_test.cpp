#include "util/sha256.h"

#include <openssl/sha.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/crypto_test_util.h"

namespace {

std::string Digest(const std::string& text) {
    unsigned char digest[32];
    Sha256Digest(text.data(), static_cast<int>(text.size()), digest);
    return ToHex(digest, sizeof digest);
}

TEST(Sha256, StandardExamples) {
    struct Case {
        const char* name;
        std::string input;
        const char* digest;
    };
    const Case kCases[] = {
        {"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"three bytes", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"56 bytes, padding spills into a second block",
         "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"one million bytes", std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Digest(c.input), c.digest) << c.name;
}

TEST(Sha256, SplitUpdatesEqualOneCall) {
    std::vector<unsigned char> data(1000);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i * 7 + 3);
    unsigned char whole[32];
    Sha256Digest(data.data(), static_cast<int>(data.size()), whole);

    for (uint32_t chunk : {1u, 3u, 55u, 63u, 64u, 65u, 127u, 999u}) {
        Sha256Context context;
        Sha256Init(&context);
        for (size_t offset = 0; offset < data.size(); offset += chunk) {
            const uint32_t n = static_cast<uint32_t>(std::min<size_t>(chunk, data.size() - offset));
            Sha256Update(&context, data.data() + offset, n);
            Sha256Update(&context, data.data(), 0);
        }
        unsigned char split[32];
        Sha256Final(&context, split);
        EXPECT_EQ(ToHex(split, 32), ToHex(whole, 32)) << "chunk " << chunk;
    }
}

TEST(Sha256, AgreesWithOpenSslOnEveryLengthAroundTheBlockBoundaries) {
    std::vector<unsigned char> data(300);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i ^ 0xA5);
    for (size_t length = 0; length <= data.size(); ++length) {
        unsigned char ours[32];
        unsigned char oracle[32];
        Sha256Digest(data.data(), static_cast<int>(length), ours);
        SHA256(data.data(), length, oracle);
        ASSERT_EQ(ToHex(ours, 32), ToHex(oracle, 32)) << "length " << length;
    }
}

}  // namespace
