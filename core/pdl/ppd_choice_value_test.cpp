#include "core/pdl/ppd_choice_value.h"

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>

#include "core/model/defaults.h"
#include "core/model/feature_of.h"
#include "core/pdl/ppd_code.h"

namespace {

// The one pair the record gives for `member`, or none.
std::optional<std::pair<std::string, std::string>> PairOf(PdCoreData const& record,
                                                          PdCoreDataMember const& member) {
    std::list<PdDataTraitReference> const traits{member.trait(record)};
    PdPpdCodePairs_t pairs;
    PdConvertToPpdCode(record, pairs, &traits);
    if (pairs.size() != 1) return std::nullopt;
    return pairs.front();
}

void Store(PdCoreData& record, PdPpdChoiceValue const& value) {
    if (value.member->storage == PdStorage_e::T || value.member->storage == PdStorage_e::B) {
        unsigned char* bytes = PdGetMemberBytes(record, *value.member);
        std::memset(bytes, 0, value.member->size);
        std::memcpy(bytes, value.text.data(), value.text.size());
    } else {
        PdSetMemberNumber(record, *value.member, value.number);
    }
}

// Every option of an enumerated setting.
std::vector<long long> ValuesOf(PdFeatureRef const& feature) {
    std::vector<long long> values;
    if (auto const* e = feature.AsEnum()) {
        for (long long v = 0; v < e->optionCount; ++v) values.push_back(v);
    }
    return values;
}

template <typename T>
std::vector<std::string> ChoicesOf(PdRangeFeature<T> const* feature) {
    std::vector<std::string> choices;
    if (feature == nullptr) return choices;
    for (char const* choice : feature->ppdChoices) {
        if (choice == nullptr) break;
        choices.emplace_back(choice);
    }
    return choices;
}

}  // namespace

// The way back must give a value whose code is the same choice again, for every option of
// every setting the PPD codes carry.
TEST(PdFindPpdChoiceValue, EveryCodeOfEveryEnumeratedSettingLeadsBackToItself) {
    int checked = 0;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.policy.ppd != PdPpdPolicy_e::Ppd) continue;
        for (long long const v : ValuesOf(PdGetFeatureOf(member))) {
            PdCoreData record = PdGetCoreDefaults();
            if (member.storage == PdStorage_e::T || member.storage == PdStorage_e::B) continue;
            PdSetMemberNumber(record, member, v);
            auto const pair = PairOf(record, member);
            if (!pair) continue;
            auto const value = PdFindPpdChoiceValue(pair->first, pair->second);
            ASSERT_TRUE(value) << member.name << " " << pair->first << "=" << pair->second;
            PdCoreData back = PdGetCoreDefaults();
            Store(back, *value);
            auto const again = PairOf(back, *value->member);
            ASSERT_TRUE(again) << member.name;
            EXPECT_EQ(*again, *pair) << member.name << " value " << v;
            ++checked;
        }
    }
    EXPECT_GT(checked, 300);
}

TEST(PdFindPpdChoiceValue, EveryListedChoiceOfANumberLeadsBackToItself) {
    int checked = 0;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.policy.ppd != PdPpdPolicy_e::Ppd) continue;
        PdFeatureRef const feature = PdGetFeatureOf(member);
        char const* keyword = PdPpdKeyword(feature.Entries());
        if (keyword == nullptr) continue;
        auto choices = ChoicesOf(feature.AsUnsigned());
        for (auto const& c : ChoicesOf(feature.AsSigned())) choices.push_back(c);
        for (std::string const& choice : choices) {
            auto const value = PdFindPpdChoiceValue(keyword, choice);
            ASSERT_TRUE(value) << keyword << "=" << choice;
            EXPECT_EQ(value->member, &member);
            PdCoreData record = PdGetCoreDefaults();
            Store(record, *value);
            auto const pair = PairOf(record, member);
            ASSERT_TRUE(pair) << keyword;
            EXPECT_EQ(pair->second, choice) << keyword;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(PdFindPpdChoiceValue, ChoicesThatStandForNoStoredValue) {
    struct Case {
        char const* keyword;
        char const* choice;
    };
    std::string const longChoice(300, 'x');
    Case const kCases[] = {
        {"VUNoSuchOption", "True"},
        {"VUDuplex", "Sometimes"},
        {"VUDuplex", ""},
        {"vuduplex", "True"},
        {"PageSize", "A4"},
        {"", ""},
        {"VUStaple", longChoice.c_str()},
    };
    for (Case const& c : kCases) {
        EXPECT_FALSE(PdFindPpdChoiceValue(c.keyword, c.choice)) << c.keyword << "=" << c.choice;
    }
}

TEST(PdFindPpdChoiceValue, TheTrayAndTheOffsetThatNoSettingWritesAlone) {
    auto const tray = PdFindPpdChoiceValue("InputSlot", "Tray2");
    ASSERT_TRUE(tray);
    EXPECT_EQ(tray->member, &PdGetCoreDataMember<DtInputSlot>());
    EXPECT_EQ(tray->number, PdInputSlot_e::kTray2);
    auto const offset = PdFindPpdChoiceValue("VUOffset", "True");
    ASSERT_TRUE(offset);
    EXPECT_EQ(offset->member, &PdGetCoreDataMember<DtOffsetCopies>());
    EXPECT_EQ(offset->number, PdNumberOf(PdOffsetCopies_e::kTrue));
}
