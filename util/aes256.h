#pragma once
// AES with 256-bit keys (FIPS-197), the library's own so that every program that
// encrypts passwords carries it without a cryptographic library.

#include <cstddef>
#include <cstdint>

struct Aes256Context {
    uint32_t encryptKeys[64];  // 60 used; the schedule is computed in groups of eight
    uint32_t decryptKeys[64];  // equivalent inverse cipher schedule
    int rounds;
};

// Aes256Crypt modes.
enum : unsigned int {
    kAes256EncryptEcb = 0,
    kAes256EncryptCbc = 1,
    kAes256DecryptEcb = 2,
    kAes256DecryptCbc = 3,
};

// Bytes that Aes256Crypt reads and writes for a length: floor(length / 16) + 1
// blocks, none for a negative length. Callers pass the length before padding.
size_t Aes256CryptSize(int64_t length);

// Processes Aes256CryptSize(length) bytes of input into output in the given mode
// with the key and the 16-byte IV (CBC only; never written). The input must hold
// that many bytes too; input and output are separate buffers. Returns false, with
// the output untouched, when the mode is unknown or outputCapacity is too small.
[[nodiscard]] bool Aes256Crypt(const unsigned char* input, int64_t length, unsigned char* output,
                               size_t outputCapacity, const unsigned char key[32],
                               const unsigned char iv[16], unsigned int mode);

// Key expansion for a 256-bit key plus the decryption schedule.
void Aes256SetKey(Aes256Context* context, const unsigned char key[32]);

void Aes256EncryptBlock(const Aes256Context* context, const unsigned char input[16],
                        unsigned char output[16]);
void Aes256DecryptBlock(const Aes256Context* context, const unsigned char input[16],
                        unsigned char output[16]);
