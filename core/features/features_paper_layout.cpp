// Paper, page layout, copies and ring binding.

#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"

namespace {
using L = PdPdlLanguages;
}  // namespace

constexpr PdEnumFeature gc_dfPageSize{
    L::Ppd("PageSize"),
    L10N_LBL_PAGESIZE,
    26,  // options
    1,   // default
    {{L10N_OPT_PAGESIZE_A3, "A3", L::PpdAndPjl("A3", "A3")},
     {L10N_OPT_PAGESIZE_A4, "A4", L::PpdAndPjl("A4", "A4")},
     {L10N_OPT_PAGESIZE_A5, "A5", L::PpdAndPjl("A5", "A5")},
     {L10N_OPT_PAGESIZE_A6, "A6", L::PpdAndPjl("A6", "A6")},
     {L10N_OPT_PAGESIZE_B4, "B4", L::PpdAndPjl("QRB4", "JISB4")},
     {L10N_OPT_PAGESIZE_B5, "B5", L::PpdAndPjl("QRB5", "JISB5")},
     {L10N_OPT_PAGESIZE_B6, "B6", L::PpdAndPjl("QRB6", "JISB6")},
     {L10N_OPT_PAGESIZE_ISOB4, "ISOB4", L::PpdAndPjl("QRISOB4", "ISOB4")},
     {L10N_OPT_PAGESIZE_ISOB5, "ISOB5", L::PpdAndPjl("QRISOB5", "ISOB5")},
     {L10N_OPT_PAGESIZE_ISOB6, "ISOB6", L::PpdAndPjl("QRISOB6", "ISOB6")},
     {L10N_OPT_PAGESIZE_POSTCARD, "Postcard", L::PpdAndPjl("QRPostcard", "JPOST")},
     {L10N_OPT_PAGESIZE_SRA3, "SRA3", L::PpdAndPjl("SRA3", "SRA3")},
     {L10N_OPT_PAGESIZE_SRA4, "SRA4", L::PpdAndPjl("SRA4", "SRA4")},
     {L10N_OPT_PAGESIZE_TABLOID, "Tabloid", L::PpdAndPjl("QRTabloid", "LEDGER")},
     {L10N_OPT_PAGESIZE_TABLOIDEXTRA, "TabloidExtra", L::PpdAndPjl("QRTabloidExtra", "P12X18")},
     {L10N_OPT_PAGESIZE_13X19, "13x19", L::PpdAndPjl("QR13x19", "P13X19")},
     {L10N_OPT_PAGESIZE_9X11, "9x11", L::PpdAndPjl("9x11", "P9X11")},
     {L10N_OPT_PAGESIZE_LEGAL, "Legal", L::PpdAndPjl("Legal", "LEGAL")},
     {L10N_OPT_PAGESIZE_8X13, "8x13", L::PpdAndPjl("8x13", "P8X13")},
     {L10N_OPT_PAGESIZE_LETTER, "Letter", L::PpdAndPjl("Letter", "LETTER")},
     {L10N_OPT_PAGESIZE_STATEMENT, "Statement", L::PpdAndPjl("QRStatement", "INVOICE")},
     {L10N_OPT_PAGESIZE_8K, "8K", L::PpdAndPjl("8K", "ROC8K")},
     {L10N_OPT_PAGESIZE_16K, "16K", L::PpdAndPjl("16K", "ROC16K")},
     {L10N_OPT_PAGESIZE_QRA4TAB1, "QRA4Tab1", L::PpdAndPjl("QRA4Tab1", "A4TAB")},
     {L10N_OPT_PAGESIZE_QRA4TAB2, "QRA4Tab2", L::PpdAndPjl("QRA4Tab2", "A4TAB15MM")},
     {L10N_OPT_PAGESIZE_QRLETTERTAB, "QRLetterTab", L::PpdAndPjl("QRLetterTab", "LETTERTAB")}}};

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
    L10N_LBL_ORIENTATION,
    2,  // options
    0,  // default
    {{L10N_OPT_ORIENTATION_PORT, "Port", L::Pjl("PORTRAIT")},
     {L10N_OPT_ORIENTATION_LAND, "Land", L::Pjl("LANDSCAPE")}}};

