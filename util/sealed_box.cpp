/*
 * Seals a text so that only the holder of an X25519 private key can open it, and loads the PEM
 * keys for that. A box is the sender's one-time public key, the ChaCha20-Poly1305 ciphertext and
 * the tag. Sealing and opening both go through DeriveKey, which turns the shared secret into the
 * AEAD key and nonce, so neither is stored in the box. OpenSSL is reached through a library table
 * that may be absent, so each path must find it before using Crypto().
 */
#include "util/sealed_box.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

#include "util/crypto_library.h"
#include "util/key_file.h"

namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// Goes into the key derivation, so boxes sealed under one text cannot be opened under another.
constexpr char kInfo[] = "corvalith sealed box 1";
// A PEM key file is short: a longer one is none, and is not read.
constexpr off_t kMaxKeyFileSize = 4096;

using RawKey = std::array<unsigned char, kKeySize>;

// Only reached once a public function has found the library.
TvCryptoLibrary const& Crypto() { return *TvGetCryptoLibrary(); }

// These deleters let a context be freed on every return path, through the same library table that
// made it.
struct PkeyContextDeleter {
    void operator()(EVP_PKEY_CTX* context) const { Crypto().EVP_PKEY_CTX_free(context); }
};
using PkeyContext = std::unique_ptr<EVP_PKEY_CTX, PkeyContextDeleter>;
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { Crypto().EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// Cleared when it goes.
struct Secret {
    // Holds 44 bytes: the AEAD key in the first 32 and the nonce in the last 12. DeriveKey also
    // uses the type for the 32-byte shared secret, for the sake of the wipe.
    std::array<unsigned char, kKeySize + kNonceSize> bytes{};
    ~Secret() { explicit_bzero(bytes.data(), bytes.size()); }
};

// Sealing and opening call this before other library functions: it answers false for a null key, a
// missing library or another key type, and tests the library before Crypto() dereferences it.
bool IsX25519(EVP_PKEY const* key) {
    return key != nullptr && TvGetCryptoLibrary() != nullptr &&
           Crypto().EVP_PKEY_is_a(key, "X25519") == 1;
}

bool RawPublicKey(EVP_PKEY const* key, RawKey& raw) {
    // Passes the buffer size in and gets the written size back, so a key of another length is
    // refused.
    std::size_t length = raw.size();
    return Crypto().EVP_PKEY_get_raw_public_key(key, raw.data(), &length) == 1 &&
           length == raw.size();
}

// The AEAD key and nonce from our private key and the peer's public one; the box's sender
// key comes first in the salt, the recipient's second.
bool DeriveKey(EVP_PKEY* own, EVP_PKEY* peer, RawKey const& sender, RawKey const& recipient,
               Secret& key) {
    // Wiped on each return below, failures included.
    Secret shared;
    std::size_t sharedLength = kKeySize;
    PkeyContext exchange(Crypto().EVP_PKEY_CTX_new(own, nullptr));
    if (!exchange || Crypto().EVP_PKEY_derive_init(exchange.get()) != 1 ||
        Crypto().EVP_PKEY_derive_set_peer(exchange.get(), peer) != 1 ||
        Crypto().EVP_PKEY_derive(exchange.get(), shared.bytes.data(), &sharedLength) != 1 ||
        sharedLength != kKeySize)
        return false;
    // The salt is ordered by role, not by whose key is whose: the sealing side owns the sender key
    // and the opening side the recipient key, yet both must build the same 64 bytes to reach the
    // same AEAD key.
    std::array<unsigned char, 2 * kKeySize> salt{};
    std::copy(sender.begin(), sender.end(), salt.begin());
    std::copy(recipient.begin(), recipient.end(), salt.begin() + kKeySize);
    PkeyContext kdf(Crypto().EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr));
    std::size_t keyLength = key.bytes.size();
    // The && chain stops at the first step that fails. One derivation fills all 44 bytes, so the
    // key and the nonce come from the same secret. The info length leaves out the terminating
    // zero.
    return kdf && Crypto().EVP_PKEY_derive_init(kdf.get()) == 1 &&
           Crypto().EVP_PKEY_CTX_set_hkdf_md(kdf.get(), Crypto().EVP_sha256()) == 1 &&
           Crypto().EVP_PKEY_CTX_set1_hkdf_salt(kdf.get(), salt.data(),
                                                static_cast<int>(salt.size())) == 1 &&
           Crypto().EVP_PKEY_CTX_set1_hkdf_key(kdf.get(), shared.bytes.data(),
                                               static_cast<int>(kKeySize)) == 1 &&
           Crypto().EVP_PKEY_CTX_add1_hkdf_info(kdf.get(),
                                                reinterpret_cast<unsigned char const*>(kInfo),
                                                static_cast<int>(sizeof kInfo - 1)) == 1 &&
           Crypto().EVP_PKEY_derive(kdf.get(), key.bytes.data(), &keyLength) == 1 &&
           keyLength == key.bytes.size();
}

