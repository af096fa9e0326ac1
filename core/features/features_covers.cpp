// Header page, perfect binding, covers and the per-page and tab-per-page dialogs.

#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"

namespace {
using L = PdPdlLanguages;
}  // namespace

constexpr PdEnumFeature gc_dfHeaderPage{L::Pjl("HEADERPAGE"),
                                        L10N_LBL_HEADERPAGE,
                                        8,  // options
                                        0,  // default
                                        {{L10N_OPT_HEADERPAGE_OFF, "Off", L::NoLanguage()},
                                         {L10N_OPT_HEADERPAGE_AUTO, "Auto", L::Pjl("AUTO")},
                                         {L10N_OPT_HEADERPAGE_TRAY1, "Tray1", L::Pjl("TRAY1")},
                                         {L10N_OPT_HEADERPAGE_TRAY2, "Tray2", L::Pjl("TRAY2")},
                                         {L10N_OPT_HEADERPAGE_TRAY3, "Tray3", L::Pjl("TRAY3")},
                                         {L10N_OPT_HEADERPAGE_TRAY4, "Tray4", L::Pjl("TRAY4")},
                                         {L10N_OPT_HEADERPAGE_TRAY5, "Tray5", L::Pjl("TRAY5")},
                                         {L10N_OPT_HEADERPAGE_MBT, "MBT", L::Pjl("MANUALFEED")}}};

constexpr PdEnumFeature gc_dfPerfectBindMode{
    L::PpdAndPjl("VUPerfectBindMode", "PERFECTBINDMODE"),
    L10N_LBL_PERFECTBINDMODE,
    6,  // options
    0,  // default
    {{L10N_OPT_PERFECTBINDMODE_NONE, "None", L::PpdAndPjl("None", "OFF")},
     {L10N_OPT_PERFECTBINDMODE_BLANK, "Blank", L::PpdAndPjl("Blank", "BLANK")},
     {L10N_OPT_PERFECTBINDMODE_1IN1PORT, "1In1Port", L::PpdAndPjl("1in1P", "1IN1")},
     {L10N_OPT_PERFECTBINDMODE_1IN1LAND, "1In1Land", L::PpdAndPjl("1in1L", "1IN1")},
     {L10N_OPT_PERFECTBINDMODE_2IN1, "2In1", L::PpdAndPjl("2in1", "2IN1")},
     {L10N_OPT_PERFECTBINDMODE_3IN1, "3In1", L::PpdAndPjl("3in1", "3IN1")}}};

constexpr PdEnumFeature gc_dfPerfectBindGlossy{
    L::PpdAndPjl("VUPerfectBindGlossy", "PERFECTBINDGLOSSYMODE"),
    L10N_LBL_PERFECTBINDGLOSSY,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjl("True", "ON")}}};

constexpr PdEnumFeature gc_dfPerfectBindTrim{L::PpdAndPjl("VUPerfectBindTrim", "PERFECTBINDTRIM"),
                                             L10N_LBL_PERFECTBINDTRIM,
                                             2,  // options
                                             1,  // default
                                             {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
                                              {PdNoLabelId, "True", L::PpdAndPjl("True", "ON")}}};

constexpr PdRangeFeature<unsigned int> gc_dfPerfectBindTrimSpine{
    L::Pjl("PERFECTBINDSPINE"),
    L10N_LBL_PERFECTBINDTRIMSPINE,
    PdPdlFactors(10),
    10000,   // unit factor
    10000,   // minimum
    300000,  // maximum
    100000,  // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_PERFECTBINDTRIMSPINEUNIT, 10, 1, 1,
                              L10N_LBL_PERFECTBINDTRIMSPINEUNITINCH, 100, 2, 2)};

constexpr PdEnumFeature gc_dfPerfectBindDuplex{
    L::PpdAndPjl("VUPerfectBindDuplex", "PERFECTBINDDUPLEX"),
    L10N_LBL_PERFECTBINDDUPLEX,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjl("True", "ON")}}};