constexpr PdEnumFeature gc_dfInputSlot{
    L::PpdAndPjlForOther("InputSlot", "MEDIASOURCE"),
    L10N_LBL_INPUTSLOT,
    7,  // options
    0,  // default
    {{L10N_OPT_INPUTSLOT_AUTO, "Auto", L::PjlForOther("AUTO")},
     {L10N_OPT_INPUTSLOT_TRAY1, "Tray1", L::PpdAndPjlForOther("Tray1", "TRAY1")},
     {L10N_OPT_INPUTSLOT_TRAY2, "Tray2", L::PpdAndPjlForOther("Tray2", "TRAY2")},
     {L10N_OPT_INPUTSLOT_TRAY3, "Tray3", L::PpdAndPjlForOther("Tray3", "TRAY3")},
     {L10N_OPT_INPUTSLOT_TRAY4, "Tray4", L::PpdAndPjlForOther("Tray4", "TRAY4")},
     {L10N_OPT_INPUTSLOT_TRAY5, "Tray5", L::PpdAndPjlForOther("Tray5", "TRAY5")},
     {L10N_OPT_INPUTSLOT_MBT, "MBT", L::PpdAndPjlForOther("MBT", "MANUALFEED")}}};

constexpr PdEnumFeature gc_dfMainPaperProfileIndex{
    L::Pjl("PAPERPROFILEID"),
    L10N_LBL_INPUTSLOTPAPERPROFILE,
    1,  // options
    0,  // default
    {{L10N_OPT_INPUTSLOTPAPERPROFILE_NONE, "None", L::NoLanguage()}}};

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
    L10N_LBL_LAYOUT,
    13,  // options
    0,   // default
    {{L10N_OPT_LAYOUT_NONE, "None", L::PpdAndPjl("None", "NORMAL")},
     {L10N_OPT_LAYOUT_ADHBINDING, "AdhBinding", L::PpdAndPjl("AdhBinding", "ADHESIVE")},
     {L10N_OPT_LAYOUT_BOOKLET, "Booklet", L::PpdAndPjl("Booklet", "BOOKLET4IN1")},
     {L10N_OPT_LAYOUT_2IN1, "2in1", L::PpdAndPjl("2in1", "NORMAL2IN1")},
     {L10N_OPT_LAYOUT_4IN1HORIZONTAL, "4in1Horizontal",
      L::PpdAndPjl("4in1Horizontal", "NORMAL4IN1HORIZON")},
     {L10N_OPT_LAYOUT_4IN1VERTICAL, "4in1Vertical",
      L::PpdAndPjl("4in1Vertical", "NORMAL4IN1VERTICAL")},
     {L10N_OPT_LAYOUT_2REPEAT, "2Repeat", L::PpdAndPjl("2Repeat", "RPT2IN1")},
     {L10N_OPT_LAYOUT_2REPEATREVERSELEFT, "2RepeatReverseLeft",
      L::PpdAndPjl("2RepeatReverseLeft", "RPT2IN1REV2")},
     {L10N_OPT_LAYOUT_2REPEATREVERSERIGHT, "2RepeatReverseRight",
      L::PpdAndPjl("2RepeatReverseRight", "RPT2IN1REV1")},
     {L10N_OPT_LAYOUT_2REPEATREVERSETOP, "2RepeatReverseTop",
      L::PpdAndPjl("2RepeatReverseTop", "RPT2IN1REV1")},
     {L10N_OPT_LAYOUT_2REPEATREVERSEBOTTOM, "2RepeatReverseBottom",
      L::PpdAndPjl("2RepeatReverseBottom", "RPT2IN1REV2")},
     {L10N_OPT_LAYOUT_4REPEAT, "4Repeat", L::PpdAndPjl("4Repeat", "RPT4IN1")},
     {L10N_OPT_LAYOUT_8REPEAT, "8Repeat", L::PpdAndPjl("8Repeat", "RPT8IN1")}}};

constexpr PdEnumFeature gc_dfDuplex{L::PpdAndPjl("VUDuplex", "DUPLEX"),
                                    L10N_LBL_DUPLEX,
                                    2,  // options
                                    1,  // default
                                    {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
                                     {PdNoLabelId, "True", L::PpdAndPjl("True", "ON")}}};

constexpr PdEnumFeature gc_dfBookletBlankInsertion{
    L::PpdAndPjl("VUBookletBlankPageInsertion", "BOOKLETBLANKPAGEINSERTION"),
    L10N_LBL_BOOKLETBLANKINSERTION,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjl("True", "ON")}}};

