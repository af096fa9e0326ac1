#include "filter/secrets_verdict.h"

#include "core/model/job_secrets_demand.h"
#include "util/sealed_box.h"

namespace {

struct Reason {
    PdJobSecrets_e secrets;
    char const* why;
    // What brings the job to print, said after a refusal.
    char const* remedy;
};

constexpr char kPrintAgain[] = "print it again";
constexpr Reason kReasons[] = {
    {PdJobSecrets_e::NoKey, "this print server cannot read the driver's key to the job's passwords",
     "ask the administrator to reinstall the driver, then print it again"},
    {PdJobSecrets_e::KeyExposed, nullptr,
     "ask the administrator to take the other users' access away (chmod o-rwx), then print it "
     "again"},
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
        return {true,
                "ERROR: the job was not sent to the printer: " + why + "; " + reason.remedy + "\n"};
    }
    return {};
}

PdSecretsVerdict PdJudgeSecurePrintPassword(PdCoreData const& record) {
    if (!PdSecurePrintLacksPassword(record)) return {};
    return {true,
            "ERROR: the job was not sent to the printer: it asks for secure print but carries no "
            "secure print password; set one in the driver's settings, then print it again\n"};
}
