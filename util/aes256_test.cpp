/*
 * Checks Aes256Crypt against published vectors, against OpenSSL, and at the edges of its length
 * and capacity rules. The vector cases go through Crypt, which derives the length from the data;
 * the other tests call Aes256Crypt directly because they need their own lengths, capacities and
 * buffers. No test passes the full data size as the length, since a multiple of 16 asks for one
 * block more than the data holds. The tests share only constants, so their order does not matter.
 */
#include "util/aes256.h"

#include <openssl/evp.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/crypto_test_util.h"

namespace {

// SP 800-38A, F.1.5 and F.2.5.
const std::string kKey = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
// Also the expected text in CbcLeavesTheIvUnchanged, so it must be spelled the way ToHex prints.
const std::string kIv = "000102030405060708090a0b0c0d0e0f";
// Four blocks, 64 bytes. BlockCountAndRefusals reads from it too and needs at least the 48 bytes
// that its longest length, 47, asks for.
const std::string kPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const std::string kEcb =
    "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
    "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7";
// Each block after the first depends on the ciphertext block before it, so four blocks test the
// chaining and not just the IV.
const std::string kCbc =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";

// Runs Aes256Crypt over whole blocks: the length passed is one less than the data,
// since the block rule processes floor(length / 16) + 1 blocks.
std::string Crypt(const std::string& input, const std::string& key, const std::string& iv,
                  unsigned int mode) {
    const auto in = FromHex(input);
    std::vector<unsigned char> out(in.size());
    // For 64 bytes the length is 63, and 63 / 16 + 1 gives 4 blocks, exactly the capacity; passing
    // 64 would ask for 80 bytes and be refused. The FromHex temporaries live until the call has
    // returned. ASSERT_TRUE cannot stand here because the function returns a value.
    EXPECT_TRUE(Aes256Crypt(in.data(), static_cast<int64_t>(in.size()) - 1, out.data(), out.size(),
                            FromHex(key).data(), FromHex(iv).data(), mode));
    return ToHex(out);
}

TEST(Aes256, StandardVectors) {
    struct Case {
        const char* name;
        std::string key, iv, input;
        unsigned int mode;
        std::string output;
    };
    const std::string kFipsKey = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
    const std::string kFipsPlain = "00112233445566778899aabbccddeeff";
    const std::string kFipsCipher = "8ea2b7ca516745bfeafc49904b496089";
    // The ECB rows carry an IV only because Crypt takes one; that mode does not use it.
    const Case kCases[] = {
        {"FIPS-197 encrypt", kFipsKey, kIv, kFipsPlain, kAes256EncryptEcb, kFipsCipher},
        {"FIPS-197 decrypt", kFipsKey, kIv, kFipsCipher, kAes256DecryptEcb, kFipsPlain},
        {"ECB encrypt", kKey, kIv, kPlain, kAes256EncryptEcb, kEcb},
        {"CBC encrypt", kKey, kIv, kPlain, kAes256EncryptCbc, kCbc},
        {"ECB decrypt", kKey, kIv, kEcb, kAes256DecryptEcb, kPlain},
        {"CBC decrypt", kKey, kIv, kCbc, kAes256DecryptCbc, kPlain},
    };
    for (const auto& c : kCases) EXPECT_EQ(Crypt(c.input, c.key, c.iv, c.mode), c.output) << c.name;
}

TEST(Aes256, AgreesWithOpenSsl) {
    // 37 blocks, 592 bytes. The data pattern repeats after 256 bytes, so block 16 equals block 0:
    // ECB must encrypt the two alike, while CBC chains them to different predecessors.
    std::vector<unsigned char> key(32), iv(16), data(16 * 37);
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<unsigned char>(i * 29 + 1);
    for (size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<unsigned char>(i * 13 + 5);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i * 31 + 7);

    struct Case {
        const char* name;
        const EVP_CIPHER* cipher;
        unsigned int encrypt, decrypt;
    };
    const Case kCases[] = {
        {"ECB", EVP_aes_256_ecb(), kAes256EncryptEcb, kAes256DecryptEcb},
        {"CBC", EVP_aes_256_cbc(), kAes256EncryptCbc, kAes256DecryptCbc},
    };
    for (const auto& c : kCases) {
        std::vector<unsigned char> oracle(data.size()), ours(data.size()), back(data.size());
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        int written = 0;
        ASSERT_EQ(EVP_EncryptInit_ex(ctx, c.cipher, nullptr, key.data(), iv.data()), 1);
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        // The data is whole blocks, so this one call yields all 592 bytes and no final call is
        // needed.
        ASSERT_EQ(EVP_EncryptUpdate(ctx, oracle.data(), &written, data.data(),
                                    static_cast<int>(data.size())),
                  1);
        EVP_CIPHER_CTX_free(ctx);

        // The smallest length that still covers the data: 576 / 16 + 1 = 37 blocks. Crypt uses the
        // largest one, size minus 1, so both ends of the range are exercised.
        const int64_t length = static_cast<int64_t>(data.size()) - 16;
        ASSERT_TRUE(Aes256Crypt(data.data(), length, ours.data(), ours.size(), key.data(),
                                iv.data(), c.encrypt));
        EXPECT_EQ(ToHex(ours), ToHex(oracle)) << c.name;
        ASSERT_TRUE(Aes256Crypt(ours.data(), length, back.data(), back.size(), key.data(),
                                iv.data(), c.decrypt));
        EXPECT_EQ(ToHex(back), ToHex(data)) << c.name;
    }
}

TEST(Aes256, BlockCountAndRefusals) {
    const auto key = FromHex(kKey);
    const auto iv = FromHex(kIv);
    const auto input = FromHex(kPlain);
    struct Case {
        const char* name;
        int64_t length;
        size_t capacity;
        unsigned int mode;
        // Expected from Aes256CryptSize even when the call itself is refused, as with 32 bytes
        // asked for and room for 16.
        size_t size;  // bytes the length asks for
        bool accepted;
    };
    const Case kCases[] = {
        {"length 0 still processes one block", 0, 16, kAes256EncryptEcb, 16, true},
        {"length 15 fills one block", 15, 16, kAes256EncryptEcb, 16, true},
        {"length 16 processes two blocks", 16, 32, kAes256EncryptEcb, 32, true},
        {"length 16 refused with one block of room", 16, 16, kAes256EncryptEcb, 32, false},
        {"length 47 refused one byte short", 47, 47, kAes256EncryptCbc, 48, false},
        {"negative length processes nothing", -1, 64, kAes256EncryptCbc, 0, true},
        {"unknown mode processes nothing", 15, 64, 4, 16, false},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(Aes256CryptSize(c.length), c.size) << c.name;
        // As large as the largest capacity in the table, so a write beyond a smaller stated
        // capacity lands on a marker byte and is seen.
        std::vector<unsigned char> out(64, 0xEE);
        EXPECT_EQ(Aes256Crypt(input.data(), c.length, out.data(), c.capacity, key.data(), iv.data(),
                              c.mode),
                  c.accepted)
            << c.name;
        // A refused call must leave even the first byte alone, so the marker check then starts at
        // 0.
        const size_t written = c.accepted ? c.size : 0;
        for (size_t i = written; i < out.size(); ++i) ASSERT_EQ(out[i], 0xEE) << c.name << " " << i;
        // Untouched bytes would print as nothing but "e". This shows only that something was
        // written; the right values are the concern of StandardVectors. With nothing written both
        // strings would be empty and the comparison would fail, hence the condition.
        if (written > 0) {
            EXPECT_NE(ToHex(out.data(), written), std::string(2 * written, 'e')) << c.name;
        }
    }
}

TEST(Aes256, CbcLeavesTheIvUnchanged) {
    const auto key = FromHex(kKey);
    auto iv = FromHex(kIv);
    const auto input = FromHex(kPlain);
    std::vector<unsigned char> out(input.size());
    ASSERT_TRUE(Aes256Crypt(input.data(), 63, out.data(), out.size(), key.data(), iv.data(),
                            kAes256EncryptCbc));
    EXPECT_EQ(ToHex(iv), kIv);
}

}  // namespace
