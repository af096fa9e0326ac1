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
#include "core/model/testing/case_value.h"
#include "wxUI/preview/illustration_traits.h"
#include "wxUI/preview/illustrations.h"
#include "wxUI/preview/test_images.h"

namespace {

using Compose = wxImage (*)(const PdCoreData&, const wxSize&);

// A setting whose stored numbers from `firstOther` on draw as its value `same` does.
struct OtherValues {
    // The walk in the second test starts at this number and ends at 255; smaller numbers are not
    // compared.
    PdCaseValue firstOther;
    // The value may have a picture of its own and need not be an "off" value: for the image shift,
    // duplex numbers from 2 on are compared with kTrue.
    PdCaseValue same;
};

// One row per illustration. Both tests begin with the default record changed by `prepare`; the
// first walks the settings that `traits` lists, the second the entries of `others`. A new row is
// picked up by the instantiation below without further changes.
struct Sweep {
    const char* what;
    void (*traits)(const PdCoreData&, PdTraitList&);
    Compose compose;
    // Square, the art's larger side: a picture either way up is not resampled. The pictures
    // drawn at their own size ignore it.
    int box;
    // May be null, so the tests check it before the call. A setting of a part that is switched off
    // could not show in the picture, and the comparison of its values would then prove nothing.
    std::function<void(PdCoreData&)> prepare;  // turns the picture's parts on
    std::vector<OtherValues> others;
};

// Writes the value by its number rather than its enumerator, so the second test can also store
// numbers that no enumerator names.
void Set(PdCoreData& record, const PdCaseValue& value) {
    PdSetMemberNumber(record, value.Member(), value.Number());
}

// The functions that take a box are entered directly, with box 120, 40 or 140; those that take
// only the record are wrapped in a lambda that drops the size, and their box is 0.
const Sweep kSweeps[] = {
    {"poster print",
     AddPosterPrintTraits,
     [](const PdCoreData& r, const wxSize&) { return CreatePosterPrintImage(r); },
     0,

     nullptr,
     {{PdCaseValue::OfStoredNumber<DtPosterPrint>(5), PdV<DtPosterPrint>(PdPosterPrint_e::kOff)}}},
    {"perfect binding",
     AddPerfectBindingTraits,
     [](const PdCoreData& r, const wxSize&) { return CreatePerfectBindingImage(r); },
     0,

     [](PdCoreData& r) { Set(r, PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k2In1)); },
     {{PdCaseValue::OfStoredNumber<DtPerfectBindMode>(6),
       PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
      {PdCaseValue::OfStoredNumber<DtPerfectBindDuplex>(2),
       PdV<DtPerfectBindDuplex>(PdPerfectBindDuplex_e::kFalse)}}},
    {"cover",
     AddCoverTraits,
     [](const PdCoreData& r, const wxSize&) { return CreateCoverImage(r); },
     0,

     [](PdCoreData& r) {
         // The comparisons replace one setting at a time: while the front tray is walked from 7
         // on, the back cover keeps kTray2 in both pictures.
         Set(r, PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kTray1));
         Set(r, PdV<DtBackCoverTray>(PdBackCoverTray_e::kTray2));
     },
     {{PdCaseValue::OfStoredNumber<DtFrontCoverTray>(7),
       PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kTray1)},
      {PdCaseValue::OfStoredNumber<DtBackCoverTray>(7),
       PdV<DtBackCoverTray>(PdBackCoverTray_e::kTray1)},
      {PdCaseValue::OfStoredNumber<DtFrontCoverPrinted>(2),
       PdV<DtFrontCoverPrinted>(PdFrontCoverPrinted_e::kFalse)},
      {PdCaseValue::OfStoredNumber<DtBackCoverPrinted>(2),
       PdV<DtBackCoverPrinted>(PdBackCoverPrinted_e::kFalse)},
      {PdCaseValue::OfStoredNumber<DtPIFrontCoverTray>(3),
       PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1)},
      {PdCaseValue::OfStoredNumber<DtPIBackCoverTray>(3),
       PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray1)},
      {PdCaseValue::OfStoredNumber<DtDuplex>(2), PdV<DtDuplex>(PdDuplex_e::kFalse)}}},
    {"forms",
     AddFormsTraits,
     [](const PdCoreData& r, const wxSize&) { return CreateFormsImage(r); },
     0,

     [](PdCoreData& r) {
         // The form and its page count have no entry below, so the comparison holds them at these
         // values; only the first test walks their bytes.
         Set(r, PdV<DtJobForm>(PdValueOfNumber<DtJobForm>(3)));
         Set(r, PdV<DtJobFormPageCount>(2));
     },
     {{PdCaseValue::OfStoredNumber<DtFormPrintPattern>(2),
       PdV<DtFormPrintPattern>(PdFormPrintPattern_e::kOnce)}}},
    {"cut marks",
     AddCutMarksTraits,
     CreateCutMarksImage,
     120,

     [](PdCoreData& r) {
         Set(r, PdV<DtCutMarks>(PdCutMarks_e::kCornerCenter));
         Set(r, PdV<DtCutLength>(10));
         Set(r, PdV<DtCutMarkHoriShift>(3));
         Set(r, PdV<DtTrimLine>(PdTrimLine_e::kBrokenLine));
         Set(r, PdV<DtTrimLineMargin>(5));
         Set(r, PdV<DtNUpCount>(PdNUpCount_e::k4));
     },
     {{PdCaseValue::OfStoredNumber<DtCutMarks>(4), PdV<DtCutMarks>(PdCutMarks_e::kOff)},
      {PdCaseValue::OfStoredNumber<DtCutMarkScope>(2),
       PdV<DtCutMarkScope>(PdCutMarkScope_e::kPerSheet)},
      {PdCaseValue::OfStoredNumber<DtCutMarkType>(3), PdV<DtCutMarkType>(PdCutMarkType_e::kType1)},
      {PdCaseValue::OfStoredNumber<DtTrimLine>(3), PdV<DtTrimLine>(PdTrimLine_e::kBrokenLine)},
      {PdCaseValue::OfStoredNumber<DtTrimLineColor>(4),
       PdV<DtTrimLineColor>(PdTrimLineColor_e::kCyan)}}},
    {"print position",
     AddPrintPositionTraits,
     CreatePrintPositionImage,
     40,

     nullptr,
     {{PdCaseValue::OfStoredNumber<DtPrintPosition>(3),
       PdV<DtPrintPosition>(PdPrintPosition_e::kMiddle)}}},
    {"image shift",
     AddShiftingTraits,
     CreateShiftingImage,
     140,

     [](PdCoreData& r) {
         // All four offsets are nonzero, with opposite signs between horizontal and vertical and
         // between front and back, so the base record holds no offset of the zero class.
         Set(r, PdV<DtImageShiftType>(PdImageShiftType_e::kSeparateFrontBack));
         Set(r, PdV<DtDuplex>(PdDuplex_e::kTrue));
         Set(r, PdV<DtHorizontalShift>(-4));
         Set(r, PdV<DtVerticalShift>(4));
         Set(r, PdV<DtHorizontalShiftBack>(4));
         Set(r, PdV<DtVerticalShiftBack>(-4));
     },
     {{PdCaseValue::OfStoredNumber<DtImageShiftType>(3),
       PdV<DtImageShiftType>(PdImageShiftType_e::kAllEqual)},
      {PdCaseValue::OfStoredNumber<DtDuplex>(2), PdV<DtDuplex>(PdDuplex_e::kTrue)},
      {PdCaseValue::OfStoredNumber<DtBinding>(3), PdV<DtBinding>(PdBinding_e::kLeft)}}},
    {"collate",
     AddCollateTraits,
     [](const PdCoreData& r, const wxSize&) { return CreateCollateImage(r); },
     0,

     nullptr,
     {{PdCaseValue::OfStoredNumber<DtCollate>(2), PdV<DtCollate>(PdCollate_e::kSort)}}},
    {"fold",
     AddFoldTraits,
     [](const PdCoreData& r, const wxSize&) { return CreateFoldImage(r); },
     0,

     [](PdCoreData& r) {
         // The stitching stays set when the fold is replaced, so fold numbers from 9 on are
         // compared with an unfolded picture that has the same two stitch positions.
         Set(r, PdV<DtFold>(PdFold_e::kCenterFold));
         Set(r, PdV<DtStitch>(PdStitch_e::k2Positions));
     },
     {{PdCaseValue::OfStoredNumber<DtFold>(9), PdV<DtFold>(PdFold_e::kNone)},
      {PdCaseValue::OfStoredNumber<DtFoldDirection>(2),
       PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
      {PdCaseValue::OfStoredNumber<DtStitch>(3), PdV<DtStitch>(PdStitch_e::k2Positions)},
      {PdCaseValue::OfStoredNumber<DtTrim>(2), PdV<DtTrim>(PdTrim_e::kFalse)}}},
};

