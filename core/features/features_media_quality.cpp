// Tray media, output bin, resolution, screening and image quality.

#include "core/features/feature_definitions.h"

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
    {{242, "NoSet", L::PpdAndPjlForOther("NoSet", "NOSET")},
     {235, "Plain", L::PpdAndPjlForOther("Plain", "PAPER")},
     {1063, "ColorCopy", L::PpdAndPjlForOther("Color", "COLORCOPY")},
     {1064, "Fine", L::PpdAndPjlForOther("Fine", "BOND")},
     {1065, "GlossLaser", L::PpdAndPjlForOther("CoatedGL", "COATEDGLOSSYLASER")},
     {1066, "MatteLaser", L::PpdAndPjlForOther("CoatedML", "COATEDMATTELASER")},
     {1067, "GlossOffset", L::PpdAndPjlForOther("CoatedGO", "COATEDGLOSSYOFFSET")},
     {1068, "MatteOffset", L::PpdAndPjlForOther("CoatedMO", "COATEDMATTEOFFSET")},
     {1532, "Envelope", L::PpdAndPjlForOther("Envelope", "ENVELOPE")}}};

constexpr PdEnumFeature gc_dfMediaTypeTray1{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    9,            // options
    0,            // default
    {{242, "NoSet", L::PsAndPjlForOther("NoSet", "NOSET")},
     {235, "Plain", L::PsAndPjlForOther("Plain", "PAPER")},
     {1063, "ColorCopy", L::PsAndPjlForOther("Color", "COLORCOPY")},
     {1064, "Fine", L::PsAndPjlForOther("Fine", "BOND")},
     {1065, "GlossLaser", L::PsAndPjlForOther("CoatedGL", "COATEDGLOSSYLASER")},
     {1066, "MatteLaser", L::PsAndPjlForOther("CoatedML", "COATEDMATTELASER")},
     {1067, "GlossOffset", L::PsAndPjlForOther("CoatedGO", "COATEDGLOSSYOFFSET")},
     {1068, "MatteOffset", L::PsAndPjlForOther("CoatedMO", "COATEDMATTEOFFSET")},
     {1532, "Envelope", L::PsAndPjlForOther("Envelope", "ENVELOPE")}}};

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
    {{243, "NoSet", L::PpdAndPjlForOther("NoSet", "NOSET")},
     {1534, "Normal", L::PpdAndPjlForOther("Normal", "NORMAL")},
     {1535, "Thick", L::PpdAndPjlForOther("Thick", "THICK")},
     {1536, "Thick2", L::PpdAndPjlForOther("Thick2", "THICK2")},
     {1537, "Thick3", L::PpdAndPjlForOther("Thick3", "THICK3")},
     {1538, "Thick4", L::PpdAndPjlForOther("Thick4", "THICK4")},
     {1539, "Thick5", L::PpdAndPjlForOther("Thick5", "THICK5")},
     {1540, "Thick6", L::PpdAndPjlForOther("Thick6", "THICK6")},
     {1541, "Thick7", L::PpdAndPjlForOther("Thick7", "THICK7")},
     {1542, "Thick8", L::PpdAndPjlForOther("Thick8", "THICK8")},
     {1543, "Thick9", L::PpdAndPjlForOther("Thick9", "THICK9")}}};

constexpr PdEnumFeature gc_dfMediaWeightTray1{L::NoLanguage(),
                                              PdNoLabelId,  // no label
                                              11,           // options
                                              0,            // default
                                              {{243, "NoSet", L::Ps("NoSet")},
                                               {1534, "Normal", L::Ps("Normal")},
                                               {1535, "Thick", L::Ps("Thick")},
                                               {1536, "Thick2", L::Ps("Thick2")},
                                               {1537, "Thick3", L::Ps("Thick3")},
                                               {1538, "Thick4", L::Ps("Thick4")},
                                               {1539, "Thick5", L::Ps("Thick5")},
                                               {1540, "Thick6", L::Ps("Thick6")},
                                               {1541, "Thick7", L::Ps("Thick7")},
                                               {1542, "Thick8", L::Ps("Thick8")},
                                               {1543, "Thick9", L::Ps("Thick9")}}};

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
    {{241, "NoSet", L::PpdAndPjlForOther("NoSet", "NOSET")},
     {284, "White", L::PpdAndPjlForOther("White", "WHITE")},
     {1735, "Blue", L::PpdAndPjlForOther("Blue", "BLUE")},
     {1736, "Goldenrod", L::PpdAndPjlForOther("Goldenrod", "GOLDENROD")},
     {1737, "Gray", L::PpdAndPjlForOther("Gray", "GRAY")},
     {1738, "Green", L::PpdAndPjlForOther("Green", "GREEN")},
     {1739, "Ivory", L::PpdAndPjlForOther("Ivory", "IVORY")},
     {1740, "Orange", L::PpdAndPjlForOther("Orange", "ORANGE")},
     {1741, "Pink", L::PpdAndPjlForOther("Pink", "PINK")},
     {1742, "Red", L::PpdAndPjlForOther("Red", "RED")},
     {1743, "Yellow", L::PpdAndPjlForOther("Yellow", "YELLOW")},
     {1744, "Cream", L::PpdAndPjlForOther("Cream", "CREAM")},
     {1069, "NotWhite", L::PpdAndPjlForOther("NotWhite", "OTHER")},
     {1745, "Custom", L::PpdAndPjlForOther("Custom", "USERDEFINE")}}};

