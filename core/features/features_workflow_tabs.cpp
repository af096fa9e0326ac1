// Workflow, authentication, PDF options and tab paper.

#include "core/features/configured_defaults.h"
#include "core/features/feature_definitions.h"

namespace {
using L = PdPdlLanguages;
}  // namespace

constexpr PdEnumFeature gc_dfSendEMail{L::NoLanguage(),
                                       790,  // L10N_LBL_SENDEMAIL
                                       3,    // options
                                       0,    // default
                                       {{302, "Off", L::NoLanguage()},
                                        {866, "OnError", L::NoLanguage()},
                                        {867, "Always", L::NoLanguage()}}};

constexpr PdStringFeature gc_dfSendEMailAddress{L::NoLanguage(), 791,
                                                nullptr};  // L10N_LBL_SENDEMAILADDRESS

constexpr PdEnumFeature gc_dfUserAuthentication{L::NoLanguage(),
                                                792,  // L10N_LBL_USERAUTHENTICATION
                                                4,    // options
                                                0,    // default
                                                {{322, "Off", L::NoLanguage()},
                                                 {1498, "MainBody", L::NoLanguage()},
                                                 {1499, "ExternalServer", L::NoLanguage()},
                                                 {1500, "RelayServer", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfUserAuthenticationPublic{
    L::NoLanguage(),
    1501,  // L10N_LBL_USERAUTHENTICATIONPUBLIC
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfUserAuthenticationServer{L::NoLanguage(),
                                                      1502,  // L10N_LBL_USERAUTHENTICATIONSERVER
                                                      0,     // options
                                                      0,     // default
                                                      {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdStringFeature gc_dfUserAuthenticationUserName{
    L::NoLanguage(), 793, "\xFF"};  // L10N_LBL_USERAUTHENTICATIONUSERNAME

constexpr PdStringFeature gc_dfUserAuthenticationPassword{
    L::NoLanguage(), 803, nullptr};  // L10N_LBL_USERAUTHENTICATIONPASSWORD

constexpr PdStringFeature gc_dfRelayServerSettings{L::NoLanguage(), PdNoLabelId, nullptr};

constexpr PdStringFeature gc_dfRelayServerScreenId{L::NoLanguage(), PdNoLabelId, nullptr};

constexpr PdEnumFeature gc_dfAccountTrack{
    L::NoLanguage(),
    810,  // L10N_LBL_ACCOUNTTRACK
    2,    // options
    0,    // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdStringFeature gc_dfAccountTrackDepartmentName{
    L::Pjl("QRSECTIONNAME"), 811, "NoName"};  // L10N_LBL_ACCOUNTTRACKDEPARTMENTNAME

constexpr PdStringFeature gc_dfAccountTrackPassword{
    L::Pjl("QRSECTIONKEY2"), 804,
    gc_configuredDefaults[PdConfiguredAccountTrackPassword]};  // L10N_LBL_ACCOUNTTRACKPASSWORD

constexpr PdEnumFeature gc_dfPrintMode{L::Ppd("VUPrintMode"),
                                       1338,  // L10N_LBL_PRINTMODE
                                       5,     // options
                                       0,     // default
                                       {{868, "Print", L::Ppd("Print")},
                                        {1243, "ProofMode", L::Ppd("ProofMode")},
                                        {1244, "ProofMode1st", L::Ppd("Proof1stSheet")},
                                        {1245, "Wait", L::Ppd("Wait")},
                                        {1242, "Spool", L::Ppd("Spool")}}};

constexpr PdEnumFeature gc_dfOutputMethod{L::Ppd("VUOutputMethod"),
                                          1775,  // L10N_LBL_OUTPUTMETHOD
                                          7,     // options
                                          0,     // default
                                          {{1776, "Print", L::Ppd("Print")},
                                           {1777, "HoldPrint", L::Ppd("HoldPrint")},
                                           {1778, "Hold", L::Ppd("Hold")},
                                           {1780, "SaveInUBAndP", L::NoLanguage()},
                                           {1781, "SaveInUB", L::NoLanguage()},
                                           {1782, "Secure", L::NoLanguage()},
                                           {1784, "Form", L::NoLanguage()}}};

constexpr PdStringFeature gc_dfOutputMethodFolderName{L::NoLanguage(), 1785,
                                                      "NoName"};  // L10N_LBL_OUTPUTMETHODFOLDERNAME

constexpr PdStringFeature gc_dfOutputMethodFolderNamePassword{
    L::NoLanguage(), 806, nullptr};  // L10N_LBL_OUTPUTMETHODFOLDERNAMEPASSWORD

constexpr PdStringFeature gc_dfOutputMethodUserBoxName{
    L::NoLanguage(), 1786, nullptr};  // L10N_LBL_OUTPUTMETHODUSERBOXNAME

constexpr PdStringFeature gc_dfWaitModeSecurePrintId{L::NoLanguage(), 1787,
                                                     "NoName"};  // L10N_LBL_WAITMODESECUREPRINTID

constexpr PdStringFeature gc_dfWaitModePassword{
    L::NoLanguage(), 805,
    gc_configuredDefaults[PdConfiguredWaitModePassword]};  // L10N_LBL_WAITMODEPASSWORD

constexpr PdStringFeature gc_dfFileName{L::NoLanguage(), 812, nullptr};  // L10N_LBL_FILENAME

constexpr PdEnumFeature gc_dfUsePdfVt2FilePath{
    L::PjlForOther("EXTFILESEARCH"),
    1820,  // L10N_LBL_USEPDFVT2FILEPATH
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::PjlForOther("OFF")}, {PdNoLabelId, "True", L::PjlForOther("ON")}}};

constexpr PdStringFeature gc_dfPdfVt2FilePath{L::PjlForOther("EXTFILESEARCHDIR"), PdNoLabelId,
                                              nullptr};

constexpr PdEnumFeature gc_dfEncryptPdf{
    L::PjlForOther("PDFPASSWDRQ"),
    1849,  // L10N_LBL_ENCRYPTPDF
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::PjlForOther("NO")}, {PdNoLabelId, "True", L::PjlForOther("YES")}}};

constexpr PdStringFeature gc_dfPdfPassword{L::PjlForOther("PDFPASSWD"), 808,
                                           nullptr};  // L10N_LBL_PDFPASSWORD

constexpr PdEnumFeature gc_dfAddShowpage{
    L::PjlForOther("QRADDSHOWPAGE"),
    1850,  // L10N_LBL_ADDSHOWPAGE
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::PjlForOther("OFF")}, {PdNoLabelId, "True", L::PjlForOther("ON")}}};

