// Paper, page layout, copies and ring binding.

#include "core/features/feature_definitions.h"

namespace {
using L = PdPdlLanguages;
}  // namespace

constexpr PdEnumFeature gc_dfPageSize{
    L::Ppd("PageSize"),
    130,  // L10N_LBL_PAGESIZE
    26,   // options
    1,    // default
    {{136, "A3", L::PpdAndPjl("A3", "A3")},
     {139, "A4", L::PpdAndPjl("A4", "A4")},
     {142, "A5", L::PpdAndPjl("A5", "A5")},
     {145, "A6", L::PpdAndPjl("A6", "A6")},
     {148, "B4", L::PpdAndPjl("QRB4", "JISB4")},
     {151, "B5", L::PpdAndPjl("QRB5", "JISB5")},
     {154, "B6", L::PpdAndPjl("QRB6", "JISB6")},
     {157, "ISOB4", L::PpdAndPjl("QRISOB4", "ISOB4")},
     {160, "ISOB5", L::PpdAndPjl("QRISOB5", "ISOB5")},
     {163, "ISOB6", L::PpdAndPjl("QRISOB6", "ISOB6")},
     {193, "Postcard", L::PpdAndPjl("QRPostcard", "JPOST")},
     {166, "SRA3", L::PpdAndPjl("SRA3", "SRA3")},
     {169, "SRA4", L::PpdAndPjl("SRA4", "SRA4")},
     {175, "Tabloid", L::PpdAndPjl("QRTabloid", "LEDGER")},
     {172, "TabloidExtra", L::PpdAndPjl("QRTabloidExtra", "P12X18")},
     {1038, "13x19", L::PpdAndPjl("QR13x19", "P13X19")},
     {178, "9x11", L::PpdAndPjl("9x11", "P9X11")},
     {181, "Legal", L::PpdAndPjl("Legal", "LEGAL")},
     {184, "8x13", L::PpdAndPjl("8x13", "P8X13")},
     {187, "Letter", L::PpdAndPjl("Letter", "LETTER")},
     {190, "Statement", L::PpdAndPjl("QRStatement", "INVOICE")},
     {226, "8K", L::PpdAndPjl("8K", "ROC8K")},
     {229, "16K", L::PpdAndPjl("16K", "ROC16K")},
     {196, "QRA4Tab1", L::PpdAndPjl("QRA4Tab1", "A4TAB")},
     {201, "QRA4Tab2", L::PpdAndPjl("QRA4Tab2", "A4TAB15MM")},
     {206, "QRLetterTab", L::PpdAndPjl("QRLetterTab", "LETTERTAB")}}};

constexpr PdRangeFeature<unsigned int> gc_dfCustomPageSizeWidth{L::NoLanguage(),
                                                                PdNoLabelId,  // no label
                                                                PdPdlFactors(1000),
                                                                10000,      // unit factor
                                                                0,          // minimum
                                                                600000000,  // maximum
                                                                0,          // default
                                                                {},
                                                                PdRangeOptions::NoUi()};

constexpr PdRangeFeature<unsigned int> gc_dfCustomPageSizeHeight = gc_dfCustomPageSizeWidth;

constexpr PdEnumFeature gc_dfPageSizeType{L::NoLanguage(),
                                          PdNoLabelId,  // no label
                                          3,            // options
                                          0,            // default
                                          {{PdNoLabelId, "NotFromEngine", L::NoLanguage()},
                                           {PdNoLabelId, "FromEngine", L::NoLanguage()},
                                           {PdNoLabelId, "BuiltInCustomSize", L::NoLanguage()}}};

constexpr PdStringFeature gc_dfPageSizeName{L::NoLanguage(), PdNoLabelId, nullptr};

constexpr PdEnumFeature gc_dfOrientation{
    L::Pjl("ORIENTATION"),
    625,  // L10N_LBL_ORIENTATION
    2,    // options
    0,    // default
    {{626, "Port", L::Pjl("PORTRAIT")}, {627, "Land", L::Pjl("LANDSCAPE")}}};