constexpr PdEnumFeature gc_dfMediaColorTray1{L::NoLanguage(),
                                             PdNoLabelId,  // no label
                                             14,           // options
                                             0,            // default
                                             {{241, "NoSet", L::Ps("NoSet")},
                                              {284, "White", L::Ps("White")},
                                              {1735, "Blue", L::Ps("Blue")},
                                              {1736, "Goldenrod", L::Ps("Goldenrod")},
                                              {1737, "Gray", L::Ps("Gray")},
                                              {1738, "Green", L::Ps("Green")},
                                              {1739, "Ivory", L::Ps("Ivory")},
                                              {1740, "Orange", L::Ps("Orange")},
                                              {1741, "Pink", L::Ps("Pink")},
                                              {1742, "Red", L::Ps("Red")},
                                              {1743, "Yellow", L::Ps("Yellow")},
                                              {1744, "Cream", L::Ps("Cream")},
                                              {1069, "NotWhite", L::Ps("NotWhite")},
                                              {1745, "Custom", L::Ps("Custom")}}};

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

constexpr PdEnumFeature gc_dfWeightUnitAuto{L::Pjl("MEDIAWEIGHTUNIT"),
                                            1028,  // L10N_LBL_WEIGHTUNIT
                                            11,    // options
                                            0,     // default
                                            {{1017, "gm2", L::Pjl("GM2")},
                                             {1018, "kg1", L::Pjl("DUODECIMOKG")},
                                             {1019, "kg2", L::Pjl("ABOOKKG")},
                                             {1020, "kg3", L::Pjl("BBOOKKG")},
                                             {1021, "kg4", L::Pjl("OCTAVOKG")},
                                             {1022, "lb1", L::Pjl("LBBOND")},
                                             {1023, "lb2", L::Pjl("LBBOOK")},
                                             {1024, "lb3", L::Pjl("LBBRISTOL")},
                                             {1025, "lb4", L::Pjl("LBCOVER")},
                                             {1026, "lb5", L::Pjl("LBINDEX")},
                                             {1027, "lb6", L::Pjl("LBTAG")}}};

