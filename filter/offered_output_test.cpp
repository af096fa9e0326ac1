/*
 * Judges jobs against the shipped PPD and against a copy whose default output method is Secure, a
 * choice it does not offer. Judge writes the PPD text to a temporary file, parses the options as a
 * job would bring them, and returns the verdict together with whether the PPD was read. The
 * refusal is compared as a whole text, the list of choices included.
 */
#include "filter/offered_output.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "filter/filter_test_util.h"

namespace {

std::string ShippedPpdText() {
    std::ifstream in(ShippedPpdPath());
    std::stringstream text;
    // A file that cannot be opened gives an empty text, which the ASSERT on the default line then
    // catches in the first test.
    text << in.rdbuf();
    return text.str();
}

struct Judged {
    PdSecretsVerdict verdict;
    bool ppdRead;
};

Judged Judge(std::string const& ppdText, char const* optionText, bool byQueueDefault) {
    TemporaryFile const file(ppdText);
    cups_option_t* options = nullptr;
    int const count = cupsParseOptions(optionText, 0, &options);
    PdJobPpd ppd(file.Path().c_str(), count, options);
    // Braced initialisers are evaluated from left to right, so IsRead is asked after the judging.
    Judged judged{PdJudgeOutputMethod(ppd, count, options, byQueueDefault), ppd.IsRead()};
    cupsFreeOptions(count, options);
    return judged;
}

// The choices named here come from the shipped PPD, so a change to its list or their order has to
// be made here too.
constexpr char kRefusal[] =
    "ERROR: the job was not sent to the printer: VUOutputMethod: Secure is not one of its "
    "choices (Print, HoldPrint, Hold), and it does not print in the open in place of what it "
    "asks for; Secure Print is chosen in the driver's settings window or with corvalith-print "
    "(corvalith-print --settings FILE)\n";

TEST(OfferedOutputTest, AnOutputMethodThePpdLacksIsRefusedWhereverTheJobAsksForIt) {
    std::string const shipped = ShippedPpdText();
    // Without this line in the PPD, find would give npos and the replace below would throw.
    ASSERT_NE(shipped.find("*DefaultVUOutputMethod: Print"), std::string::npos);
    std::string secureDefault = shipped;
    secureDefault.replace(secureDefault.find("*DefaultVUOutputMethod: Print"),
                          std::string("*DefaultVUOutputMethod: Print").size(),
                          "*DefaultVUOutputMethod: Secure");
    struct Case {
        char const* what;
        std::string const& ppd;
        char const* options;
        bool byQueueDefault;
        bool refused;
    } const cases[] = {
        {"asked for by the job", shipped, "VUOutputMethod=Secure", false, true},
        {"asked for by a job without the record", shipped, "VUOutputMethod=Secure", true, true},
        {"the option's name in another case", shipped, "vuoutputmethod=Secure", false, true},
        {"the queue's default, a job without the record", secureDefault, "", true, true},
        {"the queue's default under the record's own choice", secureDefault, "", false, false},
        {"a choice the PPD offers", shipped, "VUOutputMethod=Hold", true, false},
        {"the job's choice over the queue's default", secureDefault, "VUOutputMethod=Hold", true,
         false},
        {"another option's unknown choice", shipped, "VUStaple=Bogus", true, false},
    };
    // The two cases with an empty option text differ only in byQueueDefault, which alone decides
    // whether the Secure default is refused. Where the job asks for Hold, the same default does
    // not count.
    for (Case const& c : cases) {
        Judged const judged = Judge(c.ppd, c.options, c.byQueueDefault);
        EXPECT_EQ(judged.verdict.refused, c.refused) << c.what;
        // A job that passes must carry no message at all.
        EXPECT_EQ(judged.verdict.message, c.refused ? kRefusal : "") << c.what;
    }
}

TEST(OfferedOutputTest, AJobThatAsksNothingOfTheOutputMethodLeavesThePpdUnread) {
    // No output method is given and the queue's default is not asked about, so the judging returns
    // before its first Get.
    EXPECT_FALSE(Judge(ShippedPpdText(), "VUStaple=1StapleLeft", false).ppdRead);
}

TEST(OfferedOutputTest, WithoutAPpdNothingIsRefused) {
    cups_option_t* options = nullptr;
    int const count = cupsParseOptions("VUOutputMethod=Secure", 0, &options);
    PdJobPpd ppd(nullptr, count, options);
    // The job asks for Secure and the default would count too, yet a null path gives no PPD to
    // judge by.
    EXPECT_FALSE(PdJudgeOutputMethod(ppd, count, options, true).refused);
    cupsFreeOptions(count, options);
}

}  // namespace
