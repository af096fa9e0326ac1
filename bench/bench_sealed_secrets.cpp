// Sealing the secrets of one record to the filter's key, bound to the job's owner, record and
// time (what the extension does per job), and opening them again (what the filter does): a
// password, a PIN and a relay-server login.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/model/relay_server_settings.h"
#include "core/model/sealed_secrets.h"
#include "core/model/secrets.h"
#include "util/sealed_box.h"

namespace {

PdCoreData RecordWithSecrets() {
    PdCoreData record = PdGetCoreDefaults();
    // Sent as a relay job on hold: the box holds only what the job sends.
    record.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
    record.Member<DtWaitModePassword>().SetVal("739154");
    record.Member<DtUserAuthenticationPublic>().Set(PdUserAuthenticationPublic_e::kFalse);
    record.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kRelayServer);
    PdAuthServerControl user;
    std::memset(&user, 0, sizeof user);
    user.type = PdAuthControlType_Text;
    std::strncpy(user.id, "user", sizeof user.id - 1);
    user.SetTextValue("relay-user-Zq8");
    PdCoreDataMember const& relay = PdGetCoreDataMember<DtRelayServerSettings>();
    // One short login always fits.
    static_cast<void>(
        PdEncodeRelayServerSettings({user}, PdGetMemberBytes(record, relay), relay.size));
    return record;
}

constexpr char kOwner[] = "ann";
constexpr std::int64_t kSealedAt = 1'800'000'000;

TvKey const& Key() {
    static TvKey const key(EVP_PKEY_Q_keygen(nullptr, nullptr, "X25519"));
    return key;
}

void BM_SealSecrets(benchmark::State& state) {
    PdCoreData const record = RecordWithSecrets();
    for (auto _ : state)
        benchmark::DoNotOptimize(PdSealSecrets(record, Key().get(), kOwner, kSealedAt));
}
BENCHMARK(BM_SealSecrets)->Unit(benchmark::kMicrosecond);

void BM_OpenSecrets(benchmark::State& state) {
    PdCoreData const record = RecordWithSecrets();
    PdCoreData blank = record;
    PdBlankSecrets(blank);
    std::string const box = PdSealSecrets(record, Key().get(), kOwner, kSealedAt);
    for (auto _ : state) {
        PdCoreData opened = blank;
        if (PdOpenSecrets(opened, box, Key().get(), kOwner, kSealedAt) != PdOpenedSecrets_e::Opened)
            state.SkipWithError("the box did not open");
        benchmark::DoNotOptimize(opened);
    }
}
BENCHMARK(BM_OpenSecrets)->Unit(benchmark::kMicrosecond);

}  // namespace
