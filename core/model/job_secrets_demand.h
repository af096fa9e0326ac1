#pragma once
// The job's secrets: every setting that the settings table marks Secret, with the setting that
// makes the printer-job lines send it. The filter, corvalith-print, the settings window's OK and
// the plug-in host read this one description to tell whether a job carries a secret (and so
// must not print when the secret cannot be opened or encrypted) and whether it lacks one.

#include <span>
#include <string>
#include <string_view>
#include <vector>

class PdCoreData;
struct PdCoreDataMember;

enum class PdJobSecret_e : unsigned char {
    kAccountTrackPassword,
    kBoxFolderPassword,
    kSecurePrintPin,
    kPdfPassword,
    kLoginPassword,
    kRelayLogin,
};

// How the settings window asks for a secret its record lacks, or asks for every time.
enum class PdSecretPrompt_e : unsigned char {
    kNone,        // like any setting, on its page; a blank one may go
    kPinDialog,   // in the Secure Print prompt that opens as OK closes the window
    kLoginField,  // OK shows its field, on the page of the user's login
};

struct PdJobSecret {
    PdJobSecret_e secret;
    unsigned member;  // the secret setting's index in the settings table
    // What a refusal calls it ("user box folder password").
    char const* name;
    PdSecretPrompt_e prompt;
    // Whether the record's lines send it: the setting that makes it needed.
    bool (*needed)(PdCoreData const& record);
    // What a record that needs it and holds it blank asks for ("Secure Print, but they carry no
    // Secure Print password (PIN)"); null where a blank one may go (a box folder without one).
    char const* demanded;
};

// One row per Secret member, in the order every route asks for the secrets.
std::span<PdJobSecret const> PdJobSecrets();

// The settings table's entry of the row's setting.
PdCoreDataMember const& PdJobSecretMember(PdJobSecret const& secret);

// The row of a member; null for a Plain member, and for a Secret one the description leaves out.
PdJobSecret const* PdFindJobSecret(PdCoreDataMember const& member);

// Whether the record's lines send the Secret member: its row says when; a Secret member without
// a row always, so that a new secret is never dropped unnoticed.
bool PdJobNeedsSecret(PdCoreData const& record, PdCoreDataMember const& member);

// The Secret members the job carries, in record order: needed and typed (not as PdBlankSecrets
// leaves them).
std::vector<PdCoreDataMember const*> PdJobCarriedSecrets(PdCoreData const& record);

// The job option beside the sealed secrets that says, in no secret words, which secrets the box
// holds: their settings' names, comma separated ("OutputMethodFolderNamePassword"). A server
// that cannot open the box learns from it whether the job may print without them.
inline constexpr char kPdCarriedSecretsOption[] = "T_PCL";

// The option's value for the record; empty when it carries no secret.
std::string PdCarriedSecretsText(PdCoreData const& record);

// Whether the record needs the row's secret and holds it blank where that is not allowed.
bool PdJobLacksSecret(PdCoreData const& record, PdJobSecret const& secret);

// The rows whose secrets the record's lines send, typed or blank, in the order of PdJobSecrets.
std::vector<PdJobSecret const*> PdJobSentSecrets(PdCoreData const& record);

// The first row whose secret the record lacks; null when it carries what it asks for.
PdJobSecret const* PdJobLackedSecret(PdCoreData const& record);

// Why a job of such a record does not go, and what to do: "its settings ask for <demanded>; type
// it in the driver's settings, then print it again".
std::string PdLackedSecretText(PdJobSecret const& lacked);
