#pragma once
// Sealing bytes to a key pair's public half so that only the holder of the private half can
// read them: an X25519 exchange with a new key pair per seal, HKDF-SHA256 over the shared
// secret and both public keys, and ChaCha20-Poly1305 (OpenSSL). A sealed box is the sender's
// 32-byte public key, the ciphertext and the 16-byte tag; it cannot be changed unnoticed.
//
// The driver's key pair is made at install: the private key (PEM) readable only by root and
// the print system's group, the public key (PEM) by everyone, both beside the driver's
// configuration.

#include <openssl/types.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

struct TvKeyDeleter {
    void operator()(EVP_PKEY* key) const;
};
using TvKey = std::unique_ptr<EVP_PKEY, TvKeyDeleter>;

inline constexpr std::size_t kTvSealedBoxOverhead = 32 + 16;

// The files: $CORVALITH_SECRETS_KEY_FILE and $CORVALITH_SECRETS_PUBLIC_KEY_FILE when set,
// otherwise the installed ones.
std::string TvSecretsKeyFilePath();
std::string TvSecretsPublicKeyFilePath();

// The X25519 key in the PEM file, opened without blocking and without following a link; null
// when it cannot be read, is no regular file or is of another kind, and a private key also
// when its file is not root's, lp's or this process's user's or other users may reach it, as
// ssh refuses such a key (`exposed` is then set).
TvKey TvLoadPrivateKey(std::string const& path, bool* exposed = nullptr);
TvKey TvLoadPublicKey(std::string const& path);
// Why a private key's file is not used (no regular file, another user's, open to other users,
// naming its owner or permissions); empty for a file that may be used.
std::string TvPrivateKeyExposure(std::string const& path);

// Sets OpenSSL up for a process that uses it for nothing but opening or sealing boxes: no
// configuration file, no legacy tables of every cipher and digest name, no clean-up at exit;
// the fetches a box needs stay. Spares a short-lived process about a third of OpenSSL's
// start-up. Call before any other OpenSSL call of the process.
void TvUseCryptoForSealedBoxesOnly();

inline constexpr std::size_t kTvSha256Size = 32;

// The SHA-256 digest of the bytes, for what a box is bound to; false when libcrypto cannot be
// had.
[[nodiscard]] bool TvSealedBoxDigest(std::string_view bytes,
                                     std::array<unsigned char, kTvSha256Size>& digest);

// The box holding `plain` for the public key; empty when sealing fails.
std::string TvSealBox(EVP_PKEY* publicKey, std::string_view plain);
// The bytes the box holds; false, `plain` untouched, for a box that was changed, is cut or was
// sealed to another key.
[[nodiscard]] bool TvOpenSealedBox(EVP_PKEY* privateKey, std::string_view box, std::string& plain);
