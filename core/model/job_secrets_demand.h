#pragma once
// Which of a job's settings the printer cannot serve without the job's secrets: those whose
// printer-job lines carry a password or a login.

#include <span>
#include <string>

class PdCoreData;

// Whether the record asks for secure print, user authentication by password, a relay-server
// login or account tracking; a public user sends no password and asks for none.
bool PdJobAsksForSecrets(PdCoreData const& record);

// Whether the record asks for secure print and holds no password for it: the printer would keep
// the job under an empty PIN, which no user can type.
bool PdSecurePrintLacksPassword(PdCoreData const& record);

// Whether the record asks for user authentication by the printer or a server (a named user, not
// the public one) and holds no password for it, which the printer would refuse.
bool PdUserAuthenticationLacksPassword(PdCoreData const& record);

// The secrets that the printer-job lines send.
enum class PdJobSecret_e : unsigned char { kSecurePrintPin, kLoginPassword };

// Which settings need which secret: whether a record asks for the secret without carrying it,
// and that in words.
struct PdSecretDemand {
    PdJobSecret_e secret;
    bool (*lacks)(PdCoreData const& record);
    char const* what;  // "Secure Print, but they carry no Secure Print password (PIN)"
};

// The one table, in the order every route asks for the secrets.
std::span<PdSecretDemand const> PdSecretDemands();

// The first row whose secret the record asks for and does not carry; null when it carries what
// it asks for.
PdSecretDemand const* PdJobLackedSecret(PdCoreData const& record);

// Why a job of such a record does not go, and what to do: "its settings ask for <what>; type it
// in the driver's settings, then print it again".
std::string PdLackedSecretText(PdSecretDemand const& lacked);
