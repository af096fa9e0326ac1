// Job processing through a host: the call sequences of every kind of job, the assembled jobs
// (Ghostscript runs the PostScript ones), and the state a host brings back.

#include "app/job_data.h"

#include <cups/ppd.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/testing/app_fixture.h"
#include "app/testing/plugin_job_host.h"
#include "core/model/defaults.h"
#include "core/pdl/ghostscript_test_util.h"
#include "core/pdl/pjl_import.h"
#include "core/pdl/ppd_code.h"
#include "core/serial/job_settings_comments.h"
#include "core/text/core_data_text.h"
#include "filter/process_postscript.h"
#include "util/qr_encrypt.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr char kUel[] = "\x1b%-12345X";
constexpr wchar_t kModel[] = L"ORVANE QUIRA Corvalith V4080";

fs::path SourceDir() {
    char const* source = std::getenv("CORVALITH_SOURCE_DIR");
    return source != nullptr ? source : ".";
}

std::string ReadFile(fs::path const& path) { return PdReadWholeFile(path.string()); }

// The host's settings: copies, duplex and a password ("sec") differ from the defaults.
std::string HostSettings() { return "NumCopies=7\nDuplex=False\nWaitModePassword=736563\n"; }

PdCoreData HostRecord() {
    PdCoreData record;
    EXPECT_FALSE(ImportCoreDataFromText(HostSettings(), record));
    return record;
}

class JobData : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_tmp.Path().empty());
        m_folder = m_tmp.Path();
        m_data.version = VaskCallGetVersion();
        m_data.modelName = kModel;
        m_data.jobName = L"Quarterly report";
    }

    std::string Write(std::string const& name, std::string const& bytes) {
        fs::path const path = m_folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // A PostScript job as the driver's filter writes it, from examples/jobs/one-page.ps with a
    // page-size feature in its setup when `pageSize`.
    std::string FilterJob(std::string const& name, bool pageSize) {
        std::string source = ReadFile(SourceDir() / "examples/jobs/one-page.ps");
        if (pageSize)
            source.replace(source.find("%%BeginSetup\n") + 13, 0,
                           "%%BeginFeature: *PageSize A4\n<</PageSize [595 842]>> setpagedevice\n"
                           "%%EndFeature\n");
        PdCoreData const record = PdGetCoreDefaults();
        PdPpdCodePairs_t codes;
        PdConvertToPpdCode(record, codes, nullptr);
        std::string const ppdPath = (SourceDir() / "ppd/LYN4080_.ppd").string();
        ppd_file_t* ppd = ppdOpenFile(ppdPath.c_str());
        fs::path const path = m_folder / name;
        std::FILE* out = std::fopen(path.c_str(), "wb");
        std::FILE* in = std::tmpfile();
        std::fwrite(source.data(), 1, source.size(), in);
        std::rewind(in);
        PdJobOutput output{out, false};
        EXPECT_NE(ProcessPostScript(output, record, in, "Filter title", "filteruser",
                                    std::move(codes), ppd),
                  std::nullopt);
        std::fclose(in);
        std::fclose(out);
        ppdClose(ppd);
        return path.string();
    }

    TvTestScopedEnv m_ppdFolder{"CORVALITH_PPD_DIR", (SourceDir() / "ppd").string()};
    TvTestTempDir m_tmp{"job-data-test"};
    fs::path m_folder;
    VaskCallData m_data;
};

// One call as the tables give it: the answer, what the data to send became ("-" untouched,
// "" cleared, "H" a PJL header, "U" the exit sequence, "S" the settings comments, "O" the
// overrides block) and the range (first > last + 1 for untouched).
struct Call {
    ProcessJobDataStatus_e status;
    char const* data;
    std::uint64_t first = 1;
    std::uint64_t last = 1;
    bool rangeSet = false;
};

Call DataCall(ProcessJobDataStatus_e status, char const* data) { return {status, data}; }
Call RangeCall(ProcessJobDataStatus_e status, char const* data, std::uint64_t first,
               std::uint64_t last) {
    return {status, data, first, last, true};
}

