/*
 * Exports one record with many settings changed at once and compares its header with the default
 * record's, so covers, per-page trays, stamps and authentication are checked together. BusyRecord
 * starts from the defaults and sets members. The test joins the golden head and setting lines,
 * exports the busy record for job kind 2 and reduces the two texts to a line difference. That
 * difference must equal kBusyDifference line for line and in the same order. Passwords go in as
 * plain text, are replaced by labels before the comparison, and are then searched for in the raw
 * output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/defaults.h"
#include "core/model/tray_lists.h"
#include "core/pdl/pjl_converter_test_util.h"
#include "core/pdl/pjl_export.h"
#include "core/pdl/pjl_golden_test_util.h"
#include "core/pdl/pjl_secret_test_util.h"

namespace {

// A record with finishing, covers, per-page trays, stamps and authentication set.
PdCoreData BusyRecord() {
    // Starting from the defaults keeps the difference readable: a line appears in it only because
    // of a setting changed below. The order of these calls does not matter, since the export
    // follows record order.
    PdCoreData r = PdGetCoreDefaults();
    PjlSet<DtStaple>(r, PdStaple_e::k2StaplesWide);
    PjlSet<DtPunch>(r, PdPunch_e::k3Holes);
    // Fold and direction go out as one word: kLetterFold with kOutside is expected as
    // FOLDING=LETTERFOLDOUT.
    PjlSet<DtFold>(r, PdFold_e::kLetterFold);
    PjlSet<DtFoldDirection>(r, PdFoldDirection_e::kOutside);
    PjlSet<DtCrease>(r, PdCrease_e::k1Piece);
    // The stored value is a thousand times the one in the header: 1050000 is expected as
    // CREASEPOSITION1="M,1050".
    PjlSet<DtCreasePosition1Value>(r, 1050000);
    PjlSet<DtOffsetCopies>(r, PdOffsetCopies_e::kTrue);
    PjlSet<DtOffsetCopiesCount>(r, 2);
    PjlSet<DtNumCopies>(r, 3);
    // The covers take the first two PERPAGESET numbers. The front cover, set as printed, becomes
    // set 1 with THRU and page F. The back cover becomes set 2 with BLANK and page B, and its two
    // sheets go out as PPSINSERTPAGES2=2.
    PjlSet<DtFrontCoverTray>(r, PdFrontCoverTray_e::kTray2);
    PjlSet<DtFrontCoverPrinted>(r, PdFrontCoverPrinted_e::kTrue);
    PjlSet<DtBackCoverTray>(r, PdBackCoverTray_e::kTray3);
    PjlSet<DtBackSheets>(r, 2);
    PjlSet<DtDateStamp>(r, PdDateStamp_e::kAll);
    // One font setting feeds two lines: kMing10 is expected as DTSTPCHARKIND=MINCHO and
    // DTSTPCHARSIZE=10.
    PjlSet<DtDateFont>(r, PdDateFont_e::kMing10);
    PjlSet<DtPageNumberingMode>(r, PdPageNumberingMode_e::kNotFrontCover);
    PjlSet<DtSetNumberingMode>(r, PdSetNumberingMode_e::kStampFor1stPage);
    PjlSet<DtColorPatch>(r, PdColorPatch_e::kRight);
    PjlSet<DtHeaderPage>(r, PdHeaderPage_e::kTray1);
    PjlSet<DtTrimLine>(r, PdTrimLine_e::kSolidLine);
    PjlSet<DtOutputMethod>(r, PdOutputMethod_e::kSecure);
    PjlSet<DtAccountTrack>(r, PdAccountTrack_e::kTrue);
    PjlSet<DtUserAuthentication>(r, PdUserAuthentication_e::kExternalServer);
    // The number 4 has to reappear as QRCERTSERVNUM=4, beside QRCERTSERVTYPE=NUMBER.
    PjlSet<DtUserAuthenticationServer>(r, PdEnumOfNumber<PdUserAuthenticationServer_e>(4));
    // None of the other texts set here contains one of the three passwords, so a password found in
    // the output cannot stem from a name or the id.
    r.Member<DtWaitModeSecurePrintId>().SetVal("42");
    r.Member<DtWaitModePassword>().SetVal("wait pw");
    r.Member<DtAccountTrackDepartmentName>().SetVal("Design");
    r.Member<DtAccountTrackPassword>().SetVal("dept pw");
    r.Member<DtUserAuthenticationUserName>().SetVal("alice");
    r.Member<DtUserAuthenticationPassword>().SetVal("user pw");
    // These two entries continue the numbering after the covers, as sets 3 and 4. The range 2 to 4
    // is expected as "2-4", and 7 to 7 as the single page "7".
    PdTrayRanges_t trays(2);
    trays.front().m_value.m_nPrintType = PdPPSPrintType_e::kPrintSingleSided;
    trays.front().m_value.m_nTray = PdPPSInputSlot_e::kTray4;
    trays.front().m_ranges.emplace_back(2, 4);
    trays.back().m_value.m_nPrintType = PdPPSPrintType_e::kInsertBlankSheet;
    trays.back().m_value.m_nTray = PdPPSInputSlot_e::kTray5;
    trays.back().m_ranges.emplace_back(7, 7);
    // The member holds the list in encoded form, within kSize bytes. EXPECT is needed because the
    // ASSERT macros return without a value, which does not compile in a function that returns a
    // record; a failed encoding is reported and the record is still returned.
    EXPECT_TRUE(PdEncodeFromList(trays, r.Member<DtPageSpecificTrays>().Data(),
                                 DtPageSpecificTrays::kSize, nullptr));
    return r;
}

// What the busy record's header for a job of another kind than PostScript changes in the
// default record's: "-" a default line it drops, "+" a line it writes instead or besides.
const std::vector<std::string> kBusyDifference = {
    "-@PJL SET FINISH=NONE",
    "-@PJL SET PUNCH=OFF",
    "+@PJL SET FINISH=ANY2POINT",
    "+@PJL SET STAPLEPITCH=LEVEL3",
    "+@PJL SET PUNCH=ON",
    "+@PJL SET PUNCHNUM=3",
    "-@PJL SET QTY=1",
    "-@PJL SET JOBOFFSET=OFF",
    "+@PJL SET QTY=3",
    "+@PJL SET COPIESOFFSET=2",
    "+@PJL SET JOBOFFSET=ON",
    "-@PJL SET FOLDING=OFF",
    "+@PJL SET FOLDING=LETTERFOLDOUT",
    "-@PJL SET CREASE=OFF",
    "+@PJL SET CREASE=ON",
    "+@PJL SET CREASELINE=1",
    "+@PJL SET CREASEPOSITION1=\"M,1050\"",
    "-@PJL SET HEADERPAGE=OFF",
    "+@PJL SET HEADERPAGE=ON",
    "+@PJL SET HEADERPAGETRAY=TRAY1",
    "+@PJL SET PPSPAPER1=AUTO",
    "+@PJL SET PPSFEEDDIRECTION1=AUTO",
    "+@PJL SET PPSGLOSSYMODE1=OFF",
    "+@PJL SET PERPAGESET1=\"THRU,LEFT,THRU,TRAY2,NOSET,NOSET,NOSET,OFF,NONE,THRU,THRU,CONT,F\"",
    "+@PJL SET PPSPAPER2=AUTO",
    "+@PJL SET PPSFEEDDIRECTION2=AUTO",
    "+@PJL SET PPSGLOSSYMODE2=OFF",
    "+@PJL SET PERPAGESET2=\"BLANK,LEFT,OFF,TRAY3,NOSET,NOSET,NOSET,OFF,NONE,THRU,THRU,CONT,B\"",
    "+@PJL SET PPSINSERTPAGES2=2",
    "+@PJL SET PERPAGESET3=\"PRINT,LEFT,OFF,TRAY4,NOSET,NOSET,NOSET,OFF,NONE,THRU,THRU,CONT,2-4\"",
    "+@PJL SET PPSPAPER3=THRU",
    "+@PJL SET PPSFEEDDIRECTION3=AUTO",
    "+@PJL SET PPSGLOSSYMODE3=THRU",
    "+@PJL SET PERPAGESET4=\"BLANK,LEFT,OFF,TRAY5,NOSET,NOSET,NOSET,OFF,NONE,THRU,THRU,CONT,7\"",
    "+@PJL SET PPSPAPER4=THRU",
    "+@PJL SET PPSFEEDDIRECTION4=AUTO",
    "+@PJL SET PPSGLOSSYMODE4=THRU",
    "-@PJL SET CBCOLORPATCHPRINT=OFF",
    "+@PJL SET CBCOLORPATCHPRINT=ON",
    "+@PJL SET CBCOLORPATCHPOSITION=RIGHT",
    "-@PJL SET PRINTTRIMBOX=OFF",
    "-@PJL SET DTSTPMODE=OFF",
    "-@PJL SET PAGESTAMP=\"NONE,1,1\"",
    "-@PJL SET NUMBERING=\"BLACK,NONE,1\"",
    "+@PJL SET PRINTTRIMBOX=ON",
    "+@PJL SET TRIMBOXLINETYPE=SOLID",
    "+@PJL SET USEPDFTRIMBOX=OFF",
    "+@PJL SET TRIMBOXSIZE=LETTER",
    "+@PJL SET BLEEDBOXWIDTH=30",
    "+@PJL SET TRIMBOXLINECOLOR=BLACK",
    "+@PJL SET TRIMBOXLINEWIDTH=1",
    "+@PJL SET DTSTPMODE=ON",
    "+@PJL SET DTSTPPAGE=ALLPAGES",
    "+@PJL SET DTSTPDATE=DATE1",
    "+@PJL SET DTSTPTIME=OFF",
    "+@PJL SET DTSTPPOSITION=LEFTTOP",
    "+@PJL SET DTSTPCHARSIZE=10",
    "+@PJL SET DTSTPCHARKIND=MINCHO",
    "+@PJL SET DTSTPCOLOR=BLACK",
    "+@PJL SET DTSTPOUTSIDE=OFF",
    "+@PJL SET PAGESTAMP=\"NOTFRONTCOVER,1,1\"",
    "+@PJL SET PSTPPOSITION=LEFTTOP",
    "+@PJL SET PSTPCOLOR=BLACK",
    "+@PJL SET PSTPTYPE=TYPE1",
    "+@PJL SET PSTPCHARKIND=GOTHIC",
    "+@PJL SET PSTPCHARSIZE=8",
    "+@PJL SET PSTPOUTSIDE=OFF",
    "+@PJL SET NUMBERING=\"BLACK,FRONTCOVER,1\"",
    "+@PJL SET NUMBERINGSTYLE=NUMBERING1",
    "+@PJL SET NUMBERINGPOSITION=LEFTTOP",
    "+@PJL SET NUMBERINGCHARSIZE=20",
    "+@PJL SET NUMBERINGOUTSIDE=OFF",
    "+@PJL SET QRSECTIONNAME=\"Design\"",
    "+@PJL SET QRSECTIONKEY2=\"<department password>\"",
    "+@PJL SET QRJOBID=\"42\"",
    "+@PJL SET HOLDKEY2=\"<secure print password>\"",
    "-@PJL SET QRCERTSERVTYPE=NONE",
    "+@PJL SET QRUSERNAME=\"alice\"",
    "+@PJL SET QRUSERKEY2=\"<user password>\"",
    "+@PJL SET QRCERTSERVTYPE=NUMBER",
    "+@PJL SET QRCERTSERVNUM=4",
};

class ExportBusyRecord : public PjlSecretTest {};

TEST_F(ExportBusyRecord, WholeHeader) {
    std::vector<std::string> golden = kPjlGoldenHeadLines;
    for (auto const& line : PjlDefaultOtherJobLines()) golden.push_back(line);
    // Without setting lines to compare with, the exported ones would all count as added, so the
    // test stops here.
    ASSERT_GT(golden.size(), kPjlGoldenHeadLines.size()) << "the golden file is missing";
    // Kind 2 and the names "job" and "user" are what the golden lines stand for. Other names would
    // bring USERNAME and JOBNAME entries into the difference.
    const std::string out = ExportCoreDataAsPjl(BusyRecord(), "job", "user", nullptr, 2, 0).value();
    // The output carries the passwords in encrypted form, so each is replaced by its label to give
    // a text that can be compared with fixed lines.
    EXPECT_EQ(TvLineDiff(golden, PjlOutputLines(Masked(out, {{"dept pw", "<department password>"},
                                                             {"wait pw", "<secure print password>"},
                                                             {"user pw", "<user password>"}}))),
              kBusyDifference);
    // Searches the raw output, because the comparison above only sees text that has already been
    // masked.
    for (char const* secret : {"dept pw", "wait pw", "user pw"})
        EXPECT_EQ(out.find(secret), std::string::npos);
}

}  // namespace
