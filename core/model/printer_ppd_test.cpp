/*
 * Checks what is read from PPD files: language, default page size and paper list. The plain tests
 * open PPDs from the source tree, some rewritten in a temporary folder with one keyword changed,
 * and need no server. The PrinterPpd tests go through a private CUPS server that is started once
 * for the suite and holds two queues, one with the minimal PPD and one with a paper list generated
 * from kSizes. That table supplies both the PPD text and the expected results, so the two cannot
 * drift apart.
 */
#include "core/model/printer_ppd.h"

#include "core/model/system_lookups.h"
#include "platform/cups_test_server.h"
#include "util/testing/temp_dir.h"
#include "util/utf8_converter.h"

#include <cups/ppd.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

namespace {

std::string SourcePath(const char* relative) {
    // Without the variable the paths are relative, so the tests must then run from the source
    // root.
    const char* root = std::getenv("CORVALITH_SOURCE_DIR");
    return std::string(root ? root : ".") + "/" + relative;
}

struct PpdCloser {
    void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};

// The language of a PPD file, or of the English one with another LanguageVersion.
PdLanguage_e LanguageOf(const std::string& path, const char* languageVersion = nullptr) {
    std::string file = path;
    // Declared outside the if block so that the folder, and the rewritten PPD in it, still exists
    // when ppdOpenFile reads it.
    TvTestTempDir const folder("pdlang");
    if (languageVersion != nullptr) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        file =
            folder.Write("language.ppd",
                         std::regex_replace(text.str(), std::regex(R"(\*LanguageVersion: \w+)"),
                                            std::string("*LanguageVersion: ") + languageVersion));
        EXPECT_FALSE(file.empty());
    }
    std::unique_ptr<ppd_file_t, PpdCloser> ppd(ppdOpenFile(file.c_str()));
    EXPECT_NE(ppd, nullptr) << file;
    return PdGetPpdLanguage(ppd.get());
}

TEST(PpdLanguage, FromTheLanguageVersion) {
    const std::string english = SourcePath("ppd/LYN4080_.ppd");
    const PdLanguage_e detected = PdGetAutoDetectedLanguage();
    EXPECT_EQ(LanguageOf(SourcePath("ppd/LYN4080J.ppd")), PdLanguage_Japanese);
    EXPECT_EQ(LanguageOf(english), detected) << "English asks for the system's language";
    struct Case {
        const char* version;
        PdLanguage_e language;
    } const kCases[] = {
        {"French", PdLanguage_e{1}},      {"SimplChinese", PdLanguage_e{5}},
        {"TradChinese", PdLanguage_e{7}}, {"Klingon", detected},
        {"japanese", detected},
    };
    for (const auto& c : kCases) EXPECT_EQ(LanguageOf(english, c.version), c.language) << c.version;
    EXPECT_EQ(PdGetPpdLanguage(nullptr), PdLanguage_e{});
}