std::string KindOf(PdJobHostCall const& call) {
    if (!call.dataSet) return "-";
    if (call.data.empty()) return "";
    if (call.data == kUel) return "U";
    if (call.data.starts_with(std::string(kUel) + "@PJL")) return "H";
    if (call.data.starts_with("%%TAVRO-JobSettings: ")) return "S";
    if (call.data.starts_with("%%Begin Plugin - Overwrites\r\n")) return "O";
    return "?";
}

std::string Describe(std::vector<PdJobHostCall> const& calls) {
    std::string text;
    for (PdJobHostCall const& call : calls) {
        text += std::to_string(call.status) + " [" + KindOf(call) + "]";
        if (call.rangeSet)
            text += " " + std::to_string(call.range.first) + ".." + std::to_string(call.range.last);
        text += "; ";
    }
    return text;
}

std::string Describe(std::vector<Call> const& calls) {
    std::string text;
    for (Call const& call : calls) {
        text += std::to_string(call.status) + " [" + call.data + "]";
        if (call.rangeSet)
            text += " " + std::to_string(call.first) + ".." + std::to_string(call.last);
        text += "; ";
    }
    return text;
}

// Ghostscript runs the PostScript of an assembled job: from its first line to the closing exit
// sequence, when it has one.
void ExpectGhostscriptRuns(std::string const& job, char const* name) {
    std::size_t const start = job.find("%!PS-Adobe");
    ASSERT_NE(start, std::string::npos) << name;
    std::size_t const stop = job.rfind(kUel);
    std::size_t const end = stop != std::string::npos && stop > start ? stop : job.size();
    GsResult const gs = RunGhostscript(job.substr(start, end - start));
    EXPECT_EQ(gs.status, 0) << name << ": " << gs.output;
    EXPECT_EQ(gs.output.find("Error"), std::string::npos) << name << ": " << gs.output;
}

// The language the "@PJL ENTER LANGUAGE" line of a header names.
std::string Language(std::string const& header) {
    std::size_t const at = header.rfind("@PJL ENTER LANGUAGE");
    if (at == std::string::npos) return "";
    std::string line = header.substr(at, header.find('\r', at) - at);
    line = line.substr(line.find('=') + 1);
    return line.substr(line.find_first_not_of(' '));
}

