#pragma once
// Messages of the driver's programs for the administrator. Nothing secret is ever passed here.

#include <string_view>

// Writes one line, prefixed with the program's name, to standard error: the journal for a
// service that the service manager runs.
void TvLog(std::string_view message);

// As TvLog, and also to the system log unless standard error already is the journal: for what
// an administrator must see even from a program whose standard error nobody reads.
void TvLogAlert(std::string_view message);
