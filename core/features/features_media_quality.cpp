// Tray media, output bin, resolution, screening and image quality.

#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"

namespace {
using L = PdPdlLanguages;

// A definition that lists the same options as another one.
constexpr PdEnumFeature WithOptionsOf(PdEnumFeature const& other, PdPdlLanguages entries,
                                      std::uint64_t labelId, std::uint8_t defaultOption) {
    PdEnumFeature feature = other;
    feature.entries = entries;
    feature.labelId = labelId;
    feature.defaultOption = defaultOption;
    return feature;
}
}  // namespace

constexpr PdEnumFeature gc_dfMediaTypeAuto{
    L::PpdAndPjlForOther("VUMediaType", "MEDIATYPE"),
    PdNoLabelId,  // no label
    9,            // options
    0,            // default
    {{L10N_OPT_MEDIATYPE_NOSET, "NoSet", L::PpdAndPjlForOther("NoSet", "NOSET")},
     {L10N_OPT_MEDIATYPE_PLAIN, "Plain", L::PpdAndPjlForOther("Plain", "PAPER")},
     {L10N_OPT_MEDIATYPE_COLORCOPY, "ColorCopy", L::PpdAndPjlForOther("Color", "COLORCOPY")},
     {L10N_OPT_MEDIATYPE_FINE, "Fine", L::PpdAndPjlForOther("Fine", "BOND")},
     {L10N_OPT_MEDIATYPE_GLOSSLASER, "GlossLaser",
      L::PpdAndPjlForOther("CoatedGL", "COATEDGLOSSYLASER")},
     {L10N_OPT_MEDIATYPE_MATTELASER, "MatteLaser",
      L::PpdAndPjlForOther("CoatedML", "COATEDMATTELASER")},
     {L10N_OPT_MEDIATYPE_GLOSSOFFSET, "GlossOffset",
      L::PpdAndPjlForOther("CoatedGO", "COATEDGLOSSYOFFSET")},
     {L10N_OPT_MEDIATYPE_MATTEOFFSET, "MatteOffset",
      L::PpdAndPjlForOther("CoatedMO", "COATEDMATTEOFFSET")},
     {L10N_OPT_MEDIATYPE_ENVELOPE, "Envelope", L::PpdAndPjlForOther("Envelope", "ENVELOPE")}}};

constexpr PdEnumFeature gc_dfMediaTypeTray1{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    9,            // options
    0,            // default
    {{L10N_OPT_MEDIATYPE_NOSET, "NoSet", L::PsAndPjlForOther("NoSet", "NOSET")},
     {L10N_OPT_MEDIATYPE_PLAIN, "Plain", L::PsAndPjlForOther("Plain", "PAPER")},
     {L10N_OPT_MEDIATYPE_COLORCOPY, "ColorCopy", L::PsAndPjlForOther("Color", "COLORCOPY")},
     {L10N_OPT_MEDIATYPE_FINE, "Fine", L::PsAndPjlForOther("Fine", "BOND")},
     {L10N_OPT_MEDIATYPE_GLOSSLASER, "GlossLaser",
      L::PsAndPjlForOther("CoatedGL", "COATEDGLOSSYLASER")},
     {L10N_OPT_MEDIATYPE_MATTELASER, "MatteLaser",
      L::PsAndPjlForOther("CoatedML", "COATEDMATTELASER")},
     {L10N_OPT_MEDIATYPE_GLOSSOFFSET, "GlossOffset",
      L::PsAndPjlForOther("CoatedGO", "COATEDGLOSSYOFFSET")},
     {L10N_OPT_MEDIATYPE_MATTEOFFSET, "MatteOffset",
      L::PsAndPjlForOther("CoatedMO", "COATEDMATTEOFFSET")},
     {L10N_OPT_MEDIATYPE_ENVELOPE, "Envelope", L::PsAndPjlForOther("Envelope", "ENVELOPE")}}};

constexpr PdEnumFeature gc_dfMediaTypeTray2 = gc_dfMediaTypeTray1;

constexpr PdEnumFeature gc_dfMediaTypeTray3 = gc_dfMediaTypeTray1;

constexpr PdEnumFeature gc_dfMediaTypeTray4 = gc_dfMediaTypeTray1;

constexpr PdEnumFeature gc_dfMediaTypeTray5 = gc_dfMediaTypeTray1;

constexpr PdEnumFeature gc_dfMediaTypePITray1 = gc_dfMediaTypeTray1;

constexpr PdEnumFeature gc_dfMediaTypePITray2 = gc_dfMediaTypeTray1;

constexpr PdEnumFeature gc_dfMediaTypeMBT = gc_dfMediaTypeTray1;

