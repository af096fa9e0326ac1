#pragma once
// Passwords encrypted for the printer: AES-256 in CBC mode with the key material
// the printer shares (util/password_key.h), as upper-case hexadecimal text.

#include <optional>
#include <string>

// The text's bytes padded with n = 16 - (length mod 16) bytes of value n - 1,
// encrypted and written two digits per byte: a multiple of 32 characters. None
// when the key material cannot be read or the encryption fails: there is no text
// that could stand in for the value.
[[nodiscard]] std::optional<std::string> QREncrypt(const std::string& text);
