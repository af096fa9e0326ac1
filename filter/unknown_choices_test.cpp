#include "filter/unknown_choices.h"

#include <gtest/gtest.h>

#include <memory>

#include "filter/filter_test_util.h"

namespace {

TEST(UnknownJobChoicesTest, AValueThatIsNoChoiceOfItsOptionIsNamedWithTheChoices) {
    TemporaryFile const file(kTestPpd);
    std::unique_ptr<ppd_file_t, PpdCloser> const ppd(ppdOpenFile(file.Path().c_str()));
    ASSERT_NE(ppd, nullptr);
    struct Case {
        char const* options;
        std::vector<std::string> said;
    } const kCases[] = {
        {"VUStaple=Front VUPunch=Off PageSize=A4 media=Letter sides=one-sided", {}},
        {"VUStaple=2in1",
         {"VUStaple: 2in1 is not one of its choices (None, Front); the job prints with its "
          "default"}},
        {"VUPunch=on VUStaple=Rear",
         {"VUPunch: on is not one of its choices (Off, None); the job prints with its default",
          "VUStaple: Rear is not one of its choices (None, Front); the job prints with its "
          "default"}},
        {"PageSize=Custom.100x200",
         {"PageSize: Custom.100x200 is not one of its choices (A4); the job prints with its "
          "default"}},
    };
    for (auto const& c : kCases) {
        cups_option_t* options = nullptr;
        int const count = cupsParseOptions(c.options, 0, &options);
        EXPECT_EQ(PdUnknownJobChoices(ppd.get(), count, options), c.said) << c.options;
        cupsFreeOptions(count, options);
    }
    EXPECT_TRUE(PdUnknownJobChoices(nullptr, 0, nullptr).empty());
}

TEST(UnknownJobChoicesTest, ACustomPageSizeIsAChoiceWhereThePpdHasOne) {
    std::unique_ptr<ppd_file_t, PpdCloser> const ppd(ppdOpenFile(ShippedPpdPath().c_str()));
    ASSERT_NE(ppd, nullptr);
    cups_option_t* options = nullptr;
    int const count = cupsParseOptions("PageSize=Custom.200x250mm VUNup=2Forward", 0, &options);
    EXPECT_TRUE(PdUnknownJobChoices(ppd.get(), count, options).empty());
    cupsFreeOptions(count, options);
}

}  // namespace
