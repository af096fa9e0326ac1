#pragma once
// The libcrypto functions that sealed boxes call, from the library opened on the first call: a
// process that opens or seals no box (the filter on a job without secrets) never loads it.

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/pem.h>

#define TV_CRYPTO_FUNCTIONS(X)      \
    X(CRYPTO_free)                  \
    X(CRYPTO_clear_free)            \
    X(OPENSSL_init_crypto)          \
    X(PEM_read)                     \
    X(EVP_CIPHER_CTX_new)           \
    X(EVP_CIPHER_CTX_free)          \
    X(EVP_CIPHER_CTX_ctrl)          \
    X(EVP_chacha20_poly1305)        \
    X(EVP_EncryptInit_ex)           \
    X(EVP_EncryptUpdate)            \
    X(EVP_EncryptFinal_ex)          \
    X(EVP_DecryptInit_ex)           \
    X(EVP_DecryptUpdate)            \
    X(EVP_DecryptFinal_ex)          \
    X(EVP_sha256)                   \
    X(EVP_Digest)                   \
    X(EVP_PKEY_free)                \
    X(EVP_PKEY_is_a)                \
    X(EVP_PKEY_Q_keygen)            \
    X(EVP_PKEY_new_raw_private_key) \
    X(EVP_PKEY_new_raw_public_key)  \
    X(EVP_PKEY_get_raw_public_key)  \
    X(EVP_PKEY_CTX_new)             \
    X(EVP_PKEY_CTX_new_id)          \
    X(EVP_PKEY_CTX_free)            \
    X(EVP_PKEY_derive_init)         \
    X(EVP_PKEY_derive_set_peer)     \
    X(EVP_PKEY_derive)              \
    X(EVP_PKEY_CTX_set_hkdf_md)     \
    X(EVP_PKEY_CTX_set1_hkdf_salt)  \
    X(EVP_PKEY_CTX_set1_hkdf_key)   \
    X(EVP_PKEY_CTX_add1_hkdf_info)

struct TvCryptoLibrary {
#define TV_CRYPTO_POINTER(name) decltype(&::name) name = nullptr;
    TV_CRYPTO_FUNCTIONS(TV_CRYPTO_POINTER)
#undef TV_CRYPTO_POINTER
};

// The functions of the libcrypto the headers name, opened once; null when it cannot be opened
// or lacks one of them.
TvCryptoLibrary const* TvGetCryptoLibrary();
