#include "core/pdl/pjl_import.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/model/defaults.h"
#include "core/pdl/pjl_export.h"

namespace {

bool SameRecord(PdCoreData const& a, PdCoreData const& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

PdCoreData Imported(std::string const& text) {
    PdCoreData record = PdGetCoreDefaults();
    ImportCoreDataFromPjl(text, record, 1);
    return record;
}

TEST(ImportCoreDataFromPjl, TextsThatSetNothing) {
    const std::string uel = kPjlUel;
    const char* const kTexts[] = {
        "",
        "\x1b%-12345X@PJL\r\n@PJL ENTER LANGUAGE=POSTSCRIPT\r\n",
        "@PJL SET DUPLEX=off\r\n",
        "@PJL SET duplex=OFF\r\n",
        "@PJL SET DUPLEX=\r\n",
        "@PJL DEFAULT DUPLEX=OFF\r\n",
        ("@PJL SET USERNAME=\"x\"\r\n@PJL SET JOBNAME=\"y\"\r\n@PJL SET DRIVERJOBID=\"1\"\r\n"
         "@PJL SET STRINGCODESET=UTF8\r\n@PJL SET QRCOETYPE=2\r\n"),
        // The colour settings are never read back.
        "@PJL SET PUREBLACKMODE=2\r\n@PJL SET TONECURVE2=\"abc\"\r\n@PJL SET NEUGRAYRGB=ALL\r\n",
        "@PJL ENTER LANGUAGE=PDF\r\n@PJL SET DUPLEX=OFF\r\n",
    };
    for (char const* text : kTexts) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(SameRecord(Imported(text), PdGetCoreDefaults()));
    }
}

TEST(ImportCoreDataFromPjl, SetsWhatTheLinesName) {
    const PdCoreData record = Imported(
        "@PJL SET FOO=1\n"
        "\x1b%-12345X@PJL\r\n"
        "@PJL SET DUPLEX=OFF\r\n"
        "@PJL SET DUPLEX=ON\r\n"
        "@PJL SET LAYOUT=BOOKLET4IN1\r\n"  // every job
        "@PJL SET INFONIN1=N9\r\n"         // PostScript jobs
        "@PJL SET MEDIASOURCE=TRAY4\r\n"   // other jobs
        "@PJL SET TOMBOSIZE = \"55\" \r\n"
        "@PJL SET QRCUSTOMSCREENDEGREEK=1500\r\n");
    EXPECT_EQ(record.Member<DtDuplex>().Enum(), PdDuplex_e::kFalse);
    EXPECT_EQ(record.Member<DtLayout>().Enum(), PdLayout_e::kBooklet);
    EXPECT_EQ(record.Member<DtNUpCount>().Enum(), PdNUpCount_e::k9);
    EXPECT_EQ(record.Member<DtInputSlot>().Enum(), PdInputSlot_e::kTray4);
    EXPECT_EQ(record.Member<DtCutLength>().Val(), 55000);
    EXPECT_EQ(record.Member<DtScreenAngleBlack>().Enum(), PdScreenAngleBlack_e::k150);
}

TEST(ImportCoreDataFromPjl, ReadsBackWhatTheExportWrites) {
    PdCoreData written = PdGetCoreDefaults();
    written.Member<DtInputSlot>().SetVal(6);
    written.Member<DtLayout>().SetVal(12);
    written.Member<DtDuplex>().SetVal(0);
    written.Member<DtBinding>().SetVal(2);
    written.Member<DtOutputBin>().SetVal(5);
    written.Member<DtPerfectBindCrease>().SetVal(3);
    written.Member<DtPerfectBindTrimSpine>().SetVal(123000);
    written.Member<DtScreenFreqYellow>().SetVal(26);
    written.Member<DtCutMarkHoriShift>().SetVal(-45000);
    written.Member<DtAddShowpage>().SetVal(1);
    PdCoreData read = Imported(ExportCoreDataAsPjl(written, "job", "user", "1", 2, 1).value());
    EXPECT_TRUE(SameRecord(read, written));
}

}  // namespace