TEST_F(JobData, EveryKindOfJobByItsCalls) {
    std::string const pdfBody = "%PDF-1.4\n1 0 obj\n<<>>\nendobj\n%%EOF\n";
    std::string const ownHeader =
        std::string(kUel) + "@PJL\r\n@PJL SET QTY=2\r\n@PJL ENTER LANGUAGE = PDF\r\n";
    std::string const postScript = ReadFile(SourceDir() / "examples/jobs/one-page.ps");
    std::uint64_t const h = ownHeader.size();
    std::uint64_t const n = pdfBody.size();
    std::uint64_t const ps = postScript.size();
    constexpr auto C = ProcessJobDataContinue;
    constexpr auto D = ProcessJobDataDone;
    struct Case {
        char const* name;
        std::string file;
        std::string bytes;
        char const* language;
        std::vector<Call> calls;
    } const cases[] = {
        {"PDF, extension in capitals",
         "job.PDF",
         pdfBody,
         "PDF",
         {DataCall(C, "H"), RangeCall(C, "-", 0, n - 1), DataCall(D, "U")}},
        {"PDF with its own header",
         "job.pdf",
         ownHeader + pdfBody,
         "PDF",
         {DataCall(C, "H"), RangeCall(D, "-", h, h + n - 1)}},
        {"PDF ending right after its header",
         "job.pdf",
         ownHeader,
         "PDF",
         {DataCall(C, "H"), RangeCall(D, "-", h, h - 1)}},
        {"empty job: nothing to copy at offset 0",
         "job.pdf",
         "",
         "PDF",
         {DataCall(C, "H"), RangeCall(C, "-", 1, 0), DataCall(D, "U")}},
        {"PostScript without settings comments, whatever its name",
         "job.txt",
         postScript,
         "POSTSCRIPT",
         {DataCall(C, "H"), RangeCall(C, "-", 0, ps - 1), DataCall(D, "U")}},
        {"TIFF in capitals",
         "scan.TIFF",
         "II*x",
         "TIFF",
         {DataCall(C, "H"), RangeCall(C, "-", 0, 3), DataCall(D, "U")}},
        {"tif",
         "scan.tif",
         "II*x",
         "TIFF",
         {DataCall(C, "H"), RangeCall(C, "-", 0, 3), DataCall(D, "U")}},
        {"JPEG",
         "photo.jpeg",
         "\xff\xd8\xff",
         "JPEG",
         {DataCall(C, "H"), RangeCall(C, "-", 0, 2), DataCall(D, "U")}},
        {"jpg",
         "photo.JpG",
         "\xff\xd8\xff",
         "JPEG",
         {DataCall(C, "H"), RangeCall(C, "-", 0, 2), DataCall(D, "U")}},
        {"PCL",
         "page.pcl",
         "\x1b"
         "E",
         "PCL",
         {DataCall(C, "H"), RangeCall(C, "-", 0, 1), DataCall(D, "U")}},
        {"zip",
         "pages.zip",
         "PK",
         "PPML",
         {DataCall(C, "H"), RangeCall(C, "-", 0, 1), DataCall(D, "U")}},
        {"EPS by name, not PostScript inside",
         "art.eps",
         "xx",
         "POSTSCRIPT",
         {DataCall(C, "H"), RangeCall(C, "-", 0, 1), DataCall(D, "U")}},
        {"unknown extension",
         "data.bin",
         "xx",
         "(AUTO)",
         {DataCall(C, "H"), RangeCall(C, "-", 0, 1), DataCall(D, "U")}},
        {"no extension",
         "data",
         "xx",
         "(AUTO)",
         {DataCall(C, "H"), RangeCall(C, "-", 0, 1), DataCall(D, "U")}},
        {"PJL first line without the exit sequence: no header",
         "job.pdf",
         "@PJL SET QTY=2\r\n" + ownHeader,
         "PDF",
         {DataCall(C, "H"), RangeCall(C, "-", 0, 16 + h - 1), DataCall(D, "U")}},
        {"header without a language line takes every line",
         "job.pdf",
         std::string(kUel) + "@PJL\n%PDF\n",
         "PDF",
         {DataCall(C, "H"), RangeCall(D, "-", 19, 18)}},
    };
    for (Case const& c : cases) {
        std::string const path = Write(c.file, c.bytes);
        PdJobHostRun const run =
            PdRunJobThroughHost(path, PdHostSettingsText(HostSettings()), &m_data);
        EXPECT_EQ(Describe(run.calls), Describe(c.calls)) << c.name;
        ASSERT_FALSE(run.calls.empty());
        EXPECT_EQ(Language(run.calls[0].data), c.language) << c.name;
        EXPECT_TRUE(run.calls[0].data.ends_with("\r\n")) << c.name;
        EXPECT_TRUE(run.rangesInside) << c.name;
        if (c.bytes.starts_with("%!PS-Adobe")) {
            if (HaveGhostscript())
                ExpectGhostscriptRuns(run.job, c.name);
            else
                ADD_FAILURE() << "Ghostscript (gs) is not installed";
        }
        fs::remove(path);
    }
}

// A PDF as an application makes it: the host's header, the file byte for byte, the exit
// sequence; Ghostscript reads the PDF the host sent.
TEST_F(JobData, APdfMadeByGhostscriptIsSentWhole) {
    if (!HaveGhostscript()) GTEST_SKIP() << "Ghostscript (gs) is not installed";
    fs::path const pdf = m_folder / "made.pdf";
    std::string const command = "gs -q -dBATCH -dNOPAUSE -dSAFER -sDEVICE=pdfwrite -o " +
                                pdf.string() + " " +
                                (SourceDir() / "examples/jobs/one-page.ps").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::string const bytes = ReadFile(pdf);
    ASSERT_TRUE(bytes.starts_with("%PDF-"));
    PdJobHostRun const run =
        PdRunJobThroughHost(pdf.string(), PdHostSettingsText(HostSettings()), &m_data);
    ASSERT_EQ(run.status, ProcessJobDataDone);
    ASSERT_EQ(run.calls.size(), 3u) << Describe(run.calls);
    EXPECT_EQ(Language(run.calls[0].data), "PDF");
    EXPECT_EQ(run.job, run.calls[0].data + bytes + kUel);
    std::size_t const start = run.calls[0].data.size();
    GsResult const gs = RunGhostscript(run.job.substr(start, bytes.size()));
    EXPECT_EQ(gs.status, 0) << gs.output;
}

