// Header page, perfect binding, covers and the per-page and tab-per-page dialogs.

#include "core/features/feature_definitions.h"

namespace {
using L = PdPdlLanguages;
}  // namespace

constexpr PdEnumFeature gc_dfHeaderPage{L::Pjl("HEADERPAGE"),
                                        739,  // L10N_LBL_HEADERPAGE
                                        8,    // options
                                        0,    // default
                                        {{294, "Off", L::NoLanguage()},
                                         {343, "Auto", L::Pjl("AUTO")},
                                         {352, "Tray1", L::Pjl("TRAY1")},
                                         {362, "Tray2", L::Pjl("TRAY2")},
                                         {372, "Tray3", L::Pjl("TRAY3")},
                                         {382, "Tray4", L::Pjl("TRAY4")},
                                         {391, "Tray5", L::Pjl("TRAY5")},
                                         {425, "MBT", L::Pjl("MANUALFEED")}}};

constexpr PdEnumFeature gc_dfPerfectBindMode{L::PpdAndPjl("VUPerfectBindMode", "PERFECTBINDMODE"),
                                             746,  // L10N_LBL_PERFECTBINDMODE
                                             6,    // options
                                             0,    // default
                                             {{295, "None", L::PpdAndPjl("None", "OFF")},
                                              {747, "Blank", L::PpdAndPjl("Blank", "BLANK")},
                                              {748, "1In1Port", L::PpdAndPjl("1in1P", "1IN1")},
                                              {749, "1In1Land", L::PpdAndPjl("1in1L", "1IN1")},
                                              {750, "2In1", L::PpdAndPjl("2in1", "2IN1")},
                                              {751, "3In1", L::PpdAndPjl("3in1", "3IN1")}}};

constexpr PdEnumFeature gc_dfPerfectBindGlossy{
    L::PpdAndPjl("VUPerfectBindGlossy", "PERFECTBINDGLOSSYMODE"),
    1093,  // L10N_LBL_PERFECTBINDGLOSSY
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjl("True", "ON")}}};

constexpr PdEnumFeature gc_dfPerfectBindTrim{L::PpdAndPjl("VUPerfectBindTrim", "PERFECTBINDTRIM"),
                                             752,  // L10N_LBL_PERFECTBINDTRIM
                                             2,    // options
                                             1,    // default
                                             {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
                                              {PdNoLabelId, "True", L::PpdAndPjl("True", "ON")}}};

constexpr PdRangeFeature<unsigned int> gc_dfPerfectBindTrimSpine{
    L::Pjl("PERFECTBINDSPINE"),
    753,  // L10N_LBL_PERFECTBINDTRIMSPINE
    PdPdlFactors(10),
    10000,   // unit factor
    10000,   // minimum
    300000,  // maximum
    100000,  // default
    {},
    PdRangeOptions::Measuring(668, 10, 1, 1, 684, 100, 2, 2)};

constexpr PdEnumFeature gc_dfPerfectBindDuplex{
    L::PpdAndPjl("VUPerfectBindDuplex", "PERFECTBINDDUPLEX"),
    754,  // L10N_LBL_PERFECTBINDDUPLEX
    2,    // options
    0,    // default
    {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjl("True", "ON")}}};

constexpr PdEnumFeature gc_dfPerfectBindTray{L::PpdAndPjl("VUPerfectBindTray", "PERFECTBINDTRAY"),
                                             960,  // L10N_LBL_PERFECTBINDTRAY
                                             9,    // options
                                             0,    // default
                                             {{353, "Tray1", L::PpdAndPjl("Tray1", "TRAY1")},
                                              {363, "Tray2", L::PpdAndPjl("Tray2", "TRAY2")},
                                              {373, "Tray3", L::PpdAndPjl("Tray3", "TRAY3")},
                                              {383, "Tray4", L::PpdAndPjl("Tray4", "TRAY4")},
                                              {392, "Tray5", L::PpdAndPjl("Tray5", "TRAY5")},
                                              {432, "MBT", L::PpdAndPjl("MBT", "MANUALFEED")},
                                              {968, "PITray1", L::PpdAndPjl("PITray1", "PITRAY1")},
                                              {973, "PITray2", L::PpdAndPjl("PITray2", "PITRAY2")},
                                              {755, "PBTray", L::PpdAndPjl("PBTray", "PBTRAY")}}};

