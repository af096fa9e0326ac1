/*
 * Feeds PostScript jobs through ProcessPostScript and compares the output, byte for byte, with an
 * expected text. The fixture builds that text with the Make functions the filter itself uses, so
 * the tests check where code is inserted, replaced or dropped, not what that code says. Tests of
 * feature replacement open a small PPD and hand it to Run, which otherwise works without one. The
 * last tests cover a job refused before its first byte and a write that fails.
 */
#include "filter/process_postscript.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/model/defaults.h"
#include "core/serial/job_settings_comments.h"
#include "filter/filter_test_util.h"
#include "filter/job_code.h"
#include "filter/job_sources.h"
#include "filter/line_reader.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"

namespace {

class ProcessPostScriptTest : public testing::Test {
protected:
    PdCoreData const& Record() { return PdGetCoreDefaults(); }

    std::string Run(std::string const& job, PdPpdCodePairs_t codes = {},
                    ppd_file_t* ppd = nullptr) {
        CapturedOutput output;
        std::FILE* input = InputOf(job);
        EXPECT_NE(ProcessPostScript(output.Out(), Record(), input, "title", "owner",
                                    std::move(codes), ppd),
                  std::nullopt);
        std::fclose(input);
        EXPECT_FALSE(output.Out().failed);
        return output.Text();
    }

    // The job body inside the PJL wrapper the record gives.
    std::string Wrapped(std::string const& body) {
        // The record, title and owner have to be the ones Run passes, since the header is made
        // from them. If no header can be made, value() throws and the test fails here.
        std::string const pjl = MakePjlHeaderBody(Record(), "title", "owner").value();
        // ProcessPostScript writes neither the header nor the job end for an empty PJL body, so
        // the job then stands alone.
        if (pjl.empty()) return body;
        return "\x1b%-12345X@PJL\n" + pjl + "@PJL ENTER LANGUAGE = POSTSCRIPT\n" + body +
               "\n\x1b%-12345X";
    }