// The DER forms OpenSSL writes for an X25519 key, PKCS#8 and SubjectPublicKeyInfo: a fixed
// header, then the 32 raw bytes. Making the key from those bytes spares the job the general
// decoder, which costs about ten million instructions to find the format.
constexpr unsigned char kPrivateHeader[] = {0x30, 0x2e, 0x02, 0x01, 0x00, 0x30, 0x05, 0x06,
                                            0x03, 0x2b, 0x65, 0x6e, 0x04, 0x22, 0x04, 0x20};
constexpr unsigned char kPublicHeader[] = {0x30, 0x2a, 0x30, 0x05, 0x06, 0x03,
                                           0x2b, 0x65, 0x6e, 0x03, 0x21, 0x00};

// Owns what PEM_read allocates. The data may be a private key, so it is cleared as it is freed,
// which needs the length; members still null are fine, as OpenSSL's free functions ignore null.
struct PemBlock {
    char* name = nullptr;
    char* header = nullptr;
    unsigned char* data = nullptr;
    long length = 0;
    ~PemBlock() {
        Crypto().CRYPTO_free(name, OPENSSL_FILE, OPENSSL_LINE);
        Crypto().CRYPTO_free(header, OPENSSL_FILE, OPENSSL_LINE);
        Crypto().CRYPTO_clear_free(data, static_cast<std::size_t>(length), OPENSSL_FILE,
                                   OPENSSL_LINE);
    }
};

// Why a private key's file is not to be trusted: not a plain file of its own, someone else's
// than root's, the print system's user's (lp) or this process's, or open to other users; empty
// when it may be used.
std::string KeyFileFault(std::string const& path, struct stat const& info) {
    // The type is tested first, because the owner and permissions of a link or a device say
    // nothing about a key's content.
    if (!S_ISREG(info.st_mode)) return "the private key " + path + " is not a regular file";
    // Without an lp account this is null, and only root and the process's own user are accepted.
    passwd const* const lp = ::getpwnam("lp");
    bool const trusted = info.st_uid == 0 || info.st_uid == ::geteuid() ||
                         (lp != nullptr && info.st_uid == lp->pw_uid);
    if (!trusted)
        return "the private key " + path + " belongs to user " + std::to_string(info.st_uid) +
               ", not to root or lp";
    // Only the bits for other users count: 0640 passes, and 0644 is refused with "0644" in the
    // message. Group access is allowed.
    if ((info.st_mode & S_IRWXO) == 0) return {};
    char text[64];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    return "the private key " + path + " is open to other users (permissions " + text + ")";
}

