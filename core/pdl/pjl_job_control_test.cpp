#include "core/pdl/pjl_job_control.h"

#include "core/pdl/pjl_converter_test_util.h"
#include "core/pdl/pjl_secret_test_util.h"

#include <fstream>
#include <functional>
#include <type_traits>

namespace {

// A converter in the plain form of the test cases; one that writes a password succeeds with the
// test's key.
template <auto Convert, auto const& Definition>
void Plain(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
           PdCoreData const* recordToWrite, PjlJobKind kind) {
    auto const convert = [&] {
        return Convert(Definition, pairs, recordToSet, out, recordToWrite, kind, 1);
    };
    if constexpr (std::is_void_v<decltype(convert())>)
        convert();
    else
        EXPECT_TRUE(convert());
}

void OutputMethod(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                  PdCoreData const* recordToWrite, PjlJobKind kind) {
    EXPECT_TRUE(ConvertPjlOutputMethod(pairs, recordToSet, out, recordToWrite, kind));
}

constexpr auto DepartmentName =
    Plain<ConvertPjlAccountTrackDepartmentName, gc_dfAccountTrackDepartmentName>;
constexpr auto DepartmentPassword =
    Plain<ConvertPjlAccountTrackPassword, gc_dfAccountTrackPassword>;
constexpr auto JobComment = Plain<ConvertPjlJobComment, gc_dfPIComment>;
constexpr auto PdfVt2FilePath = Plain<ConvertPjlPdfVt2FilePath, gc_dfPdfVt2FilePath>;
constexpr auto PdfPassword = Plain<ConvertPjlPdfPassword, gc_dfPdfPassword>;

const std::vector<std::pair<std::string, std::string>> kJobSecrets = {
    {"dp", "<department password>"},    {"", "<empty password>"},     {"pdfpw", "<PDF password>"},
    {"sp1", "<secure print password>"}, {"box pw", "<box password>"},
};

class JobControlConverters : public PjlSecretTest {
protected:
    void Check(PjlConverterCase const& c) {
        SCOPED_TRACE(c.name);
        PdCoreData record = PdGetCoreDefaults();
        c.setup(record);
        const std::string out = PjlWritten(c.convert, record, c.kind);
        EXPECT_EQ(Masked(out, kJobSecrets), c.expected);
        for (auto const& [secret, label] : kJobSecrets) {
            if (!secret.empty()) {
                EXPECT_EQ(out.find("\"" + secret + "\""), std::string::npos) << label;
            }
        }
    }
};

TEST_F(JobControlConverters, AccountTrackCommentFolderAndPdfPassword) {
    auto account = [](unsigned on, char const* name, char const* password) {
        return [=](PdCoreData& r) {
            PjlSet<DtAccountTrack>(r, PdEnumOfNumber<PdAccountTrack_e>(on));
            r.Member<DtAccountTrackDepartmentName>().SetVal(name);
            r.Member<DtAccountTrackPassword>().SetVal(password);
        };
    };
    const std::string comment250 = std::string(200, 'a') + std::string(50, 'b');
    const std::string comment800 = std::string(200, 'a') + std::string(200, 'b') +
                                   std::string(200, 'c') + std::string(200, 'd');
    auto comment = [](unsigned info, std::string const& text) {
        return [=](PdCoreData& r) {
            PjlSet<DtJobInfo>(r, PdEnumOfNumber<PdJobInfo_e>(info));
            r.Member<DtPIComment>().SetVal(text.c_str());
        };
    };
    auto pdf = [](unsigned encrypt, char const* folder) {
        return [=](PdCoreData& r) {
            PjlSet<DtEncryptPdf>(r, PdEnumOfNumber<PdEncryptPdf_e>(encrypt));
            r.Member<DtPdfPassword>().SetVal("pdfpw");
            r.Member<DtPdfVt2FilePath>().SetVal(folder);
        };
    };
    const PjlConverterCase kCases[] = {
        {"department", DepartmentName, 1, account(1, "Sales", "dp"),
         PjlLines({"QRSECTIONNAME=\"Sales\""})},
        {"empty department", DepartmentName, 2, account(1, "", ""),
         PjlLines({"QRSECTIONNAME=\"\""})},
        {"account track off", DepartmentName, 2, account(0, "Sales", "dp"), ""},
        {"department for another kind", DepartmentName, 0, account(1, "Sales", "dp"), ""},
        {"department password", DepartmentPassword, 2, account(1, "Sales", "dp"),
         PjlLines({"QRSECTIONKEY2=\"<department password>\""})},
        {"empty department password", DepartmentPassword, 1, account(2, "", ""),
         PjlLines({"QRSECTIONKEY2=\"<empty password>\""})},
        {"no password with account track off", DepartmentPassword, 2, account(0, "", "dp"), ""},
        {"comment of 250 bytes", JobComment, 2, comment(1, comment250),
         PjlLines({"JOBCOMMENT1=\"" + std::string(200, 'a') + "\"",
                   "JOBCOMMENT2=\"" + std::string(50, 'b') + "\"", "JOBCOMMENT3=\"\"",
                   "JOBCOMMENT4=\"\""})},
        {"comment of 800 bytes", JobComment, 1, comment(4, comment800),
         PjlLines({"JOBCOMMENT1=\"" + std::string(200, 'a') + "\"",
                   "JOBCOMMENT2=\"" + std::string(200, 'b') + "\"",
                   "JOBCOMMENT3=\"" + std::string(200, 'c') + "\"",
                   "JOBCOMMENT4=\"" + std::string(200, 'd') + "\""})},
        {"no job information", JobComment, 2, comment(0, comment250), ""},
        {"controller's job information", JobComment, 2, comment(5, comment250), ""},
        {"empty comment", JobComment, 2, comment(1, ""), ""},
        {"folder for other jobs", PdfVt2FilePath, 2, pdf(0, ""),
         PjlLines({"EXTFILESEARCHDIR=\"/pdfvt/\""})},
        {"named folder", PdfVt2FilePath, 2, pdf(0, "jobs/a"),
         PjlLines({"EXTFILESEARCHDIR=\"/pdfvt/jobs/a\""})},
        {"no folder for PostScript jobs", PdfVt2FilePath, 1, pdf(0, "x"), ""},
        {"PDF password", PdfPassword, 2, pdf(1, ""), PjlLines({"PDFPASSWD=\"<PDF password>\""})},
        {"PDF not encrypted", PdfPassword, 2, pdf(0, ""), ""},
        {"no PDF password for PostScript jobs", PdfPassword, 1, pdf(1, ""), ""},
    };
    for (auto const& c : kCases) Check(c);
}

TEST_F(JobControlConverters, OutputMethod) {
    auto method = [](unsigned output, unsigned print, char const* box) {
        return [=](PdCoreData& r) {
            PjlSet<DtOutputMethod>(r, PdEnumOfNumber<PdOutputMethod_e>(output));
            PjlSet<DtPrintMode>(r, PdEnumOfNumber<PdPrintMode_e>(print));
            r.Member<DtWaitModeSecurePrintId>().SetVal("1234");
            r.Member<DtWaitModePassword>().SetVal("sp1");
            r.Member<DtOutputMethodFolderName>().SetVal("Folder A");
            r.Member<DtOutputMethodFolderNamePassword>().SetVal("box pw");
            r.Member<DtOutputMethodUserBoxName>().SetVal(box);
        };
    };
    const PjlConverterCase kCases[] = {
        {"plain print", OutputMethod, 0, method(0, 0, ""),
         PjlLines({"TAVROFORMSAVE=OFF", "SPOOL=OFF"})},
        {"secure print", OutputMethod, 2, method(5, 0, ""),
         PjlLines({"QRJOBID=\"1234\"", "HOLDKEY2=\"<secure print password>\"", "TAVROFORMSAVE=OFF",
                   "SPOOL=OFF"})},
        {"form", OutputMethod, 1, method(6, 0, ""), PjlLines({"TAVROFORMSAVE=ON", "SPOOL=OFF"})},
        {"hold", OutputMethod, 2, method(2, 0, ""),
         PjlLines({"TAVROFORMSAVE=OFF", "HOLD=QRHOLD", "SPOOL=OFF"})},
        {"hold and print", OutputMethod, 2, method(1, 0, ""),
         PjlLines({"TAVROFORMSAVE=OFF", "HOLD=QRHOLDANDPRINT", "SPOOL=OFF"})},
        {"proof", OutputMethod, 2, method(0, 1, ""),
         PjlLines({"TAVROFORMSAVE=OFF", "HOLD=QRWAITPROOF", "SPOOL=OFF"})},
        {"proof and hold", OutputMethod, 2, method(1, 1, ""),
         PjlLines({"TAVROFORMSAVE=OFF", "HOLD=QRWAITPROOFANDHOLDPRINT", "SPOOL=OFF"})},
        {"proof of the first sheet", OutputMethod, 2, method(2, 2, ""),
         PjlLines({"TAVROFORMSAVE=OFF", "HOLD=QRWAITPROOF1STSHEET", "SPOOL=OFF"})},
        {"proof of the first sheet and hold", OutputMethod, 2, method(1, 2, ""),
         PjlLines({"TAVROFORMSAVE=OFF", "HOLD=QRWAITPROOF1STSHEETANDHOLDPRINT", "SPOOL=OFF"})},
        {"wait and hold", OutputMethod, 2, method(1, 3, ""),
         PjlLines({"TAVROFORMSAVE=OFF", "HOLD=QRWAITSTOREANDHOLDPRINT", "SPOOL=OFF"})},
        {"wait", OutputMethod, 2, method(0, 3, ""),
         PjlLines({"TAVROFORMSAVE=OFF", "HOLD=QRWAITSTORE", "SPOOL=OFF"})},
        {"spool", OutputMethod, 2, method(2, 4, ""), PjlLines({"TAVROFORMSAVE=OFF", "SPOOL=ON"})},
        {"box without name", OutputMethod, 2, method(4, 0, ""),
         PjlLines({"TAVROFORMSAVE=OFF", "SPOOL=OFF", "BOXHOLD=STORE", "BOXFOLDERNAME=\"Folder A\"",
                   "BOXFOLDERPASSWORD=\"<box password>\""})},
        {"box and print with name", OutputMethod, 2, method(3, 0, "Mine"),
         PjlLines({"TAVROFORMSAVE=OFF", "SPOOL=OFF", "BOXHOLD=STOREANDPRINT",
                   "BOXFOLDERNAME=\"Folder A\"", "BOXFOLDERPASSWORD=\"<box password>\"",
                   "BOXIDNAME=\"Mine\""})},
    };
    for (auto const& c : kCases) Check(c);
}

// Without a usable password key no line stands for a password: the converter that would write
// one answers false, the lines before it written and none after.
TEST_F(JobControlConverters, APasswordThatCannotBeEncryptedFailsTheConverter) {
    using Convert = bool (*)(std::string&, PdCoreData const&);
    struct Case {
        char const* name;
        Convert convert;
        std::function<void(PdCoreData&)> setup;
        bool written;
        std::string expected;
    };
    auto const method = [](PdOutputMethod_e output) {
        return [=](PdCoreData& r) {
            r.Member<DtOutputMethod>().Set(output);
            r.Member<DtWaitModeSecurePrintId>().SetVal("1234");
            r.Member<DtWaitModePassword>().SetVal("sp1");
            r.Member<DtOutputMethodFolderName>().SetVal("Folder A");
        };
    };
    Convert const outputMethod = [](std::string& out, PdCoreData const& r) {
        return ConvertPjlOutputMethod(nullptr, nullptr, &out, &r, 2);
    };
    Convert const department = [](std::string& out, PdCoreData const& r) {
        return ConvertPjlAccountTrackPassword(gc_dfAccountTrackPassword, nullptr, nullptr, &out, &r,
                                              2, 1);
    };
    Convert const pdf = [](std::string& out, PdCoreData const& r) {
        return ConvertPjlPdfPassword(gc_dfPdfPassword, nullptr, nullptr, &out, &r, 2, 1);
    };
    const Case kCases[] = {
        {"secure print", outputMethod, method(PdOutputMethod_e::kSecure), false,
         PjlLines({"QRJOBID=\"1234\""})},
        {"a user box", outputMethod, method(PdOutputMethod_e::kSaveInUB), false,
         PjlLines(
             {"TAVROFORMSAVE=OFF", "SPOOL=OFF", "BOXHOLD=STORE", "BOXFOLDERNAME=\"Folder A\""})},
        {"plain print, which sends no password", outputMethod, method(PdOutputMethod_e::kPrint),
         true, PjlLines({"TAVROFORMSAVE=OFF", "SPOOL=OFF"})},
        {"account tracking", department,
         [](PdCoreData& r) { r.Member<DtAccountTrack>().Set(PdAccountTrack_e::kTrue); }, false, ""},
        {"account tracking off", department, [](PdCoreData&) {}, true, ""},
        {"an encrypted PDF", pdf,
         [](PdCoreData& r) { r.Member<DtEncryptPdf>().Set(PdEncryptPdf_e::kTrue); }, false, ""},
    };
    for (std::string const& key : {std::string("missing.conf"), std::string("random.conf")}) {
        std::ofstream(m_folder / "random.conf") << "\x8F\x03\xD1\x7A\x91\xC4\xFF";
        setenv("CORVALITH_PASSWORD_KEY_FILE", (m_folder / key).c_str(), 1);
        for (Case const& c : kCases) {
            PdCoreData record = PdGetCoreDefaults();
            c.setup(record);
            std::string out;
            EXPECT_EQ(c.convert(out, record), c.written) << c.name << ", " << key;
            EXPECT_EQ(out, c.expected) << c.name << ", " << key;
        }
    }
}

TEST_F(JobControlConverters, ReadModeChangesNothing) {
    const std::string header =
        PjlLines({"QRSECTIONNAME=\"x\"", "QRSECTIONKEY2=\"00\"", "JOBCOMMENT1=\"c\"",
                  "EXTFILESEARCHDIR=\"/pdfvt/x\"", "PDFPASSWD=\"00\"", "HOLD=QRHOLD", "SPOOL=ON"});
    for (auto* convert : {DepartmentName, DepartmentPassword, JobComment, PdfVt2FilePath,
                          PdfPassword, OutputMethod})
        EXPECT_TRUE(PjlReadsNothing(convert, header));
}

}  // namespace
