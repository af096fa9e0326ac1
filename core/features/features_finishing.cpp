// Finishing, zoom, target paper and the paper of each source.

#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"

namespace {
using L = PdPdlLanguages;
}  // namespace

constexpr PdEnumFeature gc_dfStaple{
    L::PpdAndPjlForOther("VUStaple", "FINISH"),
    L10N_LBL_STAPLE,
    8,  // options
    0,  // default
    {{L10N_OPT_STAPLE_NONE, "None", L::PpdAndPjlForOther("None", "NONE")},
     {L10N_OPT_STAPLE_1STAPLELEFT, "1StapleLeft",
      L::PpdAndPjlForOther("1Staple(Left)", "LEFT1POINT")},
     {L10N_OPT_STAPLE_1STAPLERIGHT, "1StapleRight",
      L::PpdAndPjlForOther("1Staple(Right)", "RIGHT1POINT")},
     {L10N_OPT_STAPLE_1STAPLE, "1Staple", L::NoLanguage()},
     {L10N_OPT_STAPLE_2STAPLE, "2Staples", L::PpdAndPjlForOther("2Staple", "ANY2POINT")},
     {L10N_OPT_STAPLE_2STAPLEWIDE, "2StaplesWide",
      L::PpdAndPjlForOther("2StapleWide", "ANY2POINT")},
     {L10N_OPT_STAPLE_2STAPLENORMAL, "2StaplesNormal",
      L::PpdAndPjlForOther("2StapleNormal", "ANY2POINT")},
     {L10N_OPT_STAPLE_2STAPLENARROW, "2StaplesNarrow",
      L::PpdAndPjlForOther("2StapleNarrow", "ANY2POINT")}}};

constexpr PdEnumFeature gc_dfPunch{
    L::PpdAndPjlForOther("VUPunch", "PUNCH"),
    L10N_LBL_PUNCH,
    5,  // options
    0,  // default
    {{L10N_OPT_PUNCH_NONE, "None", L::PpdAndPjlForOther("None", "OFF")},
     {L10N_OPT_PUNCH_2HOLES, "2Holes", L::PpdAndPjlForOther("2holes", "ON")},
     {L10N_OPT_PUNCH_3HOLES, "3Holes", L::PpdAndPjlForOther("3holes", "ON")},
     {L10N_OPT_PUNCH_4HOLES, "4Holes", L::PpdAndPjlForOther("4holes", "ON")},
     {L10N_OPT_PUNCH_GBCSTREAMPUNCH, "GBCStreampunch",
      L::PpdAndPjlForOther("GBCStreampunch", "ON")}}};

constexpr PdEnumFeature gc_dfFeedDir{L::Pjl("FEEDDIRECTION"),
                                     L10N_LBL_FEEDDIR,
                                     3,  // options
                                     0,  // default
                                     {{L10N_OPT_FEEDDIR_AUTO, "Auto", L::Pjl("AUTO")},
                                      {L10N_OPT_FEEDDIR_LONGEDGE, "LongEdge", L::Pjl("LEF")},
                                      {L10N_OPT_FEEDDIR_SHORTEDGE, "ShortEdge", L::Pjl("SEF")}}};

constexpr PdEnumFeature gc_dfFoldDirection{
    L::Ppd("VUFoldDirection"),
    L10N_LBL_FOLDDIRECTION,
    2,  // options
    0,  // default
    {{L10N_OPT_FOLDDIRECTION_INSIDE, "Inside", L::Ppd("Inside")},
     {L10N_OPT_FOLDDIRECTION_OUTSIDE, "Outside", L::Ppd("Outside")}}};

