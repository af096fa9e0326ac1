/*
 * Checks QREncrypt by decrypting its results with OpenSSL and comparing them with padding worked
 * out by hand, and feeds the key file loader files that it must refuse. The fixture writes a key
 * file into a temporary folder and points the environment variable at it. Both functions read that
 * file again on each call, so a test changes the key simply by calling UseKeyFile or setenv.
 */
#include "util/qr_encrypt.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "util/crypto_test_util.h"
#include "util/password_key.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The test's own key: value 3 + 11 * i at position 19 - i.
constexpr char kTestKeyFile[] =
    "# test key\n"
    "values = 03 0E 19 24 2F 3A 45 50 5B 66 71 7C 87 92 9D A8 B3 BE C9 D4\n"
    "\n"
    "positions = 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1 0\n";

// Builds the material that the test key file must yield, without using the loader: i = 0 puts 3 at
// position 19, and i = 19 puts 212 (D4) at position 0.
std::vector<unsigned char> TestKeyMaterial() {
    std::vector<unsigned char> material(kQRKeyMaterialSize);
    for (size_t i = 0; i < material.size(); ++i) {
        material[19 - i] = static_cast<unsigned char>(3 + 11 * i);
    }
    return material;
}

// OpenSSL decryption of a QREncrypt result with the key and IV derived from the material.
std::vector<unsigned char> Decrypt(const std::string& hex, const unsigned char* material) {
    unsigned char key[32];
    unsigned char iv[32];
    // The first ten bytes give the key and the last ten the IV. SHA-256 yields 32 bytes, of which
    // CBC uses the first 16 as its IV.
    SHA256(material, 10, key);
    SHA256(material + 10, 10, iv);
    const auto cipher = FromHex(hex);
    std::vector<unsigned char> plain(cipher.size());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int written = 0;
    EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, iv);
    // The padding bytes hold n - 1, not the n that OpenSSL checks for, so its own padding is
    // turned off. They then stay in the output for the test to compare, and EVP_DecryptUpdate
    // writes every block without a final call.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_DecryptUpdate(ctx, plain.data(), &written, cipher.data(), static_cast<int>(cipher.size()));
    EVP_CIPHER_CTX_free(ctx);
    plain.resize(static_cast<size_t>(written));
    return plain;
}

class QREncryptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder must exist before UseKeyFile writes into it, so a failure here ends the test.
        ASSERT_FALSE(m_tmp.Path().empty());
        m_folder = m_tmp.Path();
        UseKeyFile(kTestKeyFile);
    }

    void UseKeyFile(const std::string& content) {
        const fs::path path = m_folder / "password-key.conf";
        // The unnamed stream closes at the semicolon, so the content is complete before a test
        // reads it.
        std::ofstream(path) << content;
        setenv("CORVALITH_PASSWORD_KEY_FILE", path.c_str(), 1);
    }

    // The key file of the test environment comes back after each case.
    TvTestScopedEnv const m_keyFile{"CORVALITH_PASSWORD_KEY_FILE", std::nullopt};
    TvTestTempDir m_tmp{"qr-encrypt-test"};
    fs::path m_folder;
};

TEST_F(QREncryptTest, PaddingAndHexadecimalForm) {
    // The padding is written out per case instead of computed, so that an error in the formula
    // shows: the UTF-8 text has 9 bytes, not 8 characters, and so needs 7.
    struct Case {
        const char* name;
        std::string text;
        size_t padding;
    };
    const Case kCases[] = {
        {"empty text: one block of padding", "", 16},
        {"15 bytes: one padding byte of value 0", std::string(15, 'x'), 1},
        {"16 bytes: a whole block of padding", "0123456789abcdef", 16},
        {"17 bytes", "0123456789abcdefg", 15},
        {"UTF-8 bytes pass unchanged", "p\xC3\xA4sswort", 7},
        {"NUL bytes are data", std::string("a\0b", 3), 13},
    };
    const auto material = TestKeyMaterial();
    for (const auto& c : kCases) {
        const std::string hex = QREncrypt(c.text).value_or("");
        // Two digits per byte: 17 bytes and 15 of padding give 64 characters. A refusal became the
        // empty string above and fails here, before Decrypt is given anything.
        ASSERT_EQ(hex.size(), 2 * (c.text.size() + c.padding)) << c.name;
        EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << c.name;
        EXPECT_EQ(QREncrypt(c.text), hex) << c.name << ": same text, same result";

        std::vector<unsigned char> expected(c.text.begin(), c.text.end());
        expected.insert(expected.end(), c.padding, static_cast<unsigned char>(c.padding - 1));
        EXPECT_EQ(ToHex(Decrypt(hex, material.data())), ToHex(expected)) << c.name;
    }
}

TEST_F(QREncryptTest, ShippedKeyGivesTheKnownResults) {
    const char* source = std::getenv("CORVALITH_SOURCE_DIR");
    // Stops the test here, because a path cannot be built from a null pointer.
    ASSERT_NE(source, nullptr);
    setenv("CORVALITH_PASSWORD_KEY_FILE", (fs::path(source) / "util/password-key.conf").c_str(), 1);
    // Fixed results tie together the key file, the derivation, the padding and the digits: a
    // change in one of them shows here even if encryption and decryption still agree. Both texts
    // are shorter than a block, hence 32 characters each.
    EXPECT_EQ(QREncrypt("password"), "A56E719BC9D81BF58754185A04732E3B");
    EXPECT_EQ(QREncrypt(""), "FE8E1A0C0953F4880AB91FF212938EE1");
}

