// Colour, colour management and the page-specific settings.

#include "core/features/feature_definitions.h"

namespace {
using L = PdPdlLanguages;
}  // namespace

constexpr PdEnumFeature gc_dfColorMode{
    L::PpdAndPjlForOther("VUColorMode", "QRCOLORSELECT"),
    1246,  // L10N_LBL_COLORMODE
    3,     // options
    0,     // default
    {{1248, "Auto", L::PpdAndPjlForOther("Auto", "AUTOCOLOR")},
     {1250, "Color", L::PpdAndPjlForOther("Color", "FULLCOLOR")},
     {1252, "GrayScale", L::PpdAndPjlForOther("GrayScale", "GRAYSCALE")}}};

constexpr PdEnumFeature gc_dfCyanMapping{
    L::Pjl("TWOCLRMAPPINGCOLOR1"),
    1222,  // L10N_LBL_CYANMAPPING
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Pjl("OFF")}, {PdNoLabelId, "True", L::Pjl("CYAN")}}};

constexpr PdEnumFeature gc_dfMagentaMapping{
    L::Pjl("TWOCLRMAPPINGCOLOR2"),
    1216,  // L10N_LBL_MAGENTAMAPPING
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Pjl("OFF")}, {PdNoLabelId, "True", L::Pjl("MAGENTA")}}};

constexpr PdEnumFeature gc_dfYellowMapping{
    L::Pjl("TWOCLRMAPPINGCOLOR3"),
    1210,  // L10N_LBL_YELLOWMAPPING
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Pjl("OFF")}, {PdNoLabelId, "True", L::Pjl("YELLOW")}}};

constexpr PdEnumFeature gc_dfBlackMapping{
    L::Pjl("TWOCLRMAPPINGCOLOR4"),
    1195,  // L10N_LBL_BLACKMAPPING
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Pjl("OFF")}, {PdNoLabelId, "True", L::Pjl("BLACK")}}};

constexpr PdStringFeature gc_dfCyanMappingColor{L::Pjl("TWOCLRMAPPINGSPOT1"), PdNoLabelId, nullptr};

constexpr PdStringFeature gc_dfMagentaMappingColor{L::Pjl("TWOCLRMAPPINGSPOT2"), PdNoLabelId,
                                                   nullptr};

constexpr PdStringFeature gc_dfYellowMappingColor{L::Pjl("TWOCLRMAPPINGSPOT3"), PdNoLabelId,
                                                  nullptr};

constexpr PdStringFeature gc_dfBlackMappingColor{L::Pjl("TWOCLRMAPPINGSPOT4"), PdNoLabelId,
                                                 nullptr};

constexpr PdEnumFeature gc_dfCompositeOverprint{
    L::Pjl("COMPOSITEOVERPRINT"),
    1256,  // L10N_LBL_COMPOSITEOVERPRINT
    3,     // options
    0,     // default
    {{307, "Off", L::Pjl("0")}, {1447, "Speed", L::Pjl("1")}, {1448, "Quality", L::Pjl("2")}}};

