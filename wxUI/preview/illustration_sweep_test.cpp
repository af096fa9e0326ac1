// Every byte of every setting an illustration reads, at every value: the pictures read records
// from outside, so no value may crash a composition, and values past an illustration's rows
// draw what its "any other value" row draws. On the tests' small art, so that the many
// compositions stay quick.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/model/member_by_name.h"
#include "wxUI/preview/illustration_traits.h"
#include "wxUI/preview/illustrations.h"
#include "wxUI/preview/test_images.h"

namespace {

using Compose = wxImage (*)(const PdCoreData&, const wxSize&);

// A setting whose values from `firstOther` on draw as `same` does.
struct OtherValues {
    const char* setting;
    int firstOther;
    int same;
};

struct Sweep {
    const char* what;
    void (*traits)(const PdCoreData&, PdTraitList&);
    Compose compose;
    // Square, the art's larger side: a picture either way up is not resampled. The pictures
    // drawn at their own size ignore it.
    int box;
    std::function<void(PdCoreData&)> prepare;  // turns the picture's parts on
    std::vector<OtherValues> others;
};

void Set(PdCoreData& record, const char* setting, long long value) {
    const PdCoreDataMember* member = PdFindCoreDataMember(setting);
    ASSERT_NE(member, nullptr) << setting;
    PdSetMemberNumber(record, *member, value);
}

const Sweep kSweeps[] = {
    {"poster print",
     AddPosterPrintTraits,
     [](const PdCoreData& r, const wxSize&) { return CreatePosterPrintImage(r); },
     0,

     nullptr,
     {{"PosterPrint", 5, 0}}},
    {"perfect binding",
     AddPerfectBindingTraits,
     [](const PdCoreData& r, const wxSize&) { return CreatePerfectBindingImage(r); },
     0,

     [](PdCoreData& r) { Set(r, "PerfectBindMode", 4); },
     {{"PerfectBindMode", 6, 0}, {"PerfectBindDuplex", 2, 0}}},
    {"cover",
     AddCoverTraits,
     [](const PdCoreData& r, const wxSize&) { return CreateCoverImage(r); },
     0,

     [](PdCoreData& r) {
         Set(r, "FrontCoverTray", 1);
         Set(r, "BackCoverTray", 2);
     },
     {{"FrontCoverTray", 7, 1},
      {"BackCoverTray", 7, 1},
      {"FrontCoverPrinted", 2, 0},
      {"BackCoverPrinted", 2, 0},
      {"PIFrontCoverTray", 3, 1},
      {"PIBackCoverTray", 3, 1},
      {"Duplex", 2, 0}}},
    {"forms",
     AddFormsTraits,
     [](const PdCoreData& r, const wxSize&) { return CreateFormsImage(r); },
     0,

     [](PdCoreData& r) {
         Set(r, "JobForm", 3);
         Set(r, "JobFormPageCount", 2);
     },
     {{"FormPrintPattern", 2, 1}}},
    {"cut marks",
     AddCutMarksTraits,
     CreateCutMarksImage,
     120,

     [](PdCoreData& r) {
         Set(r, "CutMarks", 3);
         Set(r, "CutLength", 10);
         Set(r, "CutMarkHoriShift", 3);
         Set(r, "TrimLine", 2);
         Set(r, "TrimLineMargin", 5);
         Set(r, "NUpCount", 3);
     },
     {{"CutMarks", 4, 0},
      {"CutMarkScope", 2, 1},
      {"CutMarkType", 3, 0},
      {"TrimLine", 3, 2},
      {"TrimLineColor", 4, 0}}},
    {"print position",
     AddPrintPositionTraits,
     CreatePrintPositionImage,
     40,

     nullptr,
     {{"PrintPosition", 3, 1}}},
    {"image shift",
     AddShiftingTraits,
     CreateShiftingImage,
     140,

     [](PdCoreData& r) {
         Set(r, "ImageShiftType", 2);
         Set(r, "Duplex", 1);
         Set(r, "HorizontalShift", -4);
         Set(r, "VerticalShift", 4);
         Set(r, "HorizontalShiftBack", 4);
         Set(r, "VerticalShiftBack", -4);
     },
     {{"ImageShiftType", 3, 1}, {"Duplex", 2, 1}, {"Binding", 3, 0}}},
    {"collate",
     AddCollateTraits,
     [](const PdCoreData& r, const wxSize&) { return CreateCollateImage(r); },
     0,

     nullptr,
     {{"Collate", 2, 0}}},
    {"fold",
     AddFoldTraits,
     [](const PdCoreData& r, const wxSize&) { return CreateFoldImage(r); },
     0,

     [](PdCoreData& r) {
         Set(r, "Fold", 1);
         Set(r, "Stitch", 1);
     },
     {{"Fold", 9, 0}, {"FoldDirection", 2, 1}, {"Stitch", 3, 1}, {"Trim", 2, 0}}},
};

// One case per illustration, so that they run side by side.
class IllustrationSweep : public ::testing::TestWithParam<std::size_t> {
protected:
    const Sweep& sweep = kSweeps[GetParam()];
};

TEST_P(IllustrationSweep, EveryByteOfEveryKeyMemberComposes) {
    {
        PdCoreData base = PdGetCoreDefaults();
        if (sweep.prepare) sweep.prepare(base);
        PdTraitList traits;
        sweep.traits(base, traits);
        for (const PdDataTraitReference& reference : traits) {
            const PdCoreDataMember* member = PdFindCoreDataMember(base, reference.Trait());
            ASSERT_NE(member, nullptr);
            for (unsigned long byte = 0; byte < member->size; ++byte) {
                for (int value = 0; value < 256; ++value) {
                    PdCoreData record = base;
                    PdGetMemberBytes(record, *member)[byte] = static_cast<unsigned char>(value);
                    const wxImage image = sweep.compose(record, wxSize(sweep.box, sweep.box));
                    ASSERT_TRUE(image.IsOk())
                        << sweep.what << ": " << member->name << " byte " << byte << " = " << value;
                }
            }
        }
    }
}

TEST_P(IllustrationSweep, ValuesPastTheRowsDrawTheOtherValuesRow) {
    {
        PdCoreData base = PdGetCoreDefaults();
        if (sweep.prepare) sweep.prepare(base);
        for (const OtherValues& other : sweep.others) {
            PdCoreData same = base;
            Set(same, other.setting, other.same);
            const wxImage expected = sweep.compose(same, wxSize(sweep.box, sweep.box)).Copy();
            for (int value = other.firstOther; value < 256; ++value) {
                PdCoreData record = base;
                Set(record, other.setting, value);
                EXPECT_TRUE(
                    SamePixels(sweep.compose(record, wxSize(sweep.box, sweep.box)), expected))
                    << sweep.what << ": " << other.setting << " " << value << " draws as "
                    << other.same;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachIllustration, IllustrationSweep,
                         ::testing::Range<std::size_t>(0, std::size(kSweeps)),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                             std::string name = kSweeps[param.param].what;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