TEST_F(JobData, ThePjlHeaderCarriesTheHostsSettingsAndJob) {
    std::string const ownHeader = std::string(kUel) +
                                  "@PJL\r\n@PJL SET USERNAME=\"app\"\r\n@PJL COMMENT kept\r\n"
                                  "@PJL ENTER LANGUAGE = PDF\r\n";
    std::string const path = Write("job.pdf", ownHeader + "%PDF-1.4\n");
    PdJobHostRun const run = PdRunJobThroughHost(path, PdHostSettingsText(HostSettings()), &m_data);
    ASSERT_EQ(run.status, ProcessJobDataDone);
    std::string const& header = run.calls[0].data;
    PdCoreData fromPjl = PdGetCoreDefaults();
    ImportCoreDataFromPjl(header, fromPjl, 1);
    ASSERT_NE(HostRecord().Member<DtDuplex>(), PdGetCoreDefaults().Member<DtDuplex>());
    EXPECT_EQ(fromPjl.Member<DtDuplex>(), HostRecord().Member<DtDuplex>());
    EXPECT_NE(header.find("@PJL COMMENT kept\r\n"), std::string::npos);
    EXPECT_NE(header.find("@PJL SET JOBNAME=\"Quarterly report\""), std::string::npos) << header;
    EXPECT_EQ(run.job, header + "%PDF-1.4\n");
}

// A job whose settings lack a secret they ask for, or whose secrets cannot be encrypted, ends at
// its first call with the reason and not a byte for the host to send.
TEST_F(JobData, AJobWithoutItsSecretsGoesNowhere) {
    TvTestScopedEnv const key("CORVALITH_PASSWORD_KEY_FILE", (m_folder / "key.conf").string());
    std::ofstream(m_folder / "key.conf")
        << "values = 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14\n"
           "positions = 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19\n";
    std::string const path = Write("job.pdf", "%PDF-1.4\n");
    constexpr char kPin[] = "OutputMethod=Secure\nWaitModePassword=353238383136\n";
    constexpr char kLogin[] =
        "UserAuthentication=MainBody\nUserAuthenticationPassword=6F776E6572\n";
    constexpr char kNotSent[] =
        "ProcessJobData: the job was not sent to the printer: its settings ask for ";
    static constexpr char kFifo[] = "a FIFO";
    std::string const keyPath = (m_folder / "key.conf").string();
    std::string const reinstall =
        "sudo apt-get install --reinstall -o Dpkg::Options::=--force-confmiss corvalith";
    auto const unencrypted = [&keyPath](std::string const& fault) {
        return "ProcessJobData: the job's passwords cannot be encrypted for the printer: the "
               "driver's password key " +
               keyPath + " " + fault + "; nothing was sent to the printer\n";
    };
    struct Case {
        char const* name;
        std::string settings;
        char const* keyFile;  // what the key file becomes
        std::string reason;   // empty: the job goes on
    } const kCases[] = {
        {"both secrets", std::string(kPin) + kLogin, nullptr, ""},
        {"no PIN", std::string("OutputMethod=Secure\n") + kLogin, nullptr,
         std::string(kNotSent) +
             "Secure Print, but they carry no Secure Print password (PIN); type it in the "
             "driver's settings, then print it again\n"},
        {"no login password", std::string(kPin) + "UserAuthentication=MainBody\n", nullptr,
         std::string(kNotSent) +
             "user authentication, but they carry no user authentication password; type it in "
             "the driver's settings, then print it again\n"},
        {"both secrets, a key of random bytes", std::string(kPin) + kLogin, "\x8F\x03\xD1\x7A",
         unencrypted("holds no key of the driver's; the administrator replaces it with the "
                     "driver's own: sudo rm " +
                     keyPath + ", then " + reinstall)},
        {"both secrets, no key", std::string(kPin) + kLogin, "",
         unencrypted("is missing; the administrator installs the driver again, which puts it "
                     "back: " +
                     reinstall)},
        // Refused at once: a read would wait for a writer.
        {"both secrets, a FIFO for a key", std::string(kPin) + kLogin, kFifo,
         unencrypted("is not a regular file (a FIFO, a device or a folder) and is not read; the "
                     "administrator replaces it with the driver's own: sudo rm " +
                     keyPath + ", then " + reinstall)},
    };
    for (Case const& c : kCases) {
        if (c.keyFile != nullptr) fs::remove(m_folder / "key.conf");
        if (c.keyFile == kFifo)
            ASSERT_EQ(::mkfifo(keyPath.c_str(), 0600), 0);
        else if (c.keyFile != nullptr && *c.keyFile != '\0')
            std::ofstream(m_folder / "key.conf") << c.keyFile;
        std::vector<unsigned char> state;
        testing::internal::CaptureStderr();
        PdJobHostCall const call =
            PdCallProcessJobData(path, PdHostSettingsText(c.settings), state, &m_data);
        std::string const said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, c.reason) << c.name;
        EXPECT_EQ(call.status, c.reason.empty() ? ProcessJobDataContinue : ProcessJobDataFailed)
            << c.name;
        if (c.reason.empty()) {
            EXPECT_NE(call.data.find("@PJL SET HOLDKEY2=\"" + QREncrypt("528816").value() + "\""),
                      std::string::npos)
                << c.name;
            EXPECT_NE(call.data.find("@PJL SET QRUSERKEY2=\"" + QREncrypt("owner").value() + "\""),
                      std::string::npos)
                << c.name;
        } else {
            EXPECT_EQ(call.data, "") << c.name;
        }
    }
}

