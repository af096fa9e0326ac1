// Throughput of our SHA-256 and AES-256 next to OpenSSL's on the same data.

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <benchmark/benchmark.h>

#include <vector>

#include "util/aes256.h"
#include "util/sha256.h"

namespace {

// Runs each algorithm in two implementations over identical input, with the size taken from the
// benchmark argument, so the byte rates can be compared directly. Input and output buffers are
// made before the loop, which keeps allocation out of the timing. The input is a fixed pattern
// that starts 17, 148, 23, since the third value, 279, is cut to a byte.
std::vector<unsigned char> Data(size_t size) {
    std::vector<unsigned char> data(size);
    for (size_t i = 0; i < size; ++i) data[i] = static_cast<unsigned char>(i * 131 + 17);
    return data;
}

// Both AES benchmarks share this key and the IV below, so they do the same encryption.
const unsigned char kKey[32] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
const unsigned char kIv[16] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};

void Sha256Ours(benchmark::State& state) {
    const auto data = Data(static_cast<size_t>(state.range(0)));
    unsigned char digest[32];
    for (auto _ : state) {
        Sha256Digest(data.data(), static_cast<int>(data.size()), digest);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void Sha256OpenSsl(benchmark::State& state) {
    const auto data = Data(static_cast<size_t>(state.range(0)));
    unsigned char digest[32];
    for (auto _ : state) {
        SHA256(data.data(), data.size(), digest);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// The length passed is one block short: our block rule adds one.
void Aes256CbcOurs(benchmark::State& state) {
    const auto data = Data(static_cast<size_t>(state.range(0)));
    std::vector<unsigned char> out(data.size());
    for (auto _ : state) {
        // For the argument 64 the length passed is 48 while the output buffer keeps its full 64
        // bytes, room for the added block.
        if (!Aes256Crypt(data.data(), static_cast<int64_t>(data.size()) - 16, out.data(),
                         out.size(), kKey, kIv, kAes256EncryptCbc)) {
            // SkipWithError marks the run as failed but doesn't leave the loop, so the break has
            // to follow.
            state.SkipWithError("Aes256Crypt refused the buffers");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void Aes256CbcOpenSsl(benchmark::State& state) {
    const auto data = Data(static_cast<size_t>(state.range(0)));
    std::vector<unsigned char> out(data.size());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    for (auto _ : state) {
        int written = 0;
        // Starting anew in each pass resets the chaining to kIv and puts the key setup inside the
        // timing.
        EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, kKey, kIv);
        // With padding off and whole 16-byte blocks, the update call alone writes all the
        // ciphertext, 64 bytes for 64, so no final call is needed.
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        EVP_EncryptUpdate(ctx, out.data(), &written, data.data(), static_cast<int>(data.size()));
        benchmark::DoNotOptimize(out.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// A password's size and a large buffer.
BENCHMARK(Sha256Ours)->Arg(64)->Arg(1 << 20);
BENCHMARK(Sha256OpenSsl)->Arg(64)->Arg(1 << 20);
// AES sizes must stay multiples of 16: 64 is 4 blocks and 1 << 20 is 65,536.
BENCHMARK(Aes256CbcOurs)->Arg(64)->Arg(1 << 20);
BENCHMARK(Aes256CbcOpenSsl)->Arg(64)->Arg(1 << 20);

}  // namespace
