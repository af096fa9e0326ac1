#pragma once
// The settings of a record as the "@PJL SET" lines of a job header.

#include <optional>
#include <string>

#include "core/model/core_data.h"
#include "core/pdl/pjl_converter.h"

// The head lines (DRIVERJOBID when an id is given, STRINGCODESET, QRCOETYPE, USERNAME when a
// user name is given, JOBNAME when a name is known: the record's DtFileName before `jobName`)
// and then every setting that applies to jobs of `kind`, in the fixed converter order; each
// line ends CR LF. The user and job names are cut to valid UTF-8, the job name to 240 bytes.
// None when a password or login value of the lines cannot be encrypted (PjlUnencryptedText):
// the job cannot go to the printer.
[[nodiscard]] std::optional<std::string> ExportCoreDataAsPjl(PdCoreData const& record,
                                                             char const* jobName,
                                                             char const* userName,
                                                             char const* driverJobId,
                                                             PjlJobKind kind, int indexInfoFlag);

// Why the lines of the record's job could not be made: the password key that encrypts its
// secrets for the printer cannot be used (missing, unreadable by this process's user, no
// regular file, no key); the command that mends it. A secret the job sends empty, which goes
// encrypted all the same, is named as empty: the user typed no password.
std::string PjlUnencryptedText(PdCoreData const& record);
