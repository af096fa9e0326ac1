#include "core/pdl/pjl_stamps.h"

#include <gtest/gtest.h>

#include "core/pdl/pjl_converter_test_util.h"

namespace {

TEST(StampConverters, DateStampAndColorPatch) {
    auto date = [](PdDateStamp_e stamp, PdDateStyle_e style, PdTimeStyle_e time,
                   PdDateFont_e font) {
        return [=](PdCoreData& r) {
            PjlSet<DtDateStamp>(r, stamp);
            PjlSet<DtDateStyle>(r, style);
            PjlSet<DtTimeStyle>(r, time);
            PjlSet<DtDatePosition>(r, PdDatePosition_e::kBottomCenter);
            PjlSet<DtDateFont>(r, font);
            PjlSet<DtDateColor>(r, PdDateColor_e::kMagenta);
            PjlSet<DtDatePrintOnOutside>(r, PdDatePrintOnOutside_e::kTrue);
        };
    };
    auto patch = [](PdColorPatch_e side) {
        return [=](PdCoreData& r) { PjlSet<DtColorPatch>(r, side); };
    };
    const PjlConverterCase kCases[] = {
        {"stamp off", ConvertPjlDateStamp, 2,
         date(PdDateStamp_e::kOff, PdDateStyle_e::kStyle2, PdTimeStyle_e::k12H,
              PdDateFont_e::kMing12),
         PjlLines({"DTSTPMODE=OFF"})},
        {"first page, Ming 12", ConvertPjlDateStamp, 2,
         date(PdDateStamp_e::kFrontOnly, PdDateStyle_e::kNone, PdTimeStyle_e::kNone,
              PdDateFont_e::kMing12),
         PjlLines({"DTSTPMODE=ON", "DTSTPPAGE=FIRSTPAGE", "DTSTPDATE=DATE1", "DTSTPTIME=OFF",
                   "DTSTPPOSITION=CENTERBOTTOM", "DTSTPCHARSIZE=12", "DTSTPCHARKIND=MINCHO",
                   "DTSTPCOLOR=MAGENTA", "DTSTPOUTSIDE=ON"})},
        {"all pages, 24 hours, a font past the list", ConvertPjlDateStamp, 2,
         date(PdDateStamp_e::kAll, PdDateStyle_e::kStyle5, PdTimeStyle_e::k24H,
              PdEnumOfNumber<PdDateFont_e>(9)),
         PjlLines({"DTSTPMODE=ON", "DTSTPPAGE=ALLPAGES", "DTSTPDATE=DATE5", "DTSTPTIME=TIME2",
                   "DTSTPPOSITION=CENTERBOTTOM", "DTSTPCHARSIZE=8", "DTSTPCHARKIND=GOTHIC",
                   "DTSTPCOLOR=MAGENTA", "DTSTPOUTSIDE=ON"})},
        {"stamp for PostScript jobs", ConvertPjlDateStamp, 1,
         date(PdDateStamp_e::kAll, PdDateStyle_e::kStyle1, PdTimeStyle_e::kNone,
              PdDateFont_e::kGothic8),
         ""},
        {"patch off", ConvertPjlColorPatch, 2, patch(PdColorPatch_e::kOff),
         PjlLines({"CBCOLORPATCHPRINT=OFF"})},
        {"patch at the controller's default", ConvertPjlColorPatch, 2,
         patch(PdColorPatch_e::kControllerDefault),
         PjlLines({"CBCOLORPATCHPRINT=ON", "CBCOLORPATCHPOSITION=DEFAULT"})},
        {"patch past the list", ConvertPjlColorPatch, 2,
         patch(pd_enum_ColorPatch::kOnePastTheOptions), PjlLines({"CBCOLORPATCHPRINT=OFF"})},
        {"patch for PostScript jobs", ConvertPjlColorPatch, 1, patch(PdColorPatch_e::kLeft), ""},
    };
    for (auto const& c : kCases) PjlCheck(c);
}

TEST(StampConverters, JobInformation) {
    auto info = [](PdJobInfo_e side, char const* comment) {
        return [=](PdCoreData& r) {
            PjlSet<DtJobInfo>(r, side);
            PjlSet<DtJobCharSize>(r, 9);
            PjlSet<DtNumLines>(r, 2);
            PjlSet<DtPIPrinterAndDeviceName>(r, PdPIPrinterAndDeviceName_e::kTrue);
            PjlSet<DtPIDocumentId>(r, PdPIDocumentId_e::kTrue);
            PjlSet<DtBackgroundTransparency>(r, PdBackgroundTransparency_e::kTrue);
            r.Member<DtPIComment>().SetVal(comment);
        };
    };
    const std::string allSwitches =
        PjlLines({"CBJOBINFOPRINT=ON",        "CBJOBINFOPOSITION=TOP",    "CBJOBCHARSIZE=9",
                  "CBJOBINFOLINES=2",         "CBSWDISABLEBACKGROUND=ON", "CBSWRIPDATE=OFF",
                  "CBSWJOBNAME=OFF",          "CBSWUSERNAME=OFF",         "CBSWPRINTERNAME=ON",
                  "CBSWMODELNAME=ON",         "CBSWROMVERSION=OFF",       "CBSWCALIBRATIONDATE=OFF",
                  "CBSWRGBCONVERSION=OFF",    "CBSWCMYKCONVERSION=OFF",   "CBSWTONECURVE=OFF",
                  "CBSWPUREBLACK=OFF",        "CBSWBLACKOVERPRINT=OFF",   "CBSWSPOTCOLOR=OFF",
                  "CBSWALTERNATIVECOLOR=OFF", "CBSWSCREEN=OFF",           "CBSWTONERSAVE=OFF",
                  "CBSWDOCUMENTID=ON",        "CBSWCREATIONDATE=OFF",     "CBSWJOBCOMMENT=ON"});
    const PjlConverterCase kCases[] = {
        {"off", ConvertPjlJobInfo, 2, info(PdJobInfo_e::kOff, "c"),
         PjlLines({"CBJOBINFOPRINT=OFF"})},
        {"controller default", ConvertPjlJobInfo, 2, info(PdJobInfo_e::kControllerDefault, "c"),
         PjlLines({"CBJOBINFOPRINT=ON", "CBJOBINFOPOSITION=DEFAULT"})},
        {"top with every switch", ConvertPjlJobInfo, 2, info(PdJobInfo_e::kTop, "c"), allSwitches},
        {"for PostScript jobs", ConvertPjlJobInfo, 1, info(PdJobInfo_e::kTop, "c"), ""},
    };
    for (auto const& c : kCases) PjlCheck(c);
    PdCoreData record = PdGetCoreDefaults();
    info(PdJobInfo_e::kLeft, "")(record);
    EXPECT_NE(PjlWritten(ConvertPjlJobInfo, record, 2).find("CBSWJOBCOMMENT=OFF\r\n"),
              std::string::npos);
}

TEST(StampConverters, HeaderPageAndNumbering) {
    auto header = [](PdHeaderPage_e page) {
        return [=](PdCoreData& r) { PjlSet<DtHeaderPage>(r, page); };
    };
    auto pages = [](PdPageNumberingMode_e mode, PdPageNumberingFont_e font) {
        return [=](PdCoreData& r) {
            PjlSet<DtPageNumberingMode>(r, mode);
            PjlSet<DtPageNumberingStartPage>(r, 2);
            PjlSet<DtPageNumberingStartingNumber>(r, 5);
            PjlSet<DtPageNumberingPosition>(r, PdPageNumberingPosition_e::kBottomRight);
            PjlSet<DtPageNumberingColor>(r, PdPageNumberingColor_e::kBlue);
            PjlSet<DtPageNumberingStyle>(r, PdPageNumberingStyle_e::kStyle4);
            PjlSet<DtPageNumberingFont>(r, font);
        };
    };
    auto sets = [](PdSetNumberingMode_e mode, PdSetNumberingColor_e color,
                   PdSetNumberingFontSize_e size) {
        return [=](PdCoreData& r) {
            PjlSet<DtSetNumberingMode>(r, mode);
            PjlSet<DtSetNumberingColor>(r, color);
            PjlSet<DtSetNumberingStartingNumber>(r, 12);
            PjlSet<DtSetNumberingStyle>(r, PdSetNumberingStyle_e::kStyle2);
            PjlSet<DtSetNumberingPosition>(r, PdSetNumberingPosition_e::kMiddleCenter);
            PjlSet<DtSetNumberingFontSize>(r, size);
            PjlSet<DtSetNumberingPrintOnOutside>(r, PdSetNumberingPrintOnOutside_e::kTrue);
        };
    };
    const PjlConverterCase kCases[] = {
        {"no header page", ConvertPjlHeaderPage, 1, header(PdHeaderPage_e::kOff),
         PjlLines({"HEADERPAGE=OFF"})},
        {"header page from the bypass tray, any kind", ConvertPjlHeaderPage, 0,
         header(PdHeaderPage_e::kMBT), PjlLines({"HEADERPAGE=ON", "HEADERPAGETRAY=MANUALFEED"})},
        {"header page past the list", ConvertPjlHeaderPage, 2,
         header(pd_enum_HeaderPage::kOnePastTheOptions), PjlLines({"HEADERPAGE=ON"})},
        {"page numbering off", ConvertPjlPageNumbering, 2,
         pages(PdPageNumberingMode_e::kOff, PdPageNumberingFont_e::kMing12),
         PjlLines({"PAGESTAMP=\"NONE,2,5\""})},
        {"page numbering on", ConvertPjlPageNumbering, 0,
         pages(PdPageNumberingMode_e::kAllPages, PdPageNumberingFont_e::kMing12),
         PjlLines({"PAGESTAMP=\"ALLPAGES,2,5\"", "PSTPPOSITION=RIGHTBOTTOM", "PSTPCOLOR=BLUE",
                   "PSTPTYPE=TYPE4", "PSTPCHARKIND=MINCHO", "PSTPCHARSIZE=12", "PSTPOUTSIDE=OFF"})},
        {"set numbering off", ConvertPjlSetNumbering, 1,
         sets(PdSetNumberingMode_e::kOff, PdSetNumberingColor_e::kBlack,
              PdSetNumberingFontSize_e::k8pt),
         PjlLines({"NUMBERING=\"BLACK,NONE,12\""})},
        {"set numbering on", ConvertPjlSetNumbering, 2,
         sets(PdSetNumberingMode_e::kStampForAllPages, PdSetNumberingColor_e::kRed,
              PdSetNumberingFontSize_e::k36pt),
         PjlLines({"NUMBERING=\"RED,ALLPAGES,12\"", "NUMBERINGSTYLE=NUMBERING2",
                   "NUMBERINGPOSITION=CENTER", "NUMBERINGCHARSIZE=36", "NUMBERINGOUTSIDE=ON"})},
        {"set numbering size past the list", ConvertPjlSetNumbering, 2,
         sets(PdSetNumberingMode_e::kStampFor1stPage, PdEnumOfNumber<PdSetNumberingColor_e>(9),
              pd_enum_SetNumberingFontSize::kOnePastTheOptions),
         PjlLines({"NUMBERING=\"BLACK,FRONTCOVER,12\"", "NUMBERINGSTYLE=NUMBERING2",
                   "NUMBERINGPOSITION=CENTER", "NUMBERINGCHARSIZE=8", "NUMBERINGOUTSIDE=ON"})},
    };
    for (auto const& c : kCases) PjlCheck(c);
}

TEST(StampConverters, RepeatsFormsJobsAndEMail) {
    auto form = [](unsigned number, unsigned pattern, unsigned count) {
        return [=](PdCoreData& r) {
            PjlSet<DtJobForm>(r, PdEnumOfNumber<PdJobForm_e>(number));
            PjlSet<DtFormPrintPattern>(r, PdEnumOfNumber<PdFormPrintPattern_e>(pattern));
            PjlSet<DtJobFormPageCount>(r, count);
        };
    };
    auto repeat = [](unsigned on) {
        return [=](PdCoreData& r) {
            PjlSet<DtPageSpecificRepeatMode>(r, PdEnumOfNumber<PdPageSpecificRepeatMode_e>(on));
            PjlSet<DtPageSpecificRepeatToPage>(r, 40);
            PjlSet<DtFormRepeatMode>(r, PdEnumOfNumber<PdFormRepeatMode_e>(on));
            PjlSet<DtFormRepeatToPage>(r, 30);
        };
    };
    auto jobs = [](unsigned prepend, unsigned append) {
        return [=](PdCoreData& r) {
            PjlSet<DtPrepend>(r, PdEnumOfNumber<PdPrepend_e>(prepend));
            PjlSet<DtAppend>(r, PdEnumOfNumber<PdAppend_e>(append));
        };
    };
    auto mail = [](PdSendEMail_e notice, char const* address) {
        return [=](PdCoreData& r) {
            PjlSet<DtSendEMail>(r, notice);
            r.Member<DtSendEMailAddress>().SetVal(address);
        };
    };
    const PjlConverterCase kCases[] = {
        {"form repeated, more pages", ConvertPjlJobForm, 1, form(7, 0, 5),
         PjlLines({"TAVROOVERLAYALL=\"7:2\""})},
        {"form repeated, one page", ConvertPjlJobForm, 1, form(7, 0, 1),
         PjlLines({"TAVROOVERLAYALL=\"7:1\""})},
        {"form repeated, no page", ConvertPjlJobForm, 1, form(7, 0, 0),
         PjlLines({"TAVROOVERLAYALL=\"7:0\""})},
        {"form once", ConvertPjlJobForm, 1, form(0, 1, 5), PjlLines({"TAVROOVERLAYALL=\"0:0\""})},
        {"unknown pattern", ConvertPjlJobForm, 1, form(7, 2, 5), ""},
        {"no form", ConvertPjlJobForm, 1, form(0xFFFFFFFF, 1, 5), ""},
        {"form for other jobs", ConvertPjlJobForm, 2, form(7, 1, 5), ""},
        {"per-page repeat", ConvertPjlPageSpecificRepeat, 2, repeat(1),
         PjlLines({"PERPAGESETPAGEREPEAT=40"})},
        {"per-page repeat off", ConvertPjlPageSpecificRepeat, 1, repeat(0), ""},
        {"per-page repeat, another kind", ConvertPjlPageSpecificRepeat, 0, repeat(1), ""},
        {"form repeat", ConvertPjlFormRepeat, 1, repeat(1),
         PjlLines({"TAVROOVERLAYPAGEREPEAT=30"})},
        {"form repeat for other jobs", ConvertPjlFormRepeat, 2, repeat(1), ""},
        {"prepend job 0", ConvertPjlPrepend, 1, jobs(0, 0xFFFFFFFF),
         PjlLines({"TAVROPREPENDJOB=0"})},
        {"no append job", ConvertPjlAppend, 1, jobs(0, 0xFFFFFFFF), ""},
        {"append job", ConvertPjlAppend, 1, jobs(0, 4000000000),
         PjlLines({"TAVROAPPENDJOB=4000000000"})},
        {"prepend for other jobs", ConvertPjlPrepend, 2, jobs(3, 3), ""},
        {"e-mail on error", ConvertPjlSendEMail, 0, mail(PdSendEMail_e::kOnError, "a@b.c"),
         PjlLines({"SENDEMAIL=ON", "SENDEMAILTIMING=ONERROR", "SENDEMAILADDRESS=\"a@b.c\""})},
        {"e-mail always", ConvertPjlSendEMail, 1, mail(PdSendEMail_e::kAlways, "ops"),
         PjlLines({"SENDEMAIL=ON", "SENDEMAILTIMING=ALWAYS", "SENDEMAILADDRESS=ops"})},
        {"e-mail without address", ConvertPjlSendEMail, 2, mail(PdSendEMail_e::kOnError, ""),
         PjlLines({"SENDEMAIL=OFF"})},
        {"no e-mail", ConvertPjlSendEMail, 2, mail(PdSendEMail_e::kOff, "a@b.c"),
         PjlLines({"SENDEMAIL=OFF"})},
    };
    for (auto const& c : kCases) PjlCheck(c);
}

TEST(StampConverters, ReadModeChangesNothing) {
    const std::string header =
        PjlLines({"DTSTPMODE=ON", "CBCOLORPATCHPRINT=ON", "CBJOBINFOPRINT=ON", "HEADERPAGE=ON",
                  "PAGESTAMP=\"ALLPAGES,1,1\"", "NUMBERING=\"RED,ALLPAGES,1\"",
                  "PERPAGESETPAGEREPEAT=4", "TAVROOVERLAYPAGEREPEAT=3", "TAVROOVERLAYALL=\"1:0\"",
                  "TAVROPREPENDJOB=1", "TAVROAPPENDJOB=2", "SENDEMAIL=ON"});
    for (auto* convert : {ConvertPjlDateStamp, ConvertPjlColorPatch, ConvertPjlJobInfo,
                          ConvertPjlHeaderPage, ConvertPjlPageNumbering, ConvertPjlSetNumbering,
                          ConvertPjlPageSpecificRepeat, ConvertPjlFormRepeat, ConvertPjlJobForm,
                          ConvertPjlPrepend, ConvertPjlAppend, ConvertPjlSendEMail})
        EXPECT_TRUE(PjlReadsNothing(convert, header));
}

}  // namespace
