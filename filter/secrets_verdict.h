#pragma once
// What the filter does with a job whose sealed secrets did not open: a job that asks for them
// (secure print, a password, a login, account tracking) is refused, so that no blank PIN or
// password reaches the printer and CUPS stops the job with the reason; any other job prints
// with them blank and a warning.

#include <string>

#include "filter/job_options.h"

class PdCoreData;

struct PdSecretsVerdict {
    bool refused = false;
    // The line for CUPS ("ERROR: ..." or "WARNING: ..."); empty when there is nothing to say.
    std::string message;
};

// `keyPath` is the private key's file, named when its permissions are the reason.
PdSecretsVerdict PdJudgeJobSecrets(PdJobSecrets_e secrets, bool asksForSecrets,
                                   std::string const& keyPath);

// A secure-print job whose record holds no password is refused: the printer would keep the
// document under an empty PIN, which no user can type.
PdSecretsVerdict PdJudgeSecurePrintPassword(PdCoreData const& record);
