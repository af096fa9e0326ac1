#include "core/model/verify.h"

#include <array>
#include <string>
#include <vector>

#include "core/model/defaults.h"
#include "core/model/feature_of.h"
#include "core/model/schema_checksum.h"
#include "core/model/setting_values.h"

namespace {

PdVerifyPolicy_e CheckOf(PdCoreDataMember const& member) { return member.policy.verify; }

// Checks that read other settings run after those settings' own checks.
bool IsDependent(PdVerifyPolicy_e check) {
    return check == PdVerifyPolicy_e::PageSize || check == PdVerifyPolicy_e::TargetPaperSize ||
           check == PdVerifyPolicy_e::TrimLineSize;
}

long long OptionCount(PdCoreDataMember const& member) {
    PdEnumFeature const* choices = PdGetFeatureOf(member).AsEnum();
    return choices != nullptr ? choices->optionCount : 0;
}

bool IsInRange(PdCoreData const& core, PdCoreDataMember const& member) {
    const long long value = PdGetMemberNumber(core, member);
    const PdFeatureRef feature = PdGetFeatureOf(member);
    if (auto const* range = feature.AsSigned())
        return range->minimum <= value && value <= range->maximum;
    if (auto const* range = feature.AsUnsigned())
        return range->minimum <= value && value <= range->maximum;
    return false;
}

bool IsByStorageValid(PdCoreData const& core, PdCoreDataMember const& member) {
    switch (member.storage) {
        case PdStorage_e::E8:
        case PdStorage_e::E16:
        case PdStorage_e::E32:
            return PdGetMemberNumber(core, member) < OptionCount(member);
        case PdStorage_e::U16:
        case PdStorage_e::U32:
        case PdStorage_e::I32:
            return IsInRange(core, member);
        case PdStorage_e::T:
            return PdGetMemberBytes(core, member)[member.count - 1] == 0;
        case PdStorage_e::B:
            return true;
    }
    return true;
}

// The custom size that a size check asks for.
PdCustomSizePolicy_e CustomSizeOf(PdVerifyPolicy_e check) {
    switch (check) {
        case PdVerifyPolicy_e::PageSize:
            return PdCustomSizePolicy_e::PageSize;
        case PdVerifyPolicy_e::TargetPaperSize:
            return PdCustomSizePolicy_e::TargetPaperSize;
        case PdVerifyPolicy_e::TrimLineSize:
            return PdCustomSizePolicy_e::TrimLineSize;
        default:
            return PdCustomSizePolicy_e::NoPair;
    }
}

// Both sides of the custom size are set.
bool HasCustomSize(PdCoreData const& core, PdVerifyPolicy_e check) {
    PdCustomSizePolicy_e const size = CustomSizeOf(check);
    bool bothSet = true;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.policy.customSize == size)
            bothSet = bothSet && PdGetMemberNumber(core, member) != 0;
    }
    return bothSet;
}

bool IsValid(PdCoreData const& core, PdCoreDataMember const& member, PdVerifyPolicy_e check) {
    const long long value = PdGetMemberNumber(core, member);
    const long long count = OptionCount(member);
    switch (check) {
        case PdVerifyPolicy_e::ByStorage:
            return IsByStorageValid(core, member);
        case PdVerifyPolicy_e::Unchecked:
            return true;
        case PdVerifyPolicy_e::AllowInvalid:
            return value <= count;
        case PdVerifyPolicy_e::PageSize:
            return value < count || (value == count && HasCustomSize(core, check));
        case PdVerifyPolicy_e::TargetPaperSize:
            return value < count || (value == count && HasCustomSize(core, check));
        case PdVerifyPolicy_e::TrimLineSize:
            if (value != PdNumberOf(PdTrimLineSize_e::kCustomSize)) return value < count;
            return HasCustomSize(core, check);
    }
    return true;
}

void Repair(PdCoreData& core, PdCoreDataMember const& member) {
    if (member.policy.repair == PdRepairPolicy_e::FeatureDefault)
        PdSetFeatureDefault(core, member);
    else
        PdSetCoreDefault(core, member);
}

bool VerifyMember(PdCoreData& core, PdCoreDataMember const& member, PdVerifyPolicy_e check) {
    if (IsValid(core, member, check)) return true;
    Repair(core, member);
    return false;
}

}  // namespace

bool VerifyCoreDataEx(PdCoreData& core, OutputHandler const*) {
    if (core.CoreDataVersion() != PdGetCoreDataVersion()) {
        core = PdGetCoreDefaults();
        return false;
    }
    bool valid = true;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        const PdVerifyPolicy_e check = CheckOf(member);
        if (!IsDependent(check)) valid = VerifyMember(core, member, check) && valid;
    }
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        const PdVerifyPolicy_e check = CheckOf(member);
        if (IsDependent(check)) valid = VerifyMember(core, member, check) && valid;
    }
    return valid;
}

bool PdVerifyCoreData(PdCoreData& core) { return VerifyCoreDataEx(core, nullptr); }