constexpr PdEnumFeature gc_dfMediaWeightAuto{
    L::PpdAndPjlForOther("VUMediaWeight", "MEDIAWEIGHT"),
    PdNoLabelId,  // no label
    11,           // options
    0,            // default
    {{L10N_OPT_MEDIAWEIGHT_NOSET_GM2, "NoSet", L::PpdAndPjlForOther("NoSet", "NOSET")},
     {L10N_OPT_MEDIAWEIGHT_NORMAL_GM2, "Normal", L::PpdAndPjlForOther("Normal", "NORMAL")},
     {L10N_OPT_MEDIAWEIGHT_THICK_GM2, "Thick", L::PpdAndPjlForOther("Thick", "THICK")},
     {L10N_OPT_MEDIAWEIGHT_THICK2_GM2, "Thick2", L::PpdAndPjlForOther("Thick2", "THICK2")},
     {L10N_OPT_MEDIAWEIGHT_THICK3_GM2, "Thick3", L::PpdAndPjlForOther("Thick3", "THICK3")},
     {L10N_OPT_MEDIAWEIGHT_THICK4_GM2, "Thick4", L::PpdAndPjlForOther("Thick4", "THICK4")},
     {L10N_OPT_MEDIAWEIGHT_THICK5_GM2, "Thick5", L::PpdAndPjlForOther("Thick5", "THICK5")},
     {L10N_OPT_MEDIAWEIGHT_THICK6_GM2, "Thick6", L::PpdAndPjlForOther("Thick6", "THICK6")},
     {L10N_OPT_MEDIAWEIGHT_THICK7_GM2, "Thick7", L::PpdAndPjlForOther("Thick7", "THICK7")},
     {L10N_OPT_MEDIAWEIGHT_THICK8_GM2, "Thick8", L::PpdAndPjlForOther("Thick8", "THICK8")},
     {L10N_OPT_MEDIAWEIGHT_THICK9_GM2, "Thick9", L::PpdAndPjlForOther("Thick9", "THICK9")}}};

constexpr PdEnumFeature gc_dfMediaWeightTray1{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    11,           // options
    0,            // default
    {{L10N_OPT_MEDIAWEIGHT_NOSET_GM2, "NoSet", L::Ps("NoSet")},
     {L10N_OPT_MEDIAWEIGHT_NORMAL_GM2, "Normal", L::Ps("Normal")},
     {L10N_OPT_MEDIAWEIGHT_THICK_GM2, "Thick", L::Ps("Thick")},
     {L10N_OPT_MEDIAWEIGHT_THICK2_GM2, "Thick2", L::Ps("Thick2")},
     {L10N_OPT_MEDIAWEIGHT_THICK3_GM2, "Thick3", L::Ps("Thick3")},
     {L10N_OPT_MEDIAWEIGHT_THICK4_GM2, "Thick4", L::Ps("Thick4")},
     {L10N_OPT_MEDIAWEIGHT_THICK5_GM2, "Thick5", L::Ps("Thick5")},
     {L10N_OPT_MEDIAWEIGHT_THICK6_GM2, "Thick6", L::Ps("Thick6")},
     {L10N_OPT_MEDIAWEIGHT_THICK7_GM2, "Thick7", L::Ps("Thick7")},
     {L10N_OPT_MEDIAWEIGHT_THICK8_GM2, "Thick8", L::Ps("Thick8")},
     {L10N_OPT_MEDIAWEIGHT_THICK9_GM2, "Thick9", L::Ps("Thick9")}}};

constexpr PdEnumFeature gc_dfMediaWeightTray2 = gc_dfMediaWeightTray1;

constexpr PdEnumFeature gc_dfMediaWeightTray3 = gc_dfMediaWeightTray1;

constexpr PdEnumFeature gc_dfMediaWeightTray4 = gc_dfMediaWeightTray1;

constexpr PdEnumFeature gc_dfMediaWeightTray5 = gc_dfMediaWeightTray1;

constexpr PdEnumFeature gc_dfMediaWeightPITray1 = gc_dfMediaWeightTray1;

constexpr PdEnumFeature gc_dfMediaWeightPITray2 = gc_dfMediaWeightTray1;

constexpr PdEnumFeature gc_dfMediaWeightMBT = gc_dfMediaWeightTray1;

