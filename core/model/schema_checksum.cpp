#include "core/model/schema_checksum.h"

#include "core/model/cached_value.h"
#include "core/model/core_data_members.h"
#include "core/model/feature_of.h"
#include "core/model/record_crc.h"

namespace {

long volatile s_nCoreDataVersionSectionWord = 0;
TvCriticalSection s_csPdGetCoreDataVersion(&s_nCoreDataVersionSectionWord);
constinit PdCachedValue<unsigned int> s_nCoreDataVersion;

constexpr unsigned sc_nTrailer = 195;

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
    PdCalcCrcHtoN(crc, sc_nTrailer);
    return crc;
}

}  // namespace

unsigned int PdGetCoreDataVersion() {
    return s_nCoreDataVersion.Get(s_csPdGetCoreDataVersion,
                                  [](unsigned int& version) { version = CalcCoreDataVersion(); });
}