constexpr PdEnumFeature gc_dfPerfectBindTray{
    L::PpdAndPjl("VUPerfectBindTray", "PERFECTBINDTRAY"),
    L10N_LBL_PERFECTBINDTRAY,
    9,  // options
    0,  // default
    {{L10N_OPT_PERFECTBINDTRAY_TRAY1, "Tray1", L::PpdAndPjl("Tray1", "TRAY1")},
     {L10N_OPT_PERFECTBINDTRAY_TRAY2, "Tray2", L::PpdAndPjl("Tray2", "TRAY2")},
     {L10N_OPT_PERFECTBINDTRAY_TRAY3, "Tray3", L::PpdAndPjl("Tray3", "TRAY3")},
     {L10N_OPT_PERFECTBINDTRAY_TRAY4, "Tray4", L::PpdAndPjl("Tray4", "TRAY4")},
     {L10N_OPT_PERFECTBINDTRAY_TRAY5, "Tray5", L::PpdAndPjl("Tray5", "TRAY5")},
     {L10N_OPT_PERFECTBINDTRAY_MBT, "MBT", L::PpdAndPjl("MBT", "MANUALFEED")},
     {L10N_OPT_PERFECTBINDTRAY_PITRAY1, "PITray1", L::PpdAndPjl("PITray1", "PITRAY1")},
     {L10N_OPT_PERFECTBINDTRAY_PITRAY2, "PITray2", L::PpdAndPjl("PITray2", "PITRAY2")},
     {L10N_OPT_PERFECTBINDTRAY_PBTRAY, "PBTray", L::PpdAndPjl("PBTray", "PBTRAY")}}};

