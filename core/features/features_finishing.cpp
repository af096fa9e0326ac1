// Finishing, zoom, target paper and the paper of each source.

#include "core/features/feature_definitions.h"

namespace {
using L = PdPdlLanguages;
}  // namespace

constexpr PdEnumFeature gc_dfStaple{
    L::PpdAndPjlForOther("VUStaple", "FINISH"),
    43,  // L10N_LBL_STAPLE
    8,   // options
    0,   // default
    {{293, "None", L::PpdAndPjlForOther("None", "NONE")},
     {45, "1StapleLeft", L::PpdAndPjlForOther("1Staple(Left)", "LEFT1POINT")},
     {47, "1StapleRight", L::PpdAndPjlForOther("1Staple(Right)", "RIGHT1POINT")},
     {49, "1Staple", L::NoLanguage()},
     {51, "2Staples", L::PpdAndPjlForOther("2Staple", "ANY2POINT")},
     {53, "2StaplesWide", L::PpdAndPjlForOther("2StapleWide", "ANY2POINT")},
     {55, "2StaplesNormal", L::PpdAndPjlForOther("2StapleNormal", "ANY2POINT")},
     {57, "2StaplesNarrow", L::PpdAndPjlForOther("2StapleNarrow", "ANY2POINT")}}};

constexpr PdEnumFeature gc_dfPunch{
    L::PpdAndPjlForOther("VUPunch", "PUNCH"),
    59,  // L10N_LBL_PUNCH
    5,   // options
    0,   // default
    {{292, "None", L::PpdAndPjlForOther("None", "OFF")},
     {61, "2Holes", L::PpdAndPjlForOther("2holes", "ON")},
     {63, "3Holes", L::PpdAndPjlForOther("3holes", "ON")},
     {65, "4Holes", L::PpdAndPjlForOther("4holes", "ON")},
     {67, "GBCStreampunch", L::PpdAndPjlForOther("GBCStreampunch", "ON")}}};

constexpr PdEnumFeature gc_dfFeedDir{L::Pjl("FEEDDIRECTION"),
                                     1053,  // L10N_LBL_FEEDDIR
                                     3,     // options
                                     0,     // default
                                     {{346, "Auto", L::Pjl("AUTO")},
                                      {1057, "LongEdge", L::Pjl("LEF")},
                                      {1059, "ShortEdge", L::Pjl("SEF")}}};

constexpr PdEnumFeature gc_dfFoldDirection{
    L::Ppd("VUFoldDirection"),
    702,  // L10N_LBL_FOLDDIRECTION
    2,    // options
    0,    // default
    {{703, "Inside", L::Ppd("Inside")}, {706, "Outside", L::Ppd("Outside")}}};

constexpr PdEnumFeature gc_dfFold{
    L::PpdAndPjlForOther("VUFoldMode", "FOLDING"),
    69,  // L10N_LBL_FOLD
    9,   // options
    0,   // default
    {{289, "None", L::PpdAndPjlForOther("None", "OFF")},
     {73, "CenterFold", L::PpdAndPjlForOther("CenterFold", "CENTERFOLD")},
     {1061, "ZFold", L::PpdAndPjlForOther("ZFold", "ZFOLD")},
     {74, "LetterFold", L::PpdAndPjlForOther("LetterFold", "LETTERFOLD")},
     {75, "ZigZag", L::PpdAndPjlForOther("ZigZag", "ZIGZAG")},
     {76, "DoubleParallel", L::PpdAndPjlForOther("DoubleParallel", "DOUBLEPARALLEL")},
     {77, "GateFold", L::PpdAndPjlForOther("GateFold", "GATEFOLD")},
     {78, "MultiLetterFold", L::PpdAndPjlForOther("MultiLetterFold", "MULTILETTERFOLD")},
     {79, "MultiCenterFold", L::PpdAndPjlForOther("MultiCenterFold", "MULTICENTERFOLD")}}};

