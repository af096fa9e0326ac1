#include "util/crypto_library.h"

#include <dlfcn.h>
#include <openssl/macros.h>
#include <openssl/opensslv.h>

namespace {

constexpr char sc_sLibrary[] = "libcrypto.so." OPENSSL_MSTR(OPENSSL_VERSION_MAJOR);

bool Open(TvCryptoLibrary& library) {
    // Never closed: keys and contexts it made may live until the process ends.
    void* const handle = dlopen(sc_sLibrary, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return false;
    bool found = true;
#define TV_CRYPTO_LOOKUP(name)                                                \
    library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
    found = found && library.name != nullptr;
    TV_CRYPTO_FUNCTIONS(TV_CRYPTO_LOOKUP)
#undef TV_CRYPTO_LOOKUP
    return found;
}

}  // namespace

TvCryptoLibrary const* TvGetCryptoLibrary() {
    static TvCryptoLibrary s_library;
    static bool const s_bOpened = Open(s_library);
    return s_bOpened ? &s_library : nullptr;
}