constexpr PdEnumFeature gc_dfImposQuality{
    L::PpdAndPjl("VUImposQuality", "COMPOSITIONTYPE"),
    L10N_LBL_IMPOSQUALITY,
    2,  // options
    0,  // default
    {{L10N_OPT_IMPOSQUALITY_NORMAL, "Normal", L::PpdAndPjl("Normal", "NORMAL")},
     {L10N_OPT_IMPOSQUALITY_HIGH, "High", L::PpdAndPjl("High", "HIGHPRECISION")}}};

constexpr PdRangeFeature<unsigned int> gc_dfNumCopies{
    L::NoLanguage(),
    L10N_LBL_COPIES,
    PdPdlFactors(1),
    1,     // unit factor
    1,     // minimum
    9999,  // maximum
    1,     // default
    {},
    PdRangeOptions::Counting(L10N_LBL_COPIESUNIT, 1, 0, 0)};

constexpr PdEnumFeature gc_dfCollate{L::Ppd("VUCollate"),
                                     L10N_LBL_COLLATE,
                                     2,  // options
                                     0,  // default
                                     {{L10N_OPT_COLLATE_SORT, "Sort", L::Ppd("Sort")},
                                      {L10N_OPT_COLLATE_GROUP, "Group", L::Ppd("Group")}}};

