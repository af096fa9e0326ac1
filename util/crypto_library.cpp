#include "util/crypto_library.h"

#include <dlfcn.h>
#include <openssl/macros.h>
#include <openssl/opensslv.h>

#include "util/address_sanitizer.h"

namespace {

constexpr char kLibrary[] = "libcrypto.so." OPENSSL_MSTR(OPENSSL_VERSION_MAJOR);

// libcrypto binds its references to its own symbols in itself first, not after searching every
// library that libcups brought in: that search cost a job with sealed secrets 5 M instructions.
// The sanitizers' runtime refuses the flag, since it must see every allocation.
#if defined(TV_ADDRESS_SANITIZER)
constexpr int kOwnSymbolsFirst = 0;
#else
constexpr int kOwnSymbolsFirst = RTLD_DEEPBIND;
#endif

bool Open(TvCryptoLibrary& library) {
    // Never closed: keys and contexts it made may live until the process ends.
    void* const handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL | kOwnSymbolsFirst);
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
