/*
 * Encrypts a text under a key and an IV made by hashing the two 10-byte halves of the key
 * material. Nothing random goes in, so equal texts give equal results under one key file. Each
 * secret buffer is wiped after its last use.
 */
#include "util/qr_encrypt.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "util/aes256.h"
#include "util/hex.h"
#include "util/password_key.h"
#include "util/sha256.h"

std::optional<std::string> QREncrypt(const std::string& text) {
    unsigned char material[kQRKeyMaterialSize];
    if (!QRLoadKeyMaterial(material)) return std::nullopt;
    constexpr int kHalf = kQRKeyMaterialSize / 2;
    unsigned char key[32];
    unsigned char digest[32];
    Sha256Digest(material, kHalf, key);
    Sha256Digest(material + kHalf, kHalf, digest);
    explicit_bzero(material, sizeof material);

    const size_t length = text.size();
    // Ranges from 1 to 16: 17 bytes get 15 bytes of value 14, and 16 bytes get a whole block of
    // value 15.
    const size_t padding = 16 - length % 16;
    std::vector<unsigned char> plain(length + padding, static_cast<unsigned char>(padding - 1));
    std::copy(text.begin(), text.end(), plain.begin());
    std::vector<unsigned char> cipher(plain.size(), 0);
    // The unpadded length is passed: the block rule then covers the padded bytes exactly.
    const bool encrypted = Aes256Crypt(plain.data(), static_cast<int64_t>(length), cipher.data(),
                                       cipher.size(), key, digest, kAes256EncryptCbc);
    explicit_bzero(plain.data(), plain.size());
    explicit_bzero(key, sizeof key);
    explicit_bzero(digest, sizeof digest);
    // Tested after the wipes, so a failure clears the buffers too.
    if (!encrypted) return std::nullopt;
    return TvConvertToHexString(cipher.data(), cipher.size());
}
