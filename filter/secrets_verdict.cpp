#include "filter/secrets_verdict.h"

#include "core/model/job_secrets_demand.h"
#include "core/model/unchecked_queue.h"
#include "util/sealed_box.h"

namespace {

struct Reason {
    PdJobSecrets_e secrets;
    char const* why;
    // What brings the job to print, said after a refusal.
    char const* remedy;
};

constexpr char kPrintAgain[] = "print it again";
constexpr char kNotSent[] = "ERROR: the job was not sent to the printer: ";
constexpr Reason kReasons[] = {
    {PdJobSecrets_e::NoKey, "this print server cannot read the driver's key to the job's passwords",
     "ask the administrator to reinstall the driver, then print it again"},
    {PdJobSecrets_e::KeyExposed, nullptr,
     "ask the administrator to give it to root and the group lp, readable by no one else "
     "(chown root:lp, chmod 0640), then print it again"},
    {PdJobSecrets_e::NotOpened,
     "the job's passwords were sealed for another installation of the driver (or changed on the "
     "way)",
     kPrintAgain},
    {PdJobSecrets_e::OtherOwner, "the job's passwords were sealed for another user's job",
     kPrintAgain},
    {PdJobSecrets_e::OtherRecord,
     "the job's passwords were sealed with other settings than the job's", kPrintAgain},
    {PdJobSecrets_e::OutOfTime,
     "the job's passwords were sealed more than a week ago, or are dated ahead of this server's "
     "clock",
     kPrintAgain},
};

}  // namespace

PdSecretsVerdict PdJudgeJobSecrets(PdJobSecrets_e secrets, bool asksForSecrets,
                                   std::string const& keyPath) {
    for (Reason const& reason : kReasons) {
        if (reason.secrets != secrets) continue;
        std::string const why = reason.why != nullptr ? reason.why : TvPrivateKeyExposure(keyPath);
        if (!asksForSecrets)
            return {false, "WARNING: " + why + "; the job's passwords are left blank\n"};
        return {true, kNotSent + why + "; " + reason.remedy + "\n"};
    }
    return {};
}

PdSecretsVerdict PdJudgeLackedSecret(PdCoreData const& record) {
    PdSecretDemand const* const lacked = PdJobLackedSecret(record);
    if (lacked == nullptr) return {};
    return {true, kNotSent + PdLackedSecretText(*lacked) + "\n"};
}

PdSecretsVerdict PdJudgeJobRecord(PdJobRecord_e record, bool hasSecrets) {
    bool const damaged =
        record == PdJobRecord_e::Damaged || (hasSecrets && record != PdJobRecord_e::Decoded);
    if (!damaged) return {};
    return {true,
            std::string(kNotSent) + "the job's settings arrived damaged; " + kPrintAgain + "\n"};
}

PdSecretsVerdict PdJudgeJobUser(bool hasSecrets, bool userChecked, PdJobRoute const& route) {
    if (!hasSecrets || userChecked) return {};
    std::string const queue(route.queue.empty() ? "QUEUE" : route.queue);
    if (route.clientCredentials)
        return {true, std::string(kNotSent) +
                          "the queue asks its clients for a password (auth-info-required), so "
                          "cupsd does not check who sends its jobs: remove that with lpadmin -p " +
                          queue + " -o auth-info-required=none\n"};
    if (!route.className.empty())
        return {true, kNotSent + PdUncheckedClassText(route.className) + "\n"};
    return {true, kNotSent + PdUncheckedQueueText(route.queue) + "\n"};
}