constexpr PdEnumFeature gc_dfOffset{
    L::Ppd("VUOffset"),
    L10N_LBL_OFFSET,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfNTo1{L::PpdAndPjlForOther("VUNto1", "NTO1"),
                                  L10N_LBL_NTO1,
                                  2,  // options
                                  0,  // default
                                  {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
                                   {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfFaceUp{L::PpdAndPjl("VUOutputOrder", "OUTPUTMODE"),
                                    L10N_LBL_FACEUP,
                                    2,  // options
                                    0,  // default
                                    {{PdNoLabelId, "False", L::PpdAndPjl("FaceDown", "FACEDOWN")},
                                     {PdNoLabelId, "True", L::PpdAndPjl("FaceUp", "FACEUP")}}};

constexpr PdEnumFeature gc_dfBinding{
    L::PpdAndPjl("VUBinding", "BINDING"),
    L10N_LBL_BINDING,
    3,  // options
    0,  // default
    {{L10N_OPT_BINDING_LEFTBINDING, "Left", L::PpdAndPjl("LeftBinding", "LEFT")},
     {L10N_OPT_BINDING_RIGHTBINDING, "Right", L::PpdAndPjl("RightBinding", "RIGHT")},
     {L10N_OPT_BINDING_TOPBINDING, "Top", L::PpdAndPjl("TopBinding", "TOP")}}};

constexpr PdEnumFeature gc_dfBookletSplitting{
    L::NoLanguage(),
    L10N_LBL_BOOKLETSPLITTING,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfBookletSplittingPages{
    L::Pjl("PAGELOOP"),
    L10N_LBL_BOOKLETSPLITTINGPAGESUNIT,
    PdPdlFactors(1),
    1,     // unit factor
    1,     // minimum
    9999,  // maximum
    1,     // default
    {},
    PdRangeOptions::Counting(L10N_LBL_BOOKLETSPLITTINGPAGESUNIT, 1, 0, 0)};

constexpr PdEnumFeature gc_dfMixedSize{L::PpdAndPjl("VUMixedOriginalMode", "MIXEDORIGINALMODE"),
                                       L10N_LBL_MIXEDSIZE,
                                       2,  // options
                                       0,  // default
                                       {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
                                        {PdNoLabelId, "True", L::PpdAndPjl("True", "ON")}}};

constexpr PdEnumFeature gc_dfNUpCount{
    L::PpdAndPjlForPs("VUNup", "INFONIN1"),
    L10N_LBL_NUPCOUNT,
    13,  // options
    0,   // default
    {{L10N_OPT_NUPCOUNT_1, "1", L::Ppd("None")},
     {L10N_OPT_NUPCOUNT_2, "2", L::PpdAndPjlForPs("2Forward", "N2")},
     {L10N_OPT_NUPCOUNT_2REVERSE, "2Reverse", L::PpdAndPjlForPs("2Reverse", "N2")},
     {L10N_OPT_NUPCOUNT_4, "4", L::PpdAndPjlForPs("4Forward", "N4")},
     {L10N_OPT_NUPCOUNT_4REVERSE, "4Reverse", L::PpdAndPjlForPs("4Reverse", "N4")},
     {L10N_OPT_NUPCOUNT_6, "6", L::PpdAndPjlForPs("6Forward", "N6")},
     {L10N_OPT_NUPCOUNT_6REVERSE, "6Reverse", L::PpdAndPjlForPs("6Reverse", "N6")},
     {L10N_OPT_NUPCOUNT_8, "8", L::PpdAndPjlForPs("8Forward", "N8")},
     {L10N_OPT_NUPCOUNT_8REVERSE, "8Reverse", L::PpdAndPjlForPs("8Reverse", "N8")},
     {L10N_OPT_NUPCOUNT_9, "9", L::PpdAndPjlForPs("9Forward", "N9")},
     {L10N_OPT_NUPCOUNT_9REVERSE, "9Reverse", L::PpdAndPjlForPs("9Reverse", "N9")},
     {L10N_OPT_NUPCOUNT_16, "16", L::PpdAndPjlForPs("16Forward", "N16")},
     {L10N_OPT_NUPCOUNT_16REVERSE, "16Reverse", L::PpdAndPjlForPs("16Reverse", "N16")}}};

constexpr PdEnumFeature gc_dfPosterPrint{
    L::Pjl("LARGESIZEOUTPUTMODE"),
    L10N_LBL_POSTERPRINT,
    5,  // options
    0,  // default
    {{L10N_OPT_POSTERPRINT_OFF, "Off", L::Pjl("OFF")},
     {L10N_OPT_POSTERPRINT_CENTRAL, "Central", L::Pjl("CENTER")},
     {L10N_OPT_POSTERPRINT_PARTIAL, "Partial", L::Pjl("UPPERLEFT")},
     {L10N_OPT_POSTERPRINT_DIVIDED, "Divided", L::Pjl("DIVIDE")},
     {L10N_OPT_POSTERPRINT_CENTRALDIVIDED, "CentralDivided", L::Pjl("CENTERDIVIDE")}}};

constexpr PdRangeFeature<unsigned int> gc_dfHorizontalOverlap{
    L::Pjl("OVERLAPWIDTH"),
    L10N_LBL_HORIZONTALOVERLAP,
    PdPdlFactors(10),
    10000,   // unit factor
    0,       // minimum
    900000,  // maximum
    0,       // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_HORIZONTALOVERLAPUNITMM, 10, 1, 1,
                              L10N_LBL_HORIZONTALOVERLAPUNITINCH, 100, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfVerticalOverlap{
    L::Pjl("OVERLAPHEIGHT"),
    L10N_LBL_VERTICALOVERLAP,
    PdPdlFactors(10),
    10000,   // unit factor
    0,       // minimum
    900000,  // maximum
    0,       // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_VERTICALOVERLAPUNITMM, 10, 1, 1,
                              L10N_LBL_VERTICALOVERLAPUNITINCH, 100, 2, 2)};

constexpr PdEnumFeature gc_dfRingBinding{
    L::PpdAndPjlForOther("VURingBindMode", "RINGBINDMODE"),
    L10N_LBL_RINGBINDING,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfPrintedSideFirst{
    L::PpdAndPjlForOther("VURingBindFrontFace", "RINGBINDFRONTFACE"),
    L10N_LBL_PRINTEDSIDEFIRST,
    2,  // options
    1,  // default
    {{L10N_OPT_PRINTEDSIDEFIRST_INSIDE, "Inside", L::PpdAndPjlForOther("Inside", "IN")},
     {L10N_OPT_PRINTEDSIDEFIRST_OUTSIDE, "Outside", L::PpdAndPjlForOther("Outside", "OUT")}}};

constexpr PdEnumFeature gc_dfPrintedSideLast{
    L::PpdAndPjlForOther("VURingBindBackFace", "RINGBINDBACKFACE"),
    L10N_LBL_PRINTEDSIDELAST,
    2,  // options
    0,  // default
    {{L10N_OPT_PRINTEDSIDELAST_INSIDE, "Inside", L::PpdAndPjlForOther("Inside", "IN")},
     {L10N_OPT_PRINTEDSIDELAST_OUTSIDE, "Outside", L::PpdAndPjlForOther("Outside", "OUT")}}};
