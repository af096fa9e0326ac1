/*
 * Runs small PostScript jobs through the whole filter with the shipped PPD and checks which
 * features come out. Each case makes a settings record, writes a job whose features mostly say
 * something else, and compares the output with what `PdRecordFeatures` or a literal text states.
 * One test walks the options of the PPD and looks at the begin lines; the other fixes the exact
 * code written for page sizes, custom ones included. The PPD handle is opened once in each test
 * and lent to the filter as a raw pointer.
 */
#include "filter/record_features.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/defaults.h"
#include "filter/filter_test_util.h"
#include "filter/job_code.h"
#include "filter/media_option.h"
#include "filter/process_postscript.h"
#include "filter/replaced_feature.h"

namespace {

using PpdHandle = std::unique_ptr<ppd_file_t, PpdCloser>;

// The handle is null when the PPD cannot be opened, so each test asserts on it before use.
PpdHandle ShippedPpd() { return PpdHandle(ppdOpenFile(ShippedPpdPath().c_str())); }

// Starts from the defaults and changes the media the way the filter's own option handling does, so
// the record holds what a real "media" option would give. The list of changed traits is needed for
// the call only and is dropped.
PdCoreData RecordWithMedia(char const* media) {
    PdCoreData record = PdGetCoreDefaults();
    std::list<PdDataTraitReference> changed;
    ApplyMediaOption(2, media, record, changed);
    return record;
}

// Feeds the job text to the filter as a file and returns all it wrote. A failed run is reported
// without ending the function, so the input is still closed and the caller can still show the
// output.
std::string Rewrite(PdCoreData const& record, std::string const& job, ppd_file_t* ppd) {
    CapturedOutput output;
    std::FILE* input = InputOf(job);
    EXPECT_NE(ProcessPostScript(output.Out(), record, input, "title", "owner", {}, ppd),
              std::nullopt);
    std::fclose(input);
    return output.Text();
}

// The begin comment the filter writes for the record's feature.
std::string BeginLineOf(PdRecordFeature const& feature) {
    // A custom size has one begin line whatever its measures, because they are written as
    // parameters in the code below that line and not in the choice.
    if (feature.choice.starts_with("Custom.")) return "%%BeginFeature: *CustomPageSize True";
    return "%%BeginFeature: *" + feature.keyword + " " + feature.choice;
}

// Each option of the shipped PPD that the record states, in a job whose every feature of it
// (setup, page setup, a page's named feature) says another choice: every feature of the printed
// job says the record's choice, and none of the job's own code for the other choice is left.
TEST(RecordFeaturesTest, EveryFeatureOfEveryOptionTheRecordStatesSaysItsChoice) {
    PpdHandle const ppd = ShippedPpd();
    ASSERT_NE(ppd, nullptr);
    struct Case {
        char const* name;
        PdCoreData record;
    } const kCases[] = {
        {"defaults", PdGetCoreDefaults()},
        {"Letter", RecordWithMedia("Letter")},
        {"custom size", RecordWithMedia("Custom.200x250mm")},
    };
    for (auto const& c : kCases) {
        PdRecordFeatures const features(c.record);
        // Counts the options really tested. The loop skips many, and without the count it would
        // also pass if it skipped them all.
        unsigned int replaced = 0;
        for (ppd_option_t* option = ppdFirstOption(ppd.get()); option != nullptr;
             option = ppdNextOption(ppd.get())) {
            std::string const keyword = option->keyword;
            // No choice of the job is empty, so asking with an empty one gets the record's feature
            // for this option without knowing its choice beforehand; null means the record states
            // none.
            PdRecordFeature const* stated = features.Differing(keyword, "");
            // The filter writes its replacement from the PPD, so an option whose stated choice the
            // PPD lacks has no expected output here.
            if (stated == nullptr || !HasPpdChoice(ppd.get(), stated->keyword, stated->choice))
                continue;
            std::string other;
            for (int i = 0; i < option->num_choices && other.empty(); ++i) {
                std::string const choice = option->choices[i].choice;
                // The job needs a choice that the record would replace. A bare "Custom" is passed
                // over, since it names no size.
                if (features.Differing(keyword, choice) != nullptr && choice != "Custom")
                    other = choice;
            }
            // An option whose choices all agree with the record leaves nothing to replace.
            if (other.empty()) continue;
            // The parenthesised text marks code that came from the job, so that any of it left in
            // the output can be found below.
            std::string const own = "%%BeginFeature: *" + keyword + " " + other + "\n(job code " +
                                    keyword + ")\n%%EndFeature\n";
            std::string const job = "%!PS-Adobe-3.0\n%%EndComments\n%%BeginSetup\n" + own +
                                    "%%EndSetup\n%%Page: 1 1\n%%BeginPageSetup\n" + own +
                                    "%%EndPageSetup\n%%IncludeFeature: *" + keyword + " " + other +
                                    "\nshowpage\n%%Trailer\n";
            std::string const output = Rewrite(c.record, job, ppd.get());
            std::istringstream lines(output);
            unsigned int said = 0;
            for (std::string line; std::getline(lines, line);) {
                if (!line.starts_with("%%BeginFeature: ") &&
                    !line.starts_with("%%IncludeFeature: "))
                    continue;
                EXPECT_EQ(line, BeginLineOf(*stated)) << c.name << ": " << keyword;
                ++said;
            }
            // One feature each in the setup, the page setup and the page's include comment makes
            // three; fewer would mean that the filter dropped one.
            EXPECT_EQ(said, 3u) << c.name << ": " << keyword;
            EXPECT_EQ(output.find("(job code "), std::string::npos) << c.name << ": " << keyword;
            ++replaced;
        }
        // Duplex, staple, colour mode, page size and the other options of the PPD.
        EXPECT_GT(replaced, 20u) << c.name;
    }
}

TEST(RecordFeaturesTest, PageSizeFeaturesSayTheRecordsSize) {
    PpdHandle const ppd = ShippedPpd();
    ASSERT_NE(ppd, nullptr);
    std::string const changed = "% The next feature was changed by the cups filter\n";
    // Left without its "%%EndFeature" so that the rows can use it both as the job's feature and as
    // the expected one.
    std::string const a4 =
        "%%BeginFeature: *PageSize A4\n<</PageSize [595 842] /ImagingBBox null>> setpagedevice\n";
    struct Case {
        char const* name;
        char const* media;
        std::string feature;
        std::string expected;
    } const kCases[] = {
        {"a named size replaces another", "Letter", a4 + "%%EndFeature\n",
         changed + "%%BeginFeature: *PageSize Letter\n<</PageSize [612 792] /ImagingBBox null>> "
                   "setpagedevice\n%%EndFeature\n"},
        {"the page region says the same size", "Letter",
         "%%BeginFeature: *PageRegion A4\nx\n%%EndFeature\n",
         changed + "%%BeginFeature: *PageRegion Letter\n<</PageSize [612 792] /ImagingBBox null>> "
                   "setpagedevice\n%%EndFeature\n"},
        {"the record's size stays", "A4", a4 + "%%EndFeature\n", a4 + "%%EndFeature\n"},
        {"a custom size gives the PPD's custom page code", "Custom.200x250mm",
         a4 + "%%EndFeature\n",
         changed + "%%BeginFeature: *CustomPageSize True\n566.93 708.66 0.00 0.00 0\npop pop pop "
                   "<</PageSize [5 -2 roll] /ImagingBBox null>> setpagedevice\n%%EndFeature\n"},
        {"a job's custom size gives way to a named one", "A4",
         "%%BeginFeature: *CustomPageSize True\n612 792 0 0 0\npop pop pop\n%%EndFeature\n",
         changed + a4 + "%%EndFeature\n"},
    };
    for (auto const& c : kCases) {
        PdCoreData const record = RecordWithMedia(c.media);
        // The filter puts its own page setup code straight after the page comment. Searching for
        // that code, the feature and "showpage" as one string proves that nothing else slipped in
        // between.
        std::string const page = "%%Page: 1 1\n" + MakePageSetupCode(record, 1, false) + "\n";
        EXPECT_NE(Rewrite(record, "%%Page: 1 1\n" + c.feature + "showpage\n", ppd.get())
                      .find(page + c.expected + "showpage\n"),
                  std::string::npos)
            << c.name;
    }
}

}  // namespace
