#pragma once
// Key pairs for tests of sealed boxes: made in memory, and written as PEM files like the ones
// an install makes.

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "util/sealed_box.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"

namespace sealed_box_test {

inline TvKey NewKey(char const* type = "X25519") {
    return TvKey(EVP_PKEY_Q_keygen(nullptr, nullptr, type));
}

// Writes the private key to `privatePath`, readable by its owner and group as an install
// leaves it, and its public half to `publicPath`.
[[nodiscard]] inline bool WriteKeyFiles(EVP_PKEY* key, std::string const& privatePath,
                                        std::string const& publicPath) {
    std::FILE* own = std::fopen(privatePath.c_str(), "wb");
    if (own == nullptr) return false;
    bool ok = ::fchmod(fileno(own), 0640) == 0;
    ok = PEM_write_PrivateKey(own, key, nullptr, nullptr, 0, nullptr, nullptr) == 1 && ok;
    ok = std::fclose(own) == 0 && ok;
    std::FILE* shared = std::fopen(publicPath.c_str(), "wb");
    if (shared == nullptr) return false;
    ok = PEM_write_PUBKEY(shared, key) == 1 && ok;
    return std::fclose(shared) == 0 && ok;
}

// A key pair in files of a temporary folder that the driver's programs use while it lives
// (CORVALITH_SECRETS_KEY_FILE, CORVALITH_SECRETS_PUBLIC_KEY_FILE).
class ScopedKeyFiles {
public:
    explicit ScopedKeyFiles(std::string const& name)
        : m_tmp(name), m_dir(m_tmp.Path()), key(NewKey()) {
        privatePath = (m_dir / "key.pem").string();
        publicPath = (m_dir / "key.pub.pem").string();
        // Tests that go on without the files would test a missing key.
        if (!WriteKeyFiles(key.get(), privatePath, publicPath))
            throw std::runtime_error("cannot write the key files in " + m_dir.string());
        m_privateFile.emplace("CORVALITH_SECRETS_KEY_FILE", privatePath);
        m_publicFile.emplace("CORVALITH_SECRETS_PUBLIC_KEY_FILE", publicPath);
    }
    ScopedKeyFiles(ScopedKeyFiles const&) = delete;
    ScopedKeyFiles& operator=(ScopedKeyFiles const&) = delete;

private:
    TvTestTempDir m_tmp;
    std::filesystem::path m_dir;
    // The test environment's key files come back when the pair goes.
    std::optional<TvTestScopedEnv> m_privateFile;
    std::optional<TvTestScopedEnv> m_publicFile;

public:
    TvKey key;
    std::string privatePath;
    std::string publicPath;
};

}  // namespace sealed_box_test
