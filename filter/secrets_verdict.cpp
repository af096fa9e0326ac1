/*
 * Decides whether a job may be printed, from what earlier steps found out about its secrets, its
 * record and its user. Each of the four public functions judges one matter by itself and returns
 * either a default verdict, which lets the job go on with no message, or a refusal with a single
 * "ERROR:" line that ends in a line feed. The texts say what the user or the administrator can do
 * about the cause.
 */
#include "filter/secrets_verdict.h"

#include "core/model/job_secrets_demand.h"
#include "core/model/unchecked_queue.h"
#include "util/key_file.h"
#include "util/sealed_box.h"

namespace {

// One row of the table below: a state of the secrets and the words for it.
struct Reason {
    PdJobSecrets_e secrets;
    char const* why;
};

constexpr char kPrintAgain[] = "print it again";
constexpr char kNotSent[] = "ERROR: the job was not sent to the printer: ";
constexpr char kWhat[] = "key to the job's passwords";
// Sealed secrets that did not open; the key's own faults are said by the key file.
constexpr Reason kReasons[] = {
    {PdJobSecrets_e::None,
     "the job's settings name passwords that did not come with it (its sealed secrets are "
     "missing)"},
    {PdJobSecrets_e::NotOpened,
     "the job's passwords were sealed for another installation of the driver (or changed on the "
     "way)"},
    {PdJobSecrets_e::OtherOwner, "the job's passwords were sealed for another user's job"},
    {PdJobSecrets_e::OtherRecord,
     "the job's passwords were sealed with other settings than the job's"},
    {PdJobSecrets_e::OutOfTime,
     "the job's passwords were sealed more than a week ago, or are dated ahead of this server's "
     "clock"},
};

// Why the secrets did not open; empty when they did, or when there were none to open.
std::string WhyNotOpened(PdJobSecrets_e secrets, bool namesSecrets, std::string const& keyPath) {
    if (secrets == PdJobSecrets_e::Opened) return {};
    // The key file is probed only now, to find words for the fault. When the probe sees nothing
    // wrong with the file itself, yet no key came of it, the text for a file that is not a key is
    // used.
    if (secrets == PdJobSecrets_e::NoKey) {
        TvKeyFileFault_e const fault = TvProbeKeyFile(keyPath);
        return TvKeyFileFaultText(
            keyPath, kWhat, fault == TvKeyFileFault_e::None ? TvKeyFileFault_e::NotAKey : fault);
    }
    if (secrets == PdJobSecrets_e::KeyExposed)
        return TvPrivateKeyExposure(keyPath) +
               "; the administrator gives it to root and the group lp, readable by no one else: "
               "sudo chown root:lp " +
               keyPath + " && sudo chmod 0640 " + keyPath;
    // A job without a box whose settings name none prints as it is.
    if (secrets == PdJobSecrets_e::None && !namesSecrets) return {};
    // The row for `None` is reached only when the list names secrets; the check above has already
    // let the other jobs without a box go.
    for (Reason const& reason : kReasons)
        if (reason.secrets == secrets) return reason.why;
    return {};
}

}  // namespace

PdSecretsVerdict PdJudgeJobSecrets(PdJobSecrets_e secrets, bool namesSecrets,
                                   std::string const& keyPath) {
    std::string const why = WhyNotOpened(secrets, namesSecrets, keyPath);
    // An empty reason is the sign that the job may print.
    if (why.empty()) return {};
    return {true, kNotSent + why + "; " + kPrintAgain + "\n"};
}

PdSecretsVerdict PdJudgeLackedSecret(PdCoreData const& record) {
    // Null means that the record carries each secret it asks for. Otherwise the text comes from
    // the secret's own row and already tells the user what to do, so the usual closing words are
    // not added.
    PdJobSecret const* const lacked = PdJobLackedSecret(record);
    if (lacked == nullptr) return {};
    return {true, kNotSent + PdLackedSecretText(*lacked) + "\n"};
}

PdSecretsVerdict PdJudgeJobRecord(PdJobRecord_e record, bool hasSecrets) {
    // A damaged record is enough by itself. With secrets, anything but a decoded record counts as
    // damage too: `OtherSchema` passes for a plain job and is refused for one with sealed secrets.
    bool const damaged =
        record == PdJobRecord_e::Damaged || (hasSecrets && record != PdJobRecord_e::Decoded);
    if (!damaged) return {};
    return {true,
            std::string(kNotSent) + "the job's settings arrived damaged; " + kPrintAgain + "\n"};
}

PdSecretsVerdict PdJudgeJobUser(bool hasSecrets, bool userChecked, PdJobRoute const& route) {
    // The causes below are tried from the widest to the narrowest, and only the first is named. A
    // server not run by root comes first, since no change to a queue or class would help there.
    if (!hasSecrets || userChecked) return {};
    // Stands in the command below when cupsd named no queue, so that the administrator sees where
    // the name belongs.
    std::string const queue(route.queue.empty() ? "QUEUE" : route.queue);
    if (!route.serverUser.empty())
        return {true, std::string(kNotSent) + "the print server runs as the user " +
                          std::string(route.serverUser) +
                          ", not as root, and such a server does not check who sends its jobs: "
                          "print it through a print server that root runs\n"};
    if (route.clientCredentials)
        return {true, std::string(kNotSent) +
                          "the queue asks its clients for a password (auth-info-required), so "
                          "cupsd does not check who sends its jobs: remove that with lpadmin -p " +
                          queue + " -o auth-info-required=none\n"};
    // Comes before the queue, because for a job sent to a class the policy has to be set on the
    // class.
    if (!route.className.empty())
        return {true, kNotSent + PdUncheckedClassText(route.className) + "\n"};
    return {true, kNotSent + PdUncheckedQueueText(route.queue) + "\n"};
}