    std::string Comments() { return WriteJobSettingsComments(Record()) + "\n"; }
    std::string SetupCode() { return MakeSetupCode(Record()) + "\n"; }
    std::string EndSetup() { return MakeEndSetupCode(Record(), false) + "\n"; }
    // The page is the filter's own count of top-level %%Page: comments, starting at 1, not the
    // label in the comment.
    std::string PageSetup(unsigned int page) {
        return MakePageSetupCode(Record(), page, false) + "\n";
    }
    std::string PageEnd(unsigned int page, bool statement) {
        return (statement ? "(%%[Page " + std::to_string(page) + "]%%) = \n%%PageTrailer\n"
                          : std::string()) +
               MakePageTrailerCode() + "\n";
    }
    std::string Trailer() { return MakeTrailerCode() + "\n"; }
};

TEST_F(ProcessPostScriptTest, JobsWithoutStructureAreCopiedBetweenThePjlLines) {
    // The explicit length is needed for the NUL byte, where a plain C string would end. The end
    // comments in that job have no begin comment before them, so they pass as ordinary lines.
    for (std::string const& job :
         {std::string(), std::string("%!PS"), std::string("%!PS\r\nshowpage\r\n"),
          std::string("%%EndDocument\n%%EndFeature\n\x00\xff binary\r", 29)})
        EXPECT_EQ(Run(job), Wrapped(job));
}

TEST_F(ProcessPostScriptTest, StructuredJobGetsEveryInsertionInPlace) {
    std::string const job =
        "%!PS-Adobe-3.0\r\n%%Pages: 2\r\n%%EndComments\r\n%%BeginProlog\r\n%%EndProlog\r\n"
        "%%BeginSetup\r\n%%EndSetup\r\n%%Page: 1 1\r\nshowpage\r\n%%Page: 2 2\r\nshowpage\r\n"
        "%%Trailer\r\n%%EOF\r\n";
    // A line ends at its CR here and the LF passes afterwards. Code added after a comment, as for
    // %%BeginSetup, %%Page: and %%Trailer, therefore lands between CR and LF, while code added
    // before one, as for %%EndComments and %%EndSetup, lands between whole lines.
    std::string const expected = "%!PS-Adobe-3.0\r\n%%Pages: 2\r\n" + Comments() +
                                 "%%EndComments\r\n%%BeginProlog\r\n%%EndProlog\r\n%%BeginSetup\r" +
                                 SetupCode() + "\n" + EndSetup() + "%%EndSetup\r\n%%Page: 1 1\r" +
                                 PageSetup(1) + "\nshowpage\r\n" + PageEnd(1, true) +
                                 "%%Page: 2 2\r" + PageSetup(2) + "\nshowpage\r\n" +
                                 PageEnd(2, true) + "%%Trailer\r" + Trailer() + "\n%%EOF\r\n";
    EXPECT_EQ(Run(job), Wrapped(expected));
}

// A page is ended by the next %%Page: or by %%Trailer, not by the end of the input, so a job
// without a trailer leaves its last page open.
TEST_F(ProcessPostScriptTest, PagesEndOnceAndOnlyAtTopLevel) {
    // The first %%PageTrailer sets a flag that stays set, so both pages of that job end without
    // the statement. At a second %%Trailer the last ended page equals the page count (1 and 1), so
    // EndPage writes nothing, but the trailer code has no such guard. In the embedded document the
    // section depth goes 1, 2, 1, 0, and only the %%Page: after that gets page code.
    struct Case {
        char const* name;
        std::string job;
        std::string expected;
    } const kCases[] = {
        {"job's own page trailers: no page-end statements",
         "%%Page: 1 1\n%%PageTrailer\n%%Page: 2 2\n%%PageTrailer\n%%Trailer\n",
         "%%Page: 1 1\n" + PageSetup(1) + "%%PageTrailer\n" + PageEnd(1, false) + "%%Page: 2 2\n" +
             PageSetup(2) + "%%PageTrailer\n" + PageEnd(2, false) + "%%Trailer\n" + Trailer()},
        {"two trailers: last page ends once, trailer code twice",
         "%%Page: 1 1\n%%Trailer\n%%Trailer\n",
         "%%Page: 1 1\n" + PageSetup(1) + PageEnd(1, true) + "%%Trailer\n" + Trailer() +
             "%%Trailer\n" + Trailer()},
        {"no trailer: last page not ended", "%%Page: 1 1\nx\n",
         "%%Page: 1 1\n" + PageSetup(1) + "x\n"},
        {"embedded document's pages and comments are copied",
         "%%BeginDocument: a\n%%BeginDocument: b\n%%EndDocument\n%%Page: 1 1\n%%EndComments\n"
         "%%EndDocument\n%%Page: 1 1\n",
         "%%BeginDocument: a\n%%BeginDocument: b\n%%EndDocument\n%%Page: 1 1\n%%EndComments\n"
         "%%EndDocument\n%%Page: 1 1\n" +
             PageSetup(1)},
        {"comments count only as whole keywords",
         "%%EndCommentsX\n%%BeginSetupimes-Roman\n%%EndSetupX\n%%PageX: 1\n%%Page: 1 1\n"
         "%%TrailerX\n%%PageTrailerX\n",
         "%%EndCommentsX\n%%BeginSetupimes-Roman\n%%EndSetupX\n%%PageX: 1\n%%Page: 1 1\n" +
             PageSetup(1) + "%%TrailerX\n%%PageTrailerX\n"},
        {"only the first end of comments and setup count",
         "%%EndComments\n%%EndComments\n%%BeginSetup\n%%EndSetup\n%%BeginSetup\n%%EndSetup\n",
         Comments() + "%%EndComments\n%%EndComments\n%%BeginSetup\n" + SetupCode() + EndSetup() +
             "%%EndSetup\n%%BeginSetup\n%%EndSetup\n"},
    };
    for (auto const& c : kCases) EXPECT_EQ(Run(c.job), Wrapped(c.expected)) << c.name;
}

TEST_F(ProcessPostScriptTest, LongLineBetweenCommentsPassesUnchanged) {
    // The page end belongs after this line and its newline, right before %%Trailer, so all 8 MiB
    // have to go out ahead of it.
    std::string const data(8 * 1024 * 1024, 'd');
    std::string const job = "%%Page: 1 1\n" + data + "\n%%Trailer\n";
    EXPECT_EQ(Run(job), Wrapped("%%Page: 1 1\n" + PageSetup(1) + data + "\n" + PageEnd(1, true) +
                                "%%Trailer\n" + Trailer()));
}

TEST_F(ProcessPostScriptTest, BadInputIsWrittenThrough) {
    std::string const uel = "\x1b%-12345X";
    // Twelve characters of comment and then three times the comment limit: the page code has to
    // wait for the real end of the line, not for the end of the part that was examined.
    std::string const cut = "%%Page: 1 1 " + std::string(LineReader::kCommentLimit * 3, 'x');
    // Page numbers come from a count, so two bare %%Page: comments get the setup of pages 1 and 2,
    // the second right after the colon because the input ends there. %%BeginData opens a section
    // that %%EndFont does not close, so the %%Page: inside gets no code. Dropping a UEL joins its
    // neighbours: x, UEL, y becomes xy.
    struct Case {
        char const* name;
        std::string job;
        std::string expected;
    } const kCases[] = {
        {"only CRs", std::string(5000, '\r'), std::string(5000, '\r')},
        {"only LFs", std::string(5000, '\n'), std::string(5000, '\n')},
        {"NUL bytes", std::string(5000, '\0'), std::string(5000, '\0')},
        {"truncated last line", "%!PS\n%%Pag", "%!PS\n%%Pag"},
        {"page without a number", "%%Page:\r%%Page:",
         "%%Page:\r" + PageSetup(1) + PageEnd(1, true) + "%%Page:" + PageSetup(2)},
        {"unbalanced sections", "%%EndData\n%%BeginData: 1\n%%Page: 1 1\n%%EndFont\n",
         "%%EndData\n%%BeginData: 1\n%%Page: 1 1\n%%EndFont\n"},
        {"comment line beyond the limit: code after its end", cut + "\n%%Trailer\n",
         cut + "\n" + PageSetup(1) + PageEnd(1, true) + "%%Trailer\n" + Trailer()},
        {"UEL sequences of the job are dropped",
         "%%Page: 1 1\n" + uel + "@PJL SET USERNAME=\"mallory\"\nx" + uel + "y\n",
         "%%Page: 1 1\n" + PageSetup(1) + "@PJL SET USERNAME=\"mallory\"\nxy\n"},
    };
    for (auto const& c : kCases) EXPECT_EQ(Run(c.job), Wrapped(c.expected)) << c.name;
}

TEST_F(ProcessPostScriptTest, SetupFeaturesAreReplacedOnlyWithWhatThePpdHas) {
    TemporaryFile const file(kTestPpd);
    ppd_file_t* ppd = ppdOpenFile(file.Path().c_str());
    ASSERT_NE(ppd, nullptr);
    // None is also the record's choice, so only the codes passed to Run can cause a replacement in
    // these cases.
    std::string const staple = "%%BeginFeature: *VUStaple None\nold code\n%%EndFeature\n";
    std::string const changed = "% The next feature was changed by the cups filter\n";
    // For a feature replaced in place, the expected %%EndFeature is the job's own line: the filter
    // writes the begin comment and the PPD's code and drops what the job had between. At *PageSize
    // it writes every pending code as a whole feature inside mark and stopped, in list order, and
    // empties the list, so the staple feature after it finds nothing pending and stays.
    struct Case {
        char const* name;
        PdPpdCodePairs_t codes;
        std::string feature;
        std::string replaced;
    } const kCases[] = {
        {"choice with code",
         {{"VUStaple", "Front"}},
         staple,
         changed + "%%BeginFeature: *VUStaple Front\n/VUStaple (Front) def\n%%EndFeature\n"},
        {"choice with empty code keeps the feature balanced",
         {{"VUStaple", "None"}},
         staple,
         changed + "%%BeginFeature: *VUStaple None\n%%EndFeature\n"},
        {"choice the PPD lacks leaves the job's feature", {{"VUStaple", "Rear"}}, staple, staple},
        {"option the PPD lacks leaves the job's feature",
         {{"VUStaple", "Front"}},
         "%%BeginFeature: *VUOther X\nx\n%%EndFeature\n",
         "%%BeginFeature: *VUOther X\nx\n%%EndFeature\n"},
        {"page size feature: the pending features go before it, whole",
         {{"VUStaple", "Front"}, {"VUPunch", "Off"}},
         "%%BeginFeature: *PageSize A4\nps\n%%EndFeature\n" + staple,
         "mark {\n%%BeginFeature: *VUStaple Front\n/VUStaple (Front) def\n%%EndFeature\n"
         "} stopped cleartomark\nmark {\n%%BeginFeature: *VUPunch Off\n/VUPunch false def\n"
         "%%EndFeature\n} stopped cleartomark\n%%BeginFeature: *PageSize A4\nps\n%%EndFeature\n" +
             staple},
    };
    for (auto const& c : kCases) {
        // The feature stands once in the setup and once after %%EndSetup. Pending codes apply only
        // between %%BeginSetup and %%EndSetup, so the second copy has to come out as it went in.
        std::string const job = "%%BeginSetup\n" + c.feature + "%%EndSetup\n" + c.feature;
        std::string const expected =
            "%%BeginSetup\n" + SetupCode() + c.replaced + EndSetup() + "%%EndSetup\n" + c.feature;
        EXPECT_EQ(Run(job, c.codes, ppd), Wrapped(expected)) << c.name;
    }
    std::string const job = "%%BeginSetup\n" + staple + "%%EndSetup\n";
    // Without a PPD the section is closed at the begin comment, so the rest of the feature is
    // copied as top-level lines.
    EXPECT_EQ(Run(job, {{"VUStaple", "Front"}}, nullptr),
              Wrapped("%%BeginSetup\n" + SetupCode() + staple + EndSetup() + "%%EndSetup\n"))
        << "no PPD: nothing replaced";
    ppdClose(ppd);
}

// A feature without "%%EndFeature" cannot be told from the job after it: that goes out as it
// came, from where the filter can follow the job again.
TEST_F(ProcessPostScriptTest, FeatureLeftOpenLosesNoByteOfTheJob) {
    TemporaryFile const file(kTestPpd);
    ppd_file_t* ppd = ppdOpenFile(file.Path().c_str());
    ASSERT_NE(ppd, nullptr);
    // Front differs from the record's None, which starts a replacement even without codes, and no
    // %%EndFeature follows to finish it.
    std::string const front = "%%BeginFeature: *VUStaple Front\nold code\n";
    std::string const none =
        "% The next feature was changed by the cups filter\n%%BeginFeature: *VUStaple None\n";
    std::string const setup = "%%BeginSetup\n" + SetupCode();
    // One byte past the limit, so the hold spills. The filter looks at that before it matches the
    // section's end; otherwise the %%EndFeature in that case would end the feature and the held
    // bytes would be dropped.
    std::string const hold(LineReader::kHoldLimit + 1, 'x');
    // The begin comment is replaced at once and the job's bytes after it are held. The first bound
    // releases them, closes the section and is then handled as a top-level comment, so %%EndSetup
    // and %%Page: still get their code, after the released bytes. Without a bound or a spill, the
    // end of the input releases them.
    struct Case {
        char const* name;
        std::string job;
        std::string expected;
    } const kCases[] = {
        {"in the setup, up to its end", "%%BeginSetup\n" + front + "%%EndSetup\n%%Page: 1 1\n",
         setup + none + "old code\n" + EndSetup() + "%%EndSetup\n%%Page: 1 1\n" + PageSetup(1)},
        {"in the setup, up to the pages",
         "%%BeginSetup\n" + front + "%%Page: 1 1\np1\n%%Page: 2 2\np2\n%%Trailer\n%%EOF\n",
         setup + none + "old code\n%%Page: 1 1\n" + PageSetup(1) + "p1\n" + PageEnd(1, true) +
             "%%Page: 2 2\n" + PageSetup(2) + "p2\n" + PageEnd(2, true) + "%%Trailer\n" +
             Trailer() + "%%EOF\n"},
        {"after the header comments, pages without comments: kept to the end",
         "%!PS\n%%EndComments\n" + front + "page 1\nshowpage\npage 2\nshowpage\n",
         "%!PS\n" + Comments() + "%%EndComments\n" + none +
             "old code\npage 1\nshowpage\npage 2\nshowpage\n"},
        {"in a page body, up to the next page", "%%Page: 1 1\n" + front + "p1\n%%Page: 2 2\np2\n",
         "%%Page: 1 1\n" + PageSetup(1) + none + "old code\np1\n" + PageEnd(1, true) +
             "%%Page: 2 2\n" + PageSetup(2) + "p2\n"},
        {"in a page setup, up to its end",
         "%%Page: 1 1\n%%BeginPageSetup\n" + front + "%%EndPageSetup\np1\n",
         "%%Page: 1 1\n" + PageSetup(1) + "%%BeginPageSetup\n" + none +
             "old code\n%%EndPageSetup\np1\n"},
        {"in the trailer, up to the end of file", "%%Trailer\n" + front + "%%EOF\nafter\n",
         "%%Trailer\n" + Trailer() + none + "old code\n%%EOF\nafter\n"},
        {"more than the hold takes: all of it goes out",
         "%%Page: 1 1\n" + front + hold + "\n%%EndFeature\n%%Page: 2 2\n",
         "%%Page: 1 1\n" + PageSetup(1) + none + "old code\n" + hold + "\n%%EndFeature\n" +
             PageEnd(1, true) + "%%Page: 2 2\n" + PageSetup(2)},
    };
    for (auto const& c : kCases) EXPECT_EQ(Run(c.job, {}, ppd), Wrapped(c.expected)) << c.name;
    std::string const job = "%%BeginSetup\n" + front + "%%EndSetup\n";
    // A pending code replaces the feature by keyword alone, even though the job already says
    // Front. The PPD's code goes out first and the job's old code, never closed, follows it.
    EXPECT_EQ(Run(job, {{"VUStaple", "Front"}}, ppd),
              Wrapped(setup +
                      "% The next feature was changed by the cups filter\n"
                      "%%BeginFeature: *VUStaple Front\n/VUStaple (Front) def\nold code\n" +
                      EndSetup() + "%%EndSetup\n"))
        << "a setup feature of a setting the filter changed";
    ppdClose(ppd);
}

// The default record neither staples nor punches ("None").
TEST_F(ProcessPostScriptTest, EveryFeatureSaysTheRecordsChoice) {
    TemporaryFile const file(kTestPpd);
    ppd_file_t* ppd = ppdOpenFile(file.Path().c_str());
    ASSERT_NE(ppd, nullptr);
    std::string const changed = "% The next feature was changed by the cups filter\n";
    // It has no %%EndFeature because the job's own end line passes through with its own line
    // ending, as the CR LF case shows.
    std::string const none = changed + "%%BeginFeature: *VUStaple None\n";
    std::string const front = "%%BeginFeature: *VUStaple Front\nfront code\n%%EndFeature\n";
    // An included feature is a single line in the job, so the filter writes the end comment too.
    // In the VUPunch case the suppressed line ends at its CR, and the LF left over gives the blank
    // line. VUStaple None has no code in the PPD, so nothing takes the place of that include
    // comment. Inside an embedded document only the document's own begin and end comments count,
    // so its features are not compared.
    struct Case {
        char const* name;
        std::string job;
        std::string expected;
    } const kCases[] = {
        {"a differing setup feature written by an earlier filter",
         "%%BeginSetup\n[{\n" + front + "} stopped cleartomark\n%%EndSetup\n",
         "%%BeginSetup\n" + SetupCode() + "[{\n" + none + "%%EndFeature\n} stopped cleartomark\n" +
             EndSetup() + "%%EndSetup\n"},
        {"page-level features of every page, CR LF lines",
         "%%Page: 1 1\r\n%%BeginPageSetup\r\n%%BeginFeature: *VUStaple Front\r\nx\r\n"
         "%%EndFeature\r\n%%EndPageSetup\r\n%%Page: 2 2\r\n%%BeginFeature: *VUStaple Front\r\n"
         "%%EndFeature\r\n",
         "%%Page: 1 1\r" + PageSetup(1) + "\n%%BeginPageSetup\r\n" + none +
             "%%EndFeature\r\n%%EndPageSetup\r\n" + PageEnd(1, true) + "%%Page: 2 2\r" +
             PageSetup(2) + "\n" + none + "%%EndFeature\r\n"},
        {"a feature the job only names is written whole",
         "%%Page: 1 1\n%%IncludeFeature: *VUPunch Off\r\n",
         "%%Page: 1 1\n" + PageSetup(1) + changed +
             "%%BeginFeature: *VUPunch None\n/VUPunch null def\n%%EndFeature\n\n"},
        {"a named feature whose choice has no code is left out",
         "%%Page: 1 1\n%%IncludeFeature: *VUStaple Front\n", "%%Page: 1 1\n" + PageSetup(1)},
        {"features that agree with the record and options it does not state stay",
         "%%Page: 1 1\n%%BeginFeature: *VUStaple None\nx\n%%EndFeature\n"
         "%%IncludeFeature: *VUStaple None\n%%BeginFeature: *VUOther Front\n%%EndFeature\n"
         "%%BeginFeature: *PageSize A4\n%%EndFeature\n",
         "%%Page: 1 1\n" + PageSetup(1) +
             "%%BeginFeature: *VUStaple None\nx\n%%EndFeature\n%%IncludeFeature: *VUStaple None\n"
             "%%BeginFeature: *VUOther Front\n%%EndFeature\n"
             "%%BeginFeature: *PageSize A4\n%%EndFeature\n"},
        {"a page size the record does not say",
         "%%Page: 1 1\n%%BeginFeature: *PageSize Custom.100x200\nx\n%%EndFeature\n",
         "%%Page: 1 1\n" + PageSetup(1) + changed +
             "%%BeginFeature: *PageSize A4\n<</PageSize [595 842]>> setpagedevice\n"
             "%%EndFeature\n"},
        {"features inside an embedded document are its own",
         "%%BeginDocument: a\n" + front + "%%EndDocument\n",
         "%%BeginDocument: a\n" + front + "%%EndDocument\n"},
    };
    for (auto const& c : kCases) EXPECT_EQ(Run(c.job, {}, ppd), Wrapped(c.expected)) << c.name;
    std::string const job = "%%Page: 1 1\n%%IncludeFeature: *VUPunch Off\n";
    EXPECT_EQ(Run(job, {}, nullptr),
              Wrapped("%%Page: 1 1\n" + PageSetup(1) + "%%IncludeFeature: *VUPunch Off\n"))
        << "no PPD: nothing replaced";
    ppdClose(ppd);
}

// Reading the PPD costs more than the rest of a small job: only a feature to replace reads it.
TEST_F(ProcessPostScriptTest, ThePpdIsReadOnlyForAFeatureToReplace) {
    TemporaryFile const file(kTestPpd);
    // There is no %%EndSetup, so the feature is met while the setup is open, the only place where
    // pending codes apply.
    std::string const setup = "%%BeginSetup\n[{\n%%BeginFeature: *VUStaple None\n%%EndFeature\n";
    // The record is compared first: a choice that agrees, or an option the record does not state,
    // ends the lookup before the PPD is needed. Front against the record's None gets past that and
    // reads it.
    struct Case {
        char const* name;
        std::string job;
        PdPpdCodePairs_t codes;
        bool read;
    } const kCases[] = {
        {"no feature", "%%Page: 1 1\nshowpage\n", {}, false},
        {"a feature that says the record's choice",
         "%%Page: 1 1\n%%BeginFeature: *VUStaple None\n%%EndFeature\n"
         "%%IncludeFeature: *VUStaple None\n",
         {},
         false},
        {"a feature of an option the record does not state",
         "%%Page: 1 1\n%%BeginFeature: *VUOther Front\n%%EndFeature\n",
         {},
         false},
        {"a feature that says another choice",
         "%%Page: 1 1\n%%BeginFeature: *VUStaple Front\n%%EndFeature\n",
         {},
         true},
        {"a setup feature the filter changed", setup, {{"VUStaple", "Front"}}, true},
    };
    for (auto const& c : kCases) {
        PdJobPpd ppd(file.Path().c_str(), 0, nullptr);
        CapturedOutput output;
        std::FILE* input = InputOf(c.job);
        EXPECT_NE(ProcessPostScript(output.Out(), Record(), input, "title", "owner", c.codes, ppd),
                  std::nullopt);
        std::fclose(input);
        EXPECT_EQ(ppd.IsRead(), c.read) << c.name;
        ppd_file_t* opened = ppdOpenFile(file.Path().c_str());
        // The overload with an open PPD has to give the same bytes, so putting off the read
        // changes no output.
        EXPECT_EQ(output.Text(), Run(c.job, c.codes, opened)) << c.name;
        ppdClose(opened);
    }
}

// A job whose password cannot be encrypted for the printer sends not a byte: no header, no body.
TEST_F(ProcessPostScriptTest, NotAByteWhenAPasswordCannotBeEncrypted) {
    TvTestTempDir const folder("process-postscript");
    ASSERT_FALSE(folder.Path().empty());
    // The folder exists but holds no such file, so no key can be read, whatever is installed on
    // the machine.
    TvTestScopedEnv const key("CORVALITH_PASSWORD_KEY_FILE", folder.Path() + "/missing.conf");
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
    record.Member<DtWaitModePassword>().SetVal("528816");
    CapturedOutput output;
    std::FILE* input = InputOf("%!PS-Adobe-3.0\n%%Page: 1 1\nshowpage\n");
    EXPECT_EQ(ProcessPostScript(output.Out(), record, input, "title", "owner", {}, nullptr),
              std::nullopt);
    std::fclose(input);
    // The header body is made before anything is written, so a refusal has to leave the output
    // empty.
    EXPECT_EQ(output.Text(), "");
}

TEST(WriteOutTest, FailedWriteIsRemembered) {
    PdJobOutput out;
    out.stream = std::fopen("/dev/full", "w");
    ASSERT_NE(out.stream, nullptr);
    // Opening /dev/full succeeds on Linux, but writing to it fails for lack of space. With
    // buffering, the one byte could wait in the stream and the failure show only at a later flush.
    std::setvbuf(out.stream, nullptr, _IONBF, 0);
    EXPECT_FALSE(WriteOut(out, "x"));
    EXPECT_TRUE(out.failed);
    std::fclose(out.stream);

    PdJobOutput none;
    none.stream = nullptr;
    // Null data with a length of 3: the missing stream has to be noticed before the bytes are
    // used.
    EXPECT_FALSE(WriteOut(none, nullptr, 3));
}

}  // namespace
