#include "core/model/verify.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/defaults.h"
#include "core/model/feature_of.h"
#include "core/model/member_by_name.h"
#include "core/model/schema_checksum.h"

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

// Both sizes of a custom paper are set.
bool HasCustomSize(PdCoreData const& core, PdVerifyPolicy_e check) {
    struct Sizes {
        PdCoreDataMember const* width;
        PdCoreDataMember const* height;
    };
    static const Sizes s_sizes[] = {
        {PdFindCoreDataMember("CustomPageSizeWidth"), PdFindCoreDataMember("CustomPageSizeHeight")},
        {PdFindCoreDataMember("CustomTargetPaperSizeWidth"),
         PdFindCoreDataMember("CustomTargetPaperSizeHeight")},
        {PdFindCoreDataMember("TrimLineCustomPageSizeWidth"),
         PdFindCoreDataMember("TrimLineCustomPageSizeHeight")},
    };
    Sizes const& sizes =
        s_sizes[static_cast<int>(check) - static_cast<int>(PdVerifyPolicy_e::PageSize)];
    return PdGetMemberNumber(core, *sizes.width) != 0 &&
           PdGetMemberNumber(core, *sizes.height) != 0;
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
            if (value != PdTrimLineSize_e::kCustomSize) return value < count;
            return HasCustomSize(core, check);
    }
    return true;
}

void Repair(PdCoreData& core, PdCoreDataMember const& member) {
    // The tab fonts go back to the definition's font, not to the language's.
    const std::string_view name = member.name;
    if (name == "Tab1FontName" || name == "Tab2FontName")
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
