#pragma once
// The job options the filter reads: the settings record's "T_PCD" parts, the parts "T_PCS" of
// its secrets sealed to the filter's key, the job's name and owner, the media and the
// orientation.

#include <cups/cups.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/core_data.h"

struct PdFilterJobOptions {
    std::vector<cups_option_t> settingsParts;
    std::vector<cups_option_t> secretsParts;
    // The names of the secrets the box holds (kPdCarriedSecretsOption); empty for none.
    std::string carriedSecrets;
    std::string jobName;
    std::string jobOwner;
    std::string media;
    int orientation = 2;  // 0 portrait, 1 landscape, 2 not given
};

// Orders by name byte for byte; options without a name by address.
bool CompareOptionNames(cups_option_t const& a, cups_option_t const& b);

// Examines the options in order; a later option overwrites an earlier one.
PdFilterJobOptions ReadJobOptions(int count, cups_option_t const* options);

// What became of the secrets sealed to the filter's key.
enum class PdJobSecrets_e {
    None,         // the job has none
    Opened,       // they are back in the record
    NoKey,        // the private key cannot be read: they stay blank
    KeyExposed,   // the private key's file is open to other users: not used, they stay blank
    NotOpened,    // the box is changed or sealed to another key: they stay blank
    OtherOwner,   // sealed for another user's job: they stay blank
    OtherRecord,  // sealed beside other settings: they stay blank
    OutOfTime,    // sealed too long ago or dated ahead: they stay blank
};

// What the job's settings record is.
enum class PdJobRecord_e {
    None,         // no parts: a plain job
    Decoded,      // one record of this schema
    OtherSchema,  // a record of another version of the driver
    Damaged,      // parts lost, cut or changed: no record
};

// The record from the parts: sorted by name, joined, Base64-decoded, its sealed secrets (parts
// joined the same way) put back with the key of TvSecretsKeyFilePath when they were sealed for
// `owner` (the job's user), this record and not too long ago, and verified; none when there
// are no parts or the text does not decode to exactly one record of this schema (`record`
// says which).
[[nodiscard]] std::optional<PdCoreData> DecodeJobSettings(
    std::vector<cups_option_t> parts, std::vector<cups_option_t> secretsParts = {},
    std::string_view owner = {}, PdJobSecrets_e* secrets = nullptr,
    PdJobRecord_e* record = nullptr);
