#pragma once
// The user-authentication lines, written last by the export and never read back: the user
// name, the encrypted password, the authentication server and the relay server's login
// fields (values encrypted).

#include <string>

#include "core/model/core_data.h"

// Does nothing without `out`. `userName` is the export's user name (may
// be null); it stands in for a record whose user name was never set. False when a password or
// a login value cannot be encrypted, the lines before it written and none after.
[[nodiscard]] bool ConvertPjlUserAuthentication(std::string* out, PdCoreData const& record,
                                                char const* userName);
