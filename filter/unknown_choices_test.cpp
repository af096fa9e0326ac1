/*
 * Parses option strings with libcups and compares the lines PdUnknownJobChoices returns with the
 * expected ones. The first test uses a small PPD written to a temporary file, whose few choices
 * let whole messages be spelled out. The second uses the shipped PPD for trays, custom sizes and
 * the two ends of a long list of choices.
 */
#include "filter/unknown_choices.h"

#include <gtest/gtest.h>

#include <memory>

#include "filter/filter_test_util.h"

namespace {

TEST(UnknownJobChoicesTest, AValueThatIsNoChoiceOfItsOptionIsNamedWithTheChoices) {
    TemporaryFile const file(kTestPpd);
    std::unique_ptr<ppd_file_t, PpdCloser> const ppd(ppdOpenFile(file.Path().c_str()));
    ASSERT_NE(ppd, nullptr);
    // Letter is a standard size, but this PPD has only A4, so it is reported. The lines follow the
    // parsed array, which libcups keeps sorted by name without regard to case: media comes before
    // VUStaple although it was given after it.
    struct Case {
        char const* options;
        std::vector<std::string> said;
    } const kCases[] = {
        {"VUStaple=Front VUPunch=Off PageSize=A4 media=A4 sides=one-sided", {}},
        // A standard name of a size of the PPD names it too.
        {"media=iso_a4_210x297mm", {}},
        {"media=Letter",
         {"media: Letter is not one of its choices (A4); the job prints with its default"}},
        {"media=Bogus,Tray9",
         {"media: Bogus,Tray9 is not one of its choices (A4); the job prints with its default"}},
        {"VUStaple=2in1",
         {"VUStaple: 2in1 is not one of its choices (None, Front); the job prints with its "
          "default"}},
        {"VUPunch=on VUStaple=Rear",
         {"VUPunch: on is not one of its choices (Off, None); the job prints with its default",
          "VUStaple: Rear is not one of its choices (None, Front); the job prints with its "
          "default"}},
        // An empty value is named as one, not left out of the sentence.
        {"VUStaple= media=",
         {"media: an empty value is not one of its choices (A4); the job prints with its "
          "default",
          "VUStaple: an empty value is not one of its choices (None, Front); the job prints with "
          "its default"}},
        {"PageSize=Custom.100x200",
         {"PageSize: Custom.100x200 is not one of its choices (A4); the job prints with its "
          "default"}},
    };
    for (auto const& c : kCases) {
        cups_option_t* options = nullptr;
        int const count = cupsParseOptions(c.options, 0, &options);
        // A mismatch must not leave the loop here: the parsed options still have to be freed and
        // the other cases run.
        EXPECT_EQ(PdUnknownJobChoices(ppd.get(), count, options), c.said) << c.options;
        cupsFreeOptions(count, options);
    }
    EXPECT_TRUE(PdUnknownJobChoices(nullptr, 0, nullptr).empty());
}

TEST(UnknownJobChoicesTest, AMediaNamesAPaperATrayOrAMediaTypeOrACustomSizeOfThePpd) {
    std::unique_ptr<ppd_file_t, PpdCloser> const ppd(ppdOpenFile(ShippedPpdPath().c_str()));
    // A null PPD makes every check return nothing, so without this stop the empty results expected
    // below would pass without testing a thing.
    ASSERT_NE(ppd, nullptr);
    // Letter,Tray2 mixes a size and a tray in one value, and na_letter_8.5x11in reaches the PPD's
    // Letter through its standard name.
    for (char const* options :
         {"PageSize=Custom.200x250mm VUNup=2Forward", "media=Custom.200x250mm", "media=Tray2",
          "media=a4", "media=Letter,Tray2", "media=na_letter_8.5x11in"}) {
        cups_option_t* parsed = nullptr;
        int const count = cupsParseOptions(options, 0, &parsed);
        EXPECT_TRUE(PdUnknownJobChoices(ppd.get(), count, parsed).empty()) << options;
        cupsFreeOptions(count, parsed);
    }
    // The sizes are the PPD's, in its order, and a custom size is offered where it takes one.
    std::optional<std::string> const said = PdUnknownChoice(ppd.get(), "media", "Bogus");
    // The checks below dereference the optional, so the test ends here if it is empty.
    ASSERT_TRUE(said.has_value());
    // Only the start and the end of the list are pinned; the sizes between them may change without
    // breaking the test.
    EXPECT_TRUE(said->starts_with("media: Bogus is not one of its choices (A3, A4, A5, A6, "))
        << *said;
    EXPECT_TRUE(said->ends_with(", QRLetterTab, Custom.WIDTHxHEIGHTmm)")) << *said;
}

}  // namespace