// The job as the driver's filter writes it: PJL header, settings comments, page-size feature.
TEST_F(JobData, AFilterJobGetsTheHostsCommentsAndOverrides) {
    std::string const path = FilterJob("filter.ps", true);
    std::string const bytes = ReadFile(path);
    std::uint64_t const body = bytes.find("%!PS-Adobe");
    std::uint64_t const settings = bytes.find("%%TAVRO-JobSettings: ");
    // The first line after the description's continuation lines.
    std::uint64_t const endComments = bytes.rfind("\r\n", bytes.find("%%EndComments")) + 2;
    std::uint64_t const pageSize = bytes.find("%%BeginFeature: *PageSize");
    ASSERT_LT(pageSize, bytes.size());
    constexpr auto C = ProcessJobDataContinue;
    std::vector<Call> const expected = {
        DataCall(C, "H"),
        RangeCall(C, "", body, settings - 1),
        DataCall(C, "-"),  // the old settings comment dropped
        DataCall(C, "S"),  // the old description dropped, the new pair sent
        RangeCall(C, "", endComments, pageSize - 1),
        DataCall(C, "O"),
        RangeCall(ProcessJobDataDone, "", pageSize, bytes.size() - 1),
    };
    PdJobHostRun const run = PdRunJobThroughHost(path, PdHostSettingsText(HostSettings()), &m_data);
    EXPECT_EQ(Describe(run.calls), Describe(expected));
    ASSERT_EQ(run.status, ProcessJobDataDone);
    EXPECT_EQ(Language(run.calls[0].data), "POSTSCRIPT");

    // One pair of comments, the host's; the overrides just before the page size.
    std::string const& job = run.job;
    EXPECT_EQ(job.find("%%TAVRO-JobSettings: "), job.rfind("%%TAVRO-JobSettings: "));
    std::string const assembled = Write("assembled.ps", job);
    PdCoreData fromComments = PdGetCoreDefaults();
    std::wstring const wide(assembled.begin(), assembled.end());
    ASSERT_TRUE(ReadJobSettingsComments(wide.c_str(), fromComments));
    // The host's settings, its password blanked.
    PdCoreData const host = HostRecord();
    ASSERT_NE(ExportCoreDataAsText(host), ExportCoreDataAsTextForStorage(host));
    EXPECT_EQ(ExportCoreDataAsText(fromComments), ExportCoreDataAsTextForStorage(host));
    PdCoreData fromPjl = PdGetCoreDefaults();
    ImportCoreDataFromPjl(run.calls[0].data, fromPjl, 1);
    EXPECT_EQ(fromPjl.Member<DtDuplex>(), HostRecord().Member<DtDuplex>());
    std::size_t const block = job.find("%%Begin Plugin - Overwrites\r\n");
    std::string const end = "%%End Plugin - Overwrites\r\n";
    EXPECT_EQ(job.find(end, block) + end.size(), job.find("%%BeginFeature: *PageSize"));

    if (!HaveGhostscript()) GTEST_SKIP() << "Ghostscript (gs) is not installed";
    ExpectGhostscriptRuns(job, "filter job");

    // Processing the result again replaces its block and comments by the same ones.
    std::string const again = Write("again.ps", job);
    PdJobHostRun const second =
        PdRunJobThroughHost(again, PdHostSettingsText(HostSettings()), &m_data);
    EXPECT_EQ(second.status, ProcessJobDataDone);
    EXPECT_EQ(second.job, job);
}