constexpr PdEnumFeature gc_dfPerfectBindSlit{
    L::NoLanguage(),
    757,  // L10N_LBL_PERFECTBINDSLIT
    2,    // options
    0,    // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfPerfectBindSlitPositionTop{
    L::NoLanguage(),
    95,  // L10N_LBL_PERFECTBINDSLITPOSITIONTOP
    PdPdlFactors(10),
    10000,   // unit factor
    80000,   // minimum
    260000,  // maximum
    80000,   // default
    {},
    PdRangeOptions::Measuring(98, 10, 1, 1, 102, 100, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfPerfectBindSlitPositionBottom{
    L::NoLanguage(),
    105,  // L10N_LBL_PERFECTBINDSLITPOSITIONBOTTOM
    PdPdlFactors(10),
    10000,   // unit factor
    80000,   // minimum
    260000,  // maximum
    80000,   // default
    {},
    PdRangeOptions::Measuring(99, 10, 1, 1, 103, 100, 2, 2)};

constexpr PdEnumFeature gc_dfPerfectBindCrease{
    L::Pjl("PERFECTBINDCREASE"),
    758,  // L10N_LBL_PERFECTBINDCREASE
    4,    // options
    0,    // default
    {{328, "None", L::PsAndPjl("None", "OFF")},
     {759, "Spine", L::PsAndPjl("Spine", "SPINE")},
     {760, "Gutter", L::PsAndPjl("Gutter", "GUTTER")},
     {761, "Both", L::PsAndPjl("Both", "SPINEANDGUTTER")}}};

constexpr PdEnumFeature gc_dfPerfectBindPaperSize{
    L::Pjl("PERFECTBINDPAPERSIZE"),
    1097,  // L10N_LBL_PERFECTBINDPAPERSIZE
    2,     // options
    0,     // default
    {{1405, "CustomSize", L::NoLanguage()}, {1098, "PaperProfile", L::NoLanguage()}}};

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

constexpr PdEnumFeature gc_dfPerfectBindPaperProfileIndex{L::Pjl("PERFECTBINDPAPERPROFILEID"),
                                                          723,  // L10N_LBL_PERFECTBINDPAPERPROFILE
                                                          1,    // options
                                                          0,    // default
                                                          {{272, "None", L::NoLanguage()}}};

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

constexpr PdEnumFeature gc_dfPIFrontCoverTray{L::Ppd("VUPIFrontCoverTray"),
                                              740,  // L10N_LBL_PIFRONTCOVERTRAY
                                              3,    // options
                                              0,    // default
                                              {{296, "None", L::Ppd("None")},
                                               {969, "PITray1", L::Ppd("PITray1")},
                                               {974, "PITray2", L::Ppd("PITray2")}}};

constexpr PdRangeFeature<unsigned int> gc_dfPIFrontSheets{L::NoLanguage(),
                                                          PdNoLabelId,  // no label
                                                          PdPdlFactors(1),
                                                          1,    // unit factor
                                                          1,    // minimum
                                                          500,  // maximum
                                                          1,    // default
                                                          {},
                                                          PdRangeOptions::Counting(741, 1, 0, 0)};

constexpr PdEnumFeature gc_dfPIFrontCoverPaperProfileIndex{
    L::NoLanguage(),
    728,  // L10N_LBL_PIFRONTCOVERPAPERPROFILE
    1,    // options
    0,    // default
    {{279, "None", L::NoLanguage()}}};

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

constexpr PdEnumFeature gc_dfFrontCoverTray{L::Ppd("VUFrontCoverTray"),
                                            340,  // L10N_LBL_FRONTCOVERTRAY
                                            7,    // options
                                            0,    // default
                                            {{290, "None", L::Ppd("None")},
                                             {350, "Tray1", L::Ppd("Tray1")},
                                             {360, "Tray2", L::Ppd("Tray2")},
                                             {370, "Tray3", L::Ppd("Tray3")},
                                             {380, "Tray4", L::Ppd("Tray4")},
                                             {389, "Tray5", L::Ppd("Tray5")},
                                             {426, "MBT", L::Ppd("MBT")}}};

constexpr PdRangeFeature<unsigned int> gc_dfFrontSheets{L::NoLanguage(),
                                                        PdNoLabelId,  // no label
                                                        PdPdlFactors(1),
                                                        1,    // unit factor
                                                        1,    // minimum
                                                        500,  // maximum
                                                        1,    // default
                                                        {},
                                                        PdRangeOptions::Counting(743, 1, 0, 0)};

constexpr PdEnumFeature gc_dfFrontCoverPaperProfileIndex{L::NoLanguage(),
                                                         721,  // L10N_LBL_FRONTCOVERPAPERPROFILE
                                                         1,    // options
                                                         0,    // default
                                                         {{270, "None", L::NoLanguage()}}};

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
    337,  // L10N_LBL_FRONTCOVERPRINTED
    2,    // options
    0,    // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfFrontCoverGlossy{
    L::Ppd("VUFrontCoverGlossy"),
    1094,  // L10N_LBL_FRONTCOVERGLOSSY
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfBackCoverTray{L::Ppd("VUBackCoverTray"),
                                           341,  // L10N_LBL_BACKCOVERTRAY
                                           7,    // options
                                           0,    // default
                                           {{287, "None", L::Ppd("None")},
                                            {349, "Tray1", L::Ppd("Tray1")},
                                            {359, "Tray2", L::Ppd("Tray2")},
                                            {369, "Tray3", L::Ppd("Tray3")},
                                            {379, "Tray4", L::Ppd("Tray4")},
                                            {388, "Tray5", L::Ppd("Tray5")},
                                            {427, "MBT", L::Ppd("MBT")}}};

constexpr PdRangeFeature<unsigned int> gc_dfBackSheets{L::NoLanguage(),
                                                       PdNoLabelId,  // no label
                                                       PdPdlFactors(1),
                                                       1,    // unit factor
                                                       1,    // minimum
                                                       500,  // maximum
                                                       1,    // default
                                                       {},
                                                       PdRangeOptions::Counting(744, 1, 0, 0)};

constexpr PdEnumFeature gc_dfBackCoverPaperProfileIndex{L::NoLanguage(),
                                                        722,  // L10N_LBL_BACKCOVERPAPERPROFILE
                                                        1,    // options
                                                        0,    // default
                                                        {{271, "None", L::NoLanguage()}}};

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
    338,  // L10N_LBL_BACKCOVERPRINTED
    2,    // options
    0,    // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfBackCoverGlossy{
    L::Ppd("VUBackCoverGlossy"),
    1095,  // L10N_LBL_BACKCOVERGLOSSY
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIBackCoverTray{L::Ppd("VUPIBackCoverTray"),
                                             745,  // L10N_LBL_PIBACKCOVERTRAY
                                             3,    // options
                                             0,    // default
                                             {{297, "None", L::Ppd("None")},
                                              {970, "PITray1", L::Ppd("PITray1")},
                                              {975, "PITray2", L::Ppd("PITray2")}}};

constexpr PdRangeFeature<unsigned int> gc_dfPIBackSheets{L::NoLanguage(),
                                                         PdNoLabelId,  // no label
                                                         PdPdlFactors(1),
                                                         1,    // unit factor
                                                         1,    // minimum
                                                         500,  // maximum
                                                         1,    // default
                                                         {},
                                                         PdRangeOptions::Counting(742, 1, 0, 0)};

constexpr PdEnumFeature gc_dfPIBackCoverPaperProfileIndex{L::NoLanguage(),
                                                          729,  // L10N_LBL_PIBACKCOVERPAPERPROFILE
                                                          1,    // options
                                                          0,    // default
                                                          {{280, "None", L::NoLanguage()}}};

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

constexpr PdEnumFeature gc_dfPPSPrintType{L::NoLanguage(),
                                          PdNoLabelId,  // no label
                                          8,            // options
                                          0,            // default
                                          {{941, "SameAsBody", L::NoLanguage()},
                                           {948, "InsertBlankBeforeFstPage", L::NoLanguage()},
                                           {946, "InsertBlankSheet", L::NoLanguage()},
                                           {949, "PrintSingleSided", L::NoLanguage()},
                                           {950, "PrintDoubleSided", L::NoLanguage()},
                                           {959, "Tab", L::NoLanguage()},
                                           {1746, "InsertTabBefore", L::NoLanguage()},
                                           {1747, "InsertTabAfter", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPPSInputSlot{L::NoLanguage(),
                                          PdNoLabelId,  // no label
                                          9,            // options
                                          0,            // default
                                          {{345, "Auto", L::NoLanguage()},
                                           {357, "Tray1", L::NoLanguage()},
                                           {367, "Tray2", L::NoLanguage()},
                                           {377, "Tray3", L::NoLanguage()},
                                           {387, "Tray4", L::NoLanguage()},
                                           {396, "Tray5", L::NoLanguage()},
                                           {428, "MBT", L::NoLanguage()},
                                           {971, "PITray1", L::NoLanguage()},
                                           {976, "PITray2", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPPSPaperSize{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    2,            // options
    0,            // default
    {{944, "SameAsBody", L::Pjl("\xFF")}, {1099, "PaperProfile", L::Pjl("\xFE")}}};

constexpr PdEnumFeature gc_dfPPSFeedDir{L::NoLanguage(),
                                        PdNoLabelId,  // no label
                                        3,            // options
                                        0,            // default
                                        {{347, "Auto", L::NoLanguage()},
                                         {1058, "LongEdge", L::NoLanguage()},
                                         {1060, "ShortEdge", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfPPSMultipleInsertions{L::NoLanguage(),
                                                                  PdNoLabelId,  // no label
                                                                  PdPdlFactors(1),
                                                                  1,    // unit factor
                                                                  0,    // minimum
                                                                  500,  // maximum
                                                                  0,    // default
                                                                  {},
                                                                  PdRangeOptions::NoUi()};

constexpr PdEnumFeature gc_dfPPSPunch{L::NoLanguage(),
                                      PdNoLabelId,  // no label
                                      6,            // options
                                      0,            // default
                                      {{942, "SameAsBody", L::NoLanguage()},
                                       {318, "None", L::NoLanguage()},
                                       {62, "2Holes", L::NoLanguage()},
                                       {64, "3Holes", L::NoLanguage()},
                                       {66, "4Holes", L::NoLanguage()},
                                       {68, "GBCStreampunch", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPPSStaple{L::NoLanguage(),
                                       PdNoLabelId,  // no label
                                       9,            // options
                                       0,            // default
                                       {{943, "SameAsBody", L::NoLanguage()},
                                        {319, "None", L::NoLanguage()},
                                        {46, "1StapleLeft", L::NoLanguage()},
                                        {48, "1StapleRight", L::NoLanguage()},
                                        {50, "1Staple", L::NoLanguage()},
                                        {52, "2Staples", L::NoLanguage()},
                                        {54, "2StaplesWide", L::NoLanguage()},
                                        {56, "2StaplesNormal", L::NoLanguage()},
                                        {58, "2StaplesNarrow", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPPSFinishStapling{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    2,            // options
    0,            // default
    {{303, "Off", L::NoLanguage()}, {32, "On", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPPSPaperProfile{L::NoLanguage(),
                                             720,  // L10N_LBL_INPUTSLOTPAPERPROFILE
                                             1,    // options
                                             0,    // default
                                             {{273, "None", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPPSGlossy{L::NoLanguage(),
                                       PdNoLabelId,  // no label
                                       3,            // options
                                       0,            // default
                                       {{945, "SameAsBody", L::NoLanguage()},
                                        {321, "Off", L::NoLanguage()},
                                        {35, "On", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfTPPSCurrentPage{L::NoLanguage(),
                                                            958,  // L10N_LBL_CURRENTPAGE
                                                            PdPdlFactors(1),
                                                            1,      // unit factor
                                                            1,      // minimum
                                                            65535,  // maximum
                                                            1,      // default
                                                            {},
                                                            PdRangeOptions::NoUi()};

constexpr PdEnumFeature gc_dfTPPSPageMode{
    L::NoLanguage(),
    822,  // L10N_LBL_PAGEMODE
    2,    // options
    0,    // default
    {{821, "Tab", L::NoLanguage()}, {956, "NoTab", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTPPSInsert{L::NoLanguage(),
                                        823,  // L10N_LBL_INSERT
                                        3,    // options
                                        0,    // default
                                        {{299, "Off", L::NoLanguage()},
                                         {830, "Before", L::NoLanguage()},
                                         {831, "After", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfTPPSInsertions{L::NoLanguage(),
                                                           824,  // L10N_LBL_INSERTIONS
                                                           PdPdlFactors(1),
                                                           1,    // unit factor
                                                           1,    // minimum
                                                           100,  // maximum
                                                           1,    // default
                                                           {},
                                                           PdRangeOptions::NoUi()};

constexpr PdEnumFeature gc_dfTPPSTabType{
    L::NoLanguage(),
    825,  // L10N_LBL_TABTYPE
    2,    // options
    0,    // default
    {{817, "Tab1", L::NoLanguage()}, {820, "Tab2", L::NoLanguage()}}};

constexpr PdStringFeature gc_dfTPPSTabText{L::NoLanguage(), 828, nullptr};  // L10N_LBL_TABTEXT

constexpr PdEnumFeature gc_dfTPPSTabPosition{L::NoLanguage(),
                                             963,  // L10N_LBL_TABPOSITION
                                             1,    // options
                                             0,    // default
                                             {{348, "PreviousPage", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTPPSTabTextColor{L::NoLanguage(),
                                              1101,  // L10N_LBL_TABTEXTCOLOR
                                              15,    // options
                                              0,     // default
                                              {{1102, "Black", L::Ps("000000")},
                                               {1103, "Silver", L::Ps("C0C0C0")},
                                               {1104, "Gray", L::Ps("808080")},
                                               {1105, "Maroon", L::Ps("800000")},
                                               {1106, "Red", L::Ps("FF0000")},
                                               {1107, "Purple", L::Ps("800080")},
                                               {1108, "Fuchsia", L::Ps("FF00FF")},
                                               {1109, "Green", L::Ps("008000")},
                                               {1110, "Lime", L::Ps("00FF00")},
                                               {1111, "Olive", L::Ps("808000")},
                                               {1112, "Yellow", L::Ps("FFFF00")},
                                               {1113, "Navy", L::Ps("000080")},
                                               {1114, "Blue", L::Ps("0000FF")},
                                               {1115, "Teal", L::Ps("008080")},
                                               {1116, "Aqua", L::Ps("00FFFF")}}};

constexpr PdStringFeature gc_dfPageSpecificTabs{L::NoLanguage(), PdNoLabelId, nullptr};