constexpr PdEnumFeature gc_dfStitch{L::Ppd("VUFoldStitch"),
                                    80,  // L10N_LBL_STITCH
                                    3,   // options
                                    0,   // default
                                    {{326, "None", L::Ppd("None")},
                                     {81, "2Positions", L::Ppd("2Positions")},
                                     {82, "4Positions", L::Ppd("4Positions")}}};

constexpr PdEnumFeature gc_dfTrim{L::PpdAndPjlForOther("VUFoldTrim", "TRIM"),
                                  83,  // L10N_LBL_TRIM
                                  2,   // options
                                  0,   // default
                                  {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
                                   {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfSquareFold{
    L::PpdAndPjlForOther("VUSquareFold", "SQUAREFOLD"),
    86,  // L10N_LBL_SQUAREFOLD
    2,   // options
    0,   // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfSquareFoldStrength{
    L::PpdAndPjlForOther("VUSquareFoldStrength", "SQUAREFOLDSTRENGTH"),
    87,  // L10N_LBL_SQUAREFOLDSTRENGTH
    5,   // options
    2,   // default
    {{92, "Weak2", L::PpdAndPjlForOther("Weak2", "WEAK2")},
     {91, "Weak", L::PpdAndPjlForOther("Weak", "WEAK")},
     {90, "Normal", L::PpdAndPjlForOther("Normal", "NORMAL")},
     {89, "Strong", L::PpdAndPjlForOther("Strong", "STRONG")},
     {88, "Strong2", L::PpdAndPjlForOther("Strong2", "STRONG2")}}};

constexpr PdEnumFeature gc_dfSlit{L::Pjl("SLIT"),
                                  93,  // L10N_LBL_SLIT
                                  3,   // options
                                  0,   // default
                                  {{327, "Off", L::NoLanguage()},
                                   {1753, "All", L::NoLanguage()},
                                   {1752, "FirstOnly", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfSlitPositionTop{
    L::NoLanguage(),
    94,  // L10N_LBL_SLITPOSITIONTOP
    PdPdlFactors(10),
    10000,   // unit factor
    80000,   // minimum
    260000,  // maximum
    80000,   // default
    {},
    PdRangeOptions::Measuring(96, 10, 1, 1, 100, 100, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfSlitPositionBottom{
    L::NoLanguage(),
    104,  // L10N_LBL_SLITPOSITIONBOTTOM
    PdPdlFactors(10),
    10000,   // unit factor
    80000,   // minimum
    260000,  // maximum
    80000,   // default
    {},
    PdRangeOptions::Measuring(97, 10, 1, 1, 101, 100, 2, 2)};

constexpr PdRangeFeature<int> gc_dfSlitMargin{
    L::NoLanguage(),
    106,  // L10N_LBL_SLITMARGIN
    PdPdlFactors(10),
    10000,   // unit factor
    -10000,  // minimum
    10000,   // maximum
    0,       // default
    {},
    PdRangeOptions::Measuring(107, 10, 1, 1, 108, 100, 2, 2)};

constexpr PdEnumFeature gc_dfCrease{L::Pjl("CREASE"),
                                    1754,  // L10N_LBL_CREASE
                                    5,     // options
                                    0,     // default
                                    {{332, "Off", L::NoLanguage()},
                                     {1755, "1Piece", L::NoLanguage()},
                                     {1756, "2Pieces", L::NoLanguage()},
                                     {1757, "3Pieces", L::NoLanguage()},
                                     {1758, "4Pieces", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfCreaseSide{
    L::NoLanguage(),
    109,  // L10N_LBL_CREASESIDE
    2,    // options
    1,    // default
    {{110, "Front", L::NoLanguage()}, {111, "Back", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfCreasePosition1Value{
    L::NoLanguage(),
    113,  // L10N_LBL_CREASEPOSITION1VALUE
    PdPdlFactors(10),
    10000,    // unit factor
    70000,    // minimum
    2900000,  // maximum
    70000,    // default
    {},
    PdRangeOptions::Measuring(121, 10, 1, 1, 125, 100, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfCreasePosition2Value{
    L::NoLanguage(),
    114,  // L10N_LBL_CREASEPOSITION2VALUE
    PdPdlFactors(10),
    10000,    // unit factor
    80000,    // minimum
    2900000,  // maximum
    80000,    // default
    {},
    PdRangeOptions::Measuring(122, 10, 1, 1, 126, 100, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfCreasePosition3Value{
    L::NoLanguage(),
    115,  // L10N_LBL_CREASEPOSITION3VALUE
    PdPdlFactors(10),
    10000,    // unit factor
    90000,    // minimum
    2900000,  // maximum
    90000,    // default
    {},
    PdRangeOptions::Measuring(123, 10, 1, 1, 127, 100, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfCreasePosition4Value{
    L::NoLanguage(),
    116,  // L10N_LBL_CREASEPOSITION4VALUE
    PdPdlFactors(10),
    10000,    // unit factor
    100000,   // minimum
    2900000,  // maximum
    100000,   // default
    {},
    PdRangeOptions::Measuring(124, 10, 1, 1, 128, 100, 2, 2)};

constexpr PdEnumFeature gc_dfDivideOutput{
    L::NoLanguage(),
    710,  // L10N_LBL_DIVIDEOUTPUT
    2,    // options
    0,    // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfDivideOutputPages{
    L::Pjl("PAGELOOP"),
    711,  // L10N_LBL_DIVIDEOUTPUTPAGESUNIT
    PdPdlFactors(1),
    1,     // unit factor
    1,     // minimum
    9999,  // maximum
    1,     // default
    {},
    PdRangeOptions::Counting(711, 1, 0, 0)};

constexpr PdEnumFeature gc_dfOffsetCopies{
    L::Pjl("COPIESOFFSET"),
    713,  // L10N_LBL_OFFSETCOPIES
    2,    // options
    0,    // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfOffsetCopiesCount{
    L::NoLanguage(),
    714,  // L10N_LBL_OFFSETCOPIESCOUNTUNIT
    PdPdlFactors(1),
    1,     // unit factor
    1,     // minimum
    9999,  // maximum
    1,     // default
    {},
    PdRangeOptions::Counting(714, 1, 0, 0)};

constexpr PdEnumFeature gc_dfOffsetPages{
    L::NoLanguage(),
    715,  // L10N_LBL_OFFSETPAGES
    2,    // options
    0,    // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfOffsetPagesCount{
    L::NoLanguage(),
    716,  // L10N_LBL_OFFSETPAGESCOUNTUNIT
    PdPdlFactors(1),
    1,      // unit factor
    1,      // minimum
    65535,  // maximum
    1,      // default
    {},
    PdRangeOptions::Counting(716, 1, 0, 0)};

constexpr PdRangeFeature<int> gc_dfGutter{
    L::NoLanguage(),
    667,  // L10N_LBL_GUTTER
    PdPdlFactors(100),
    10000,     // unit factor
    -2500000,  // minimum
    2500000,   // maximum
    0,         // default
    {},
    PdRangeOptions::Measuring(1029, 100, 2, 2, 1030, 100, 2, 2)};

constexpr PdEnumFeature gc_dfCreepInputUnit{
    L::Pjl("IMAGESHIFTINSIDEMODE"),
    1791,  // L10N_LBL_CREEPINPUTUNIT
    2,     // options
    0,     // default
    {{1792, "PerSheet", L::Pjl("SINGLEPAGE")}, {1793, "AllSheets", L::Pjl("TOTALPAGE")}}};

constexpr PdRangeFeature<int> gc_dfCreep{
    L::NoLanguage(),
    900,  // L10N_LBL_CREEP
    PdPdlFactors(100),
    10000,   // unit factor
    0,       // minimum
    500000,  // maximum
    0,       // default
    {},
    PdRangeOptions::Measuring(1008, 10, 1, 1, 1014, 100, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfZoom{L::Pjl("SCALE"),
                                                 701,  // L10N_LBL_ZOOM
                                                 PdPdlFactors(1),
                                                 1,     // unit factor
                                                 1,     // minimum
                                                 1000,  // maximum
                                                 100,   // default
                                                 {},
                                                 PdRangeOptions::Counting(700, 1, 0, 0)};

constexpr PdEnumFeature gc_dfFullBleed{L::PpdAndPjl("VUFullBleed", "FULLBLEED"),
                                       129,  // L10N_LBL_FULLBLEED
                                       2,    // options
                                       0,    // default
                                       {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
                                        {PdNoLabelId, "True", L::PpdAndPjl("True", "ON")}}};

constexpr PdEnumFeature gc_dfRotate180{
    L::PpdAndPjlForOther("VURotate180", "ROTATE180"),
    1062,  // L10N_LBL_ROTATE180
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfTargetPaperSize{
    L::PpdAndPjl("VUTargetPaperSize", "OUTPUTPAPER"),
    131,  // L10N_LBL_TARGETPAPERSIZE
    28,   // options
    0,    // default
    {{435, "Auto", L::PpdAndPjl("None", "AUTO")},
     {1100, "PaperProfile", L::NoLanguage()},
     {135, "A3", L::PpdAndPjl("A3", "A3")},
     {138, "A4", L::PpdAndPjl("A4", "A4")},
     {141, "A5", L::PpdAndPjl("A5", "A5")},
     {144, "A6", L::PpdAndPjl("A6", "A6")},
     {147, "B4", L::PpdAndPjl("QRB4", "JISB4")},
     {150, "B5", L::PpdAndPjl("QRB5", "JISB5")},
     {153, "B6", L::PpdAndPjl("QRB6", "JISB6")},
     {156, "ISOB4", L::PpdAndPjl("QRISOB4", "ISOB4")},
     {159, "ISOB5", L::PpdAndPjl("QRISOB5", "ISOB5")},
     {162, "ISOB6", L::PpdAndPjl("QRISOB6", "ISOB6")},
     {192, "Postcard", L::PpdAndPjl("QRPostcard", "JPOST")},
     {165, "SRA3", L::PpdAndPjl("SRA3", "SRA3")},
     {168, "SRA4", L::PpdAndPjl("SRA4", "SRA4")},
     {174, "Tabloid", L::PpdAndPjl("QRTabloid", "LEDGER")},
     {171, "TabloidExtra", L::PpdAndPjl("QRTabloidExtra", "P12X18")},
     {1037, "13x19", L::PpdAndPjl("QR13x19", "P13X19")},
     {177, "9x11", L::PpdAndPjl("9x11", "P9X11")},
     {180, "Legal", L::PpdAndPjl("Legal", "LEGAL")},
     {183, "8x13", L::PpdAndPjl("8x13", "P8X13")},
     {186, "Letter", L::PpdAndPjl("Letter", "LETTER")},
     {189, "Statement", L::PpdAndPjl("QRStatement", "INVOICE")},
     {225, "8K", L::PpdAndPjl("8K", "ROC8K")},
     {228, "16K", L::PpdAndPjl("16K", "ROC16K")},
     {195, "QRA4Tab1", L::PpdAndPjl("QRA4Tab1", "A4TAB")},
     {200, "QRA4Tab2", L::PpdAndPjl("QRA4Tab2", "A4TAB15MM")},
     {205, "QRLetterTab", L::PpdAndPjl("QRLetterTab", "LETTERTAB")}}};

constexpr PdRangeFeature<unsigned int> gc_dfCustomTargetPaperSizeWidth{
    L::Pjl("OUTPUTPAPERSIZEWIDTH"),
    PdNoLabelId,  // no label
    PdPdlFactors(10),
    10000,      // unit factor
    0,          // minimum
    600000000,  // maximum
    0,          // default
    {},
    PdRangeOptions::NoUi()};

constexpr PdRangeFeature<unsigned int> gc_dfCustomTargetPaperSizeHeight{
    L::Pjl("OUTPUTPAPERSIZEHEIGHT"),
    PdNoLabelId,  // no label
    PdPdlFactors(10),
    10000,      // unit factor
    0,          // minimum
    600000000,  // maximum
    0,          // default
    {},
    PdRangeOptions::NoUi()};

constexpr PdEnumFeature gc_dfTargetPaperSizeType{L::NoLanguage(),
                                                 PdNoLabelId,  // no label
                                                 2,            // options
                                                 0,            // default
                                                 {{PdNoLabelId, "NotFromEngine", L::NoLanguage()},
                                                  {PdNoLabelId, "FromEngine", L::NoLanguage()}}};

constexpr PdStringFeature gc_dfTargetPaperSizeName{L::NoLanguage(), PdNoLabelId, nullptr};

constexpr PdEnumFeature gc_dfScaleToFit{L::PpdAndPjl("VUScaleToFit", "FITTOPAPER"),
                                        231,  // L10N_LBL_SCALETOFIT
                                        2,    // options
                                        0,    // default
                                        {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
                                         {PdNoLabelId, "True", L::PpdAndPjl("True", "ON")}}};

constexpr PdEnumFeature gc_dfPaperProfileIndexTray1{L::NoLanguage(),
                                                    PdNoLabelId,  // no label
                                                    0,            // options
                                                    0,            // default
                                                    {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPaperProfileIndexTray2 = gc_dfPaperProfileIndexTray1;

constexpr PdEnumFeature gc_dfPaperProfileIndexTray3 = gc_dfPaperProfileIndexTray1;

constexpr PdEnumFeature gc_dfPaperProfileIndexTray4 = gc_dfPaperProfileIndexTray1;

constexpr PdEnumFeature gc_dfPaperProfileIndexTray5 = gc_dfPaperProfileIndexTray1;

constexpr PdEnumFeature gc_dfPaperProfileIndexPITray1 = gc_dfPaperProfileIndexTray1;

constexpr PdEnumFeature gc_dfPaperProfileIndexPITray2 = gc_dfPaperProfileIndexTray1;

constexpr PdEnumFeature gc_dfPaperProfileIndexMBT = gc_dfPaperProfileIndexTray1;

constexpr PdEnumFeature gc_dfTargetPaperSizeTray1{L::NoLanguage(),
                                                  PdNoLabelId,  // no label
                                                  0,            // options
                                                  0,            // default
                                                  {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTargetPaperSizeTray2 = gc_dfTargetPaperSizeTray1;

constexpr PdEnumFeature gc_dfTargetPaperSizeTray3 = gc_dfTargetPaperSizeTray1;

constexpr PdEnumFeature gc_dfTargetPaperSizeTray4 = gc_dfTargetPaperSizeTray1;

constexpr PdEnumFeature gc_dfTargetPaperSizeTray5 = gc_dfTargetPaperSizeTray1;

constexpr PdEnumFeature gc_dfTargetPaperSizePITray1 = gc_dfTargetPaperSizeTray1;

constexpr PdEnumFeature gc_dfTargetPaperSizePITray2 = gc_dfTargetPaperSizeTray1;

constexpr PdEnumFeature gc_dfTargetPaperSizeMBT = gc_dfTargetPaperSizeTray1;

constexpr PdEnumFeature gc_dfFeedDirTray1 = gc_dfTargetPaperSizeTray1;

constexpr PdEnumFeature gc_dfFeedDirTray2 = gc_dfTargetPaperSizeTray1;

constexpr PdEnumFeature gc_dfFeedDirTray3 = gc_dfTargetPaperSizeTray1;

constexpr PdEnumFeature gc_dfFeedDirTray4 = gc_dfTargetPaperSizeTray1;

constexpr PdEnumFeature gc_dfFeedDirTray5 = gc_dfTargetPaperSizeTray1;

constexpr PdEnumFeature gc_dfFeedDirPITray1 = gc_dfTargetPaperSizeTray1;

constexpr PdEnumFeature gc_dfFeedDirPITray2 = gc_dfTargetPaperSizeTray1;

constexpr PdEnumFeature gc_dfFeedDirMBT = gc_dfTargetPaperSizeTray1;
