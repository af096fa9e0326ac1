// Image shift, marks, trim line, forms, date stamp and numbering.

#include "core/features/feature_definitions.h"

namespace {
using L = PdPdlLanguages;
}  // namespace

constexpr PdEnumFeature gc_dfImageShiftType{L::Pjl("IMAGESHIFT"),
                                            762,  // L10N_LBL_IMAGESHIFTTYPE
                                            3,    // options
                                            0,    // default
                                            {{298, "Off", L::NoLanguage()},
                                             {1350, "AllEqual", L::NoLanguage()},
                                             {1351, "SeparateFrontBack", L::NoLanguage()}}};

constexpr PdRangeFeature<int> gc_dfHorizontalShift{
    L::NoLanguage(),
    763,  // L10N_LBL_HORIZONTALSHIFT
    PdPdlFactors(10),
    10000,     // unit factor
    -2500000,  // minimum
    2500000,   // maximum
    0,         // default
    {},
    PdRangeOptions::Measuring(1005, 10, 1, 1, 1011, 100, 2, 2)};

constexpr PdRangeFeature<int> gc_dfVerticalShift{
    L::NoLanguage(),
    764,  // L10N_LBL_VERTICALSHIFT
    PdPdlFactors(10),
    10000,     // unit factor
    -2500000,  // minimum
    2500000,   // maximum
    0,         // default
    {},
    PdRangeOptions::Measuring(1006, 10, 1, 1, 1012, 100, 2, 2)};

constexpr PdRangeFeature<int> gc_dfHorizontalShiftBack{
    L::NoLanguage(),
    765,  // L10N_LBL_HORIZONTALSHIFTBACK
    PdPdlFactors(10),
    10000,     // unit factor
    -2500000,  // minimum
    2500000,   // maximum
    0,         // default
    {},
    PdRangeOptions::Measuring(1004, 10, 1, 1, 1010, 100, 2, 2)};

constexpr PdRangeFeature<int> gc_dfVerticalShiftBack{
    L::NoLanguage(),
    766,  // L10N_LBL_VERTICALSHIFTBACK
    PdPdlFactors(10),
    10000,     // unit factor
    -2500000,  // minimum
    2500000,   // maximum
    0,         // default
    {},
    PdRangeOptions::Measuring(1007, 10, 1, 1, 1013, 100, 2, 2)};

constexpr PdEnumFeature gc_dfPrintPosition{
    L::PpdAndPjlForOther("VUPrintPosition", "PRINTPOSITION"),
    457,  // L10N_LBL_PRINTPOSITION
    3,    // options
    1,    // default
    {{459, "Left", L::PpdAndPjlForOther("Left", "LEFT")},
     {1478, "Middle", L::PpdAndPjlForOther("Middle", "MIDDLE")},
     {460, "Right", L::PpdAndPjlForOther("Right", "RIGHT")}}};

constexpr PdEnumFeature gc_dfCutMarks{L::Pjl("TOMBOPOSITION"),
                                      1117,  // L10N_LBL_CUTMARKS
                                      4,     // options
                                      0,     // default
                                      {{313, "Off", L::Pjl("OFF")},
                                       {1118, "Corner", L::Pjl("CORNER")},
                                       {1119, "Center", L::Pjl("CENTER")},
                                       {1120, "CornerCenter", L::Pjl("CORNERANDCENTER")}}};

constexpr PdEnumFeature gc_dfCutMarkScope{
    L::Pjl("TOMBOMODE"),
    1121,  // L10N_LBL_CUTMARKSCOPE
    2,     // options
    0,     // default
    {{1122, "PerPage", L::Pjl("PERPAGE")}, {1123, "PerSheet", L::Pjl("PERSHEET")}}};

constexpr PdEnumFeature gc_dfCutMarkDuplex{
    L::Pjl("TOMBODUPLEX"),
    1124,  // L10N_LBL_CUTMARKDUPLEX
    2,     // options
    0,     // default
    {{PdNoLabelId, "BothSides", L::Pjl("ON")}, {PdNoLabelId, "OnlyFront", L::Pjl("OFF")}}};