constexpr PdEnumFeature gc_dfMediaColorAuto{
    L::PpdAndPjlForOther("VUMediaColor", "MEDIACOLOR"),
    PdNoLabelId,  // no label
    14,           // options
    0,            // default
    {{L10N_OPT_MEDIACOLOR_NOSET, "NoSet", L::PpdAndPjlForOther("NoSet", "NOSET")},
     {L10N_OPT_MEDIACOLOR_WHITE, "White", L::PpdAndPjlForOther("White", "WHITE")},
     {L10N_OPT_MEDIACOLOR_1, "Blue", L::PpdAndPjlForOther("Blue", "BLUE")},
     {L10N_OPT_MEDIACOLOR_2, "Goldenrod", L::PpdAndPjlForOther("Goldenrod", "GOLDENROD")},
     {L10N_OPT_MEDIACOLOR_3, "Gray", L::PpdAndPjlForOther("Gray", "GRAY")},
     {L10N_OPT_MEDIACOLOR_4, "Green", L::PpdAndPjlForOther("Green", "GREEN")},
     {L10N_OPT_MEDIACOLOR_5, "Ivory", L::PpdAndPjlForOther("Ivory", "IVORY")},
     {L10N_OPT_MEDIACOLOR_6, "Orange", L::PpdAndPjlForOther("Orange", "ORANGE")},
     {L10N_OPT_MEDIACOLOR_7, "Pink", L::PpdAndPjlForOther("Pink", "PINK")},
     {L10N_OPT_MEDIACOLOR_8, "Red", L::PpdAndPjlForOther("Red", "RED")},
     {L10N_OPT_MEDIACOLOR_9, "Yellow", L::PpdAndPjlForOther("Yellow", "YELLOW")},
     {L10N_OPT_MEDIACOLOR_10, "Cream", L::PpdAndPjlForOther("Cream", "CREAM")},
     {L10N_OPT_MEDIACOLOR_NOTWHITE, "NotWhite", L::PpdAndPjlForOther("NotWhite", "OTHER")},
     {L10N_OPT_MEDIACOLOR_CUSTOM, "Custom", L::PpdAndPjlForOther("Custom", "USERDEFINE")}}};

constexpr PdEnumFeature gc_dfMediaColorTray1{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    14,           // options
    0,            // default
    {{L10N_OPT_MEDIACOLOR_NOSET, "NoSet", L::Ps("NoSet")},
     {L10N_OPT_MEDIACOLOR_WHITE, "White", L::Ps("White")},
     {L10N_OPT_MEDIACOLOR_1, "Blue", L::Ps("Blue")},
     {L10N_OPT_MEDIACOLOR_2, "Goldenrod", L::Ps("Goldenrod")},
     {L10N_OPT_MEDIACOLOR_3, "Gray", L::Ps("Gray")},
     {L10N_OPT_MEDIACOLOR_4, "Green", L::Ps("Green")},
     {L10N_OPT_MEDIACOLOR_5, "Ivory", L::Ps("Ivory")},
     {L10N_OPT_MEDIACOLOR_6, "Orange", L::Ps("Orange")},
     {L10N_OPT_MEDIACOLOR_7, "Pink", L::Ps("Pink")},
     {L10N_OPT_MEDIACOLOR_8, "Red", L::Ps("Red")},
     {L10N_OPT_MEDIACOLOR_9, "Yellow", L::Ps("Yellow")},
     {L10N_OPT_MEDIACOLOR_10, "Cream", L::Ps("Cream")},
     {L10N_OPT_MEDIACOLOR_NOTWHITE, "NotWhite", L::Ps("NotWhite")},
     {L10N_OPT_MEDIACOLOR_CUSTOM, "Custom", L::Ps("Custom")}}};

constexpr PdEnumFeature gc_dfMediaColorTray2 = gc_dfMediaColorTray1;

constexpr PdEnumFeature gc_dfMediaColorTray3 = gc_dfMediaColorTray1;

constexpr PdEnumFeature gc_dfMediaColorTray4 = gc_dfMediaColorTray1;

constexpr PdEnumFeature gc_dfMediaColorTray5 = gc_dfMediaColorTray1;

constexpr PdEnumFeature gc_dfMediaColorPITray1 = gc_dfMediaColorTray1;

constexpr PdEnumFeature gc_dfMediaColorPITray2 = gc_dfMediaColorTray1;

constexpr PdEnumFeature gc_dfMediaColorMBT = gc_dfMediaColorTray1;

constexpr PdStringFeature gc_dfCustomMediaColorNameAuto{L::Pjl("MEDIACOLORNAME"), PdNoLabelId,
                                                        nullptr};

constexpr PdStringFeature gc_dfCustomMediaColorNameTray1 = gc_dfCustomMediaColorNameAuto;

constexpr PdStringFeature gc_dfCustomMediaColorNameTray2 = gc_dfCustomMediaColorNameAuto;

constexpr PdStringFeature gc_dfCustomMediaColorNameTray3 = gc_dfCustomMediaColorNameAuto;

constexpr PdStringFeature gc_dfCustomMediaColorNameTray4 = gc_dfCustomMediaColorNameAuto;

constexpr PdStringFeature gc_dfCustomMediaColorNameTray5 = gc_dfCustomMediaColorNameAuto;

constexpr PdStringFeature gc_dfCustomMediaColorNamePITray1 = gc_dfCustomMediaColorNameAuto;