constexpr PdEnumFeature gc_dfFold{
    L::PpdAndPjlForOther("VUFoldMode", "FOLDING"),
    L10N_LBL_FOLD,
    9,  // options
    0,  // default
    {{L10N_OPT_FOLD_NONE, "None", L::PpdAndPjlForOther("None", "OFF")},
     {L10N_OPT_FOLD_CENTERFOLD, "CenterFold", L::PpdAndPjlForOther("CenterFold", "CENTERFOLD")},
     {L10N_OPT_FOLD_ZFOLD, "ZFold", L::PpdAndPjlForOther("ZFold", "ZFOLD")},
     {L10N_OPT_FOLD_LETTERFOLD, "LetterFold", L::PpdAndPjlForOther("LetterFold", "LETTERFOLD")},
     {L10N_OPT_FOLD_ZIGZAG, "ZigZag", L::PpdAndPjlForOther("ZigZag", "ZIGZAG")},
     {L10N_OPT_FOLD_DOUBLEPARALLEL, "DoubleParallel",
      L::PpdAndPjlForOther("DoubleParallel", "DOUBLEPARALLEL")},
     {L10N_OPT_FOLD_GATEFOLD, "GateFold", L::PpdAndPjlForOther("GateFold", "GATEFOLD")},
     {L10N_OPT_FOLD_MULTILETTERFOLD, "MultiLetterFold",
      L::PpdAndPjlForOther("MultiLetterFold", "MULTILETTERFOLD")},
     {L10N_OPT_FOLD_MULTICENTERFOLD, "MultiCenterFold",
      L::PpdAndPjlForOther("MultiCenterFold", "MULTICENTERFOLD")}}};

constexpr PdEnumFeature gc_dfStitch{
    L::Ppd("VUFoldStitch"),
    L10N_LBL_STITCH,
    3,  // options
    0,  // default
    {{L10N_OPT_STITCH_NONE, "None", L::Ppd("None")},
     {L10N_OPT_STITCH_2POSITIONS, "2Positions", L::Ppd("2Positions")},
     {L10N_OPT_STITCH_4POSITIONS, "4Positions", L::Ppd("4Positions")}}};