TEST_F(JobData, AFilterJobWithoutPageSizeEndsWithTheRestOfTheFile) {
    std::string const path = FilterJob("filter.ps", false);
    std::string const bytes = ReadFile(path);
    std::uint64_t const endComments = bytes.rfind("\r\n", bytes.find("%%EndComments")) + 2;
    PdJobHostRun const run = PdRunJobThroughHost(path, PdHostSettingsText(HostSettings()), &m_data);
    ASSERT_EQ(run.calls.size(), 5u) << Describe(run.calls);
    EXPECT_EQ(Describe({run.calls.back()}),
              Describe({RangeCall(ProcessJobDataDone, "", endComments, bytes.size() - 1)}));
    if (!HaveGhostscript()) GTEST_SKIP() << "Ghostscript (gs) is not installed";
    ExpectGhostscriptRuns(run.job, "filter job without page size");
}

TEST_F(JobData, ACommentsJobNeedsCallDataForItsBody) {
    std::string const path = FilterJob("filter.ps", true);
    PdJobHostRun const run = PdRunJobThroughHost(path, PdHostSettingsText(HostSettings()), nullptr);
    ASSERT_EQ(run.calls.size(), 2u);
    EXPECT_EQ(run.calls[0].status, ProcessJobDataContinue);
    EXPECT_EQ(run.calls[1].status, ProcessJobDataFailed);
}

// The state a host brings back.
TEST_F(JobData, StatesFromTheHost) {
    std::string const path = Write("job.pdf", "%PDF-1.4\n");
    std::string const settings = PdHostSettingsText(HostSettings());
    std::vector<unsigned char> first;
    ASSERT_EQ(PdCallProcessJobData(path, settings, first, &m_data).status, ProcessJobDataContinue);
    ASSERT_EQ(first.size(), kProcessJobDataStateSize);
    ProcessJobDataState body;
    ASSERT_TRUE(ReadProcessJobDataState(first.data(), first.size(), body));
    EXPECT_EQ(body.phase, 2u);
    EXPECT_EQ(body.jobType, 2u);
    EXPECT_EQ(body.pjlMode, 2u);
    EXPECT_EQ(body.hasHeader, 0u);
    EXPECT_EQ(body.position, 0u);
    EXPECT_EQ(body.record.Member<DtNumCopies>(), HostRecord().Member<DtNumCopies>());
    // The padding stays zero.
    for (std::size_t at : {13u, 14u, 15u, 27140u, 27141u, 27142u, 27143u})
        EXPECT_EQ(first[at], 0) << at;

    struct Case {
        char const* name;
        std::function<void(ProcessJobDataState&)> change;
        ProcessJobDataStatus_e status;
    } const cases[] = {
        {"as returned", [](ProcessJobDataState&) {}, ProcessJobDataContinue},
        {"phase 4", [](ProcessJobDataState& s) { s.phase = 4; }, ProcessJobDataFailed},
        {"phase past 2^31", [](ProcessJobDataState& s) { s.phase = 0x80000000u; },
         ProcessJobDataFailed},
        {"position at the end", [](ProcessJobDataState& s) { s.position = 9; },
         ProcessJobDataContinue},
        {"position past the end", [](ProcessJobDataState& s) { s.position = 10; },
         ProcessJobDataFailed},
        {"position 2^64-1", [](ProcessJobDataState& s) { s.position = ~std::uint64_t{0}; },
         ProcessJobDataFailed},
        {"job type 6", [](ProcessJobDataState& s) { s.jobType = 6; }, ProcessJobDataFailed},
        {"job type 8", [](ProcessJobDataState& s) { s.jobType = 8; }, ProcessJobDataFailed},
        {"PJL mode 0", [](ProcessJobDataState& s) { s.pjlMode = 0; }, ProcessJobDataFailed},
        {"PJL mode 3", [](ProcessJobDataState& s) { s.pjlMode = 3; }, ProcessJobDataFailed},
        {"header flag 2", [](ProcessJobDataState& s) { s.hasHeader = 2; }, ProcessJobDataFailed},
        {"finishing, position past the end",
         [](ProcessJobDataState& s) { s.phase = 3, s.position = 10; }, ProcessJobDataFailed},
        {"finishing", [](ProcessJobDataState& s) { s.phase = 3; }, ProcessJobDataDone},
        {"a damaged record is repaired",
         [](ProcessJobDataState& s) {
             std::memset(static_cast<void*>(&s.record), 0xFF, sizeof s.record);
         },
         ProcessJobDataContinue},
    };
    for (Case const& c : cases) {
        ProcessJobDataState changed = body;
        c.change(changed);
        std::string const bytes = WriteProcessJobDataState(changed);
        std::vector<unsigned char> state(bytes.begin(), bytes.end());
        std::vector<unsigned char> const before = state;
        PdJobHostCall const call = PdCallProcessJobData(path, settings, state, &m_data);
        EXPECT_EQ(call.status, c.status) << c.name;
        if (c.status == ProcessJobDataFailed) {
            EXPECT_EQ(state, before) << c.name;
            EXPECT_FALSE(call.dataSet || call.rangeSet) << c.name;
        }
    }
}

