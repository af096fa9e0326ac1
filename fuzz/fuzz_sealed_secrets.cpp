// Any bytes as the secrets of a job, both as the box itself and as what a box sealed to the
// filter's key holds: the record takes them only when they fill nothing but its blank secrets,
// and is otherwise left as it was.
#include <openssl/evp.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/model/defaults.h"
#include "core/model/sealed_secrets.h"
#include "core/model/sealed_secrets_test_util.h"
#include "core/model/secrets.h"
#include "util/sealed_box.h"

namespace {

constexpr char kOwner[] = "ann";
constexpr std::int64_t kNow = 1'800'000'000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TvKey const key(EVP_PKEY_Q_keygen(nullptr, nullptr, "X25519"));
    static PdCoreData const blank = [] {
        PdCoreData record = PdGetCoreDefaults();
        PdBlankSecrets(record);
        return record;
    }();
    std::string_view const bytes(reinterpret_cast<char const*>(data), size);
    // The bytes as a box, as a box's whole content, and as the runs of a box bound to this job.
    std::string const binding = sealed_secrets_test::BindingOf(blank, kOwner, kNow);
    for (std::string const& box : {std::string(bytes), TvSealBox(key.get(), bytes),
                                   TvSealBox(key.get(), binding + std::string(bytes))}) {
        PdCoreData record = blank;
        bool const opened =
            PdOpenSecrets(record, box, key.get(), kOwner, kNow) == PdOpenedSecrets_e::Opened;
        PdCoreData check = record;
        PdBlankSecrets(check);
        if (std::memcmp(&check, &blank, sizeof blank) != 0) std::abort();
        if (!opened && std::memcmp(&record, &blank, sizeof blank) != 0) std::abort();
    }
    return 0;
}