constexpr PdEnumFeature gc_dfPerfectBindSlit{
    L::NoLanguage(),
    L10N_LBL_PERFECTBINDSLIT,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfPerfectBindSlitPositionTop{
    L::NoLanguage(),
    L10N_LBL_PERFECTBINDSLITPOSITIONTOP,
    PdPdlFactors(10),
    10000,   // unit factor
    80000,   // minimum
    260000,  // maximum
    80000,   // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_PERFECTBINDSLITPOSITIONTOPUNITMM, 10, 1, 1,
                              L10N_LBL_PERFECTBINDSLITPOSITIONTOPUNITINCH, 100, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfPerfectBindSlitPositionBottom{
    L::NoLanguage(),
    L10N_LBL_PERFECTBINDSLITPOSITIONBOTTOM,
    PdPdlFactors(10),
    10000,   // unit factor
    80000,   // minimum
    260000,  // maximum
    80000,   // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_PERFECTBINDSLITPOSITIONBOTTOMUNITMM, 10, 1, 1,
                              L10N_LBL_PERFECTBINDSLITPOSITIONBOTTOMUNITINCH, 100, 2, 2)};

constexpr PdEnumFeature gc_dfPerfectBindCrease{
    L::Pjl("PERFECTBINDCREASE"),
    L10N_LBL_PERFECTBINDCREASE,
    4,  // options
    0,  // default
    {{L10N_OPT_PERFECTBINDCREASE_NONE, "None", L::PsAndPjl("None", "OFF")},
     {L10N_OPT_PERFECTBINDCREASE_SPINE, "Spine", L::PsAndPjl("Spine", "SPINE")},
     {L10N_OPT_PERFECTBINDCREASE_GUTTER, "Gutter", L::PsAndPjl("Gutter", "GUTTER")},
     {L10N_OPT_PERFECTBINDCREASE_BOTH, "Both", L::PsAndPjl("Both", "SPINEANDGUTTER")}}};

constexpr PdEnumFeature gc_dfPerfectBindPaperSize{
    L::Pjl("PERFECTBINDPAPERSIZE"),
    L10N_LBL_PERFECTBINDPAPERSIZE,
    2,  // options
    0,  // default
    {{L10N_OPT_PERFECTBINDPAPERSIZE_CUSTOMSIZE, "CustomSize", L::NoLanguage()},
     {L10N_OPT_PERFECTBINDPAPERSIZE_PAPERPROFILE, "PaperProfile", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfPerfectBindCustomPageSizeWidth{L::NoLanguage(),
                                                                           PdNoLabelId,  // no label
                                                                           PdPdlFactors(10),
                                                                           10000,  // unit factor
                                                                           0,      // minimum
                                                                           600000000,  // maximum
                                                                           0,          // default
                                                                           {},
                                                                           PdRangeOptions::NoUi()};

constexpr PdRangeFeature<unsigned int> gc_dfPerfectBindCustomPageSizeHeight =
    gc_dfPerfectBindCustomPageSizeWidth;

constexpr PdEnumFeature gc_dfPerfectBindPaperProfileIndex{
    L::Pjl("PERFECTBINDPAPERPROFILEID"),
    L10N_LBL_PERFECTBINDPAPERPROFILE,
    1,  // options
    0,  // default
    {{L10N_OPT_PERFECTBINDPAPERPROFILE_NONE, "None", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPerfectBindPaperProfileFeedDir{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    0,            // options
    0,            // default
    {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPerfectBindPaperProfileMediaType = gc_dfPerfectBindPaperProfileFeedDir;

constexpr PdEnumFeature gc_dfPerfectBindPaperProfileMediaWeight =
    gc_dfPerfectBindPaperProfileFeedDir;

constexpr PdEnumFeature gc_dfPerfectBindPaperProfileMediaColor =
    gc_dfPerfectBindPaperProfileFeedDir;

constexpr PdStringFeature gc_dfPerfectBindPaperProfileCustomMediaColorName{L::NoLanguage(),
                                                                           PdNoLabelId, nullptr};

constexpr PdEnumFeature gc_dfPerfectBindPaperProfileMediaPrepunched{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    0,            // options
    0,            // default
    {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPerfectBindPaperProfileSize =
    gc_dfPerfectBindPaperProfileMediaPrepunched;

constexpr PdRangeFeature<unsigned int> gc_dfPerfectBindPaperProfileWidth{L::NoLanguage(),
                                                                         PdNoLabelId,  // no label
                                                                         PdPdlFactors(10),
                                                                         10000,      // unit factor
                                                                         0,          // minimum
                                                                         600000000,  // maximum
                                                                         0,          // default
                                                                         {},
                                                                         PdRangeOptions::NoUi()};

constexpr PdRangeFeature<unsigned int> gc_dfPerfectBindPaperProfileHeight =
    gc_dfPerfectBindPaperProfileWidth;

constexpr PdEnumFeature gc_dfPIFrontCoverTray{
    L::Ppd("VUPIFrontCoverTray"),
    L10N_LBL_PIFRONTCOVERTRAY,
    3,  // options
    0,  // default
    {{L10N_OPT_PIFRONTCOVERTRAY_NONE, "None", L::Ppd("None")},
     {L10N_OPT_PIFRONTCOVERTRAY_PITRAY1, "PITray1", L::Ppd("PITray1")},
     {L10N_OPT_PIFRONTCOVERTRAY_PITRAY2, "PITray2", L::Ppd("PITray2")}}};

constexpr PdRangeFeature<unsigned int> gc_dfPIFrontSheets{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    PdPdlFactors(1),
    1,    // unit factor
    1,    // minimum
    500,  // maximum
    1,    // default
    {},
    PdRangeOptions::Counting(L10N_LBL_PIFRONTSHEETSUNIT, 1, 0, 0)};

constexpr PdEnumFeature gc_dfPIFrontCoverPaperProfileIndex{
    L::NoLanguage(),
    L10N_LBL_PIFRONTCOVERPAPERPROFILE,
    1,  // options
    0,  // default
    {{L10N_OPT_PIFRONTCOVERPAPERPROFILE_NONE, "None", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPIFrontCoverPaperProfileFeedDir{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    0,            // options
    0,            // default
    {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPIFrontCoverPaperProfileMediaType =
    gc_dfPIFrontCoverPaperProfileFeedDir;

constexpr PdEnumFeature gc_dfPIFrontCoverPaperProfileMediaWeight =
    gc_dfPIFrontCoverPaperProfileFeedDir;

constexpr PdEnumFeature gc_dfPIFrontCoverPaperProfileMediaColor =
    gc_dfPIFrontCoverPaperProfileFeedDir;

constexpr PdStringFeature gc_dfPIFrontCoverPaperProfileCustomMediaColorName{L::NoLanguage(),
                                                                            PdNoLabelId, nullptr};

constexpr PdEnumFeature gc_dfPIFrontCoverPaperProfileMediaPrepunched{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    0,            // options
    0,            // default
    {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPIFrontCoverPaperProfileSize =
    gc_dfPIFrontCoverPaperProfileMediaPrepunched;

constexpr PdRangeFeature<unsigned int> gc_dfPIFrontCoverPaperProfileWidth{L::NoLanguage(),
                                                                          PdNoLabelId,  // no label
                                                                          PdPdlFactors(10),
                                                                          10000,      // unit factor
                                                                          0,          // minimum
                                                                          600000000,  // maximum
                                                                          0,          // default
                                                                          {},
                                                                          PdRangeOptions::NoUi()};

constexpr PdRangeFeature<unsigned int> gc_dfPIFrontCoverPaperProfileHeight =
    gc_dfPIFrontCoverPaperProfileWidth;

constexpr PdEnumFeature gc_dfFrontCoverTray{
    L::Ppd("VUFrontCoverTray"),
    L10N_LBL_FRONTCOVERTRAY,
    7,  // options
    0,  // default
    {{L10N_OPT_FRONTCOVERTRAY_NONE, "None", L::Ppd("None")},
     {L10N_OPT_FRONTCOVERTRAY_TRAY1, "Tray1", L::Ppd("Tray1")},
     {L10N_OPT_FRONTCOVERTRAY_TRAY2, "Tray2", L::Ppd("Tray2")},
     {L10N_OPT_FRONTCOVERTRAY_TRAY3, "Tray3", L::Ppd("Tray3")},
     {L10N_OPT_FRONTCOVERTRAY_TRAY4, "Tray4", L::Ppd("Tray4")},
     {L10N_OPT_FRONTCOVERTRAY_TRAY5, "Tray5", L::Ppd("Tray5")},
     {L10N_OPT_FRONTCOVERTRAY_MBT, "MBT", L::Ppd("MBT")}}};

constexpr PdRangeFeature<unsigned int> gc_dfFrontSheets{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    PdPdlFactors(1),
    1,    // unit factor
    1,    // minimum
    500,  // maximum
    1,    // default
    {},
    PdRangeOptions::Counting(L10N_LBL_FRONTSHEETSUNIT, 1, 0, 0)};

constexpr PdEnumFeature gc_dfFrontCoverPaperProfileIndex{
    L::NoLanguage(),
    L10N_LBL_FRONTCOVERPAPERPROFILE,
    1,  // options
    0,  // default
    {{L10N_OPT_FRONTCOVERPAPERPROFILE_NONE, "None", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfFrontCoverPaperProfileFeedDir{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    0,            // options
    0,            // default
    {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfFrontCoverPaperProfileMediaType = gc_dfFrontCoverPaperProfileFeedDir;

constexpr PdEnumFeature gc_dfFrontCoverPaperProfileMediaWeight = gc_dfFrontCoverPaperProfileFeedDir;

constexpr PdEnumFeature gc_dfFrontCoverPaperProfileMediaColor = gc_dfFrontCoverPaperProfileFeedDir;

constexpr PdStringFeature gc_dfFrontCoverPaperProfileCustomMediaColorName{L::NoLanguage(),
                                                                          PdNoLabelId, nullptr};

constexpr PdEnumFeature gc_dfFrontCoverPaperProfileMediaPrepunched{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    0,            // options
    0,            // default
    {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfFrontCoverPaperProfileSize =
    gc_dfFrontCoverPaperProfileMediaPrepunched;

constexpr PdRangeFeature<unsigned int> gc_dfFrontCoverPaperProfileWidth{L::NoLanguage(),
                                                                        PdNoLabelId,  // no label
                                                                        PdPdlFactors(10),
                                                                        10000,      // unit factor
                                                                        0,          // minimum
                                                                        600000000,  // maximum
                                                                        0,          // default
                                                                        {},
                                                                        PdRangeOptions::NoUi()};

constexpr PdRangeFeature<unsigned int> gc_dfFrontCoverPaperProfileHeight =
    gc_dfFrontCoverPaperProfileWidth;

constexpr PdEnumFeature gc_dfFrontCoverPrinted{
    L::Ppd("VUFrontCoverPrinted"),
    L10N_LBL_FRONTCOVERPRINTED,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfFrontCoverGlossy{
    L::Ppd("VUFrontCoverGlossy"),
    L10N_LBL_FRONTCOVERGLOSSY,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfBackCoverTray{
    L::Ppd("VUBackCoverTray"),
    L10N_LBL_BACKCOVERTRAY,
    7,  // options
    0,  // default
    {{L10N_OPT_BACKCOVERTRAY_NONE, "None", L::Ppd("None")},
     {L10N_OPT_BACKCOVERTRAY_TRAY1, "Tray1", L::Ppd("Tray1")},
     {L10N_OPT_BACKCOVERTRAY_TRAY2, "Tray2", L::Ppd("Tray2")},
     {L10N_OPT_BACKCOVERTRAY_TRAY3, "Tray3", L::Ppd("Tray3")},
     {L10N_OPT_BACKCOVERTRAY_TRAY4, "Tray4", L::Ppd("Tray4")},
     {L10N_OPT_BACKCOVERTRAY_TRAY5, "Tray5", L::Ppd("Tray5")},
     {L10N_OPT_BACKCOVERTRAY_MBT, "MBT", L::Ppd("MBT")}}};

constexpr PdRangeFeature<unsigned int> gc_dfBackSheets{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    PdPdlFactors(1),
    1,    // unit factor
    1,    // minimum
    500,  // maximum
    1,    // default
    {},
    PdRangeOptions::Counting(L10N_LBL_BACKSHEETSUNIT, 1, 0, 0)};

constexpr PdEnumFeature gc_dfBackCoverPaperProfileIndex{
    L::NoLanguage(),
    L10N_LBL_BACKCOVERPAPERPROFILE,
    1,  // options
    0,  // default
    {{L10N_OPT_BACKCOVERPAPERPROFILE_NONE, "None", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfBackCoverPaperProfileFeedDir{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    0,            // options
    0,            // default
    {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfBackCoverPaperProfileMediaType = gc_dfBackCoverPaperProfileFeedDir;

constexpr PdEnumFeature gc_dfBackCoverPaperProfileMediaWeight = gc_dfBackCoverPaperProfileFeedDir;

constexpr PdEnumFeature gc_dfBackCoverPaperProfileMediaColor = gc_dfBackCoverPaperProfileFeedDir;

constexpr PdStringFeature gc_dfBackCoverPaperProfileCustomMediaColorName{L::NoLanguage(),
                                                                         PdNoLabelId, nullptr};

constexpr PdEnumFeature gc_dfBackCoverPaperProfileMediaPrepunched{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    0,            // options
    0,            // default
    {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfBackCoverPaperProfileSize = gc_dfBackCoverPaperProfileMediaPrepunched;

constexpr PdRangeFeature<unsigned int> gc_dfBackCoverPaperProfileWidth{L::NoLanguage(),
                                                                       PdNoLabelId,  // no label
                                                                       PdPdlFactors(10),
                                                                       10000,      // unit factor
                                                                       0,          // minimum
                                                                       600000000,  // maximum
                                                                       0,          // default
                                                                       {},
                                                                       PdRangeOptions::NoUi()};

constexpr PdRangeFeature<unsigned int> gc_dfBackCoverPaperProfileHeight =
    gc_dfBackCoverPaperProfileWidth;

constexpr PdEnumFeature gc_dfBackCoverPrinted{
    L::Ppd("VUBackCoverPrinted"),
    L10N_LBL_BACKCOVERPRINTED,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfBackCoverGlossy{
    L::Ppd("VUBackCoverGlossy"),
    L10N_LBL_BACKCOVERGLOSSY,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIBackCoverTray{
    L::Ppd("VUPIBackCoverTray"),
    L10N_LBL_PIBACKCOVERTRAY,
    3,  // options
    0,  // default
    {{L10N_OPT_PIBACKCOVERTRAY_NONE, "None", L::Ppd("None")},
     {L10N_OPT_PIBACKCOVERTRAY_PITRAY1, "PITray1", L::Ppd("PITray1")},
     {L10N_OPT_PIBACKCOVERTRAY_PITRAY2, "PITray2", L::Ppd("PITray2")}}};

constexpr PdRangeFeature<unsigned int> gc_dfPIBackSheets{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    PdPdlFactors(1),
    1,    // unit factor
    1,    // minimum
    500,  // maximum
    1,    // default
    {},
    PdRangeOptions::Counting(L10N_LBL_PIBACKSHEETSUNIT, 1, 0, 0)};

constexpr PdEnumFeature gc_dfPIBackCoverPaperProfileIndex{
    L::NoLanguage(),
    L10N_LBL_PIBACKCOVERPAPERPROFILE,
    1,  // options
    0,  // default
    {{L10N_OPT_PIBACKCOVERPAPERPROFILE_NONE, "None", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPIBackCoverPaperProfileFeedDir{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    0,            // options
    0,            // default
    {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPIBackCoverPaperProfileMediaType = gc_dfPIBackCoverPaperProfileFeedDir;

constexpr PdEnumFeature gc_dfPIBackCoverPaperProfileMediaWeight =
    gc_dfPIBackCoverPaperProfileFeedDir;

constexpr PdEnumFeature gc_dfPIBackCoverPaperProfileMediaColor =
    gc_dfPIBackCoverPaperProfileFeedDir;

constexpr PdStringFeature gc_dfPIBackCoverPaperProfileCustomMediaColorName{L::NoLanguage(),
                                                                           PdNoLabelId, nullptr};

constexpr PdEnumFeature gc_dfPIBackCoverPaperProfileMediaPrepunched{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    0,            // options
    0,            // default
    {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPIBackCoverPaperProfileSize =
    gc_dfPIBackCoverPaperProfileMediaPrepunched;

constexpr PdRangeFeature<unsigned int> gc_dfPIBackCoverPaperProfileWidth{L::NoLanguage(),
                                                                         PdNoLabelId,  // no label
                                                                         PdPdlFactors(10),
                                                                         10000,      // unit factor
                                                                         0,          // minimum
                                                                         600000000,  // maximum
                                                                         0,          // default
                                                                         {},
                                                                         PdRangeOptions::NoUi()};

constexpr PdRangeFeature<unsigned int> gc_dfPIBackCoverPaperProfileHeight =
    gc_dfPIBackCoverPaperProfileWidth;

constexpr PdEnumFeature gc_dfPPSPrintType{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    8,            // options
    0,            // default
    {{L10N_OPT_PPSPRINTTYPE_SAMEASBODY, "SameAsBody", L::NoLanguage()},
     {L10N_OPT_PPSPRINTTYPE_INSERTBLANKBEFOREFSTPAGE, "InsertBlankBeforeFstPage", L::NoLanguage()},
     {L10N_OPT_PPSPRINTTYPE_INSERTBLANKSHEET, "InsertBlankSheet", L::NoLanguage()},
     {L10N_OPT_PPSPRINTTYPE_PRINTSINGLESIDED, "PrintSingleSided", L::NoLanguage()},
     {L10N_OPT_PPSPRINTTYPE_PRINTDOUBLESIDED, "PrintDoubleSided", L::NoLanguage()},
     {L10N_OPT_PPSPRINTTYPE_TAB, "Tab", L::NoLanguage()},
     {L10N_OPT_PPSPRINTTYPE_INSERTTABBEFORE, "InsertTabBefore", L::NoLanguage()},
     {L10N_OPT_PPSPRINTTYPE_INSERTTABAFTER, "InsertTabAfter", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPPSInputSlot{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    9,            // options
    0,            // default
    {{L10N_OPT_PPSSOURCE_AUTO, "Auto", L::NoLanguage()},
     {L10N_OPT_PPSSOURCE_TRAY1, "Tray1", L::NoLanguage()},
     {L10N_OPT_PPSSOURCE_TRAY2, "Tray2", L::NoLanguage()},
     {L10N_OPT_PPSSOURCE_TRAY3, "Tray3", L::NoLanguage()},
     {L10N_OPT_PPSSOURCE_TRAY4, "Tray4", L::NoLanguage()},
     {L10N_OPT_PPSSOURCE_TRAY5, "Tray5", L::NoLanguage()},
     {L10N_OPT_PPSSOURCE_MBT, "MBT", L::NoLanguage()},
     {L10N_OPT_PPSSOURCE_PITRAY1, "PITray1", L::NoLanguage()},
     {L10N_OPT_PPSSOURCE_PITRAY2, "PITray2", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPPSPaperSize{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    2,            // options
    0,            // default
    {{L10N_OPT_PPSPAPERSIZE_SAMEASBODY, "SameAsBody", L::Pjl("\xFF")},
     {L10N_OPT_PPSPAPERSIZE_PAPERPROFILE, "PaperProfile", L::Pjl("\xFE")}}};

constexpr PdEnumFeature gc_dfPPSFeedDir{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    3,            // options
    0,            // default
    {{L10N_OPT_PPSFEEDDIR_AUTO, "Auto", L::NoLanguage()},
     {L10N_OPT_PPSFEEDDIR_LONGEDGE, "LongEdge", L::NoLanguage()},
     {L10N_OPT_PPSFEEDDIR_SHORTEDGE, "ShortEdge", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfPPSMultipleInsertions{L::NoLanguage(),
                                                                  PdNoLabelId,  // no label
                                                                  PdPdlFactors(1),
                                                                  1,    // unit factor
                                                                  0,    // minimum
                                                                  500,  // maximum
                                                                  0,    // default
                                                                  {},
                                                                  PdRangeOptions::NoUi()};

constexpr PdEnumFeature gc_dfPPSPunch{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    6,            // options
    0,            // default
    {{L10N_OPT_PPSPUNCH_SAMEASBODY, "SameAsBody", L::NoLanguage()},
     {L10N_OPT_PPSPUNCH_NONE, "None", L::NoLanguage()},
     {L10N_OPT_PPSPUNCH_2HOLES, "2Holes", L::NoLanguage()},
     {L10N_OPT_PPSPUNCH_3HOLES, "3Holes", L::NoLanguage()},
     {L10N_OPT_PPSPUNCH_4HOLES, "4Holes", L::NoLanguage()},
     {L10N_OPT_PPSPUNCH_GBCSTREAMPUNCH, "GBCStreampunch", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPPSStaple{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    9,            // options
    0,            // default
    {{L10N_OPT_PPSSTAPLE_SAMEASBODY, "SameAsBody", L::NoLanguage()},
     {L10N_OPT_PPSSTAPLE_NONE, "None", L::NoLanguage()},
     {L10N_OPT_PPSSTAPLE_1STAPLELEFT, "1StapleLeft", L::NoLanguage()},
     {L10N_OPT_PPSSTAPLE_1STAPLERIGHT, "1StapleRight", L::NoLanguage()},
     {L10N_OPT_PPSSTAPLE_1STAPLE, "1Staple", L::NoLanguage()},
     {L10N_OPT_PPSSTAPLE_2STAPLE, "2Staples", L::NoLanguage()},
     {L10N_OPT_PPSSTAPLE_2STAPLEWIDE, "2StaplesWide", L::NoLanguage()},
     {L10N_OPT_PPSSTAPLE_2STAPLENORMAL, "2StaplesNormal", L::NoLanguage()},
     {L10N_OPT_PPSSTAPLE_2STAPLENARROW, "2StaplesNarrow", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPPSFinishStapling{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    2,            // options
    0,            // default
    {{L10N_OPT_PPSFINISHSTAPLING_OFF, "Off", L::NoLanguage()},
     {L10N_OPT_PPSFINISHSTAPLING_ON, "On", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPPSPaperProfile{
    L::NoLanguage(),
    L10N_LBL_INPUTSLOTPAPERPROFILE,
    1,  // options
    0,  // default
    {{L10N_OPT_PPSPAPERPROFILE_NONE, "None", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPPSGlossy{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    3,            // options
    0,            // default
    {{L10N_OPT_PPSGLOSSY_SAMEASBODY, "SameAsBody", L::NoLanguage()},
     {L10N_OPT_PPSGLOSSY_OFF, "Off", L::NoLanguage()},
     {L10N_OPT_PPSGLOSSY_ON, "On", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfTPPSCurrentPage{L::NoLanguage(),
                                                            L10N_LBL_CURRENTPAGE,
                                                            PdPdlFactors(1),
                                                            1,      // unit factor
                                                            1,      // minimum
                                                            65535,  // maximum
                                                            1,      // default
                                                            {},
                                                            PdRangeOptions::NoUi()};

constexpr PdEnumFeature gc_dfTPPSPageMode{
    L::NoLanguage(),
    L10N_LBL_PAGEMODE,
    2,  // options
    0,  // default
    {{L10N_OPT_TPPSPAGEMODE_TAB, "Tab", L::NoLanguage()},
     {L10N_OPT_TPPSPAGEMODE_NOTAB, "NoTab", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTPPSInsert{L::NoLanguage(),
                                        L10N_LBL_INSERT,
                                        3,  // options
                                        0,  // default
                                        {{L10N_OPT_TPPSINSERT_OFF, "Off", L::NoLanguage()},
                                         {L10N_OPT_TPPSINSERT_BEFORE, "Before", L::NoLanguage()},
                                         {L10N_OPT_TPPSINSERT_AFTER, "After", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfTPPSInsertions{L::NoLanguage(),
                                                           L10N_LBL_INSERTIONS,
                                                           PdPdlFactors(1),
                                                           1,    // unit factor
                                                           1,    // minimum
                                                           100,  // maximum
                                                           1,    // default
                                                           {},
                                                           PdRangeOptions::NoUi()};

constexpr PdEnumFeature gc_dfTPPSTabType{L::NoLanguage(),
                                         L10N_LBL_TABTYPE,
                                         2,  // options
                                         0,  // default
                                         {{L10N_OPT_TPPSTABTYPE_TAB1, "Tab1", L::NoLanguage()},
                                          {L10N_OPT_TPPSTABTYPE_TAB2, "Tab2", L::NoLanguage()}}};

constexpr PdStringFeature gc_dfTPPSTabText{L::NoLanguage(), L10N_LBL_TABTEXT, nullptr};

constexpr PdEnumFeature gc_dfTPPSTabPosition{
    L::NoLanguage(),
    L10N_LBL_TABPOSITION,
    1,  // options
    0,  // default
    {{L10N_OPT_TPPSTABPOSITION_PREVIOUSPAGE, "PreviousPage", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTPPSTabTextColor{
    L::NoLanguage(),
    L10N_LBL_TABTEXTCOLOR,
    15,  // options
    0,   // default
    {{L10N_OPT_TPPSTABTEXTCOLOR_BLACK, "Black", L::Ps("000000")},
     {L10N_OPT_TPPSTABTEXTCOLOR_SILVER, "Silver", L::Ps("C0C0C0")},
     {L10N_OPT_TPPSTABTEXTCOLOR_GRAY, "Gray", L::Ps("808080")},
     {L10N_OPT_TPPSTABTEXTCOLOR_MAROON, "Maroon", L::Ps("800000")},
     {L10N_OPT_TPPSTABTEXTCOLOR_RED, "Red", L::Ps("FF0000")},
     {L10N_OPT_TPPSTABTEXTCOLOR_PURPLE, "Purple", L::Ps("800080")},
     {L10N_OPT_TPPSTABTEXTCOLOR_MAGENTA, "Fuchsia", L::Ps("FF00FF")},
     {L10N_OPT_TPPSTABTEXTCOLOR_GREEN, "Green", L::Ps("008000")},
     {L10N_OPT_TPPSTABTEXTCOLOR_LIME, "Lime", L::Ps("00FF00")},
     {L10N_OPT_TPPSTABTEXTCOLOR_OLIVE, "Olive", L::Ps("808000")},
     {L10N_OPT_TPPSTABTEXTCOLOR_YELLOW, "Yellow", L::Ps("FFFF00")},
     {L10N_OPT_TPPSTABTEXTCOLOR_NAVY, "Navy", L::Ps("000080")},
     {L10N_OPT_TPPSTABTEXTCOLOR_BLUE, "Blue", L::Ps("0000FF")},
     {L10N_OPT_TPPSTABTEXTCOLOR_TEAL, "Teal", L::Ps("008080")},
     {L10N_OPT_TPPSTABTEXTCOLOR_AQUA, "Aqua", L::Ps("00FFFF")}}};

constexpr PdStringFeature gc_dfPageSpecificTabs{L::NoLanguage(), PdNoLabelId, nullptr};
