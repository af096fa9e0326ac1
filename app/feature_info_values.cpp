/*
 * Turns one setting of a record into display text, with the member's storage deciding the route.
 * Enumerated storage leads to an option lookup, numeric storage to GetFeatureInfoRangeValueText,
 * and text or block storage to a branch that handles secrets before profiles and plain text.
 * Option labels pass through GetCustomizedTextId before they are localised. Nothing is kept
 * between calls.
 */
#include <cstring>

#include "app/feature_info_texts.h"
#include "core/model/feature_of.h"

namespace {

// The stored text up to its terminator within the field.
std::string_view StoredText(PdCoreData const& record, PdCoreDataMember const& member) {
    char const* text = reinterpret_cast<char const*>(PdGetMemberBytes(record, member));
    return std::string_view(text, strnlen(text, member.size));
}

// Empty for text that is not valid UTF-8.
wxString DecodedText(std::string_view text) { return wxString::FromUTF8(text.data(), text.size()); }

wxString EnumValueText(PdCoreDataMember const& member, PdLanguage_e language,
                       PdCoreData const& record) {
    PdEnumFeature const* feature = PdGetFeatureOf(member).AsEnum();
    if (feature == nullptr) return wxString();
    auto const value = static_cast<unsigned long long>(PdGetMemberNumber(record, member));
    // The cast above turns a negative number into a huge one, so this test rejects it too. The
    // second bound keeps the index within the options even if the count is larger.
    if (value >= feature->optionCount || value >= PdEnumFeature::MaxOptions) return wxString();
    wxString const text =
        LocalizeFeature(language, GetCustomizedTextId(feature->options[value].labelId));
    if (!text.empty() || feature->optionCount != 2) return text;
    // The marks count the other way round: value 1 asks for mark 0, the check.
    return GetCheckMarkText(value == 0 ? 1 : 0);
}

// A profile named by an option's keyword shows that option's label (the last such option
// wins); any other name shows itself.
wxString ProfileText(PdEnumFeature const& feature, PdCoreDataMember const& member,
                     PdLanguage_e language, PdCoreData const& record) {
    std::string_view const stored = StoredText(record, member);
    wxString text;
    for (std::uint32_t i = 0; i < feature.optionCount && i < PdEnumFeature::MaxOptions; ++i) {
        PdEnumFeature::FeatureOption const& option = feature.options[i];
        char const* code = option.entries.GetFirstAvailablePdlCode();
        if (code != nullptr && stored == code)
            text = LocalizeFeature(language, GetCustomizedTextId(option.labelId));
    }
    // A matching option whose label is empty also falls back to the stored name.
    return text.empty() ? DecodedText(stored) : text;
}

wxString ArrayValueText(PdCoreDataMember const& member, PdLanguage_e language,
                        PdCoreData const& record) {
    // Must come before the other branches, which return stored text. Only the first byte is looked
    // at, so an empty password gives the cross.
    if (member.policy.secret == PdSecretPolicy_e::Secret)
        return GetCheckMarkText(PdGetMemberBytes(record, member)[0] != 0 ? 0 : 1);
    if (PdEnumFeature const* feature = PdGetFeatureOf(member).AsEnum())
        return ProfileText(*feature, member, language, record);
    return DecodedText(StoredText(record, member));
}

}  // namespace

wxString GetCheckMarkText(unsigned int which) {
    switch (which) {
        case 0:
            return wxString(wchar_t{0x2714});
        case 1:
            return wxString(wchar_t{0x2718});
        default:
            return wxString();
    }
}

wxString GetFeatureInfoValueText(PdCoreDataMember const& member, PdLanguage_e language,
                                 PdMeasureUnit_e unit, PdCoreData const& record) {
    switch (member.storage) {
        case PdStorage_e::E8:
        case PdStorage_e::E16:
        case PdStorage_e::E32:
            return EnumValueText(member, language, record);
        case PdStorage_e::U16:
        case PdStorage_e::U32:
        case PdStorage_e::I32:
            return GetFeatureInfoRangeValueText(member, language, unit, record);
        case PdStorage_e::T:
        case PdStorage_e::B:
            return ArrayValueText(member, language, record);
    }
    // Reached only if the storage holds none of the values listed above.
    return wxString();
}
