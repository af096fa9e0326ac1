#pragma once
// The settings record in the print settings: its 27,116 bytes as Base64 text, cut into numbered
// parts "T_PCD0001", "T_PCD0002", ... of at most 255 characters.

#include <cstddef>
#include <optional>
#include <string>

#include "core/model/core_data.h"
#include "pde/pde_plugin.h"

inline constexpr std::size_t kPdeCoreDataPartSize = 255;
// The Base64 length of one record, and the parts it takes.
inline constexpr std::size_t kPdeCoreDataTextSize = (sizeof(PdCoreData) + 2) / 3 * 4;
inline constexpr std::size_t kPdeCoreDataPartCount =
    (kPdeCoreDataTextSize + kPdeCoreDataPartSize - 1) / kPdeCoreDataPartSize;

// "T_PCD" and the part number with at least four digits.
std::string PdeCoreDataPartKey(std::size_t part);

// Removes the parts from 1 up to the first missing one.
void PdeRemoveCoreDataParts(PdePrintSettings& settings);

// Writes the record's parts from 1 on; the part after them is taken away.
void PdeWriteCoreDataParts(PdCoreData const& record, PdePrintSettings& settings);

// The joined text of the parts from 1 up to the first missing one, skipping values that are
// not text; none when the parts hold more than one record's text.
[[nodiscard]] std::optional<std::string> PdeJoinCoreDataParts(PdePrintSettings const& settings);

// The record the text encodes, verified; the defaults for text that does not decode to exactly
// one record.
PdCoreData PdeDecodeCoreData(std::string const& text);

// "T_PCS" and the part number with at least four digits: the parts of the record's secrets
// sealed to the filter's key, as Base64 text.
std::string PdeSecretsPartKey(std::size_t part);

// Writes the record's parts for a job, whose options every local user can read: the record
// with its secrets blank, and the secrets, sealed for the user libcups submits jobs as
// (cupsUser) to the public key of TvSecretsPublicKeyFilePath, in parts of their own (any
// earlier ones removed), with the names of those the job carries beside them
// (kPdCarriedSecretsOption). A job that sends no secret gets no box. False when the job carries
// secrets and the key cannot be read: they are dropped, never written in clear, and the names
// stay.
[[nodiscard]] bool PdeWriteSealedCoreDataParts(PdCoreData const& record,
                                               PdePrintSettings& settings);

// The names of the secrets the job carries (PdCarriedSecretsText), as the parts were written;
// empty for none.
std::string PdeCarriedSecrets(PdePrintSettings const& settings);

// Blanks the passwords and logins of the record the parts hold, leaving its other bytes as they
// are, and removes sealed-secrets parts and their names, so that a ticket kept for later holds no
// secret. Parts that hold no record stay.
void PdeBlankCoreDataPartSecrets(PdePrintSettings& settings);
