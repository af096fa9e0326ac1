#include "core/serial/job_settings_comments.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/model/relay_login_test_util.h"
#include "core/model/schema_checksum.h"
#include "core/serial/core_data_description.h"
#include "core/serial/core_data_version_string.h"
#include "util/base64.h"
#include "util/hex.h"
#include "util/testing/temp_dir.h"

namespace {

std::vector<std::string> Lines(std::string const& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "text does not end in CR LF";
    return lines;
}

TEST(FormatDscComment, SplitsTheValueIntoLinesOf160Characters) {
    const std::string key = kJobSettingsKey;  // prefix of 21 characters
    struct Case {
        std::size_t valueLength;
        std::vector<std::size_t> lineLengths;
    };
    const Case cases[] = {
        {0, {21}},
        {138, {159}},
        {139, {160, 4}},
        {140, {160, 5}},
        {139 + 156, {160, 160, 4}},
        {139 + 157, {160, 160, 5}},
    };
    for (Case const& c : cases) {
        std::string value;
        for (std::size_t i = 0; i < c.valueLength; ++i) value += static_cast<char>('a' + i % 26);
        const std::vector<std::string> lines = Lines(FormatDscComment(key, value));
        ASSERT_EQ(lines.size(), c.lineLengths.size()) << c.valueLength;
        std::string joined;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].size(), c.lineLengths[i]) << c.valueLength;
            const std::string prefix = i == 0 ? "%%" + key + ": " : "%%+ ";
            ASSERT_TRUE(lines[i].starts_with(prefix));
            joined += lines[i].substr(prefix.size());
        }
        EXPECT_EQ(joined, value);
    }
    EXPECT_EQ(FormatDscComment("", "value"), "");
    EXPECT_EQ(FormatDscComment("K", ""), "%%K: \r\n");
    // A prefix without room for the value stands alone on its line.
    const std::string longKey(160, 'k');
    EXPECT_EQ(FormatDscComment(longKey, "v"), "%%" + longKey + ": \r\n%%+ v\r\n");
}

// The job as a file of its own, removed with the fixture.
class JobFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_tmp.Path().empty());
        m_dir = m_tmp.Path();
    }

    std::wstring Write(std::string const& contents) {
        const std::string path = m_dir + "/job" + std::to_string(m_count++) + ".ps";
        std::ofstream(path, std::ios::binary) << contents;
        return std::wstring(path.begin(), path.end());
    }

    TvTestTempDir m_tmp{"job_settings"};
    std::string m_dir;
    int m_count = 0;
};

TEST_F(JobFile, ReadDscCommentFindsTheCommentAtALineStartAndJoinsItsLines) {
    struct Case {
        char const* what;
        std::string file;
        std::string expected;
    };
    const Case cases[] = {
        {"at the start", "%%K: abc\r\n%%+ def\r\n%%EndComments\r\n", "abcdef"},
        {"after other lines", "%!PS\n%%Title: x\n%%K: abc\n", "abc"},
        {"at the end of the file", "%!PS\r%%K: abc", "abc"},
        {"mid-line skipped, later taken", "x %%K: no\n%%K: yes\n", "yes"},
        {"mid-line only", "x %%K: no\n", ""},
        {"key needs the blank", "%%K:abc\n", ""},
        {"longer key is another comment", "%%KEY: abc\n%%K: def\n", "def"},
        {"empty lines between continuations", "%%K: a\r\n\r\n\n%%+ b\r\r%%+ c\n", "abc"},
        {"continuation needs the blank", "%%K: a\n%%+b\n", "a"},
        {"empty continuation", "%%K: a\n%%+ \n%%+ b\n", "ab"},
        {"empty value", "%%K: \n", ""},
        {"hidden behind a zero byte", std::string("%%X: 1\n\0%%K: abc\n", 18), ""},
        {"absent", "%!PS\n", ""},
    };
    for (Case const& c : cases)
        EXPECT_EQ(ReadDscComment("K", Write(c.file).c_str()), c.expected) << c.what;
    EXPECT_EQ(ReadDscComment(nullptr, Write("%%K: a\n").c_str()), "");
    EXPECT_EQ(ReadDscComment("K", nullptr), "");
    EXPECT_EQ(ReadDscComment("K", L"/nonexistent/job.ps"), "");
}