constexpr PdEnumFeature gc_dfTabImageShift{
    L::NoLanguage(),
    838,  // L10N_LBL_TABIMAGESHIFT
    2,    // options
    0,    // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfTabImageShiftRange{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    PdPdlFactors(10),
    10000,   // unit factor
    100000,  // minimum
    150000,  // maximum
    125000,  // default
    {},
    PdRangeOptions::Measuring(669, 10, 1, 1, 685, 10, 2, 2)};

constexpr PdEnumFeature gc_dfTabEject{
    L::Pjl("TABPAPEROUT"),
    1341,  // L10N_LBL_TABEJECT
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Pjl("OFF")}, {PdNoLabelId, "True", L::Pjl("ON")}}};

constexpr PdEnumFeature gc_dfTab1Tray{L::NoLanguage(),
                                      14,  // L10N_LBL_TAB1TRAY
                                      6,   // options
                                      0,   // default
                                      {{355, "Tray1", L::NoLanguage()},
                                       {365, "Tray2", L::NoLanguage()},
                                       {375, "Tray3", L::NoLanguage()},
                                       {385, "Tray4", L::NoLanguage()},
                                       {394, "Tray5", L::NoLanguage()},
                                       {429, "MBT", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTab2Tray{L::NoLanguage(),
                                      15,  // L10N_LBL_TAB2TRAY
                                      6,   // options
                                      0,   // default
                                      {{356, "Tray1", L::NoLanguage()},
                                       {366, "Tray2", L::NoLanguage()},
                                       {376, "Tray3", L::NoLanguage()},
                                       {386, "Tray4", L::NoLanguage()},
                                       {395, "Tray5", L::NoLanguage()},
                                       {430, "MBT", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTab1PageSize{L::NoLanguage(),
                                          133,  // L10N_LBL_TAB1PAGESIZE
                                          3,    // options
                                          0,    // default
                                          {{197, "QRA4Tab1", L::NoLanguage()},
                                           {202, "QRA4Tab2", L::NoLanguage()},
                                           {207, "QRLetterTab", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTab2PageSize{L::NoLanguage(),
                                          134,  // L10N_LBL_TAB2PAGESIZE
                                          3,    // options
                                          0,    // default
                                          {{198, "QRA4Tab1", L::NoLanguage()},
                                           {203, "QRA4Tab2", L::NoLanguage()},
                                           {208, "QRLetterTab", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfTab1NumOfTabs{
    L::NoLanguage(),
    836,  // L10N_LBL_TAB1NUMOFTABS
    PdPdlFactors(1),
    1,   // unit factor
    1,   // minimum
    15,  // maximum
    5,   // default
    {},
    PdRangeOptions::Counting(PdNoLabelId, 1, 0, 0)};

constexpr PdRangeFeature<unsigned int> gc_dfTab2NumOfTabs{
    L::NoLanguage(),
    837,  // L10N_LBL_TAB2NUMOFTABS
    PdPdlFactors(1),
    1,   // unit factor
    1,   // minimum
    15,  // maximum
    5,   // default
    {},
    PdRangeOptions::Counting(PdNoLabelId, 1, 0, 0)};

constexpr PdRangeFeature<unsigned int> gc_dfTab1SpaceAbove{
    L::NoLanguage(),
    852,  // L10N_LBL_TAB1SPACEABOVE
    PdPdlFactors(10),
    10000,   // unit factor
    0,       // minimum
    500000,  // maximum
    340000,  // default
    {},
    PdRangeOptions::Measuring(670, 10, 1, 1, 686, 10, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfTab2SpaceAbove{
    L::NoLanguage(),
    853,  // L10N_LBL_TAB2SPACEABOVE
    PdPdlFactors(10),
    10000,   // unit factor
    0,       // minimum
    500000,  // maximum
    340000,  // default
    {},
    PdRangeOptions::Measuring(671, 10, 1, 1, 687, 10, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfTab1SpaceBelow{
    L::NoLanguage(),
    856,  // L10N_LBL_TAB1SPACEBELOW
    PdPdlFactors(10),
    10000,   // unit factor
    0,       // minimum
    500000,  // maximum
    340000,  // default
    {},
    PdRangeOptions::Measuring(674, 10, 1, 1, 690, 10, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfTab2SpaceBelow{
    L::NoLanguage(),
    857,  // L10N_LBL_TAB2SPACEBELOW
    PdPdlFactors(10),
    10000,   // unit factor
    0,       // minimum
    500000,  // maximum
    340000,  // default
    {},
    PdRangeOptions::Measuring(675, 10, 1, 1, 691, 10, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfTab1Height{
    L::NoLanguage(),
    854,  // L10N_LBL_TAB1HEIGHT
    PdPdlFactors(10),
    10000,    // unit factor
    25000,    // minimum
    2970000,  // maximum
    403000,   // default
    {},
    PdRangeOptions::Measuring(672, 10, 1, 1, 688, 10, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfTab2Height{
    L::NoLanguage(),
    855,  // L10N_LBL_TAB2HEIGHT
    PdPdlFactors(10),
    10000,    // unit factor
    25000,    // minimum
    2970000,  // maximum
    403000,   // default
    {},
    PdRangeOptions::Measuring(673, 10, 1, 1, 689, 10, 2, 2)};

constexpr PdStringFeature gc_dfTab1FontName{L::NoLanguage(), 839,
                                            "ArialMT"};  // L10N_LBL_TAB1FONTNAME

constexpr PdStringFeature gc_dfTab2FontName{L::NoLanguage(), 840,
                                            "ArialMT"};  // L10N_LBL_TAB2FONTNAME

constexpr PdEnumFeature gc_dfTab1FontBold{
    L::NoLanguage(),
    846,  // L10N_LBL_TAB1FONTBOLD
    2,    // options
    0,    // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTab2FontBold{
    L::NoLanguage(),
    847,  // L10N_LBL_TAB2FONTBOLD
    2,    // options
    0,    // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTab1FontItalic{
    L::NoLanguage(),
    848,  // L10N_LBL_TAB1FONTITALIC
    2,    // options
    0,    // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTab2FontItalic{
    L::NoLanguage(),
    849,  // L10N_LBL_TAB2FONTITALIC
    2,    // options
    0,    // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfTab1FontSize{L::NoLanguage(),
                                                         PdNoLabelId,  // no label
                                                         PdPdlFactors(1),
                                                         10,   // unit factor
                                                         40,   // minimum
                                                         720,  // maximum
                                                         120,  // default
                                                         {},
                                                         PdRangeOptions::Counting(841, 5, 1, 1)};

constexpr PdRangeFeature<unsigned int> gc_dfTab2FontSize{L::NoLanguage(),
                                                         PdNoLabelId,  // no label
                                                         PdPdlFactors(1),
                                                         10,   // unit factor
                                                         40,   // minimum
                                                         720,  // maximum
                                                         120,  // default
                                                         {},
                                                         PdRangeOptions::Counting(842, 5, 1, 1)};

constexpr PdRangeFeature<unsigned int> gc_dfTab1LineSpacing{
    L::NoLanguage(),
    850,  // L10N_LBL_TAB1LINESPACING
    PdPdlFactors(10),
    10,  // unit factor
    5,   // minimum
    30,  // maximum
    12,  // default
    {},
    PdRangeOptions::Counting(PdNoLabelId, 10, 1, 1)};

constexpr PdRangeFeature<unsigned int> gc_dfTab2LineSpacing{
    L::NoLanguage(),
    851,  // L10N_LBL_TAB2LINESPACING
    PdPdlFactors(10),
    10,  // unit factor
    5,   // minimum
    30,  // maximum
    12,  // default
    {},
    PdRangeOptions::Counting(PdNoLabelId, 10, 1, 1)};

constexpr PdEnumFeature gc_dfTab1Orientation{L::NoLanguage(),
                                             932,  // L10N_LBL_TAB1ORIENTATION
                                             4,    // options
                                             0,    // default
                                             {{930, "Normal", L::NoLanguage()},
                                              {860, "Flipped", L::NoLanguage()},
                                              {862, "Horizontal", L::NoLanguage()},
                                              {864, "Vertical", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTab2Orientation{L::NoLanguage(),
                                             933,  // L10N_LBL_TAB2ORIENTATION
                                             4,    // options
                                             0,    // default
                                             {{931, "Normal", L::NoLanguage()},
                                              {861, "Flipped", L::NoLanguage()},
                                              {863, "Horizontal", L::NoLanguage()},
                                              {865, "Vertical", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTab1Position{L::NoLanguage(),
                                          826,  // L10N_LBL_TAB1POSITION
                                          3,    // options
                                          1,    // default
                                          {{978, "Top", L::NoLanguage()},
                                           {1677, "Center", L::NoLanguage()},
                                           {980, "Bottom", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTab2Position{L::NoLanguage(),
                                          827,  // L10N_LBL_TAB2POSITION
                                          3,    // options
                                          1,    // default
                                          {{979, "Top", L::NoLanguage()},
                                           {1678, "Center", L::NoLanguage()},
                                           {981, "Bottom", L::NoLanguage()}}};

constexpr PdRangeFeature<int> gc_dfTab1TextPosition{
    L::NoLanguage(),
    858,  // L10N_LBL_TAB1TEXTPOSITION
    PdPdlFactors(10),
    10000,    // unit factor
    -100000,  // minimum
    100000,   // maximum
    0,        // default
    {},
    PdRangeOptions::Measuring(676, 10, 1, 1, 692, 100, 2, 2)};

constexpr PdRangeFeature<int> gc_dfTab2TextPosition{
    L::NoLanguage(),
    859,  // L10N_LBL_TAB2TEXTPOSITION
    PdPdlFactors(10),
    10000,    // unit factor
    -100000,  // minimum
    100000,   // maximum
    0,        // default
    {},
    PdRangeOptions::Measuring(677, 10, 1, 1, 693, 100, 2, 2)};
