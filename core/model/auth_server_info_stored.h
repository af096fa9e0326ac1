#pragma once
// The stored form of the printer's user-authentication settings block ("UserAuthentication
// Settings"): Base64 of its 20,814 bytes, which the configuration store encodes once more.

#include <string>

#include "core/model/auth_server_info.h"

// The application's name for the block.
using PdUserAuthenticationSettings = PdAuthServerInfo;

std::string PdEncodeUserAuthenticationSettings(PdUserAuthenticationSettings const& block);

// Takes a stored block only when the text decodes to exactly 20,814 bytes whose version equals
// the block's own and whose control and server counts fit their lists; otherwise the block is
// reset to its default and false is returned.
[[nodiscard]] bool PdDecodeUserAuthenticationSettings(std::string const& text,
                                                      PdUserAuthenticationSettings& block);