// One case per illustration, so that they run side by side.
class IllustrationSweep : public ::testing::TestWithParam<std::size_t> {
protected:
    // The table has static storage, so the reference stays valid for the whole test.
    const Sweep& sweep = kSweeps[GetParam()];
};

TEST_P(IllustrationSweep, EveryByteOfEveryKeyMemberComposes) {
    {
        PdCoreData base = PdGetCoreDefaults();
        if (sweep.prepare) sweep.prepare(base);
        PdTraitList traits;
        // The settings come from the illustration's own list, so one added there is swept without
        // a change here.
        sweep.traits(base, traits);
        for (const PdDataTraitReference& reference : traits) {
            const PdCoreDataMember* member = PdFindCoreDataMember(base, reference.Trait());
            ASSERT_NE(member, nullptr);
            // A member of n bytes gives 256 times n records. In a wide member a single byte can
            // produce extreme numbers: 0x80 in the sign byte makes a four-byte int negative.
            for (unsigned long byte = 0; byte < member->size; ++byte) {
                for (int value = 0; value < 256; ++value) {
                    // Starting from the base again keeps the change to one byte; otherwise the
                    // last value, 255, would remain in each byte already walked.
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
            Set(same, other.same);
            // Assigning a wxImage shares its pixel data. Copy() gives the expected picture its own
            // pixels, independent of what the later compositions do.
            const wxImage expected = sweep.compose(same, wxSize(sweep.box, sweep.box)).Copy();
            // For the fold, numbers 9 to 255 make 247 comparisons. A failure does not end the
            // loop, so each number that draws differently is reported.
            for (long long value = other.firstOther.Number(); value < 256; ++value) {
                PdCoreData record = base;
                Set(record, PdCaseValue::OfWalked(other.firstOther.Member(), value));
                EXPECT_TRUE(
                    SamePixels(sweep.compose(record, wxSize(sweep.box, sweep.box)), expected))
                    << sweep.what << ": " << other.firstOther.Name() << " " << value << " draws as "
                    << other.same.Number();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachIllustration, IllustrationSweep,
                         ::testing::Range<std::size_t>(0, std::size(kSweeps)),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                             // GoogleTest allows no spaces in a parameter name and needs the names
                             // to be unique: "print position" becomes "printposition". The `what`
                             // texts must therefore stay distinct once their spaces are removed.
                             std::string name = kSweeps[param.param].what;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
