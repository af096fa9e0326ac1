#pragma once
// SHA-256 of FIPS 180-4, the library's own so that every program that encrypts
// passwords carries it without a cryptographic library.

#include <cstdint>

struct Sha256Context {
    uint32_t total[2];  // bytes fed so far: low word, high word
    uint32_t state[8];
    unsigned char buffer[64];
};

// Starts a digest: no bytes fed, the standard initial hash words.
void Sha256Init(Sha256Context* context);

// Feeds length bytes; complete 64-byte blocks are compressed, the rest is kept.
void Sha256Update(Sha256Context* context, const unsigned char* data, uint32_t length);

// Pads, compresses the last blocks and writes the 32-byte digest.
void Sha256Final(Sha256Context* context, unsigned char digest[32]);

// The digest of length bytes in one call.
void Sha256Digest(const void* data, int length, unsigned char digest[32]);
