/*
 * Answers which secrets a job's settings send, which of them are typed and which are missing, all
 * from one constant table. Each row ties a settings-table member to a predicate over the record,
 * so the queries call needed() instead of testing settings themselves. Carried secrets come out in
 * settings-table order, while sent and lacked ones follow the row order. No state is kept and the
 * record is only read; whether a secret is blank is left to PdSecretIsBlank.
 */
#include "core/model/job_secrets_demand.h"

#include <algorithm>

#include "core/model/core_data.h"
#include "core/model/core_data_members.h"
#include "core/model/secrets.h"

namespace {

// Tested against kFalse, so any other value counts as public and switches off both login
// predicates below.
bool IsPublic(PdCoreData const& record) {
    return record.Member<DtUserAuthenticationPublic>().Enum() !=
           PdUserAuthenticationPublic_e::kFalse;
}

bool AccountTracked(PdCoreData const& record) {
    return record.Member<DtAccountTrack>().Enum() != PdAccountTrack_e::kFalse;
}

bool SavedInBox(PdCoreData const& record) {
    PdOutputMethod_e const method = record.Member<DtOutputMethod>().Enum();
    return method == PdOutputMethod_e::kSaveInUB || method == PdOutputMethod_e::kSaveInUBAndP;
}

bool SecurePrinted(PdCoreData const& record) {
    return record.Member<DtOutputMethod>().Enum() == PdOutputMethod_e::kSecure;
}

bool PdfEncrypted(PdCoreData const& record) {
    return record.Member<DtEncryptPdf>().Enum() != PdEncryptPdf_e::kFalse;
}

// A named user whom the printer or an authentication server checks by password.
bool LogsInByPassword(PdCoreData const& record) {
    // The relay server is left out because it has a row of its own, so at most one of the two
    // login rows applies to a record.
    PdUserAuthentication_e const authentication = record.Member<DtUserAuthentication>().Enum();
    return !IsPublic(record) && (authentication == PdUserAuthentication_e::kMainBody ||
                                 authentication == PdUserAuthentication_e::kExternalServer);
}

bool LogsInThroughRelay(PdCoreData const& record) {
    return !IsPublic(record) &&
           record.Member<DtUserAuthentication>().Enum() == PdUserAuthentication_e::kRelayServer;
}

template <typename Dt>
constexpr unsigned kIndex = PdCoreDataMemberOf<Dt>::sc_nIndex;

// Row order matters: PdJobLackedSecret returns the first match, so moving the PIN row below the
// login row would change which secret a record lacking both is told about.
constexpr PdJobSecret kSecrets[] = {
    {PdJobSecret_e::kSecurePrintPin, kIndex<DtWaitModePassword>, "Secure Print password (PIN)",
     PdSecretPrompt_e::kPinDialog, SecurePrinted,
     "Secure Print, but they carry no Secure Print password (PIN)"},
    {PdJobSecret_e::kLoginPassword, kIndex<DtUserAuthenticationPassword>,
     "user authentication password", PdSecretPrompt_e::kLoginField, LogsInByPassword,
     "user authentication, but they carry no user authentication password"},
    {PdJobSecret_e::kAccountTrackPassword, kIndex<DtAccountTrackPassword>,
     "account-tracking password", PdSecretPrompt_e::kNone, AccountTracked, nullptr},
    {PdJobSecret_e::kBoxFolderPassword, kIndex<DtOutputMethodFolderNamePassword>,
     "user box folder password", PdSecretPrompt_e::kNone, SavedInBox, nullptr},
    {PdJobSecret_e::kPdfPassword, kIndex<DtPdfPassword>, "PDF password", PdSecretPrompt_e::kNone,
     PdfEncrypted, nullptr},
    {PdJobSecret_e::kRelayLogin, kIndex<DtRelayServerSettings>, "relay server login",
     PdSecretPrompt_e::kNone, LogsInThroughRelay, nullptr},
};

bool IsSecret(PdCoreDataMember const& member) {
    return member.policy.secret == PdSecretPolicy_e::Secret;
}

}  // namespace

std::span<PdJobSecret const> PdJobSecrets() { return kSecrets; }

// A row's member comes from its setting's type, so that it always names one of the table.
PdCoreDataMember const& PdJobSecretMember(PdJobSecret const& secret) {
    // Member indexes start at kPdFirstMemberIndex but the table is addressed from 0, so the member
    // with exactly that index is entry 0.
    return PdGetCoreDataMembers()[secret.member - kPdFirstMemberIndex];
}

PdJobSecret const* PdFindJobSecret(PdCoreDataMember const& member) {
    if (!IsSecret(member)) return nullptr;
    auto const row =
        std::find_if(std::begin(kSecrets), std::end(kSecrets),
                     [&member](PdJobSecret const& s) { return s.member == member.index; });
    // The iterators of a plain array are pointers, so the found row is returned as it is and stays
    // valid for the whole run.
    return row != std::end(kSecrets) ? row : nullptr;
}

bool PdJobNeedsSecret(PdCoreData const& record, PdCoreDataMember const& member) {
    if (!IsSecret(member)) return false;
    PdJobSecret const* const row = PdFindJobSecret(member);
    // The null test must come first, since needed can be called only through an existing row.
    return row == nullptr || row->needed(record);
}

std::vector<PdCoreDataMember const*> PdJobCarriedSecrets(PdCoreData const& record) {
    std::vector<PdCoreDataMember const*> carried;
    // Goes over the members and not the rows, so that a typed secret without a row is still
    // reported.
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        if (PdJobNeedsSecret(record, member) && !PdSecretIsBlank(record, member))
            carried.push_back(&member);
    return carried;
}

std::string PdCarriedSecretsText(PdCoreData const& record) {
    std::string text;
    // The comma is put before a name once text holds something, so one name gives no comma and two
    // give "A,B".
    for (PdCoreDataMember const* member : PdJobCarriedSecrets(record))
        text += (text.empty() ? "" : ",") + std::string(member->name);
    return text;
}

bool PdJobLacksSecret(PdCoreData const& record, PdJobSecret const& secret) {
    // A null demanded text settles the answer first, so an optional secret is never lacking,
    // however blank it is.
    return secret.demanded != nullptr && secret.needed(record) &&
           PdSecretIsBlank(record, PdJobSecretMember(secret));
}

std::vector<PdJobSecret const*> PdJobSentSecrets(PdCoreData const& record) {
    std::vector<PdJobSecret const*> sent;
    for (PdJobSecret const& secret : kSecrets)
        if (secret.needed(record)) sent.push_back(&secret);
    return sent;
}

PdJobSecret const* PdJobLackedSecret(PdCoreData const& record) {
    for (PdJobSecret const& secret : kSecrets)
        if (PdJobLacksSecret(record, secret)) return &secret;
    return nullptr;
}

// The row must have a demanded text, because it is appended to a string; rows from
// PdJobLackedSecret meet this, as PdJobLacksSecret requires it.
std::string PdLackedSecretText(PdJobSecret const& lacked) {
    return std::string("its settings ask for ") + lacked.demanded +
           "; type it in the driver's settings, then print it again";
}
