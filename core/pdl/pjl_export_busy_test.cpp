#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/defaults.h"
#include "core/model/tray_lists.h"
#include "core/pdl/pjl_converter_test_util.h"
#include "core/pdl/pjl_export.h"
#include "core/pdl/pjl_secret_test_util.h"

namespace {

// A record with finishing, covers, per-page trays, stamps and authentication set.
PdCoreData BusyRecord() {
    PdCoreData r = PdGetCoreDefaults();
    PjlSet<DtStaple>(r, PdStaple_e::k2StaplesWide);
    PjlSet<DtPunch>(r, PdPunch_e::k3Holes);
    PjlSet<DtFold>(r, PdFold_e::kLetterFold);
    PjlSet<DtFoldDirection>(r, PdFoldDirection_e::kOutside);
    PjlSet<DtCrease>(r, PdCrease_e::k1Piece);
    PjlSet<DtCreasePosition1Value>(r, 1050000);
    PjlSet<DtOffsetCopies>(r, PdOffsetCopies_e::kTrue);
    PjlSet<DtOffsetCopiesCount>(r, 2);
    PjlSet<DtNumCopies>(r, 3);
    PjlSet<DtFrontCoverTray>(r, PdFrontCoverTray_e::kTray2);
    PjlSet<DtFrontCoverPrinted>(r, PdFrontCoverPrinted_e::kTrue);
    PjlSet<DtBackCoverTray>(r, PdBackCoverTray_e::kTray3);
    PjlSet<DtBackSheets>(r, 2);
    PjlSet<DtDateStamp>(r, PdDateStamp_e::kAll);
    PjlSet<DtDateFont>(r, PdDateFont_e::kMing10);
    PjlSet<DtPageNumberingMode>(r, PdPageNumberingMode_e::kNotFrontCover);
    PjlSet<DtSetNumberingMode>(r, PdSetNumberingMode_e::kStampFor1stPage);
    PjlSet<DtColorPatch>(r, PdColorPatch_e::kRight);
    PjlSet<DtHeaderPage>(r, PdHeaderPage_e::kTray1);
    PjlSet<DtTrimLine>(r, PdTrimLine_e::kSolidLine);
    PjlSet<DtOutputMethod>(r, PdOutputMethod_e::kSecure);
    PjlSet<DtAccountTrack>(r, PdAccountTrack_e::kTrue);
    PjlSet<DtUserAuthentication>(r, PdUserAuthentication_e::kExternalServer);
    PjlSet<DtUserAuthenticationServer>(r, 4);
    r.Member<DtWaitModeSecurePrintId>().SetVal("42");
    r.Member<DtWaitModePassword>().SetVal("wait pw");
    r.Member<DtAccountTrackDepartmentName>().SetVal("Design");
    r.Member<DtAccountTrackPassword>().SetVal("dept pw");
    r.Member<DtUserAuthenticationUserName>().SetVal("alice");
    r.Member<DtUserAuthenticationPassword>().SetVal("user pw");
    PdTrayRanges_t trays(2);
    trays.front().m_value.m_nPrintType = 3;
    trays.front().m_value.m_nTray = 4;
    trays.front().m_ranges.emplace_back(2, 4);
    trays.back().m_value.m_nPrintType = 2;
    trays.back().m_value.m_nTray = 5;
    trays.back().m_ranges.emplace_back(7, 7);
    PdEncodeFromList(trays, r.Member<DtPageSpecificTrays>().Data(), DtPageSpecificTrays::sc_nSize,
                     nullptr);
    return r;
}

// The whole header of the busy record for a job of another kind than PostScript.
const std::vector<std::string> kBusyOtherJobLines = {
    "@PJL SET STRINGCODESET=UTF8",
    "@PJL SET QRCOETYPE=2",
    "@PJL SET USERNAME=\"user\"",
    "@PJL SET JOBNAME=\"job\"",
    "@PJL SET ORIENTATION=PORTRAIT",
    "@PJL SET MEDIASOURCE=AUTO",
    "@PJL SET LAYOUT=NORMAL",
    "@PJL SET DUPLEX=ON",
    "@PJL SET BINDING=LEFT",
    "@PJL SET COMPOSITIONTYPE=NORMAL",
    "@PJL SET IMAGESHIFTINSIDEMODE=SINGLEPAGE",
    "@PJL SET MIXEDORIGINALMODE=OFF",
    "@PJL SET LARGESIZEOUTPUTMODE=OFF",
    "@PJL SET OUTPUTPAPER=AUTO",
    "@PJL SET MEDIATABTYPE=NONE",
    "@PJL SET FITTOPAPER=OFF",
    "@PJL SET SCALE=100",
    "@PJL SET FULLBLEED=OFF",
    "@PJL SET ROTATE180=OFF",
    "@PJL SET BOOKLETBLANKPAGEINSERTION=OFF",
    "@PJL SET OUTBIN=DEFAULT",
    "@PJL SET FINISH=ANY2POINT",
    "@PJL SET STAPLEPITCH=LEVEL3",
    "@PJL SET PUNCH=ON",
    "@PJL SET PUNCHNUM=3",
    "@PJL SET RINGBINDMODE=OFF",
    "@PJL SET FEEDDIRECTION=AUTO",
    "@PJL SET OUTPUTMODE=FACEDOWN",
    "@PJL SET NTO1=OFF",
    "@PJL SET QTY=3",
    "@PJL SET COPIESOFFSET=2",
    "@PJL SET JOBOFFSET=ON",
    "@PJL SET PILEMODE=OFF",
    "@PJL SET EXTFINISHERMODE=OFF",
    "@PJL SET FOLDING=LETTERFOLDOUT",
    "@PJL SET TRIM=OFF",
    "@PJL SET SQUAREFOLD=OFF",
    "@PJL SET SQUAREFOLDSTRENGTH=NORMAL",
    "@PJL SET SLIT=OFF",
    "@PJL SET SLITPOSITION1=\"M,80\"",
    "@PJL SET SLITPOSITION2=\"M,80\"",
    "@PJL SET BODYSLITPOSITIONOFFSET=\"M,0\"",
    "@PJL SET CREASE=ON",
    "@PJL SET CREASELINE=1",
    "@PJL SET CREASEPOSITION1=\"M,1050\"",
    "@PJL SET MEDIATYPE=NOSET",
    "@PJL SET MEDIAWEIGHT=NOSET",
    "@PJL SET MEDIACOLOR=NOSET",
    "@PJL SET MEDIAPREPUNCHED=OFF",
    "@PJL SET MEDIAWEIGHTUNIT=GM2",
    "@PJL SET HEADERPAGE=ON",
    "@PJL SET HEADERPAGETRAY=TRAY1",
    "@PJL SET PPSPAPER1=AUTO",
    "@PJL SET PPSFEEDDIRECTION1=AUTO",
    "@PJL SET PPSGLOSSYMODE1=OFF",
    "@PJL SET PERPAGESET1=\"THRU,LEFT,THRU,TRAY2,NOSET,NOSET,NOSET,OFF,NONE,THRU,THRU,CONT,F\"",
    "@PJL SET PPSPAPER2=AUTO",
    "@PJL SET PPSFEEDDIRECTION2=AUTO",
    "@PJL SET PPSGLOSSYMODE2=OFF",
    "@PJL SET PERPAGESET2=\"BLANK,LEFT,OFF,TRAY3,NOSET,NOSET,NOSET,OFF,NONE,THRU,THRU,CONT,B\"",
    "@PJL SET PPSINSERTPAGES2=2",
    "@PJL SET PERFECTBINDMODE=OFF",
    "@PJL SET PERFECTBINDGLOSSYMODE=OFF",
    "@PJL SET PERFECTBINDTRIM=ON",
    "@PJL SET PERFECTBINDSPINE=100",
    "@PJL SET PERFECTBINDDUPLEX=OFF",
    "@PJL SET PERFECTBINDTRAY=\"TRAY1,NOSET,NOSET,NOSET\"",
    "@PJL SET PERFECTBINDCREASE=OFF",
    "@PJL SET PERFECTBINDPAPERSIZE=\"M,2159,2794\"",
    "@PJL SET CHAPTERMODE=OFF",
    "@PJL SET PERPAGESET3=\"PRINT,LEFT,OFF,TRAY4,NOSET,NOSET,NOSET,OFF,NONE,THRU,THRU,CONT,2-4\"",
    "@PJL SET PPSPAPER3=THRU",
    "@PJL SET PPSFEEDDIRECTION3=AUTO",
    "@PJL SET PPSGLOSSYMODE3=THRU",
    "@PJL SET PERPAGESET4=\"BLANK,LEFT,OFF,TRAY5,NOSET,NOSET,NOSET,OFF,NONE,THRU,THRU,CONT,7\"",
    "@PJL SET PPSPAPER4=THRU",
    "@PJL SET PPSFEEDDIRECTION4=AUTO",
    "@PJL SET PPSGLOSSYMODE4=THRU",
    "@PJL SET TABIMAGESHIFT=OFF",
    "@PJL SET TABPAPEROUT=OFF",
    "@PJL SET QRCOLORSELECT=AUTOCOLOR",
    "@PJL SET TWOCLRMAPPING=OFF",
    "@PJL SET CMYKSEPARATION=OFF",
    "@PJL SET CBCOLORPATCHPRINT=ON",
    "@PJL SET CBCOLORPATCHPOSITION=RIGHT",
    "@PJL SET CBJOBINFOPRINT=OFF",
    "@PJL SET COLORCONFIG=\"DEVICE\"",
    "@PJL SET TONECURVE2=\"_DEFAULT\"",
    "@PJL SET TONECURVE1=\"_DEFAULT\"",
    "@PJL SET PUREBLACKMODE=3",
    "@PJL SET NEUGRAYRGB=DEFAULT",
    "@PJL SET NEUGRAYCMYK=DEFAULT",
    "@PJL SET BLACKOVERPRINTMODE=DEFAULT",
    "@PJL SET COMPOSITEOVERPRINT=3",
    "@PJL SET SPOTCOLORMODE2=DEFAULT",
    "@PJL SET REPLACECOLORMODE2=DEFAULT",
    "@PJL SET USERGBEMBEDDEDPROFILE=DEFAULT",
    "@PJL SET USECMYKEMBEDDEDPROFILE=DEFAULT",
    "@PJL SET RGBSIMULATION=DEFAULT",
    "@PJL SET USEPDFXOUTPUTINTENT=DEFAULT",
    "@PJL SET RESOLUTION=1200",
    "@PJL SET SCREEN2=DOT1",
    "@PJL SET SCREEN1=SAMEASIMAGE",
    "@PJL SET QRCUSTOMSCREENSHAPEC=ROUND",
    "@PJL SET QRCUSTOMSCREENSHAPEM=ROUND",
    "@PJL SET QRCUSTOMSCREENSHAPEY=ROUND",
    "@PJL SET QRCUSTOMSCREENSHAPEK=ROUND",
    "@PJL SET QRCUSTOMSCREENLPIC=1200",
    "@PJL SET QRCUSTOMSCREENLPIM=1200",
    "@PJL SET QRCUSTOMSCREENLPIY=1200",
    "@PJL SET QRCUSTOMSCREENLPIK=1200",
    "@PJL SET QRCUSTOMSCREENDEGREEC=150",
    "@PJL SET QRCUSTOMSCREENDEGREEM=750",
    "@PJL SET QRCUSTOMSCREENDEGREEY=0",
    "@PJL SET QRCUSTOMSCREENDEGREEK=450",
    "@PJL SET OUTLINEPROCESSINGAREA=TEXTGRAPHICS",
    "@PJL SET THINNING=LEVEL1",
    "@PJL SET SMOOTHING=OFF",
    "@PJL SET OUTLINEENHANCE=ON",
    "@PJL SET AUTOTRAPPING=OFF",
    "@PJL SET PREVENTINGBLUR=OFF",
    "@PJL SET SLIMLINEEMPHASIS=OFF",
    "@PJL SET USECIECOLOR=OFF",
    "@PJL SET GLOSSYMODE=OFF",
    "@PJL SET TONERSAVE=OFF",
    "@PJL SET USEAPPE=ON",
    "@PJL SET IMAGESHIFT=OFF",
    "@PJL SET PRINTPOSITION=MIDDLE",
    "@PJL SET TOMBOPOSITION=OFF",
    "@PJL SET TOMBOMODE=PERPAGE",
    "@PJL SET TOMBODUPLEX=ON",
    "@PJL SET TOMBOTYPE=TYPE1",
    "@PJL SET TOMBOSIZE=30",
    "@PJL SET TOMBOHORIZSHIFT=0",
    "@PJL SET TOMBOVERTSHIFT=0",
    "@PJL SET PRINTTRIMBOX=ON",
    "@PJL SET TRIMBOXLINETYPE=SOLID",
    "@PJL SET USEPDFTRIMBOX=OFF",
    "@PJL SET TRIMBOXSIZE=LETTER",
    "@PJL SET BLEEDBOXWIDTH=30",
    "@PJL SET TRIMBOXLINECOLOR=BLACK",
    "@PJL SET TRIMBOXLINEWIDTH=1",
    "@PJL SET DTSTPMODE=ON",
    "@PJL SET DTSTPPAGE=ALLPAGES",
    "@PJL SET DTSTPDATE=DATE1",
    "@PJL SET DTSTPTIME=OFF",
    "@PJL SET DTSTPPOSITION=LEFTTOP",
    "@PJL SET DTSTPCHARSIZE=10",
    "@PJL SET DTSTPCHARKIND=MINCHO",
    "@PJL SET DTSTPCOLOR=BLACK",
    "@PJL SET DTSTPOUTSIDE=OFF",
    "@PJL SET PAGESTAMP=\"NOTFRONTCOVER,1,1\"",
    "@PJL SET PSTPPOSITION=LEFTTOP",
    "@PJL SET PSTPCOLOR=BLACK",
    "@PJL SET PSTPTYPE=TYPE1",
    "@PJL SET PSTPCHARKIND=GOTHIC",
    "@PJL SET PSTPCHARSIZE=8",
    "@PJL SET PSTPOUTSIDE=OFF",
    "@PJL SET NUMBERING=\"BLACK,FRONTCOVER,1\"",
    "@PJL SET NUMBERINGSTYLE=NUMBERING1",
    "@PJL SET NUMBERINGPOSITION=LEFTTOP",
    "@PJL SET NUMBERINGCHARSIZE=20",
    "@PJL SET NUMBERINGOUTSIDE=OFF",
    "@PJL SET SENDEMAIL=OFF",
    "@PJL SET QRSECTIONNAME=\"Design\"",
    "@PJL SET QRSECTIONKEY2=\"<department password>\"",
    "@PJL SET QRJOBID=\"42\"",
    "@PJL SET HOLDKEY2=\"<secure print password>\"",
    "@PJL SET TAVROFORMSAVE=OFF",
    "@PJL SET SPOOL=OFF",
    "@PJL SET EXTFILESEARCH=OFF",
    "@PJL SET EXTFILESEARCHDIR=\"/pdfvt/\"",
    "@PJL SET PDFPASSWDRQ=NO",
    "@PJL SET QRADDSHOWPAGE=OFF",
    "@PJL SET QRUSERNAME=\"alice\"",
    "@PJL SET QRUSERKEY2=\"<user password>\"",
    "@PJL SET QRCERTSERVTYPE=NUMBER",
    "@PJL SET QRCERTSERVNUM=4",
};

class ExportBusyRecord : public PjlSecretTest {};

TEST_F(ExportBusyRecord, WholeHeader) {
    std::string expected;
    for (auto const& line : kBusyOtherJobLines) expected += line + "\r\n";
    const std::string out = ExportCoreDataAsPjl(BusyRecord(), "job", "user", nullptr, 2, 0);
    EXPECT_EQ(Masked(out, {{"dept pw", "<department password>"},
                           {"wait pw", "<secure print password>"},
                           {"user pw", "<user password>"}}),
              expected);
    for (char const* secret : {"dept pw", "wait pw", "user pw"})
        EXPECT_EQ(out.find(secret), std::string::npos);
}

}  // namespace