TEST_F(JobData, AStateOfAnotherLengthStartsANewJob) {
    std::string const path = Write("job.pdf", "%PDF-1.4\n");
    std::string const settings = PdHostSettingsText(HostSettings());
    for (std::size_t length :
         {std::size_t{0}, kProcessJobDataStateSize - 1, kProcessJobDataStateSize + 1}) {
        std::vector<unsigned char> state(length, 0x5A);
        PdJobHostCall const call = PdCallProcessJobData(path, settings, state, &m_data);
        EXPECT_EQ(call.status, ProcessJobDataContinue) << length;
        EXPECT_EQ(KindOf(call), "H") << length;
        EXPECT_EQ(state.size(), kProcessJobDataStateSize) << length;
    }
}

TEST_F(JobData, AFileThatCannotBeReadFailsAndKeepsTheState) {
    std::string const settings = PdHostSettingsText(HostSettings());
    for (std::string const& path : {std::string("/nonexistent/job.pdf"), m_folder.string(),
                                    std::string("/dev/zero"), std::string()}) {
        std::vector<unsigned char> state(5, 1);
        PdJobHostCall const call = PdCallProcessJobData(path, settings, state, &m_data);
        EXPECT_EQ(call.status, ProcessJobDataFailed) << path;
        EXPECT_EQ(state, std::vector<unsigned char>(5, 1)) << path;
    }
}

TEST_F(JobData, TheOverridesBlockHoldsTheDictionaryAndFeatureCode) {
    PdCoreData const record = HostRecord();
    std::wstring const ppd = (SourceDir() / "ppd/LYN4080_.ppd").wstring();
    std::string const withPpd = MakePluginOverwrites(record, ppd);
    std::string const withoutPpd = MakePluginOverwrites(record, L"");
    EXPECT_TRUE(withoutPpd.starts_with("%%Begin Plugin - Overwrites\r\n"));
    EXPECT_TRUE(withoutPpd.ends_with("%%End Plugin - Overwrites\r\n"));
    EXPECT_EQ(withoutPpd, MakePluginOverwrites(record, L"/nonexistent.ppd"));
    EXPECT_GT(withPpd.size(), withoutPpd.size());
    EXPECT_NE(withPpd.find("stopped"), std::string::npos);
    if (!HaveGhostscript()) GTEST_SKIP() << "Ghostscript (gs) is not installed";
    GsResult const gs = RunGhostscript(withPpd);
    EXPECT_EQ(gs.status, 0) << gs.output;
}

}  // namespace