TEST_F(JobFile, ReadDscCommentSearchesTheFirstMebibyteOnly) {
    const std::string filler(1048576 - 20, 'x');
    EXPECT_EQ(ReadDscComment("K", Write(filler + "\n%%K: abcdefghijklmnopqrstuvwxyz\n").c_str()),
              "abcdefghijklmn");
    EXPECT_EQ(ReadDscComment("K", Write(filler + std::string(20, 'x') + "\n%%K: abc\n").c_str()),
              "");
}

std::string Base64Of(PdCoreData const& record) {
    return TvBase64Encode(reinterpret_cast<unsigned char const*>(&record), sizeof record);
}

PdCoreData NonDefaultRecord() {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtDuplex>().SetVal(1);
    record.Member<DtZoom>().SetVal(150);
    record.Member<DtFileName>().SetVal("report.pdf");
    record.Member<DtUserAuthenticationUserName>().SetVal("alice");
    return record;
}

PdCoreData WithPasswords(PdCoreData record) {
    record.Member<DtUserAuthenticationPassword>().SetVal("secret1");
    record.Member<DtAccountTrackPassword>().SetVal("1234");
    record.Member<DtWaitModePassword>().SetVal("5678");
    record.Member<DtPdfPassword>().SetVal("pdf");
    record.Member<DtOutputMethodFolderNamePassword>().SetVal("folder");
    return record;
}

TEST(WriteJobSettingsComments, WritesTheRecordWithoutPasswordsAndItsDescription) {
    const std::string text = WriteJobSettingsComments(WithPasswords(NonDefaultRecord()));
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 232u + 1u + (31368u - 128u + 155u) / 156u);
    const std::string settingsPrefix = "%%TAVRO-JobSettings: ";
    ASSERT_TRUE(lines[0].starts_with(settingsPrefix));
    EXPECT_EQ(lines[0].size(), 160u);
    for (std::size_t i = 1; i < 231; ++i) EXPECT_EQ(lines[i].size(), 160u) << i;
    EXPECT_EQ(lines[231].size(), 4u + 137u);
    EXPECT_TRUE(lines[231].ends_with("="));

    std::string record = lines[0].substr(settingsPrefix.size());
    for (std::size_t i = 1; i < 232; ++i) record += lines[i].substr(4);
    EXPECT_EQ(record.size(), 36156u);
    EXPECT_EQ(record, Base64Of(NonDefaultRecord()));

    const std::string descriptionPrefix = "%%TAVRO-JobSettingsDescription: ";
    ASSERT_TRUE(lines[232].starts_with(descriptionPrefix));
    EXPECT_EQ(lines[232].size() - descriptionPrefix.size(), 128u);
    std::string description = lines[232].substr(descriptionPrefix.size());
    for (std::size_t i = 233; i < lines.size(); ++i) description += lines[i].substr(4);
    EXPECT_EQ(description, GetCoreDataDescription());
}

TEST_F(JobFile, ReadJobSettingsCommentsReadsBackWhatWasWritten) {
    const std::wstring job =
        Write("%!PS-Adobe-3.0\r\n" + WriteJobSettingsComments(WithPasswords(NonDefaultRecord())) +
              "%%EndComments\r\nshowpage\r\n");
    PdCoreData record = PdGetCoreDefaults();
    record.GetFavoriteSettingsData().m_nIndex = 4;
    ASSERT_TRUE(ReadJobSettingsComments(job.c_str(), record));
    PdCoreData expected = NonDefaultRecord();
    expected.GetFavoriteSettingsData().m_nIndex = 4;
    EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0);
}

TEST_F(JobFile, EmbeddedRecordCarriesNoSecret) {
    PdCoreData secrets = NonDefaultRecord();
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.policy.secret == PdSecretPolicy_e::Secret && member.storage == PdStorage_e::T) {
            std::memcpy(PdGetMemberBytes(secrets, member), "s3cret", 7);
        }
    }
    relay_login_test::SetFilledLogin(secrets);
    const std::string comments = WriteJobSettingsComments(secrets);
    PdCoreData record = PdGetCoreDefaults();
    ASSERT_TRUE(ReadJobSettingsComments(
        Write("%!PS-Adobe-3.0\r\n" + comments + "%%EndComments\r\n").c_str(), record));
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.policy.secret == PdSecretPolicy_e::Secret && member.storage == PdStorage_e::T) {
            EXPECT_EQ(*PdGetMemberBytes(record, member), 0) << member.name;
        }
    }
    relay_login_test::ExpectBlankLogin(record);
    EXPECT_STREQ(record.Member<DtUserAuthenticationUserName>().Val(), "alice");
}