constexpr PdEnumFeature gc_dfWeightUnitTray1{L::NoLanguage(),
                                             1028,  // L10N_LBL_WEIGHTUNIT
                                             11,    // options
                                             0,     // default
                                             {{1017, "gm2", L::NoLanguage()},
                                              {1018, "kg1", L::NoLanguage()},
                                              {1019, "kg2", L::NoLanguage()},
                                              {1020, "kg3", L::NoLanguage()},
                                              {1021, "kg4", L::NoLanguage()},
                                              {1022, "lb1", L::NoLanguage()},
                                              {1023, "lb2", L::NoLanguage()},
                                              {1024, "lb3", L::NoLanguage()},
                                              {1025, "lb4", L::NoLanguage()},
                                              {1026, "lb5", L::NoLanguage()},
                                              {1027, "lb6", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfWeightUnitTray2 = gc_dfWeightUnitTray1;

constexpr PdEnumFeature gc_dfWeightUnitTray3 = gc_dfWeightUnitTray1;

constexpr PdEnumFeature gc_dfWeightUnitTray4 = gc_dfWeightUnitTray1;

constexpr PdEnumFeature gc_dfWeightUnitTray5 = gc_dfWeightUnitTray1;

constexpr PdEnumFeature gc_dfWeightUnitPITray1 = gc_dfWeightUnitTray1;

constexpr PdEnumFeature gc_dfWeightUnitPITray2 = gc_dfWeightUnitTray1;

constexpr PdEnumFeature gc_dfWeightUnitMBT = gc_dfWeightUnitTray1;

constexpr PdEnumFeature gc_dfOutputBin{
    L::PpdAndPjlForOther("OutputBin", "OUTBIN"),
    433,  // L10N_LBL_OUTPUTBIN
    13,   // options
    0,    // default
    {{434, "Auto", L::PpdAndPjlForOther("Auto", "DEFAULT")},
     {437, "StackerAuto", L::PpdAndPjlForOther("StackerAuto", "BIN9")},
     {438, "Stacker1Main", L::PpdAndPjlForOther("Stacker1Main", "BIN10")},
     {439, "Stacker1Sub", L::PpdAndPjlForOther("Stacker1Sub", "BIN11")},
     {440, "Stacker2Main", L::PpdAndPjlForOther("Stacker2Main", "BIN12")},
     {441, "Stacker2Sub", L::PpdAndPjlForOther("Stacker2Sub", "BIN13")},
     {442, "MultiFoldMain", L::PpdAndPjlForOther("MultiFoldMain", "BIN6")},
     {443, "MultiFoldSub", L::PpdAndPjlForOther("MultiFoldSub", "BIN7")},
     {444, "SaddleSub", L::PpdAndPjlForOther("SaddleSub", "BIN3")},
     {445, "StaplerMain", L::PpdAndPjlForOther("StaplerMain", "BIN1")},
     {446, "StaplerSub", L::PpdAndPjlForOther("StaplerSub", "BIN2")},
     {447, "BinderSub", L::PpdAndPjlForOther("BinderSub", "BIN15")},
     {1767, "ThirdPartyFinisher", L::PpdAndPjlForOther("ThirdPartyFinisher", "BIN18")}}};

constexpr PdEnumFeature gc_dfResolution{
    L::PpdAndPjlForOther("Resolution", "RESOLUTION"),
    448,  // L10N_LBL_RESOLUTION
    2,    // options
    1,    // default
    {{450, "600dpi", L::PpdAndPjlForOther("600dpi", "600")},
     {452, "1200dpi", L::PpdAndPjlForOther("1200dpi", "1200")}}};

constexpr PdEnumFeature gc_dfTonerSave{L::PpdAndPjl("VUTonerSave", "TONERSAVE"),
                                       1733,  // L10N_LBL_TONERSAVE
                                       4,     // options
                                       0,     // default
                                       {{324, "Off", L::PpdAndPjl("None", "OFF")},
                                        {1730, "Weak", L::PpdAndPjl("Weak", "TYPE1")},
                                        {1731, "Medium", L::PpdAndPjl("Medium", "TYPE2")},
                                        {1732, "Strong", L::PpdAndPjl("Strong", "TYPE3")}}};

constexpr PdEnumFeature gc_dfPdfRip{
    L::PjlForOther("USEAPPE"),
    1846,  // L10N_LBL_PDFRIP
    2,     // options
    0,     // default
    {{1847, "Appe", L::PjlForOther("ON")}, {1848, "Cpsi", L::PjlForOther("OFF")}}};

constexpr PdEnumFeature gc_dfScreeningMode{
    L::NoLanguage(),
    1726,  // L10N_LBL_SCREENINGMODE
    2,     // options
    0,     // default
    {{1385, "Fixed", L::NoLanguage()}, {1387, "Custom", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfScreenTypeImage{L::Pjl("SCREEN2"),
                                             1070,  // L10N_LBL_SCREENTYPEIMAGE
                                             3,     // options
                                             0,     // default
                                             {{1072, "Dot1", L::Pjl("DOT1")},
                                              {1074, "Dot2", L::Pjl("DOT2")},
                                              {1076, "Error", L::Pjl("STOCHASTIC")}}};

constexpr PdEnumFeature gc_dfScreenTypeTextGraphics{L::Pjl("SCREEN1"),
                                                    1085,  // L10N_LBL_SCREENTYPETEXTGRAPHICS
                                                    3,     // options
                                                    2,     // default
                                                    {{1073, "Dot1", L::Pjl("DOT1")},
                                                     {1075, "Dot2", L::Pjl("DOT2")},
                                                     {1077, "SameAsImage", L::Pjl("SAMEASIMAGE")}}};

constexpr PdEnumFeature gc_dfScreenFreqCyan{
    L::Pjl("QRCUSTOMSCREENLPIC"),
    884,  // L10N_LBL_SCREENFREQCYAN
    27,   // options
    20,   // default
    {{532, "40", L::Pjl("400")},   {533, "41", L::Pjl("410")},   {534, "43", L::Pjl("430")},
     {535, "44", L::Pjl("440")},   {536, "46", L::Pjl("460")},   {537, "48", L::Pjl("480")},
     {538, "50", L::Pjl("500")},   {539, "52", L::Pjl("520")},   {540, "55", L::Pjl("550")},
     {541, "57", L::Pjl("570")},   {542, "60", L::Pjl("600")},   {543, "63", L::Pjl("630")},
     {544, "67", L::Pjl("670")},   {545, "71", L::Pjl("710")},   {546, "75", L::Pjl("750")},
     {547, "80", L::Pjl("800")},   {548, "86", L::Pjl("860")},   {549, "92", L::Pjl("920")},
     {550, "100", L::Pjl("1000")}, {551, "109", L::Pjl("1090")}, {552, "120", L::Pjl("1200")},
     {553, "133", L::Pjl("1330")}, {554, "150", L::Pjl("1500")}, {555, "171", L::Pjl("1710")},
     {556, "200", L::Pjl("2000")}, {557, "240", L::Pjl("2400")}, {558, "300", L::Pjl("3000")}}};

constexpr PdEnumFeature gc_dfScreenFreqMagenta = WithOptionsOf(
    gc_dfScreenFreqCyan, L::Pjl("QRCUSTOMSCREENLPIM"), 885, 20);  // L10N_LBL_SCREENFREQMAGENTA

constexpr PdEnumFeature gc_dfScreenFreqYellow = WithOptionsOf(
    gc_dfScreenFreqCyan, L::Pjl("QRCUSTOMSCREENLPIY"), 886, 20);  // L10N_LBL_SCREENFREQYELLOW

constexpr PdEnumFeature gc_dfScreenFreqBlack = WithOptionsOf(
    gc_dfScreenFreqCyan, L::Pjl("QRCUSTOMSCREENLPIK"), 887, 20);  // L10N_LBL_SCREENFREQBLACK

constexpr PdEnumFeature gc_dfScreenAngleCyan{
    L::Pjl("QRCUSTOMSCREENDEGREEC"),
    888,  // L10N_LBL_SCREENANGLECYAN
    24,   // options
    2,    // default
    {{559, "0", L::Pjl("0")},       {1326, "7", L::Pjl("75")},     {560, "15", L::Pjl("150")},
     {1327, "22", L::Pjl("225")},   {561, "30", L::Pjl("300")},    {1328, "37", L::Pjl("375")},
     {562, "45", L::Pjl("450")},    {1329, "52", L::Pjl("525")},   {563, "60", L::Pjl("600")},
     {1330, "67", L::Pjl("675")},   {564, "75", L::Pjl("750")},    {1331, "82", L::Pjl("825")},
     {565, "90", L::Pjl("900")},    {1332, "97", L::Pjl("975")},   {566, "105", L::Pjl("1050")},
     {1333, "112", L::Pjl("1125")}, {567, "120", L::Pjl("1200")},  {1334, "127", L::Pjl("1275")},
     {568, "135", L::Pjl("1350")},  {1335, "142", L::Pjl("1425")}, {569, "150", L::Pjl("1500")},
     {1336, "157", L::Pjl("1575")}, {570, "165", L::Pjl("1650")},  {1337, "172", L::Pjl("1725")}}};

constexpr PdEnumFeature gc_dfScreenAngleMagenta = WithOptionsOf(
    gc_dfScreenAngleCyan, L::Pjl("QRCUSTOMSCREENDEGREEM"), 889, 10);  // L10N_LBL_SCREENANGLEMAGENTA

constexpr PdEnumFeature gc_dfScreenAngleYellow = WithOptionsOf(
    gc_dfScreenAngleCyan, L::Pjl("QRCUSTOMSCREENDEGREEY"), 890, 0);  // L10N_LBL_SCREENANGLEYELLOW

constexpr PdEnumFeature gc_dfScreenAngleBlack = WithOptionsOf(
    gc_dfScreenAngleCyan, L::Pjl("QRCUSTOMSCREENDEGREEK"), 891, 6);  // L10N_LBL_SCREENANGLEBLACK

constexpr PdEnumFeature gc_dfScreenDotCyan{L::Pjl("QRCUSTOMSCREENSHAPEC"),
                                           892,  // L10N_LBL_SCREENDOTCYAN
                                           21,   // options
                                           10,   // default
                                           {{571, "SimpleDot", L::Pjl("SIMPLEDOT")},
                                            {572, "InvertedSimpleDot", L::Pjl("INVERTEDSIMPLEDOT")},
                                            {573, "DoubleDot", L::Pjl("DOUBLEDOT")},
                                            {574, "InvertedDoubleDot", L::Pjl("INVERTEDDOUBLEDOT")},
                                            {575, "CosineDot", L::Pjl("COSINEDOT")},
                                            {576, "Double", L::Pjl("DOUBLE")},
                                            {577, "InvertedDouble", L::Pjl("INVERTEDDOUBLE")},
                                            {578, "Line", L::Pjl("LINE")},
                                            {579, "LineX", L::Pjl("LINEX")},
                                            {580, "LineY", L::Pjl("LINEY")},
                                            {581, "Round", L::Pjl("ROUND")},
                                            {582, "Ellipse", L::Pjl("ELLIPSE")},
                                            {583, "EllipseA", L::Pjl("ELLIPSEA")},
                                            {584, "InvertedEllipseA", L::Pjl("INVERTEDELLIPSEA")},
                                            {585, "EllipseB", L::Pjl("ELLIPSEB")},
                                            {586, "EllipseC", L::Pjl("ELLIPSEC")},
                                            {587, "InvertedEllipseC", L::Pjl("INVERTEDELLIPSEC")},
                                            {588, "Square", L::Pjl("SQUARE")},
                                            {589, "Cross", L::Pjl("CROSS")},
                                            {590, "Rhomboid", L::Pjl("RHOMBOID")},
                                            {591, "Diamond", L::Pjl("DIAMOND")}}};

constexpr PdEnumFeature gc_dfScreenDotMagenta = WithOptionsOf(
    gc_dfScreenDotCyan, L::Pjl("QRCUSTOMSCREENSHAPEM"), 893, 10);  // L10N_LBL_SCREENDOTMAGENTA

constexpr PdEnumFeature gc_dfScreenDotYellow = WithOptionsOf(
    gc_dfScreenDotCyan, L::Pjl("QRCUSTOMSCREENSHAPEY"), 894, 10);  // L10N_LBL_SCREENDOTYELLOW

constexpr PdEnumFeature gc_dfScreenDotBlack = WithOptionsOf(
    gc_dfScreenDotCyan, L::Pjl("QRCUSTOMSCREENSHAPEK"), 895, 10);  // L10N_LBL_SCREENDOTBLACK

constexpr PdEnumFeature gc_dfOutlineMode{
    L::PpdAndPjlForOther("VUOutlineMode", "OUTLINEPROCESSINGAREA"),
    1082,  // L10N_LBL_OUTLINEMODE
    2,     // options
    0,     // default
    {{1083, "TextGraphics", L::PpdAndPjlForOther("TextGraphics", "TEXTGRAPHICS")},
     {1089, "All", L::PpdAndPjlForOther("All", "FULL")}}};

constexpr PdEnumFeature gc_dfThinning{
    L::PpdAndPjlForOther("VUThinning", "THINNING"),
    456,  // L10N_LBL_THINNING
    2,    // options
    1,    // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "LEVEL1")}}};

constexpr PdEnumFeature gc_dfSmoothing{
    L::PpdAndPjlForOther("VUSmoothing", "SMOOTHING"),
    455,  // L10N_LBL_SMOOTHING
    2,    // options
    0,    // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "TYPE1")}}};

constexpr PdEnumFeature gc_dfEnhancement{
    L::PpdAndPjlForOther("VUEnhancement", "OUTLINEENHANCE"),
    1090,  // L10N_LBL_ENHANCEMENT
    2,     // options
    1,     // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfAutoTrapping{
    L::PpdAndPjlForOther("VUAutoTrapping", "AUTOTRAPPING"),
    1091,  // L10N_LBL_AUTOTRAPPING
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfBlurPrevention{
    L::PpdAndPjlForOther("VUBlurPrevention", "PREVENTINGBLUR"),
    1515,  // L10N_LBL_BLURPREVENTION
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfUseCieColor{
    L::PpdAndPjlForOther("VUUseCIEColor", "USECIECOLOR"),
    1000,  // L10N_LBL_USECIECOLOR
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfGlossy{L::PpdAndPjlForOther("VUGlossy", "GLOSSYMODE"),
                                    1092,  // L10N_LBL_GLOSSY
                                    2,     // options
                                    0,     // default
                                    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
                                     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfDotLineEmphasis{
    L::PpdAndPjlForOther("VUSlimLineEmphasis", "SLIMLINEEMPHASIS"),
    1436,  // L10N_LBL_DOTLINEEMPHASIS
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
     {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};

constexpr PdEnumFeature gc_dfPile{L::PpdAndPjlForOther("VUPile", "PILEMODE"),
                                  464,  // L10N_LBL_PILE
                                  2,    // options
                                  0,    // default
                                  {{PdNoLabelId, "False", L::PpdAndPjlForOther("False", "OFF")},
                                   {PdNoLabelId, "True", L::PpdAndPjlForOther("True", "ON")}}};
