#pragma once
// Helpers for the tests of the converters that write groups of lines.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "core/model/defaults.h"
#include "core/pdl/pjl_header.h"
#include "core/pdl/pjl_special.h"

// "@PJL SET " before and CR LF after each of the given "KEY=VALUE" texts.
inline std::string PjlLines(std::initializer_list<std::string> lines) {
    std::string text;
    for (auto const& line : lines) text += "@PJL SET " + line + "\r\n";
    return text;
}

// What a plain-form converter writes for the record.
inline std::string PjlWritten(PjlPlainConverter_t* convert, PdCoreData const& record,
                              PjlJobKind kind) {
    std::string out;
    convert(nullptr, nullptr, &out, &record, kind);
    return out;
}

// Whether the converter, given a header that names its keys, leaves the record, and, called
// with both pairs of arguments, the output as they were.
inline bool PjlReadsNothing(PjlPlainConverter_t* convert, std::string const& header) {
    const PjlPairs pairs = PjlHeader(header, 1, 0);
    PdCoreData record = PdGetCoreDefaults();
    convert(&pairs, &record, nullptr, nullptr, 2);
    std::string out;
    const PdCoreData toWrite = PdGetCoreDefaults();
    convert(&pairs, &record, &out, &toWrite, 2);
    return std::memcmp(&record, &PdGetCoreDefaults(), sizeof record) == 0 && out.empty();
}

// Stores a number in setting Dt, cut to its width; an enumerated setting takes only its own
// enumerators.
template <typename Dt>
requires(!PdEnumerated<Dt>) void PjlSet(PdCoreData& r, unsigned long long value) {
    r.Member<Dt>().SetVal(static_cast<std::remove_cvref_t<decltype(r.Member<Dt>().Val())>>(value));
}
template <PdEnumerated Dt>
void PjlSet(PdCoreData& r, PdEnum_t<Dt> value) {
    r.Member<Dt>().Set(value);
}

// One converter call on the default record changed by `setup`, with the lines it must write.
struct PjlConverterCase {
    char const* name;
    PjlPlainConverter_t* convert;
    PjlJobKind kind;
    std::function<void(PdCoreData&)> setup;
    std::string expected;
};

inline void PjlCheck(PjlConverterCase const& c) {
    SCOPED_TRACE(c.name);
    PdCoreData record = PdGetCoreDefaults();
    c.setup(record);
    EXPECT_EQ(PjlWritten(c.convert, record, c.kind), c.expected);
}
