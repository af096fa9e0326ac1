// Colour, colour management and the page-specific settings.

#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"

namespace {
using L = PdPdlLanguages;
}  // namespace

constexpr PdEnumFeature gc_dfColorMode{
    L::PpdAndPjlForOther("VUColorMode", "QRCOLORSELECT"),
    L10N_LBL_COLORMODE,
    3,  // options
    0,  // default
    {{L10N_OPT_COLORMODE_AUTO, "Auto", L::PpdAndPjlForOther("Auto", "AUTOCOLOR")},
     {L10N_OPT_COLORMODE_COLOR, "Color", L::PpdAndPjlForOther("Color", "FULLCOLOR")},
     {L10N_OPT_COLORMODE_GRAYSCALE, "GrayScale", L::PpdAndPjlForOther("GrayScale", "GRAYSCALE")}}};

constexpr PdEnumFeature gc_dfCyanMapping{
    L::Pjl("TWOCLRMAPPINGCOLOR1"),
    L10N_LBL_CYANMAPPING,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Pjl("OFF")}, {PdNoLabelId, "True", L::Pjl("CYAN")}}};

constexpr PdEnumFeature gc_dfMagentaMapping{
    L::Pjl("TWOCLRMAPPINGCOLOR2"),
    L10N_LBL_MAGENTAMAPPING,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Pjl("OFF")}, {PdNoLabelId, "True", L::Pjl("MAGENTA")}}};

constexpr PdEnumFeature gc_dfYellowMapping{
    L::Pjl("TWOCLRMAPPINGCOLOR3"),
    L10N_LBL_YELLOWMAPPING,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Pjl("OFF")}, {PdNoLabelId, "True", L::Pjl("YELLOW")}}};

constexpr PdEnumFeature gc_dfBlackMapping{
    L::Pjl("TWOCLRMAPPINGCOLOR4"),
    L10N_LBL_BLACKMAPPING,
    2,  // options
    0,  // default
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
    L10N_LBL_COMPOSITEOVERPRINT,
    3,  // options
    0,  // default
    {{L10N_OPT_COMPOSITEOVERPRINT_OFF, "Off", L::Pjl("0")},
     {L10N_OPT_COMPOSITEOVERPRINT_SPEED, "Speed", L::Pjl("1")},
     {L10N_OPT_COMPOSITEOVERPRINT_QUALITY, "Quality", L::Pjl("2")}}};