// The key of the PEM file; a private key also only when its file may be trusted, `exposed`
// telling when that was the reason. A FIFO or a device at the path is not waited on, nor a link
// followed.
TvKey LoadKey(std::string const& path, bool isPrivate, bool* exposed = nullptr) {
    // Set before the first return, so the caller's flag is defined on every path.
    if (exposed != nullptr) *exposed = false;
    if (TvGetCryptoLibrary() == nullptr) return nullptr;
    struct stat info {};
    TvKeyFileFault_e fault = TvKeyFileFault_e::None;
    std::FILE* const file = TvOpenKeyFile(path, O_NOFOLLOW, info, fault);
    // The open may fail because the file belongs to someone else, for example with permissions
    // 0600. lstat needs no right to read the file, so TvPrivateKeyExposure can still tell that its
    // owner is the reason.
    if (file == nullptr) {
        // A link at the path opens nothing, but says why.
        if (exposed != nullptr)
            *exposed = isPrivate && fault != TvKeyFileFault_e::NotRegular &&
                       !TvPrivateKeyExposure(path).empty();
        return nullptr;
    }
    if (info.st_size > kMaxKeyFileSize) {
        std::fclose(file);
        return nullptr;
    }
    PemBlock block;
    int const read =
        Crypto().PEM_read(file, &block.name, &block.header, &block.data, &block.length);
    std::fclose(file);
    std::span<unsigned char const> const expected =
        isPrivate ? std::span<unsigned char const>(kPrivateHeader)
                  : std::span<unsigned char const>(kPublicHeader);
    // The order matters: the name is only set after a successful read, and the length is checked
    // before the header bytes are compared. The whole block must be 48 bytes for a private key (16
    // + 32) or 44 for a public one (12 + 32). An encrypted key carries another PEM name and is
    // refused.
    if (read != 1 || std::strcmp(block.name, isPrivate ? "PRIVATE KEY" : "PUBLIC KEY") != 0 ||
        block.length != static_cast<long>(expected.size() + kKeySize) ||
        !std::equal(expected.begin(), expected.end(), block.data))
        return nullptr;
    // Comes after the content checks, so here `exposed` is set only for a file that does hold a
    // private key; a malformed file open to everyone just gives no key.
    if (isPrivate && !KeyFileFault(path, info).empty()) {
        if (exposed != nullptr) *exposed = true;
        return nullptr;
    }
    unsigned char const* const raw = block.data + expected.size();
    return TvKey(
        isPrivate ? Crypto().EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, raw, kKeySize)
                  : Crypto().EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, raw, kKeySize));
}

std::string PathSetting(char const* variable, char const* installed) {
    // An empty variable counts as unset, so the installed path is used.
    char const* path = std::getenv(variable);
    return path != nullptr && *path != '\0' ? path : installed;
}

}  // namespace

// A key made in this code exists only after the library was found, so Crypto() is valid here.
void TvKeyDeleter::operator()(EVP_PKEY* key) const { Crypto().EVP_PKEY_free(key); }

std::string TvSecretsKeyFilePath() {
    return PathSetting("CORVALITH_SECRETS_KEY_FILE", CORVALITH_SECRETS_KEY_FILE);
}

std::string TvSecretsPublicKeyFilePath() {
    return PathSetting("CORVALITH_SECRETS_PUBLIC_KEY_FILE", CORVALITH_SECRETS_PUBLIC_KEY_FILE);
}

// Must run before other use of the library: OpenSSL initialises itself on first need, and these
// options only hold back steps not yet taken. They skip the configuration file, the tables of all
// ciphers and digests, and the cleanup at exit.
void TvUseCryptoForSealedBoxesOnly() {
    if (TvGetCryptoLibrary() == nullptr) return;
    Crypto().OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG | OPENSSL_INIT_NO_ADD_ALL_CIPHERS |
                                     OPENSSL_INIT_NO_ADD_ALL_DIGESTS | OPENSSL_INIT_NO_ATEXIT,
                                 nullptr);
}

TvKey TvLoadPrivateKey(std::string const& path, bool* exposed) {
    return LoadKey(path, true, exposed);
}

std::string TvPrivateKeyExposure(std::string const& path) {
    struct stat info {};
    // lstat looks at a link itself, not its target, so a link is reported as no regular file. A
    // path that cannot be examined gives an empty text, the same as a file without a fault.
    if (::lstat(path.c_str(), &info) != 0) return {};
    std::string const fault = KeyFileFault(path, info);
    if (fault.empty()) return {};
    return fault +
           " and is not used: it must be a file of root's or lp's that only its owner "
           "and group may read";
}

TvKey TvLoadPublicKey(std::string const& path) { return LoadKey(path, false); }

bool TvSealedBoxDigest(std::string_view bytes, std::array<unsigned char, kTvSha256Size>& digest) {
    unsigned int length = 0;
    // The library test must come first in the chain, as Crypto() dereferences the table.
    return TvGetCryptoLibrary() != nullptr &&
           Crypto().EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length,
                               Crypto().EVP_sha256(), nullptr) == 1 &&
           length == digest.size();
}

