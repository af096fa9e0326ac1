/*
 * Fills a job record and a form with chosen values and checks the verdict of PdIsFormUsable. The
 * first test varies the form and the job's colour against a 1200 dpi job with fixed screening; the
 * second keeps one form and changes the job.
 */
#include "wxUI/panels/forms/form_usability.h"

#include <gtest/gtest.h>

namespace {

TEST(FormUsability, AFormFitsAJobOfItsResolutionScreeningAndColour) {
    struct Case {
        char const* name;
        int resolution;  // the form's: 1 1200 dpi, 0 600 dpi
        int customScreen;
        int colour;  // 0 not stated, 1 colour, 2 grey scale
        PdColorMode_e jobColour;
        bool usable;
    };
    // The job: 1200 dpi, fixed screening.
    Case const kCases[] = {
        {"all equal, colour", 1, 0, 1, PdColorMode_e::kColor, true},
        {"all equal, grey", 1, 0, 2, PdColorMode_e::kGrayScale, true},
        {"a colour form in an Auto job", 1, 0, 1, PdColorMode_e::kAuto, true},
        {"a grey form in an Auto job", 1, 0, 2, PdColorMode_e::kAuto, false},
        {"a form stating no colour in an Auto job", 1, 0, 0, PdColorMode_e::kAuto, true},
        {"a form stating no colour in a colour job", 1, 0, 0, PdColorMode_e::kColor, false},
        {"a grey form in a colour job", 1, 0, 2, PdColorMode_e::kColor, false},
        {"600 dpi form", 0, 0, 1, PdColorMode_e::kColor, false},
        {"custom-screen form", 1, 1, 1, PdColorMode_e::kColor, false},
        {"a resolution no job has", 7, 0, 1, PdColorMode_e::kColor, false},
    };
    // Each case gets a new record and form, so nothing carries over. Auto has the value 0, which
    // is why a form stating no colour fits an Auto job by plain equality, while a colour form, 1,
    // fits through the extra rule.
    for (Case const& c : kCases) {
        PdCoreData record;
        record.Member<DtResolution>().Set(PdResolution_e::k1200dpi);
        record.Member<DtScreeningMode>().Set(PdScreeningMode_e::kFixed);
        record.Member<DtColorMode>().Set(c.jobColour);
        ArchiveJobInfo form;
        form.resolution = c.resolution;
        form.customScreen = c.customScreen;
        form.colorMode = c.colour;
        EXPECT_EQ(PdIsFormUsable(&form, record), c.usable) << c.name;
    }
    // A null form is accepted before the record is looked at, so a default record will do.
    EXPECT_TRUE(PdIsFormUsable(nullptr, PdCoreData())) << "no form";
}

TEST(FormUsability, TheJobsOwnSettingsDecide) {
    PdCoreData record;
    record.Member<DtResolution>().Set(PdResolution_e::k600dpi);
    record.Member<DtScreeningMode>().Set(PdScreeningMode_e::kCustom);
    record.Member<DtColorMode>().Set(PdColorMode_e::kGrayScale);
    ArchiveJobInfo form;
    // The values 0, 1 and 2 match 600 dpi, custom screening and grey scale, so the form fits until
    // the resolution alone changes.
    form.resolution = 0;
    form.customScreen = 1;
    form.colorMode = 2;
    EXPECT_TRUE(PdIsFormUsable(&form, record));
    record.Member<DtResolution>().Set(PdResolution_e::k1200dpi);
    EXPECT_FALSE(PdIsFormUsable(&form, record));
}

}  // namespace