constexpr PdEnumFeature gc_dfCutMarkType{L::Pjl("TOMBOTYPE"),
                                         1125,  // L10N_LBL_CUTMARKTYPE
                                         3,     // options
                                         0,     // default
                                         {{1126, "Type1", L::Pjl("TYPE1")},
                                          {1127, "Type2", L::Pjl("TYPE2")},
                                          {1128, "Type3", L::Pjl("TYPE3")}}};

constexpr PdRangeFeature<int> gc_dfCutLength{
    L::Pjl("TOMBOSIZE"),
    1129,  // L10N_LBL_CUTLENGTH
    PdPdlFactors(10),
    10000,   // unit factor
    0,       // minimum
    200000,  // maximum
    30000,   // default
    {},
    PdRangeOptions::Measuring(1428, 10, 1, 1, 1429, 100, 2, 2)};

constexpr PdRangeFeature<int> gc_dfCutMarkHoriShift{
    L::Pjl("TOMBOHORIZSHIFT"),
    1424,  // L10N_LBL_CUTMARKHORISHIFT
    PdPdlFactors(10),
    10000,    // unit factor
    -200000,  // minimum
    200000,   // maximum
    0,        // default
    {},
    PdRangeOptions::Measuring(1430, 10, 1, 1, 1432, 100, 2, 2)};

constexpr PdRangeFeature<int> gc_dfCutMarkVertShift{
    L::Pjl("TOMBOVERTSHIFT"),
    1426,  // L10N_LBL_CUTMARKVERTSHIFT
    PdPdlFactors(10),
    10000,    // unit factor
    -200000,  // minimum
    200000,   // maximum
    0,        // default
    {},
    PdRangeOptions::Measuring(1431, 10, 1, 1, 1433, 100, 2, 2)};