std::string TvSealBox(EVP_PKEY* publicKey, std::string_view plain) {
    RawKey recipient{};
    RawKey sender{};
    // Failure is the empty string, which cannot be mistaken for a box: even an empty text seals to
    // 48 bytes.
    if (!IsX25519(publicKey) || !RawPublicKey(publicKey, recipient)) return {};
    // A new key pair for each box, so sealing the same text twice gives different boxes, and the
    // derived key and nonce are not used again. The private half goes with `own` at return.
    TvKey const own(Crypto().EVP_PKEY_Q_keygen(nullptr, nullptr, "X25519"));
    Secret key;
    if (!own || !RawPublicKey(own.get(), sender) ||
        !DeriveKey(own.get(), publicKey, sender, recipient, key))
        return {};
    std::string box(sender.begin(), sender.end());
    // The size is final before `out` is taken, as a later resize could move the buffer. A 5-byte
    // text gives 53 bytes: sender key at 0 to 31, ciphertext at 32 to 36, tag at 37 to 52.
    box.resize(kKeySize + plain.size() + kTagSize);
    auto* out = reinterpret_cast<unsigned char*>(box.data()) + kKeySize;
    CipherContext cipher(Crypto().EVP_CIPHER_CTX_new());
    int written = 0;
    int finished = 0;
    // The tag can be fetched only after EVP_EncryptFinal_ex. The cipher adds no padding, so the
    // ciphertext must be as long as the text, which the size test confirms before the tag is
    // written behind it.
    bool const ok =
        cipher &&
        Crypto().EVP_EncryptInit_ex(cipher.get(), Crypto().EVP_chacha20_poly1305(), nullptr,
                                    key.bytes.data(), key.bytes.data() + kKeySize) == 1 &&
        Crypto().EVP_EncryptUpdate(cipher.get(), out, &written,
                                   reinterpret_cast<unsigned char const*>(plain.data()),
                                   static_cast<int>(plain.size())) == 1 &&
        Crypto().EVP_EncryptFinal_ex(cipher.get(), out + written, &finished) == 1 &&
        static_cast<std::size_t>(written + finished) == plain.size() &&
        Crypto().EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_AEAD_GET_TAG,
                                     static_cast<int>(kTagSize), out + plain.size()) == 1;
    if (!ok) {
        explicit_bzero(box.data(), box.size());
        return {};
    }
    return box;
}

bool TvOpenSealedBox(EVP_PKEY* privateKey, std::string_view box, std::string& plain) {
    RawKey recipient{};
    RawKey sender{};
    // The size test guards what follows: the copy of the first 32 bytes stays inside the box, and
    // the subtraction for the text length cannot wrap below zero.
    if (box.size() < kTvSealedBoxOverhead || !IsX25519(privateKey) ||
        !RawPublicKey(privateKey, recipient))
        return false;
    std::copy(box.begin(), box.begin() + kKeySize, sender.begin());
    TvKey const peer(Crypto().EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, sender.data(),
                                                          sender.size()));
    Secret key;
    // The roles swap here: our own key is the recipient's, and the peer is the sender named in the
    // box. The salt arguments still go in as sender, then recipient.
    if (!peer || !DeriveKey(privateKey, peer.get(), sender, recipient, key)) return false;
    std::size_t const length = box.size() - kTvSealedBoxOverhead;
    auto const* in = reinterpret_cast<unsigned char const*>(box.data()) + kKeySize;
    std::string opened(length, '\0');
    auto* out = reinterpret_cast<unsigned char*>(opened.data());
    // A copy, because the control call takes a pointer to data it could change, while the box is
    // read-only.
    std::array<unsigned char, kTagSize> tag{};
    std::copy(in + length, in + length + kTagSize, tag.begin());
    CipherContext cipher(Crypto().EVP_CIPHER_CTX_new());
    int written = 0;
    int finished = 0;
    // EVP_DecryptUpdate writes text that is not yet verified; EVP_DecryptFinal_ex compares the
    // tag, so the tag must be set before it. A changed byte in the ciphertext or the tag makes
    // that last call fail.
    bool const ok =
        cipher &&
        Crypto().EVP_DecryptInit_ex(cipher.get(), Crypto().EVP_chacha20_poly1305(), nullptr,
                                    key.bytes.data(), key.bytes.data() + kKeySize) == 1 &&
        Crypto().EVP_DecryptUpdate(cipher.get(), out, &written, in, static_cast<int>(length)) ==
            1 &&
        Crypto().EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_AEAD_SET_TAG,
                                     static_cast<int>(kTagSize), tag.data()) == 1 &&
        Crypto().EVP_DecryptFinal_ex(cipher.get(), out + written, &finished) == 1 &&
        static_cast<std::size_t>(written + finished) == length;
    // The unverified text is wiped, and the caller's `plain` keeps what it held, since it is
    // assigned only on success.
    if (!ok) {
        explicit_bzero(opened.data(), opened.size());
        return false;
    }
    plain = std::move(opened);
    return true;
}
