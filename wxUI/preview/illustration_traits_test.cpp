#include "wxUI/preview/illustration_traits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "wxUI/preview/illustration_keys.h"

namespace {

using TraitsFunction = void (*)(const PdCoreData&, PdTraitList&);
using KeysDiffer = bool (*)(const PdCoreData&, const PdCoreData&);

template <typename Key>
bool KeysOf(const PdCoreData& a, const PdCoreData& b) {
    return !(Key(a) == Key(b));
}

struct Illustration {
    const char* what;
    TraitsFunction traits;
    KeysDiffer keysDiffer;
    std::vector<std::string> settings;  // in the list's order
};

const Illustration kIllustrations[] = {
    {"poster print", AddPosterPrintTraits, KeysOf<PosterPrintImageKey>, {"PosterPrint"}},
    {"perfect binding",
     AddPerfectBindingTraits,
     KeysOf<PerfectBindingImageKey>,
     {"PerfectBindMode", "PerfectBindDuplex"}},
    {"cover",
     AddCoverTraits,
     KeysOf<CoverImageKey>,
     {"PIFrontCoverTray", "FrontCoverTray", "FrontCoverPrinted", "PIBackCoverTray", "BackCoverTray",
      "BackCoverPrinted", "Duplex"}},
    {"forms",
     AddFormsTraits,
     KeysOf<FormsImageKey>,
     {"FormPrintPattern", "JobForm", "JobFormPageCount"}},
    {"cut marks",
     AddCutMarksTraits,
     KeysOf<CutMarksImageKey>,
     {"CutMarks", "CutMarkScope", "CutMarkType", "CutLength", "CutMarkHoriShift",
      "CutMarkVertShift", "Orientation", "Layout", "NUpCount", "TrimLine", "TrimUsePdfTrimBox",
      "TrimLineSize", "TrimLineCustomPageSizeWidth", "TrimLineCustomPageSizeHeight",
      "TrimLineColor", "TrimLineMargin"}},
    {"print position", AddPrintPositionTraits, KeysOf<PrintPositionImageKey>, {"PrintPosition"}},
    {"image shift",
     AddShiftingTraits,
     KeysOf<ShiftingImageKey>,
     {"ImageShiftType", "HorizontalShift", "VerticalShift", "HorizontalShiftBack",
      "VerticalShiftBack", "Duplex", "NUpCount", "Layout", "Orientation", "Binding"}},
    {"collate", AddCollateTraits, KeysOf<CollateImageKey>, {"Collate"}},
    {"fold", AddFoldTraits, KeysOf<FoldImageKey>, {"Fold", "FoldDirection", "Stitch", "Trim"}},
    {"print preview",
     AddPrintPreviewTraits,
     KeysOf<PrintPreviewImageKey>,
     {"Layout", "Binding", "Orientation", "Duplex", "Punch", "Staple", "Stitch", "RingBinding",
      "PrintedSideFirst", "PrintedSideLast", "NUpCount", "NTo1", "ColorMode", "TargetPaperSize",
      "PageSize", "CustomPageSizeWidth", "CustomPageSizeHeight"}},
};

// The names of the list's settings, each found as a member of that very record.
std::vector<std::string> NamesIn(const PdCoreData& record, const PdTraitList& list) {
    std::vector<std::string> names;
    for (const PdDataTraitReference& reference : list) {
        const PdCoreDataMember* member = PdFindCoreDataMember(record, reference.Trait());
        names.push_back(member ? member->name : "(not in the record)");
    }
    return names;
}

TEST(IllustrationTraits, AppendEachSettingOfTheRecordInOrder) {
    const PdCoreData record = PdGetCoreDefaults();
    for (const Illustration& illustration : kIllustrations) {
        PdTraitList fresh;
        illustration.traits(record, fresh);
        EXPECT_EQ(NamesIn(record, fresh), illustration.settings) << illustration.what;

        PdTraitList earlier;
        earlier.emplace_back(record.Member<DtPageSize>());
        illustration.traits(record, earlier);
        std::vector<std::string> expected{"PageSize"};
        expected.insert(expected.end(), illustration.settings.begin(), illustration.settings.end());
        EXPECT_EQ(NamesIn(record, earlier), expected) << illustration.what << ", appended";
    }
}

TEST(IllustrationTraits, ReadNoValues) {
    PdCoreData odd = PdGetCoreDefaults();
    for (const PdCoreDataMember& member : PdGetCoreDataMembers()) {
        unsigned char* bytes = PdGetMemberBytes(odd, member);
        for (unsigned long i = 0; i < member.size; ++i) bytes[i] ^= 0x5A;
    }
    for (const Illustration& illustration : kIllustrations) {
        PdTraitList list;
        illustration.traits(odd, list);
        EXPECT_EQ(NamesIn(odd, list), illustration.settings) << illustration.what;
    }
}

// A value the key cannot take for the same: another sign for signed numbers, another byte
// otherwise.
void ChangeForKey(PdCoreData& record, const PdCoreDataMember& member) {
    if (member.storage == PdStorage_e::I32) {
        PdSetMemberNumber(record, member, PdGetMemberNumber(record, member) == 0 ? 1 : 0);
        return;
    }
    PdGetMemberBytes(record, member)[0] ^= 0x01;
}

TEST(IllustrationTraits, EachCacheKeyHoldsExactlyTheListedSettings) {
    const PdCoreData base = PdGetCoreDefaults();
    for (const Illustration& illustration : kIllustrations) {
        for (const PdCoreDataMember& member : PdGetCoreDataMembers()) {
            PdCoreData changed = base;
            ChangeForKey(changed, member);
            const bool listed =
                std::find(illustration.settings.begin(), illustration.settings.end(),
                          member.name) != illustration.settings.end();
            EXPECT_EQ(illustration.keysDiffer(base, changed), listed)
                << illustration.what << ": " << member.name;
        }
    }
}

}  // namespace
