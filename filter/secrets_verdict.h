#pragma once
// What the filter does with a job whose sealed secrets did not open: the box holds only what the
// job sends, so a job with a box that does not open is refused, whatever the list beside it
// (kPdCarriedSecretsOption) says or omits, and no blank PIN or password reaches the printer;
// CUPS stops the job with the reason. A job whose settings cannot be trusted is refused whatever
// it carries.

#include <string>
#include <string_view>

#include "filter/job_options.h"

class PdCoreData;

struct PdSecretsVerdict {
    bool refused = false;
    // The line for CUPS ("ERROR: ..." or "WARNING: ..."); empty when there is nothing to say.
    std::string message;
};

// Refused unless the box opened or there was none. `namesSecrets`: the list beside the box
// names a secret, so a job without a box is refused too. `keyPath` is the private key's file,
// named with the user who may not read it, or with its owner or permissions, and the
// administrator's command.
PdSecretsVerdict PdJudgeJobSecrets(PdJobSecrets_e secrets, bool namesSecrets,
                                   std::string const& keyPath);

// A job whose record asks for a secret it does not carry (PdJobLackedSecret) is refused: the
// printer would keep the document under an empty PIN, which no user can type, or refuse the
// login.
PdSecretsVerdict PdJudgeLackedSecret(PdCoreData const& record);

// A job whose record was damaged on the way, or whose sealed secrets came without a record of
// this driver, is refused: printing it with the defaults would lose the user's choices and, for
// a confidential job, its protection. A job without a record prints with the queue's options.
PdSecretsVerdict PdJudgeJobRecord(PdJobRecord_e record, bool hasSecrets);

// The way a job came to the filter, from what cupsd tells it: what kept cupsd from checking
// its user.
struct PdJobRoute {
    std::string_view queue;      // PRINTER
    std::string_view className;  // CLASS, empty when the job was sent to the queue itself
    // The queue asks its clients for a password (PdCupsTakesClientCredentials).
    bool clientCredentials = false;
    // The user cupsd runs as when that is not root (PdCupsServerUser); empty otherwise.
    std::string_view serverUser = {};
};

// A job with sealed secrets whose user cupsd did not check is refused: anyone may claim the
// user's name there. The message names the cause: a cupsd not run by root, which checks no
// job's user, else the queue's own password, else the class the job came through, else the
// queue, each without the driver's policy.
PdSecretsVerdict PdJudgeJobUser(bool hasSecrets, bool userChecked, PdJobRoute const& route);