TEST(PpdDefaultPageSize, TheDriversPageSizeTheDefaultNames) {
    std::ifstream in(SourcePath("ppd/LYN4080_.ppd"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    TvTestTempDir const folder("pdpaper");
    struct Case {
        const char* choice;
        std::optional<PdPageSize_e> paper;
    } const kCases[] = {
        {"A4", PdPageSize_e::kA4},
        {"Letter", PdPageSize_e::kLetter},
        {"QRTabloid", PdPageSize_e::kTabloid},
        {"NoSuchPaper", std::nullopt},
    };
    for (const auto& c : kCases) {
        std::string const file = folder.Write(
            "paper.ppd", std::regex_replace(text.str(), std::regex(R"(\*DefaultPageSize: \w+)"),
                                            std::string("*DefaultPageSize: ") + c.choice));
        std::unique_ptr<ppd_file_t, PpdCloser> ppd(ppdOpenFile(file.c_str()));
        ASSERT_NE(ppd, nullptr) << c.choice;
        EXPECT_EQ(PdGetPpdDefaultPageSize(ppd.get()), c.paper) << c.choice;
    }
    EXPECT_EQ(PdGetPpdDefaultPageSize(nullptr), std::nullopt);
}

class PrinterPpd : public ::testing::Test {
protected:
    // A failure here is only recorded; SetUp then fails each test with the cause, checking the
    // server before the queues because a server that did not start also leaves s_queueAdded false.
    static void SetUpTestSuite() {
        s_server = std::make_unique<CupsTestServer>();
        if (s_server->Error().empty())
            s_queueAdded =
                s_server->AddQueue("Office", "") && s_server->AddQueue("Sizes", "", SizesPpd());
    }
    static void TearDownTestSuite() { s_server.reset(); }
    void SetUp() override {
        ASSERT_EQ(s_server->Error(), "")
            << "no private CUPS server (cupsd from scripts/install-deps)";
        ASSERT_TRUE(s_queueAdded) << "lpadmin could not add the test queue";
    }
    // The minimal PPD with its paper list replaced by `kSizes`.
    struct Size {
        const char* name;
        const char* points;
        unsigned pageSize;
        unsigned width;
        unsigned height;
    };
    // Points become micrometres by 25400 / 72, and a standard paper's exact size is taken when
    // both sides lie within 352. A3's 842 points give 297039, which is 39 off and becomes 297000.
    // A5 is deliberately given as 430 points wide, or 151694, too far from 148000, so both sides
    // keep their converted values even though the height would fit. "Odd" matches no paper of the
    // driver and gets the number for none.
    static constexpr Size kSizes[] = {
        {"A3", "842 1191", 0, 297000, 420000}, {"A4", "595.28 841.89", 1, 210000, 297000},
        {"A5", "430 595", 2, 151694, 209903},  {"Letter", "612 792", 19, 215900, 279400},
        {"Odd", "100 200", 26, 35278, 70556},
    };
    static std::string SizesPpd() {
        std::string ppd = CupsTestServer::kPpd;
        // Everything from the paper group to the end of the minimal PPD is cut off, and the group
        // is written anew. The minimal PPD must contain this text, as erase throws when find comes
        // back empty-handed.
        ppd.erase(ppd.find("*OpenUI *PageSize"));
        ppd += "*OpenUI *PageSize: PickOne\n*DefaultPageSize: A4\n";
        for (const Size& size : kSizes)
            ppd += std::string("*PageSize ") + size.name + ": \"<<>>setpagedevice\"\n";
        ppd += "*CloseUI: *PageSize\n*DefaultPaperDimension: A4\n";
        for (const Size& size : kSizes)
            ppd += std::string("*PaperDimension ") + size.name + ": \"" + size.points + "\"\n";
        return ppd;
    }
    // The caller owns the returned printer and has to hand it to PMRelease.
    static PMPrinter Printer(const char* id) {
        const TvUtf8Converter name(id);
        return PMPrinterCreateFromPrinterID(name);
    }

    static inline std::unique_ptr<CupsTestServer> s_server;
    static inline bool s_queueAdded = false;
};

TEST_F(PrinterPpd, LanguageOfAQueue) {
    EXPECT_EQ(PdGetPrinterPpdLanguage("Office"), PdGetAutoDetectedLanguage());
    // An unknown queue or an empty id gives language 0, not the system's language, which is
    // reserved for a PPD that was actually opened.
    EXPECT_EQ(PdGetPrinterPpdLanguage("Missing"), PdLanguage_e{});
    EXPECT_EQ(PdGetPrinterPpdLanguage(""), PdLanguage_e{});
}

TEST_F(PrinterPpd, PaperListOfAQueue) {
    PdPageSizeData stale;
    // One leftover entry shows both sides of the contract: a failed call keeps it, and a
    // successful one clears it, so the later count of 1 is the A4 entry alone.
    std::list<PdPageSizeData> list{stale};
    EXPECT_FALSE(PdGetPrinterPaperList(nullptr, list));
    EXPECT_EQ(list.size(), 1u);

    PMPrinter printer = Printer("Office");
    ASSERT_NE(printer, nullptr);
    EXPECT_TRUE(PdGetPrinterPaperList(printer, list));
    PMRelease(printer);
    ASSERT_EQ(list.size(), 1u);
    const PdPageSizeData& a4 = list.front();
    EXPECT_EQ(static_cast<unsigned>(a4.type), 0u);
    EXPECT_EQ(static_cast<unsigned>(a4.pageSize), 1u);
    EXPECT_EQ(a4.width, 210000u);   // 595 points
    EXPECT_EQ(a4.height, 297000u);  // 842 points
    // The entry's name is the localised label, not the PPD's own choice name.
    const TvUtf8Converter label(LocalizeFeature(PdGetAutoDetectedLanguage(), 139));
    EXPECT_STREQ(a4.name, label.c_str());
}

TEST_F(PrinterPpd, StandardPapersInTheirExactMillimetres) {
    PMPrinter printer = Printer("Sizes");
    ASSERT_NE(printer, nullptr);
    std::list<PdPageSizeData> list;
    EXPECT_TRUE(PdGetPrinterPaperList(printer, list));
    PMRelease(printer);
    // Fatal on a mismatch, since the loop below steps through the list in parallel with the table
    // and would otherwise run past its end. The parallel walk also checks that the PPD's order is
    // kept.
    ASSERT_EQ(list.size(), std::size(kSizes));
    auto entry = list.begin();
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.name);
        EXPECT_EQ(static_cast<unsigned>(entry->pageSize), size.pageSize);
        EXPECT_EQ(entry->width, size.width);
        EXPECT_EQ(entry->height, size.height);
        ++entry;
    }
}

}  // namespace
