#pragma once
// The key material that the password encryption shares with the printer. It is a
// secret of the deployment, so it lives in a configuration file installed with
// the driver and readable only by the print system and the users who need it:
//
//   values = <20 bytes in hexadecimal, separated by blanks>
//   positions = <20 numbers 0 to 19, each once: where each value goes>
//
// Lines starting with '#' are comments.

#include <cstddef>
#include <string>

#include "util/key_file.h"

inline constexpr size_t kQRKeyMaterialSize = 20;

// The file: $CORVALITH_PASSWORD_KEY_FILE when set, otherwise the installed one.
std::string QRKeyFilePath();

// Reads the file and places the i-th value at the i-th position. False, with the material
// zeroed, when the file is missing, unreadable, no regular file (never waiting on a FIFO) or
// malformed; `fault` then says which.
[[nodiscard]] bool QRLoadKeyMaterial(unsigned char material[kQRKeyMaterialSize],
                                     TvKeyFileFault_e* fault = nullptr);
