/*
 * Encrypts and decrypts whole 16-byte blocks with AES under a 256-bit key, in ECB or CBC mode.
 * Aes256Crypt checks mode and capacity, has Aes256SetKey expand the key into one schedule for each
 * direction, then passes the blocks one by one to a block function and does the CBC chaining
 * itself. The block functions hold the state as four big-endian columns and use shared lookup
 * tables that substitute and mix in one step. A context must have gone through Aes256SetKey before
 * either of them uses it.
 */
#include "util/aes256.h"

#include <cstring>

namespace {

// The S-boxes and the round tables, derived once from the field arithmetic of the
// standard rather than typed in.
struct AesTables {
    unsigned char forwardSbox[256];
    unsigned char reverseSbox[256];
    // Entry i joins the S-box with the column mixing, and table t is table 0 with its words
    // rotated right by 8 * t bits, one for each byte position. For i = 0 the S-box gives 0x63,
    // doubled 0xC6 and tripled 0xA5, so forward[0][0] is 0xC66363A5 and forward[1][0] is
    // 0xA5C66363.
    uint32_t forward[4][256];
    uint32_t reverse[4][256];
    uint32_t roundConstants[8];

    AesTables() {
        unsigned char pow[256];
        unsigned char log[256] = {};
        unsigned char x = 1;
        // The powers of 3 run through all 255 nonzero bytes and pow[255] is 1 again, so log[1]
        // ends as 255, not 0. Both uses below allow for that: 255 - 255 picks pow[0], and mul
        // reduces its sum modulo 255. Zero has no logarithm and is handled apart.
        for (int i = 0; i < 256; ++i) {
            pow[i] = x;
            log[x] = static_cast<unsigned char>(i);
            x = static_cast<unsigned char>(x ^ Times2(x));  // times 3, a generator
        }
        x = 1;
        for (uint32_t& rc : roundConstants) {
            rc = uint32_t{x} << 24;
            x = Times2(x);
        }
        for (int i = 0; i < 256; ++i) {
            // Multiplicative inverse followed by the affine transformation.
            unsigned char s = i == 0 ? 0 : pow[255 - log[i]];
            unsigned char y = s;
            // XORs in the inverse rotated left by 1 to 4 bits. For i = 1 the inverse is 1, the
            // rotations bring in 2, 4, 8 and 16 to make 0x1F, and 0x63 turns that into 0x7C.
            for (int k = 0; k < 4; ++k) {
                y = static_cast<unsigned char>((y << 1) | (y >> 7));
                s ^= y;
            }
            s ^= 0x63;
            forwardSbox[i] = s;
            reverseSbox[s] = static_cast<unsigned char>(i);
        }
        auto mul = [&](unsigned char a, unsigned char b) -> uint32_t {
            return a == 0 || b == 0 ? 0 : pow[(log[a] + log[b]) % 255];
        };
        for (int i = 0; i < 256; ++i) {
            const unsigned char s = forwardSbox[i];
            const unsigned char r = reverseSbox[i];
            forward[0][i] =
                (mul(s, 2) << 24) | (uint32_t{s} << 16) | (uint32_t{s} << 8) | mul(s, 3);
            reverse[0][i] = (mul(r, 14) << 24) | (mul(r, 9) << 16) | (mul(r, 13) << 8) | mul(r, 11);
            for (int t = 1; t < 4; ++t) {
                forward[t][i] = Rotr8(forward[t - 1][i]);
                reverse[t][i] = Rotr8(reverse[t - 1][i]);
            }
        }
    }