constexpr PdEnumFeature gc_dfSeparation{
    L::PpdAndPjlForOther("VUCmykSeparation", "CMYKSEPARATION"),
    1257,  // L10N_LBL_SEPARATION
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfColorPatch{L::Ppd("VUCbColorBar"),
                                        1258,  // L10N_LBL_COLORPATCH
                                        6,     // options
                                        0,     // default
                                        {{308, "Off", L::Ppd("None")},
                                         {1259, "Left", L::Ppd("Left")},
                                         {1261, "Top", L::Ppd("Top")},
                                         {1263, "Right", L::Ppd("Right")},
                                         {1265, "Bottom", L::Ppd("Bottom")},
                                         {1511, "ControllerDefault", L::Ppd("ControllerDefault")}}};

constexpr PdEnumFeature gc_dfJobInfo{L::Ppd("VUCbJobInfoPrint"),
                                     1339,  // L10N_LBL_JOBINFO
                                     6,     // options
                                     0,     // default
                                     {{309, "Off", L::Ppd("None")},
                                      {1260, "Left", L::Ppd("Left")},
                                      {1262, "Top", L::Ppd("Top")},
                                      {1264, "Right", L::Ppd("Right")},
                                      {1266, "Bottom", L::Ppd("Bottom")},
                                      {1512, "ControllerDefault", L::Ppd("ControllerDefault")}}};

constexpr PdRangeFeature<unsigned int> gc_dfNumLines{L::Ppd("VUCbJobInfoLines"),
                                                     1267,  // L10N_LBL_NUMLINES
                                                     PdPdlFactors(1),
                                                     1,  // unit factor
                                                     1,  // minimum
                                                     5,  // maximum
                                                     3,  // default
                                                     {"1", "2", "3", "4", "5"},
                                                     PdRangeOptions::Counting(1268, 1, 0, 0)};

constexpr PdRangeFeature<unsigned int> gc_dfJobCharSize{
    L::Ppd("VUCbJobCharSize"),
    1235,  // L10N_LBL_JOBCHARSIZE
    PdPdlFactors(1),
    1,   // unit factor
    4,   // minimum
    36,  // maximum
    7,   // default
    {"4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14",
     "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25",
     "26", "27", "28", "29", "30", "31", "32", "33", "34", "35", "36"},
    PdRangeOptions::Counting(843, 1, 0, 0)};

constexpr PdEnumFeature gc_dfBackgroundTransparency{
    L::Ppd("VUCbSwDisableBackground"),
    1824,  // L10N_LBL_BACKGROUNDTRANSPARENCY
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIDateTime{
    L::Ppd("VUCbSwRipDate"),
    1269,  // L10N_LBL_PIDATETIME
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIJobName{
    L::Ppd("VUCbSwJobName"),
    1270,  // L10N_LBL_PIJOBNAME
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIUserName{
    L::Ppd("VUCbSwUserName"),
    1271,  // L10N_LBL_PIUSERNAME
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPILastCalDate{
    L::Ppd("VUCbSwCalibrationDate"),
    1272,  // L10N_LBL_PILASTCALDATE
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIPrinterAndDeviceName{
    L::NoLanguage(),
    1273,  // L10N_LBL_PIPRINTERNAME
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPIPrinterName{
    L::Ppd("VUCbSwPrinterName"),
    PdNoLabelId,  // no label
    2,            // options
    0,            // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIDeviceName{
    L::Ppd("VUCbSwModelName"),
    PdNoLabelId,  // no label
    2,            // options
    0,            // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIRGBProcess{
    L::Ppd("VUCbSwRgbConversion"),
    1274,  // L10N_LBL_PIRGBPROCESS
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPICMYKProcess{
    L::Ppd("VUCbSwCmykConversion"),
    1275,  // L10N_LBL_PICMYKPROCESS
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIToneCurve{
    L::Ppd("VUCbSwToneCurve"),
    1276,  // L10N_LBL_PITONECURVE
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPISpotColor{
    L::Ppd("VUCbSwSpotColor"),
    1279,  // L10N_LBL_PISPOTCOLOR
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIAltColor{
    L::Ppd("VUCbSwAlternativeColor"),
    1281,  // L10N_LBL_PIALTCOLOR
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIPureBlack{
    L::Ppd("VUCbSwPureBlack"),
    1419,  // L10N_LBL_PIPUREBLACK
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIBlackOverprint{
    L::Ppd("VUCbSwBlackOverprint"),
    1420,  // L10N_LBL_PIBLACKOVERPRINT
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIRomVersion{
    L::Ppd("VUCbSwRomVersion"),
    1422,  // L10N_LBL_PIROMVERSION
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIScreen{
    L::Ppd("VUCbSwScreen"),
    1513,  // L10N_LBL_PISCREEN
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPITonerSave{
    L::Ppd("VUCbSwTonerSave"),
    1514,  // L10N_LBL_PITONERSAVE
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIDocumentId{
    L::NoLanguage(),
    1277,  // L10N_LBL_PIDOCUMENTID
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPIPdfCreationDate{
    L::NoLanguage(),
    1278,  // L10N_LBL_PIPDFCREATIONDATE
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdStringFeature gc_dfPIComment{L::Pjl("JOBCOMMENT"), 1423,
                                         nullptr};  // L10N_LBL_PICOMMENT

constexpr PdEnumFeature gc_dfColorManagement{
    L::NoLanguage(),
    1286,  // L10N_LBL_COLORMANAGEMENT
    2,     // options
    0,     // default
    {{1288, "ByProfile", L::NoLanguage()}, {1290, "Manual", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfColorConfigurationPresets{
    L::NoLanguage(),
    1289,  // L10N_LBL_COLORCONFIGURATION
    2,     // options
    1,     // default
    {{258, "NoSet", L::Pjl("OFF")}, {1408, "PrinterDefault", L::Pjl("DEVICE")}}};

constexpr PdEnumFeature gc_dfRGBConversion{L::NoLanguage(),
                                           1291,  // L10N_LBL_RGBPROFILE
                                           3,     // options
                                           0,     // default
                                           {{310, "Off", L::NoLanguage()},
                                            {1293, "DeviceLink", L::NoLanguage()},
                                            {1294, "Source", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfRGBDeviceLinkProfileImage{
    L::NoLanguage(),
    1295,  // L10N_LBL_RGBDEVICELINKPROFILEIMAGE
    2,     // options
    0,     // default
    {{259, "NoSet", L::Pjl("OFF")}, {1411, "PrinterDefault", L::Pjl("DEVICE")}}};

constexpr PdEnumFeature gc_dfRGBDeviceLinkProfileGraphics{
    L::NoLanguage(),
    1298,  // L10N_LBL_RGBDEVICELINKPROFILEGRAPHICS
    2,     // options
    0,     // default
    {{260, "NoSet", L::Pjl("OFF")}, {1410, "PrinterDefault", L::Pjl("DEVICE")}}};

constexpr PdEnumFeature gc_dfRGBDeviceLinkProfileText{
    L::NoLanguage(),
    1301,  // L10N_LBL_RGBDEVICELINKPROFILETEXT
    2,     // options
    0,     // default
    {{261, "NoSet", L::Pjl("OFF")}, {1409, "PrinterDefault", L::Pjl("DEVICE")}}};

constexpr PdEnumFeature gc_dfRGBSourceProfile{
    L::NoLanguage(),
    1340,  // L10N_LBL_RGBSOURCEPROFILE
    2,     // options
    0,     // default
    {{254, "NoSet", L::Pjl("")}, {1412, "PrinterDefault", L::Pjl("DEVICE")}}};

constexpr PdEnumFeature gc_dfRGBRenderingIntentImage{L::NoLanguage(),
                                                     1296,  // L10N_LBL_RENDERINGINTENTIMAGE
                                                     3,     // options
                                                     0,     // default
                                                     {{274, "None", L::NoLanguage()},
                                                      {1306, "Perceptual", L::NoLanguage()},
                                                      {1309, "Saturation", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfRGBRenderingIntentGraphics{L::NoLanguage(),
                                                        1299,  // L10N_LBL_RENDERINGINTENTGRAPHICS
                                                        3,     // options
                                                        0,     // default
                                                        {{275, "None", L::NoLanguage()},
                                                         {1307, "Perceptual", L::NoLanguage()},
                                                         {1310, "Saturation", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfRGBRenderingIntentText{L::NoLanguage(),
                                                    1302,  // L10N_LBL_RENDERINGINTENTTEXT
                                                    3,     // options
                                                    0,     // default
                                                    {{276, "None", L::NoLanguage()},
                                                     {1308, "Perceptual", L::NoLanguage()},
                                                     {1311, "Saturation", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfCMYKConversion{L::NoLanguage(),
                                            1313,  // L10N_LBL_CMYKPROFILE
                                            3,     // options
                                            0,     // default
                                            {{311, "Off", L::NoLanguage()},
                                             {1314, "DeviceLink", L::NoLanguage()},
                                             {1315, "Simulation", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfCMYKDeviceLinkProfileImage{
    L::NoLanguage(),
    1297,  // L10N_LBL_CMYKDEVICELINKPROFILEIMAGE
    2,     // options
    0,     // default
    {{262, "NoSet", L::Pjl("OFF")}, {1413, "PrinterDefault", L::Pjl("DEVICE")}}};

constexpr PdEnumFeature gc_dfCMYKDeviceLinkProfileGraphics{
    L::NoLanguage(),
    1300,  // L10N_LBL_CMYKDEVICELINKPROFILEGRAPHICS
    2,     // options
    0,     // default
    {{263, "NoSet", L::Pjl("OFF")}, {1414, "PrinterDefault", L::Pjl("DEVICE")}}};

constexpr PdEnumFeature gc_dfCMYKDeviceLinkProfileText{
    L::NoLanguage(),
    1303,  // L10N_LBL_CMYKDEVICELINKPROFILETEXT
    2,     // options
    0,     // default
    {{264, "NoSet", L::Pjl("OFF")}, {1415, "PrinterDefault", L::Pjl("DEVICE")}}};

constexpr PdEnumFeature gc_dfCMYKSimulationProfile{
    L::NoLanguage(),
    1317,  // L10N_LBL_CMYKSIMULATIONPROFILE
    2,     // options
    0,     // default
    {{265, "NoSet", L::Pjl("None")}, {1416, "PrinterDefault", L::Pjl("DEVICE")}}};

constexpr PdEnumFeature gc_dfPaperSimulation{
    L::NoLanguage(),
    1318,  // L10N_LBL_PAPERSIMULATION
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfDestinationProfile{
    L::NoLanguage(),
    1319,  // L10N_LBL_DESTINATIONPROFILE
    2,     // options
    0,     // default
    {{266, "NoSet", L::Pjl("\xFF")}, {1417, "PrinterDefault", L::Pjl("\xFE")}}};

constexpr PdEnumFeature gc_dfPaperTypeLink{
    L::NoLanguage(),
    1321,  // L10N_LBL_PAPERTYPELINK
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfUseColorConfigurationSettings{
    L::NoLanguage(),
    1527,  // L10N_LBL_USECOLORCONFIGURATIONSETTINGS
    2,     // options
    1,     // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfToneCurveImage{L::Pjl("TONECURVE2"),
                                            1071,  // L10N_LBL_TONECURVEIMAGE
                                            1,     // options
                                            0,     // default
                                            {{267, "NoSet", L::Pjl("OFF")}}};

constexpr PdEnumFeature gc_dfToneCurveTextGraphics{
    L::Pjl("TONECURVE1"),
    1088,  // L10N_LBL_TONECURVETEXTGRAPHICS
    2,     // options
    0,     // default
    {{1078, "SameAsImage", L::Pjl("_SAMEASIMAGE")}, {268, "NoSet", L::Pjl("OFF")}}};

constexpr PdEnumFeature gc_dfGrayReplacementRgb{L::Pjl("NEUGRAYRGB"),
                                                1521,  // L10N_LBL_GRAYREPLACEMENTRGB
                                                3,     // options
                                                0,     // default
                                                {{1523, "Off", L::Pjl("OFF")},
                                                 {1086, "TextGraphics", L::Pjl("TEXTGRAPHICS")},
                                                 {1525, "All", L::Pjl("ALL")}}};

constexpr PdEnumFeature gc_dfGrayReplacementCmyk{L::Pjl("NEUGRAYCMYK"),
                                                 1522,  // L10N_LBL_GRAYREPLACEMENTCMYK
                                                 3,     // options
                                                 0,     // default
                                                 {{1524, "Off", L::Pjl("OFF")},
                                                  {1087, "TextGraphics", L::Pjl("TEXTGRAPHICS")},
                                                  {1526, "All", L::Pjl("ALL")}}};

constexpr PdEnumFeature gc_dfPureBlack{L::PpdAndPjl("VUPureBlack", "PUREBLACKMODE"),
                                       1284,  // L10N_LBL_PUREBLACK
                                       3,     // options
                                       0,     // default
                                       {{312, "Off", L::PpdAndPjl("None", "0")},
                                        {987, "Text", L::PpdAndPjl("Text", "1")},
                                        {1084, "TextGraphics", L::PpdAndPjl("TextGraphics", "2")}}};

constexpr PdEnumFeature gc_dfBlackOverprint{L::PpdAndPjl("VUBlackOverprint", "BLACKOVERPRINTMODE"),
                                            1285,  // L10N_LBL_BLACKOVERPRINT
                                            2,     // options
                                            0,     // default
                                            {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
                                             {PdNoLabelId, "True", L::PpdAndPjl("True", "TYPE1")}}};

constexpr PdEnumFeature gc_dfSpotColor{L::PpdAndPjl("VUSpotColor", "SPOTCOLORMODE2"),
                                       1280,  // L10N_LBL_SPOTCOLOR
                                       2,     // options
                                       1,     // default
                                       {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
                                        {PdNoLabelId, "True", L::PpdAndPjl("True", "ON")}}};

constexpr PdEnumFeature gc_dfAlternativeColor{
    L::PpdAndPjl("VUAlternativeColor", "REPLACECOLORMODE2"),
    1282,  // L10N_LBL_ALTERNATIVECOLOR
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjl("True", "ON")}}};

constexpr PdEnumFeature gc_dfUseEmbeddedProfileRgb{
    L::Pjl("USERGBEMBEDDEDPROFILE"),
    1528,  // L10N_LBL_USEEMBEDDEDPROFILERGB
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Pjl("OFF")}, {PdNoLabelId, "True", L::Pjl("ON")}}};

constexpr PdEnumFeature gc_dfUseEmbeddedProfileCmyk{
    L::Pjl("USECMYKEMBEDDEDPROFILE"),
    1529,  // L10N_LBL_USEEMBEDDEDPROFILECMYK
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Pjl("OFF")}, {PdNoLabelId, "True", L::Pjl("ON")}}};

constexpr PdEnumFeature gc_dfRGBSimulation{
    L::Pjl("RGBSIMULATION"),
    1304,  // L10N_LBL_RGBSIMULATION
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Pjl("OFF")}, {PdNoLabelId, "True", L::Pjl("ON")}}};

constexpr PdEnumFeature gc_dfPdfxOutputIntent{
    L::PjlForOther("USEPDFXOUTPUTINTENT"),
    1305,  // L10N_LBL_PDFXOUTPUTINTENT
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::PjlForOther("OFF")}, {PdNoLabelId, "True", L::PjlForOther("ON")}}};

constexpr PdStringFeature gc_dfPageSpecificForms{L::PjlForPs("TAVROOVERLAYPAGE"), PdNoLabelId,
                                                 nullptr};

constexpr PdEnumFeature gc_dfPageSpecificFormsResolution{L::NoLanguage(),
                                                         PdNoLabelId,  // no label
                                                         0,            // options
                                                         0,            // default
                                                         {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPageSpecificFormsScreeningMode = gc_dfPageSpecificFormsResolution;

constexpr PdEnumFeature gc_dfPageSpecificFormsColorMode = gc_dfPageSpecificFormsResolution;

constexpr PdEnumFeature gc_dfChapterMode{
    L::Pjl("CHAPTERMODE"),
    951,  // L10N_LBL_CHAPTER
    2,    // options
    0,    // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdStringFeature gc_dfChapterPages{L::NoLanguage(), PdNoLabelId, nullptr};

constexpr PdEnumFeature gc_dfPageSpecificRepeatMode{
    L::NoLanguage(),
    1813,  // L10N_TRAYSPPS_LBL_PAGESPECIFICREPEATMODE
    2,     // options
    0,     // default
    {{1815, "Off", L::NoLanguage()}, {1818, "On", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfPageSpecificRepeatToPage{
    L::Pjl("PERPAGESETPAGEREPEAT"),
    PdNoLabelId,  // no label
    PdPdlFactors(1),
    1,     // unit factor
    1,     // minimum
    9999,  // maximum
    1,     // default
    {},
    PdRangeOptions::Counting(PdNoLabelId, 1, 0, 0)};

constexpr PdStringFeature gc_dfPageSpecificTrays{L::NoLanguage(), PdNoLabelId, nullptr};