constexpr PdEnumFeature gc_dfInputSlot{L::PpdAndPjlForOther("InputSlot", "MEDIASOURCE"),
                                       12,  // L10N_LBL_INPUTSLOT
                                       7,   // options
                                       0,   // default
                                       {{342, "Auto", L::PjlForOther("AUTO")},
                                        {351, "Tray1", L::PpdAndPjlForOther("Tray1", "TRAY1")},
                                        {361, "Tray2", L::PpdAndPjlForOther("Tray2", "TRAY2")},
                                        {371, "Tray3", L::PpdAndPjlForOther("Tray3", "TRAY3")},
                                        {381, "Tray4", L::PpdAndPjlForOther("Tray4", "TRAY4")},
                                        {390, "Tray5", L::PpdAndPjlForOther("Tray5", "TRAY5")},
                                        {424, "MBT", L::PpdAndPjlForOther("MBT", "MANUALFEED")}}};

constexpr PdEnumFeature gc_dfMainPaperProfileIndex{L::Pjl("PAPERPROFILEID"),
                                                   720,  // L10N_LBL_INPUTSLOTPAPERPROFILE
                                                   1,    // options
                                                   0,    // default
                                                   {{269, "None", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfMainPaperProfileFeedDir{L::NoLanguage(),
                                                     PdNoLabelId,  // no label
                                                     0,            // options
                                                     0,            // default
                                                     {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfMainPaperProfileMediaType = gc_dfMainPaperProfileFeedDir;

constexpr PdEnumFeature gc_dfMainPaperProfileMediaWeight = gc_dfMainPaperProfileFeedDir;

constexpr PdEnumFeature gc_dfMainPaperProfileMediaColor = gc_dfMainPaperProfileFeedDir;

constexpr PdStringFeature gc_dfMainPaperProfileCustomMediaColorName{L::NoLanguage(), PdNoLabelId,
                                                                    nullptr};

constexpr PdEnumFeature gc_dfMainPaperProfileMediaPrepunched{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    0,            // options
    0,            // default
    {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfMainPaperProfileSize = gc_dfMainPaperProfileMediaPrepunched;

constexpr PdRangeFeature<unsigned int> gc_dfMainPaperProfileWidth{L::NoLanguage(),
                                                                  PdNoLabelId,  // no label
                                                                  PdPdlFactors(10),
                                                                  10000,      // unit factor
                                                                  0,          // minimum
                                                                  600000000,  // maximum
                                                                  0,          // default
                                                                  {},
                                                                  PdRangeOptions::NoUi()};

constexpr PdRangeFeature<unsigned int> gc_dfMainPaperProfileHeight = gc_dfMainPaperProfileWidth;

constexpr PdEnumFeature gc_dfLayout{
    L::PpdAndPjl("VULayout", "LAYOUT"),
    16,  // L10N_LBL_LAYOUT
    13,  // options
    0,   // default
    {{291, "None", L::PpdAndPjl("None", "NORMAL")},
     {17, "AdhBinding", L::PpdAndPjl("AdhBinding", "ADHESIVE")},
     {18, "Booklet", L::PpdAndPjl("Booklet", "BOOKLET4IN1")},
     {19, "2in1", L::PpdAndPjl("2in1", "NORMAL2IN1")},
     {1789, "4in1Horizontal", L::PpdAndPjl("4in1Horizontal", "NORMAL4IN1HORIZON")},
     {1790, "4in1Vertical", L::PpdAndPjl("4in1Vertical", "NORMAL4IN1VERTICAL")},
     {20, "2Repeat", L::PpdAndPjl("2Repeat", "RPT2IN1")},
     {1443, "2RepeatReverseLeft", L::PpdAndPjl("2RepeatReverseLeft", "RPT2IN1REV2")},
     {1444, "2RepeatReverseRight", L::PpdAndPjl("2RepeatReverseRight", "RPT2IN1REV1")},
     {1445, "2RepeatReverseTop", L::PpdAndPjl("2RepeatReverseTop", "RPT2IN1REV1")},
     {1446, "2RepeatReverseBottom", L::PpdAndPjl("2RepeatReverseBottom", "RPT2IN1REV2")},
     {1049, "4Repeat", L::PpdAndPjl("4Repeat", "RPT4IN1")},
     {1774, "8Repeat", L::PpdAndPjl("8Repeat", "RPT8IN1")}}};

constexpr PdEnumFeature gc_dfDuplex{L::PpdAndPjl("VUDuplex", "DUPLEX"),
                                    22,  // L10N_LBL_DUPLEX
                                    2,   // options
                                    1,   // default
                                    {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
                                     {PdNoLabelId, "True", L::PpdAndPjl("True", "ON")}}};

constexpr PdEnumFeature gc_dfBookletBlankInsertion{
    L::PpdAndPjl("VUBookletBlankPageInsertion", "BOOKLETBLANKPAGEINSERTION"),
    1794,  // L10N_LBL_BOOKLETBLANKINSERTION
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjl("True", "ON")}}};

constexpr PdEnumFeature gc_dfImposQuality{L::PpdAndPjl("VUImposQuality", "COMPOSITIONTYPE"),
                                          1050,  // L10N_LBL_IMPOSQUALITY
                                          2,     // options
                                          0,     // default
                                          {{454, "Normal", L::PpdAndPjl("Normal", "NORMAL")},
                                           {1051, "High", L::PpdAndPjl("High", "HIGHPRECISION")}}};

constexpr PdRangeFeature<unsigned int> gc_dfNumCopies{L::NoLanguage(),
                                                      1769,  // L10N_LBL_COPIES
                                                      PdPdlFactors(1),
                                                      1,     // unit factor
                                                      1,     // minimum
                                                      9999,  // maximum
                                                      1,     // default
                                                      {},
                                                      PdRangeOptions::Counting(1825, 1, 0, 0)};

constexpr PdEnumFeature gc_dfCollate{
    L::Ppd("VUCollate"),
    23,  // L10N_LBL_COLLATE
    2,   // options
    0,   // default
    {{717, "Sort", L::Ppd("Sort")}, {718, "Group", L::Ppd("Group")}}};

constexpr PdEnumFeature gc_dfOffset{
    L::Ppd("VUOffset"),
    26,  // L10N_LBL_OFFSET
    2,   // options
    0,   // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfNTo1{L::PpdAndPjlForOther("VUNto1", "NTO1"),
                                  709,  // L10N_LBL_NTO1
                                  2,    // options
                                  0,    // default
                                  {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
                                   {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfFaceUp{L::PpdAndPjl("VUOutputOrder", "OUTPUTMODE"),
                                    38,  // L10N_LBL_FACEUP
                                    2,   // options
                                    0,   // default
                                    {{PdNoLabelId, "False", L::PpdAndPjl("FaceDown", "FACEDOWN")},
                                     {PdNoLabelId, "True", L::PpdAndPjl("FaceUp", "FACEUP")}}};

constexpr PdEnumFeature gc_dfBinding{L::PpdAndPjl("VUBinding", "BINDING"),
                                     39,  // L10N_LBL_BINDING
                                     3,   // options
                                     0,   // default
                                     {{40, "Left", L::PpdAndPjl("LeftBinding", "LEFT")},
                                      {41, "Right", L::PpdAndPjl("RightBinding", "RIGHT")},
                                      {42, "Top", L::PpdAndPjl("TopBinding", "TOP")}}};

constexpr PdEnumFeature gc_dfBookletSplitting{
    L::NoLanguage(),
    1052,  // L10N_LBL_BOOKLETSPLITTING
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfBookletSplittingPages{
    L::Pjl("PAGELOOP"),
    712,  // L10N_LBL_BOOKLETSPLITTINGPAGESUNIT
    PdPdlFactors(1),
    1,     // unit factor
    1,     // minimum
    9999,  // maximum
    1,     // default
    {},
    PdRangeOptions::Counting(712, 1, 0, 0)};

constexpr PdEnumFeature gc_dfMixedSize{L::PpdAndPjl("VUMixedOriginalMode", "MIXEDORIGINALMODE"),
                                       1697,  // L10N_LBL_MIXEDSIZE
                                       2,     // options
                                       0,     // default
                                       {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
                                        {PdNoLabelId, "True", L::PpdAndPjl("True", "ON")}}};

constexpr PdEnumFeature gc_dfNUpCount{L::PpdAndPjlForPs("VUNup", "INFONIN1"),
                                      660,  // L10N_LBL_NUPCOUNT
                                      13,   // options
                                      0,    // default
                                      {{314, "1", L::Ppd("None")},
                                       {661, "2", L::PpdAndPjlForPs("2Forward", "N2")},
                                       {1437, "2Reverse", L::PpdAndPjlForPs("2Reverse", "N2")},
                                       {662, "4", L::PpdAndPjlForPs("4Forward", "N4")},
                                       {1438, "4Reverse", L::PpdAndPjlForPs("4Reverse", "N4")},
                                       {663, "6", L::PpdAndPjlForPs("6Forward", "N6")},
                                       {1439, "6Reverse", L::PpdAndPjlForPs("6Reverse", "N6")},
                                       {664, "8", L::PpdAndPjlForPs("8Forward", "N8")},
                                       {1440, "8Reverse", L::PpdAndPjlForPs("8Reverse", "N8")},
                                       {665, "9", L::PpdAndPjlForPs("9Forward", "N9")},
                                       {1441, "9Reverse", L::PpdAndPjlForPs("9Reverse", "N9")},
                                       {666, "16", L::PpdAndPjlForPs("16Forward", "N16")},
                                       {1442, "16Reverse", L::PpdAndPjlForPs("16Reverse", "N16")}}};

constexpr PdEnumFeature gc_dfPosterPrint{L::Pjl("LARGESIZEOUTPUTMODE"),
                                         1838,  // L10N_LBL_POSTERPRINT
                                         5,     // options
                                         0,     // default
                                         {{1817, "Off", L::Pjl("OFF")},
                                          {1834, "Central", L::Pjl("CENTER")},
                                          {1835, "Partial", L::Pjl("UPPERLEFT")},
                                          {1836, "Divided", L::Pjl("DIVIDE")},
                                          {1837, "CentralDivided", L::Pjl("CENTERDIVIDE")}}};

constexpr PdRangeFeature<unsigned int> gc_dfHorizontalOverlap{
    L::Pjl("OVERLAPWIDTH"),
    1840,  // L10N_LBL_HORIZONTALOVERLAP
    PdPdlFactors(10),
    10000,   // unit factor
    0,       // minimum
    900000,  // maximum
    0,       // default
    {},
    PdRangeOptions::Measuring(1842, 10, 1, 1, 1844, 100, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfVerticalOverlap{
    L::Pjl("OVERLAPHEIGHT"),
    1841,  // L10N_LBL_VERTICALOVERLAP
    PdPdlFactors(10),
    10000,   // unit factor
    0,       // minimum
    900000,  // maximum
    0,       // default
    {},
    PdRangeOptions::Measuring(1843, 10, 1, 1, 1845, 100, 2, 2)};

constexpr PdEnumFeature gc_dfRingBinding{
    L::PpdAndPjlForOther("VURingBindMode", "RINGBINDMODE"),
    1472,  // L10N_LBL_RINGBINDING
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfPrintedSideFirst{
    L::PpdAndPjlForOther("VURingBindFrontFace", "RINGBINDFRONTFACE"),
    1473,  // L10N_LBL_PRINTEDSIDEFIRST
    2,     // options
    1,     // default
    {{704, "Inside", L::PpdAndPjlForOther("Inside", "IN")},
     {707, "Outside", L::PpdAndPjlForOther("Outside", "OUT")}}};

constexpr PdEnumFeature gc_dfPrintedSideLast{
    L::PpdAndPjlForOther("VURingBindBackFace", "RINGBINDBACKFACE"),
    1474,  // L10N_LBL_PRINTEDSIDELAST
    2,     // options
    0,     // default
    {{705, "Inside", L::PpdAndPjlForOther("Inside", "IN")},
     {708, "Outside", L::PpdAndPjlForOther("Outside", "OUT")}}};