constexpr PdEnumFeature gc_dfSeparation{
    L::PpdAndPjlForOther("VUCmykSeparation", "CMYKSEPARATION"),
    L10N_LBL_SEPARATION,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfColorPatch{
    L::Ppd("VUCbColorBar"),
    L10N_LBL_COLORPATCH,
    6,  // options
    0,  // default
    {{L10N_OPT_COLORPATCH_OFF, "Off", L::Ppd("None")},
     {L10N_OPT_COLORPATCH_LEFT, "Left", L::Ppd("Left")},
     {L10N_OPT_COLORPATCH_TOP, "Top", L::Ppd("Top")},
     {L10N_OPT_COLORPATCH_RIGHT, "Right", L::Ppd("Right")},
     {L10N_OPT_COLORPATCH_BOTTOM, "Bottom", L::Ppd("Bottom")},
     {L10N_OPT_COLORPATCH_CONTROLLERDEFAULT, "ControllerDefault", L::Ppd("ControllerDefault")}}};

constexpr PdEnumFeature gc_dfJobInfo{
    L::Ppd("VUCbJobInfoPrint"),
    L10N_LBL_JOBINFO,
    6,  // options
    0,  // default
    {{L10N_OPT_JOBINFO_OFF, "Off", L::Ppd("None")},
     {L10N_OPT_JOBINFO_LEFT, "Left", L::Ppd("Left")},
     {L10N_OPT_JOBINFO_TOP, "Top", L::Ppd("Top")},
     {L10N_OPT_JOBINFO_RIGHT, "Right", L::Ppd("Right")},
     {L10N_OPT_JOBINFO_BOTTOM, "Bottom", L::Ppd("Bottom")},
     {L10N_OPT_JOBINFO_CONTROLLERDEFAULT, "ControllerDefault", L::Ppd("ControllerDefault")}}};

constexpr PdRangeFeature<unsigned int> gc_dfNumLines{
    L::Ppd("VUCbJobInfoLines"),
    L10N_LBL_NUMLINES,
    PdPdlFactors(1),
    1,  // unit factor
    1,  // minimum
    5,  // maximum
    3,  // default
    {"1", "2", "3", "4", "5"},
    PdRangeOptions::Counting(L10N_LBL_NUMLINESUNIT, 1, 0, 0)};

constexpr PdRangeFeature<unsigned int> gc_dfJobCharSize{
    L::Ppd("VUCbJobCharSize"),
    L10N_LBL_JOBCHARSIZE,
    PdPdlFactors(1),
    1,   // unit factor
    4,   // minimum
    36,  // maximum
    7,   // default
    {"4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14",
     "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25",
     "26", "27", "28", "29", "30", "31", "32", "33", "34", "35", "36"},
    PdRangeOptions::Counting(L10N_LBL_JOBCHARSIZEUNIT, 1, 0, 0)};

constexpr PdEnumFeature gc_dfBackgroundTransparency{
    L::Ppd("VUCbSwDisableBackground"),
    L10N_LBL_BACKGROUNDTRANSPARENCY,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIDateTime{
    L::Ppd("VUCbSwRipDate"),
    L10N_LBL_PIDATETIME,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIJobName{
    L::Ppd("VUCbSwJobName"),
    L10N_LBL_PIJOBNAME,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIUserName{
    L::Ppd("VUCbSwUserName"),
    L10N_LBL_PIUSERNAME,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPILastCalDate{
    L::Ppd("VUCbSwCalibrationDate"),
    L10N_LBL_PILASTCALDATE,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIPrinterAndDeviceName{
    L::NoLanguage(),
    L10N_LBL_PIPRINTERNAME,
    2,  // options
    0,  // default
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
    L10N_LBL_PIRGBPROCESS,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPICMYKProcess{
    L::Ppd("VUCbSwCmykConversion"),
    L10N_LBL_PICMYKPROCESS,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIToneCurve{
    L::Ppd("VUCbSwToneCurve"),
    L10N_LBL_PITONECURVE,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPISpotColor{
    L::Ppd("VUCbSwSpotColor"),
    L10N_LBL_PISPOTCOLOR,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIAltColor{
    L::Ppd("VUCbSwAlternativeColor"),
    L10N_LBL_PIALTCOLOR,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIPureBlack{
    L::Ppd("VUCbSwPureBlack"),
    L10N_LBL_PIPUREBLACK,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIBlackOverprint{
    L::Ppd("VUCbSwBlackOverprint"),
    L10N_LBL_PIBLACKOVERPRINT,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIRomVersion{
    L::Ppd("VUCbSwRomVersion"),
    L10N_LBL_PIROMVERSION,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIScreen{
    L::Ppd("VUCbSwScreen"),
    L10N_LBL_PISCREEN,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPITonerSave{
    L::Ppd("VUCbSwTonerSave"),
    L10N_LBL_PITONERSAVE,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

constexpr PdEnumFeature gc_dfPIDocumentId{
    L::NoLanguage(),
    L10N_LBL_PIDOCUMENTID,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfPIPdfCreationDate{
    L::NoLanguage(),
    L10N_LBL_PIPDFCREATIONDATE,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdStringFeature gc_dfPIComment{L::Pjl("JOBCOMMENT"), L10N_LBL_PICOMMENT, nullptr};

constexpr PdEnumFeature gc_dfColorManagement{
    L::NoLanguage(),
    L10N_LBL_COLORMANAGEMENT,
    2,  // options
    0,  // default
    {{L10N_OPT_COLORMANAGEMENT_BYPROFILE, "ByProfile", L::NoLanguage()},
     {L10N_OPT_COLORMANAGEMENT_MANUAL, "Manual", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfColorConfigurationPresets{
    L::NoLanguage(),
    L10N_LBL_COLORCONFIGURATION,
    2,  // options
    1,  // default
    {{L10N_OPT_COLORCONFIGURATION_NOSET, "NoSet", L::Pjl("OFF")},
     {L10N_OPT_COLORCONFIGURATION_PRINTERDEFAULT, "PrinterDefault", L::Pjl("DEVICE")}}};

constexpr PdEnumFeature gc_dfRGBConversion{
    L::NoLanguage(),
    L10N_LBL_RGBPROFILE,
    3,  // options
    0,  // default
    {{L10N_OPT_RGBPROFILE_OFF, "Off", L::NoLanguage()},
     {L10N_OPT_RGBPROFILE_DEVICELINK, "DeviceLink", L::NoLanguage()},
     {L10N_OPT_RGBPROFILE_SOURCE, "Source", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfRGBDeviceLinkProfileImage{
    L::NoLanguage(),
    L10N_LBL_RGBDEVICELINKPROFILEIMAGE,
    2,  // options
    0,  // default
    {{L10N_OPT_RGBDEVICELINKPROFILEIMAGE_NOSET, "NoSet", L::Pjl("OFF")},
     {L10N_OPT_RGBDEVICELINKPROFILEIMAGE_PRINTERDEFAULT, "PrinterDefault", L::Pjl("DEVICE")}}};

constexpr PdEnumFeature gc_dfRGBDeviceLinkProfileGraphics{
    L::NoLanguage(),
    L10N_LBL_RGBDEVICELINKPROFILEGRAPHICS,
    2,  // options
    0,  // default
    {{L10N_OPT_RGBDEVICELINKPROFILEGRAPHICS_NOSET, "NoSet", L::Pjl("OFF")},
     {L10N_OPT_RGBDEVICELINKPROFILEGRAPHICS_PRINTERDEFAULT, "PrinterDefault", L::Pjl("DEVICE")}}};

constexpr PdEnumFeature gc_dfRGBDeviceLinkProfileText{
    L::NoLanguage(),
    L10N_LBL_RGBDEVICELINKPROFILETEXT,
    2,  // options
    0,  // default
    {{L10N_OPT_RGBDEVICELINKPROFILETEXT_NOSET, "NoSet", L::Pjl("OFF")},
     {L10N_OPT_RGBDEVICELINKPROFILETEXT_PRINTERDEFAULT, "PrinterDefault", L::Pjl("DEVICE")}}};

constexpr PdEnumFeature gc_dfRGBSourceProfile{
    L::NoLanguage(),
    L10N_LBL_RGBSOURCEPROFILE,
    2,  // options
    0,  // default
    {{L10N_OPT_RGBSOURCEPROFILE_NOSET, "NoSet", L::Pjl("")},
     {L10N_OPT_RGBSOURCEPROFILE_PRINTERDEFAULT, "PrinterDefault", L::Pjl("DEVICE")}}};

constexpr PdEnumFeature gc_dfRGBRenderingIntentImage{
    L::NoLanguage(),
    L10N_LBL_RENDERINGINTENTIMAGE,
    3,  // options
    0,  // default
    {{L10N_OPT_RENDERINGINTENTIMAGE_NONE, "None", L::NoLanguage()},
     {L10N_OPT_RENDERINGINTENTIMAGE_PERCEPTUAL, "Perceptual", L::NoLanguage()},
     {L10N_OPT_RENDERINGINTENTIMAGE_SATURATION, "Saturation", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfRGBRenderingIntentGraphics{
    L::NoLanguage(),
    L10N_LBL_RENDERINGINTENTGRAPHICS,
    3,  // options
    0,  // default
    {{L10N_OPT_RENDERINGINTENTGRAPHICS_NONE, "None", L::NoLanguage()},
     {L10N_OPT_RENDERINGINTENTGRAPHICS_PERCEPTUAL, "Perceptual", L::NoLanguage()},
     {L10N_OPT_RENDERINGINTENTGRAPHICS_SATURATION, "Saturation", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfRGBRenderingIntentText{
    L::NoLanguage(),
    L10N_LBL_RENDERINGINTENTTEXT,
    3,  // options
    0,  // default
    {{L10N_OPT_RENDERINGINTENTTEXT_NONE, "None", L::NoLanguage()},
     {L10N_OPT_RENDERINGINTENTTEXT_PERCEPTUAL, "Perceptual", L::NoLanguage()},
     {L10N_OPT_RENDERINGINTENTTEXT_SATURATION, "Saturation", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfCMYKConversion{
    L::NoLanguage(),
    L10N_LBL_CMYKPROFILE,
    3,  // options
    0,  // default
    {{L10N_OPT_CMYKCONVERSION_OFF, "Off", L::NoLanguage()},
     {L10N_OPT_CMYKPROFILE_DEVICELINK, "DeviceLink", L::NoLanguage()},
     {L10N_OPT_CMYKCONVERSION_SIMULATION, "Simulation", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfCMYKDeviceLinkProfileImage{
    L::NoLanguage(),
    L10N_LBL_CMYKDEVICELINKPROFILEIMAGE,
    2,  // options
    0,  // default
    {{L10N_OPT_CMYKDEVICELINKPROFILEIMAGE_NOSET, "NoSet", L::Pjl("OFF")},
     {L10N_OPT_CMYKDEVICELINKPROFILEIMAGE_PRINTERDEFAULT, "PrinterDefault", L::Pjl("DEVICE")}}};

constexpr PdEnumFeature gc_dfCMYKDeviceLinkProfileGraphics{
    L::NoLanguage(),
    L10N_LBL_CMYKDEVICELINKPROFILEGRAPHICS,
    2,  // options
    0,  // default
    {{L10N_OPT_CMYKDEVICELINKPROFILEGRAPHICS_NOSET, "NoSet", L::Pjl("OFF")},
     {L10N_OPT_CMYKDEVICELINKPROFILEGRAPHICS_PRINTERDEFAULT, "PrinterDefault", L::Pjl("DEVICE")}}};

constexpr PdEnumFeature gc_dfCMYKDeviceLinkProfileText{
    L::NoLanguage(),
    L10N_LBL_CMYKDEVICELINKPROFILETEXT,
    2,  // options
    0,  // default
    {{L10N_OPT_CMYKDEVICELINKPROFILETEXT_NOSET, "NoSet", L::Pjl("OFF")},
     {L10N_OPT_CMYKDEVICELINKPROFILETEXT_PRINTERDEFAULT, "PrinterDefault", L::Pjl("DEVICE")}}};

constexpr PdEnumFeature gc_dfCMYKSimulationProfile{
    L::NoLanguage(),
    L10N_LBL_CMYKSIMULATIONPROFILE,
    2,  // options
    0,  // default
    {{L10N_OPT_CMYKSIMULATIONPROFILE_NOSET, "NoSet", L::Pjl("None")},
     {L10N_OPT_CMYKSIMULATIONPROFILE_PRINTERDEFAULT, "PrinterDefault", L::Pjl("DEVICE")}}};

constexpr PdEnumFeature gc_dfPaperSimulation{
    L::NoLanguage(),
    L10N_LBL_PAPERSIMULATION,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfDestinationProfile{
    L::NoLanguage(),
    L10N_LBL_DESTINATIONPROFILE,
    2,  // options
    0,  // default
    {{L10N_OPT_DESTINATIONPROFILE_NOSET, "NoSet", L::Pjl("\xFF")},
     {L10N_OPT_DESTINATIONPROFILE_PRINTERDEFAULT, "PrinterDefault", L::Pjl("\xFE")}}};

constexpr PdEnumFeature gc_dfPaperTypeLink{
    L::NoLanguage(),
    L10N_LBL_PAPERTYPELINK,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfUseColorConfigurationSettings{
    L::NoLanguage(),
    L10N_LBL_USECOLORCONFIGURATIONSETTINGS,
    2,  // options
    1,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfToneCurveImage{
    L::Pjl("TONECURVE2"),
    L10N_LBL_TONECURVEIMAGE,
    1,  // options
    0,  // default
    {{L10N_OPT_TONECURVEIMAGE_NOSET, "NoSet", L::Pjl("OFF")}}};

constexpr PdEnumFeature gc_dfToneCurveTextGraphics{
    L::Pjl("TONECURVE1"),
    L10N_LBL_TONECURVETEXTGRAPHICS,
    2,  // options
    0,  // default
    {{L10N_OPT_TONECURVETEXTGRAPHICS_SAMEASIMAGE, "SameAsImage", L::Pjl("_SAMEASIMAGE")},
     {L10N_OPT_TONECURVETEXTGRAPHICS_NOSET, "NoSet", L::Pjl("OFF")}}};

constexpr PdEnumFeature gc_dfGrayReplacementRgb{
    L::Pjl("NEUGRAYRGB"),
    L10N_LBL_GRAYREPLACEMENTRGB,
    3,  // options
    0,  // default
    {{L10N_OPT_GRAYREPLACEMENTRGB_OFF, "Off", L::Pjl("OFF")},
     {L10N_OPT_GRAYREPLACEMENTRGB_TEXTGRAPHICS, "TextGraphics", L::Pjl("TEXTGRAPHICS")},
     {L10N_OPT_GRAYREPLACEMENTRGB_ALL, "All", L::Pjl("ALL")}}};

constexpr PdEnumFeature gc_dfGrayReplacementCmyk{
    L::Pjl("NEUGRAYCMYK"),
    L10N_LBL_GRAYREPLACEMENTCMYK,
    3,  // options
    0,  // default
    {{L10N_OPT_GRAYREPLACEMENTCMYK_OFF, "Off", L::Pjl("OFF")},
     {L10N_OPT_GRAYREPLACEMENTCMYK_TEXTGRAPHICS, "TextGraphics", L::Pjl("TEXTGRAPHICS")},
     {L10N_OPT_GRAYREPLACEMENTCMYK_ALL, "All", L::Pjl("ALL")}}};

constexpr PdEnumFeature gc_dfPureBlack{
    L::PpdAndPjl("VUPureBlack", "PUREBLACKMODE"),
    L10N_LBL_PUREBLACK,
    3,  // options
    0,  // default
    {{L10N_OPT_PUREBLACK_OFF, "Off", L::PpdAndPjl("None", "0")},
     {L10N_OPT_PUREBLACK_TEXT, "Text", L::PpdAndPjl("Text", "1")},
     {L10N_OPT_PUREBLACK_TEXTGRAPHICS, "TextGraphics", L::PpdAndPjl("TextGraphics", "2")}}};

constexpr PdEnumFeature gc_dfBlackOverprint{L::PpdAndPjl("VUBlackOverprint", "BLACKOVERPRINTMODE"),
                                            L10N_LBL_BLACKOVERPRINT,
                                            2,  // options
                                            0,  // default
                                            {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
                                             {PdNoLabelId, "True", L::PpdAndPjl("True", "TYPE1")}}};

constexpr PdEnumFeature gc_dfSpotColor{L::PpdAndPjl("VUSpotColor", "SPOTCOLORMODE2"),
                                       L10N_LBL_SPOTCOLOR,
                                       2,  // options
                                       1,  // default
                                       {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
                                        {PdNoLabelId, "True", L::PpdAndPjl("True", "ON")}}};

constexpr PdEnumFeature gc_dfAlternativeColor{
    L::PpdAndPjl("VUAlternativeColor", "REPLACECOLORMODE2"),
    L10N_LBL_ALTERNATIVECOLOR,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::PpdAndPjl("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjl("True", "ON")}}};

constexpr PdEnumFeature gc_dfUseEmbeddedProfileRgb{
    L::Pjl("USERGBEMBEDDEDPROFILE"),
    L10N_LBL_USEEMBEDDEDPROFILERGB,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Pjl("OFF")}, {PdNoLabelId, "True", L::Pjl("ON")}}};

constexpr PdEnumFeature gc_dfUseEmbeddedProfileCmyk{
    L::Pjl("USECMYKEMBEDDEDPROFILE"),
    L10N_LBL_USEEMBEDDEDPROFILECMYK,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Pjl("OFF")}, {PdNoLabelId, "True", L::Pjl("ON")}}};

constexpr PdEnumFeature gc_dfRGBSimulation{
    L::Pjl("RGBSIMULATION"),
    L10N_LBL_RGBSIMULATION,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Pjl("OFF")}, {PdNoLabelId, "True", L::Pjl("ON")}}};

constexpr PdEnumFeature gc_dfPdfxOutputIntent{
    L::PjlForOther("USEPDFXOUTPUTINTENT"),
    L10N_LBL_PDFXOUTPUTINTENT,
    2,  // options
    0,  // default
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
    L10N_LBL_CHAPTER,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdStringFeature gc_dfChapterPages{L::NoLanguage(), PdNoLabelId, nullptr};

constexpr PdEnumFeature gc_dfPageSpecificRepeatMode{
    L::NoLanguage(),
    L10N_TRAYSPPS_LBL_PAGESPECIFICREPEATMODE,
    2,  // options
    0,  // default
    {{L10N_OPT_PAGESPECIFICREPEATMODE_OFF, "Off", L::NoLanguage()},
     {L10N_OPT_PAGESPECIFICREPEATMODE_ON, "On", L::NoLanguage()}}};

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