constexpr PdEnumFeature gc_dfTrimLine{L::NoLanguage(),
                                      1797,  // L10N_LBL_TRIMLINE
                                      3,     // options
                                      0,     // default
                                      {{1798, "Off", L::NoLanguage()},
                                       {1799, "SolidLine", L::NoLanguage()},
                                       {1800, "BrokenLine", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTrimUsePdfTrimBox{
    L::NoLanguage(),
    1851,  // L10N_LBL_TRIMUSEPDFTRIMBOX
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTrimLineSize{L::NoLanguage(),
                                          1801,  // L10N_LBL_TRIMLINESIZE
                                          27,    // options
                                          1,     // default
                                          {{137, "A3", L::Ps("A3")},
                                           {140, "A4", L::Ps("A4")},
                                           {143, "A5", L::Ps("A5")},
                                           {146, "A6", L::Ps("A6")},
                                           {149, "B4", L::Ps("QRB4")},
                                           {152, "B5", L::Ps("QRB5")},
                                           {155, "B6", L::Ps("QRB6")},
                                           {158, "ISOB4", L::Ps("QRISOB4")},
                                           {161, "ISOB5", L::Ps("QRISOB5")},
                                           {164, "ISOB6", L::Ps("QRISOB6")},
                                           {194, "Postcard", L::Ps("QRPostcard")},
                                           {167, "SRA3", L::Ps("SRA3")},
                                           {170, "SRA4", L::Ps("SRA4")},
                                           {176, "Tabloid", L::Ps("QRTabloid")},
                                           {173, "TabloidExtra", L::Ps("QRTabloidExtra")},
                                           {1039, "13x19", L::Ps("13x19")},
                                           {179, "9x11", L::Ps("9x11")},
                                           {182, "Legal", L::Ps("Legal")},
                                           {185, "8x13", L::Ps("8x13")},
                                           {188, "Letter", L::Ps("Letter")},
                                           {191, "Statement", L::Ps("QRStatement")},
                                           {227, "8K", L::Ps("8K")},
                                           {230, "16K", L::Ps("16K")},
                                           {199, "QRA4Tab1", L::Ps("QRA4Tab1")},
                                           {204, "QRA4Tab2", L::Ps("QRA4Tab2")},
                                           {209, "QRLetterTab", L::Ps("QRLetterTab")},
                                           {1852, "CustomSize", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfTrimLineCustomPageSizeWidth{L::NoLanguage(),
                                                                        PdNoLabelId,  // no label
                                                                        PdPdlFactors(10),
                                                                        10000,      // unit factor
                                                                        0,          // minimum
                                                                        600000000,  // maximum
                                                                        0,          // default
                                                                        {},
                                                                        PdRangeOptions::NoUi()};

constexpr PdRangeFeature<unsigned int> gc_dfTrimLineCustomPageSizeHeight =
    gc_dfTrimLineCustomPageSizeWidth;

constexpr PdEnumFeature gc_dfTrimLineSizeType{L::NoLanguage(),
                                              PdNoLabelId,  // no label
                                              2,            // options
                                              0,            // default
                                              {{PdNoLabelId, "NotFromEngine", L::NoLanguage()},
                                               {PdNoLabelId, "FromEngine", L::NoLanguage()}}};

constexpr PdStringFeature gc_dfTrimLineSizeName{L::NoLanguage(), PdNoLabelId, nullptr};

constexpr PdRangeFeature<int> gc_dfTrimLineMargin{
    L::NoLanguage(),
    1802,  // L10N_LBL_TRIMLINEMARGIN
    PdPdlFactors(10),
    10000,   // unit factor
    0,       // minimum
    200000,  // maximum
    30000,   // default
    {},
    PdRangeOptions::Measuring(1804, 10, 1, 1, 1805, 100, 2, 2)};

constexpr PdEnumFeature gc_dfTrimLineColor{L::NoLanguage(),
                                           1808,  // L10N_LBL_TRIMLINECOLOR
                                           4,     // options
                                           3,     // default
                                           {{1223, "Cyan", L::Ps("00FFFF")},
                                            {1217, "Magenta", L::Ps("FF00FF")},
                                            {1211, "Yellow", L::Ps("FFFF00")},
                                            {1196, "Black", L::Ps("000000")}}};

constexpr PdRangeFeature<int> gc_dfTrimLineWidth{L::NoLanguage(),
                                                 1806,  // L10N_LBL_TRIMLINEWIDTH
                                                 PdPdlFactors(10),
                                                 10,  // unit factor
                                                 1,   // minimum
                                                 5,   // maximum
                                                 1,   // default
                                                 {},
                                                 PdRangeOptions::Counting(1807, 10, 1, 1)};

constexpr PdEnumFeature gc_dfFormPrintPattern{
    L::NoLanguage(),
    767,  // L10N_LBL_FORMPRINTPATTERN
    2,    // options
    0,    // default
    {{768, "Repeated", L::NoLanguage()}, {769, "Once", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfJobForm{L::PjlForPs("TAVROOVERLAYALL"),
                                     770,  // L10N_LBL_JOBFORM
                                     0,    // options
                                     0,    // default
                                     {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfJobFormPageCount{L::NoLanguage(),
                                                             PdNoLabelId,  // no label
                                                             PdPdlFactors(1),
                                                             1,            // unit factor
                                                             0,            // minimum
                                                             4294967295u,  // maximum
                                                             0,            // default
                                                             {},
                                                             PdRangeOptions::NoUi()};

constexpr PdEnumFeature gc_dfJobFormResolution{L::NoLanguage(),
                                               PdNoLabelId,  // no label
                                               0,            // options
                                               0,            // default
                                               {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfJobFormScreeningMode = gc_dfJobFormResolution;

constexpr PdEnumFeature gc_dfJobFormColorMode = gc_dfJobFormResolution;

constexpr PdEnumFeature gc_dfFormRepeatMode{
    L::NoLanguage(),
    1814,  // L10N_FORMS_LBL_FORMREPEATMODE
    2,     // options
    0,     // default
    {{1816, "Off", L::NoLanguage()}, {1819, "On", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfFormRepeatToPage{
    L::PjlForPs("TAVROOVERLAYPAGEREPEAT"),
    PdNoLabelId,  // no label
    PdPdlFactors(1),
    1,     // unit factor
    1,     // minimum
    9999,  // maximum
    1,     // default
    {},
    PdRangeOptions::Counting(PdNoLabelId, 1, 0, 0)};

constexpr PdEnumFeature gc_dfPrepend{L::PjlForPs("TAVROPREPENDJOB"),
                                     771,  // L10N_LBL_PREPEND
                                     0,    // options
                                     0,    // default
                                     {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfPrependPageCount{L::NoLanguage(),
                                                             PdNoLabelId,  // no label
                                                             PdPdlFactors(1),
                                                             1,            // unit factor
                                                             0,            // minimum
                                                             4294967295u,  // maximum
                                                             0,            // default
                                                             {},
                                                             PdRangeOptions::NoUi()};

constexpr PdEnumFeature gc_dfPrependResolution{L::NoLanguage(),
                                               PdNoLabelId,  // no label
                                               0,            // options
                                               0,            // default
                                               {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPrependScreeningMode = gc_dfPrependResolution;

constexpr PdEnumFeature gc_dfPrependColorMode = gc_dfPrependResolution;

constexpr PdEnumFeature gc_dfAppend{L::PjlForPs("TAVROAPPENDJOB"),
                                    772,  // L10N_LBL_APPEND
                                    0,    // options
                                    0,    // default
                                    {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfAppendPageCount{L::NoLanguage(),
                                                            PdNoLabelId,  // no label
                                                            PdPdlFactors(1),
                                                            1,            // unit factor
                                                            0,            // minimum
                                                            4294967295u,  // maximum
                                                            0,            // default
                                                            {},
                                                            PdRangeOptions::NoUi()};

constexpr PdEnumFeature gc_dfAppendResolution{L::NoLanguage(),
                                              PdNoLabelId,  // no label
                                              0,            // options
                                              0,            // default
                                              {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfAppendScreeningMode = gc_dfAppendResolution;

constexpr PdEnumFeature gc_dfAppendColorMode = gc_dfAppendResolution;

constexpr PdEnumFeature gc_dfDateStamp{L::Ppd("VUDateStamp"),
                                       1384,  // L10N_LBL_DATESTAMP
                                       3,     // options
                                       0,     // default
                                       {{288, "Off", L::Ppd("None")},
                                        {461, "FrontOnly", L::Ppd("FrontOnly")},
                                        {462, "All", L::Ppd("All")}}};

constexpr PdEnumFeature gc_dfDateStyle{L::Ppd("VUDateStyle"),
                                       1131,  // L10N_LBL_DATESTYLE
                                       6,     // options
                                       0,     // default
                                       {{1132, "Style1", L::Ppd("Style1")},
                                        {1133, "Style2", L::Ppd("Style2")},
                                        {1134, "Style3", L::Ppd("Style3")},
                                        {1135, "Style4", L::Ppd("Style4")},
                                        {1136, "Style5", L::Ppd("Style5")},
                                        {PdNoLabelId, "None", L::Ppd("None")}}};

constexpr PdEnumFeature gc_dfTimeStyle{
    L::Ppd("VUTimeStyle"),
    1137,  // L10N_LBL_TIMESTYLE
    3,     // options
    0,     // default
    {{320, "None", L::Ppd("None")}, {1138, "12H", L::Ppd("12H")}, {1139, "24H", L::Ppd("24H")}}};

constexpr PdEnumFeature gc_dfDatePosition{L::Ppd("VUDatePosition"),
                                          1140,  // L10N_LBL_DATEPOSITION
                                          9,     // options
                                          0,     // default
                                          {{1143, "TopLeft", L::Ppd("TopLeft")},
                                           {1146, "TopCenter", L::Ppd("TopCenter")},
                                           {1149, "TopRight", L::Ppd("TopRight")},
                                           {1152, "MiddleLeft", L::Ppd("MiddleLeft")},
                                           {1155, "MiddleCenter", L::Ppd("MiddleCenter")},
                                           {1158, "MiddleRight", L::Ppd("MiddleRight")},
                                           {1161, "BottomLeft", L::Ppd("BottomLeft")},
                                           {1164, "BottomCenter", L::Ppd("BottomCenter")},
                                           {1167, "BottomRight", L::Ppd("BottomRight")}}};

constexpr PdEnumFeature gc_dfDateFont{L::Ppd("VUDateFont"),
                                      1170,  // L10N_LBL_DATEFONT
                                      8,     // options
                                      0,     // default
                                      {{1172, "Gothic8", L::Ppd("Gothic8")},
                                       {1174, "Gothic10", L::Ppd("Gothic10")},
                                       {1176, "Gothic12", L::Ppd("Gothic12")},
                                       {1178, "Gothic14", L::Ppd("Gothic14")},
                                       {1180, "Ming8", L::Ppd("Ming8")},
                                       {1182, "Ming10", L::Ppd("Ming10")},
                                       {1184, "Ming12", L::Ppd("Ming12")},
                                       {1186, "Ming14", L::Ppd("Ming14")}}};

constexpr PdEnumFeature gc_dfDatePrintOnOutside{
    L::Ppd("VUDateOutSide"),
    1810,  // L10N_LBL_DATEPRINTONOUTSIDE
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfDateColor{L::Ppd("VUDateColor"),
                                       1188,  // L10N_LBL_DATECOLOR
                                       7,     // options
                                       0,     // default
                                       {{1191, "Black", L::Ppd("000000")},
                                        {1197, "Red", L::Ppd("FF0000")},
                                        {1200, "Green", L::Ppd("008000")},
                                        {1203, "Blue", L::Ppd("0000FF")},
                                        {1218, "Cyan", L::Ppd("00FFFF")},
                                        {1212, "Magenta", L::Ppd("FF00FF")},
                                        {1206, "Yellow", L::Ppd("FFFF00")}}};

constexpr PdEnumFeature gc_dfPageNumberingStyle{L::NoLanguage(),
                                                1224,  // L10N_LBL_PAGENUMBERINGSTYLE
                                                4,     // options
                                                0,     // default
                                                {{1226, "Style1", L::NoLanguage()},
                                                 {1227, "Style2", L::NoLanguage()},
                                                 {1228, "Style3", L::NoLanguage()},
                                                 {1229, "Style4", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPageNumberingPosition{L::NoLanguage(),
                                                   1141,  // L10N_LBL_PAGENUMBERINGPOSITION
                                                   9,     // options
                                                   0,     // default
                                                   {{1144, "TopLeft", L::NoLanguage()},
                                                    {1147, "TopCenter", L::NoLanguage()},
                                                    {1150, "TopRight", L::NoLanguage()},
                                                    {1153, "MiddleLeft", L::NoLanguage()},
                                                    {1156, "MiddleCenter", L::NoLanguage()},
                                                    {1159, "MiddleRight", L::NoLanguage()},
                                                    {1162, "BottomLeft", L::NoLanguage()},
                                                    {1165, "BottomCenter", L::NoLanguage()},
                                                    {1168, "BottomRight", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPageNumberingFont{L::NoLanguage(),
                                               1171,  // L10N_LBL_PAGENUMBERINGFONT
                                               8,     // options
                                               0,     // default
                                               {{1173, "Gothic8", L::NoLanguage()},
                                                {1175, "Gothic10", L::NoLanguage()},
                                                {1177, "Gothic12", L::NoLanguage()},
                                                {1179, "Gothic14", L::NoLanguage()},
                                                {1181, "Ming8", L::NoLanguage()},
                                                {1183, "Ming10", L::NoLanguage()},
                                                {1185, "Ming12", L::NoLanguage()},
                                                {1187, "Ming14", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPageNumberingPrintOnOutside{
    L::NoLanguage(),
    1811,  // L10N_LBL_PAGENUMBERINGPRINTONOUTSIDE
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPageNumberingColor{L::NoLanguage(),
                                                1189,  // L10N_LBL_PAGENUMBERINGCOLOR
                                                7,     // options
                                                0,     // default
                                                {{1192, "Black", L::Ps("000000")},
                                                 {1198, "Red", L::Ps("FF0000")},
                                                 {1201, "Green", L::Ps("008000")},
                                                 {1204, "Blue", L::Ps("0000FF")},
                                                 {1219, "Cyan", L::Ps("00FFFF")},
                                                 {1213, "Magenta", L::Ps("FF00FF")},
                                                 {1207, "Yellow", L::Ps("FFFF00")}}};

constexpr PdEnumFeature gc_dfPageNumberingMode{L::Pjl("PAGESTAMP"),
                                               785,  // L10N_LBL_PAGENUMBERINGMODE
                                               4,    // options
                                               0,    // default
                                               {{300, "Off", L::Pjl("NONE")},
                                                {463, "AllPages", L::Pjl("ALLPAGES")},
                                                {832, "NotFrontCover", L::Pjl("NOTFRONTCOVER")},
                                                {833, "NotFrontBackCover", L::Pjl("NOTCOVER")}}};

constexpr PdRangeFeature<unsigned int> gc_dfPageNumberingStartPage{
    L::NoLanguage(),
    786,  // L10N_LBL_PAGENUMBERINGSTARTPAGE
    PdPdlFactors(1),
    1,      // unit factor
    1,      // minimum
    99999,  // maximum
    1,      // default
    {},
    PdRangeOptions::Counting(PdNoLabelId, 1, 0, 0)};

constexpr PdRangeFeature<unsigned int> gc_dfPageNumberingStartingNumber{
    L::NoLanguage(),
    787,  // L10N_LBL_PAGENUMBERINGSTARTINGNUMBER
    PdPdlFactors(1),
    1,      // unit factor
    1,      // minimum
    99999,  // maximum
    1,      // default
    {},
    PdRangeOptions::Counting(PdNoLabelId, 1, 0, 0)};

constexpr PdEnumFeature gc_dfSetNumberingMode{L::Pjl("NUMBERING"),
                                              789,  // L10N_LBL_SETNUMBERINGMODE
                                              3,    // options
                                              0,    // default
                                              {{301, "Off", L::Pjl("NONE")},
                                               {835, "StampFor1stPage", L::Pjl("FRONTCOVER")},
                                               {834, "StampForAllPages", L::Pjl("ALLPAGES")}}};

constexpr PdRangeFeature<unsigned int> gc_dfSetNumberingStartingNumber{
    L::NoLanguage(),
    788,  // L10N_LBL_SETNUMBERINGSTARTINGNUMBER
    PdPdlFactors(1),
    1,     // unit factor
    1,     // minimum
    9999,  // maximum
    1,     // default
    {},
    PdRangeOptions::Counting(PdNoLabelId, 1, 0, 0)};

constexpr PdEnumFeature gc_dfSetNumberingStyle{L::NoLanguage(),
                                               1225,  // L10N_LBL_SETNUMBERINGSTYLE
                                               4,     // options
                                               0,     // default
                                               {{1230, "Style1", L::NoLanguage()},
                                                {1231, "Style2", L::NoLanguage()},
                                                {1232, "Style3", L::NoLanguage()},
                                                {1233, "Style4", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfSetNumberingPosition{L::NoLanguage(),
                                                  1142,  // L10N_LBL_SETNUMBERINGPOSITION
                                                  9,     // options
                                                  0,     // default
                                                  {{1145, "TopLeft", L::NoLanguage()},
                                                   {1148, "TopCenter", L::NoLanguage()},
                                                   {1151, "TopRight", L::NoLanguage()},
                                                   {1154, "MiddleLeft", L::NoLanguage()},
                                                   {1157, "MiddleCenter", L::NoLanguage()},
                                                   {1160, "MiddleRight", L::NoLanguage()},
                                                   {1163, "BottomLeft", L::NoLanguage()},
                                                   {1166, "BottomCenter", L::NoLanguage()},
                                                   {1169, "BottomRight", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfSetNumberingFontSize{L::NoLanguage(),
                                                  1234,  // L10N_LBL_SETNUMBERINGFONTSIZE
                                                  6,     // options
                                                  4,     // default
                                                  {{1236, "8pt", L::NoLanguage()},
                                                   {1237, "10pt", L::NoLanguage()},
                                                   {1238, "12pt", L::NoLanguage()},
                                                   {1239, "14pt", L::NoLanguage()},
                                                   {1240, "20pt", L::NoLanguage()},
                                                   {1241, "36pt", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfSetNumberingPrintOnOutside{
    L::NoLanguage(),
    1812,  // L10N_LBL_SETNUMBERINGPRINTONOUTSIDE
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfSetNumberingColor{L::NoLanguage(),
                                               1190,  // L10N_LBL_SETNUMBERINGCOLOR
                                               7,     // options
                                               0,     // default
                                               {{1193, "Black", L::Ps("000000")},
                                                {1199, "Red", L::Ps("FF0000")},
                                                {1202, "Green", L::Ps("008000")},
                                                {1205, "Blue", L::Ps("0000FF")},
                                                {1220, "Cyan", L::Ps("00FFFF")},
                                                {1214, "Magenta", L::Ps("FF00FF")},
                                                {1208, "Yellow", L::Ps("FFFF00")}}};
