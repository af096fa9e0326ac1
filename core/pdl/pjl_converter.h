#pragma once
// The protocol that every per-setting PJL converter follows in both directions: given an
// output text and a record to write, it appends the setting's lines; given the parsed lines of
// a header and a record to set, it sets the setting from them. With both pairs of arguments,
// or with neither complete, it does nothing. A converter reports nothing: whatever it cannot
// convert leaves the text and the record as they were. Only a converter that writes a password
// reports: false when the password cannot be encrypted, since no line may go without it.

#include <string>

#include "core/features/feature_types.h"
#include "core/model/core_data.h"
#include "core/pdl/pjl_header.h"

// The kind of job the lines are for: PdJobKindPostScript (1) a PostScript job that carries
// the settings record, PdJobKindOther (2) any other job; other values write no setting line.
using PjlJobKind = int;

// The arguments of one converter call.
struct PjlConverterCall {
    PjlPairs const* pairs = nullptr;
    PdCoreData* recordToSet = nullptr;
    std::string* out = nullptr;
    PdCoreData const* recordToWrite = nullptr;
    PjlJobKind kind = 0;
    // 1 from the settings application, 0 from the filter; read by the index-information
    // converter only.
    int indexInfoFlag = 0;

    bool Writes() const { return out != nullptr && recordToWrite != nullptr && !ReadsToo(); }
    bool Reads() const { return pairs != nullptr && recordToSet != nullptr && !WritesToo(); }

private:
    bool ReadsToo() const { return pairs != nullptr && recordToSet != nullptr; }
    bool WritesToo() const { return out != nullptr && recordToWrite != nullptr; }
};

// The key of a feature in PJL; null when the feature has none (or an empty one).
char const* PjlKeyOf(PdPdlLanguages const& entries);