constexpr PdEnumFeature gc_dfTrim{L::PpdAndPjlForOther("VUFoldTrim", "TRIM"),
                                  L10N_LBL_TRIM,
                                  2,  // options
                                  0,  // default
                                  {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
                                   {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfSquareFold{
    L::PpdAndPjlForOther("VUSquareFold", "SQUAREFOLD"),
    L10N_LBL_SQUAREFOLD,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfSquareFoldStrength{
    L::PpdAndPjlForOther("VUSquareFoldStrength", "SQUAREFOLDSTRENGTH"),
    L10N_LBL_SQUAREFOLDSTRENGTH,
    5,  // options
    2,  // default
    {{L10N_OPT_SQUAREFOLDSTRENGTH_WEAK2, "Weak2", L::PpdAndPjlForOther("Weak2", "WEAK2")},
     {L10N_OPT_SQUAREFOLDSTRENGTH_WEAK, "Weak", L::PpdAndPjlForOther("Weak", "WEAK")},
     {L10N_OPT_SQUAREFOLDSTRENGTH_NORMAL, "Normal", L::PpdAndPjlForOther("Normal", "NORMAL")},
     {L10N_OPT_SQUAREFOLDSTRENGTH_STRONG, "Strong", L::PpdAndPjlForOther("Strong", "STRONG")},
     {L10N_OPT_SQUAREFOLDSTRENGTH_STRONG2, "Strong2", L::PpdAndPjlForOther("Strong2", "STRONG2")}}};

constexpr PdEnumFeature gc_dfSlit{L::Pjl("SLIT"),
                                  L10N_LBL_SLIT,
                                  3,  // options
                                  0,  // default
                                  {{L10N_OPT_SLIT_OFF, "Off", L::NoLanguage()},
                                   {L10N_OPT_SLIT_ALL, "All", L::NoLanguage()},
                                   {L10N_OPT_SLIT_FIRSTONLY, "FirstOnly", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfSlitPositionTop{
    L::NoLanguage(),
    L10N_LBL_SLITPOSITIONTOP,
    PdPdlFactors(10),
    10000,   // unit factor
    80000,   // minimum
    260000,  // maximum
    80000,   // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_SLITPOSITIONTOPUNITMM, 10, 1, 1,
                              L10N_LBL_SLITPOSITIONTOPUNITINCH, 100, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfSlitPositionBottom{
    L::NoLanguage(),
    L10N_LBL_SLITPOSITIONBOTTOM,
    PdPdlFactors(10),
    10000,   // unit factor
    80000,   // minimum
    260000,  // maximum
    80000,   // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_SLITPOSITIONBOTTOMUNITMM, 10, 1, 1,
                              L10N_LBL_SLITPOSITIONBOTTOMUNITINCH, 100, 2, 2)};

constexpr PdRangeFeature<int> gc_dfSlitMargin{
    L::NoLanguage(),
    L10N_LBL_SLITMARGIN,
    PdPdlFactors(10),
    10000,   // unit factor
    -10000,  // minimum
    10000,   // maximum
    0,       // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_SLITMARGINUNITMM, 10, 1, 1, L10N_LBL_SLITMARGINUNITINCH, 100,
                              2, 2)};

constexpr PdEnumFeature gc_dfCrease{L::Pjl("CREASE"),
                                    L10N_LBL_CREASE,
                                    5,  // options
                                    0,  // default
                                    {{L10N_OPT_CREASE_OFF, "Off", L::NoLanguage()},
                                     {L10N_OPT_CREASE_1PIECE, "1Piece", L::NoLanguage()},
                                     {L10N_OPT_CREASE_2PIECES, "2Pieces", L::NoLanguage()},
                                     {L10N_OPT_CREASE_3PIECES, "3Pieces", L::NoLanguage()},
                                     {L10N_OPT_CREASE_4PIECES, "4Pieces", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfCreaseSide{L::NoLanguage(),
                                        L10N_LBL_CREASESIDE,
                                        2,  // options
                                        1,  // default
                                        {{L10N_OPT_CREASESIDE_FRONT, "Front", L::NoLanguage()},
                                         {L10N_OPT_CREASESIDE_BACK, "Back", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfCreasePosition1Value{
    L::NoLanguage(),
    L10N_LBL_CREASEPOSITION1VALUE,
    PdPdlFactors(10),
    10000,    // unit factor
    70000,    // minimum
    2900000,  // maximum
    70000,    // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_CREASEPOSITION1UNITMM, 10, 1, 1,
                              L10N_LBL_CREASEPOSITION1UNITINCH, 100, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfCreasePosition2Value{
    L::NoLanguage(),
    L10N_LBL_CREASEPOSITION2VALUE,
    PdPdlFactors(10),
    10000,    // unit factor
    80000,    // minimum
    2900000,  // maximum
    80000,    // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_CREASEPOSITION2UNITMM, 10, 1, 1,
                              L10N_LBL_CREASEPOSITION2UNITINCH, 100, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfCreasePosition3Value{
    L::NoLanguage(),
    L10N_LBL_CREASEPOSITION3VALUE,
    PdPdlFactors(10),
    10000,    // unit factor
    90000,    // minimum
    2900000,  // maximum
    90000,    // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_CREASEPOSITION3UNITMM, 10, 1, 1,
                              L10N_LBL_CREASEPOSITION3UNITINCH, 100, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfCreasePosition4Value{
    L::NoLanguage(),
    L10N_LBL_CREASEPOSITION4VALUE,
    PdPdlFactors(10),
    10000,    // unit factor
    100000,   // minimum
    2900000,  // maximum
    100000,   // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_CREASEPOSITION4UNITMM, 10, 1, 1,
                              L10N_LBL_CREASEPOSITION4UNITINCH, 100, 2, 2)};

constexpr PdEnumFeature gc_dfDivideOutput{
    L::NoLanguage(),
    L10N_LBL_DIVIDEOUTPUT,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfDivideOutputPages{
    L::Pjl("PAGELOOP"),
    L10N_LBL_DIVIDEOUTPUTPAGESUNIT,
    PdPdlFactors(1),
    1,     // unit factor
    1,     // minimum
    9999,  // maximum
    1,     // default
    {},
    PdRangeOptions::Counting(L10N_LBL_DIVIDEOUTPUTPAGESUNIT, 1, 0, 0)};

constexpr PdEnumFeature gc_dfOffsetCopies{
    L::Pjl("COPIESOFFSET"),
    L10N_LBL_OFFSETCOPIES,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfOffsetCopiesCount{
    L::NoLanguage(),
    L10N_LBL_OFFSETCOPIESCOUNTUNIT,
    PdPdlFactors(1),
    1,     // unit factor
    1,     // minimum
    9999,  // maximum
    1,     // default
    {},
    PdRangeOptions::Counting(L10N_LBL_OFFSETCOPIESCOUNTUNIT, 1, 0, 0)};

constexpr PdEnumFeature gc_dfOffsetPages{
    L::NoLanguage(),
    L10N_LBL_OFFSETPAGES,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfOffsetPagesCount{
    L::NoLanguage(),
    L10N_LBL_OFFSETPAGESCOUNTUNIT,
    PdPdlFactors(1),
    1,      // unit factor
    1,      // minimum
    65535,  // maximum
    1,      // default
    {},
    PdRangeOptions::Counting(L10N_LBL_OFFSETPAGESCOUNTUNIT, 1, 0, 0)};

constexpr PdRangeFeature<int> gc_dfGutter{
    L::NoLanguage(),
    L10N_LBL_GUTTER,
    PdPdlFactors(100),
    10000,     // unit factor
    -2500000,  // minimum
    2500000,   // maximum
    0,         // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_GUTTERUNIT, 100, 2, 2, L10N_LBL_GUTTERUNITINCH, 100, 2, 2)};

constexpr PdEnumFeature gc_dfCreepInputUnit{
    L::Pjl("IMAGESHIFTINSIDEMODE"),
    L10N_LBL_CREEPINPUTUNIT,
    2,  // options
    0,  // default
    {{L10N_OPT_CREEPINPUTUNIT_PERSHEET, "PerSheet", L::Pjl("SINGLEPAGE")},
     {L10N_OPT_CREEPINPUTUNIT_ALLSHEETS, "AllSheets", L::Pjl("TOTALPAGE")}}};

constexpr PdRangeFeature<int> gc_dfCreep{
    L::NoLanguage(),
    L10N_LBL_CREEP,
    PdPdlFactors(100),
    10000,   // unit factor
    0,       // minimum
    500000,  // maximum
    0,       // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_CREEPUNIT, 10, 1, 1, L10N_LBL_CREEPUNITINCH, 100, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfZoom{
    L::Pjl("SCALE"),
    L10N_LBL_ZOOM,
    PdPdlFactors(1),
    1,     // unit factor
    1,     // minimum
    1000,  // maximum
    100,   // default
    {},
    PdRangeOptions::Counting(L10N_LBL_ZOOMUNIT, 1, 0, 0)};

constexpr PdEnumFeature gc_dfFullBleed{L::PpdAndPjl("VUFullBleed", "FULLBLEED"),
                                       L10N_LBL_FULLBLEED,
                                       2,  // options
                                       0,  // default
                                       {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
                                        {PdNoLabelId, "True", L::PpdAndPjl("True", "ON")}}};

constexpr PdEnumFeature gc_dfRotate180{
    L::PpdAndPjlForOther("VURotate180", "ROTATE180"),
    L10N_LBL_ROTATE180,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfTargetPaperSize{
    L::PpdAndPjl("VUTargetPaperSize", "OUTPUTPAPER"),
    L10N_LBL_TARGETPAPERSIZE,
    28,  // options
    0,   // default
    {{L10N_OPT_TARGETPAPERSIZE_NONE, "Auto", L::PpdAndPjl("None", "AUTO")},
     {L10N_OPT_TARGETPAPERSIZE_PAPERPROFILE, "PaperProfile", L::NoLanguage()},
     {L10N_OPT_TARGETPAPERSIZE_A3, "A3", L::PpdAndPjl("A3", "A3")},
     {L10N_OPT_TARGETPAPERSIZE_A4, "A4", L::PpdAndPjl("A4", "A4")},
     {L10N_OPT_TARGETPAPERSIZE_A5, "A5", L::PpdAndPjl("A5", "A5")},
     {L10N_OPT_TARGETPAPERSIZE_A6, "A6", L::PpdAndPjl("A6", "A6")},
     {L10N_OPT_TARGETPAPERSIZE_B4, "B4", L::PpdAndPjl("QRB4", "JISB4")},
     {L10N_OPT_TARGETPAPERSIZE_B5, "B5", L::PpdAndPjl("QRB5", "JISB5")},
     {L10N_OPT_TARGETPAPERSIZE_B6, "B6", L::PpdAndPjl("QRB6", "JISB6")},
     {L10N_OPT_TARGETPAPERSIZE_ISOB4, "ISOB4", L::PpdAndPjl("QRISOB4", "ISOB4")},
     {L10N_OPT_TARGETPAPERSIZE_ISOB5, "ISOB5", L::PpdAndPjl("QRISOB5", "ISOB5")},
     {L10N_OPT_TARGETPAPERSIZE_ISOB6, "ISOB6", L::PpdAndPjl("QRISOB6", "ISOB6")},
     {L10N_OPT_TARGETPAPERSIZE_POSTCARD, "Postcard", L::PpdAndPjl("QRPostcard", "JPOST")},
     {L10N_OPT_TARGETPAPERSIZE_SRA3, "SRA3", L::PpdAndPjl("SRA3", "SRA3")},
     {L10N_OPT_TARGETPAPERSIZE_SRA4, "SRA4", L::PpdAndPjl("SRA4", "SRA4")},
     {L10N_OPT_TARGETPAPERSIZE_TABLOID, "Tabloid", L::PpdAndPjl("QRTabloid", "LEDGER")},
     {L10N_OPT_TARGETPAPERSIZE_TABLOIDEXTRA, "TabloidExtra",
      L::PpdAndPjl("QRTabloidExtra", "P12X18")},
     {L10N_OPT_TARGETPAPERSIZE_13X19, "13x19", L::PpdAndPjl("QR13x19", "P13X19")},
     {L10N_OPT_TARGETPAPERSIZE_9X11, "9x11", L::PpdAndPjl("9x11", "P9X11")},
     {L10N_OPT_TARGETPAPERSIZE_LEGAL, "Legal", L::PpdAndPjl("Legal", "LEGAL")},
     {L10N_OPT_TARGETPAPERSIZE_8X13, "8x13", L::PpdAndPjl("8x13", "P8X13")},
     {L10N_OPT_TARGETPAPERSIZE_LETTER, "Letter", L::PpdAndPjl("Letter", "LETTER")},
     {L10N_OPT_TARGETPAPERSIZE_STATEMENT, "Statement", L::PpdAndPjl("QRStatement", "INVOICE")},
     {L10N_OPT_TARGETPAPERSIZE_8K, "8K", L::PpdAndPjl("8K", "ROC8K")},
     {L10N_OPT_TARGETPAPERSIZE_16K, "16K", L::PpdAndPjl("16K", "ROC16K")},
     {L10N_OPT_TARGETPAPERSIZE_QRA4TAB1, "QRA4Tab1", L::PpdAndPjl("QRA4Tab1", "A4TAB")},
     {L10N_OPT_TARGETPAPERSIZE_QRA4TAB2, "QRA4Tab2", L::PpdAndPjl("QRA4Tab2", "A4TAB15MM")},
     {L10N_OPT_TARGETPAPERSIZE_QRLETTERTAB, "QRLetterTab",
      L::PpdAndPjl("QRLetterTab", "LETTERTAB")}}};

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
                                        L10N_LBL_SCALETOFIT,
                                        2,  // options
                                        0,  // default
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
