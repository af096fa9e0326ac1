#pragma once
// A job that asks for an output method the queue's PPD does not offer (lp -o
// VUOutputMethod=Secure, or such a queue default) is refused: printed with the default, a
// confidential job would come out in the open tray. Secure Print goes through the driver's own
// settings, which the PPD's choices leave out.

#include <cups/cups.h>

#include "filter/job_ppd.h"
#include "filter/secrets_verdict.h"

// Judges the job's VUOutputMethod option (the last one given), and without one the queue's
// default when `byQueueDefault` (a job without the driver's record, which takes the PPD's
// defaults). The PPD is read only when there is something to judge.
PdSecretsVerdict PdJudgeOutputMethod(PdJobPpd& ppd, int count, cups_option_t const* options,
                                     bool byQueueDefault);
