/*
 * Checks that the function listing an illustration's settings and the cache key of its picture
 * agree. Each table row binds a label, the listing function and two helpers instantiated for one
 * key type, so the tests loop over rows without knowing the key types. Settings are compared by
 * name, looked up from each reference's trait in the record the list was made from. The tests
 * cover order and appending, independence from the values, and that changing a member makes two
 * keys differ exactly when that member is listed.
 */
#include "wxUI/preview/illustration_traits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "wxUI/preview/illustration_keys.h"

namespace {

using TraitsFunction = void (*)(const PdCoreData&, PdTraitList&);
using KeysDiffer = bool (*)(const PdCoreData&, const PdCoreData&);
using Settings = std::vector<std::string> (*)();

// The names of the list's settings, each found as a member of that very record.
std::vector<std::string> NamesIn(const PdCoreData& record, const PdTraitList& list) {
    std::vector<std::string> names;
    for (const PdDataTraitReference& reference : list) {
        const PdCoreDataMember* member = PdFindCoreDataMember(record, reference.Trait());
        // The placeholder keeps the entry's place in the list, so a stray reference shows up as a
        // mismatch instead of vanishing.
        names.push_back(member ? member->name : "(not in the record)");
    }
    return names;
}

// True when the keys built from the two records differ; needs only the key's operator==.
template <typename Key>
bool KeysOf(const PdCoreData& a, const PdCoreData& b) {
    return !(Key(a) == Key(b));
}

// The names of the key's settings, in its order.
template <typename Key>
std::vector<std::string> SettingsOf() {
    const PdCoreData record = PdGetCoreDefaults();
    PdTraitList list;
    Key::AppendTraits(record, list);
    return NamesIn(record, list);
}

struct Illustration {
    const char* what;
    TraitsFunction traits;
    KeysDiffer keysDiffer;
    Settings settings;
};

template <typename Key>
constexpr Illustration Of(const char* what, TraitsFunction traits) {
    return {what, traits, KeysOf<Key>, SettingsOf<Key>};
}

// The last row sets PrintPreviewImageKey against a function instantiated from
// PrintPreviewSettingsKey, so it also holds those two types to the same list.
const Illustration kIllustrations[] = {
    Of<PosterPrintImageKey>("poster print", AddPosterPrintTraits),
    Of<PerfectBindingImageKey>("perfect binding", AddPerfectBindingTraits),
    Of<CoverImageKey>("cover", AddCoverTraits),
    Of<FormsImageKey>("forms", AddFormsTraits),
    Of<CutMarksImageKey>("cut marks", AddCutMarksTraits),
    Of<PrintPositionImageKey>("print position", AddPrintPositionTraits),
    Of<ShiftingImageKey>("image shift", AddShiftingTraits),
    Of<CollateImageKey>("collate", AddCollateTraits),
    Of<FoldImageKey>("fold", AddFoldTraits),
    Of<PrintPreviewImageKey>("print preview", AddPrintPreviewTraits),
};

TEST(IllustrationTraits, AppendEachSettingOfTheRecordInOrder) {
    const PdCoreData record = PdGetCoreDefaults();
    for (const Illustration& illustration : kIllustrations) {
        const std::vector<std::string> settings = illustration.settings();
        EXPECT_EQ(std::count(settings.begin(), settings.end(), "(not in the record)"), 0)
            << illustration.what;
        PdTraitList fresh;
        illustration.traits(record, fresh);
        EXPECT_EQ(NamesIn(record, fresh), settings) << illustration.what;

        PdTraitList earlier;
        // With one entry already there, a function that cleared the list or put its settings in
        // front would fail.
        earlier.emplace_back(record.Member<DtPageSize>());
        illustration.traits(record, earlier);
        std::vector<std::string> expected{"PageSize"};
        expected.insert(expected.end(), settings.begin(), settings.end());
        EXPECT_EQ(NamesIn(record, earlier), expected) << illustration.what << ", appended";
    }
}

TEST(IllustrationTraits, ReadNoValues) {
    PdCoreData odd = PdGetCoreDefaults();
    for (const PdCoreDataMember& member : PdGetCoreDataMembers()) {
        unsigned char* bytes = PdGetMemberBytes(odd, member);
        // The XOR flips four bits, so no byte keeps its default: 0x00 becomes 0x5A.
        for (unsigned long i = 0; i < member.size; ++i) bytes[i] ^= 0x5A;
    }
    for (const Illustration& illustration : kIllustrations) {
        PdTraitList list;
        illustration.traits(odd, list);
        EXPECT_EQ(NamesIn(odd, list), illustration.settings()) << illustration.what;
    }
}

// A value the key cannot take for the same: another sign for signed numbers, another byte
// otherwise.
void ChangeForKey(PdCoreData& record, const PdCoreDataMember& member) {
    // 40 becomes 0 and 0 becomes 1. Flipping the low bit of 40 would give 41, which a key holding
    // just the sign takes for the same.
    if (member.storage == PdStorage_e::I32) {
        PdSetMemberNumber(record, member, PdGetMemberNumber(record, member) == 0 ? 1 : 0);
        return;
    }
    PdGetMemberBytes(record, member)[0] ^= 0x01;
}

TEST(IllustrationTraits, EachCacheKeyHoldsExactlyTheListedSettings) {
    const PdCoreData base = PdGetCoreDefaults();
    for (const Illustration& illustration : kIllustrations) {
        const std::vector<std::string> settings = illustration.settings();
        for (const PdCoreDataMember& member : PdGetCoreDataMembers()) {
            // A fresh copy for each member keeps the changes from adding up.
            PdCoreData changed = base;
            ChangeForKey(changed, member);
            const bool listed =
                std::find(settings.begin(), settings.end(), member.name) != settings.end();
            // Both directions matter: a setting in the key but not listed would leave an old
            // picture on the screen, and one listed but not in the key would repaint for nothing.
            EXPECT_EQ(illustration.keysDiffer(base, changed), listed)
                << illustration.what << ": " << member.name;
        }
    }
}

}  // namespace