constexpr PdStringFeature gc_dfCustomMediaColorNamePITray2 = gc_dfCustomMediaColorNameAuto;

constexpr PdStringFeature gc_dfCustomMediaColorNameMBT = gc_dfCustomMediaColorNameAuto;

constexpr PdEnumFeature gc_dfMediaPrepunchedAuto{
    L::PpdAndPjlForOther("VUMediaPrepunched", "MEDIAPREPUNCHED"),
    PdNoLabelId,  // no label
    2,            // options
    0,            // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfMediaPrepunchedTray1{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    2,            // options
    0,            // default
    {{PdNoLabelId, "False", L::Ps("false")}, {PdNoLabelId, "True", L::Ps("true")}}};

constexpr PdEnumFeature gc_dfMediaPrepunchedTray2 = gc_dfMediaPrepunchedTray1;

constexpr PdEnumFeature gc_dfMediaPrepunchedTray3 = gc_dfMediaPrepunchedTray1;

constexpr PdEnumFeature gc_dfMediaPrepunchedTray4 = gc_dfMediaPrepunchedTray1;

constexpr PdEnumFeature gc_dfMediaPrepunchedTray5 = gc_dfMediaPrepunchedTray1;

constexpr PdEnumFeature gc_dfMediaPrepunchedPITray1 = gc_dfMediaPrepunchedTray1;

constexpr PdEnumFeature gc_dfMediaPrepunchedPITray2 = gc_dfMediaPrepunchedTray1;

constexpr PdEnumFeature gc_dfMediaPrepunchedMBT = gc_dfMediaPrepunchedTray1;

constexpr PdEnumFeature gc_dfWeightUnitAuto{
    L::Pjl("MEDIAWEIGHTUNIT"),
    L10N_LBL_WEIGHTUNIT,
    11,  // options
    0,   // default
    {{L10N_OPT_WEIGHTUNIT_GM2, "gm2", L::Pjl("GM2")},
     {L10N_OPT_WEIGHTUNIT_KG1, "kg1", L::Pjl("DUODECIMOKG")},
     {L10N_OPT_WEIGHTUNIT_KG2, "kg2", L::Pjl("ABOOKKG")},
     {L10N_OPT_WEIGHTUNIT_KG3, "kg3", L::Pjl("BBOOKKG")},
     {L10N_OPT_WEIGHTUNIT_KG4, "kg4", L::Pjl("OCTAVOKG")},
     {L10N_OPT_WEIGHTUNIT_LB1, "lb1", L::Pjl("LBBOND")},
     {L10N_OPT_WEIGHTUNIT_LB2, "lb2", L::Pjl("LBBOOK")},
     {L10N_OPT_WEIGHTUNIT_LB3, "lb3", L::Pjl("LBBRISTOL")},
     {L10N_OPT_WEIGHTUNIT_LB4, "lb4", L::Pjl("LBCOVER")},
     {L10N_OPT_WEIGHTUNIT_LB5, "lb5", L::Pjl("LBINDEX")},
     {L10N_OPT_WEIGHTUNIT_LB6, "lb6", L::Pjl("LBTAG")}}};

