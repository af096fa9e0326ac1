#pragma once
// The secrets of a record that travels where others can read it (a job's options): sealed to
// the filter's key (util/sealed_box.h) apart from the record, which carries them blank. The
// secrets are the bytes PdBlankSecrets changes, so the two never disagree on what is secret.

#include <openssl/types.h>

#include <string>
#include <string_view>

class PdCoreData;

// The record's secret bytes sealed to the public key, as runs of (offset, length, bytes); empty
// when the record has none or sealing fails. The record is left as it is.
std::string PdSealSecrets(PdCoreData const& record, EVP_PKEY* publicKey);
// Puts the secrets of the box back into the record, which carries them blank. False, the record
// untouched, when the box does not open with the private key or would change anything but
// blank secrets.
bool PdOpenSecrets(PdCoreData& record, std::string_view box, EVP_PKEY* privateKey);