    static unsigned char Times2(unsigned char v) {
        // Doubling in the AES field: a bit shifted out at the top is folded back as 0x1B, so 0x80
        // becomes 0x1B.
        return static_cast<unsigned char>((v << 1) ^ ((v & 0x80) ? 0x1B : 0));
    }
    static uint32_t Rotr8(uint32_t v) { return (v >> 8) | (v << 24); }
};

const AesTables& Tables() {
    static const AesTables tables;
    return tables;
}

inline uint32_t LoadBigEndian(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

inline void StoreBigEndian(uint32_t v, unsigned char* p) {
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

inline uint32_t Byte(uint32_t v, int index) { return (v >> (24 - 8 * index)) & 0xFF; }

uint32_t SubWord(const AesTables& t, uint32_t w) {
    return (uint32_t{t.forwardSbox[Byte(w, 0)]} << 24) |
           (uint32_t{t.forwardSbox[Byte(w, 1)]} << 16) |
           (uint32_t{t.forwardSbox[Byte(w, 2)]} << 8) | t.forwardSbox[Byte(w, 3)];
}

uint32_t InvMixColumn(const AesTables& t, uint32_t w) {
    // The reverse tables include the inverse S-box, so feed them S-box outputs.
    return t.reverse[0][t.forwardSbox[Byte(w, 0)]] ^ t.reverse[1][t.forwardSbox[Byte(w, 1)]] ^
           t.reverse[2][t.forwardSbox[Byte(w, 2)]] ^ t.reverse[3][t.forwardSbox[Byte(w, 3)]];
}

void XorBlock(unsigned char* target, const unsigned char* other) {
    for (int i = 0; i < 16; ++i) target[i] ^= other[i];
}

}  // namespace

size_t Aes256CryptSize(int64_t length) {
    // Leaves 1 to 16 bytes beyond a valid length, as PKCS#7 padding needs: 15 gives 16, but 16
    // gives 32.
    return length < 0 ? 0 : (static_cast<size_t>(length) / 16 + 1) * 16;
}

void Aes256SetKey(Aes256Context* context, const unsigned char key[32]) {
    const AesTables& t = Tables();
    context->rounds = 14;
    uint32_t* rk = context->encryptKeys;
    for (int i = 0; i < 8; ++i) rk[i] = LoadBigEndian(key + 4 * i);
    // Fourteen rounds take 15 * 4 = 60 words; the last four filled here are not read by the block
    // functions.
    for (int i = 8; i < 64; ++i) {
        uint32_t temp = rk[i - 1];
        if (i % 8 == 0) {
            temp = SubWord(t, (temp << 8) | (temp >> 24)) ^ t.roundConstants[i / 8 - 1];
        } else if (i % 8 == 4) {
            temp = SubWord(t, temp);
        }
        rk[i] = rk[i - 8] ^ temp;
    }

    // The decryption schedule holds the round keys in reverse order, so dk[0..3] is rk[56..59].
    // The middle ones also go through InvMixColumn, because the reverse tables unmix the columns
    // before the key is added. The outer two are added where no unmixing happens and stay plain.
    uint32_t* dk = context->decryptKeys;
    const int last = 4 * context->rounds;
    for (int j = 0; j < 4; ++j) {
        dk[j] = rk[last + j];
        dk[last + j] = rk[j];
    }
    for (int round = 1; round < context->rounds; ++round) {
        for (int j = 0; j < 4; ++j) {
            dk[4 * round + j] = InvMixColumn(t, rk[last - 4 * round + j]);
        }
    }
    for (int j = last + 4; j < 64; ++j) dk[j] = 0;
}

void Aes256EncryptBlock(const Aes256Context* context, const unsigned char input[16],
                        unsigned char output[16]) {
    const AesTables& t = Tables();
    const uint32_t* rk = context->encryptKeys;
    uint32_t s[4];
    for (int c = 0; c < 4; ++c) s[c] = LoadBigEndian(input + 4 * c) ^ rk[c];
    for (int round = 1; round < context->rounds; ++round) {
        rk += 4;
        uint32_t n[4];
        for (int c = 0; c < 4; ++c) {
            // Taking row r from column c + r does the row shift during the lookup. The results go
            // to n because the other columns still need the old state.
            n[c] = t.forward[0][Byte(s[c], 0)] ^ t.forward[1][Byte(s[(c + 1) % 4], 1)] ^
                   t.forward[2][Byte(s[(c + 2) % 4], 2)] ^ t.forward[3][Byte(s[(c + 3) % 4], 3)] ^
                   rk[c];
        }
        std::memcpy(s, n, sizeof s);
    }
    rk += 4;
    for (int c = 0; c < 4; ++c) {
        const uint32_t v = (uint32_t{t.forwardSbox[Byte(s[c], 0)]} << 24) |
                           (uint32_t{t.forwardSbox[Byte(s[(c + 1) % 4], 1)]} << 16) |
                           (uint32_t{t.forwardSbox[Byte(s[(c + 2) % 4], 2)]} << 8) |
                           t.forwardSbox[Byte(s[(c + 3) % 4], 3)];
        StoreBigEndian(v ^ rk[c], output + 4 * c);
    }
}

void Aes256DecryptBlock(const Aes256Context* context, const unsigned char input[16],
                        unsigned char output[16]) {
    const AesTables& t = Tables();
    const uint32_t* rk = context->decryptKeys;
    uint32_t s[4];
    for (int c = 0; c < 4; ++c) s[c] = LoadBigEndian(input + 4 * c) ^ rk[c];
    for (int round = 1; round < context->rounds; ++round) {
        rk += 4;
        uint32_t n[4];
        for (int c = 0; c < 4; ++c) {
            // The rows shift the opposite way here, hence c + 3 where encryption has c + 1.
            n[c] = t.reverse[0][Byte(s[c], 0)] ^ t.reverse[1][Byte(s[(c + 3) % 4], 1)] ^
                   t.reverse[2][Byte(s[(c + 2) % 4], 2)] ^ t.reverse[3][Byte(s[(c + 1) % 4], 3)] ^
                   rk[c];
        }
        std::memcpy(s, n, sizeof s);
    }
    rk += 4;
    for (int c = 0; c < 4; ++c) {
        const uint32_t v = (uint32_t{t.reverseSbox[Byte(s[c], 0)]} << 24) |
                           (uint32_t{t.reverseSbox[Byte(s[(c + 3) % 4], 1)]} << 16) |
                           (uint32_t{t.reverseSbox[Byte(s[(c + 2) % 4], 2)]} << 8) |
                           t.reverseSbox[Byte(s[(c + 1) % 4], 3)];
        StoreBigEndian(v ^ rk[c], output + 4 * c);
    }
}

// The input must be readable for the full Aes256CryptSize(length), since whole blocks are read and
// padding is neither added nor removed here. A negative length succeeds without touching the
// output.
bool Aes256Crypt(const unsigned char* input, int64_t length, unsigned char* output,
                 size_t outputCapacity, const unsigned char key[32], const unsigned char iv[16],
                 unsigned int mode) {
    if (mode > kAes256DecryptCbc) return false;
    const size_t size = Aes256CryptSize(length);
    if (outputCapacity < size) return false;
    if (size == 0) return true;

    Aes256Context context = {};
    Aes256SetKey(&context, key);
    unsigned char chain[16];
    // Copied in the ECB modes too, so iv must point to 16 readable bytes even where it has no
    // effect.
    std::memcpy(chain, iv, sizeof chain);
    for (size_t offset = 0; offset < size; offset += 16) {
        const unsigned char* in = input + offset;
        unsigned char* out = output + offset;
        switch (mode) {
            case kAes256EncryptEcb:
                Aes256EncryptBlock(&context, in, out);
                break;
            case kAes256EncryptCbc: {
                unsigned char block[16];
                std::memcpy(block, in, sizeof block);
                XorBlock(block, chain);
                Aes256EncryptBlock(&context, block, out);
                std::memcpy(chain, out, sizeof chain);
                break;
            }
            case kAes256DecryptEcb:
                Aes256DecryptBlock(&context, in, out);
                break;
            case kAes256DecryptCbc:
                // The ciphertext block is read again after out is written, to chain the next
                // block, so this mode needs separate input and output buffers.
                Aes256DecryptBlock(&context, in, out);
                XorBlock(out, chain);
                std::memcpy(chain, in, sizeof chain);
                break;
        }
    }
    // The key schedule is secret material.
    explicit_bzero(&context, sizeof context);
    return true;
}