constexpr PdEnumFeature gc_dfWeightUnitTray1{L::NoLanguage(),
                                             L10N_LBL_WEIGHTUNIT,
                                             11,  // options
                                             0,   // default
                                             {{L10N_OPT_WEIGHTUNIT_GM2, "gm2", L::NoLanguage()},
                                              {L10N_OPT_WEIGHTUNIT_KG1, "kg1", L::NoLanguage()},
                                              {L10N_OPT_WEIGHTUNIT_KG2, "kg2", L::NoLanguage()},
                                              {L10N_OPT_WEIGHTUNIT_KG3, "kg3", L::NoLanguage()},
                                              {L10N_OPT_WEIGHTUNIT_KG4, "kg4", L::NoLanguage()},
                                              {L10N_OPT_WEIGHTUNIT_LB1, "lb1", L::NoLanguage()},
                                              {L10N_OPT_WEIGHTUNIT_LB2, "lb2", L::NoLanguage()},
                                              {L10N_OPT_WEIGHTUNIT_LB3, "lb3", L::NoLanguage()},
                                              {L10N_OPT_WEIGHTUNIT_LB4, "lb4", L::NoLanguage()},
                                              {L10N_OPT_WEIGHTUNIT_LB5, "lb5", L::NoLanguage()},
                                              {L10N_OPT_WEIGHTUNIT_LB6, "lb6", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfWeightUnitTray2 = gc_dfWeightUnitTray1;

constexpr PdEnumFeature gc_dfWeightUnitTray3 = gc_dfWeightUnitTray1;

constexpr PdEnumFeature gc_dfWeightUnitTray4 = gc_dfWeightUnitTray1;

constexpr PdEnumFeature gc_dfWeightUnitTray5 = gc_dfWeightUnitTray1;

constexpr PdEnumFeature gc_dfWeightUnitPITray1 = gc_dfWeightUnitTray1;

constexpr PdEnumFeature gc_dfWeightUnitPITray2 = gc_dfWeightUnitTray1;

constexpr PdEnumFeature gc_dfWeightUnitMBT = gc_dfWeightUnitTray1;

constexpr PdEnumFeature gc_dfOutputBin{
    L::PpdAndPjlForOther("OutputBin", "OUTBIN"),
    L10N_LBL_OUTPUTBIN,
    13,  // options
    0,   // default
    {{L10N_OPT_OUTPUTBIN_AUTO, "Auto", L::PpdAndPjlForOther("Auto", "DEFAULT")},
     {L10N_OPT_OUTPUTBIN_STACKERAUTO, "StackerAuto", L::PpdAndPjlForOther("StackerAuto", "BIN9")},
     {L10N_OPT_OUTPUTBIN_STACKER1MAIN, "Stacker1Main",
      L::PpdAndPjlForOther("Stacker1Main", "BIN10")},
     {L10N_OPT_OUTPUTBIN_STACKER1SUB, "Stacker1Sub", L::PpdAndPjlForOther("Stacker1Sub", "BIN11")},
     {L10N_OPT_OUTPUTBIN_STACKER2MAIN, "Stacker2Main",
      L::PpdAndPjlForOther("Stacker2Main", "BIN12")},
     {L10N_OPT_OUTPUTBIN_STACKER2SUB, "Stacker2Sub", L::PpdAndPjlForOther("Stacker2Sub", "BIN13")},
     {L10N_OPT_OUTPUTBIN_MULTIFOLDMAIN, "MultiFoldMain",
      L::PpdAndPjlForOther("MultiFoldMain", "BIN6")},
     {L10N_OPT_OUTPUTBIN_MULTIFOLDSUB, "MultiFoldSub",
      L::PpdAndPjlForOther("MultiFoldSub", "BIN7")},
     {L10N_OPT_OUTPUTBIN_SADDLESUB, "SaddleSub", L::PpdAndPjlForOther("SaddleSub", "BIN3")},
     {L10N_OPT_OUTPUTBIN_STAPLERMAIN, "StaplerMain", L::PpdAndPjlForOther("StaplerMain", "BIN1")},
     {L10N_OPT_OUTPUTBIN_STAPLERSUB, "StaplerSub", L::PpdAndPjlForOther("StaplerSub", "BIN2")},
     {L10N_OPT_OUTPUTBIN_BINDERSUB, "BinderSub", L::PpdAndPjlForOther("BinderSub", "BIN15")},
     {L10N_OPT_OUTPUTBIN_THIRDPARTYFINISHER, "ThirdPartyFinisher",
      L::PpdAndPjlForOther("ThirdPartyFinisher", "BIN18")}}};

constexpr PdEnumFeature gc_dfResolution{
    L::PpdAndPjlForOther("Resolution", "RESOLUTION"),
    L10N_LBL_RESOLUTION,
    2,  // options
    1,  // default
    {{L10N_OPT_RESOLUTION_600DPI, "600dpi", L::PpdAndPjlForOther("600dpi", "600")},
     {L10N_OPT_RESOLUTION_1200DPI, "1200dpi", L::PpdAndPjlForOther("1200dpi", "1200")}}};

constexpr PdEnumFeature gc_dfTonerSave{
    L::PpdAndPjl("VUTonerSave", "TONERSAVE"),
    L10N_LBL_TONERSAVE,
    4,  // options
    0,  // default
    {{L10N_OPT_TONERSAVE_OFF, "Off", L::PpdAndPjl("None", "OFF")},
     {L10N_OPT_TONERSAVE_WEAK, "Weak", L::PpdAndPjl("Weak", "TYPE1")},
     {L10N_OPT_TONERSAVE_MEDIUM, "Medium", L::PpdAndPjl("Medium", "TYPE2")},
     {L10N_OPT_TONERSAVE_STRONG, "Strong", L::PpdAndPjl("Strong", "TYPE3")}}};

constexpr PdEnumFeature gc_dfPdfRip{L::PjlForOther("USEAPPE"),
                                    L10N_LBL_PDFRIP,
                                    2,  // options
                                    0,  // default
                                    {{L10N_OPT_PDFRIP_APPE, "Appe", L::PjlForOther("ON")},
                                     {L10N_OPT_PDFRIP_CPSI, "Cpsi", L::PjlForOther("OFF")}}};

constexpr PdEnumFeature gc_dfScreeningMode{
    L::NoLanguage(),
    L10N_LBL_SCREENINGMODE,
    2,  // options
    0,  // default
    {{L10N_OPT_SCREENINGMODE_FIXED, "Fixed", L::NoLanguage()},
     {L10N_OPT_SCREENINGMODE_CUSTOM, "Custom", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfScreenTypeImage{
    L::Pjl("SCREEN2"),
    L10N_LBL_SCREENTYPEIMAGE,
    3,  // options
    0,  // default
    {{L10N_OPT_SCREENTYPEIMAGE_DOT1, "Dot1", L::Pjl("DOT1")},
     {L10N_OPT_SCREENTYPEIMAGE_DOT2, "Dot2", L::Pjl("DOT2")},
     {L10N_OPT_SCREENTYPEIMAGE_ERROR, "Error", L::Pjl("STOCHASTIC")}}};

constexpr PdEnumFeature gc_dfScreenTypeTextGraphics{
    L::Pjl("SCREEN1"),
    L10N_LBL_SCREENTYPETEXTGRAPHICS,
    3,  // options
    2,  // default
    {{L10N_OPT_SCREENTYPETEXTGRAPHICS_DOT1, "Dot1", L::Pjl("DOT1")},
     {L10N_OPT_SCREENTYPETEXTGRAPHICS_DOT2, "Dot2", L::Pjl("DOT2")},
     {L10N_OPT_SCREENTYPETEXTGRAPHICS_SAMEASIMAGE, "SameAsImage", L::Pjl("SAMEASIMAGE")}}};

constexpr PdEnumFeature gc_dfScreenFreqCyan{L::Pjl("QRCUSTOMSCREENLPIC"),
                                            L10N_LBL_SCREENFREQCYAN,
                                            27,  // options
                                            20,  // default
                                            {{L10N_OPT_SCREENFREQ_40, "40", L::Pjl("400")},
                                             {L10N_OPT_SCREENFREQ_41, "41", L::Pjl("410")},
                                             {L10N_OPT_SCREENFREQ_43, "43", L::Pjl("430")},
                                             {L10N_OPT_SCREENFREQ_44, "44", L::Pjl("440")},
                                             {L10N_OPT_SCREENFREQ_46, "46", L::Pjl("460")},
                                             {L10N_OPT_SCREENFREQ_48, "48", L::Pjl("480")},
                                             {L10N_OPT_SCREENFREQ_50, "50", L::Pjl("500")},
                                             {L10N_OPT_SCREENFREQ_52, "52", L::Pjl("520")},
                                             {L10N_OPT_SCREENFREQ_55, "55", L::Pjl("550")},
                                             {L10N_OPT_SCREENFREQ_57, "57", L::Pjl("570")},
                                             {L10N_OPT_SCREENFREQ_60, "60", L::Pjl("600")},
                                             {L10N_OPT_SCREENFREQ_63, "63", L::Pjl("630")},
                                             {L10N_OPT_SCREENFREQ_67, "67", L::Pjl("670")},
                                             {L10N_OPT_SCREENFREQ_71, "71", L::Pjl("710")},
                                             {L10N_OPT_SCREENFREQ_75, "75", L::Pjl("750")},
                                             {L10N_OPT_SCREENFREQ_80, "80", L::Pjl("800")},
                                             {L10N_OPT_SCREENFREQ_86, "86", L::Pjl("860")},
                                             {L10N_OPT_SCREENFREQ_92, "92", L::Pjl("920")},
                                             {L10N_OPT_SCREENFREQ_100, "100", L::Pjl("1000")},
                                             {L10N_OPT_SCREENFREQ_109, "109", L::Pjl("1090")},
                                             {L10N_OPT_SCREENFREQ_120, "120", L::Pjl("1200")},
                                             {L10N_OPT_SCREENFREQ_133, "133", L::Pjl("1330")},
                                             {L10N_OPT_SCREENFREQ_150, "150", L::Pjl("1500")},
                                             {L10N_OPT_SCREENFREQ_171, "171", L::Pjl("1710")},
                                             {L10N_OPT_SCREENFREQ_200, "200", L::Pjl("2000")},
                                             {L10N_OPT_SCREENFREQ_240, "240", L::Pjl("2400")},
                                             {L10N_OPT_SCREENFREQ_300, "300", L::Pjl("3000")}}};

constexpr PdEnumFeature gc_dfScreenFreqMagenta = WithOptionsOf(
    gc_dfScreenFreqCyan, L::Pjl("QRCUSTOMSCREENLPIM"), L10N_LBL_SCREENFREQMAGENTA, 20);

constexpr PdEnumFeature gc_dfScreenFreqYellow =
    WithOptionsOf(gc_dfScreenFreqCyan, L::Pjl("QRCUSTOMSCREENLPIY"), L10N_LBL_SCREENFREQYELLOW, 20);

constexpr PdEnumFeature gc_dfScreenFreqBlack =
    WithOptionsOf(gc_dfScreenFreqCyan, L::Pjl("QRCUSTOMSCREENLPIK"), L10N_LBL_SCREENFREQBLACK, 20);

constexpr PdEnumFeature gc_dfScreenAngleCyan{L::Pjl("QRCUSTOMSCREENDEGREEC"),
                                             L10N_LBL_SCREENANGLECYAN,
                                             24,  // options
                                             2,   // default
                                             {{L10N_OPT_SCREENANGLE_0, "0", L::Pjl("0")},
                                              {L10N_OPT_SCREENANGLE_7, "7", L::Pjl("75")},
                                              {L10N_OPT_SCREENANGLE_15, "15", L::Pjl("150")},
                                              {L10N_OPT_SCREENANGLE_22, "22", L::Pjl("225")},
                                              {L10N_OPT_SCREENANGLE_30, "30", L::Pjl("300")},
                                              {L10N_OPT_SCREENANGLE_37, "37", L::Pjl("375")},
                                              {L10N_OPT_SCREENANGLE_45, "45", L::Pjl("450")},
                                              {L10N_OPT_SCREENANGLE_52, "52", L::Pjl("525")},
                                              {L10N_OPT_SCREENANGLE_60, "60", L::Pjl("600")},
                                              {L10N_OPT_SCREENANGLE_67, "67", L::Pjl("675")},
                                              {L10N_OPT_SCREENANGLE_75, "75", L::Pjl("750")},
                                              {L10N_OPT_SCREENANGLE_82, "82", L::Pjl("825")},
                                              {L10N_OPT_SCREENANGLE_90, "90", L::Pjl("900")},
                                              {L10N_OPT_SCREENANGLE_97, "97", L::Pjl("975")},
                                              {L10N_OPT_SCREENANGLE_105, "105", L::Pjl("1050")},
                                              {L10N_OPT_SCREENANGLE_112, "112", L::Pjl("1125")},
                                              {L10N_OPT_SCREENANGLE_120, "120", L::Pjl("1200")},
                                              {L10N_OPT_SCREENANGLE_127, "127", L::Pjl("1275")},
                                              {L10N_OPT_SCREENANGLE_135, "135", L::Pjl("1350")},
                                              {L10N_OPT_SCREENANGLE_142, "142", L::Pjl("1425")},
                                              {L10N_OPT_SCREENANGLE_150, "150", L::Pjl("1500")},
                                              {L10N_OPT_SCREENANGLE_157, "157", L::Pjl("1575")},
                                              {L10N_OPT_SCREENANGLE_165, "165", L::Pjl("1650")},
                                              {L10N_OPT_SCREENANGLE_172, "172", L::Pjl("1725")}}};

constexpr PdEnumFeature gc_dfScreenAngleMagenta = WithOptionsOf(
    gc_dfScreenAngleCyan, L::Pjl("QRCUSTOMSCREENDEGREEM"), L10N_LBL_SCREENANGLEMAGENTA, 10);

constexpr PdEnumFeature gc_dfScreenAngleYellow = WithOptionsOf(
    gc_dfScreenAngleCyan, L::Pjl("QRCUSTOMSCREENDEGREEY"), L10N_LBL_SCREENANGLEYELLOW, 0);

constexpr PdEnumFeature gc_dfScreenAngleBlack = WithOptionsOf(
    gc_dfScreenAngleCyan, L::Pjl("QRCUSTOMSCREENDEGREEK"), L10N_LBL_SCREENANGLEBLACK, 6);

constexpr PdEnumFeature gc_dfScreenDotCyan{
    L::Pjl("QRCUSTOMSCREENSHAPEC"),
    L10N_LBL_SCREENDOTCYAN,
    21,  // options
    10,  // default
    {{L10N_OPT_SCREENDOT_SIMPLEDOT, "SimpleDot", L::Pjl("SIMPLEDOT")},
     {L10N_OPT_SCREENDOT_INVERTEDSIMPLEDOT, "InvertedSimpleDot", L::Pjl("INVERTEDSIMPLEDOT")},
     {L10N_OPT_SCREENDOT_DOUBLEDOT, "DoubleDot", L::Pjl("DOUBLEDOT")},
     {L10N_OPT_SCREENDOT_INVERTEDDOUBLEDOT, "InvertedDoubleDot", L::Pjl("INVERTEDDOUBLEDOT")},
     {L10N_OPT_SCREENDOT_COSINEDOT, "CosineDot", L::Pjl("COSINEDOT")},
     {L10N_OPT_SCREENDOT_DOUBLE, "Double", L::Pjl("DOUBLE")},
     {L10N_OPT_SCREENDOT_INVERTEDDOUBLE, "InvertedDouble", L::Pjl("INVERTEDDOUBLE")},
     {L10N_OPT_SCREENDOT_LINE, "Line", L::Pjl("LINE")},
     {L10N_OPT_SCREENDOT_LINEX, "LineX", L::Pjl("LINEX")},
     {L10N_OPT_SCREENDOT_LINEY, "LineY", L::Pjl("LINEY")},
     {L10N_OPT_SCREENDOT_ROUND, "Round", L::Pjl("ROUND")},
     {L10N_OPT_SCREENDOT_ELLIPSE, "Ellipse", L::Pjl("ELLIPSE")},
     {L10N_OPT_SCREENDOT_ELLIPSEA, "EllipseA", L::Pjl("ELLIPSEA")},
     {L10N_OPT_SCREENDOT_INVERTEDELLIPSEA, "InvertedEllipseA", L::Pjl("INVERTEDELLIPSEA")},
     {L10N_OPT_SCREENDOT_ELLIPSEB, "EllipseB", L::Pjl("ELLIPSEB")},
     {L10N_OPT_SCREENDOT_ELLIPSEC, "EllipseC", L::Pjl("ELLIPSEC")},
     {L10N_OPT_SCREENDOT_INVERTEDELLIPSEC, "InvertedEllipseC", L::Pjl("INVERTEDELLIPSEC")},
     {L10N_OPT_SCREENDOT_SQUARE, "Square", L::Pjl("SQUARE")},
     {L10N_OPT_SCREENDOT_CROSS, "Cross", L::Pjl("CROSS")},
     {L10N_OPT_SCREENDOT_RHOMBOID, "Rhomboid", L::Pjl("RHOMBOID")},
     {L10N_OPT_SCREENDOT_DIAMOND, "Diamond", L::Pjl("DIAMOND")}}};

constexpr PdEnumFeature gc_dfScreenDotMagenta = WithOptionsOf(
    gc_dfScreenDotCyan, L::Pjl("QRCUSTOMSCREENSHAPEM"), L10N_LBL_SCREENDOTMAGENTA, 10);

constexpr PdEnumFeature gc_dfScreenDotYellow =
    WithOptionsOf(gc_dfScreenDotCyan, L::Pjl("QRCUSTOMSCREENSHAPEY"), L10N_LBL_SCREENDOTYELLOW, 10);

constexpr PdEnumFeature gc_dfScreenDotBlack =
    WithOptionsOf(gc_dfScreenDotCyan, L::Pjl("QRCUSTOMSCREENSHAPEK"), L10N_LBL_SCREENDOTBLACK, 10);

constexpr PdEnumFeature gc_dfOutlineMode{
    L::PpdAndPjlForOther("VUOutlineMode", "OUTLINEPROCESSINGAREA"),
    L10N_LBL_OUTLINEMODE,
    2,  // options
    0,  // default
    {{L10N_OPT_OUTLINEMODE_TEXTGRAPHICS, "TextGraphics",
      L::PpdAndPjlForOther("TextGraphics", "TEXTGRAPHICS")},
     {L10N_OPT_OUTLINEMODE_ALL, "All", L::PpdAndPjlForOther("All", "FULL")}}};

constexpr PdEnumFeature gc_dfThinning{
    L::PpdAndPjlForOther("VUThinning", "THINNING"),
    L10N_LBL_THINNING,
    2,  // options
    1,  // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "LEVEL1")}}};

constexpr PdEnumFeature gc_dfSmoothing{
    L::PpdAndPjlForOther("VUSmoothing", "SMOOTHING"),
    L10N_LBL_SMOOTHING,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "TYPE1")}}};

constexpr PdEnumFeature gc_dfEnhancement{
    L::PpdAndPjlForOther("VUEnhancement", "OUTLINEENHANCE"),
    L10N_LBL_ENHANCEMENT,
    2,  // options
    1,  // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfAutoTrapping{
    L::PpdAndPjlForOther("VUAutoTrapping", "AUTOTRAPPING"),
    L10N_LBL_AUTOTRAPPING,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfBlurPrevention{
    L::PpdAndPjlForOther("VUBlurPrevention", "PREVENTINGBLUR"),
    L10N_LBL_BLURPREVENTION,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfUseCieColor{
    L::PpdAndPjlForOther("VUUseCIEColor", "USECIECOLOR"),
    L10N_LBL_USECIECOLOR,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfGlossy{L::PpdAndPjlForOther("VUGlossy", "GLOSSYMODE"),
                                    L10N_LBL_GLOSSY,
                                    2,  // options
                                    0,  // default
                                    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
                                     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfDotLineEmphasis{
    L::PpdAndPjlForOther("VUSlimLineEmphasis", "SLIMLINEEMPHASIS"),
    L10N_LBL_DOTLINEEMPHASIS,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfPile{L::PpdAndPjlForOther("VUPile", "PILEMODE"),
                                  L10N_LBL_PILE,
                                  2,  // options
                                  0,  // default
                                  {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
                                   {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};
