// Writes the schema checksum of the settings record (see schema_checksum.h) as a constant of a
// header, so that no process computes it from the definitions at start-up:
//
//   inline constexpr unsigned int kPdCoreDataVersion = 0x90EFA5FFu;
//
// Usage: core_data_version_generator <output header>

#include <iostream>

#include "core/model/core_data_members.h"
#include "core/model/feature_of.h"
#include "core/model/generated_header.h"
#include "core/model/record_crc.h"
#include "util/hex.h"

namespace {

constexpr unsigned kTrailer = 195;

void FeedFeature(unsigned& crc, PdFeatureRef feature) {
    switch (feature.GetKind()) {
        case PdFeatureRef::Enum:
            PdCalcCrcHtoN(crc, *feature.AsEnum());
            return;
        case PdFeatureRef::Unsigned:
            PdCalcCrcHtoN(crc, *feature.AsUnsigned());
            return;
        case PdFeatureRef::Signed:
            PdCalcCrcHtoN(crc, *feature.AsSigned());
            return;
        case PdFeatureRef::String:
            PdCalcCrcHtoN(crc, *feature.AsString());
            return;
        case PdFeatureRef::None:
            return;
    }
}

// A single value gives its width; a text or block gives 1 and its capacity.
void FeedStorage(unsigned& crc, PdCoreDataMember const& member) {
    if (member.storage == PdStorage_e::T || member.storage == PdStorage_e::B) {
        PdCalcCrcHtoN(crc, 1);
        PdCalcCrcHtoN(crc, static_cast<unsigned>(member.count));
        return;
    }
    PdCalcCrcHtoN(crc, static_cast<unsigned>(member.size));
}

unsigned CalcCoreDataVersion() {
    unsigned crc = 0xFFFFFFFF;
    PdCalcCrcHtoN(crc, sizeof(PdCoreData));
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        PdCalcCrcLowerCase(crc, member.name);
        FeedFeature(crc, PdGetFeatureOf(member));
        FeedStorage(crc, member);
    }
    PdCalcCrcHtoN(crc, kTrailer);
    return crc;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: core_data_version_generator <output header>\n";
        return 2;
    }
    return PdWriteGeneratedHeader(
        argv[1], "core_data_version_generator", "the settings table and the feature definitions",
        [](std::ostream& out) {
            out << "inline constexpr unsigned int kPdCoreDataVersion = 0x"
                << TvConvertToHexString(static_cast<unsigned long long>(CalcCoreDataVersion()))
                << "u;\n";
        });
}
