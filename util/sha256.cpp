#include "util/sha256.h"

#include <cstring>

namespace {

constexpr uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr uint32_t kInitialHash[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                      0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

inline uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

inline uint32_t LoadBigEndian(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

inline void StoreBigEndian(uint32_t v, unsigned char* p) {
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

void Sha256Transform(Sha256Context* context, const unsigned char block[64]) {
    uint32_t w[64];
    for (int t = 0; t < 16; ++t) w[t] = LoadBigEndian(block + 4 * t);
    for (int t = 16; t < 64; ++t) {
        const uint32_t s0 = Rotr(w[t - 15], 7) ^ Rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const uint32_t s1 = Rotr(w[t - 2], 17) ^ Rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    uint32_t a = context->state[0], b = context->state[1], c = context->state[2],
             d = context->state[3], e = context->state[4], f = context->state[5],
             g = context->state[6], h = context->state[7];
    for (int t = 0; t < 64; ++t) {
        const uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) +
                            kRoundConstants[t] + w[t];
        const uint32_t t2 =
            (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    context->state[0] += a;
    context->state[1] += b;
    context->state[2] += c;
    context->state[3] += d;
    context->state[4] += e;
    context->state[5] += f;
    context->state[6] += g;
    context->state[7] += h;
}

}  // namespace

void Sha256Init(Sha256Context* context) {
    context->total[0] = 0;
    context->total[1] = 0;
    std::memcpy(context->state, kInitialHash, sizeof kInitialHash);
}

void Sha256Update(Sha256Context* context, const unsigned char* data, uint32_t length) {
    if (length == 0) return;
    uint32_t used = context->total[0] & 0x3F;
    context->total[0] += length;
    if (context->total[0] < length) ++context->total[1];

    if (used != 0 && length >= 64 - used) {
        const uint32_t fill = 64 - used;
        std::memcpy(context->buffer + used, data, fill);
        Sha256Transform(context, context->buffer);
        data += fill;
        length -= fill;
        used = 0;
    }
    for (; length >= 64; data += 64, length -= 64) Sha256Transform(context, data);
    if (length > 0) std::memcpy(context->buffer + used, data, length);
}

void Sha256Final(Sha256Context* context, unsigned char digest[32]) {
    // The bit count is taken before the padding changes the byte count.
    unsigned char length[8];
    StoreBigEndian((context->total[1] << 3) | (context->total[0] >> 29), length);
    StoreBigEndian(context->total[0] << 3, length + 4);

    static constexpr unsigned char kPadding[64] = {0x80};
    const uint32_t used = context->total[0] & 0x3F;
    const uint32_t padding = used < 56 ? 56 - used : 120 - used;
    Sha256Update(context, kPadding, padding);
    Sha256Update(context, length, 8);

    for (int i = 0; i < 8; ++i) StoreBigEndian(context->state[i], digest + 4 * i);
}

void Sha256Digest(const void* data, int length, unsigned char digest[32]) {
    Sha256Context context;
    Sha256Init(&context);
    if (length > 0) {
        Sha256Update(&context, static_cast<const unsigned char*>(data),
                     static_cast<uint32_t>(length));
    }
    Sha256Final(&context, digest);
}
