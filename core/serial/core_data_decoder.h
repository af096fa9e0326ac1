#pragma once
// Reading a stored settings record through the layout description written with it: every
// setting of this build is looked up by name in the description and read by its reader from
// where the writer put it. Settings the description does not name keep their values.

#include <string>

#include "core/model/core_data.h"

// What a decoding did.
struct PdDescribedDecodeResult {
    // The record was not read under this build's schema, or not at all: verify it.
    bool bMustVerify = true;
    // Settings whose entry was found and handed to their reader; 0 when the description was
    // unusable.
    unsigned int nSettingsFound = 0;
};

// Decodes `data` (`length` bytes) into `record` through `description`, the Base64 text that
// GetCoreDataDescription writes.
[[nodiscard]] PdDescribedDecodeResult DecodeCoreDataWithDescriptionEx(
    PdCoreData& record, unsigned char const* data, unsigned long length,
    std::string const& description);

// As above; true when the caller must verify the record (it was not wholly read under the
// current schema checksum).
[[nodiscard]] bool DecodeCoreDataWithDescription(PdCoreData& record, unsigned char const* data,
                                                 unsigned long length,
                                                 std::string const& description);