// A job whose comments carry `record` under the description `text`.
std::string JobWith(PdCoreData const& record, std::string const& text) {
    const std::string settings = Base64Of(record);
    const std::string description =
        TvBase64Encode(reinterpret_cast<unsigned char const*>(text.c_str()), text.size() + 1);
    return FormatDscComment(kJobSettingsKey, settings) +
           FormatDscComment(kJobSettingsDescriptionKey, description);
}

TEST_F(JobFile, ReadJobSettingsCommentsVerifiesEveryRecordItReads) {
    PdCoreData stored = PdGetCoreDefaults();
    stored.Member<DtDuplex>().SetVal(7);  // no such option
    stored.Member<DtZoom>().SetVal(150);
    const std::string own = TvConvertToHexString(PdGetCoreDataVersion());
    for (std::string const& checksum : {own, std::string("1234")}) {
        const std::string text =
            "1 " + checksum + " 27116 duplex:1:1:187:0:S:false:true " + "zoom:2:1:352:0:R:1 ";
        PdCoreData record = PdGetCoreDefaults();
        ASSERT_TRUE(ReadJobSettingsComments(Write(JobWith(stored, text)).c_str(), record));
        EXPECT_EQ(record.Member<DtDuplex>().Enum(), PdGetCoreDefaults().Member<DtDuplex>().Enum())
            << checksum;
        EXPECT_EQ(record.Member<DtZoom>().Val(), 150) << checksum;
    }
}

TEST_F(JobFile, ReadJobSettingsCommentsFailsWithoutAUsableRecordAndDescription) {
    const std::string settings = Base64Of(PdGetCoreDefaults());
    const std::string description =
        FormatDscComment(kJobSettingsDescriptionKey, GetCoreDataDescription());
    struct Case {
        char const* what;
        std::string file;
    };
    const Case cases[] = {
        {"no settings comment", "%!PS\r\n" + description},
        {"no description comment", FormatDscComment(kJobSettingsKey, settings)},
        {"empty settings value", "%%TAVRO-JobSettings: \r\n" + description},
        {"settings of three characters", "%%TAVRO-JobSettings: AAA\r\n" + description},
        {"last group incomplete",
         FormatDscComment(kJobSettingsKey, settings.substr(0, settings.size() - 1)) + description},
        {"unusable description", FormatDscComment(kJobSettingsKey, settings) +
                                     "%%TAVRO-JobSettingsDescription: " +
                                     TvBase64Encode(std::string("2 0 27116 \0", 11)) + "\r\n"},
        {"description naming no setting",
         FormatDscComment(kJobSettingsKey, settings) + "%%TAVRO-JobSettingsDescription: " +
             TvBase64Encode(std::string("1 0 27116 other:1:1:9:0:S \0", 27)) + "\r\n"},
    };
    for (Case const& c : cases) {
        PdCoreData record = NonDefaultRecord();
        record.GetFavoriteSettingsData().m_nIndex = 9;
        const PdCoreData before = record;
        EXPECT_FALSE(ReadJobSettingsComments(Write(c.file).c_str(), record)) << c.what;
        EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0) << c.what;
    }
}

TEST_F(JobFile, ReadJobSettingsCommentsSkipsBlanksAfterTheRecord) {
    const std::string settings = Base64Of(NonDefaultRecord());
    const std::string file = "%%TAVRO-JobSettings: " + settings + "   \r\n" +
                             FormatDscComment(kJobSettingsDescriptionKey, GetCoreDataDescription());
    PdCoreData record = PdGetCoreDefaults();
    ASSERT_TRUE(ReadJobSettingsComments(Write(file).c_str(), record));
    EXPECT_EQ(record.Member<DtZoom>().Val(), 150);
}

TEST(GetCoreDataVersionString, NamesTheDriverVersionAndTheSchemaChecksum) {
    EXPECT_EQ(GetCoreDataVersionString(),
              "1.0.96:0x" + TvConvertToHexString(PdGetCoreDataVersion()));
}

}  // namespace