TEST_F(QREncryptTest, UnusableKeyFileGivesNoText) {
    struct Case {
        const char* name;
        std::string content;
    };
    // This line and the next form a valid file together, so a case that alters one of them fails
    // for that alteration alone.
    const std::string kValues =
        "values = 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13\n";
    const std::string kPositions =
        "positions = 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19\n";
    const auto comments = [](int lines) {
        std::string text;
        while (lines-- > 0) text += "# comment\n";
        return text;
    };
    // Some cases sit right at a limit: 100 in hexadecimal is 256, one above the largest byte, and
    // position 20 is one above the last. "Position twice" passes the parsing and fails only when
    // the values are placed.
    const Case kCases[] = {
        {"empty file", ""},
        {"values missing", kPositions},
        {"positions missing", kValues},
        {"19 values",
         "values = 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12\n" + kPositions},
        {"21 values",
         "values = 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14\n" + kPositions},
        {"value above a byte",
         "values = 100 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13\n" + kPositions},
        {"not hexadecimal",
         "values = 0G 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13\n" + kPositions},
        {"position out of range",
         kValues + "positions = 20 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19\n"},
        {"position twice",
         kValues + "positions = 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19\n"},
        {"negative position",
         kValues + "positions = -0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19\n"},
        {"unknown line", kValues + kPositions + "salt = 1\n"},
        {"values twice", kValues + kValues + kPositions},
        {"positions past the hundredth line", comments(99) + kValues + kPositions},
    };
    for (const auto& c : kCases) {
        UseKeyFile(c.content);
        EXPECT_EQ(QREncrypt("secret"), std::nullopt) << c.name;
        unsigned char material[kQRKeyMaterialSize];
        // Filled with a pattern first, so the zeros found afterwards must come from the call and
        // not from what the stack held.
        std::memset(material, 0xAA, sizeof material);
        EXPECT_FALSE(QRLoadKeyMaterial(material)) << c.name;
        EXPECT_EQ(ToHex(material, sizeof material), std::string(40, '0')) << c.name;
    }

    // Shows that the two lines used in the cases above are accepted when unaltered, so those
    // refusals are not due to a fault in the lines themselves.
    UseKeyFile(kValues + kPositions);
    EXPECT_EQ(QREncrypt("secret").value_or("").size(), 32u)
        << "the well-formed variant is accepted";
    UseKeyFile(comments(98) + kValues + kPositions);
    EXPECT_EQ(QREncrypt("secret").value_or("").size(), 32u) << "positions on the hundredth line";

    setenv("CORVALITH_PASSWORD_KEY_FILE", (m_folder / "missing.conf").c_str(), 1);
    EXPECT_EQ(QREncrypt("secret"), std::nullopt) << "missing file";
    constexpr char kRandomBytes[] = "\x8F\x03\xD1\x00\x7A\x91\xC4\xFF";
    // The bytes include a zero, so the length is given; the - 1 leaves out the literal's
    // terminator.
    UseKeyFile(std::string(kRandomBytes, sizeof kRandomBytes - 1));
    EXPECT_EQ(QREncrypt("secret"), std::nullopt) << "random bytes";
}

// What is wrong with the key file is said, and a FIFO, a device or a folder at its path is
// refused without waiting for a writer (a read of a FIFO would hold the job for good).
TEST_F(QREncryptTest, AKeyFileThatIsNoRegularFileIsRefusedAtOnceSayingWhy) {
    // No process writes to this FIFO, so an open that waited for a writer would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo((m_folder / "fifo.conf").c_str(), 0600), 0);
    fs::create_directory(m_folder / "folder.conf");
    // One comment line of 5000 bytes, over the loader's limit of 4096.
    std::ofstream(m_folder / "long.conf") << std::string(5000, '#');
    std::ofstream(m_folder / "good.conf") << kTestKeyFile;
    struct Case {
        char const* file;
        TvKeyFileFault_e fault;
    } const kCases[] = {
        {"good.conf", TvKeyFileFault_e::None},       {"missing.conf", TvKeyFileFault_e::Missing},
        {"fifo.conf", TvKeyFileFault_e::NotRegular}, {"folder.conf", TvKeyFileFault_e::NotRegular},
        {"/dev/zero", TvKeyFileFault_e::NotRegular}, {"long.conf", TvKeyFileFault_e::NotAKey},
    };
    for (Case const& c : kCases) {
        // A path from the root, such as /dev/zero, is used as it stands; the other names belong to
        // the temporary folder.
        std::string const path = c.file[0] == '/' ? c.file : (m_folder / c.file).string();
        setenv("CORVALITH_PASSWORD_KEY_FILE", path.c_str(), 1);
        unsigned char material[kQRKeyMaterialSize];
        // Starts as a fault, so the None expected for the good file shows that success writes it
        // too.
        TvKeyFileFault_e fault = TvKeyFileFault_e::Missing;
        EXPECT_EQ(QRLoadKeyMaterial(material, &fault), c.fault == TvKeyFileFault_e::None) << c.file;
        EXPECT_EQ(fault, c.fault) << c.file;
    }
}

}  // namespace
