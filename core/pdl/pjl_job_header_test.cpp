/*
 * Checks the merged PJL header as exact text. Expected strings are put together from a direct
 * export with the same names and kind, so they follow the default settings and spell out just the
 * lines that the merge keeps, replaces or frames. Where a generated line should land in the place
 * of a header line, the test cuts it out of the export block and writes it at that place. The last
 * two tests point the password key at a file that is not there and expect no header.
 */
#include "core/pdl/pjl_job_header.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/model/defaults.h"
#include "core/pdl/pjl_export.h"
#include "util/key_file.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"

namespace {

// Being a std::string, it can start a chain of + with string literals.
const std::string kJobUel = kPjlUel;

// The job comes before the user here, as in ExportCoreDataAsPjl; BuildPjlJobHeader takes the user
// first.
std::string Export(char const* job, char const* user, PjlJobKind kind) {
    // value() throws when the export gives none, so a failed export cannot pass for an empty
    // block.
    return ExportCoreDataAsPjl(PdGetCoreDefaults(), job, user, nullptr, kind, 1).value();
}

// `text` with its first occurrence of `line` (a whole line with CR LF) taken out.
std::string Without(std::string text, std::string const& line) {
    const std::size_t at = text.find(line);
    // A missing line fails the test but does not stop it, hence the check before erase, which
    // throws for a position past the end.
    EXPECT_NE(at, std::string::npos) << line;
    if (at != std::string::npos) text.erase(at, line.size());
    return text;
}

// Neither an empty header nor one that starts with document data has PJL lines, so the frame comes
// from the `language` argument: 1 ends in POSTSCRIPT, 2 in PDF. In the second call no names are
// found anywhere, which must equal an export with null names.
TEST(BuildPjlJobHeader, JobWithoutHeaderGetsFramedLines) {
    EXPECT_EQ(
        BuildPjlJobHeader(PdGetCoreDefaults(), "", "user", "job", nullptr, 1, 1, 1),
        kJobUel + "@PJL\r\n" + Export("job", "user", 1) + "@PJL ENTER LANGUAGE=POSTSCRIPT\r\n");
    EXPECT_EQ(
        BuildPjlJobHeader(PdGetCoreDefaults(), "%PDF-1.7\n", nullptr, nullptr, nullptr, 2, 2, 1),
        kJobUel + "@PJL\r\n" + Export(nullptr, nullptr, 2) + "@PJL ENTER LANGUAGE=PDF\r\n");
}

TEST(BuildPjlJobHeader, ReplacesKnownKeysInPlaceAndKeepsTheRest) {
    // DUPLEX stands twice, but the export has one such line. The first takes the generated ON; the
    // second finds the key used up and keeps OFF. FOO has no generated line and stays.
    const std::string header = kJobUel +
                               "@PJL JOB NAME=\"x\"\n"
                               "@PJL COMMENT kept\n"
                               "@PJL SET DUPLEX=OFF\n"
                               "@PJL SET FOO = \"bar\"\n"
                               "@PJL SET DUPLEX=OFF\n"
                               "@PJL ENTER LANGUAGE=PDF\n"
                               "%PDF-1.7\n";
    const std::string generated = Export("job", "user", 2);
    const std::string duplex = "@PJL SET DUPLEX=ON\r\n";
    // Language 1 would give POSTSCRIPT, but the header's own PDF line wins.
    EXPECT_EQ(BuildPjlJobHeader(PdGetCoreDefaults(), header, "user", "job", nullptr, 2, 1, 1),
              kJobUel + "@PJL JOB NAME=\"x\"\r\n@PJL COMMENT kept\r\n" + duplex +
                  "@PJL SET FOO = \"bar\"\r\n@PJL SET DUPLEX=OFF\r\n" + Without(generated, duplex) +
                  "@PJL ENTER LANGUAGE=PDF\r\n");
}

TEST(BuildPjlJobHeader, NamesFromTheHeaderWhenTheCallerHasNone) {
    const std::string header = kJobUel +
                               "@PJL\r\n@PJL SET USERNAME=\"anna\"\r\n"
                               "@PJL SET JOBNAME=\"from header\"\r\n@PJL ENTER LANGUAGE=PDF\r\n";
    // The header's values reach the export without their quotes. Both generated name lines then
    // replace the header's in place, so they are cut from the added block.
    const std::string generated = Export("from header", "anna", 2);
    const std::string user = "@PJL SET USERNAME=\"anna\"\r\n";
    const std::string job = "@PJL SET JOBNAME=\"from header\"\r\n";
    const std::string expected = kJobUel + "@PJL\r\n" + user + job +
                                 Without(Without(generated, user), job) +
                                 "@PJL ENTER LANGUAGE=PDF\r\n";
    EXPECT_EQ(BuildPjlJobHeader(PdGetCoreDefaults(), header, nullptr, nullptr, nullptr, 2, 0, 1),
              expected);
    // An empty name counts as none: the export then writes no USERNAME line of its own.
    const std::string noNames =
        kJobUel + "@PJL\r\n@PJL SET USERNAME=\"\"\r\n@PJL ENTER LANGUAGE=PDF\r\n";
    // The empty user name is not null, so the header is not asked for one. The null job name is
    // looked up there, finds nothing and ends up as null too.
    EXPECT_EQ(BuildPjlJobHeader(PdGetCoreDefaults(), noNames, "", nullptr, nullptr, 2, 0, 1),
              kJobUel + "@PJL\r\n@PJL SET USERNAME=\"\"\r\n" + Export(nullptr, nullptr, 2) +
                  "@PJL ENTER LANGUAGE=PDF\r\n");
}

// New lines go before the header's last entry, so this spelling must also be taken as the language
// line. Otherwise the export would land in the wrong place or a second language line would follow.
TEST(BuildPjlJobHeader, LanguageSwitchWithoutEqualsSignStaysLast) {
    const std::string header =
        kJobUel + "@PJL\r\n@PJL ENTER LANGUAGE POSTSCRIPT\r\n%!PS-Adobe-3.0\r\n";
    const std::string merged =
        BuildPjlJobHeader(PdGetCoreDefaults(), header, "u", "j", nullptr, 1, 1, 1).value();
    EXPECT_EQ(merged,
              kJobUel + "@PJL\r\n" + Export("j", "u", 1) + "@PJL ENTER LANGUAGE POSTSCRIPT\r\n");
}

TEST(BuildPjlJobHeader, LinesEndWithCarriageReturnAndLineFeed) {
    // The input ends its lines with a bare LF, so the CR LF in the result has to come from the
    // merge.
    const std::string merged =
        BuildPjlJobHeader(PdGetCoreDefaults(),
                          kJobUel + "@PJL\n@PJL SET X=1\n@PJL ENTER LANGUAGE=PCL\n", nullptr,
                          nullptr, nullptr, 2, 0, 1)
            .value();
    std::size_t start = 0;
    while (start < merged.size()) {
        const std::size_t end = merged.find("\r\n", start);
        // This has to stop the test: with npos, end + 2 wraps round to 1 and the loop might not
        // end.
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(merged.substr(start, end - start).find_first_of("\r\n"), std::string::npos);
        start = end + 2;
    }
    EXPECT_TRUE(merged.ends_with("\r\n@PJL ENTER LANGUAGE=PCL\r\n"));
}

// A record whose password cannot be encrypted gives no header at all, so that no part of the job
// can go without it; one that sends no password needs no key.
TEST(BuildPjlJobHeader, NoHeaderWhenAPasswordCannotBeEncrypted) {
    TvTestTempDir const folder("pjl-job-header");
    ASSERT_FALSE(folder.Path().empty());
    // The folder is new and nothing creates this file, so reading the key fails.
    TvTestScopedEnv const key("CORVALITH_PASSWORD_KEY_FILE", folder.Path() + "/missing.conf");
    PdCoreData record = PdGetCoreDefaults();
    // The defaults send no password, so the same missing key does no harm.
    EXPECT_NE(BuildPjlJobHeader(record, "", "u", "j", nullptr, 1, 1, 1), std::nullopt);
    record.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
    record.Member<DtWaitModePassword>().SetVal("528816");
    EXPECT_EQ(BuildPjlJobHeader(record, "", "u", "j", nullptr, 1, 1, 1), std::nullopt);
    // The export itself gives none, and BuildPjlJobHeader passes that on.
    EXPECT_EQ(ExportCoreDataAsPjl(record, "j", "u", nullptr, 1, 0), std::nullopt);
}

// The reason names what the job sends: an empty field is not a password the user typed.
TEST(BuildPjlJobHeader, TheReasonNamesTheSecretsTheJobSendsEmpty) {
    TvTestTempDir const folder("pjl-job-header");
    ASSERT_FALSE(folder.Path().empty());
    std::string const keyPath = folder.Path() + "/missing.conf";
    TvTestScopedEnv const key("CORVALITH_PASSWORD_KEY_FILE", keyPath);
    // The tail shared by all four messages; the cases differ in the part before it.
    std::string const fault =
        ": " + TvKeyFileFaultText(keyPath, "password key", TvKeyFileFault_e::Missing) +
        "; nothing was sent to the printer";
    // `boxed` saves to a user box and `tracked` turns account tracking on. The box password is not
    // set in any case, so it is the empty one in the three boxed cases.
    struct Case {
        bool boxed;
        bool tracked;
        char const* accountPassword;
        char const* reason;
    } const cases[] = {
        {true, false, "",
         "the job's user box folder password is left empty, but the printer takes even an empty "
         "one encrypted, and it cannot be encrypted"},
        {true, true, "",
         "the job's account-tracking password and user box folder password are left empty, but "
         "the printer takes even an empty one encrypted, and it cannot be encrypted"},
        {true, true, "7734",
         "the job's passwords (its user box folder password left empty) cannot be encrypted for "
         "the printer"},
        {false, true, "7734", "the job's passwords cannot be encrypted for the printer"},
    };
    for (Case const& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        if (c.boxed) record.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSaveInUB);
        if (c.tracked) record.Member<DtAccountTrack>().Set(PdAccountTrack_e::kTrue);
        record.Member<DtAccountTrackPassword>().SetVal(c.accountPassword);
        EXPECT_EQ(BuildPjlJobHeader(record, "", "u", "j", nullptr, 1, 1, 1), std::nullopt)
            << c.reason;
        // The merge returns no reason with its nullopt; the text is worked out from the record by
        // a separate call.
        EXPECT_EQ(PjlUnencryptedText(record), c.reason + fault);
    }
}

}  // namespace
