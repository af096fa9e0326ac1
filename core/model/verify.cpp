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

enum class Check_e : unsigned char {
    ByStorage,     // the rule of the setting's storage kind
    None,          // not verified
    AllowInvalid,  // may also hold the value equal to its option count
    PageSize,      // 26 needs both custom sizes
    TargetPaperSize,
    TrimLineSize,
};

// The custom option of the trim-line size.
constexpr long long sc_nTrimLineCustomSize = 26;

struct NamedCheck {
    std::string name;
    Check_e check;
};

std::array<Check_e, 451> BuildChecks() {
    std::vector<NamedCheck> named = {
        {"PageSize", Check_e::PageSize},
        {"TargetPaperSize", Check_e::TargetPaperSize},
        {"TrimLineSize", Check_e::TrimLineSize},
        {"PerfectBindPaperSize", Check_e::AllowInvalid},
        {"UserAuthenticationServer", Check_e::None},
    };
    for (std::string_view profile :
         {"MainPaperProfile", "PIFrontCoverPaperProfile", "FrontCoverPaperProfile",
          "BackCoverPaperProfile", "PIBackCoverPaperProfile", "PerfectBindPaperProfile"})
        for (std::string_view part : {"Index", "FeedDir", "MediaType", "MediaWeight", "MediaColor",
                                      "MediaPrepunched", "Size"})
            named.push_back({std::string(profile) + std::string(part), Check_e::None});
    for (std::string_view tray : sc_trayNameSuffixes) {
        for (std::string_view part : {"PaperProfileIndex", "TargetPaperSize", "FeedDir"})
            named.push_back({std::string(part) + std::string(tray), Check_e::None});
        for (std::string_view part : {"MediaType", "MediaWeight", "MediaColor", "MediaPrepunched"})
            named.push_back({std::string(part) + std::string(tray), Check_e::AllowInvalid});
    }
    for (std::string_view form : {"JobForm", "PageSpecificForms", "Prepend", "Append"}) {
        if (form != "PageSpecificForms") named.push_back({std::string(form), Check_e::None});
        for (std::string_view part : {"Resolution", "ScreeningMode", "ColorMode"})
            named.push_back({std::string(form) + std::string(part), Check_e::None});
    }
    std::array<Check_e, 451> checks{};
    checks.fill(Check_e::ByStorage);
    for (NamedCheck const& entry : named)
        if (PdCoreDataMember const* member = PdFindCoreDataMember(entry.name))
            checks[member->index - 2] = entry.check;
    return checks;
}

Check_e CheckOf(PdCoreDataMember const& member) {
    static const std::array<Check_e, 451> s_checks = BuildChecks();
    return member.index - 2 < s_checks.size() ? s_checks[member.index - 2] : Check_e::ByStorage;
}

// Checks that read other settings run after those settings' own checks.
bool IsDependent(Check_e check) {
    return check == Check_e::PageSize || check == Check_e::TargetPaperSize ||
           check == Check_e::TrimLineSize;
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
bool HasCustomSize(PdCoreData const& core, Check_e check) {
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
    Sizes const& sizes = s_sizes[static_cast<int>(check) - static_cast<int>(Check_e::PageSize)];
    return PdGetMemberNumber(core, *sizes.width) != 0 &&
           PdGetMemberNumber(core, *sizes.height) != 0;
}

bool IsValid(PdCoreData const& core, PdCoreDataMember const& member, Check_e check) {
    const long long value = PdGetMemberNumber(core, member);
    const long long count = OptionCount(member);
    switch (check) {
        case Check_e::ByStorage:
            return IsByStorageValid(core, member);
        case Check_e::None:
            return true;
        case Check_e::AllowInvalid:
            return value <= count;
        case Check_e::PageSize:
            return value < count || (value == count && HasCustomSize(core, check));
        case Check_e::TargetPaperSize:
            return value < count || (value == count && HasCustomSize(core, check));
        case Check_e::TrimLineSize:
            if (value != sc_nTrimLineCustomSize) return value < count;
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

bool VerifyMember(PdCoreData& core, PdCoreDataMember const& member, Check_e check) {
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
        const Check_e check = CheckOf(member);
        if (!IsDependent(check)) valid = VerifyMember(core, member, check) && valid;
    }
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        const Check_e check = CheckOf(member);
        if (IsDependent(check)) valid = VerifyMember(core, member, check) && valid;
    }
    return valid;
}

bool PdVerifyCoreData(PdCoreData& core) { return VerifyCoreDataEx(core, nullptr); }
