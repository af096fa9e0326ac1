#pragma once
// The secrets of a record that travels where others can read it (a job's options): sealed to
// the filter's key (util/sealed_box.h) apart from the record, which carries them blank. The
// secrets are the bytes PdBlankSecrets changes in the settings the job sends, so the two never
// disagree on what is secret.
//
// A box is bound to its job: sealed with the secrets are the job owner's user name, the
// SHA-256 digest of the blanked record and the time of sealing, and it opens only for that
// owner, that record and within kPdSealedSecretsLifetime. A box copied into another user's job
// or beside other settings is worth nothing.

#include <openssl/types.h>

#include <cstdint>
#include <string>
#include <string_view>

class PdCoreData;

// How long after sealing a box still opens, in seconds: a week covers a job held in the queue
// until a later shift, the night or the weekend (CUPS's job-hold-until), or queued behind a
// printer stopped over a long weekend; the record itself holds no setting that delays
// printing.
inline constexpr std::int64_t kPdSealedSecretsLifetime = 7 * 24 * 60 * 60;
// How far ahead of the filter's clock a box may be dated: a client's clock a little ahead.
inline constexpr std::int64_t kPdSealedSecretsClockSkew = 5 * 60;

// The secrets the record's job carries (PdJobCarriedSecrets: typed, and sent by its lines) with
// the job's owner and the sealing time (seconds since the epoch), sealed to the public key;
// empty when the job carries none or sealing fails. A secret typed but not sent stays out, so
// that a box is the witness of a job that must not print without it. The record is left as it
// is.
std::string PdSealSecrets(PdCoreData const& record, EVP_PKEY* publicKey, std::string_view owner,
                          std::int64_t sealedAt);

enum class PdOpenedSecrets_e {
    Opened,       // the secrets are back in the record
    NotOpened,    // changed, cut, sealed to another key, or holding more than blank secrets
    OtherOwner,   // sealed for another user's job
    OtherRecord,  // sealed beside other settings
    OutOfTime,    // sealed longer ago than the lifetime allows, or dated ahead
};

// Puts the secrets of the box back into the record, which carries them blank, when the box
// opens with the private key and was sealed for `owner`, this record and within its time bound
// at `now`; otherwise the record is left untouched.
[[nodiscard]] PdOpenedSecrets_e PdOpenSecrets(PdCoreData& record, std::string_view box,
                                              EVP_PKEY* privateKey, std::string_view owner,
                                              std::int64_t now);
